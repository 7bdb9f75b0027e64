#pragma once
// A form as the step scripts see it: its controls by their design names, and
// its pages where it has a page control.
#include "platform/controls.h"
#include "scripts/window_view.h"

namespace korvanth {

class FormView final : public WindowView {
public:
    explicit FormView(platform::TForm& form, platform::TPageControl* pages = nullptr) : form_(form), pages_(pages) {}
    void setVisible(std::string_view control, bool visible) override;
    void setEnabled(std::string_view control, bool enabled) override;
    void setCaption(std::string_view control, std::string_view caption) override;
    void clearLines(std::string_view memo) override;
    void addLine(std::string_view memo, std::string_view line) override;
    void loadPicture(std::string_view image, std::string_view path) override;
    void setTabCaption(int page, std::string_view caption) override;
    void setActivePage(int page) override;

private:
    platform::TForm& form_;
    platform::TPageControl* pages_;
};

}  // namespace korvanth
