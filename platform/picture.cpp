#include "platform/picture.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/application.h"

namespace platform {

namespace {

struct FileFormat {
    std::string extension;
    std::string description;
    GraphicFactory factory;
};

std::vector<FileFormat>& formats() {
    static std::vector<FileFormat> registry;
    return registry;
}

std::string lowerAscii(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

}  // namespace

void TPicture::RegisterFileFormat(std::string_view extension, std::string_view description, GraphicFactory factory) {
    formats().push_back({lowerAscii(extension), std::string(description), std::move(factory)});
}

void TPicture::UnregisterFileFormat(std::string_view extension) {
    const std::string ext = lowerAscii(extension);
    auto& list = formats();
    list.erase(std::remove_if(list.begin(), list.end(), [&](const FileFormat& f) { return f.extension == ext; }),
               list.end());
}

void TPicture::LoadFromFile(std::string_view path) {
    const auto dot = path.rfind('.');
    const std::string ext = lowerAscii(dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1));
    const auto& list = formats();
    const auto format = std::find_if(list.rbegin(), list.rend(), [&](const FileFormat& f) { return f.extension == ext; });
    if (format == list.rend()) throw Exception("Unbekannte Bilddateierweiterung (." + ext + ")");

    std::unique_ptr<TGraphic> graphic = format->factory();
    std::vector<std::uint8_t> data = readPictureFile(path);
    if (!data.empty()) graphic->loadFromMemory(std::move(data));

    graphic_ = std::move(graphic);
    source_ = std::string(path);
    if (OnChange) OnChange();
}

}  // namespace platform
