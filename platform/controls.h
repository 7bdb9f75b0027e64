#pragma once
// Controls of the form library the tutorial was designed against. Geometry is in
// logical pixels at 96 dpi, relative to the parent's client area. The toolkit
// stays behind this header: each control holds a native object that only its
// backend (platform/qt, platform/win32) knows; callers see only the operations
// the tutorial uses.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/picture.h"

namespace platform {

class TWinControl;
// The toolkit's widget or window behind a control; defined by the backend.
struct NativeControl;

struct Rect {
    int left, top, width, height;
};

enum class FontStyle { Window, Large, LargeUnderlined, WindowBlack };

class TObject {
public:
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* sender)>;

class TControl : public TObject {
public:
    ~TControl() override;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    const std::string& name() const { return name_; }
    TWinControl* parent() const { return parent_; }

    void setVisible(bool visible);
    bool visible() const { return visible_; }
    // A control's own enabled state; a disabled parent makes it ignore input too.
    void setEnabled(bool enabled);
    bool enabled() const { return enabled_; }
    void setCaption(std::string_view caption);
    const std::string& caption() const { return caption_; }
    void setHint(std::string_view hint);
    void setFont(FontStyle style);
    // Position in the keyboard focus order among its parent's controls; -1: no tab stop.
    void setTabOrder(int order) { tabOrder_ = order; }
    int tabOrder() const { return tabOrder_; }
    Rect bounds() const { return bounds_; }
    // Whether the caption can be read in full inside the control at its font.
    virtual bool captionFits() const;

    // The backend's object behind the control.
    NativeControl& native() const { return *native_; }

protected:
    // Takes the native object that the backend made for the control.
    TControl(TWinControl* parent, std::string name, Rect bounds, std::unique_ptr<NativeControl> native);
    virtual void applyCaption();
    void rememberVisible(bool visible) { visible_ = visible; }

    std::unique_ptr<NativeControl> native_;

private:
    TWinControl* parent_;
    std::string name_;
    Rect bounds_;
    std::string caption_;
    bool visible_ = true;
    bool enabled_ = true;
    int tabOrder_ = -1;
};

// A control that holds other controls.
class TWinControl : public TControl {
public:
    const std::vector<TControl*>& controls() const { return children_; }
    // The Next and Back buttons of a step-by-step container (a page, a panel):
    // while it shows, its form presses them for Alt+Right / Page Down and
    // Alt+Left / Page Up, unless the focused control uses the key itself.
    void setStepButtons(class TButton* next, class TButton* back);
    TButton* stepNext() const { return stepNext_; }
    TButton* stepBack() const { return stepBack_; }

protected:
    using TControl::TControl;

private:
    friend class TControl;
    std::vector<TControl*> children_;
    TButton* stepNext_ = nullptr;
    TButton* stepBack_ = nullptr;
};

class TForm : public TWinControl {
public:
    TForm(std::string name, Rect bounds);
    ~TForm() override;

    // Every control of the form by its name (its objectName).
    TControl* findControl(std::string_view name) const;
    // The same, for names the program itself uses: a missing one is an error.
    TControl& control(std::string_view name) const;
    // Every control of the form, in creation order.
    std::vector<TControl*> allControls() const;
    // Chains the keyboard focus through the controls in their designed tab order.
    void applyTabOrder();
    bool isShowing() const;
    void show();
    void close();
    bool isMainForm() const;
    // The window was closed (hidden) by any route; the window it was opened from
    // becomes the active one again.
    void closed();
    // Raised after the window was closed by any route (its own close, the title bar).
    TNotifyEvent OnClose;
    // The step container the user sees (the one holding the focus first), or null.
    TWinControl* visibleStepContainer() const;
    // Presses the visible step container's Next (or Back) button, as the step keys do.
    void stepForward();
    void stepBackward();

protected:
    void applyCaption() override;

private:
    friend class TControl;
    void registerControl(TControl* control);
    std::vector<std::unique_ptr<TControl>> owned_;
    TForm* opener_ = nullptr;  // the active window when this one was shown
};

// The form the control belongs to (itself for a form); null for none.
TForm* formOf(const TControl& control);

// Creates a control owned by the form that `parent` belongs to.
template <class C, class... Args>
C* make(TWinControl& parent, Args&&... args) {
    return new C(&parent, std::forward<Args>(args)...);
}

// Binds an event to a form's handler method.
template <class Form>
TNotifyEvent handler(Form* form, void (Form::*method)(TObject*)) {
    return [form, method](TObject* sender) { (form->*method)(sender); };
}

class TButton : public TControl {
public:
    TButton(TWinControl* parent, std::string name, Rect bounds, std::string_view caption);
    TNotifyEvent OnClick;
    void click();  // as if the user pressed it (ignored while it is hidden, or it or its parents disabled)
    // As a key press would: also ignored while the button is not showing.
    void pressByKey();
    bool captionFits() const override;

protected:
    void applyCaption() override;
};

class TLabel : public TControl {
public:
    TLabel(TWinControl* parent, std::string name, Rect bounds, std::string_view caption);

protected:
    void applyCaption() override;
};

class TGroupBox : public TWinControl {
public:
    TGroupBox(TWinControl* parent, std::string name, Rect bounds, std::string_view caption);

protected:
    void applyCaption() override;
};

class TPanel : public TWinControl {
public:
    TPanel(TWinControl* parent, std::string name, Rect bounds);
};

// A read-only, word-wrapping text box without scroll bars; each line is a paragraph.
class TMemo : public TControl {
public:
    TMemo(TWinControl* parent, std::string name, Rect bounds);
    ~TMemo() override;
    void clearLines();
    void addLine(std::string_view line);
    const std::vector<std::string>& lines() const { return lines_; }
    // Brings the widget up to date with the line list; the platform calls it
    // once an event handler returns, so a render pass lays out text only once.
    void syncWidget();
    // Height the lines need when wrapped at the box's width, and the height it shows.
    int textHeight() const;
    int visibleHeight() const;

private:
    std::vector<std::string> lines_;
    std::vector<std::string> shown_;  // what the widget shows now
    bool dirty_ = false;
};

// Draws its picture at natural size from the top left, clipped to the box.
class TImage : public TControl {
public:
    TImage(TWinControl* parent, std::string name, Rect bounds);
    TPicture& picture() { return picture_; }
    const TPicture& picture() const { return picture_; }
    // What assistive technology calls the box; its description names the picture
    // it shows (the caption of the picture's file, else this text).
    void setDescription(std::string_view description);
    const std::string& description() const { return description_; }
    std::string pictureDescription() const;

private:
    TPicture picture_;
    std::string description_;
};

class TTabSheet : public TWinControl {
public:
    TTabSheet(class TPageControl* parent, std::string name, std::string_view caption);
    int pageIndex() const { return index_; }

protected:
    void applyCaption() override;

private:
    TPageControl* pages_;
    int index_;
};

// Tabs in one row at the top; a disabled sheet can still be brought to the front.
class TPageControl : public TWinControl {
public:
    TPageControl(TWinControl* parent, std::string name, Rect bounds);
    void setActivePageIndex(int index);
    int activePageIndex() const;
    int pageCount() const { return static_cast<int>(sheets_.size()); }
    TTabSheet* page(int index) const { return sheets_.at(static_cast<std::size_t>(index)); }
    // Whether all tabs fit in one row with their captions in full.
    bool tabsFit() const;

    ~TPageControl() override;
    // Within an event handler the front page is settled once, when the handler
    // returns (syncPendingWidgets): a render pass may bring several pages to the
    // front in turn, and only the last one is ever seen.
    void applyPendingPage();

private:
    friend class TTabSheet;
    int addSheet(TTabSheet* sheet);
    std::vector<TTabSheet*> sheets_;
    int pendingIndex_ = -1;
};

// Brings every text box and page control up to date (see TMemo::syncWidget and
// TPageControl::applyPendingPage).
void syncPendingWidgets();

// Whether an event handler is running.
bool insideEventHandler();

// Marks the run of an event handler (invokeGuarded holds one).
class EventScope {
public:
    EventScope();
    ~EventScope();
    EventScope(const EventScope&) = delete;
    EventScope& operator=(const EventScope&) = delete;
};

}  // namespace platform
