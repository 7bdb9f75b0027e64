#pragma once
// JPEG pictures through libjpeg: the header at load, the pixels at first paint,
// and only the part of the picture that the box shows.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/picture.h"

namespace korvanth {

// What one decode may use. Real screenshots need a small fraction of each.
// libjpeg's own allocations for one decode.
inline constexpr long kJpegDecoderMemory = 64L * 1024 * 1024;
// A picture stored in several scans (progressive ones) is decoded through a
// buffer of all its coefficients, whatever part is shown; beyond this it is not
// decoded and the box shows the placeholder (about 11 megapixels at 4:2:0,
// 5.5 at 4:4:4).
inline constexpr std::uint64_t kMaxCoefficientBytes = 32ull * 1024 * 1024;
// Real progressive pictures have about ten scans; thousands of tiny scans would
// make one decode walk the coefficient buffer thousands of times.
inline constexpr int kMaxScans = 100;

class JpegGraphic final : public platform::TGraphic {
public:
    // Throws platform::Exception("JPEG-Fehler #n") when libjpeg cannot read the
    // header; warnings are ignored.
    void loadFromMemory(std::vector<std::uint8_t> data) override;
    int width() const override { return width_; }
    int height() const override { return height_; }
    bool grayscale() const { return grayscale_; }
    bool progressive() const { return progressive_; }

    // Decodes at full scale on the first call, only the top-left
    // maxWidth x maxHeight; later calls return the same result. The file's
    // bytes stay until the next load or the picture's end: handing a large
    // file's memory back takes longer than decoding the box, and the first
    // paint should not wait for it.
    const platform::Bitmap* decoded(int maxWidth, int maxHeight) override;
    int decodes() const override { return decodes_; }

private:
    std::vector<std::uint8_t> data_;
    int width_ = 0;
    int height_ = 0;
    bool grayscale_ = false;
    bool progressive_ = false;
    int decodes_ = 0;
    std::optional<platform::Bitmap> bitmap_;
};

// Makes "jpg" and "jpeg" load as JPEG pictures; done once at start-up.
void registerJpegFormat();

}  // namespace korvanth
