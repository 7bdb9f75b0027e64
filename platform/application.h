#pragma once
// The application object: title, forms, the message loop, message boxes and the
// default error handler. Event handlers run through invokeGuarded, so that an
// error never travels through the toolkit's event loop.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/error.h"

namespace platform {

// The toolkit's side of the application object; defined by the backend.
struct NativeApplication;

class TForm;

enum class MessageBoxKind { Plain, Error };

// Replaces the modal boxes, for tests and for running without a user.
using MessageBoxPresenter =
    std::function<void(MessageBoxKind kind, const std::string& caption, const std::string& text)>;

class TApplication {
public:
    TApplication(int& argc, char** argv);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Before the first window: the logical size of the largest window the
    // program shows. Where the toolkit's own scale factor would make it larger
    // than the screen, the scale is lowered to the largest at which it fits,
    // never below the design's.
    void fitScaleToScreen(int width, int height);
    void Initialize();
    void setTitle(std::string_view title);
    const std::string& title() const { return title_; }

    // How the desktop knows the program: its name for the system (window class),
    // its version, and the id of the desktop entry that describes it.
    void setIdentity(std::string_view name, std::string_view version, std::string_view desktopEntryId);
    // The window icon of every form, from a file or a compiled-in resource (":/...").
    void setIcon(std::string_view path);

    // Creates a form of the arguments given; the first one created becomes the main form.
    template <class Form, class... Args>
    void CreateForm(Form*& ref, Args&&... args) {
        auto form = std::make_unique<Form>(std::forward<Args>(args)...);
        ref = form.get();
        adopt(std::move(form));
    }
    TForm* mainForm() const { return mainForm_; }
    // Destroys the forms, the newest first; the next form created becomes the
    // main form. The destructor does it too, before the toolkit goes.
    void DestroyForms();

    // Shows the main form (and any form made visible) and dispatches events until
    // the main form closes.
    int Run();

    // The simple message box: the title as caption, no icon, one OK button.
    void MessageBox(std::string_view text);
    // The default error handler: the message in a box with the stop icon.
    void HandleException(const std::exception& error);
    // The text that the error box shows for a message.
    static std::string errorBoxText(std::string_view message);

    void setMessageBoxPresenter(MessageBoxPresenter presenter) { presenter_ = std::move(presenter); }

private:
    void adopt(std::unique_ptr<TForm> form);
    void present(MessageBoxKind kind, const std::string& text);

    std::unique_ptr<NativeApplication> native_;
    std::string title_;
    std::vector<std::unique_ptr<TForm>> forms_;
    TForm* mainForm_ = nullptr;
    MessageBoxPresenter presenter_;
};

// The one application object of the program (set by the TApplication constructor).
extern TApplication* Application;

// Runs an event handler; any error it raises goes to the default error handler.
void invokeGuarded(const std::function<void()>& handler);
// The same for a handler that acts on `form` whether or not its window is the
// active one (a key pressed in another program).
void invokeGuarded(const std::function<void()>& handler, TForm& form);

}  // namespace platform
