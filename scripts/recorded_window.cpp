/*
 * Stores each write under its control's name and answers queries from those records. Captions,
 * pictures and enabled states keep the last value only, while lines and activated pages accumulate
 * in call order. Queries never add a record.
 */
#include "scripts/recorded_window.h"

namespace korvanth {

namespace {

// The maps compare with std::less<>, so find takes the string_view without building a std::string.
template <class Map, class Value>
Value valueOr(const Map& map, std::string_view key, Value unset) {
    const auto it = map.find(key);
    return it == map.end() ? unset : Value(it->second);
}

}  // namespace

// Nothing that reads a record asks which controls are shown.
void RecordedWindow::setVisible(std::string_view, bool) {}
void RecordedWindow::setEnabled(std::string_view control, bool enabled) { enabled_[std::string(control)] = enabled; }
void RecordedWindow::setCaption(std::string_view control, std::string_view caption) {
    captions_[std::string(control)] = caption;
}
// Creates an empty record for a box not yet written; linesOf gives no lines either way.
void RecordedWindow::clearLines(std::string_view memo) { lines_[std::string(memo)].clear(); }
void RecordedWindow::addLine(std::string_view memo, std::string_view line) {
    lines_[std::string(memo)].emplace_back(line);
}
void RecordedWindow::loadPicture(std::string_view image, std::string_view path) {
    pictures_[std::string(image)] = path;
}
void RecordedWindow::setTabCaption(int page, std::string_view caption) { tabs[page] = caption; }
void RecordedWindow::setActivePage(int page) { activated.push_back(page); }

const std::vector<std::string>& RecordedWindow::linesOf(std::string_view memo) const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::vector<std::string> none;
    const auto it = lines_.find(memo);
    return it == lines_.end() ? none : it->second;
}

std::string RecordedWindow::pictureOf(std::string_view image) const {
    return valueOr(pictures_, image, std::string());
}

// A caption written as "" counts as written and comes back as "", not as `unset`.
std::string RecordedWindow::captionOf(std::string_view control, std::string_view unset) const {
    return valueOr(captions_, control, std::string(unset));
}

bool RecordedWindow::enabledOf(std::string_view control, bool unset) const { return valueOr(enabled_, control, unset); }

}  // namespace korvanth
