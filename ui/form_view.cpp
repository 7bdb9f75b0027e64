/*
 * Each call looks its control up in the form by name and passes the value straight on, with no
 * state kept between calls. The two page calls go to the page control instead and do nothing when
 * it is null.
 */
#include "ui/form_view.h"

namespace korvanth {

using namespace platform;

void FormView::setVisible(std::string_view control, bool visible) { form_.control(control).setVisible(visible); }
void FormView::setEnabled(std::string_view control, bool enabled) { form_.control(control).setEnabled(enabled); }
void FormView::setCaption(std::string_view control, std::string_view caption) {
    form_.control(control).setCaption(caption);
}
// The cast is unchecked, so the name must belong to a TMemo; loadPicture likewise needs a TImage.
void FormView::clearLines(std::string_view memo) { static_cast<TMemo&>(form_.control(memo)).clearLines(); }
void FormView::addLine(std::string_view memo, std::string_view line) {
    static_cast<TMemo&>(form_.control(memo)).addLine(line);
}
void FormView::loadPicture(std::string_view image, std::string_view path) {
    static_cast<TImage&>(form_.control(image)).picture().LoadFromFile(path);
}
void FormView::setTabCaption(int page, std::string_view caption) {
    if (pages_) pages_->page(page)->setCaption(caption);
}
void FormView::setActivePage(int page) {
    if (pages_) pages_->setActivePageIndex(page);
}

}  // namespace korvanth
