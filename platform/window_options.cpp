// What the two helps beside another program do; the backend shows their menu,
// keeps the windows on top, grabs the keys and delivers them here.
#include "platform/window_options.h"

#include <utility>

#include "platform/application.h"
#include "platform/backend.h"

namespace platform {

namespace {
TWindowOptions* inForce = nullptr;
}  // namespace

TWindowOptions::TWindowOptions(TForm& mainForm, WindowOptionTexts texts)
    : mainForm_(mainForm), texts_(std::move(texts)), stepKeysSupported_(backend::stepKeysSupported()) {
    inForce = this;
    menuChanged();
}

TWindowOptions::~TWindowOptions() {
    // The keys go back to the system and a new main window starts with both off.
    if (stepKeys_) backend::releaseStepKeys();
    if (onTop_) backend::keepFormsOnTop(false);
    if (inForce == this) inForce = nullptr;
}

TWindowOptions* TWindowOptions::of(const TForm& form) {
    return inForce != nullptr && &inForce->mainForm_ == &form ? inForce : nullptr;
}

TWindowOptions* TWindowOptions::current() { return inForce; }

void TWindowOptions::setTexts(WindowOptionTexts texts) {
    if (texts.alwaysOnTop == texts_.alwaysOnTop && texts.stepKeys == texts_.stepKeys &&
        texts.stepKeysUnsupported == texts_.stepKeysUnsupported) {
        texts_ = std::move(texts);
        return;
    }
    texts_ = std::move(texts);
    menuChanged();
}

std::vector<WindowMenuItem> TWindowOptions::menuItems() const {
    WindowMenuItem onTop{WindowOption::AlwaysOnTop, texts_.alwaysOnTop, "", onTop_, true};
    WindowMenuItem keys{WindowOption::StepKeys, texts_.stepKeys, "", stepKeys_, stepKeysSupported_};
    if (!stepKeysSupported_) keys.hint = texts_.stepKeysUnsupported;
    return {onTop, keys};
}

void TWindowOptions::menuChanged() { backend::showWindowMenu(mainForm_, menuItems()); }

void TWindowOptions::toggle(WindowOption option) {
    invokeGuarded(
        [this, option] {
            std::string caption;
            if (option == WindowOption::AlwaysOnTop) {
                onTop_ = !onTop_;
                backend::keepFormsOnTop(onTop_);
                caption = texts_.alwaysOnTop;
            } else if (stepKeys_) {
                backend::releaseStepKeys();
                stepKeys_ = false;
                caption = texts_.stepKeys;
            } else if (stepKeysSupported_) {
                switch (backend::grabStepKeys(mainForm_)) {
                    case StepKeysGrab::Grabbed:
                        stepKeys_ = true;
                        caption = texts_.stepKeys;
                        break;
                    case StepKeysGrab::Taken:
                        // The item stays off; the box says why, so nothing more is read out.
                        menuChanged();
                        if (Application != nullptr) Application->MessageBox(texts_.stepKeysTaken);
                        return;
                    case StepKeysGrab::Unsupported:
                        stepKeysSupported_ = false;
                        break;
                }
            }
            menuChanged();
            if (!caption.empty())
                backend::announce(mainForm_, caption + ": " + (isOn(option) ? texts_.on : texts_.off));
        },
        mainForm_);
}

TForm& TWindowOptions::stepKeyTarget() const {
    TForm* last = backend::lastActiveForm();
    return last != nullptr && last->isShowing() ? *last : mainForm_;
}

void TWindowOptions::stepKey(bool forward) {
    // While a handler runs (a message box is open, whose owner takes no input)
    // a key from outside must not start a second one.
    if (!stepKeys_ || insideEventHandler()) return;
    TForm& target = stepKeyTarget();
    invokeGuarded([&target, forward] { forward ? target.stepForward() : target.stepBackward(); }, target);
}

}  // namespace platform
