// The window font: the designed family where it is installed, else the
// metric-compatible sans, in the designed size of each control.
#include <QFontDatabase>
#include <QFontInfo>
#include <QWidget>

#include "platform/qt/native.h"
#include "support/fixture.h"

namespace korvanth::testing {
namespace {

using WindowFontTest = TutorialTest;

TEST_F(WindowFontTest, ControlsGetTheDesignedFamilyWhereInstalledElseTheMetricCompatibleSans) {
    // The expected family depends on the machine that runs the test: Liberation Sans counts as
    // right only where the font database has no MS Sans Serif.
    const QString expected = QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif")) ? QStringLiteral("MS Sans Serif")
                                                                                       : QStringLiteral("Liberation Sans");
    // With neither family present, Qt would quietly draw in some other font, so the test stops
    // here with one clear message instead of failing in each row.
    ASSERT_TRUE(QFontDatabase::hasFamily(expected)) << "fonts-liberation is not installed";
    struct Row {
        const char* what;
        const platform::TControl* control;
        int pixelSize;
        bool underlined;
    };
    const Row rows[] = {
        {"a button", f1().Button11, 11, false},
        {"a heading of the credits", f1().Label3, 13, false},
        {"the underlined title of the credits", f1().Label2, 13, true},
        {"a button of the secondary window", f2().Button1, 11, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // QFontInfo tells the font that was really matched, while the widget's QFont holds only
        // what was asked for, so a substituted family or size shows up here.
        const QFontInfo font(platform::widgetOf(*row.control)->font());
        EXPECT_EQ(font.family().toStdString(), expected.toStdString());
        EXPECT_EQ(font.pixelSize(), row.pixelSize);
        EXPECT_EQ(font.underline(), row.underlined);
    }
}

}  // namespace
}  // namespace korvanth::testing
