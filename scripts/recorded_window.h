#pragma once
// A window that keeps what was written into it, for a caller with no real
// window: the handbook, and the expectations of tests that watch the real one.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "scripts/window_view.h"

namespace korvanth {

class RecordedWindow : public WindowView {
public:
    void setVisible(std::string_view control, bool visible) override;
    void setEnabled(std::string_view control, bool enabled) override;
    void setCaption(std::string_view control, std::string_view caption) override;
    void clearLines(std::string_view memo) override;
    void addLine(std::string_view memo, std::string_view line) override;
    void loadPicture(std::string_view image, std::string_view path) override;
    void setTabCaption(int page, std::string_view caption) override;
    void setActivePage(int page) override;

    // The lines of a text box; none for one never written.
    const std::vector<std::string>& linesOf(std::string_view memo) const;
    // The picture path last loaded into a picture box, "" for none.
    std::string pictureOf(std::string_view image) const;
    // A control's last caption, or `unset` when no caption was written.
    std::string captionOf(std::string_view control, std::string_view unset) const;
    // Whether a control was last enabled, or `unset` when it was never changed.
    bool enabledOf(std::string_view control, bool unset) const;

    std::map<int, std::string> tabs;  // page -> the tab caption last written
    std::vector<int> activated;       // the pages brought to the front, in order

private:
    std::map<std::string, std::vector<std::string>, std::less<>> lines_;
    std::map<std::string, std::string, std::less<>> pictures_;
    std::map<std::string, std::string, std::less<>> captions_;
    std::map<std::string, bool, std::less<>> enabled_;
};

}  // namespace korvanth
