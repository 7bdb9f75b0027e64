#pragma once
// Pictures held by picture boxes. A load reads the file and the format's header;
// the pixels are decoded only when the picture is first drawn.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Decoded pixels, one 32-bit value 0xFFRRGGBB per pixel in the machine's byte
// order, drawn as they are, without a conversion per paint. A row holds
// `stride` pixels, of which the first `width` belong to the picture.
struct Bitmap {
    int width = 0;
    int height = 0;
    int stride = 0;
    std::unique_ptr<std::uint32_t[]> pixels;
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * stride + x]; }
};

class TGraphic {
public:
    virtual ~TGraphic() = default;
    // Takes the whole file's bytes and reads the header; throws platform::Exception
    // when the header cannot be read.
    virtual void loadFromMemory(std::vector<std::uint8_t> data) = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;
    // The top-left part of the picture no larger than maxWidth x maxHeight, decoded
    // on the first call only; nullptr when the data turns out damaged (or is empty).
    virtual const Bitmap* decoded(int maxWidth, int maxHeight) = 0;
    // How often the pixels were decoded (or found damaged) since the load: 0
    // before the first paint, 1 after it, however often the box repaints.
    virtual int decodes() const = 0;
};

using GraphicFactory = std::function<std::unique_ptr<TGraphic>()>;

class TPicture {
public:
    // Loads a picture file. On failure raises platform::Exception and keeps the
    // picture it held before.
    void LoadFromFile(std::string_view path);
    TGraphic* graphic() const { return graphic_.get(); }
    // The path of the last successful load ("" while empty).
    const std::string& source() const { return source_; }
    // Called after a successful load, so the box can repaint.
    std::function<void()> OnChange;

    // The format registry: extensions without the dot, compared in lower case;
    // the most recently registered format wins.
    static void RegisterFileFormat(std::string_view extension, std::string_view description,
                                   GraphicFactory factory);
    static void UnregisterFileFormat(std::string_view extension);

private:
    std::unique_ptr<TGraphic> graphic_;
    std::string source_;
};

}  // namespace platform
