#pragma once
// A step as a handbook prints it: the text box's lines as paragraphs, a line that
// runs on joined with the next, an empty line as a break, and the picture where
// the step's row loads it among the lines.
#include <string>
#include <vector>

#include "handbook/recording.h"

namespace korvanth::handbook {

struct Block {
    enum class Kind { Paragraph, Break, Picture };
    Kind kind;
    std::string text;  // a paragraph's text, a picture's name
};

// True when `line` ends in the middle of its sentence and `next` goes on with it.
bool runsOn(const std::string& line, const std::string& next);

std::vector<Block> blocks(const Step& step);

}  // namespace korvanth::handbook
