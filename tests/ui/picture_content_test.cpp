// Whatever bytes lie in a picture file, a load and the first paint end in a
// defined way, on every platform. The rows of what the file system itself can
// put at a picture path live with each backend's tests.
#include <filesystem>
#include <string>

#include "codec/jpeg_picture.h"
#include "platform/files.h"
#include "support/hostile_pictures.h"
#include "support/picture_samples.h"

namespace korvanth::testing {
namespace {

namespace fs = std::filesystem;
using namespace korvanth::samples;

// A file of `size` bytes that holds no data (sparse where the file system can).
void makeFileOfSize(const fs::path& path, std::uintmax_t size) {
    // resize_file needs an existing file, so an empty one is written first. Growing it then sets
    // the length without writing that many bytes, which keeps the case of several gigabytes quick.
    writeFile(path, "");
    fs::resize_file(path, size);
}

// Each case holds a name, a function that puts Case.jpg into the given folder, the expected error
// text and what the box shows. An empty error text means that the load succeeds, and only those
// cases say what is shown. A case that should fail at the load thus needs a text, and one that
// should load needs its outcome at the first paint.
std::vector<HostileCase> contentCases() {
    // The lambdas that use this picture capture it by value, because they run after this function
    // has returned and its local is gone.
    const std::string picture = makeJpeg({.width = 600, .height = 400});
    return {
        {"several gigabytes (sparse)",
         [](const fs::path& folder) { makeFileOfSize(folder / "Case.jpg", 6ull * 1024 * 1024 * 1024); },
         kOpenError + "Die Datei ist größer als 64 MB und wird als Bild nicht gelesen"},
        {"one byte over the cap",
         [](const fs::path& folder) { makeFileOfSize(folder / "Case.jpg", platform::kMaxPictureFileBytes + 1); },
         kOpenError + "Die Datei ist größer als 64 MB und wird als Bild nicht gelesen"},
        {"empty file", [](const fs::path& folder) { writeFile(folder / "Case.jpg", ""); }, "", Shows::Nothing},
        {"bitmap named .jpg", [](const fs::path& folder) { writeFile(folder / "Case.jpg", makeBmp(40, 30)); },
         "JPEG-Fehler #53"},
        {"PNG named .jpg", [](const fs::path& folder) { writeFile(folder / "Case.jpg", makePngStart()); },
         "JPEG-Fehler #53"},
        {"only the start-of-image marker",
         [](const fs::path& folder) { writeFile(folder / "Case.jpg", std::string("\xFF\xD8", 2)); },
         "JPEG-Fehler #51"},
        {"header declares no width",
         [picture](const fs::path& folder) { writeFile(folder / "Case.jpg", withDimensions(picture, 0, 400)); },
         "JPEG-Fehler #32"},
        {"cut inside the header",
         [picture](const fs::path& folder) { writeFile(folder / "Case.jpg", picture.substr(0, 120)); },
         "JPEG-Fehler #"},
        {"cut inside the picture data",
         [picture](const fs::path& folder) { writeFile(folder / "Case.jpg", picture.substr(0, picture.size() / 2)); },
         "", Shows::Pixels},
        {"header declares 65500 x 65500 (baseline)",
         [](const fs::path& folder) {
             // Only the declared size is changed; the data stay those of a 64 x 64 picture. At
             // four bytes a pixel the declared size would take about 17 GB, so the full bitmap
             // must not be allocated. Baseline data can be decoded row by row, which lets the part
             // in the box still show.
             writeFile(folder / "Case.jpg", withDimensions(makeJpeg({.width = 64, .height = 64}), 65500, 65500));
         },
         "", Shows::Pixels},
        {"header declares 65500 x 65500 (progressive)",
         [](const fs::path& folder) {
             // Progressive data spread each block over several scans, so the coefficients of the
             // whole declared picture have to be held before a row is finished. The same size that
             // works for baseline therefore ends in the placeholder.
             writeFile(folder / "Case.jpg",
                       withDimensions(makeJpeg({.width = 64, .height = 64, .progressive = true}), 65500, 65500));
         },
         "", Shows::Placeholder},
        {"progressive with 190 scans",
         [](const fs::path& folder) {
             // The picture is small, so it is the number of scans and not the size that brings up
             // the placeholder. 190 fits one shared DC scan plus 63 AC scans for each of three
             // components.
             writeFile(folder / "Case.jpg", makeJpeg({.width = 96, .height = 64, .everyCoefficientItsOwnScan = true}));
         },
         "", Shows::Placeholder},
        {"progressive, second scan broken",
         [](const fs::path& folder) {
             // The load is expected to succeed here and the damage to show only at the first
             // paint.
             writeFile(folder / "Case.jpg", withBrokenSecondScan(makeJpeg({.width = 96, .height = 64, .progressive = true})));
         },
         "", Shows::Placeholder},
        {"greyscale", [](const fs::path& folder) { writeFile(folder / "Case.jpg", makeJpeg({.colours = Colours::Grey})); },
         "", Shows::Pixels},
        {"CMYK", [](const fs::path& folder) { writeFile(folder / "Case.jpg", makeJpeg({.colours = Colours::Cmyk})); },
         "", Shows::Pixels},
    };
}

using PictureContentTest = HostilePictureTest;

TEST_F(PictureContentTest, EveryFileContentHasADefinedOutcome) { expectDefinedOutcomes(contentCases()); }

// Greyscale and CMYK pictures show their colours, not libjpeg's raw samples.
TEST_F(PictureContentTest, GreyAndCmykPicturesShowTheirColours) {
    struct Row {
        const char* name;
        JpegRecipe recipe;
        std::uint8_t r, g, b;  // what the box shows
    };
    // The grey row sets only g and expects that value in all three channels; the other rows expect
    // the colours they were made from.
    const Row rows[] = {
        {"grey", {.colours = Colours::Grey, .solid = true, .g = 90}, 90, 90, 90},
        {"CMYK, Adobe inverted", {.colours = Colours::Cmyk, .solid = true, .r = 200, .g = 50, .b = 20}, 200, 50, 20},
        {"RGB", {.solid = true, .r = 30, .g = 160, .b = 240}, 30, 160, 240},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        writePicture("Solid.jpg", makeJpeg(row.recipe));
        platform::TPicture picture;
        picture.LoadFromFile("./pictures/Solid.jpg");
        // The cast gives null if the picture holds another kind of graphic or none, so it is
        // checked before the JPEG's own methods are used.
        auto* jpeg = dynamic_cast<JpegGraphic*>(picture.graphic());
        ASSERT_NE(jpeg, nullptr);
        EXPECT_EQ(jpeg->grayscale(), row.recipe.colours == Colours::Grey);
        const platform::Bitmap* bitmap = jpeg->decoded(513, 377);
        ASSERT_NE(bitmap, nullptr);
        // A pixel is packed as 0xAARRGGBB: the CMYK row should come out near 0xFFC83214. The
        // picture is one solid colour, so the position does not matter.
        const std::uint32_t pixel = bitmap->at(10, 10);
        EXPECT_EQ(pixel >> 24, 0xFFu) << "opaque";
        // JPEG's colour conversion and quantisation round, so a channel may be off by up to 3;
        // samples shown raw or inverted would miss by far more.
        EXPECT_NEAR(static_cast<int>((pixel >> 16) & 0xFF), row.r, 3);
        EXPECT_NEAR(static_cast<int>((pixel >> 8) & 0xFF), row.g, 3);
        EXPECT_NEAR(static_cast<int>(pixel & 0xFF), row.b, 3);
    }
}

}  // namespace
}  // namespace korvanth::testing
