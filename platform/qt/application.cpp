#include "platform/application.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QByteArray>
#include <QFileInfo>
#include <QFont>
#include <QGroupBox>
#include <QIcon>
#include <QImageReader>
#include <QMessageBox>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QProxyStyle>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <qdrawutil.h>

#include "platform/backend.h"
#include "platform/controls.h"
#include "platform/qt/compiled_pictures.h"
#include "platform/qt/native.h"
#include "platform/qt/qt_text.h"

namespace platform {

namespace {

// The offscreen platform (the tests, the benchmarks, a run without a screen)
// has no stacking of windows and no keyboard to grab, and says so at every
// raise and every menu, thousands of times in a long run. All else it says is
// passed on.
QtMessageHandler passOn = nullptr;

void withoutOffscreenNotices(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && (message == QLatin1String("This plugin does not support raise()") ||
                                 message == QLatin1String("This plugin does not support grabbing the keyboard")))
        return;
    passOn(type, context, message);
}

}  // namespace

TApplication::TApplication(int& argc, char** argv) : native_(std::make_unique<NativeApplication>()) {
    if (QApplication::instance() == nullptr) {
        QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
        native_->qt = std::make_unique<QApplication>(argc, argv);
        native_->argc = &argc;
        native_->argv = argv;
    }
    if (passOn == nullptr && QGuiApplication::platformName() == QLatin1String("offscreen"))
        passOn = qInstallMessageHandler(withoutOffscreenNotices);
    Application = this;
}

namespace {

// The window manager's title bar and borders, in device pixels.
constexpr qreal kFrame = 48;

// A picture of the program's or the toolkit's own: its pixels where they were
// compiled in, else by the reader built in for its format. Left to find a
// reader itself, Qt first asks every installed image plugin whether it reads
// the format too, loading each one of them.
QPixmap readBuiltIn(const QString& path) {
    for (std::size_t i = 0; i < kCompiledPictureCount; ++i) {
        const CompiledPicture& picture = kCompiledPictures[i];
        if (path == QLatin1String(picture.path)) {
            return QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(picture.pixels), picture.width, picture.height,
                                             static_cast<qsizetype>(picture.width) * 4,
                                             static_cast<QImage::Format>(picture.format)));
        }
    }
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

// Fusion, with its group-box frame drawn as Fusion draws it but from a picture
// read by readBuiltIn, once, when a group box first paints.
class Style : public QProxyStyle {
public:
    Style() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_FrameGroupBox) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        if (groupBoxFrame_.isNull())
            groupBoxFrame_ = readBuiltIn(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
        constexpr int kTopMargin = 3;
        const auto* box = qobject_cast<const QGroupBox*>(widget);
        const bool bare = box != nullptr && !box->isCheckable() && box->title().isEmpty();
        const int top = bare ? kTopMargin
                             : std::max(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height()) + kTopMargin;
        qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6), groupBoxFrame_);
    }

private:
    mutable QPixmap groupBoxFrame_;
#endif
};

}  // namespace

QPoint keptOnScreen(const Rect& bounds) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return QPoint(bounds.left, bounds.top);
    const QRect room = screen->availableGeometry();
    const int frame = static_cast<int>(std::ceil(kFrame / screen->devicePixelRatio()));
    const int x = std::max(room.left(), std::min(bounds.left, room.right() + 1 - bounds.width - frame));
    const int y = std::max(room.top(), std::min(bounds.top, room.bottom() + 1 - bounds.height - frame));
    return QPoint(x, y);
}

void TApplication::fitScaleToScreen(int width, int height) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (native_->qt == nullptr || screen == nullptr || width <= 0 || height <= 0) return;
    const qreal ratio = screen->devicePixelRatio();
    if (ratio <= 1.0) return;
    const QRect room = screen->availableGeometry();
    const qreal fit = std::min((room.width() * ratio - kFrame) / width, (room.height() * ratio - kFrame) / height);
    if (fit >= ratio) return;
    // Down to the largest scale at which it fits, but never below the design.
    const qreal wanted = std::max<qreal>(1.0, fit);
    bool given = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&given);
    qputenv("QT_SCALE_FACTOR", QByteArray::number((given && factor > 0 ? factor : 1.0) * wanted / ratio, 'f', 4));
    // Qt takes its scale factor when the application object is made; nothing
    // has been made with this one yet.
    native_->qt.reset();
    native_->qt = std::make_unique<QApplication>(*native_->argc, native_->argv);
}

TApplication::~TApplication() {
    DestroyForms();
    if (Application == this) Application = nullptr;
}

void TApplication::Initialize() {
    // One look on every desktop, so that the designed geometry holds.
    QApplication::setStyle(new Style);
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

void TApplication::setIcon(std::string_view path) {
    QApplication::setWindowIcon(QIcon(readBuiltIn(qt(path))));
}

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
