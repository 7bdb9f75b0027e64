// A picture that cannot be loaded, as the user meets it: the error box, the
// render pass ending at that load, and the earlier picture left on screen.
#include <filesystem>

#include "support/fixture.h"
#include "support/open_errors.h"
#include "support/picture_samples.h"

namespace korvanth::testing {
namespace {

namespace fs = std::filesystem;

class PictureErrorsTest : public TutorialTest {
protected:
    // The error box's text for a picture that cannot be opened.
    static std::string openErrorBox(const std::string& name, Missing what) {
        return openError("pictures/" + name, missingReason(what)) + ".";
    }
};

// Without a picture folder each click ends at the first row that names a
// picture: one box, for that picture, and no later page is rendered.
TEST_F(PictureErrorsTest, WithoutThePictureFolderEachPassStopsAtItsFirstPicture) {
    struct Row {
        Language language;
        MapKind kind;
        const char* firstPicture;
    };
    const Row rows[] = {
        {Language::German, MapKind::Ground, "Map Content1_G.jpg"},
        {Language::English, MapKind::Ground, "Map Content1_G.jpg"},
        {Language::German, MapKind::Space, "Spacemap_error_D.jpg"},
        {Language::English, MapKind::Space, "Spacemap_error_E.jpg"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.firstPicture) + (row.language == Language::German ? " (German)" : " (English)"));
        fresh();
        fs::remove_all(pictures());
        startTutorial(row.language, row.kind);
        ASSERT_EQ(boxes.size(), 1u) << "the pass went on after the failed load";
        EXPECT_EQ(boxes[0].kind, platform::MessageBoxKind::Error);
        EXPECT_EQ(boxes[0].caption, "Mapping-Tutorial");
        EXPECT_EQ(boxes[0].text, openErrorBox(row.firstPicture, Missing::Folder));
        for (platform::TImage* image : {f1().Image1, f1().Image2, f1().Image3, f1().Image4, f1().Image5,
                                        f1().Image6, f1().Image7})
            EXPECT_EQ(shown(image), "") << image->name();

        // Every further click tries the same load again and stops there again.
        boxes.clear();
        const int page = f1().PageControl1->activePageIndex();
        platform::TButton* again = nextButton(page)->enabled() ? nextButton(page) : backButton(page);
        ASSERT_TRUE(again->enabled());
        click(again);
        ASSERT_EQ(boxes.size(), 1u) << again->name();
        EXPECT_EQ(boxes[0].text.find(row.firstPicture) != std::string::npos, true) << boxes[0].text;
    }
}

// With the language's notice picture missing, the space-map tutorial cannot get
// past its start block: every click reports the error, and no click changes the
// page in front.
TEST_F(PictureErrorsTest, MissingSpaceNoticeStopsEveryClickBeforeAnyPage) {
    removePicture("Spacemap_error_D.jpg");
    click(f1().Button11);
    click(f1().Button29);
    boxes.clear();
    click(f1().Button20);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, openErrorBox("Spacemap_error_D.jpg", Missing::File));
    EXPECT_EQ(f1().PageControl1->activePageIndex(), 0) << "the hand-over to map properties ran";

    int clicks = 0;
    for (int page : {0, 1, 6, 7, 8}) {
        SCOPED_TRACE("page " + std::to_string(page));
        clickTab(page);
        for (platform::TButton* button : {nextButton(page), backButton(page)}) {
            SCOPED_TRACE(button->name());
            if (!button->enabled()) continue;
            boxes.clear();
            click(button);
            ++clicks;
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_NE(boxes[0].text.find("Spacemap_error_D.jpg"), std::string::npos) << boxes[0].text;
            EXPECT_EQ(f1().PageControl1->activePageIndex(), page);
        }
    }
    EXPECT_GE(clicks, 3);
    EXPECT_EQ(shown(f1().Image1), "") << "no page's row ran";
}

// A file that is not a JPEG fails at its header: the box shows libjpeg's number
// with a full stop, and the image goes on showing the previous step's picture.
TEST_F(PictureErrorsTest, ABitmapNamedJpgReportsJpegError53AndKeepsThePreviousPicture) {
    startTutorial(Language::German, MapKind::Ground);
    walkToPage(2);
    ASSERT_EQ(f1().PageControl1->activePageIndex(), 2);
    const std::string before = shown(f1().Image2);
    ASSERT_NE(before, "");
    // Every other picture of the page becomes a bitmap: the next step that
    // changes the picture meets one.
    const std::string bitmap = samples::makeBmp(513, 377);
    for (int i = 1; i <= 5; ++i) {
        const std::string name = "Textur" + std::to_string(i) + "_G.jpg";
        if ("./pictures/" + name != before) writePicture(name, bitmap);
    }
    boxes.clear();
    int presses = 0;
    const platform::TGraphic* beforeGraphic = nullptr;
    while (boxes.empty() && presses < 5) {
        beforeGraphic = f1().Image2->picture().graphic();
        next(2);
        ++presses;
        ASSERT_EQ(shown(f1().Image2), before);
    }
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "JPEG-Fehler #53.");
    EXPECT_EQ(boxes[0].caption, "Mapping-Tutorial");
    EXPECT_EQ(boxes[0].kind, platform::MessageBoxKind::Error);
    EXPECT_EQ(shown(f1().Image2), before) << "the previous picture stays on screen";
    EXPECT_EQ(f1().Image2->picture().graphic(), beforeGraphic);
    EXPECT_EQ(state().pageStep[2], presses) << "what the handler did before the load stays";

    // Mended, the same row loads on the next event that reaches it.
    for (int i = 1; i <= 5; ++i) writePicture("Textur" + std::to_string(i) + "_G.jpg", samples::makeJpeg({}));
    boxes.clear();
    back(2);
    next(2);
    EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes[0].text);
    EXPECT_NE(shown(f1().Image2), before);
}

TEST_F(PictureErrorsTest, AnEmptyPictureFileLoadsWithoutAnError) {
    writePicture("Textur1_G.jpg", "");
    startTutorial(Language::English, MapKind::Ground);
    boxes.clear();
    walkToPage(2);
    EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes[0].text);
    EXPECT_EQ(shown(f1().Image2), "./pictures/Textur1_G.jpg");
}

}  // namespace
}  // namespace korvanth::testing
