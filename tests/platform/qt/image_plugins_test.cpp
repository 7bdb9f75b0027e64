// The program's own pictures (the window icon) and the style's (a group box's
// frame) are read by the readers built into Qt. Qt left to choose a reader asks
// every installed image plugin first, which loads each one into the process: a
// cost paid before the first frame that nothing the reader sees needs.
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QWidget>
#include <fstream>
#include <set>
#include <string>

#include "platform/probe.h"
#include "platform/qt/compiled_pictures.h"
#include "platform/qt/native.h"
#include "support/fixture.h"

namespace korvanth::testing {
namespace {

// The image plugins mapped into this process.
std::set<std::string> loadedImagePlugins() {
    std::ifstream maps("/proc/self/maps");
    std::set<std::string> plugins;
    for (std::string line; std::getline(maps, line);) {
        const std::size_t path = line.find('/');
        if (path != std::string::npos && line.find("/imageformats/", path) != std::string::npos)
            plugins.insert(line.substr(path));
    }
    return plugins;
}

std::string joined(const std::set<std::string>& names) {
    std::string all;
    for (const std::string& name : names) all += name + "\n";
    return all;
}

using ImagePluginsTest = TutorialTest;

TEST_F(ImagePluginsTest, BothWindowsShowTheirIconsAndGroupBoxesWithoutAnImagePlugin) {
    // Each test runs in a process of its own under ctest; run by hand after
    // another test that read a picture through Qt, there is nothing to tell.
    if (!loadedImagePlugins().empty()) GTEST_SKIP() << "an earlier test of this process loaded image plugins";
    // Page 0 shows the language group box, the secondary window its notice's.
    f1().show();
    platform::probe::grab(*f1().GroupBox1);
    click(f1().Button11);
    click(f1().Button29);
    openSecondary(SecondaryKind::Campaign);
    ASSERT_TRUE(platform::probe::isShowing(f2()));
    platform::probe::grab(*f2().GroupBox1);
    EXPECT_EQ(joined(loadedImagePlugins()), "");
}

// What a pixmap read from the picture's file holds, as Qt reads it on its own.
QImage asReadByQt(const QString& path) { return QPixmap::fromImage(QImageReader(path).read()).toImage(); }

TEST_F(ImagePluginsTest, TheCompiledPicturesHoldThePixelsOfTheirFiles) {
    std::set<std::string> paths;
    for (std::size_t i = 0; i < platform::kCompiledPictureCount; ++i) {
        const platform::CompiledPicture& picture = platform::kCompiledPictures[i];
        paths.insert(picture.path);
        const QImage compiled(reinterpret_cast<const uchar*>(picture.pixels), picture.width, picture.height,
                              static_cast<qsizetype>(picture.width) * 4, static_cast<QImage::Format>(picture.format));
        const QImage expected = asReadByQt(QString::fromUtf8(picture.path));
        ASSERT_FALSE(expected.isNull()) << picture.path;
        EXPECT_EQ(compiled, expected) << picture.path;
    }
    EXPECT_EQ(paths, (std::set<std::string>{":/icons/korvanth-tutorial-32.png",
                                            ":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"}));
    // The windows show the icon's pixels.
    const QIcon icon = platform::widgetOf(f1())->windowIcon();
    EXPECT_EQ(icon.pixmap(32, 32).toImage(), asReadByQt(QStringLiteral(":/icons/korvanth-tutorial-32.png")));
}

}  // namespace
}  // namespace korvanth::testing
