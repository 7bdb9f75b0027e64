#include "platform/application.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QMessageBox>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include "platform/backend.h"
#include "platform/controls.h"
#include "platform/qt/native.h"
#include "platform/qt/qt_text.h"

namespace platform {

TApplication::TApplication(int& argc, char** argv) : native_(std::make_unique<NativeApplication>()) {
    if (QApplication::instance() == nullptr) {
        QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
        native_->qt = std::make_unique<QApplication>(argc, argv);
    }
    Application = this;
}

TApplication::~TApplication() {
    forms_.clear();
    if (Application == this) Application = nullptr;
}

void TApplication::Initialize() {
    // One look on every desktop, so that the designed geometry holds.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(windowFont(FontStyle::Window));
    // Text on a disabled page stays legible: a darker grey than the style's.
    QPalette palette = QApplication::style()->standardPalette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(0x6d, 0x6d, 0x6d));
    QApplication::setPalette(palette);
    QApplication::setQuitOnLastWindowClosed(false);
}

void TApplication::setIdentity(std::string_view name, std::string_view version, std::string_view desktopEntryId) {
    // The display name stays unset on purpose: Qt would append it to every window
    // caption that does not end with it, and the captions are fixed texts.
    QApplication::setApplicationName(qt(name));
    QApplication::setApplicationVersion(qt(version));
    QGuiApplication::setDesktopFileName(qt(desktopEntryId));
}

void TApplication::setIcon(std::string_view path) { QApplication::setWindowIcon(QIcon(qt(path))); }

int TApplication::Run() {
    if (mainForm_ == nullptr) return 0;
    mainForm_->show();
    QApplication::exec();
    return 0;
}

// Qt lays out each caption as it is set.
void backend::captionsSettled() {}

void backend::showMessageBox(MessageBoxKind kind, const std::string& caption, const std::string& text) {
    QMessageBox box(kind == MessageBoxKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon, qt(caption), qt(text),
                    QMessageBox::Ok);
    // The text is shown as it stands: a path with "<" or "&" in it is no markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace platform
