#pragma once
// The Qt side of a control: its widget. Included by the Qt backend only.
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QWidget>
#include <memory>

#include "platform/application.h"
#include "platform/controls.h"

namespace platform {

struct NativeControl {
    QWidget* widget = nullptr;        // owned by its parent widget (a form's by the form)
    QWidget* client = nullptr;        // where children are placed, when not the widget itself
    QTabBar* tabBar = nullptr;        // a page control's tabs
    QPlainTextEdit* edit = nullptr;   // a text box's editor
    QLabel* notice = nullptr;         // a form's notice for screen readers, made when first needed
};

struct NativeApplication {
    std::unique_ptr<QApplication> qt;  // null when a QApplication existed already
};

inline std::unique_ptr<NativeControl> nativeFor(QWidget* widget) {
    auto native = std::make_unique<NativeControl>();
    native->widget = widget;
    return native;
}

// How often a text box's editor changed its text (a property of the editor).
inline constexpr char kTextUpdatesProperty[] = "korvanthTextUpdates";

// How often a form's notice was shown, and what it said last (properties of the notice).
inline constexpr char kNoticeCountProperty[] = "korvanthNotices";

// The control a widget stands for; null for a widget of no control (a tab bar).
TControl* controlOfWidget(const QWidget& widget);

inline QWidget* widgetOf(const TControl& control) { return control.native().widget; }

inline QWidget* clientOf(const TWinControl& control) {
    const NativeControl& native = control.native();
    return native.client != nullptr ? native.client : native.widget;
}

}  // namespace platform
