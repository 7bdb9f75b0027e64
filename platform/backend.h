#pragma once
// What the neutral part of the platform layer asks of its backend. Included by
// platform sources only; each backend (platform/qt, platform/win32) defines these.
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/controls.h"

namespace platform::backend {

// Brings sheet `index` of the page control to the front now.
void showPage(TPageControl& pages, int index);
// The sheet in front, as the control shows it.
int shownPage(const TPageControl& pages);
// Shows `lines` in the text box, one paragraph each; called only when they changed.
void showLines(TMemo& memo, const std::vector<std::string>& lines);
// The captions an event handler changed are all set: a backend that fits its
// font to them does so now.
void captionsSettled();
// Whether the control would be seen were its form shown: it and every parent visible.
bool isShowingInForm(const TControl& control);
// The control of `form` that holds the keyboard focus, or null.
TControl* focusedControl(const TForm& form);
// Whether the control can take the keyboard focus at all (a label cannot).
bool takesFocus(const TControl& control);
// Links the focus chain through `chain`, in that order.
void linkFocusChain(const std::vector<TControl*>& chain);
// The system's modal message box: `caption`, `text` as it stands, one OK button,
// the stop icon for an error.
void showMessageBox(MessageBoxKind kind, const std::string& caption, const std::string& text);
// What a screen reader is told and where the focus goes are decided in
// platform/screen_reader.cpp; a backend only carries it out with these four.
// The Windows API: GetActiveWindow, SetActiveWindow (the window keeps the
// control it last focused), SetFocus; announce gives the form's live region (a
// visible static text of no height, polite by UI Automation's LiveSetting) the
// notice and raises EVENT_OBJECT_LIVEREGIONCHANGED for it, so that a screen
// reader reads it where it stands, without the focus moving.

// The form whose window is the active one, or null.
TForm* activeForm();
// Makes the form's window the active one, its focused control with it.
void activate(TForm& form);
// Gives the control the keyboard focus.
void focus(TControl& control);
// Tells a screen reader `text` as a notice of the form's window, without moving
// the focus; each call is spoken once, as a whole.
void announce(TForm& form, const std::string& text);

}  // namespace platform::backend
