#pragma once
// A step as a handbook prints it: the text box's lines as paragraphs, a line that
// runs on joined with the next, a "- " line as a list item, an empty line as a
// break, and the picture where the step's row loads it among the lines; a
// picture the step before showed already is named, not shown again.
#include <string>
#include <vector>

#include "handbook/recording.h"
#include "scripts/labels.h"

namespace korvanth::handbook {

struct Block {
    enum class Kind { Paragraph, ListItem, Break, Picture, SamePicture };
    Kind kind;
    std::string text;  // a paragraph's or list item's text, a picture's name
    int step = 0;      // SamePicture: the number of the step that shows the picture
};

// True when `line` ends in the middle of its sentence and `next` goes on with it.
bool runsOn(const std::string& line, const std::string& next);

// The number (from 1) of the step whose picture step `index` of `chapter` shows
// again, when the step before it shows the same picture; 0 otherwise.
int samePictureAs(const Chapter& chapter, std::size_t index);

// The step's lines in the handbook's wording for `language`; `samePictureAs`
// as above.
std::vector<Block> blocks(const Step& step, Language language, int samePictureAs = 0);

}  // namespace korvanth::handbook
