// The version block's facts as the desktop reads them from the running program.
#include <QApplication>
#include <QIcon>
#include <QWidget>

#include "platform/qt/native.h"
#include "support/fixture.h"

namespace korvanth::testing {
namespace {

using DesktopIdentityTest = TutorialTest;

// As the program starts: the fixture's windows come from the same start-up.
TEST_F(DesktopIdentityTest, TheApplicationCarriesVersionNameIconAndDesktopEntry) {
    EXPECT_EQ(QApplication::applicationVersion(), QStringLiteral("1.0.0.0"));
    EXPECT_EQ(QApplication::applicationName(), QStringLiteral("korvanth-mapping-tutorial"));
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("example.korvanth.MappingTutorial"));
    // Both windows show the compiled-in icon, whatever the working directory holds.
    for (platform::TForm* form : {static_cast<platform::TForm*>(&f1()), static_cast<platform::TForm*>(&f2())}) {
        const QIcon icon = platform::widgetOf(*form)->windowIcon();
        ASSERT_FALSE(icon.isNull()) << form->name();
        EXPECT_TRUE(icon.availableSizes().contains(QSize(32, 32))) << form->name();
    }
    // The captions are the windows' own: nothing is appended to them.
    EXPECT_EQ(platform::widgetOf(f1())->windowTitle(), QStringLiteral("Korvanth  Mapping-Tutorial"));
    click(f1().Button11);
    click(f1().Button29);
    click(f1().Button22);
    EXPECT_EQ(platform::widgetOf(f2())->windowTitle(), QStringLiteral("Kampagnenkarten"));
}

}  // namespace
}  // namespace korvanth::testing
