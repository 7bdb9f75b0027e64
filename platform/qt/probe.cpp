/*
 * Lets tests read and drive the program's controls through the Qt widgets behind them. Questions
 * go from a control through widgetOf to its widget, and from there to the widget's properties, its
 * pixels or its accessibility interface; controlOf leads back from a widget to its control. Input
 * goes in as Qt events, so the program's ordinary handlers run. Nothing is stored here between
 * calls: key presses go to whatever has the focus at that moment, so a test activates a form and
 * focuses a control before it calls press.
 */
#include "platform/probe.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QTest>
#include <QMenu>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <cstring>
#include <functional>

#include "platform/qt/native.h"
#include "platform/qt/qt_text.h"
#include "platform/window_options.h"

namespace platform::probe {

namespace {

// Null stays null, so the results of focusWidget and activeWindow can be passed in unchecked.
TControl* controlOf(const QWidget* widget) { return widget == nullptr ? nullptr : controlOfWidget(*widget); }

QAccessibleInterface* accessible(const TControl& control) {
    return QAccessible::queryAccessibleInterface(widgetOf(control));
}

}  // namespace

void processEvents() { QApplication::processEvents(); }

// Draws the whole window and cuts the control out of it, so that a control which leaves part of
// its box unpainted shows what lies behind it. Pending events are handled first, to let
// outstanding changes reach the picture.
Bitmap grab(const TControl& control) {
    QWidget* widget = widgetOf(control);
    QWidget* window = widget->window();
    QApplication::processEvents();
    const QImage all = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // A form is the whole of its window: its rows are read where they lie, with
    // no copy of a window's worth of pixels (the tests grab windows by the thousand).
    const QRect area(widget->mapTo(window, QPoint(0, 0)), widget->size());
    const QImage part = area == all.rect() ? all : all.copy(area);
    Bitmap bitmap;
    bitmap.width = part.width();
    bitmap.height = part.height();
    // The stride counts pixels, not bytes, and leaves no gap between rows. The image's own rows
    // may be longer than that, as a QImage can pad them, so they are copied one at a time.
    bitmap.stride = part.width();
    // Every pixel is written below, row by row: Format_RGB32 holds 0xFFRRGGBB already.
    bitmap.pixels = std::make_unique_for_overwrite<std::uint32_t[]>(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    for (int y = 0; y < bitmap.height; ++y)
        std::memcpy(&bitmap.pixels[static_cast<std::size_t>(y) * bitmap.stride], part.constScanLine(y),
                    static_cast<std::size_t>(bitmap.width) * sizeof(std::uint32_t));
    return bitmap;
}

// Asks whether the control would be seen if its window were: a hidden parent in between makes this
// false, a window not yet shown does not.
bool isShowing(const TControl& control) {
    QWidget* widget = widgetOf(control);
    return widget->isVisibleTo(widget->window());
}

bool isEnabled(const TControl& control) { return widgetOf(control)->isEnabled(); }

std::string nativeName(const TControl& control) { return utf8(widgetOf(control)->objectName()); }

std::string toolTip(const TControl& control) { return utf8(widgetOf(control)->toolTip()); }

// The marker text tells a control without an interface from one whose name is empty.
std::string accessibleName(const TControl& control) {
    QAccessibleInterface* iface = accessible(control);
    return iface == nullptr ? std::string("(no interface)") : utf8(iface->text(QAccessible::Name));
}

std::string accessibleDescription(const TControl& control) {
    QAccessibleInterface* iface = accessible(control);
    return iface == nullptr ? std::string() : utf8(iface->text(QAccessible::Description));
}

bool isAccessibleGraphic(const TControl& control) {
    QAccessibleInterface* iface = accessible(control);
    return iface != nullptr && iface->role() == QAccessible::Graphic;
}

std::string shownText(const TMemo& memo) {
    // Read through the accessibility interface: what a screen reader gets.
    QAccessibleInterface* iface = accessible(memo);  // makes the box's widget if need be
    // The edit is read only after accessible() has run, since that call makes the widget where
    // there is none yet.
    if (iface == nullptr || iface->textInterface() == nullptr) return utf8(memo.native().edit->toPlainText());
    QAccessibleTextInterface* text = iface->textInterface();
    return utf8(text->text(0, text->characterCount()));
}

bool isAccessibleReadOnly(const TMemo& memo) {
    QAccessibleInterface* iface = accessible(memo);
    return iface != nullptr && iface->state().readOnly;
}

int textUpdates(const TMemo& memo) { return memo.native().textUpdates; }

// The colour PictureWidget fills with when there is no bitmap to draw. The alpha byte is ff, so
// the value compares directly with a pixel from grab.
std::uint32_t placeholderFill(const TImage& image) { return widgetOf(image)->palette().color(QPalette::Mid).rgb(); }

std::vector<std::string> tabNames(const TPageControl& pages) {
    std::vector<std::string> names;
    // Called for its effect, not its result: the widget has to be made before the tab bar is read
    // from native().
    widgetOf(pages);
    QAccessibleInterface* tabs = QAccessible::queryAccessibleInterface(pages.native().tabBar);
    if (tabs == nullptr) return names;
    for (int i = 0; i < tabs->childCount(); ++i) {
        // A tab bar's accessible children include its scroll buttons as well as its tabs; the role
        // keeps the buttons out.
        if (tabs->child(i)->role() == QAccessible::PageTab) names.push_back(utf8(tabs->child(i)->text(QAccessible::Name)));
    }
    return names;
}

FormFrame frameOf(const TForm& form) {
    QWidget* widget = widgetOf(form);
    const Qt::WindowFlags flags = widget->windowFlags();
    FormFrame frame;
    frame.clientWidth = widget->width();
    frame.clientHeight = widget->height();
    // A window cannot be resized when its smallest and largest sizes agree in both directions.
    frame.fixedSize = widget->minimumSize() == widget->maximumSize();
    frame.closeButton = flags.testFlag(Qt::WindowCloseButtonHint);
    frame.minimizeButton = flags.testFlag(Qt::WindowMinimizeButtonHint);
    frame.maximizeButton = flags.testFlag(Qt::WindowMaximizeButtonHint);
    frame.title = utf8(widget->windowTitle());
    frame.hasIcon = !widget->windowIcon().isNull();
    return frame;
}

// Waits until the window system reports the window active, and returns false if that does not
// happen before the wait times out.
bool activate(TForm& form) {
    form.show();
    widgetOf(form)->activateWindow();
    return QTest::qWaitForWindowActive(widgetOf(form));
}

// True only if the focus arrived: a control that refuses it, or sits in a window that is not
// active, gives false.
bool focus(TControl& control) {
    widgetOf(control)->setFocus(Qt::OtherFocusReason);
    return QApplication::focusWidget() == widgetOf(control);
}

void focusForm(TForm& form) { widgetOf(form)->setFocus(); }

TControl* focusedControl() { return controlOf(QApplication::focusWidget()); }

std::vector<TControl*> focusChain(const TForm& form) {
    // Asked for the whole chain: every control takes its place in it.
    makeAllWidgets(form);
    std::vector<TControl*> chain;
    QWidget* start = widgetOf(form);
    QWidget* w = start->nextInFocusChain();
    // The chain is a ring, so the walk ends on coming back to the form, which is not listed
    // itself. The guard stops it after 10000 steps should the form never come round again. Widgets
    // that belong to no control are passed over.
    for (int guard = 0; w != start && guard < 10000; ++guard, w = w->nextInFocusChain()) {
        if (TControl* c = controlOf(w)) chain.push_back(c);
    }
    return chain;
}

// Without a focused widget the key goes to the active window; with neither, nothing is pressed.
void press(Key key, unsigned modifiers) {
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) target = QApplication::activeWindow();
    if (target == nullptr) return;
    Qt::Key code = Qt::Key_unknown;
    switch (key) {
        case Key::Tab: code = Qt::Key_Tab; break;
        case Key::Backtab: code = Qt::Key_Backtab; break;
        case Key::Space: code = Qt::Key_Space; break;
        case Key::Return: code = Qt::Key_Return; break;
        case Key::Enter: code = Qt::Key_Enter; break;
        case Key::Left: code = Qt::Key_Left; break;
        case Key::Right: code = Qt::Key_Right; break;
        case Key::PageUp: code = Qt::Key_PageUp; break;
        case Key::PageDown: code = Qt::Key_PageDown; break;
    }
    Qt::KeyboardModifiers qtModifiers;
    if (modifiers & Shift) qtModifiers |= Qt::ShiftModifier;
    if (modifiers & Control) qtModifiers |= Qt::ControlModifier;
    if (modifiers & Alt) qtModifiers |= Qt::AltModifier;
    if (modifiers & Keypad) qtModifiers |= Qt::KeypadModifier;
    QTest::keyClick(target, code, qtModifiers);
}

void turnWheelOverTabs(TPageControl& pages, int notches) {
    widgetOf(pages);
    QTabBar* tabs = pages.native().tabBar;
    const QPointF at = tabs->tabRect(0).center();
    // Qt counts 120 to a wheel notch and takes turning towards the user as negative: two notches
    // give -240, and a negative count turns the wheel the other way.
    QWheelEvent wheel(at, tabs->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(tabs, &wheel);
}

// Zero both before the form has a notice label and while the label does not carry the count
// property.
int noticeCount(const TForm& form) {
    const QLabel* notice = form.native().notice;
    return notice == nullptr ? 0 : notice->property(kNoticeCountProperty).toInt();
}

std::string lastNotice(const TForm& form) {
    QLabel* notice = form.native().notice;
    if (notice == nullptr) return {};
    // What a screen reader gets: a notification in view, and its name.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(notice);
    if (iface == nullptr || iface->role() != QAccessible::Notification || !notice->isVisible()) return {};
    return utf8(iface->text(QAccessible::Name));
}

void clickTab(TPageControl& pages, int index) {
    widgetOf(pages);
    QTabBar* tabs = pages.native().tabBar;
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(index).center());
}

TForm* activeForm() {
    QApplication::processEvents();
    QWidget* window = QApplication::activeWindow();
    return window == nullptr ? nullptr : dynamic_cast<TForm*>(controlOf(window));
}

namespace {

// Opens the form's context menu with a right click beside its controls and
// hands the open menu to `use`, which must close it.
void withWindowMenu(TForm& form, const std::function<void(QMenu&)>& use) {
    QWidget* widget = widgetOf(form);
    bool opened = false;
    // The menu runs its own event loop inside sendEvent, which does not return until the menu
    // closes. The work is therefore queued beforehand, and the menu's loop runs it once the menu
    // is up.
    QTimer::singleShot(0, widget, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            opened = true;
            use(*menu);
            // A menu left open by the callback would keep sendEvent from returning.
            if (menu->isVisible()) menu->close();
        }
    });
    const QPoint at(widget->width() / 2, widget->height() - 40);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
    // With no menu opened the timer may still be pending, and it refers to this function's locals;
    // it is let run while they exist.
    if (!opened) QApplication::processEvents();
}

}  // namespace

std::vector<MenuItem> windowMenu(TForm& form) {
    std::vector<MenuItem> items;
    withWindowMenu(form, [&](QMenu& menu) {
        for (QAction* action : menu.actions()) {
            if (action->isSeparator()) continue;
            // openWindowMenu uses the caption as the tool tip of an item that has no hint, so a
            // tool tip equal to the text is reported as an empty hint.
            items.push_back({utf8(action->text()), action->isChecked(), action->isEnabled(),
                             action->toolTip() == action->text() ? std::string() : utf8(action->toolTip())});
        }
    });
    return items;
}

void chooseWindowMenuItem(TForm& form, int index) {
    withWindowMenu(form, [index](QMenu& menu) {
        const QList<QAction*> actions = menu.actions();
        // An index out of range chooses nothing: withWindowMenu then closes the menu and no option
        // is toggled. The index counts separators too, which windowMenu leaves out of its list.
        if (index < 0 || index >= actions.size()) return;
        menu.setActiveAction(actions[index]);
        QTest::keyClick(&menu, Qt::Key_Return);
    });
}

// keepFormsOnTop sets the flag on the widget and on its window separately, so both must carry it
// once the window exists; before that the widget's flag alone decides.
bool staysOnTop(const TForm& form) {
    const QWidget* widget = widgetOf(form);
    const bool hint = widget->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    // A window already made is told too.
    if (const QWindow* window = widget->windowHandle()) return hint && window->flags().testFlag(Qt::WindowStaysOnTopHint);
    return hint;
}

void pressStepKeyEverywhere(bool forward) {
    // Away from X11 no program can have the keys of another: the options are
    // told as the key grab would tell them.
    if (TWindowOptions* options = TWindowOptions::current()) options->stepKey(forward);
    QApplication::processEvents();
}

}  // namespace platform::probe
