#include "codec/jpeg_picture.h"

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>

extern "C" {
#include <jpeglib.h>
}

#include "platform/error.h"
#include "codec/jpeg_cut.h"

namespace korvanth {

namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return:
// it longjmps back to the setjmp in readHeader or decodeRegion. Everything those
// functions and libjpeg hold across the jump is plain C data kept in a Decoder
// that the caller owns, so the jump skips no destructor and no local variable
// changed after setjmp is read after it.
struct Decoder {
    jpeg_decompress_struct info;
    jpeg_error_mgr err;
    jpeg_progress_mgr progress;
    std::jmp_buf jump;
    int errorCode;
    bool tooManyScans;
};

void onFatal(j_common_ptr cinfo) {
    auto* decoder = static_cast<Decoder*>(cinfo->client_data);
    decoder->errorCode = cinfo->err->msg_code;
    std::longjmp(decoder->jump, 1);
}

void onMessage(j_common_ptr, int) {}  // warnings are ignored

void onProgress(j_common_ptr cinfo) {
    auto* decoder = static_cast<Decoder*>(cinfo->client_data);
    if (decoder->info.input_scan_number > kMaxScans) {
        decoder->tooManyScans = true;
        std::longjmp(decoder->jump, 1);
    }
}

void prepare(Decoder* d) {
    std::memset(d, 0, sizeof *d);
    d->info.err = jpeg_std_error(&d->err);
    d->err.error_exit = onFatal;
    d->err.emit_message = onMessage;
    d->info.client_data = d;
    d->progress.progress_monitor = onProgress;
}

struct Header {
    int width;
    int height;
    bool grayscale;
    bool progressive;
};

// Returns false with d->errorCode set when libjpeg gives up.
bool readHeader(Decoder* d, const std::uint8_t* data, std::size_t size, Header* out) {
    if (setjmp(d->jump)) {
        jpeg_destroy_decompress(&d->info);
        return false;
    }
    jpeg_create_decompress(&d->info);
    d->info.mem->max_memory_to_use = kJpegDecoderMemory;
    jpeg_mem_src(&d->info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&d->info, TRUE);
    out->width = static_cast<int>(d->info.image_width);
    out->height = static_cast<int>(d->info.image_height);
    out->grayscale = d->info.jpeg_color_space == JCS_GRAYSCALE;
    out->progressive = d->info.progressive_mode != 0;
    jpeg_destroy_decompress(&d->info);
    return true;
}

// Bytes of the whole-picture coefficient buffer that a picture in several
// scans needs (sizes as libjpeg's coefficient controller rounds them).
std::uint64_t coefficientBytes(const jpeg_decompress_struct& info) {
    std::uint64_t total = 0;
    for (int c = 0; c < info.num_components; ++c) {
        const jpeg_component_info& comp = info.comp_info[c];
        const std::uint64_t h = static_cast<std::uint64_t>(comp.h_samp_factor);
        const std::uint64_t v = static_cast<std::uint64_t>(comp.v_samp_factor);
        const std::uint64_t columns = (comp.width_in_blocks + h - 1) / h * h;
        const std::uint64_t rows = (comp.height_in_blocks + v - 1) / v * v;
        total += columns * rows * sizeof(JBLOCK);
    }
    return total;
}

// Pixels 0xFFRRGGBB in the machine's byte order, straight from libjpeg.
constexpr J_COLOR_SPACE kNativeBgra = std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;

struct Region {
    const std::uint8_t* data;
    std::size_t size;
    int width;  // the top-left width x height of the picture, no larger than it
    int height;
    int stride;  // pixels from one row to the next, at least width
    std::uint32_t* pixels;
};

void convertCmykRow(const JSAMPLE* in, std::uint32_t* out, int width, bool inverted) {
    for (int x = 0; x < width; ++x, in += 4) {
        unsigned c = in[0], m = in[1], y = in[2], k = in[3];
        if (!inverted) {
            c = 255 - c;
            m = 255 - m;
            y = 255 - y;
            k = 255 - k;
        }
        const unsigned r = c * k / 255, g = m * k / 255, b = y * k / 255;
        out[x] = 0xFF000000u | (r << 16) | (g << 8) | b;
    }
}

bool decodeRegion(Decoder* d, const Region* region) {
    if (setjmp(d->jump)) {
        jpeg_destroy_decompress(&d->info);
        return false;
    }
    jpeg_create_decompress(&d->info);
    d->info.mem->max_memory_to_use = kJpegDecoderMemory;
    d->info.progress = &d->progress;
    jpeg_mem_src(&d->info, region->data, static_cast<unsigned long>(region->size));
    jpeg_read_header(&d->info, TRUE);
    if (jpeg_has_multiple_scans(&d->info) && coefficientBytes(d->info) > kMaxCoefficientBytes) {
        jpeg_destroy_decompress(&d->info);
        return false;
    }
    const bool cmyk = d->info.jpeg_color_space == JCS_CMYK || d->info.jpeg_color_space == JCS_YCCK;
    d->info.out_color_space = cmyk ? JCS_CMYK : kNativeBgra;
    jpeg_start_decompress(&d->info);
    if (static_cast<int>(d->info.output_width) < region->width ||
        static_cast<int>(d->info.output_height) < region->height) {
        jpeg_destroy_decompress(&d->info);
        return false;
    }
    // Columns right of the stride are neither transformed nor converted.
    JDIMENSION left = 0;
    JDIMENSION columns = static_cast<JDIMENSION>(region->stride);
    if (columns < d->info.output_width) jpeg_crop_scanline(&d->info, &left, &columns);
    // Rows go straight into the bitmap where libjpeg's row is the bitmap's;
    // CMYK (and a crop wider than asked) go through a row of libjpeg's own.
    const bool direct = !cmyk && d->info.output_width == static_cast<JDIMENSION>(region->stride);
    JSAMPARRAY scratch = direct ? nullptr
                                : (*d->info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&d->info), JPOOL_IMAGE,
                                                               d->info.output_width * 4, 1);
    const bool inverted = d->info.saw_Adobe_marker != 0;
    while (static_cast<int>(d->info.output_scanline) < region->height) {
        const int y = static_cast<int>(d->info.output_scanline);
        std::uint32_t* out = region->pixels + static_cast<std::size_t>(y) * region->stride;
        JSAMPROW rows[1] = {direct ? reinterpret_cast<JSAMPROW>(out) : scratch[0]};
        if (jpeg_read_scanlines(&d->info, rows, 1) != 1) {  // no row: would leave pixels unwritten
            jpeg_destroy_decompress(&d->info);
            return false;
        }
        if (cmyk)
            convertCmykRow(scratch[0], out, region->width, inverted);
        else if (!direct)
            std::memcpy(out, scratch[0], static_cast<std::size_t>(region->width) * 4);
    }
    // Rows below the box are never read.
    jpeg_abort_decompress(&d->info);
    jpeg_destroy_decompress(&d->info);
    return true;
}

}  // namespace

void JpegGraphic::loadFromMemory(std::vector<std::uint8_t> data) {
    Decoder decoder;
    prepare(&decoder);
    Header header{};
    if (!readHeader(&decoder, data.data(), data.size(), &header))
        throw platform::Exception("JPEG-Fehler #" + std::to_string(decoder.errorCode));
    data_ = std::move(data);
    width_ = header.width;
    height_ = header.height;
    grayscale_ = header.grayscale;
    progressive_ = header.progressive;
    bitmap_.reset();
    decodes_ = 0;
}

const platform::Bitmap* JpegGraphic::decoded(int maxWidth, int maxHeight) {
    if (decodes_ > 0) return bitmap_ ? &*bitmap_ : nullptr;
    if (maxWidth <= 0 || maxHeight <= 0) return nullptr;  // nothing to show yet
    ++decodes_;
    if (data_.empty() || width_ <= 0 || height_ <= 0) return nullptr;
    try {
        platform::Bitmap bitmap;
        bitmap.width = std::min(maxWidth, width_);
        bitmap.height = std::min(maxHeight, height_);
        // Colour sampled at half width is smoothed from the next sample to the
        // right, which libjpeg's cropped rows leave out: the two columns past
        // the box are decoded too, so that its last column is the picture's.
        bitmap.stride = std::min(width_, bitmap.width + 2);
        // Every pixel shown is written by the decode (or left unshown when it fails).
        bitmap.pixels = std::make_unique_for_overwrite<std::uint32_t[]>(static_cast<std::size_t>(bitmap.stride) *
                                                                        static_cast<std::size_t>(bitmap.height));
        Decoder decoder;
        prepare(&decoder);
        // A picture wider than its box may be cut to the box's part first.
        const std::vector<std::uint8_t> cut = width_ > bitmap.width
                                                  ? cutToTopLeft(data_.data(), data_.size(), bitmap.width, bitmap.height)
                                                  : std::vector<std::uint8_t>();
        const std::vector<std::uint8_t>& source = cut.empty() ? data_ : cut;
        const Region region{source.data(), source.size(), bitmap.width, bitmap.height, bitmap.stride,
                            bitmap.pixels.get()};
        if (decodeRegion(&decoder, &region)) bitmap_ = std::move(bitmap);
    } catch (const std::bad_alloc&) {
        bitmap_.reset();  // shown as damaged
    }
    return bitmap_ ? &*bitmap_ : nullptr;
}

void registerJpegFormat() {
    auto factory = [] { return std::make_unique<JpegGraphic>(); };
    platform::TPicture::RegisterFileFormat("jpeg", "JPEG-Bilddatei", factory);
    platform::TPicture::RegisterFileFormat("jpg", "JPEG-Bilddatei", factory);
}

}  // namespace korvanth
