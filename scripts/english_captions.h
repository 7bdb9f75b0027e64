#pragma once
#include <span>
#include <string_view>

namespace korvanth {

struct EnglishCaption {
    std::string_view control;  // a control's design name
    std::string_view english;
};

// The English captions of the main window's controls that are no chapter's
// Next or Back button; those, and the tabs, come from the chapters' rows.
std::span<const EnglishCaption> englishCaptions();

}  // namespace korvanth
