#pragma once
// The floor a picture load is measured against: the file read whole with stdio,
// its header parsed by libjpeg directly, nothing of ours in between.
#include <cstdint>
#include <cstdio>
#include <vector>

extern "C" {
#include <jpeglib.h>
}

namespace korvanth::bench {

inline std::vector<std::uint8_t> bareRead(const char* path) {
    std::FILE* file = std::fopen(path, "rb");
    std::vector<std::uint8_t> data;
    if (file == nullptr) return data;
    std::fseek(file, 0, SEEK_END);
    data.resize(static_cast<std::size_t>(std::ftell(file)));
    std::fseek(file, 0, SEEK_SET);
    data.resize(std::fread(data.data(), 1, data.size(), file));
    std::fclose(file);
    return data;
}

// Reads the file and its JPEG header; returns the width the header declares.
inline unsigned bareReadAndHeader(const char* path) {
    std::vector<std::uint8_t> data = bareRead(path);
    if (data.empty()) return 0;
    jpeg_decompress_struct info{};
    jpeg_error_mgr err{};
    info.err = jpeg_std_error(&err);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data.data(), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    const unsigned width = info.image_width;
    jpeg_destroy_decompress(&info);
    return width;
}

}  // namespace korvanth::bench
