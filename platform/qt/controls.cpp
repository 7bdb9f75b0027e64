#include "platform/controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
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

namespace {

// The installed ones of `wanted`, in order; the last of `wanted` (a generic
// name the font configuration always answers) where none is. A family asked
// for that is not installed costs a search of every font on each first use.
QStringList installedFamilies(std::initializer_list<QString> wanted) {
    const QStringList installed = QFontDatabase::families();
    QStringList families;
    for (const QString& family : wanted) {
        if (installed.contains(family, Qt::CaseInsensitive)) families.append(family);
    }
    if (families.isEmpty()) families.append(*(wanted.end() - 1));
    return families;
}

}  // namespace

QFont windowFont(FontStyle style) {
    static const QStringList families = installedFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                                                           QStringLiteral("Arial"), QStringLiteral("Sans Serif")});
    QFont font;
    font.setFamilies(families);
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

void makeShowingWidgets(const TWinControl& container);

// Top-level widget of a form: closing the main form ends the program, closing any
// other form only hides it.
class FormWidget : public QWidget {
public:
    explicit FormWidget(TForm* form) : form_(form) {}

    // Whatever shows the window, what shows in it has its widgets by then.
    void setVisible(bool visible) override {
        if (visible && !isVisible()) makeShowingWidgets(*form_);
        QWidget::setVisible(visible);
    }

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
public:
    using QPlainTextEdit::QPlainTextEdit;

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

    // Adds the tabs without measuring them: the tab bar lays out every tab
    // again as each one is added. A change of style or font after them has
    // them laid out at their real sizes.
    void addTabs(const QStringList& captions) {
        adding_ = true;
        for (const QString& caption : captions) addTab(caption);
        adding_ = false;
    }

protected:
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }
    QSize tabSizeHint(int index) const override { return adding_ ? QSize(1, 1) : QTabBar::tabSizeHint(index); }

private:
    bool adding_ = false;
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

constexpr char kControlProperty[] = "korvanthControl";
constexpr int kTabHeight = 22;   // the tab row
constexpr int kSheetTop = 25;    // sheets start below the tabs and the pane's border
constexpr int kSheetInset = 4;   // left and right border of the pane

// The step keys of a step-by-step guide. A shortcut yields to a focused control
// that claims the key (a text box keeps Page Up and Page Down).
void bindStepKeys(TForm& form, QWidget* window) {
    const auto bind = [&form, window](QKeySequence keys, void (TForm::*step)()) {
        auto* shortcut = new QShortcut(keys, window);
        shortcut->setContext(Qt::WindowShortcut);
        shortcut->setAutoRepeat(false);
        QObject::connect(shortcut, &QShortcut::activated, [&form, step] { invokeGuarded([&form, step] { (form.*step)(); }); });
    };
    bind(QKeySequence(Qt::ALT | Qt::Key_Right), &TForm::stepForward);
    bind(QKeySequence(Qt::Key_PageDown), &TForm::stepForward);
    bind(QKeySequence(Qt::ALT | Qt::Key_Left), &TForm::stepBackward);
    bind(QKeySequence(Qt::Key_PageUp), &TForm::stepBackward);
}

// The designed font cut tighter where a label would run past its parent's edge
// (the designed font is narrower than the sans that stands in for it); labels
// size themselves to their text.
void fitLabel(const TLabel& control, QLabel* label) {
    label->setText(qt(control.caption()));
    if (control.parent() != nullptr) {
        const int room = clientOf(*control.parent())->width() - label->x();
        QFont font = label->font();
        for (int spacing = 100; spacing >= 90; spacing -= 2) {
            font.setLetterSpacing(QFont::PercentageSpacing, spacing);
            if (QFontMetrics(font).horizontalAdvance(label->text()) <= room) break;
        }
        label->setFont(font);
    }
    label->resize(label->sizeHint());
}

void applyFont(const TControl& control, QWidget* widget) {
    const FontStyle style = control.native().font;
    widget->setFont(windowFont(style));
    if (style == FontStyle::WindowBlack) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::ButtonText, Qt::black);
        palette.setColor(QPalette::WindowText, Qt::black);
        widget->setPalette(palette);
    }
}

bool isFront(const TTabSheet& sheet) {
    return static_cast<const TPageControl*>(sheet.parent())->native().currentPage == sheet.pageIndex();
}

// Whether the control shows when its parent does.
bool showsInParent(const TControl& control) {
    const auto* sheet = dynamic_cast<const TTabSheet*>(&control);
    return sheet != nullptr ? isFront(*sheet) : control.visible();
}

// From the controls' own state, which their widgets follow: a control need have
// no widget yet.
bool showingInForm(const TControl& control) {
    for (const TControl* c = &control; c != nullptr && dynamic_cast<const TForm*>(c) == nullptr; c = c->parent()) {
        if (!showsInParent(*c)) return false;
    }
    return true;
}

bool enabledInForm(const TControl& control) {
    for (const TControl* c = &control; c != nullptr; c = c->parent()) {
        if (!c->enabled()) return false;
    }
    return true;
}

// Links the focus chain through the form's widgets in the designed order; a
// widget made later is linked in where it belongs.
void linkMadeWidgets(const TForm& form) {
    QWidget* previous = nullptr;
    for (const TControl* control : form.native().focusChain) {
        QWidget* widget = existingWidgetOf(*control);
        if (widget == nullptr) continue;
        if (previous != nullptr) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

// Widgets made together are linked into their forms' focus chains once, when
// the outermost batch ends.
class MakingWidgets {
public:
    MakingWidgets() { ++depth(); }
    ~MakingWidgets() {
        if (--depth() > 0) return;
        std::vector<const TForm*> forms;
        forms.swap(madeIn());
        for (const TForm* form : forms) linkMadeWidgets(*form);
    }
    MakingWidgets(const MakingWidgets&) = delete;
    MakingWidgets& operator=(const MakingWidgets&) = delete;

    static void made(const TControl& control) {
        const TForm* form = formOf(control);
        if (form == nullptr || form == &control) return;
        auto& forms = madeIn();
        if (std::find(forms.begin(), forms.end(), form) == forms.end()) forms.push_back(form);
    }

private:
    static int& depth() {
        static int value = 0;
        return value;
    }
    static std::vector<const TForm*>& madeIn() {
        static std::vector<const TForm*> forms;
        return forms;
    }
};

// Later controls lie above earlier ones, as in the design, whatever order their
// widgets are made in: a new widget goes beneath that of the first later sibling
// that has one.
void placeAmongSiblings(const TControl& control, QWidget* widget) {
    const std::vector<TControl*>& siblings = control.parent()->controls();
    auto later = std::find(siblings.begin(), siblings.end(), &control);
    if (later != siblings.end()) ++later;
    for (; later != siblings.end(); ++later) {
        if (QWidget* above = existingWidgetOf(**later)) {
            widget->stackUnder(above);
            return;
        }
    }
}

void showSheets(TPageControl& pages, int current);

QWidget* makeFormWidget(TForm& form) {
    auto* widget = new FormWidget(&form);
    const Rect bounds = form.bounds();
    widget->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint);
    widget->setWindowFlag(Qt::WindowStaysOnTopHint, formsKeptOnTop());
    widget->setFixedSize(bounds.width, bounds.height);
    widget->move(keptOnScreen(bounds));
    widget->setAttribute(Qt::WA_QuitOnClose, false);
    widget->setWindowTitle(qt(form.caption()));
    bindStepKeys(form, widget);
    return widget;
}

void makePageControlParts(TPageControl& pages, NativeControl& native) {
    const Rect bounds = pages.bounds();
    auto* pane = new QFrame(native.widget);
    pane->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    pane->setGeometry(0, kTabHeight, bounds.width, bounds.height - kTabHeight);
    auto* tabBar = new TabBar(native.widget);
    native.tabBar = tabBar;
    native.tabBar->setUsesScrollButtons(false);
    native.tabBar->setExpanding(false);
    native.tabBar->setDrawBase(false);
    native.tabBar->setElideMode(Qt::ElideNone);
    native.tabBar->setFont(windowFont(FontStyle::Window));
    native.tabBar->setGeometry(2, 0, bounds.width - 4, kTabHeight + 2);
    QStringList captions;
    for (int i = 0; i < pages.pageCount(); ++i) captions.append(qt(pages.page(i)->caption()));
    tabBar->addTabs(captions);
    if (native.currentPage >= 0) native.tabBar->setCurrentIndex(native.currentPage);
    // Tight tabs, so that all nine captions fit in one row in both languages;
    // set once the tabs are in, which lays them out at their sizes in it.
    native.tabBar->setStyleSheet(QStringLiteral(
        "QTabBar::tab { padding: 3px 4px 4px 4px; border: 1px solid palette(mid); border-bottom: none;"
        " border-top-left-radius: 2px; border-top-right-radius: 2px; background: palette(button); margin-right: -1px; }"
        "QTabBar::tab:selected { background: palette(window); }"
        "QTabBar::tab:!selected { margin-top: 2px; }"));
    native.client = new QWidget(native.widget);
    native.client->setGeometry(kSheetInset, kSheetTop, bounds.width - 2 * kSheetInset,
                               bounds.height - kSheetTop - kSheetInset);
    QObject::connect(native.tabBar, &QTabBar::currentChanged, [&pages, &native](int current) {
        native.currentPage = current;
        showSheets(pages, current);
        if (!showingPageByProgram() && !insideEventHandler())
            screen_reader::pageChosenByUser(pages, native.tabBar->hasFocus());
    });
}

QWidget* makeMemoWidget(NativeControl& native, QWidget* parent) {
    native.edit = new MemoEdit(parent);
    native.edit->setReadOnly(true);
    native.edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    native.edit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    native.edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    native.edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    native.edit->setFocusPolicy(Qt::StrongFocus);
    native.edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    native.edit->document()->setDocumentMargin(2);
    if (!native.text.isEmpty()) native.edit->setPlainText(native.text);
    return native.edit;
}

QWidget* makeButtonWidget(TButton& button, QWidget* parent) {
    auto* widget = new Button(parent);
    widget->setAutoDefault(false);
    widget->setText(qt(button.caption()));
    QObject::connect(widget, &QPushButton::clicked, [&button] {
        invokeGuarded([&button] {
            if (button.OnClick) button.OnClick(&button);
        });
    });
    return widget;
}

// The control's widget, for a control whose parent has its widget already; made
// with everything the control was given meanwhile.
void makeWidget(TControl& control) {
    NativeControl& native = control.native();
    QWidget* parent = control.parent() != nullptr ? clientOf(*control.parent()) : nullptr;
    QWidget* widget = nullptr;
    switch (native.kind) {
        case NativeKind::Form: widget = makeFormWidget(static_cast<TForm&>(control)); break;
        case NativeKind::PageControl:
        case NativeKind::Sheet: widget = new QWidget(parent); break;
        case NativeKind::GroupBox: widget = new QGroupBox(qt(control.caption()), parent); break;
        case NativeKind::Panel: {
            auto* frame = new QFrame(parent);
            frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
            frame->setLineWidth(1);
            frame->setAutoFillBackground(true);
            widget = frame;
            break;
        }
        case NativeKind::Button: widget = makeButtonWidget(static_cast<TButton&>(control), parent); break;
        case NativeKind::Label: {
            auto* label = new QLabel(parent);
            label->setTextFormat(Qt::PlainText);
            widget = label;
            break;
        }
        case NativeKind::Memo: widget = makeMemoWidget(native, parent); break;
        case NativeKind::Picture: {
            auto& image = static_cast<TImage&>(control);
            installAccessibleFactory();
            widget = createPictureBox(&image.picture(), parent);
            widget->setProperty(kPictureBoxProperty, true);
            widget->setAccessibleDescription(qt(image.pictureDescription()));
            break;
        }
    }
    native.widget = widget;
    widget->setObjectName(qt(control.name()));
    widget->setProperty(kControlProperty, QVariant::fromValue(static_cast<void*>(&control)));
    if (native.kind == NativeKind::Picture) widget->setAccessibleName(qt(static_cast<TImage&>(control).description()));
    else widget->setAccessibleName(qt(control.caption()));
    if (native.kind == NativeKind::Form) {
        applyFont(control, widget);
        return;
    }

    placeAmongSiblings(control, widget);
    if (native.kind == NativeKind::Sheet) widget->setGeometry(0, 0, parent->width(), parent->height());
    else widget->setGeometry(control.bounds().left, control.bounds().top, control.bounds().width, control.bounds().height);
    applyFont(control, widget);
    if (native.kind == NativeKind::PageControl) makePageControlParts(static_cast<TPageControl&>(control), native);
    if (native.kind == NativeKind::Label) fitLabel(static_cast<TLabel&>(control), static_cast<QLabel*>(widget));
    if (!native.hint.empty()) widget->setToolTip(qt(native.hint));
    if (!control.enabled()) widget->setEnabled(false);
    widget->setVisible(showsInParent(control));
    MakingWidgets::made(control);
}

QWidget* ensureWidget(const TControl& control) {
    NativeControl& native = control.native();
    if (native.widget == nullptr) {
        MakingWidgets batch;
        if (control.parent() != nullptr) ensureWidget(*control.parent());
        makeWidget(const_cast<TControl&>(control));
    }
    return native.widget;
}

// Gives a widget to every control of the container that shows, and to theirs:
// what a user can see has its widgets, the rest gets them when it first shows.
void makeShowingWidgets(const TWinControl& container) {
    MakingWidgets batch;
    for (const TControl* child : container.controls()) {
        if (!showsInParent(*child)) continue;
        ensureWidget(*child);
        if (const auto* inner = dynamic_cast<const TWinControl*>(child)) makeShowingWidgets(*inner);
    }
}

// The sheets behind are hidden before the one in front shows: the focus on a
// sheet that goes moves on past the sheets, to the tabs.
void showSheets(TPageControl& pages, int current) {
    for (int i = 0; i < pages.pageCount(); ++i) {
        QWidget* sheet = existingWidgetOf(*pages.page(i));
        if (i != current && sheet != nullptr) sheet->setVisible(false);
    }
    if (current < 0 || current >= pages.pageCount()) return;
    const TTabSheet& front = *pages.page(current);
    QWidget* sheet = ensureWidget(front);
    makeShowingWidgets(front);
    sheet->setVisible(true);
}

// A control made into a container that shows already comes with its widget.
void comeIntoView(const TControl& control) {
    const TWinControl* parent = control.parent();
    if (parent == nullptr || !showsInParent(control)) return;
    QWidget* parentWidget = existingWidgetOf(*parent);
    if (parentWidget == nullptr || !parentWidget->isVisible()) return;
    ensureWidget(control);
    if (const auto* container = dynamic_cast<const TWinControl*>(&control)) makeShowingWidgets(*container);
}

}  // namespace

QWidget* widgetOf(const TControl& control) { return ensureWidget(control); }

void makeAllWidgets(const TForm& form) {
    MakingWidgets batch;
    for (const TControl* control : form.allControls()) ensureWidget(*control);
}

TControl* controlOfWidget(const QWidget& widget) {
    return static_cast<TControl*>(widget.property(kControlProperty).value<void*>());
}

// ---------------------------------------------------------------- TControl

TControl::TControl(TWinControl* parent, std::string name, Rect bounds, std::unique_ptr<NativeControl> native)
    : native_(std::move(native)), parent_(parent), name_(std::move(name)), bounds_(bounds) {
    if (parent_ != nullptr) {
        parent_->children_.push_back(this);
        if (TForm* form = formOf(*parent_)) form->registerControl(this);
    }
}

TControl::~TControl() = default;

void TControl::setVisible(bool visible) {
    visible_ = visible;
    NativeControl& native = *native_;
    if (native.kind == NativeKind::Sheet) return;  // its page control shows one sheet at a time
    if (!visible) {
        if (native.widget != nullptr) native.widget->setVisible(false);
        return;
    }
    // A control that shows gets its widget, and so do its controls that show; one
    // inside a container that has none yet waits for that container.
    if (native.kind != NativeKind::Form && native.widget == nullptr && existingWidgetOf(*parent_) == nullptr) return;
    MakingWidgets batch;
    QWidget* widget = ensureWidget(*this);
    if (auto* container = dynamic_cast<TWinControl*>(this)) makeShowingWidgets(*container);
    widget->setVisible(true);
}

void TControl::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (native_->widget != nullptr) native_->widget->setEnabled(enabled);
}

bool TControl::captionFits() const {
    QWidget* widget = widgetOf(*this);
    const QFontMetrics metrics(widget->font());
    const int width = metrics.horizontalAdvance(qt(caption_));
    if (dynamic_cast<const TGroupBox*>(this) != nullptr) return width + 16 <= widget->width();
    if (dynamic_cast<const TLabel*>(this) != nullptr && parent_ != nullptr)
        return widget->x() + width <= clientOf(*parent_)->width();
    return true;
}

void TControl::applyCaption() {
    if (native_->widget != nullptr) native_->widget->setAccessibleName(qt(caption_));
}

void TControl::setHint(std::string_view hint) {
    native_->hint = std::string(hint);
    if (native_->widget != nullptr) native_->widget->setToolTip(qt(hint));
}

void TControl::setFont(FontStyle style) {
    native_->font = style;
    if (native_->widget == nullptr) return;
    applyFont(*this, native_->widget);
    applyCaption();  // a label sizes itself to its text in the new font
}

// ---------------------------------------------------------------- TForm

TForm::TForm(std::string name, Rect bounds) : TWinControl(nullptr, std::move(name), bounds, newNative(NativeKind::Form)) {
    rememberVisible(false);
}

TForm::~TForm() {
    owned_.clear();
    delete native_->widget;
}

void TForm::applyCaption() {
    TWinControl::applyCaption();
    if (native_->widget != nullptr) native_->widget->setWindowTitle(qt(caption()));
}

bool TForm::isShowing() const { return native_->widget != nullptr && native_->widget->isVisible(); }

// A form never shown is closed as well: its handlers run as for any other close.
void TForm::close() { widgetOf(*this)->close(); }


namespace backend {

bool isShowingInForm(const TControl& control) { return showingInForm(control); }

TControl* focusedControl(const TForm& form) {
    const QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) return nullptr;
    for (TControl* c : form.allControls()) {
        if (existingWidgetOf(*c) == focus) return c;
    }
    // A widget inside a control (a text box's viewport) counts as the control.
    for (TControl* c : form.allControls()) {
        const QWidget* widget = existingWidgetOf(*c);
        if (widget != nullptr && widget->isAncestorOf(focus) && dynamic_cast<TWinControl*>(c) == nullptr) return c;
    }
    return nullptr;
}

bool takesFocus(const TControl& control) {
    const NativeKind kind = control.native().kind;
    return kind == NativeKind::Button || kind == NativeKind::Memo;
}

TForm* activeForm() {
    QWidget* window = QApplication::activeWindow();
    return window == nullptr ? nullptr : dynamic_cast<TForm*>(controlOfWidget(*window));
}

void activate(TForm& form) {
    widgetOf(form)->raise();
    widgetOf(form)->activateWindow();
}

void focus(TControl& control) { widgetOf(control)->setFocus(Qt::OtherFocusReason); }

// Qt moves the focus of a hidden or disabled widget on to the next one itself.
void focusSettled() {}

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
    if (chain.empty()) return;
    TForm* form = formOf(*chain.front());
    if (form == nullptr) return;
    form->native().focusChain = chain;
    linkMadeWidgets(*form);
}

}  // namespace backend

// ---------------------------------------------------------------- TButton

TButton::TButton(TWinControl* parent, std::string name, Rect bounds, std::string_view caption)
    : TControl(parent, std::move(name), bounds, newNative(NativeKind::Button)) {
    setCaption(caption);
    comeIntoView(*this);
}

void TButton::applyCaption() {
    TControl::applyCaption();
    if (native_->widget != nullptr) static_cast<QPushButton*>(native_->widget)->setText(qt(caption()));
}

bool TButton::captionFits() const {
    // The same rule the button paints by: one line, the narrow cut on one line, or two lines.
    QWidget* widget = widgetOf(*this);
    const QFontMetrics metrics(widget->font());
    const QString text = qt(caption());
    const int room = widget->width() - 6;
    if (metrics.horizontalAdvance(text) <= room) return true;
    if (widget->height() < 2 * metrics.lineSpacing() + 4) {
        return QFontMetrics(narrowFont(widget->font())).horizontalAdvance(text) <= room;
    }
    const QRect needed = metrics.boundingRect(QRect(0, 0, room, 1000), Qt::TextWordWrap, text);
    return needed.height() <= widget->height() - 2 && needed.width() <= room;
}

void TButton::click() {
    // A user can press neither a disabled button nor one that is hidden.
    if (!enabledInForm(*this) || !showingInForm(*this)) return;
    invokeGuarded([this] {
        if (OnClick) OnClick(this);
    });
}

void TButton::pressByKey() {
    // A hidden button (page 0's Next before the introduction starts) has no key either.
    if (showingInForm(*this)) click();
}

// ---------------------------------------------------------------- TLabel

TLabel::TLabel(TWinControl* parent, std::string name, Rect bounds, std::string_view caption)
    : TControl(parent, std::move(name), bounds, newNative(NativeKind::Label)) {
    setCaption(caption);
    comeIntoView(*this);
}

void TLabel::applyCaption() {
    TControl::applyCaption();
    if (native_->widget != nullptr) fitLabel(*this, static_cast<QLabel*>(native_->widget));
}

// ---------------------------------------------------------------- TGroupBox, TPanel

TGroupBox::TGroupBox(TWinControl* parent, std::string name, Rect bounds, std::string_view caption)
    : TWinControl(parent, std::move(name), bounds, newNative(NativeKind::GroupBox)) {
    setCaption(caption);
    comeIntoView(*this);
}

void TGroupBox::applyCaption() {
    TWinControl::applyCaption();
    if (native_->widget != nullptr) static_cast<QGroupBox*>(native_->widget)->setTitle(qt(caption()));
}

TPanel::TPanel(TWinControl* parent, std::string name, Rect bounds)
    : TWinControl(parent, std::move(name), bounds, newNative(NativeKind::Panel)) {
    comeIntoView(*this);
}

// ---------------------------------------------------------------- TMemo

TMemo::TMemo(TWinControl* parent, std::string name, Rect bounds)
    : TControl(parent, std::move(name), bounds, newNative(NativeKind::Memo)) {
    comeIntoView(*this);
}

namespace backend {

void showLines(TMemo& memo, const std::vector<std::string>& lines) {
    QString text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += QLatin1Char('\n');
        text += qt(lines[i]);
    }
    NativeControl& native = memo.native();
    native.text = text;
    ++native.textUpdates;
    // Qt reports every change of the box's document to assistive technology as a
    // text update, so a screen reader hears the new step.
    if (native.edit != nullptr) native.edit->setPlainText(text);
}

}  // namespace backend

int TMemo::textHeight() const {
    widgetOf(*this);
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

int TMemo::visibleHeight() const {
    widgetOf(*this);
    return native_->edit->viewport()->height();
}

// ---------------------------------------------------------------- TImage

TImage::TImage(TWinControl* parent, std::string name, Rect bounds)
    : TControl(parent, std::move(name), bounds, newNative(NativeKind::Picture)) {
    picture_.OnChange = [this] {
        if (native_->widget == nullptr) return;
        native_->widget->update();
        native_->widget->setAccessibleDescription(qt(pictureDescription()));
    };
    comeIntoView(*this);
}

void TImage::setDescription(std::string_view description) {
    description_ = std::string(description);
    if (native_->widget == nullptr) return;
    native_->widget->setAccessibleName(qt(description));
    native_->widget->setAccessibleDescription(qt(pictureDescription()));
}

// ---------------------------------------------------------------- TTabSheet, TPageControl

TTabSheet::TTabSheet(TPageControl* parent, std::string name, std::string_view caption)
    : TWinControl(parent, std::move(name), Rect{0, 0, 0, 0}, newNative(NativeKind::Sheet)), pages_(parent) {
    index_ = pages_->addSheet(this);
    setCaption(caption);
    comeIntoView(*this);
}

void TTabSheet::applyCaption() {
    TWinControl::applyCaption();
    if (QTabBar* tabs = pages_->native().tabBar) tabs->setTabText(index_, qt(caption()));
}

TPageControl::TPageControl(TWinControl* parent, std::string name, Rect bounds)
    : TWinControl(parent, std::move(name), bounds, newNative(NativeKind::PageControl)) {
    comeIntoView(*this);
}

int TPageControl::addSheet(TTabSheet* sheet) {
    sheets_.push_back(sheet);
    const int index = static_cast<int>(sheets_.size()) - 1;
    // The first sheet comes to the front, as the first tab of a tab bar does.
    if (native_->currentPage < 0) native_->currentPage = 0;
    if (native_->tabBar != nullptr) {
        showingPageByProgram() = true;
        native_->tabBar->addTab(QString());
        showingPageByProgram() = false;
    }
    return index;
}

namespace backend {

void showPage(TPageControl& pages, int index) {
    NativeControl& native = pages.native();
    if (index < 0 || index >= pages.pageCount()) return;
    native.currentPage = index;
    // Without its widget yet, the page control shows the sheet in front once it is made.
    if (native.tabBar == nullptr) return;
    showingPageByProgram() = true;
    native.tabBar->setCurrentIndex(index);
    showingPageByProgram() = false;
}

int shownPage(const TPageControl& pages) { return pages.native().currentPage; }

}  // namespace backend

bool TPageControl::tabsFit() const {
    widgetOf(*this);
    QTabBar* tabs = native_->tabBar;
    const int count = tabs->count();
    if (count == 0) return true;
    if (tabs->tabRect(count - 1).right() >= tabs->width()) return false;
    for (int i = 0; i < count; ++i) {
        const int textWidth = tabs->fontMetrics().horizontalAdvance(tabs->tabText(i));
        if (textWidth > tabs->tabRect(i).width()) return false;
    }
    return true;
}

}  // namespace platform
