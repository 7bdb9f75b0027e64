#pragma once
// Reading picture files: names resolved without regard to letter case, special
// files refused before they are read, and every read bounded.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The most one picture load reads. Far above any screenshot the tutorial shows;
// a larger file is refused as a failed open.
inline constexpr std::size_t kMaxPictureFileBytes = 64u * 1024u * 1024u;

// The path with each component matched against its directory's entries when
// letters A to Z are compared without regard to case: an entry of exactly that
// name first, else the byte-wise smallest of the entries that match. Components
// "." and ".." stay as they are. nullopt when some component has no match;
// `folderMissing` then tells whether a folder on the way was missing (rather
// than the last component).
std::optional<std::string> resolveIgnoringCase(std::string_view path, bool* folderMissing = nullptr);

// The path expanded against the current working directory, "." and ".."
// components removed: what error messages show.
std::string fullPath(std::string_view path);

// Reads a whole picture file: the path unchanged first, then resolved without
// regard to letter case. Throws platform::Exception with the open-error message
// ("Datei %s kann nicht geöffnet werden. %s") when the file is missing, not a
// regular file, unreadable or larger than kMaxPictureFileBytes.
std::vector<std::uint8_t> readPictureFile(std::string_view path);

// Reads into the buffer it is given at most the count it is given, and returns
// the bytes read: 0 at the end of the file. It throws for a failed read.
using ReadSome = std::function<std::size_t(std::uint8_t* buffer, std::size_t count)>;

struct BoundedRead {
    enum Outcome { Read, TooLarge, OutOfMemory };
    Outcome outcome = Read;
    std::vector<std::uint8_t> data;  // the whole file, when it was read
};

// Reads an open file to its end through `readSome`, `reportedSize` being the
// size the system reports for it. A file above kMaxPictureFileBytes, also one
// that grew beyond it while it was read, is TooLarge; no more than one byte
// beyond the limit is ever held.
BoundedRead readBounded(std::uintmax_t reportedSize, const ReadSome& readSome);

}  // namespace platform
