#pragma once
// What a test or a benchmark may ask of the window system: what a control shows,
// where the keyboard focus is, and keys typed as a user types them. Each backend
// answers from its own widgets, so the same tests run against both.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/picture.h"

namespace platform::probe {

// Handles what the window system has queued (paints, layout, focus changes).
void processEvents();

// The control's pixels as the screen shows them now, 0xFFRRGGBB, in logical
// pixels of its own size.
Bitmap grab(const TControl& control);

// Whether the control would be seen while its form shows: it and every parent visible.
bool isShowing(const TControl& control);
// Whether the window system has the control take input: it and every parent
// enabled, so that a control on a disabled page is drawn disabled.
bool isEnabled(const TControl& control);

// The name the window system knows the control by (the design name).
std::string nativeName(const TControl& control);
// The tooltip the control shows.
std::string toolTip(const TControl& control);
// What assistive technology reads: a control's name and description, and a
// text box's whole text.
std::string accessibleName(const TControl& control);
std::string accessibleDescription(const TControl& control);
// Whether assistive technology sees a picture box as a graphic.
bool isAccessibleGraphic(const TControl& control);
std::string shownText(const TMemo& memo);
// Whether assistive technology is told that the text box cannot be edited.
bool isAccessibleReadOnly(const TMemo& memo);
// How often the text box's shown text was replaced since it was made: each time
// tells assistive technology of a change.
int textUpdates(const TMemo& memo);
// The colour of the quiet placeholder a picture box draws for damaged data.
std::uint32_t placeholderFill(const TImage& image);
// The tab captions as assistive technology reads them, in tab order.
std::vector<std::string> tabNames(const TPageControl& pages);
// The notices a screen reader was given in the form's window: how many since the
// form was made, and the last one's text ("" before the first).
int noticeCount(const TForm& form);
std::string lastNotice(const TForm& form);

struct FormFrame {
    int clientWidth = 0;
    int clientHeight = 0;
    bool fixedSize = false;      // the user cannot resize it
    bool closeButton = false;
    bool minimizeButton = false;
    bool maximizeButton = false;
    std::string title;           // the caption the window system shows
    bool hasIcon = false;
};
FormFrame frameOf(const TForm& form);

// Shows the form and makes it the active window, as a user's click would;
// false when the window system did not activate it.
bool activate(TForm& form);
// Gives the control the keyboard focus; false when it did not take it.
bool focus(TControl& control);
// Takes the focus away from every control (the form itself holds it).
void focusForm(TForm& form);
// The control holding the keyboard focus, or null.
TControl* focusedControl();
// One turn of the form's focus chain, starting after the form itself.
std::vector<TControl*> focusChain(const TForm& form);

enum class Key { Tab, Backtab, Space, Return, Enter, Left, Right, PageUp, PageDown };
enum Modifiers : unsigned { NoModifier = 0, Shift = 1, Control = 2, Alt = 4, Keypad = 8 };
// A key pressed and released as the user types it: to the focused control (or
// the active window), through the window's shortcuts.
void press(Key key, unsigned modifiers = NoModifier);

// A mouse click on the tab of page `index`.
void clickTab(TPageControl& pages, int index);
// The form whose window is the active one, or null.
TForm* activeForm();

// A click with the mouse wheel turned over the page control's tab row.
void turnWheelOverTabs(TPageControl& pages, int notches);

// The form's own items of its window menu as the window system shows them (the
// system menu on Windows, the context menu elsewhere), in menu order.
struct MenuItem {
    std::string caption;
    bool checked = false;
    bool enabled = false;
    std::string toolTip;  // where the system shows one
};
std::vector<MenuItem> windowMenu(TForm& form);
// Opens the menu and chooses its item `index`, as a user does.
void chooseWindowMenuItem(TForm& form, int index);
// Whether the window system is told to keep the form above other windows.
bool staysOnTop(const TForm& form);
// Ctrl+Alt+Page Down (or Page Up) pressed in another program, delivered as the
// system delivers a key it holds for the program.
void pressStepKeyEverywhere(bool forward);

}  // namespace platform::probe
