// Fuzz target: a picture load (read, header) and the first paint (decode) of
// whatever bytes lie at a picture path, in both box sizes the tutorial uses.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/picture.h"
#include "codec/jpeg_picture.h"

namespace {
// Every input is written to a file and read back. In memory (/dev/shm) that
// takes half the time it takes on a disk, so the run tries twice the inputs.
char folder[] = "/dev/shm/korvanth-fuzz-XXXXXX";
char diskFolder[] = "/tmp/korvanth-fuzz-XXXXXX";
char* used = folder;

void removeFolder() {
    std::remove((std::string(used) + "/pictures/Wasser1_G.jpg").c_str());
    std::remove((std::string(used) + "/pictures").c_str());
    std::remove(used);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    korvanth::registerJpegFormat();
    if (::mkdtemp(folder) == nullptr) used = ::mkdtemp(diskFolder);
    if (used == nullptr || ::chdir(used) != 0 || ::mkdir("pictures", 0755) != 0) std::abort();
    std::atexit(removeFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (std::FILE* file = std::fopen("pictures/Wasser1_G.jpg", "wb")) {
        if (size > 0) std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    // Through the case-insensitive lookup, as the scripts' mixed names go.
    platform::TPicture picture;
    try {
        picture.LoadFromFile("./pictures/wasser1_g.JPG");
    } catch (const platform::Exception&) {
        return 0;
    }
    if (platform::TGraphic* graphic = picture.graphic()) {
        graphic->decoded(513, 377);
        graphic->decoded(513, 377);  // the repaint: no second decode
    }
    korvanth::JpegGraphic tall;
    try {
        tall.loadFromMemory(std::vector<std::uint8_t>(data, data + size));
    } catch (const platform::Exception&) {
        return 0;
    }
    tall.decoded(265, 569);
    return 0;
}
