// The helps beside another program on Qt: the window's own menu as a context
// menu (the window manager owns the title bar), the windows kept on top by
// Qt's hint, and on X11 the step keys as passive key grabs on the root window.
#include "platform/window_options.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/backend.h"
#include "platform/qt/native.h"
#include "platform/qt/qt_text.h"

namespace platform {

namespace {

constexpr char kWindowMenuProperty[] = "korvanthWindowMenu";

bool formsOnTop = false;

// ---------------------------------------------------------------- the last active form

QPointer<QWidget>& lastActiveWidget() {
    static QPointer<QWidget> widget;
    return widget;
}

TForm* formOfWidget(QWidget* widget) {
    return widget == nullptr ? nullptr : dynamic_cast<TForm*>(controlOfWidget(*widget));
}

// Menus, message boxes and other programs' windows leave the last form as it was.
void watchActiveForms() {
    static const bool watching = [] {
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [](QWindow* window) {
            if (window == nullptr) return;
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (widget->windowHandle() == window && formOfWidget(widget) != nullptr) lastActiveWidget() = widget;
            }
        });
        return true;
    }();
    (void)watching;
}

// ---------------------------------------------------------------- the context menu

void openWindowMenu(TForm& form, QPoint at) {
    TWindowOptions* options = TWindowOptions::of(form);
    if (options == nullptr) return;
    QMenu menu(widgetOf(form));
    menu.setObjectName(QStringLiteral("WindowMenu"));
    menu.setToolTipsVisible(true);
    std::vector<std::pair<QAction*, WindowOption>> actions;
    for (const WindowMenuItem& item : options->menuItems()) {
        QAction* action = menu.addAction(qt(item.caption));
        action->setCheckable(true);
        action->setChecked(item.checked);
        action->setEnabled(item.enabled);
        action->setToolTip(qt(item.hint.empty() ? item.caption : item.hint));
        actions.emplace_back(action, item.option);
    }
    QAction* chosen = menu.exec(at);
    for (const auto& [action, option] : actions) {
        if (action == chosen) options->toggle(option);
    }
}

// ---------------------------------------------------------------- the step keys on X11

constexpr xcb_keysym_t kPageDown = 0xff56;  // Next
constexpr xcb_keysym_t kPageUp = 0xff55;    // Prior
constexpr xcb_keysym_t kNumLock = 0xff7f;
constexpr xcb_keysym_t kAltLeft = 0xffe9;

xcb_connection_t* connection() {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

std::vector<xcb_window_t> roots(xcb_connection_t* c) {
    std::vector<xcb_window_t> all;
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(c)); it.rem > 0; xcb_screen_next(&it))
        all.push_back(it.data->root);
    return all;
}

// The keys that carry each keysym in the keyboard's first column.
std::vector<xcb_keycode_t> keycodesOf(xcb_connection_t* c, xcb_keysym_t keysym) {
    const xcb_setup_t* setup = xcb_get_setup(c);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    std::vector<xcb_keycode_t> found;
    xcb_get_keyboard_mapping_reply_t* reply = xcb_get_keyboard_mapping_reply(
        c, xcb_get_keyboard_mapping(c, setup->min_keycode, static_cast<uint8_t>(count)), nullptr);
    if (reply == nullptr) return found;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(reply);
    const int perKey = reply->keysyms_per_keycode;
    for (int k = 0; k < count && perKey > 0; ++k) {
        for (int column = 0; column < perKey && column < 2; ++column) {
            if (syms[k * perKey + column] == keysym) {
                found.push_back(static_cast<xcb_keycode_t>(setup->min_keycode + k));
                break;
            }
        }
    }
    std::free(reply);
    return found;
}

// The modifier bit a key sits on (Num Lock and Alt differ between keyboards), else `fallback`.
uint16_t modifierOf(xcb_connection_t* c, xcb_keysym_t keysym, uint16_t fallback) {
    const std::vector<xcb_keycode_t> keys = keycodesOf(c, keysym);
    xcb_get_modifier_mapping_reply_t* reply = xcb_get_modifier_mapping_reply(c, xcb_get_modifier_mapping(c), nullptr);
    if (reply == nullptr) return fallback;
    const xcb_keycode_t* map = xcb_get_modifier_mapping_keycodes(reply);
    uint16_t mask = 0;
    for (int modifier = 0; modifier < 8 && mask == 0; ++modifier) {
        for (int i = 0; i < reply->keycodes_per_modifier; ++i) {
            const xcb_keycode_t key = map[modifier * reply->keycodes_per_modifier + i];
            if (key != 0 && std::find(keys.begin(), keys.end(), key) != keys.end()) mask = static_cast<uint16_t>(1u << modifier);
        }
    }
    std::free(reply);
    return mask != 0 ? mask : fallback;
}

struct Grab {
    xcb_window_t root;
    xcb_keycode_t key;
    uint16_t modifiers;
};

class StepKeys : public QAbstractNativeEventFilter {
public:
    StepKeys() { qApp->installNativeEventFilter(this); }

    StepKeysGrab grab(xcb_connection_t* c) {
        const std::vector<xcb_keycode_t> down = keycodesOf(c, kPageDown), up = keycodesOf(c, kPageUp);
        if (down.empty() || up.empty()) return StepKeysGrab::Unsupported;
        const uint16_t alt = modifierOf(c, kAltLeft, XCB_MOD_MASK_1);
        const uint16_t numLock = modifierOf(c, kNumLock, XCB_MOD_MASK_2);
        const uint16_t base = XCB_MOD_MASK_CONTROL | alt;
        // The grab is for the exact modifiers: Num Lock and Caps Lock, when on,
        // are among them.
        const std::array<uint16_t, 4> locks{0, XCB_MOD_MASK_LOCK, numLock, static_cast<uint16_t>(XCB_MOD_MASK_LOCK | numLock)};
        std::vector<std::pair<Grab, xcb_void_cookie_t>> asked;
        for (xcb_window_t root : roots(c)) {
            for (const auto* keys : {&down, &up}) {
                for (xcb_keycode_t key : *keys) {
                    for (uint16_t lock : locks) {
                        const Grab g{root, key, static_cast<uint16_t>(base | lock)};
                        asked.emplace_back(g, xcb_grab_key_checked(c, 0, root, g.modifiers, key, XCB_GRAB_MODE_ASYNC,
                                                                   XCB_GRAB_MODE_ASYNC));
                    }
                }
            }
        }
        bool taken = false;
        for (const auto& [g, cookie] : asked) {
            if (xcb_generic_error_t* error = xcb_request_check(c, cookie)) {
                taken = true;
                std::free(error);
            } else {
                grabs_.push_back(g);
            }
        }
        down_ = down;
        up_ = up;
        if (taken) {
            release(c);
            return StepKeysGrab::Taken;
        }
        return StepKeysGrab::Grabbed;
    }

    void release(xcb_connection_t* c) {
        for (const Grab& g : grabs_) xcb_ungrab_key(c, g.key, g.root, g.modifiers);
        grabs_.clear();
        xcb_flush(c);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (grabs_.empty() || type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const uint8_t kind = event->response_type & 0x7f;
        if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE) return false;
        const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(event);
        if (!isGrabbedRoot(key->event)) return false;
        const bool forward = std::find(down_.begin(), down_.end(), key->detail) != down_.end();
        const bool back = std::find(up_.begin(), up_.end(), key->detail) != up_.end();
        if (!forward && !back) return false;
        // A key held down repeats as a release and a press at one time: one
        // press, one step, as everywhere else in the program.
        if (kind == XCB_KEY_RELEASE) {
            released_ = key->detail;
            releasedAt_ = key->time;
        } else if (!(key->detail == released_ && key->time == releasedAt_)) {
            if (TWindowOptions* options = TWindowOptions::current()) options->stepKey(forward);
        }
        return true;
    }

private:
    bool isGrabbedRoot(xcb_window_t window) const {
        for (const Grab& g : grabs_) {
            if (g.root == window) return true;
        }
        return false;
    }

    std::vector<Grab> grabs_;
    std::vector<xcb_keycode_t> down_, up_;
    xcb_keycode_t released_ = 0;
    xcb_timestamp_t releasedAt_ = 0;
};

StepKeys& stepKeys() {
    static StepKeys* keys = new StepKeys;  // lives as long as the application's filters
    return *keys;
}

}  // namespace

bool formsKeptOnTop() { return formsOnTop; }

namespace backend {

void keepFormsOnTop(bool onTop) {
    formsOnTop = onTop;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (formOfWidget(widget) == nullptr) continue;
        if (widget->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop) continue;
        // Told to the window itself, so that a shown window stays shown (the
        // widget's own setter hides it to make it anew); the widget keeps the
        // flag for a window made later.
        widget->overrideWindowFlags(widget->windowFlags() ^ Qt::WindowStaysOnTopHint);
        if (QWindow* window = widget->windowHandle()) window->setFlag(Qt::WindowStaysOnTopHint, onTop);
    }
}

bool stepKeysSupported() {
    watchActiveForms();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || connection() == nullptr) return false;
    // An X client of a Wayland session sees the keys of X clients only.
    const char* session = std::getenv("XDG_SESSION_TYPE");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return !(session != nullptr && std::strcmp(session, "wayland") == 0) && !(wayland != nullptr && *wayland != '\0');
}

StepKeysGrab grabStepKeys(TForm&) {
    xcb_connection_t* c = connection();
    if (c == nullptr) return StepKeysGrab::Unsupported;
    return stepKeys().grab(c);
}

void releaseStepKeys() {
    if (xcb_connection_t* c = connection()) stepKeys().release(c);
}

void showWindowMenu(TForm& form, const std::vector<WindowMenuItem>&) {
    // The menu is made from the options each time it opens.
    watchActiveForms();
    QWidget* widget = widgetOf(form);
    if (widget->property(kWindowMenuProperty).toBool()) return;
    widget->setProperty(kWindowMenuProperty, true);
    // Text boxes keep their own menu; every other control leaves the click to the window.
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(widget, &QWidget::customContextMenuRequested, widget, [&form, widget](const QPoint& at) {
        openWindowMenu(form, widget->mapToGlobal(at));
    });
}

TForm* lastActiveForm() { return formOfWidget(lastActiveWidget().data()); }

}  // namespace backend

}  // namespace platform
