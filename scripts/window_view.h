#pragma once
// What a step script writes into a window: its controls addressed by their
// design names. Each window provides one; the scripts and the render passes
// know nothing of widgets.
#include <string_view>

namespace korvanth {

class WindowView {
public:
    virtual ~WindowView() = default;
    virtual void setVisible(std::string_view control, bool visible) = 0;
    virtual void setEnabled(std::string_view control, bool enabled) = 0;
    virtual void setCaption(std::string_view control, std::string_view caption) = 0;
    virtual void clearLines(std::string_view memo) = 0;
    virtual void addLine(std::string_view memo, std::string_view line) = 0;
    // Loads a picture path into a picture box; throws when it cannot be loaded.
    virtual void loadPicture(std::string_view image, std::string_view path) = 0;
    // A window of pages: a tab's caption and the page in front. A window
    // without pages has neither, and ignores both.
    virtual void setTabCaption(int /*page*/, std::string_view /*caption*/) {}
    virtual void setActivePage(int /*page*/) {}
};

}  // namespace korvanth
