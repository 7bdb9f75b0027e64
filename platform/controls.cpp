// The parts of the controls that no toolkit is needed for: the form's register of
// controls, the designed tab order, the step keys, and the updates that wait for
// the end of an event handler.
#include "platform/controls.h"

#include <algorithm>

#include "platform/application.h"
#include "platform/backend.h"
#include "platform/picture_captions.h"
#include "platform/screen_reader.h"

namespace platform {

namespace {

std::vector<TMemo*>& pendingMemos() {
    static std::vector<TMemo*> memos;
    return memos;
}

std::vector<TPageControl*>& pendingPageControls() {
    static std::vector<TPageControl*> controls;
    return controls;
}

int& eventDepth() {
    static int depth = 0;
    return depth;
}

bool isInside(const TControl& control, const TControl& container) {
    for (const TControl* c = &control; c != nullptr; c = c->parent()) {
        if (c == &container) return true;
    }
    return false;
}

}  // namespace

// ---------------------------------------------------------------- TControl

void TControl::setCaption(std::string_view caption) {
    if (caption_ == caption) return;
    caption_ = std::string(caption);
    applyCaption();
}

TForm* formOf(const TControl& control) {
    for (const TControl* c = &control; c != nullptr; c = c->parent()) {
        if (auto* form = dynamic_cast<const TForm*>(c)) return const_cast<TForm*>(form);
    }
    return nullptr;
}

// ---------------------------------------------------------------- TForm

void TForm::registerControl(TControl* control) { owned_.emplace_back(control); }

TControl* TForm::findControl(std::string_view name) const {
    for (const auto& c : owned_) {
        if (c->name() == name) return c.get();
    }
    return nullptr;
}

TControl& TForm::control(std::string_view name) const {
    TControl* found = findControl(name);
    if (found == nullptr) throw Exception("Unbekanntes Steuerelement " + std::string(name));
    return *found;
}

std::vector<TControl*> TForm::allControls() const {
    std::vector<TControl*> all;
    for (const auto& c : owned_) all.push_back(c.get());
    return all;
}

bool TForm::isMainForm() const { return Application != nullptr && Application->mainForm() == this; }

void TForm::show() {
    if (!isShowing()) {
        TForm* active = backend::activeForm();
        opener_ = active != this ? active : nullptr;
    }
    TControl::setVisible(true);
}

void TForm::closed() {
    rememberVisible(false);
    if (OnClose) invokeGuarded([this] { OnClose(this); });
    TForm* opener = opener_ != nullptr ? opener_ : (Application != nullptr ? Application->mainForm() : nullptr);
    opener_ = nullptr;
    // The focus must not be left to chance (the window system's next window, or
    // none): the user goes on where they came from.
    if (opener != nullptr && opener != this && opener->isShowing() && backend::activeForm() == this)
        backend::activate(*opener);
}

void TWinControl::setStepButtons(TButton* next, TButton* back) {
    stepNext_ = next;
    stepBack_ = back;
}

TWinControl* TForm::visibleStepContainer() const {
    const TControl* focus = backend::focusedControl(*this);
    TWinControl* first = nullptr;
    for (const auto& c : owned_) {
        auto* container = dynamic_cast<TWinControl*>(c.get());
        if (container == nullptr || container->stepNext() == nullptr) continue;
        if (!backend::isShowingInForm(*container)) continue;
        if (focus != nullptr && isInside(*focus, *container)) return container;
        if (first == nullptr) first = container;
    }
    return first;
}

void TForm::stepForward() {
    if (TWinControl* container = visibleStepContainer()) container->stepNext()->pressByKey();
}

void TForm::stepBackward() {
    if (TWinControl* container = visibleStepContainer()) {
        if (container->stepBack() != nullptr) container->stepBack()->pressByKey();
    }
}

void TForm::applyTabOrder() { backend::linkFocusChain(screen_reader::focusOrder(*this)); }

// ---------------------------------------------------------------- TMemo

TMemo::~TMemo() {
    // A box destroyed while waiting for its update must not be updated later.
    auto& memos = pendingMemos();
    memos.erase(std::remove(memos.begin(), memos.end(), this), memos.end());
    screen_reader::forget(*this);
}

void TMemo::clearLines() {
    lines_.clear();
    if (!dirty_) pendingMemos().push_back(this);
    dirty_ = true;
}

void TMemo::addLine(std::string_view line) {
    lines_.emplace_back(line);
    if (!dirty_) pendingMemos().push_back(this);
    dirty_ = true;
}

void TMemo::syncWidget() {
    if (!dirty_) return;
    dirty_ = false;
    // A box whose lines stay the same is left alone: assistive technology hears
    // of a change only when there is a new step to read.
    if (lines_ == shown_) return;
    shown_ = lines_;
    backend::showLines(*this, shown_);
    screen_reader::linesShown(*this);
}

// ---------------------------------------------------------------- TImage

std::string TImage::pictureDescription() const {
    const std::string& path = picture_.source();
    const std::string_view caption = pictureCaption(path.substr(path.find_last_of('/') + 1));
    return caption.empty() ? description_ : std::string(caption);
}

// ---------------------------------------------------------------- TPageControl

TPageControl::~TPageControl() {
    auto& pages = pendingPageControls();
    pages.erase(std::remove(pages.begin(), pages.end(), this), pages.end());
}

void TPageControl::setActivePageIndex(int index) {
    if (eventDepth() == 0) {
        backend::showPage(*this, index);
        return;
    }
    // Switching pages hides one sheet and shows another, with all their controls;
    // inside a handler only the last switch counts.
    if (pendingIndex_ < 0) pendingPageControls().push_back(this);
    pendingIndex_ = index;
}

void TPageControl::applyPendingPage() {
    if (pendingIndex_ < 0) return;
    const int index = pendingIndex_;
    pendingIndex_ = -1;
    backend::showPage(*this, index);
}

int TPageControl::activePageIndex() const { return pendingIndex_ >= 0 ? pendingIndex_ : backend::shownPage(*this); }

// ---------------------------------------------------------------- event scope

bool insideEventHandler() { return eventDepth() > 0; }

EventScope::EventScope() { ++eventDepth(); }
EventScope::~EventScope() { --eventDepth(); }

void syncPendingWidgets() {
    auto& pages = pendingPageControls();
    for (TPageControl* control : pages) control->applyPendingPage();
    pages.clear();
    auto& memos = pendingMemos();
    for (TMemo* memo : memos) memo->syncWidget();
    memos.clear();
    backend::captionsSettled();
}

}  // namespace platform
