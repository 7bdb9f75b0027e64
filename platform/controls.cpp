// The parts of the controls that no toolkit is needed for: the form's register of
// controls, the designed tab order, the step keys, and the updates that wait for
// the end of an event handler.
#include "platform/controls.h"

#include <algorithm>
#include <functional>

#include "platform/application.h"
#include "platform/backend.h"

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

void TForm::closed() { rememberVisible(false); }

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

void TForm::applyTabOrder() {
    std::vector<TControl*> chain;
    std::function<void(const TWinControl&)> walk = [&](const TWinControl& container) {
        std::vector<TControl*> children = container.controls();
        std::stable_sort(children.begin(), children.end(),
                         [](TControl* a, TControl* b) { return a->tabOrder() < b->tabOrder(); });
        for (TControl* child : children) {
            auto* inner = dynamic_cast<TWinControl*>(child);
            // A tab sheet has no tab stop of its own, but its controls do.
            if (child->tabOrder() < 0 && inner == nullptr) continue;
            if (child->tabOrder() >= 0 && backend::takesFocus(*child)) chain.push_back(child);
            if (inner != nullptr) walk(*inner);
        }
    };
    walk(*this);
    backend::linkFocusChain(chain);
}

// ---------------------------------------------------------------- TMemo

TMemo::~TMemo() {
    // A box destroyed while waiting for its update must not be updated later.
    auto& memos = pendingMemos();
    memos.erase(std::remove(memos.begin(), memos.end(), this), memos.end());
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

EventScope::EventScope() { ++eventDepth(); }
EventScope::~EventScope() { --eventDepth(); }

void syncPendingWidgets() {
    auto& pages = pendingPageControls();
    for (TPageControl* control : pages) control->applyPendingPage();
    pages.clear();
    auto& memos = pendingMemos();
    for (TMemo* memo : memos) memo->syncWidget();
    memos.clear();
}

}  // namespace platform
