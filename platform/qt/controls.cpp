#include "platform/controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextLayout>
#include <QTabBar>
#include <QWheelEvent>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/application.h"
#include "platform/backend.h"
#include "platform/qt/native.h"
#include "platform/qt/picture_box.h"
#include "platform/qt/qt_text.h"
#include "platform/screen_reader.h"

namespace platform {

QFont windowFont(FontStyle style) {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arial"), QStringLiteral("Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    const bool large = style == FontStyle::Large || style == FontStyle::LargeUnderlined;
    font.setPixelSize(large ? 13 : 11);
    font.setUnderline(style == FontStyle::LargeUnderlined);
    return font;
}

namespace {

// The narrow cut of the window font, for captions that would not fit otherwise.
QFont narrowFont(const QFont& base) {
    QFont narrow = base;
    narrow.setFamilies({QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Arial Narrow")});
    return narrow;
}

// Top-level widget of a form: closing the main form ends the program, closing any
// other form only hides it.
class FormWidget : public QWidget {
public:
    explicit FormWidget(TForm* form) : form_(form) {}

protected:
    void closeEvent(QCloseEvent* event) override {
        event->accept();
        form_->closed();
        if (form_->isMainForm()) QApplication::quit();
    }

private:
    TForm* form_;
};

// A push button that wraps its caption when one line does not fit. Space and
// Enter both press it, as on the desktop the tutorial was designed for.
class Button : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
        if (enter && modifiers == Qt::NoModifier) {
            event->accept();
            if (!event->isAutoRepeat()) click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }

    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const QString caption = option.text;
        option.text.clear();
        painter.drawControl(QStyle::CE_PushButton, option);
        const QRect area = rect().adjusted(3, 1, -3, -1);
        bool fits = fontMetrics().horizontalAdvance(caption) <= area.width();
        if (!fits && height() < 2 * fontMetrics().lineSpacing() + 4) {
            // Too low for two lines: the narrow cut of the family keeps it on one.
            const QFont narrow = narrowFont(font());
            painter.setFont(narrow);
            fits = QFontMetrics(narrow).horizontalAdvance(caption) <= area.width();
        }
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        painter.drawText(area, Qt::AlignCenter | (fits ? Qt::TextSingleLine : Qt::TextWordWrap), caption);
    }
};

// A read-only text box. Page Up and Page Down stay with it while it has the
// focus (they move through its text) instead of stepping the page.
class MemoEdit : public QPlainTextEdit {
protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride) {
            auto* key = static_cast<QKeyEvent*>(event);
            if ((key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown) &&
                (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
                event->accept();
                return true;
            }
        }
        return QPlainTextEdit::event(event);
    }
};

// Tabs come to the front by a click or the keyboard only: a wheel turned over the
// tab row on the way to the text box must not switch chapters.
class TabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }
};

// Assistive technology sees a picture box as a graphic, named by its description,
// and a form's notice as a notification. A screen reader speaks a notification
// the moment it shows; it does not speak a text box that changes beside the
// focus, nor a change of the focused control's name or description, nor an
// alert that shows.
constexpr char kPictureBoxProperty[] = "korvanthPictureBox";
constexpr char kNoticeProperty[] = "korvanthNotice";

QAccessibleInterface* accessibleFor(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) return nullptr;
    if (widget->property(kPictureBoxProperty).toBool()) return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (widget->property(kNoticeProperty).toBool()) return new QAccessibleWidget(widget, QAccessible::Notification);
    return nullptr;
}

// Qt Widgets installs its own factory with the application object, and the last
// one installed is asked first: ours goes in after it, when first needed.
void installAccessibleFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFor);
        return true;
    }();
    (void)installed;
}

// Set while the program itself brings a page to the front.
bool& showingPageByProgram() {
    static bool showing = false;
    return showing;
}

}  // namespace

// ---------------------------------------------------------------- TControl

namespace {
constexpr char kControlProperty[] = "korvanthControl";
}  // namespace

TControl* controlOfWidget(const QWidget& widget) {
    return static_cast<TControl*>(widget.property(kControlProperty).value<void*>());
}

TControl::TControl(TWinControl* parent, std::string name, Rect bounds, std::unique_ptr<NativeControl> native)
    : native_(std::move(native)), parent_(parent), name_(std::move(name)), bounds_(bounds) {
    native_->widget->setObjectName(qt(name_));
    native_->widget->setProperty(kControlProperty, QVariant::fromValue(static_cast<void*>(this)));
    if (parent_ != nullptr) {
        native_->widget->setParent(clientOf(*parent_));
        parent_->children_.push_back(this);
        if (TForm* form = formOf(*parent_)) form->registerControl(this);
    }
    native_->widget->setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
    native_->widget->setFont(windowFont(FontStyle::Window));
}

TControl::~TControl() = default;

void TControl::setVisible(bool visible) {
    visible_ = visible;
    native_->widget->setVisible(visible);
}

void TControl::setEnabled(bool enabled) {
    enabled_ = enabled;
    native_->widget->setEnabled(enabled);
}

bool TControl::captionFits() const {
    const QFontMetrics metrics(native_->widget->font());
    const int width = metrics.horizontalAdvance(qt(caption_));
    if (dynamic_cast<const TGroupBox*>(this) != nullptr) return width + 16 <= native_->widget->width();
    if (dynamic_cast<const TLabel*>(this) != nullptr && parent_ != nullptr)
        return native_->widget->x() + width <= clientOf(*parent_)->width();
    return true;
}

void TControl::applyCaption() { native_->widget->setAccessibleName(qt(caption_)); }

void TControl::setHint(std::string_view hint) { native_->widget->setToolTip(qt(hint)); }

void TControl::setFont(FontStyle style) {
    QFont font = windowFont(style);
    native_->widget->setFont(font);
    applyCaption();  // a label sizes itself to its text in the new font
    if (style == FontStyle::WindowBlack) {
        QPalette palette = native_->widget->palette();
        palette.setColor(QPalette::ButtonText, Qt::black);
        palette.setColor(QPalette::WindowText, Qt::black);
        native_->widget->setPalette(palette);
    }
}

// ---------------------------------------------------------------- TForm

TForm::TForm(std::string name, Rect bounds) : TWinControl(nullptr, std::move(name), bounds, nativeFor(new FormWidget(this))) {
    native_->widget->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    native_->widget->setFixedSize(bounds.width, bounds.height);
    native_->widget->move(bounds.left, bounds.top);
    native_->widget->setAttribute(Qt::WA_QuitOnClose, false);
    setVisible(false);
    // The step keys of a step-by-step guide. A shortcut yields to a focused control
    // that claims the key (a text box keeps Page Up and Page Down).
    const auto bindStepKey = [this](QKeySequence keys, void (TForm::*step)()) {
        auto* shortcut = new QShortcut(keys, native_->widget);
        shortcut->setContext(Qt::WindowShortcut);
        shortcut->setAutoRepeat(false);
        QObject::connect(shortcut, &QShortcut::activated, [this, step] { invokeGuarded([this, step] { (this->*step)(); }); });
    };
    bindStepKey(QKeySequence(Qt::ALT | Qt::Key_Right), &TForm::stepForward);
    bindStepKey(QKeySequence(Qt::Key_PageDown), &TForm::stepForward);
    bindStepKey(QKeySequence(Qt::ALT | Qt::Key_Left), &TForm::stepBackward);
    bindStepKey(QKeySequence(Qt::Key_PageUp), &TForm::stepBackward);
}

TForm::~TForm() {
    owned_.clear();
    delete native_->widget;
}

void TForm::applyCaption() {
    TWinControl::applyCaption();
    native_->widget->setWindowTitle(qt(caption()));
}

bool TForm::isShowing() const { return native_->widget->isVisible(); }

void TForm::close() { native_->widget->close(); }


namespace backend {

bool isShowingInForm(const TControl& control) {
    QWidget* widget = widgetOf(control);
    return widget->isVisibleTo(widget->window());
}

TControl* focusedControl(const TForm& form) {
    const QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) return nullptr;
    for (TControl* c : form.allControls()) {
        if (widgetOf(*c) == focus) return c;
    }
    // A widget inside a control (a text box's viewport) counts as the control.
    for (TControl* c : form.allControls()) {
        if (widgetOf(*c)->isAncestorOf(focus) && dynamic_cast<TWinControl*>(c) == nullptr) return c;
    }
    return nullptr;
}

bool takesFocus(const TControl& control) { return widgetOf(control)->focusPolicy() != Qt::NoFocus; }

TForm* activeForm() {
    QWidget* window = QApplication::activeWindow();
    return window == nullptr ? nullptr : dynamic_cast<TForm*>(controlOfWidget(*window));
}

void activate(TForm& form) {
    widgetOf(form)->raise();
    widgetOf(form)->activateWindow();
}

void focus(TControl& control) { widgetOf(control)->setFocus(Qt::OtherFocusReason); }

void announce(TForm& form, const std::string& text) {
    installAccessibleFactory();
    QLabel*& notice = form.native().notice;
    if (notice == nullptr) {
        // A label without text in a corner: nothing to see, nothing to click.
        notice = new QLabel(widgetOf(form));
        notice->setProperty(kNoticeProperty, true);
        notice->setGeometry(0, 0, 1, 1);
        notice->setFocusPolicy(Qt::NoFocus);
        notice->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // It is spoken when it comes into view, so it leaves the view first.
    notice->hide();
    notice->setAccessibleName(qt(text));
    notice->setProperty(kNoticeCountProperty, notice->property(kNoticeCountProperty).toInt() + 1);
    notice->show();
}

void linkFocusChain(const std::vector<TControl*>& chain) {
    for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(widgetOf(*chain[i - 1]), widgetOf(*chain[i]));
}

}  // namespace backend

// ---------------------------------------------------------------- TButton

TButton::TButton(TWinControl* parent, std::string name, Rect bounds, std::string_view caption)
    : TControl(parent, std::move(name), bounds, nativeFor(new Button())) {
    auto* button = static_cast<QPushButton*>(native_->widget);
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, [this] {
        invokeGuarded([this] {
            if (OnClick) OnClick(this);
        });
    });
    setCaption(caption);
}

void TButton::applyCaption() {
    TControl::applyCaption();
    static_cast<QPushButton*>(native_->widget)->setText(qt(caption()));
}

bool TButton::captionFits() const {
    // The same rule the button paints by: one line, the narrow cut on one line, or two lines.
    const QFontMetrics metrics(native_->widget->font());
    const QString text = qt(caption());
    const int room = native_->widget->width() - 6;
    if (metrics.horizontalAdvance(text) <= room) return true;
    if (native_->widget->height() < 2 * metrics.lineSpacing() + 4) {
        return QFontMetrics(narrowFont(native_->widget->font())).horizontalAdvance(text) <= room;
    }
    const QRect needed = metrics.boundingRect(QRect(0, 0, room, 1000), Qt::TextWordWrap, text);
    return needed.height() <= native_->widget->height() - 2 && needed.width() <= room;
}

void TButton::click() {
    // A user can press neither a disabled button nor one that is hidden.
    if (native_->widget->isEnabled() && native_->widget->isVisibleTo(native_->widget->window())) static_cast<QPushButton*>(native_->widget)->click();
}

void TButton::pressByKey() {
    // A hidden button (page 0's Next before the introduction starts) has no key either.
    if (native_->widget->isVisibleTo(native_->widget->window())) click();
}

// ---------------------------------------------------------------- TLabel

TLabel::TLabel(TWinControl* parent, std::string name, Rect bounds, std::string_view caption)
    : TControl(parent, std::move(name), bounds, nativeFor(new QLabel())) {
    static_cast<QLabel*>(native_->widget)->setTextFormat(Qt::PlainText);
    setCaption(caption);
}

void TLabel::applyCaption() {
    TControl::applyCaption();
    auto* label = static_cast<QLabel*>(native_->widget);
    label->setText(qt(caption()));
    // The designed font is narrower than the sans that stands in for it: a label
    // that would run past its parent's edge is set a little tighter instead.
    if (parent() != nullptr) {
        const int room = clientOf(*parent())->width() - label->x();
        QFont font = label->font();
        for (int spacing = 100; spacing >= 90; spacing -= 2) {
            font.setLetterSpacing(QFont::PercentageSpacing, spacing);
            if (QFontMetrics(font).horizontalAdvance(label->text()) <= room) break;
        }
        label->setFont(font);
    }
    // Labels size themselves to their text.
    label->resize(label->sizeHint());
}

// ---------------------------------------------------------------- TGroupBox, TPanel

TGroupBox::TGroupBox(TWinControl* parent, std::string name, Rect bounds, std::string_view caption)
    : TWinControl(parent, std::move(name), bounds, nativeFor(new QGroupBox())) {
    setCaption(caption);
}

void TGroupBox::applyCaption() {
    TWinControl::applyCaption();
    static_cast<QGroupBox*>(native_->widget)->setTitle(qt(caption()));
}

TPanel::TPanel(TWinControl* parent, std::string name, Rect bounds)
    : TWinControl(parent, std::move(name), bounds, nativeFor(new QFrame())) {
    auto* frame = static_cast<QFrame*>(native_->widget);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(1);
    frame->setAutoFillBackground(true);
}

// ---------------------------------------------------------------- TMemo

TMemo::TMemo(TWinControl* parent, std::string name, Rect bounds)
    : TControl(parent, std::move(name), bounds, nativeFor(new MemoEdit())) {
    native_->edit = static_cast<QPlainTextEdit*>(native_->widget);
    // Counted on the widget itself, which may outlive the control by a little.
    QObject::connect(native_->edit, &QPlainTextEdit::textChanged, native_->edit, [edit = native_->edit] {
        edit->setProperty(kTextUpdatesProperty, edit->property(kTextUpdatesProperty).toInt() + 1);
    });
    native_->edit->setReadOnly(true);
    native_->edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    native_->edit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    native_->edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    native_->edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    native_->edit->setFocusPolicy(Qt::StrongFocus);
    native_->edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    native_->edit->document()->setDocumentMargin(2);
}

namespace backend {

void showLines(TMemo& memo, const std::vector<std::string>& lines) {
    QString text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += QLatin1Char('\n');
        text += qt(lines[i]);
    }
    // Qt reports every change of the box's document to assistive technology as a
    // text update, so a screen reader hears the new step.
    memo.native().edit->setPlainText(text);
}

}  // namespace backend

int TMemo::textHeight() const {
    const QFontMetricsF metrics(native_->edit->font());
    const qreal margin = native_->edit->document()->documentMargin();
    const qreal width = native_->edit->viewport()->width() - 2 * margin;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    qreal height = 2 * margin;
    for (const std::string& line : lines_) {
        QTextLayout layout(qt(line), native_->edit->font());
        layout.setTextOption(option);
        layout.beginLayout();
        int count = 0;
        while (true) {
            QTextLine textLine = layout.createLine();
            if (!textLine.isValid()) break;
            textLine.setLineWidth(width);
            ++count;
        }
        layout.endLayout();
        height += std::max(count, 1) * metrics.lineSpacing();
    }
    return static_cast<int>(std::ceil(height));
}

int TMemo::visibleHeight() const { return native_->edit->viewport()->height(); }

// ---------------------------------------------------------------- TImage

TImage::TImage(TWinControl* parent, std::string name, Rect bounds)
    : TControl(parent, std::move(name), bounds, nativeFor(createPictureBox(&picture_))) {
    installAccessibleFactory();
    native_->widget->setProperty(kPictureBoxProperty, true);
    picture_.OnChange = [this] {
        native_->widget->update();
        native_->widget->setAccessibleDescription(qt(pictureDescription()));
    };
}

void TImage::setDescription(std::string_view description) {
    description_ = std::string(description);
    native_->widget->setAccessibleName(qt(description));
    native_->widget->setAccessibleDescription(qt(pictureDescription()));
}

// ---------------------------------------------------------------- TTabSheet, TPageControl

TTabSheet::TTabSheet(TPageControl* parent, std::string name, std::string_view caption)
    : TWinControl(parent, std::move(name), Rect{0, 0, 0, 0}, nativeFor(new QWidget())), pages_(parent) {
    index_ = pages_->addSheet(this);
    setCaption(caption);
}

void TTabSheet::applyCaption() {
    TWinControl::applyCaption();
    pages_->native().tabBar->setTabText(index_, qt(caption()));
}

namespace {
constexpr int kTabHeight = 22;   // the tab row
constexpr int kSheetTop = 25;    // sheets start below the tabs and the pane's border
constexpr int kSheetInset = 4;   // left and right border of the pane
}  // namespace

TPageControl::TPageControl(TWinControl* parent, std::string name, Rect bounds)
    : TWinControl(parent, std::move(name), bounds, nativeFor(new QWidget())) {
    auto* pane = new QFrame(native_->widget);
    pane->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    pane->setGeometry(0, kTabHeight, bounds.width, bounds.height - kTabHeight);
    native_->tabBar = new TabBar(native_->widget);
    native_->tabBar->setUsesScrollButtons(false);
    native_->tabBar->setExpanding(false);
    native_->tabBar->setDrawBase(false);
    native_->tabBar->setElideMode(Qt::ElideNone);
    native_->tabBar->setFont(windowFont(FontStyle::Window));
    // Tight tabs, so that all nine captions fit in one row in both languages.
    native_->tabBar->setStyleSheet(QStringLiteral(
        "QTabBar::tab { padding: 3px 4px 4px 4px; border: 1px solid palette(mid); border-bottom: none;"
        " border-top-left-radius: 2px; border-top-right-radius: 2px; background: palette(button); margin-right: -1px; }"
        "QTabBar::tab:selected { background: palette(window); }"
        "QTabBar::tab:!selected { margin-top: 2px; }"));
    native_->tabBar->setGeometry(2, 0, bounds.width - 4, kTabHeight + 2);
    native_->client = new QWidget(native_->widget);
    native_->client->setGeometry(kSheetInset, kSheetTop, bounds.width - 2 * kSheetInset, bounds.height - kSheetTop - kSheetInset);
    QObject::connect(native_->tabBar, &QTabBar::currentChanged, [this](int current) {
        for (std::size_t i = 0; i < sheets_.size(); ++i) widgetOf(*sheets_[i])->setVisible(static_cast<int>(i) == current);
        if (!showingPageByProgram() && !insideEventHandler())
            screen_reader::pageChosenByUser(*this, native_->tabBar->hasFocus());
    });
}

int TPageControl::addSheet(TTabSheet* sheet) {
    sheets_.push_back(sheet);
    widgetOf(*sheet)->setGeometry(0, 0, native_->client->width(), native_->client->height());
    const int index = native_->tabBar->addTab(QString());
    widgetOf(*sheet)->setVisible(index == native_->tabBar->currentIndex());
    return index;
}

namespace backend {

void showPage(TPageControl& pages, int index) {
    showingPageByProgram() = true;
    pages.native().tabBar->setCurrentIndex(index);
    showingPageByProgram() = false;
}

int shownPage(const TPageControl& pages) { return pages.native().tabBar->currentIndex(); }

}  // namespace backend

bool TPageControl::tabsFit() const {
    const int count = native_->tabBar->count();
    if (count == 0) return true;
    if (native_->tabBar->tabRect(count - 1).right() >= native_->tabBar->width()) return false;
    for (int i = 0; i < count; ++i) {
        const int textWidth = native_->tabBar->fontMetrics().horizontalAdvance(native_->tabBar->tabText(i));
        if (textWidth > native_->tabBar->tabRect(i).width()) return false;
    }
    return true;
}


}  // namespace platform
