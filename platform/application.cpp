// The application object's parts that no toolkit is needed for: the title, the
// forms, the error handler's text and the guarded run of an event handler.
#include "platform/application.h"

#include <optional>

#include "platform/backend.h"
#include "platform/controls.h"
#include "platform/screen_reader.h"

namespace platform {

TApplication* Application = nullptr;

void TApplication::setTitle(std::string_view title) { title_ = std::string(title); }

void TApplication::adopt(std::unique_ptr<TForm> form) {
    if (mainForm_ == nullptr) mainForm_ = form.get();
    forms_.push_back(std::move(form));
}

void TApplication::DestroyForms() {
    while (!forms_.empty()) forms_.pop_back();
    mainForm_ = nullptr;
}

void TApplication::present(MessageBoxKind kind, const std::string& text) {
    syncPendingWidgets();
    if (presenter_) {
        presenter_(kind, title_, text);
        return;
    }
    backend::showMessageBox(kind, title_, text);
}

void TApplication::MessageBox(std::string_view text) { present(MessageBoxKind::Plain, std::string(text)); }

std::string TApplication::errorBoxText(std::string_view message) {
    std::string text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.')) text += '.';
    return text;
}

void TApplication::HandleException(const std::exception& error) {
    present(MessageBoxKind::Error, errorBoxText(error.what()));
}

namespace {

void runGuarded(const std::function<void()>& handler, TForm* form) {
    // A key that presses a button runs a handler inside a handler: the outer one
    // watches what the user is told.
    std::optional<screen_reader::HandlerWatch> watch;
    if (!insideEventHandler()) watch.emplace(form);
    {
        EventScope scope;
        try {
            handler();
        } catch (const std::exception& error) {
            if (Application != nullptr) Application->HandleException(error);
        } catch (...) {
            if (Application != nullptr) Application->HandleException(Exception("Unbekannter Fehler"));
        }
        syncPendingWidgets();
    }
    if (watch) watch->finish();
}

}  // namespace

void invokeGuarded(const std::function<void()>& handler) { runGuarded(handler, nullptr); }

void invokeGuarded(const std::function<void()>& handler, TForm& form) { runGuarded(handler, &form); }

}  // namespace platform
