// What a screen reader hears, and where the focus goes, after an event handler.
// A screen reader speaks what takes the focus, but not a text box that changes
// beside it: the new step is told to it as a notice, and a control that hides or
// disables itself under the focus hands the focus to the control a keyboard user
// would press next.
#include "platform/screen_reader.h"

#include <algorithm>
#include <functional>

#include "platform/backend.h"

namespace platform::screen_reader {

namespace {

std::vector<TMemo*>& newLines() {
    static std::vector<TMemo*> memos;
    return memos;
}

template <class T>
bool holds(const std::vector<T*>& list, const TControl* control) {
    return std::find(list.begin(), list.end(), control) != list.end();
}

bool usable(const TControl* control) { return control != nullptr && takesInput(*control); }

bool isButton(const TControl* control) { return dynamic_cast<const TButton*>(control) != nullptr; }

bool isBackButton(const TControl* control) {
    return control->parent() != nullptr && control->parent()->stepBack() == control;
}

}  // namespace

bool takesInput(const TControl& control) {
    for (const TControl* c = &control; c != nullptr; c = c->parent()) {
        if (!c->enabled()) return false;
    }
    return backend::isShowingInForm(control);
}

std::vector<TControl*> focusOrder(const TWinControl& container) {
    std::vector<TControl*> chain;
    std::function<void(const TWinControl&)> walk = [&](const TWinControl& parent) {
        std::vector<TControl*> children = parent.controls();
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
    walk(container);
    return chain;
}

std::string spokenText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        if (line.find_first_not_of(' ') == std::string::npos) continue;
        if (!text.empty()) text += '\n';
        text += line;
    }
    return text;
}

HandlerWatch::HandlerWatch(TForm* form) {
    newLines().clear();
    form_ = form != nullptr ? form : backend::activeForm();
    if (form_ == nullptr) return;
    focused_ = backend::focusedControl(*form_);
    container_ = form_->visibleStepContainer();
    for (TControl* c : form_->allControls()) {
        if (backend::isShowingInForm(*c)) showing_.push_back(c);
    }
}

void HandlerWatch::finish() {
    std::vector<TMemo*> texts;
    texts.swap(newLines());
    if (form_ != nullptr && form_->isShowing()) {
        TWinControl* container = form_->visibleStepContainer();
        const bool lost = focused_ != nullptr && !takesInput(*focused_);
        const bool moved = focused_ != nullptr && container != nullptr && container != container_;
        if (lost || moved) {
            // The same kind of step button on the container now in front, else its
            // Next; else the first button but a Back that just came into view (the
            // type selection), else the first one that takes input.
            TControl* target = nullptr;
            if (container != nullptr) {
                const bool back = container_ != nullptr && focused_ == container_->stepBack();
                if (back && usable(container->stepBack())) target = container->stepBack();
                else if (usable(container->stepNext())) target = container->stepNext();
            }
            const std::vector<TControl*> order = focusOrder(*form_);
            for (TControl* c : order) {
                if (target != nullptr) break;
                if (isButton(c) && !isBackButton(c) && takesInput(*c) && !holds(showing_, c)) target = c;
            }
            for (TControl* c : order) {
                if (target != nullptr) break;
                if (isButton(c) && takesInput(*c)) target = c;
            }
            if (target != nullptr && target != backend::focusedControl(*form_)) backend::focus(*target);
        }
        // A text box that came into view is a new step to the user even where it
        // shows the lines it showed when last seen (the tutorial's restart).
        for (TControl* c : form_->allControls()) {
            auto* memo = dynamic_cast<TMemo*>(c);
            if (memo != nullptr && !holds(showing_, memo) && !holds(texts, memo) && backend::isShowingInForm(*memo))
                texts.push_back(memo);
        }
    }
    backend::focusSettled();
    // One notice per window, after the focus has moved: a screen reader cuts short
    // what it was saying for a notice, so the step is heard in full.
    std::vector<std::pair<TForm*, std::string>> notices;
    for (TMemo* memo : texts) {
        TForm* form = formOf(*memo);
        if (form == nullptr || !form->isShowing() || !backend::isShowingInForm(*memo)) continue;
        const std::string text = spokenText(memo->lines());
        if (text.empty()) continue;
        auto entry = std::find_if(notices.begin(), notices.end(), [form](const auto& n) { return n.first == form; });
        if (entry == notices.end()) notices.emplace_back(form, text);
        else entry->second += "\n" + text;
    }
    for (const auto& [form, text] : notices) backend::announce(*form, text);
}

void linesShown(TMemo& memo) {
    if (!holds(newLines(), &memo)) newLines().push_back(&memo);
}

void forget(TMemo& memo) {
    auto& memos = newLines();
    memos.erase(std::remove(memos.begin(), memos.end(), &memo), memos.end());
}

void pageChosenByUser(TPageControl& pages, bool tabsHaveFocus) {
    // With the focus on the tabs the screen reader reads the tab itself: the
    // keyboard's arrows, or a click that took the focused control away with its
    // page (the focus moves on to the tabs).
    if (tabsHaveFocus) return;
    TForm* form = formOf(pages);
    if (form == nullptr || !form->isShowing()) return;
    backend::announce(*form, pages.page(pages.activePageIndex())->caption());
}

}  // namespace platform::screen_reader
