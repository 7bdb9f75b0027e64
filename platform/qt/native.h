#pragma once
// The Qt side of a control: its widget. Included by the Qt backend only.
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QString>
#include <QTabBar>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/controls.h"

namespace platform {

enum class NativeKind { Form, PageControl, Sheet, GroupBox, Panel, Button, Label, Memo, Picture };

// A control's widget is made when it is first shown or first asked for (see
// widgetOf); until then the control keeps its state on its own.
struct NativeControl {
    NativeKind kind;
    QWidget* widget = nullptr;        // owned by its parent widget (a form's by the form)
    QWidget* client = nullptr;        // where children are placed, when not the widget itself
    QTabBar* tabBar = nullptr;        // a page control's tabs
    QPlainTextEdit* edit = nullptr;   // a text box's editor
    QLabel* notice = nullptr;         // a form's notice for screen readers, made when first needed
    FontStyle font = FontStyle::Window;
    std::string hint;
    // Page controls only: the sheet in front.
    int currentPage = -1;
    // Text boxes only: what the box shows, and how often it was replaced.
    QString text;
    int textUpdates = 0;
    // Forms only: the designed tab order.
    std::vector<TControl*> focusChain;
};

struct NativeApplication {
    std::unique_ptr<QApplication> qt;  // null when a QApplication existed already
    int* argc = nullptr;               // what it was made with, to make it again at another scale
    char** argv = nullptr;
};

// Where a window of `bounds` opens: its designed place, moved in just enough
// that it lies on the screen with a window manager's frame around it.
QPoint keptOnScreen(const Rect& bounds);

// The native side of a new control; its widget comes later.
inline std::unique_ptr<NativeControl> newNative(NativeKind kind) {
    auto native = std::make_unique<NativeControl>();
    native->kind = kind;
    return native;
}

// How often a form's notice was shown, and what it said last (properties of the notice).
inline constexpr char kNoticeCountProperty[] = "korvanthNotices";

// The control a widget stands for; null for a widget of no control (a tab bar).
TControl* controlOfWidget(const QWidget& widget);

// The control's widget, made now (with those of its parents) if it has none yet.
QWidget* widgetOf(const TControl& control);
// The control's widget if it has one; null before it was first shown or asked for.
inline QWidget* existingWidgetOf(const TControl& control) { return control.native().widget; }
// Gives a widget to every control of the form, shown or not.
void makeAllWidgets(const TForm& form);
// Whether the forms stay above other windows (window_options.cpp): a form's
// widget made later starts so.
bool formsKeptOnTop();

inline QWidget* clientOf(const TWinControl& control) {
    QWidget* widget = widgetOf(control);
    const NativeControl& native = control.native();
    return native.client != nullptr ? native.client : widget;
}

}  // namespace platform
