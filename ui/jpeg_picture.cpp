/*
 * Registers a graphic type that reads JPEG data from memory in two stages. Loading keeps the
 * compressed bytes and parses just the header, so the size is known early; the first request for
 * pixels decodes from those bytes and keeps the result. Fatal libjpeg errors jump back into the
 * calling method, where loading turns them into an exception and decoding into a missing bitmap.
 */
#include "ui/jpeg_picture.h"

#include <csetjmp>
#include <cstdio>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>

extern "C" {
#include <jpeglib.h>
}

#include "platform/application.h"

namespace korvanth {

namespace {

struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

// libjpeg requires that error_exit never returns. The cast from the pub pointer works because pub
// is the first member of ErrorManager.
void onFatal(j_common_ptr info) {
    auto* err = reinterpret_cast<ErrorManager*>(info->err);
    std::longjmp(err->jump, 1);
}

void onMessage(j_common_ptr, int) {}  // warnings are ignored

class JpegGraphic : public platform::TGraphic {
public:
    void loadFromMemory(std::vector<std::uint8_t> data) override {
        data_ = std::move(data);
        jpeg_decompress_struct info{};
        ErrorManager err{};
        info.err = jpeg_std_error(&err.pub);
        err.pub.error_exit = onFatal;
        err.pub.emit_message = onMessage;
        // Reached again after a fatal error, so the exception is thrown from here and does not
        // unwind through libjpeg's C frames.
        if (setjmp(err.jump)) {
            const int code = err.pub.msg_code;
            jpeg_destroy_decompress(&info);
            throw platform::Exception("JPEG-Fehler #" + std::to_string(code));
        }
        jpeg_create_decompress(&info);
        jpeg_mem_src(&info, data_.data(), static_cast<unsigned long>(data_.size()));
        jpeg_read_header(&info, TRUE);
        width_ = static_cast<int>(info.image_width);
        height_ = static_cast<int>(info.image_height);
        grayscale_ = info.jpeg_color_space == JCS_GRAYSCALE;
        progressive_ = jpeg_has_multiple_scans(&info) != 0;
        jpeg_destroy_decompress(&info);
    }
    int width() const override { return width_; }
    int height() const override { return height_; }

    const platform::Bitmap* decoded(int maxWidth, int maxHeight) override {
        if (tried_) return bitmap_ ? &*bitmap_ : nullptr;
        // Set before decoding, so a failed attempt is not repeated. Later calls get the first
        // result even if they pass other limits.
        tried_ = true;
        if (data_.empty()) return nullptr;
        decode(maxWidth, maxHeight);
        return bitmap_ ? &*bitmap_ : nullptr;
    }

private:
    void decode(int maxWidth, int maxHeight) {
        jpeg_decompress_struct info{};
        ErrorManager err{};
        info.err = jpeg_std_error(&err.pub);
        err.pub.error_exit = onFatal;
        err.pub.emit_message = onMessage;
        // Created before setjmp so that the early return after an error still frees it; bitmap_ is
        // filled only once all wanted rows are read.
        auto bitmap = std::make_unique<platform::Bitmap>();
        if (setjmp(err.jump)) {
            jpeg_destroy_decompress(&info);
            return;
        }
        jpeg_create_decompress(&info);
        jpeg_mem_src(&info, data_.data(), static_cast<unsigned long>(data_.size()));
        jpeg_read_header(&info, TRUE);
        info.out_color_space = JCS_RGB;
        jpeg_start_decompress(&info);
        // The limits crop, they do not scale: a 1000x800 image with limits 400x300 keeps its top
        // left 400x300 pixels, 360000 bytes.
        const int w = std::min<int>(maxWidth, static_cast<int>(info.output_width));
        const int h = std::min<int>(maxHeight, static_cast<int>(info.output_height));
        bitmap->width = w;
        bitmap->height = h;
        bitmap->rgb.resize(static_cast<std::size_t>(w) * h * 3);
        // libjpeg writes full rows, so this buffer needs the uncropped width.
        std::vector<JSAMPLE> row(static_cast<std::size_t>(info.output_width) * 3);
        while (static_cast<int>(info.output_scanline) < h) {
            JSAMPROW rows[1] = {row.data()};
            const int y = static_cast<int>(info.output_scanline);
            jpeg_read_scanlines(&info, rows, 1);
            std::copy_n(row.data(), static_cast<std::size_t>(w) * 3, bitmap->rgb.data() + static_cast<std::size_t>(y) * w * 3);
        }
        // Abort allows stopping with rows unread, where jpeg_finish_decompress would raise an
        // error.
        jpeg_abort_decompress(&info);
        jpeg_destroy_decompress(&info);
        bitmap_ = std::move(*bitmap);
    }

    std::vector<std::uint8_t> data_;
    int width_ = 0;
    int height_ = 0;
    bool grayscale_ = false;
    bool progressive_ = false;
    bool tried_ = false;
    std::optional<platform::Bitmap> bitmap_;
};

}  // namespace

void registerJpegFormat() {
    auto factory = [] { return std::make_unique<JpegGraphic>(); };
    platform::TPicture::RegisterFileFormat("jpeg", "JPEG-Bilddatei", factory);
    platform::TPicture::RegisterFileFormat("jpg", "JPEG-Bilddatei", factory);
}

}  // namespace korvanth
