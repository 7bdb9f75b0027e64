// What a picture box shows, grabbed offscreen: natural size from the top left,
// clipped; the background where the picture is smaller; decoded once, at the
// first paint, and a quiet placeholder for data that fails only then.
#include <cstring>

#include "platform/probe.h"
#include "support/fixture.h"
#include "codec/jpeg_picture.h"
#include "support/picture_samples.h"

namespace korvanth::testing {
namespace {

using namespace korvanth::samples;

class PictureDisplayTest : public TutorialTest {
protected:
    // The main window as the screen shows it, cut to the image's area.
    static platform::Bitmap grabBox(const platform::TImage* image) { return platform::probe::grab(*image); }
    // The sizes are compared first, so that the loop never asks b for a pixel outside its area.
    // The match is exact, alpha included.
    static bool samePixels(const platform::Bitmap& a, const platform::Bitmap& b) {
        if (a.width != b.width || a.height != b.height) return false;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x)
                if (a.at(x, y) != b.at(x, y)) return false;
        return true;
    }
    // Packs a colour the way a grabbed pixel is laid out, with full alpha: rgb(1, 2, 3) is
    // 0xFF010203.
    static std::uint32_t rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        return 0xFF000000u | (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b;
    }
    // A box is painted only while its page is showing, so the tests bring up the page first.
    void showPage(int page) {
        f1().show();
        f1().PageControl1->setActivePageIndex(page);
    }
};

TEST_F(PictureDisplayTest, ShowsTheTopLeftAtNaturalSizeAndTheBackgroundBeyond) {
    struct Row {
        const char* name;
        int width, height;
        bool fullChroma;
    };
    // Against a box of 513 x 377, the first row is cut on both sides, the second leaves 113
    // columns and 77 rows of background, the third leaves none, and the last is cut at the right
    // but leaves 337 rows below.
    const Row rows[] = {
        {"600 x 400 is cut to the box", 600, 400, false},
        {"400 x 300 leaves a band right and below", 400, 300, false},
        {"exactly the box", 513, 377, true},
        {"wide and low", 900, 40, true},
    };
    showPage(2);
    platform::TImage* image = f1().Image2;
    ASSERT_EQ(image->bounds().width, 513);
    ASSERT_EQ(image->bounds().height, 377);
    // Must be grabbed before the first load, while the box still has no picture; it is what the
    // pixels beyond a picture are compared with.
    const platform::Bitmap empty = grabBox(image);  // what lies behind the box
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string file = makeJpeg({.width = row.width, .height = row.height, .fullChroma = row.fullChroma});
        writePicture("Sample.jpg", file);
        image->picture().LoadFromFile("./pictures/Sample.jpg");
        const platform::Bitmap shown = grabBox(image);
        // JPEG is lossy, so the reference is a plain decode of the same bytes and not the colours
        // that went into the file. That allows an exact comparison.
        const Decoded reference = plainDecode(file);
        int wrongPicture = 0, wrongBackground = 0;
        for (int y = 0; y < shown.height; ++y) {
            for (int x = 0; x < shown.width; ++x) {
                const std::uint32_t got = shown.at(x, y);
                if (x < row.width && y < row.height) {
                    // Three bytes a pixel, row after row: in a picture 600 wide, x = 5 and y = 2
                    // start at byte (2 * 600 + 5) * 3 = 3615.
                    const std::uint8_t* pixel = &reference.rgb[(static_cast<std::size_t>(y) * reference.width + x) * 3];
                    // Differences are counted, because a check on each of the box's 193401 pixels
                    // could bury the result in messages.
                    if (got != rgb(pixel[0], pixel[1], pixel[2])) ++wrongPicture;
                } else if (got != empty.at(x, y)) {
                    ++wrongBackground;
                }
            }
        }
        EXPECT_EQ(wrongPicture, 0) << "pixels that differ from a plain decode of the file";
        EXPECT_EQ(wrongBackground, 0) << "pixels outside the picture that hide the background";
    }
    EXPECT_TRUE(boxes.empty());
}

// Follows the graphic's decode counter through a load, a grab on a hidden page, the first paint,
// repaints and a second load. It must stay at 0 until the page shows, go to 1 and stay there, and
// the next load must begin again at 0.
TEST_F(PictureDisplayTest, DecodesAtTheFirstPaintOfItsPageAndOnlyOncePerLoad) {
    showPage(0);
    writePicture("Sample.jpg", makeJpeg({.width = 600, .height = 400}));
    platform::TImage* image = f1().Image7;  // page 7, not showing
    image->picture().LoadFromFile("./pictures/Sample.jpg");
    grabBox(f1().Image7);
    ASSERT_EQ(image->picture().graphic()->decodes(), 0) << "decoded although its page is not shown";

    f1().PageControl1->setActivePageIndex(7);
    const platform::Bitmap first = grabBox(image);
    platform::TGraphic* graphic = image->picture().graphic();
    ASSERT_EQ(graphic->decodes(), 1);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(samePixels(grabBox(image), first)) << "repaint " << i;
    EXPECT_EQ(graphic->decodes(), 1) << "a repaint decoded again";
    // Asks for the size the box uses, so the bitmap already decoded must be handed back; the
    // counter is read again below to prove it. The file is 600 x 400, so 513 x 377 shows that the
    // rest was left out.
    const platform::Bitmap* bitmap = graphic->decoded(513, 377);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->width, 513);
    EXPECT_EQ(bitmap->height, 377) << "only the part the box shows is decoded";
    EXPECT_EQ(graphic->decodes(), 1);

    // The next load of the same file starts over: there is no cache.
    image->picture().LoadFromFile("./pictures/Sample.jpg");
    // The old pointer is only compared here and must not be read through, since nothing in the
    // test keeps the earlier graphic alive.
    EXPECT_NE(image->picture().graphic(), graphic);
    EXPECT_EQ(image->picture().graphic()->decodes(), 0);
}

// The load itself must pass without a message and the failure appear only in the paint. The
// placeholder must then stay the same over repaints, with no second attempt at decoding and no
// message box.
TEST_F(PictureDisplayTest, DataThatFailsAtDecodeShowsAQuietPlaceholder) {
    showPage(3);
    platform::TImage* image = f1().Image3;
    const platform::Bitmap empty = grabBox(image);
    writePicture("Broken.jpg", withBrokenSecondScan(makeJpeg({.width = 200, .height = 100, .progressive = true})));
    image->picture().LoadFromFile("./pictures/Broken.jpg");
    const platform::Bitmap shown = grabBox(image);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(samePixels(grabBox(image), shown)) << "repaint " << i;
    EXPECT_EQ(image->picture().graphic()->decodes(), 1) << "damaged data is tried once per load, not at every repaint";
    EXPECT_TRUE(boxes.empty()) << "a repaint brought up a box: " << (boxes.empty() ? "" : boxes[0].text);

    // Grabbed pixels are opaque, so the alpha bits are set in the fill colour as well before the
    // two are compared.
    const std::uint32_t fill = platform::probe::placeholderFill(*image) | 0xFF000000u;
    // The broken picture declares 200 x 100, so the placeholder covers that area and not the whole
    // box: (100, 50) lies inside it, (300, 50) to the right and (100, 200) below.
    EXPECT_EQ(shown.at(100, 50), fill) << "placeholder inside the picture's area";
    EXPECT_EQ(shown.at(300, 50), empty.at(300, 50)) << "background right of it";
    EXPECT_EQ(shown.at(100, 200), empty.at(100, 200)) << "background below it";

    // An empty file loads as an empty picture: the box shows only its background.
    writePicture("Empty.jpg", "");
    image->picture().LoadFromFile("./pictures/Empty.jpg");
    // The box held the placeholder until this load, so matching the first grab also shows that
    // nothing of it is left behind.
    EXPECT_TRUE(samePixels(grabBox(image), empty));
    EXPECT_TRUE(boxes.empty());
}

}  // namespace
}  // namespace korvanth::testing
