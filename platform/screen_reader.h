#pragma once
// What a screen reader is told, and where the keyboard focus goes, when the
// windows change under the user: decided here for every backend; each backend
// only carries it out (backend::announce, backend::focus, backend::activate).
// Included by platform sources only.
#include <string>
#include <vector>

#include "platform/controls.h"

namespace platform::screen_reader {

// Watches one event handler, from before it runs until its updates are shown
// (the outermost handler only: a key that presses a button runs two).
class HandlerWatch {
public:
    // `form`: the window the handler acts on; by default the active one.
    explicit HandlerWatch(TForm* form = nullptr);
    // After the handler's updates reached the screen: moves the focus off a
    // control that can no longer take input and reads the new step.
    void finish();

private:
    TForm* form_ = nullptr;           // the form that held the focus
    TControl* focused_ = nullptr;     // the control that held it
    TWinControl* container_ = nullptr;  // the step container in front then
    std::vector<const TControl*> showing_;  // the form's controls seen then
};

// A text box shows new lines (TMemo::syncWidget); one goes away.
void linesShown(TMemo& memo);
void forget(TMemo& memo);

// The user brought a page to the front by its tab (not the program); the tab
// row holds the keyboard focus now, or not.
void pageChosenByUser(TPageControl& pages, bool tabsHaveFocus);

// The text a screen reader hears for a step: its lines, empty ones left out.
std::string spokenText(const std::vector<std::string>& lines);

// Whether the control takes input now: it and all its parents enabled, and seen.
bool takesInput(const TControl& control);

// Every control of the container that can hold the focus, in the designed tab order.
std::vector<TControl*> focusOrder(const TWinControl& container);

}  // namespace platform::screen_reader
