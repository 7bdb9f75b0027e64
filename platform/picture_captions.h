#pragma once
// A short caption of every tutorial picture, in German and in English, for the
// ear: a screen reader reads it as the picture box's description. The captions
// are kept beside the pictures (pictures/CAPTIONS.md) and built into the program.
#include <string_view>

namespace platform {

// The caption of a picture file by its name ("Hoehe1_G.jpg"; letter case does
// not count); empty for a file without one.
std::string_view pictureCaption(std::string_view fileName);

}  // namespace platform
