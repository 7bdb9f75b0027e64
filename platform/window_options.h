#pragma once
// Two helps for a reader who works in another program beside the tutorial: the
// program's windows kept above all others, and step keys (Ctrl+Alt+Page Down and
// Page Up) that press Next and Back from whatever program has the focus. Both are
// off at start and kept nowhere. The main window offers them in a menu of its own
// (the system menu on Windows, a context menu elsewhere); what a choice does is
// decided here, the backend only carries it out.
#include <string>
#include <vector>

#include "platform/controls.h"

namespace platform {

enum class WindowOption { AlwaysOnTop, StepKeys };

// How the system answered a request for the step keys.
enum class StepKeysGrab { Grabbed, Taken, Unsupported };

// The texts of the two items, in the language the reader chose.
struct WindowOptionTexts {
    std::string alwaysOnTop;
    std::string stepKeys;
    std::string stepKeysUnsupported;  // why the item is disabled (a desktop that lets no program grab keys)
    std::string stepKeysTaken;        // the message when another program holds the keys
    std::string on;                   // what a screen reader hears after an item's caption
    std::string off;
};

// One item of the window's menu as the backend shows it.
struct WindowMenuItem {
    WindowOption option;
    std::string caption;
    std::string hint;  // the tooltip: why it is disabled, else empty
    bool checked = false;
    bool enabled = true;
};

class TWindowOptions {
public:
    // The options of `mainForm`'s menu; one at a time (the program's main window).
    TWindowOptions(TForm& mainForm, WindowOptionTexts texts);
    ~TWindowOptions();
    TWindowOptions(const TWindowOptions&) = delete;
    TWindowOptions& operator=(const TWindowOptions&) = delete;

    // The options of the form's menu, or null for a form without one.
    static TWindowOptions* of(const TForm& form);
    // The options in force, or null.
    static TWindowOptions* current();

    TForm& mainForm() const { return mainForm_; }
    void setTexts(WindowOptionTexts texts);
    const WindowOptionTexts& texts() const { return texts_; }
    bool isOn(WindowOption option) const { return option == WindowOption::AlwaysOnTop ? onTop_ : stepKeys_; }
    std::vector<WindowMenuItem> menuItems() const;

    // The reader chose the item: the option turns on or off. Step keys that
    // another program holds stay off, and the reader is told once.
    void toggle(WindowOption option);
    // A step key pressed in any program: Next (or Back) of the window the reader
    // last used, the main window unless the secondary window shows and was used since.
    void stepKey(bool forward);
    // The window a step key steps.
    TForm& stepKeyTarget() const;

private:
    void menuChanged();
    TForm& mainForm_;
    WindowOptionTexts texts_;
    bool onTop_ = false;
    bool stepKeys_ = false;
    bool stepKeysSupported_ = true;
};

}  // namespace platform
