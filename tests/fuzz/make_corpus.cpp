// Writes the seed corpus: small JPEGs in each form the decoder handles, and a
// few files that only pretend to be JPEGs. Run from tests/fuzz/corpus.
#include <fstream>

#include "support/picture_samples.h"

int main() {
    using namespace korvanth::samples;
    const auto save = [](const char* name, const std::string& bytes) {
        std::ofstream(name, std::ios::binary | std::ios::trunc) << bytes;
    };
    save("baseline_420.jpg", makeJpeg({.width = 40, .height = 24, .quality = 60}));
    save("baseline_444.jpg", makeJpeg({.width = 24, .height = 40, .quality = 60, .fullChroma = true}));
    save("progressive.jpg", makeJpeg({.width = 40, .height = 24, .quality = 60, .progressive = true}));
    save("grey.jpg", makeJpeg({.width = 32, .height = 16, .quality = 60, .colours = Colours::Grey}));
    save("cmyk.jpg", makeJpeg({.width = 16, .height = 16, .quality = 60, .colours = Colours::Cmyk}));
    save("grey_progressive.jpg",
         makeJpeg({.width = 16, .height = 24, .quality = 60, .progressive = true, .colours = Colours::Grey}));
    // Wide enough to be cut to the box's part before decoding.
    save("restart_420.jpg", makeJpeg({.width = 1200, .height = 40, .quality = 30, .restartInterval = 5}));
    save("restart_grey.jpg",
         makeJpeg({.width = 640, .height = 16, .quality = 40, .colours = Colours::Grey, .restartInterval = 4}));
    save("huge_header.jpg", withDimensions(makeJpeg({.width = 16, .height = 16, .quality = 50}), 65500, 65500));
    save("bitmap.jpg", makeBmp(4, 4));
    save("png_start.jpg", makePngStart());
}
