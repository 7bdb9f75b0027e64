#pragma once
// The backend contract: everything a platform backend (platform/qt,
// platform/win32, or one still to come) must define, in one place. The free
// functions are declared here; the rest are declared with their classes and
// listed here, grouped, with what each must do. Included by platform sources
// only (the build refuses it elsewhere).
//
// A backend brings a CMakeLists.txt of its own (see platform/qt/CMakeLists.txt)
// that adds its sources to korvanth_platform, links a file reading into
// korvanth_picture and defines korvanth_platform_probe for the tests.
//
// application.h, class TApplication
//   TApplication(argc, argv)  makes the toolkit's application object; sets platform::Application
//   ~TApplication()           ends it, after the forms
//   fitScaleToScreen(w, h)    before the first form: a scale at which a window of w x h fits the screen
//   Initialize()              the toolkit's per-process settings (scaling, style, fonts)
//   setIdentity(...)          the name, version and desktop entry the desktop knows the program by
//   setIcon(path)             the window icon of every form, from a file or a resource
//   Run()                     shows the main form and dispatches events until it closes
//
// controls.h, the controls (each makes its native object in its constructor)
//   TControl(...), ~TControl()     keeps the native object; destroys it, detached from the focus chain
//   TControl::setVisible/setEnabled   shows, hides, enables or disables the native object
//   TControl::captionFits          whether the caption can be read in full at the control's font
//   TControl::applyCaption         shows caption() (each subclass below that overrides it too)
//   TControl::setHint              the tooltip
//   TControl::setFont              one of the designed FontStyles
//   TForm(...), ~TForm()           a top-level window of the client size given, not resizable
//   TForm::applyCaption            the title bar
//   TForm::isShowing               whether the window is shown now
//   TForm::close                   hides the window; then calls closed() and OnClose, as the title bar does
//   TButton(...)                   a push button that calls click() when pressed
//   TButton::applyCaption/captionFits, click, pressByKey   as declared; click and pressByKey ignore a button that is hidden or disabled
//   TLabel(...), TLabel::applyCaption          a static text of the window's colour
//   TGroupBox(...), TGroupBox::applyCaption    a framed box with a title
//   TPanel(...)                    a plain container, above its earlier siblings
//   TMemo(...)                     a read-only, word-wrapping text box without scroll bars
//   TMemo::textHeight/visibleHeight   the height the lines need, and the height the box shows
//   TImage(...), TImage::setDescription   the picture box (drawn at natural size, clipped), and its accessible name
//   TTabSheet(...), TTabSheet::applyCaption   a page with its tab
//   TPageControl(...), addSheet, tabsFit   tabs in one row; a new sheet's tab; whether all fit in full
//
// files.h (platform/posix/files_posix.cpp serves any POSIX system)
//   resolveIgnoringCase, fullPath, readPictureFile   as declared there, on the system's own file calls
//
// probe.h, for tests and benchmarks only (korvanth_platform_probe)
//   processEvents, grab                       the queued events handled; a control's pixels as shown
//   isShowing, isEnabled                      as the window system sees them
//   nativeName, toolTip                       the name and tooltip the window system holds
//   accessibleName, accessibleDescription, isAccessibleGraphic, shownText, isAccessibleReadOnly,
//   textUpdates, tabNames                     what assistive technology reads
//   placeholderFill                           the damaged picture's placeholder colour
//   noticeCount, lastNotice                   the screen-reader notices of a form
//   frameOf                                   a form's frame: client size, buttons, title, icon
//   activate, focus, focusForm, focusedControl, focusChain, activeForm   the active window and the focus
//   press, clickTab, turnWheelOverTabs        keys and mouse as a user uses them
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/window_options.h"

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
// The handler's focus is placed: a backend that held back hiding or disabling
// the control the focus was in, so that the focus goes straight to its new
// place, does it now.
void focusSettled();
// Tells a screen reader `text` as a notice of the form's window, without moving
// the focus; each call is spoken once, as a whole.
void announce(TForm& form, const std::string& text);

// The helps beside another program; platform/window_options.cpp decides what
// they do. Every form of the program above other windows, or not (a form whose
// window is made later follows).
void keepFormsOnTop(bool onTop);
// Whether this desktop lets a program have the keys pressed in other programs.
bool stepKeysSupported();
// Asks for Ctrl+Alt+Page Down and Page Up in every program, delivered to
// TWindowOptions::stepKey; all of them or none.
StepKeysGrab grabStepKeys(TForm& form);
void releaseStepKeys();
// The items of the form's own menu as they are now, for a menu the system keeps
// (the system menu); a menu made when it opens asks TWindowOptions itself.
void showWindowMenu(TForm& form, const std::vector<WindowMenuItem>& items);
// The form the reader last made the active window, while it lives; else null.
TForm* lastActiveForm();

}  // namespace platform::backend
