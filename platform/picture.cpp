#include "platform/picture.h"

#include <algorithm>
#include <vector>

#include "platform/error.h"
#include "platform/files.h"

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

// Only A to Z: the result must not depend on the locale.
std::string lowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The text after the last "." of the file name; a dot in a folder name does not
// count, so "./pictures/Name" has no extension.
std::string_view extensionOf(std::string_view path) {
    const auto slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const auto dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string_view{} : name.substr(dot + 1);
}

}  // namespace

void TPicture::RegisterFileFormat(std::string_view extension, std::string_view description, GraphicFactory factory) {
    UnregisterFileFormat(extension);
    formats().push_back({lowerAscii(extension), std::string(description), std::move(factory)});
}

void TPicture::UnregisterFileFormat(std::string_view extension) {
    const std::string ext = lowerAscii(extension);
    auto& list = formats();
    list.erase(std::remove_if(list.begin(), list.end(), [&](const FileFormat& f) { return f.extension == ext; }),
               list.end());
}

void TPicture::LoadFromFile(std::string_view path) {
    const std::string ext = lowerAscii(extensionOf(path));
    const auto& list = formats();
    const auto format = std::find_if(list.rbegin(), list.rend(), [&](const FileFormat& f) { return f.extension == ext; });
    if (format == list.rend()) throw Exception("Unbekannte Bilddateierweiterung (." + ext + ")");

    std::unique_ptr<TGraphic> graphic = format->factory();
    std::vector<std::uint8_t> data = readPictureFile(path);
    // An empty file has no header to read: it loads as an empty picture.
    if (!data.empty()) graphic->loadFromMemory(std::move(data));

    // Only a load that got this far replaces what the box shows.
    graphic_ = std::move(graphic);
    source_ = std::string(path);
    if (OnChange) OnChange();
}

}  // namespace platform
