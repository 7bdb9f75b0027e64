#pragma once
// The pictures the windows show before their first frame, compiled into the
// program as the pixels a pixmap holds (by picture_pixels.cpp, when it is built).
#include <cstddef>
#include <cstdint>

namespace platform {

struct CompiledPicture {
    const char* path;  // the resource path it is asked for by
    int width;
    int height;
    int format;  // a QImage::Format of 32 bits a pixel
    const std::uint32_t* pixels;
};

extern const CompiledPicture kCompiledPictures[];
extern const std::size_t kCompiledPictureCount;

}  // namespace platform
