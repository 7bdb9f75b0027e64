#pragma once
// What the render pass needs of the main window: controls addressed by their
// design names. The window provides it; the engine knows nothing of widgets.
#include <string_view>

namespace korvanth {

class MainWindowView {
public:
    virtual ~MainWindowView() = default;
    virtual void setVisible(std::string_view control, bool visible) = 0;
    virtual void setEnabled(std::string_view control, bool enabled) = 0;
    virtual void setCaption(std::string_view control, std::string_view caption) = 0;
    virtual void setTabCaption(int page, std::string_view caption) = 0;
    virtual void clearLines(std::string_view memo) = 0;
    virtual void addLine(std::string_view memo, std::string_view line) = 0;
    // Loads a picture path into a picture box; throws when it cannot be loaded.
    virtual void loadPicture(std::string_view image, std::string_view path) = 0;
    virtual void setActivePage(int page) = 0;
};

}  // namespace korvanth
