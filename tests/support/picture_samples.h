#pragma once
// Sample pictures for the picture tests, benchmarks and the fuzz corpus: JPEGs
// of a fixed pattern in every form the loader meets, files that only pretend to
// be pictures, and a plain libjpeg decode to compare against.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

extern "C" {
#include <jpeglib.h>
}

namespace korvanth::samples {

enum class Colours { Rgb, Grey, Cmyk };

struct JpegRecipe {
    int width = 64;
    int height = 48;
    int quality = 90;
    bool progressive = false;
    Colours colours = Colours::Rgb;
    bool fullChroma = false;  // 4:4:4 instead of libjpeg's default 4:2:0
    bool everyCoefficientItsOwnScan = false;  // a valid progressive file of 190 scans
    int restartInterval = 0;  // restart markers every so many blocks of the scan (MCUs)
    // Solid colour instead of the pattern (r, g, b), when solid is set.
    bool solid = false;
    std::uint8_t r = 0, g = 0, b = 0;
};

// The pattern: soft gradients with a grid of lines, roughly what a screenshot
// of an editor holds, so that files compress like real pictures.
inline void patternPixel(int x, int y, std::uint8_t* rgb) {
    const bool line = (x % 37) == 0 || (y % 29) == 0;
    rgb[0] = line ? 20 : static_cast<std::uint8_t>((x * 3 + y) & 0xFF);
    rgb[1] = line ? 20 : static_cast<std::uint8_t>((y * 2 + (x >> 2)) & 0xFF);
    rgb[2] = line ? 220 : static_cast<std::uint8_t>(((x ^ y) >> 1) & 0xFF);
}

inline std::string makeJpeg(const JpegRecipe& recipe) {
    jpeg_compress_struct info{};
    jpeg_error_mgr err{};
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(recipe.width);
    info.image_height = static_cast<JDIMENSION>(recipe.height);
    switch (recipe.colours) {
        case Colours::Rgb: info.input_components = 3; info.in_color_space = JCS_RGB; break;
        case Colours::Grey: info.input_components = 1; info.in_color_space = JCS_GRAYSCALE; break;
        case Colours::Cmyk: info.input_components = 4; info.in_color_space = JCS_CMYK; break;
    }
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, recipe.quality, TRUE);
    if (recipe.fullChroma && recipe.colours == Colours::Rgb) {
        info.comp_info[0].h_samp_factor = 1;
        info.comp_info[0].v_samp_factor = 1;
    }
    static jpeg_scan_info manyScans[1 + 3 * 63];
    if (recipe.everyCoefficientItsOwnScan && recipe.colours == Colours::Rgb) {
        int n = 0;
        manyScans[n++] = {3, {0, 1, 2, 0}, 0, 0, 0, 0};
        for (int c = 0; c < 3; ++c)
            for (int k = 1; k <= 63; ++k) manyScans[n++] = {1, {c, 0, 0, 0}, k, k, 0, 0};
        info.scan_info = manyScans;
        info.num_scans = n;
    } else if (recipe.progressive) {
        jpeg_simple_progression(&info);
    }
    info.restart_interval = static_cast<unsigned>(recipe.restartInterval);
    jpeg_start_compress(&info, TRUE);
    const int components = info.input_components;
    std::vector<unsigned char> row(static_cast<std::size_t>(recipe.width) * components);
    while (info.next_scanline < info.image_height) {
        const int y = static_cast<int>(info.next_scanline);
        for (int x = 0; x < recipe.width; ++x) {
            std::uint8_t rgb[3] = {recipe.r, recipe.g, recipe.b};
            if (!recipe.solid) patternPixel(x, y, rgb);
            unsigned char* out = row.data() + static_cast<std::size_t>(x) * components;
            switch (recipe.colours) {
                case Colours::Rgb: out[0] = rgb[0]; out[1] = rgb[1]; out[2] = rgb[2]; break;
                case Colours::Grey: out[0] = rgb[1]; break;
                // Stored inverted, as files with an Adobe marker are: C=R, M=G, Y=B, K=255.
                case Colours::Cmyk: out[0] = rgb[0]; out[1] = rgb[1]; out[2] = rgb[2]; out[3] = 255; break;
            }
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return bytes;
}

// The same JPEG with other dimensions written into its frame header.
inline std::string withDimensions(std::string jpeg, int width, int height) {
    for (std::size_t i = 2; i + 9 < jpeg.size(); ++i) {
        const auto marker = static_cast<unsigned char>(jpeg[i + 1]);
        if (static_cast<unsigned char>(jpeg[i]) == 0xFF && marker >= 0xC0 && marker <= 0xC2) {
            jpeg[i + 5] = static_cast<char>(height >> 8);
            jpeg[i + 6] = static_cast<char>(height & 0xFF);
            jpeg[i + 7] = static_cast<char>(width >> 8);
            jpeg[i + 8] = static_cast<char>(width & 0xFF);
            return jpeg;
        }
    }
    throw std::runtime_error("no frame header");
}

// A progressive JPEG whose second scan asks for coefficients that do not exist:
// the header reads, the decode fails.
inline std::string withBrokenSecondScan(std::string jpeg) {
    int seen = 0;
    for (std::size_t i = 2; i + 1 < jpeg.size(); ++i) {
        if (static_cast<unsigned char>(jpeg[i]) != 0xFF || static_cast<unsigned char>(jpeg[i + 1]) != 0xDA) continue;
        if (++seen < 2) continue;
        const std::size_t length = (static_cast<unsigned char>(jpeg[i + 2]) << 8) | static_cast<unsigned char>(jpeg[i + 3]);
        jpeg[i + 2 + length - 2] = 70;  // Se beyond 63
        return jpeg;
    }
    throw std::runtime_error("no second scan");
}

// A Windows bitmap file (24 bits, bottom-up) of a grey picture.
inline std::string makeBmp(int width, int height) {
    const int stride = (width * 3 + 3) / 4 * 4;
    const std::uint32_t pixels = static_cast<std::uint32_t>(stride * height);
    std::string out;
    auto u16 = [&](unsigned v) { out += static_cast<char>(v & 0xFF); out += static_cast<char>((v >> 8) & 0xFF); };
    auto u32 = [&](std::uint32_t v) { u16(v & 0xFFFF); u16(v >> 16); };
    out += "BM";
    u32(54 + pixels); u32(0); u32(54);
    u32(40); u32(static_cast<std::uint32_t>(width)); u32(static_cast<std::uint32_t>(height)); u16(1); u16(24);
    u32(0); u32(pixels); u32(2835); u32(2835); u32(0); u32(0);
    out.append(pixels, static_cast<char>(0x80));
    return out;
}

// The start of a PNG file: signature and header chunk.
inline std::string makePngStart() {
    return std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x10\0\0\0\x10\x08\x02\0\0\0\x90\x91\x68\x36", 33);
}

struct Decoded {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
};

// A plain, complete libjpeg decode to RGB (the reference the tests compare with).
inline Decoded plainDecode(const std::string& jpeg) {
    jpeg_decompress_struct info{};
    jpeg_error_mgr err{};
    info.err = jpeg_std_error(&err);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(jpeg.data()), static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    Decoded out;
    out.width = static_cast<int>(info.output_width);
    out.height = static_cast<int>(info.output_height);
    out.rgb.resize(static_cast<std::size_t>(out.width) * out.height * 3);
    while (info.output_scanline < info.output_height) {
        JSAMPROW rows[1] = {out.rgb.data() + static_cast<std::size_t>(info.output_scanline) * out.width * 3};
        jpeg_read_scanlines(&info, rows, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return out;
}

}  // namespace korvanth::samples
