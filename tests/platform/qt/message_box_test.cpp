// The real message boxes, as the user meets them: caption, icon, one OK button,
// and the text exactly as given, even where it looks like markup (a picture
// path under a working folder whose name holds angle brackets or entities).
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include "platform/application.h"
#include "support/fixture.h"

namespace korvanth::testing {
namespace {

using MessageBoxTest = TutorialTest;

// Values are copied out because the box is closed before the test compares them. The defaults
// matter: NoIcon is also the right icon for a simple box, so found must be checked first, while
// AutoText makes a box without its text label fail the format check.
struct SeenBox {
    bool found = false;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    Qt::TextFormat format = Qt::AutoText;
    QString text;
};

// Shows a box through the application and reads it while it is open.
SeenBox showAndRead(const std::function<void()>& show) {
    SeenBox seen;
    // The timer has to be set before show(), which does not return while the modal box is open.
    // The box's own event loop then fires it, and the lambda finds the box as the active modal
    // widget.
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        seen.found = true;
        seen.title = box->windowTitle();
        seen.icon = box->icon();
        seen.buttons = static_cast<int>(box->buttons().size());
        // The text is read from the label inside the box, which Qt names qt_msgbox_label, so the
        // test sees what is displayed and not merely what the box was given.
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            seen.format = label->textFormat();
            seen.text = label->text();
        }
        // Closing the box ends its event loop and lets show() return. Without this the test would
        // wait for a user.
        box->accept();
    });
    show();
    return seen;
}

TEST_F(MessageBoxTest, BoxesShowTheirTextAsPlainText) {
    // message is what goes in and shown is what the label must hold. An error gains a full stop,
    // so "JPEG-Fehler #53" becomes "JPEG-Fehler #53.", while a simple box keeps its text
    // unchanged.
    struct Row {
        const char* scenario;
        bool error;
        std::string message;
        std::string shown;
    };
    const Row rows[] = {
        {"open error", true, "Datei /tmp/maps/pictures/xml.jpg kann nicht geöffnet werden. Zugriff verweigert",
         "Datei /tmp/maps/pictures/xml.jpg kann nicht geöffnet werden. Zugriff verweigert."},
        {"folder name that looks like a tag", true,
         "Datei /tmp/<b>maps</b>/pictures/xml.jpg kann nicht geöffnet werden. Zugriff verweigert",
         "Datei /tmp/<b>maps</b>/pictures/xml.jpg kann nicht geöffnet werden. Zugriff verweigert."},
        {"folder name with an entity", true,
         "Datei /tmp/a&lt;b/pictures/Logo.jpg kann nicht geöffnet werden. Das System kann die angegebene Datei nicht finden",
         "Datei /tmp/a&lt;b/pictures/Logo.jpg kann nicht geöffnet werden. Das System kann die angegebene Datei nicht finden."},
        {"JPEG error", true, "JPEG-Fehler #53", "JPEG-Fehler #53."},
        {"simple box with line feeds", false, "<i>erste</i> Zeile\nzweite Zeile\ndritte Zeile",
         "<i>erste</i> Zeile\nzweite Zeile\ndritte Zeile"},
    };
    platform::TApplication& app = *platform::Application;
    // With no presenter set, the application opens a real QMessageBox, which is what the timer
    // looks for.
    app.setMessageBoxPresenter(nullptr);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.scenario);
        const SeenBox seen = showAndRead([&] {
            if (row.error)
                app.HandleException(platform::Exception(row.message));
            else
                app.MessageBox(row.message);
        });
        ASSERT_TRUE(seen.found) << "no modal box was open";
        EXPECT_EQ(seen.title.toStdString(), app.title());
        EXPECT_EQ(seen.icon, row.error ? QMessageBox::Critical : QMessageBox::NoIcon);
        EXPECT_EQ(seen.buttons, 1);
        // Under AutoText Qt could take <b>maps</b> for markup and show the folder name without its
        // tags.
        EXPECT_EQ(seen.format, Qt::PlainText);
        EXPECT_EQ(seen.text.toStdString(), row.shown);
    }
}

}  // namespace
}  // namespace korvanth::testing
