#pragma once
#include <span>
#include <string_view>

namespace korvanth {

struct EnglishCaption {
    std::string_view control;  // a control's design name
    std::string_view english;
};

// Every caption an English pass sets, in the order it sets them.
std::span<const EnglishCaption> englishCaptions();
// The English tab captions of pages 0 to 8.
std::span<const std::string_view> englishTabCaptions();

}  // namespace korvanth
