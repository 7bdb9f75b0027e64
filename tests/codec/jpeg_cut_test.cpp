// A picture with restart markers that divide its rows is cut to the part its
// box shows before decoding; every other picture is decoded as it is. Either
// way the box shows the picture's own pixels.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/picture_samples.h"
#include "codec/jpeg_cut.h"
#include "codec/jpeg_picture.h"

namespace korvanth {
namespace {

using namespace korvanth::samples;

std::vector<std::uint8_t> bytesOf(const std::string& file) { return {file.begin(), file.end()}; }

// An empty result means the picture was not cut, and both tests read it that way.
std::vector<std::uint8_t> cut(const std::string& file, int width, int height) {
    return cutToTopLeft(reinterpret_cast<const std::uint8_t*>(file.data()), file.size(), width, height);
}

// Counts the pixels of the top-left width x height that a decode for a box of
// that size shows differently from a decode of the whole picture.
int differingPixels(const std::string& file, int width, int height) {
    // Two separate objects, because a JpegGraphic hands back the bitmap it already decoded. Asking
    // for the picture's full size gives the reference pixels, as a box that large leaves nothing
    // to cut away.
    JpegGraphic whole;
    whole.loadFromMemory(bytesOf(file));
    const platform::Bitmap* all = whole.decoded(whole.width(), whole.height());
    JpegGraphic part;
    part.loadFromMemory(bytesOf(file));
    const platform::Bitmap* shown = part.decoded(width, height);
    // The count of -1 can't equal the 0 the caller expects, so a picture that fails to decode
    // can't pass as one without differences.
    if (!all || !shown) {
        ADD_FAILURE() << "no picture decoded";
        return -1;
    }
    // A box larger than the picture shows only what there is: 1600 x 200 in a box of 513 x 377
    // gives 513 x 200.
    EXPECT_EQ(shown->width, std::min(width, all->width));
    EXPECT_EQ(shown->height, std::min(height, all->height));
    int differing = 0;
    for (int y = 0; y < shown->height; ++y)
        for (int x = 0; x < shown->width; ++x)
            if (shown->at(x, y) != all->at(x, y)) ++differing;
    return differing;
}

TEST(JpegCut, CutsOnlyWhereRestartIntervalsDivideTheRowsAndShowsThePicturesOwnPixels) {
    struct Row {
        const char* name;
        JpegRecipe recipe;
        int boxWidth, boxHeight;
        bool cuts;
    };
    // At 4:2:0 a block covers 16 pixels, so 1600 pixels make 100 blocks a row and an interval of 5
    // divides each row into 20. A width of 1608 needs 101 blocks, which 5 doesn't divide, so
    // intervals run over into the next row. With an interval of 50, a box 900 wide reaches block
    // 57 and needs both intervals, the whole row. At 1200 x 400 the box needs 50 of 75 blocks in
    // 24 of 25 rows, about 64 percent.
    const Row rows[] = {
        {"4:2:0, five blocks per interval", {.width = 1600, .height = 1000, .restartInterval = 5}, 513, 377, true},
        {"4:4:4", {.width = 1600, .height = 1000, .fullChroma = true, .restartInterval = 8}, 513, 377, true},
        {"greyscale", {.width = 1600, .height = 1000, .colours = Colours::Grey, .restartInterval = 20}, 265, 569,
         true},
        {"CMYK", {.width = 1600, .height = 1000, .colours = Colours::Cmyk, .restartInterval = 10}, 513, 377, true},
        {"box ending on a block edge", {.width = 1600, .height = 1000, .restartInterval = 4}, 512, 368, true},
        {"picture a little higher than the box", {.width = 1600, .height = 390, .restartInterval = 5}, 513, 377,
         true},
        {"picture lower than the box", {.width = 1600, .height = 200, .restartInterval = 5}, 513, 377, true},
        {"intervals across rows", {.width = 1608, .height = 1000, .restartInterval = 5}, 513, 377, false},
        {"one interval per row", {.width = 1600, .height = 1000, .restartInterval = 100}, 513, 377, false},
        {"no restart markers", {.width = 1600, .height = 1000}, 513, 377, false},
        {"box as wide as the kept part", {.width = 1600, .height = 1000, .restartInterval = 50}, 900, 377, false},
        {"part more than half the file", {.width = 1200, .height = 400, .restartInterval = 25}, 513, 377, false},
        {"progressive", {.width = 1600, .height = 1000, .progressive = true, .restartInterval = 5}, 513, 377, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string file = makeJpeg(row.recipe);
        const std::vector<std::uint8_t> part = cut(file, row.boxWidth, row.boxHeight);
        EXPECT_EQ(!part.empty(), row.cuts);
        if (!part.empty()) {
            EXPECT_LT(part.size(), file.size() / 2);
        }
        // Checked for uncut rows too, so both ways of decoding must show the same pixels.
        EXPECT_EQ(differingPixels(file, row.boxWidth, row.boxHeight), 0);
    }
}

// Where the n-th restart marker of the scan lies.
std::size_t restartMarker(const std::string& file, int n) {
    // The search starts at the start-of-scan marker, so bytes in the headers before it aren't
    // counted. Within the scan a data byte FF is followed by 00, so FF with D0 to D7 is a restart
    // marker. Counting starts at 0.
    std::size_t pos = file.find("\xFF\xDA");
    for (int seen = 0; (pos = file.find('\xFF', pos + 1)) != std::string::npos;) {
        const auto next = static_cast<unsigned char>(file[pos + 1]);
        if (next >= 0xD0 && next <= 0xD7 && seen++ == n) return pos;
    }
    ADD_FAILURE() << "no restart marker " << n;
    return 0;
}

TEST(JpegCut, LeavesDamagedMarkersToTheDecoder) {
    const std::string good = makeJpeg({.width = 1600, .height = 1000, .restartInterval = 5});
    // The undamaged file must be cut, or the rows expecting no cut would prove nothing.
    ASSERT_FALSE(cut(good, 513, 377).empty());
    struct Row {
        const char* name;
        std::string file;
        bool cuts;
    };
    std::string outOfTurn = good;
    // Restart markers cycle through D0 to D7, so number 30 is D6 (30 mod 8 is 6), and D5 breaks
    // the sequence.
    outOfTurn[restartMarker(good, 30) + 1] = '\xD5';
    std::string missing = good;
    missing.erase(restartMarker(good, 30), 2);
    // With 20 intervals a row, marker 300 lies in block row 15, inside the 24 rows the box needs,
    // and marker 800 in row 40, well below them.
    const Row rows[] = {
        {"a marker out of turn", outOfTurn, false},
        {"a marker missing", missing, false},
        {"file ending inside the part", good.substr(0, restartMarker(good, 300)), false},
        {"file ending below the part", good.substr(0, restartMarker(good, 800)), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(!cut(row.file, 513, 377).empty(), row.cuts);
        JpegGraphic picture;
        picture.loadFromMemory(bytesOf(row.file));
        const platform::Bitmap* first = picture.decoded(513, 377);  // a picture or the placeholder, and no fault
        // The same pointer and a count of 1 show that the first result is kept, even for a damaged
        // file.
        EXPECT_EQ(picture.decoded(513, 377), first);
        EXPECT_EQ(picture.decodes(), 1) << "decoded again on the second call";
    }
}

}  // namespace
}  // namespace korvanth
