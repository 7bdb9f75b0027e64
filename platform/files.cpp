#include <fstream>
#include <iterator>

#include "platform/application.h"
#include "platform/picture.h"

namespace platform {

std::vector<std::uint8_t> readPictureFile(std::string_view path) {
    std::ifstream in{std::string(path), std::ios::binary};
    if (!in) throw Exception("Datei " + std::string(path) + " kann nicht geöffnet werden. Die Datei wurde nicht gefunden");
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace platform
