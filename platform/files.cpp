// The bounded read that both backends' picture loading ends in.
#include "platform/files.h"

#include <algorithm>
#include <new>

namespace platform {

BoundedRead readBounded(std::uintmax_t reportedSize, const ReadSome& readSome) {
    BoundedRead result;
    if (reportedSize > kMaxPictureFileBytes) {
        result.outcome = BoundedRead::TooLarge;
        return result;
    }
    // One byte beyond the size the file had, so that a file that grew since is
    // noticed; files that report no size (as some virtual files do) start small.
    std::vector<std::uint8_t>& data = result.data;
    std::size_t total = 0;
    try {
        data.resize(reportedSize > 0 ? static_cast<std::size_t>(reportedSize) + 1 : 64 * 1024);
        for (;;) {
            if (total == data.size()) {
                if (total > kMaxPictureFileBytes) break;
                data.resize(std::min(data.size() * 2, kMaxPictureFileBytes + 1));
            }
            const std::size_t got = readSome(data.data() + total, data.size() - total);
            if (got == 0) break;
            total += got;
        }
    } catch (const std::bad_alloc&) {
        result.data.clear();
        result.outcome = BoundedRead::OutOfMemory;
        return result;
    }
    if (total > kMaxPictureFileBytes) {
        result.data.clear();
        result.outcome = BoundedRead::TooLarge;
        return result;
    }
    data.resize(total);
    return result;
}

}  // namespace platform
