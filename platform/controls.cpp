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
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/application.h"
#include "platform/picture_box.h"
#include "platform/qt_text.h"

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

std::vector<TMemo*>& pendingMemos() {
    static std::vector<TMemo*> memos;
    return memos;
}

std::vector<TPageControl*>& pendingPageControls() {
    static std::vector<TPageControl*> controls;
    return controls;
}

int& eventDepth() {
    static int depth = 0;
    return depth;
}

TForm* formOf(TWinControl* control) {
    for (TControl* c = control; c != nullptr; c = c->parent()) {
        if (auto* form = dynamic_cast<TForm*>(c)) return form;
    }
    return nullptr;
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

// Assistive technology sees a picture box as a graphic, named by its description.
constexpr char kPictureBoxProperty[] = "korvanthPictureBox";

QAccessibleInterface* pictureAccessible(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget != nullptr && widget->property(kPictureBoxProperty).toBool())
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    return nullptr;
}

}  // namespace

// ---------------------------------------------------------------- TControl

TControl::TControl(TWinControl* parent, std::string name, Rect bounds, QWidget* widget)
    : widget_(widget), parent_(parent), name_(std::move(name)), bounds_(bounds) {
    widget_->setObjectName(qt(name_));
    if (parent_ != nullptr) {
        widget_->setParent(parent_->clientWidget());
        parent_->children_.push_back(this);
        if (TForm* form = formOf(parent_)) form->registerControl(this);
    }
    widget_->setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
    widget_->setFont(windowFont(FontStyle::Window));
}

TControl::~TControl() = default;

void TControl::setVisible(bool visible) {
    visible_ = visible;
    widget_->setVisible(visible);
}

void TControl::setEnabled(bool enabled) {
    enabled_ = enabled;
    widget_->setEnabled(enabled);
}

void TControl::setCaption(std::string_view caption) {
    if (caption_ == caption) return;
    caption_ = std::string(caption);
    applyCaption();
}

bool TControl::captionFits() const {
    const QFontMetrics metrics(widget_->font());
    const int width = metrics.horizontalAdvance(qt(caption_));
    if (dynamic_cast<const TGroupBox*>(this) != nullptr) return width + 16 <= widget_->width();
    if (dynamic_cast<const TLabel*>(this) != nullptr && parent_ != nullptr)
        return widget_->x() + width <= parent_->clientWidget()->width();
    return true;
}

void TControl::applyCaption() { widget_->setAccessibleName(qt(caption_)); }

void TControl::setHint(std::string_view hint) { widget_->setToolTip(qt(hint)); }

void TControl::setFont(FontStyle style) {
    QFont font = windowFont(style);
    widget_->setFont(font);
    applyCaption();  // a label sizes itself to its text in the new font
    if (style == FontStyle::WindowBlack) {
        QPalette palette = widget_->palette();
        palette.setColor(QPalette::ButtonText, Qt::black);
        palette.setColor(QPalette::WindowText, Qt::black);
        widget_->setPalette(palette);
    }
}

// ---------------------------------------------------------------- TForm

TForm::TForm(std::string name, Rect bounds) : TWinControl(nullptr, std::move(name), bounds, new FormWidget(this)) {
    widget_->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    widget_->setFixedSize(bounds.width, bounds.height);
    widget_->move(bounds.left, bounds.top);
    widget_->setAttribute(Qt::WA_QuitOnClose, false);
    setVisible(false);
    // The step keys of a step-by-step guide. A shortcut yields to a focused control
    // that claims the key (a text box keeps Page Up and Page Down).
    const auto bindStepKey = [this](QKeySequence keys, void (TForm::*step)()) {
        auto* shortcut = new QShortcut(keys, widget_);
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
    delete widget_;
}

void TForm::registerControl(TControl* control) { owned_.emplace_back(control); }

TControl* TForm::findControl(std::string_view name) const {
    for (const auto& c : owned_) {
        if (c->name() == name) return c.get();
    }
    return nullptr;
}

void TForm::applyCaption() {
    TWinControl::applyCaption();
    widget_->setWindowTitle(qt(caption()));
}

TControl& TForm::control(std::string_view name) const {
    TControl* found = findControl(name);
    if (found == nullptr) throw Exception("Unbekanntes Steuerelement " + std::string(name));
    return *found;
}

std::vector<TControl*> TForm::allControls() const {
    std::vector<TControl*> all;
    for (const auto& c : owned_) all.push_back(c.get());
    return all;
}

bool TForm::isShowing() const { return widget_->isVisible(); }

void TForm::show() {
    TControl::setVisible(true);
}

void TForm::close() { widget_->close(); }

void TForm::closed() { rememberVisible(false); }

bool TForm::isMainForm() const { return Application != nullptr && Application->mainForm() == this; }

void TWinControl::setStepButtons(TButton* next, TButton* back) {
    stepNext_ = next;
    stepBack_ = back;
}

TWinControl* TForm::visibleStepContainer() const {
    const QWidget* focus = QApplication::focusWidget();
    TWinControl* first = nullptr;
    for (const auto& c : owned_) {
        auto* container = dynamic_cast<TWinControl*>(c.get());
        if (container == nullptr || container->stepNext() == nullptr) continue;
        if (!container->widget()->isVisibleTo(widget_)) continue;
        if (focus != nullptr && container->widget()->isAncestorOf(focus)) return container;
        if (first == nullptr) first = container;
    }
    return first;
}

void TForm::stepForward() {
    if (TWinControl* container = visibleStepContainer()) container->stepNext()->pressByKey();
}

void TForm::stepBackward() {
    if (TWinControl* container = visibleStepContainer()) {
        if (container->stepBack() != nullptr) container->stepBack()->pressByKey();
    }
}

void TForm::applyTabOrder() {
    std::vector<QWidget*> chain;
    std::function<void(const TWinControl&)> walk = [&](const TWinControl& container) {
        std::vector<TControl*> children = container.controls();
        std::stable_sort(children.begin(), children.end(),
                         [](TControl* a, TControl* b) { return a->tabOrder() < b->tabOrder(); });
        for (TControl* child : children) {
            auto* inner = dynamic_cast<TWinControl*>(child);
            // A tab sheet has no tab stop of its own, but its controls do.
            if (child->tabOrder() < 0 && inner == nullptr) continue;
            if (child->tabOrder() >= 0 && child->widget()->focusPolicy() != Qt::NoFocus)
                chain.push_back(child->widget());
            if (inner != nullptr) walk(*inner);
        }
    };
    walk(*this);
    for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

// ---------------------------------------------------------------- TButton

TButton::TButton(TWinControl* parent, std::string name, Rect bounds, std::string_view caption)
    : TControl(parent, std::move(name), bounds, new Button()) {
    auto* button = static_cast<QPushButton*>(widget_);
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
    static_cast<QPushButton*>(widget_)->setText(qt(caption()));
}

bool TButton::captionFits() const {
    // The same rule the button paints by: one line, the narrow cut on one line, or two lines.
    const QFontMetrics metrics(widget_->font());
    const QString text = qt(caption());
    const int room = widget_->width() - 6;
    if (metrics.horizontalAdvance(text) <= room) return true;
    if (widget_->height() < 2 * metrics.lineSpacing() + 4) {
        return QFontMetrics(narrowFont(widget_->font())).horizontalAdvance(text) <= room;
    }
    const QRect needed = metrics.boundingRect(QRect(0, 0, room, 1000), Qt::TextWordWrap, text);
    return needed.height() <= widget_->height() - 2 && needed.width() <= room;
}

void TButton::click() {
    // A user can press neither a disabled button nor one that is hidden.
    if (widget_->isEnabled() && widget_->isVisibleTo(widget_->window())) static_cast<QPushButton*>(widget_)->click();
}

void TButton::pressByKey() {
    // A hidden button (page 0's Next before the introduction starts) has no key either.
    if (widget_->isVisibleTo(widget_->window())) click();
}

// ---------------------------------------------------------------- TLabel

TLabel::TLabel(TWinControl* parent, std::string name, Rect bounds, std::string_view caption)
    : TControl(parent, std::move(name), bounds, new QLabel()) {
    static_cast<QLabel*>(widget_)->setTextFormat(Qt::PlainText);
    setCaption(caption);
}

void TLabel::applyCaption() {
    TControl::applyCaption();
    auto* label = static_cast<QLabel*>(widget_);
    label->setText(qt(caption()));
    // The designed font is narrower than the sans that stands in for it: a label
    // that would run past its parent's edge is set a little tighter instead.
    if (parent() != nullptr) {
        const int room = parent()->clientWidget()->width() - label->x();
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
    : TWinControl(parent, std::move(name), bounds, new QGroupBox()) {
    setCaption(caption);
}

void TGroupBox::applyCaption() {
    TWinControl::applyCaption();
    static_cast<QGroupBox*>(widget_)->setTitle(qt(caption()));
}

TPanel::TPanel(TWinControl* parent, std::string name, Rect bounds)
    : TWinControl(parent, std::move(name), bounds, new QFrame()) {
    auto* frame = static_cast<QFrame*>(widget_);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(1);
    frame->setAutoFillBackground(true);
}

// ---------------------------------------------------------------- TMemo

TMemo::TMemo(TWinControl* parent, std::string name, Rect bounds)
    : TControl(parent, std::move(name), bounds, new MemoEdit()), edit_(static_cast<QPlainTextEdit*>(widget_)) {
    edit_->setReadOnly(true);
    edit_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edit_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    edit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit_->setFocusPolicy(Qt::StrongFocus);
    edit_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    edit_->document()->setDocumentMargin(2);
}

TMemo::~TMemo() {
    // A box destroyed while waiting for its update must not be updated later.
    auto& memos = pendingMemos();
    memos.erase(std::remove(memos.begin(), memos.end(), this), memos.end());
}

void TMemo::clearLines() {
    lines_.clear();
    if (!dirty_) pendingMemos().push_back(this);
    dirty_ = true;
}

void TMemo::addLine(std::string_view line) {
    lines_.emplace_back(line);
    if (!dirty_) pendingMemos().push_back(this);
    dirty_ = true;
}

void TMemo::syncWidget() {
    if (!dirty_) return;
    dirty_ = false;
    if (lines_ == shown_) return;
    QString text;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (i > 0) text += QLatin1Char('\n');
        text += qt(lines_[i]);
    }
    shown_ = lines_;
    // Qt reports every change of the box's document to assistive technology as a
    // text update, so a screen reader hears the new step; a box whose lines stay
    // the same is left alone and stays quiet.
    edit_->setPlainText(text);
}

int TMemo::textHeight() const {
    const QFontMetricsF metrics(edit_->font());
    const qreal margin = edit_->document()->documentMargin();
    const qreal width = edit_->viewport()->width() - 2 * margin;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    qreal height = 2 * margin;
    for (const std::string& line : lines_) {
        QTextLayout layout(qt(line), edit_->font());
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

int TMemo::visibleHeight() const { return edit_->viewport()->height(); }

EventScope::EventScope() { ++eventDepth(); }
EventScope::~EventScope() { --eventDepth(); }

void syncPendingWidgets() {
    auto& pages = pendingPageControls();
    for (TPageControl* control : pages) control->applyPendingPage();
    pages.clear();
    auto& memos = pendingMemos();
    for (TMemo* memo : memos) memo->syncWidget();
    memos.clear();
}

// ---------------------------------------------------------------- TImage

TImage::TImage(TWinControl* parent, std::string name, Rect bounds)
    : TControl(parent, std::move(name), bounds, createPictureBox(&picture_)) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(pictureAccessible);
        return true;
    }();
    (void)factoryInstalled;
    widget_->setProperty(kPictureBoxProperty, true);
    picture_.OnChange = [this] { widget_->update(); };
}

void TImage::setDescription(std::string_view description) {
    widget_->setAccessibleName(qt(description));
    widget_->setAccessibleDescription(qt(description));
}

// ---------------------------------------------------------------- TTabSheet, TPageControl

TTabSheet::TTabSheet(TPageControl* parent, std::string name, std::string_view caption)
    : TWinControl(parent, std::move(name), Rect{0, 0, 0, 0}, new QWidget()), pages_(parent) {
    index_ = pages_->addSheet(this);
    setCaption(caption);
}

void TTabSheet::applyCaption() {
    TWinControl::applyCaption();
    pages_->tabBar()->setTabText(index_, qt(caption()));
}

namespace {
constexpr int kTabHeight = 22;   // the tab row
constexpr int kSheetTop = 25;    // sheets start below the tabs and the pane's border
constexpr int kSheetInset = 4;   // left and right border of the pane
}  // namespace

TPageControl::TPageControl(TWinControl* parent, std::string name, Rect bounds)
    : TWinControl(parent, std::move(name), bounds, new QWidget()) {
    auto* pane = new QFrame(widget_);
    pane->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    pane->setGeometry(0, kTabHeight, bounds.width, bounds.height - kTabHeight);
    tabBar_ = new QTabBar(widget_);
    tabBar_->setUsesScrollButtons(false);
    tabBar_->setExpanding(false);
    tabBar_->setDrawBase(false);
    tabBar_->setElideMode(Qt::ElideNone);
    tabBar_->setFont(windowFont(FontStyle::Window));
    // Tight tabs, so that all nine captions fit in one row in both languages.
    tabBar_->setStyleSheet(QStringLiteral(
        "QTabBar::tab { padding: 3px 4px 4px 4px; border: 1px solid palette(mid); border-bottom: none;"
        " border-top-left-radius: 2px; border-top-right-radius: 2px; background: palette(button); margin-right: -1px; }"
        "QTabBar::tab:selected { background: palette(window); }"
        "QTabBar::tab:!selected { margin-top: 2px; }"));
    tabBar_->setGeometry(2, 0, bounds.width - 4, kTabHeight + 2);
    stack_ = new QWidget(widget_);
    stack_->setGeometry(kSheetInset, kSheetTop, bounds.width - 2 * kSheetInset, bounds.height - kSheetTop - kSheetInset);
    QObject::connect(tabBar_, &QTabBar::currentChanged, [this](int current) {
        for (std::size_t i = 0; i < sheets_.size(); ++i) sheets_[i]->widget()->setVisible(static_cast<int>(i) == current);
    });
}

int TPageControl::addSheet(TTabSheet* sheet) {
    sheets_.push_back(sheet);
    sheet->widget()->setGeometry(0, 0, stack_->width(), stack_->height());
    const int index = tabBar_->addTab(QString());
    sheet->widget()->setVisible(index == tabBar_->currentIndex());
    return index;
}

TPageControl::~TPageControl() {
    auto& pages = pendingPageControls();
    pages.erase(std::remove(pages.begin(), pages.end(), this), pages.end());
}

void TPageControl::setActivePageIndex(int index) {
    if (eventDepth() == 0) {
        tabBar_->setCurrentIndex(index);
        return;
    }
    // Switching pages hides one sheet and shows another, with all their controls;
    // inside a handler only the last switch counts.
    if (pendingIndex_ < 0) pendingPageControls().push_back(this);
    pendingIndex_ = index;
}

void TPageControl::applyPendingPage() {
    if (pendingIndex_ < 0) return;
    const int index = pendingIndex_;
    pendingIndex_ = -1;
    tabBar_->setCurrentIndex(index);
}

bool TPageControl::tabsFit() const {
    const int count = tabBar_->count();
    if (count == 0) return true;
    if (tabBar_->tabRect(count - 1).right() >= tabBar_->width()) return false;
    for (int i = 0; i < count; ++i) {
        const int textWidth = tabBar_->fontMetrics().horizontalAdvance(tabBar_->tabText(i));
        if (textWidth > tabBar_->tabRect(i).width()) return false;
    }
    return true;
}

int TPageControl::activePageIndex() const { return pendingIndex_ >= 0 ? pendingIndex_ : tabBar_->currentIndex(); }

}  // namespace platform
