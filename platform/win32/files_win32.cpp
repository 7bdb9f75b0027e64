// Reading picture files on Windows. Every name on the way is looked up in its
// folder's listing, A to Z compared without regard to case, so that the same
// file is chosen as on Linux even where a folder holds names that differ only in
// case; and since only real directory entries are opened, a device name such as
// CON or NUL never reaches the device. Paths go to the system in their long
// form ("\\?\"), so a deep working folder works and an overlong path fails with
// the system's own error instead of being cut.
#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/win32/text.h"

namespace platform {

namespace {

using win32::systemMessage;
using win32::utf8;
using win32::wide;

// The longest path the system takes in its long form.
constexpr std::size_t kLongestPath = 32767;

bool isSeparator(wchar_t c) { return c == L'/' || c == L'\\'; }

bool sameIgnoringAsciiCase(std::wstring_view a, std::wstring_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        wchar_t x = a[i], y = b[i];
        if (x >= L'A' && x <= L'Z') x = static_cast<wchar_t>(x - L'A' + L'a');
        if (y >= L'A' && y <= L'Z') y = static_cast<wchar_t>(y - L'A' + L'a');
        if (x != y) return false;
    }
    return true;
}

std::wstring currentFolder() {
    const DWORD needed = GetCurrentDirectoryW(0, nullptr);
    std::wstring folder(needed, L'\0');
    const DWORD length = GetCurrentDirectoryW(needed, folder.data());
    folder.resize(length < needed ? length : 0);
    return folder;
}

// A path taken apart: the folder it starts from (the working folder, or a
// drive's or share's root), ending in a separator, and the names below it, with
// "." and ".." already taken out.
struct PathParts {
    std::wstring base;
    std::vector<std::wstring> names;
    std::wstring joined() const {
        std::wstring path = base;
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (i > 0) path += L'\\';
            path += names[i];
        }
        return path;
    }
};

PathParts split(std::wstring_view path) {
    PathParts parts;
    std::size_t pos = 0;
    if (path.size() >= 2 && path[1] == L':' && ((path[0] >= L'A' && path[0] <= L'Z') || (path[0] >= L'a' && path[0] <= L'z')) &&
        (path.size() == 2 || isSeparator(path[2]))) {
        parts.base = std::wstring(path.substr(0, 2)) + L'\\';
        pos = 3;
    } else if (path.size() >= 2 && isSeparator(path[0]) && isSeparator(path[1])) {
        // \\server\share\ : the share is the root.
        std::size_t end = 2;
        for (int part = 0; part < 2 && end < path.size(); ++part) {
            while (end < path.size() && !isSeparator(path[end])) ++end;
            if (part == 0 && end < path.size()) ++end;
        }
        parts.base = L"\\\\" + std::wstring(path.substr(2, end - 2)) + L'\\';
        std::replace(parts.base.begin(), parts.base.end(), L'/', L'\\');
        pos = end + 1;
    } else if (!path.empty() && isSeparator(path[0])) {
        const std::wstring folder = currentFolder();
        parts.base = folder.size() >= 2 && folder[1] == L':' ? folder.substr(0, 2) + L'\\' : L"\\";
        pos = 1;
    } else {
        parts.base = currentFolder();
        if (parts.base.empty() || !isSeparator(parts.base.back())) parts.base += L'\\';
    }
    while (pos < path.size()) {
        std::size_t end = pos;
        while (end < path.size() && !isSeparator(path[end])) ++end;
        const std::wstring_view name = path.substr(pos, end - pos);
        pos = end + 1;
        if (name.empty() || name == L".") continue;
        if (name == L"..") {
            if (!parts.names.empty()) {
                parts.names.pop_back();
            } else {
                // Above the working folder: its parent, but never above the root.
                const std::size_t cut = parts.base.find_last_of(L'\\', parts.base.size() - 2);
                if (cut != std::wstring::npos && cut + 1 >= 3) parts.base.resize(cut + 1);
            }
            continue;
        }
        parts.names.emplace_back(name);
    }
    return parts;
}

// The form the system takes without a length limit and without reading device
// names into it.
std::wstring longForm(const std::wstring& path) {
    if (path.starts_with(L"\\\\?\\")) return path;
    if (path.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + path.substr(2);
    return L"\\\\?\\" + path;
}

enum class Failure { None, FileNotFound, PathNotFound, System, Folder, NotRegular, TooLarge, OutOfMemory };

struct Lookup {
    std::wstring path;  // the full path of the entry found
    Failure failure = Failure::None;
    DWORD error = 0;  // for Failure::System
};

// Looks every name up in its folder: the entry of exactly that name, else the
// smallest of those that equal it with A to Z folded.
Lookup lookUp(const PathParts& parts) {
    Lookup result;
    result.path = parts.base;
    if (parts.joined().size() + 8 > kLongestPath) return {parts.joined(), Failure::System, ERROR_FILENAME_EXCED_RANGE};
    for (std::size_t i = 0; i < parts.names.size(); ++i) {
        const std::wstring& name = parts.names[i];
        const bool last = i + 1 == parts.names.size();
        WIN32_FIND_DATAW entry;
        HANDLE find = FindFirstFileExW(longForm(result.path + L"*").c_str(), FindExInfoBasic, &entry,
                                       FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
        if (find == INVALID_HANDLE_VALUE) {
            const DWORD error = GetLastError();
            if (error == ERROR_ACCESS_DENIED) return {parts.joined(), Failure::System, error};
            return {parts.joined(), Failure::PathNotFound};
        }
        std::optional<std::wstring> best;
        DWORD attributes = 0;
        do {
            const std::wstring_view found(entry.cFileName);
            if (!sameIgnoringAsciiCase(found, name)) continue;
            if (found == name) {
                best = std::wstring(found);
                attributes = entry.dwFileAttributes;
                break;
            }
            if (!best || found < *best) {
                best = std::wstring(found);
                attributes = entry.dwFileAttributes;
            }
        } while (FindNextFileW(find, &entry));
        FindClose(find);
        if (!best) return {parts.joined(), last ? Failure::FileNotFound : Failure::PathNotFound};
        result.path += *best;
        const bool folder = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        if (!last) {
            if (!folder) return {parts.joined(), Failure::PathNotFound};
            result.path += L'\\';
        } else if (folder) {
            return {parts.joined(), Failure::Folder};
        } else if ((attributes & FILE_ATTRIBUTE_DEVICE) != 0) {
            return {parts.joined(), Failure::NotRegular};
        }
    }
    if (parts.names.empty()) return {parts.joined(), Failure::Folder};
    return result;
}

std::string failureText(Failure failure, DWORD error) {
    switch (failure) {
        case Failure::FileNotFound: return systemMessage(ERROR_FILE_NOT_FOUND);
        case Failure::PathNotFound: return systemMessage(ERROR_PATH_NOT_FOUND);
        case Failure::Folder: return "Der angegebene Name bezeichnet einen Ordner und keine Datei";
        case Failure::NotRegular:
            return "Die angegebene Datei ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket";
        case Failure::TooLarge:
            return "Die Datei ist größer als " + std::to_string(kMaxPictureFileBytes / (1024 * 1024)) +
                   " MB und wird als Bild nicht gelesen";
        case Failure::OutOfMemory: return systemMessage(ERROR_NOT_ENOUGH_MEMORY);
        case Failure::System: return systemMessage(error);
        case Failure::None: break;
    }
    return {};
}

[[noreturn]] void raiseOpenError(std::string_view path, Failure failure, DWORD error = 0) {
    throw Exception("Datei " + fullPath(path) + " kann nicht geöffnet werden. " + failureText(failure, error));
}

// Others may read the file while it is open here, but not write it; a file
// that someone holds open for writing is refused with a sharing violation.
HANDLE openForReading(const std::wstring& path) {
    return CreateFileW(longForm(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
}

// Whether the file opened carries exactly the names asked for, letter case
// included: the system finds names without regard to case, and where a folder
// holds several that differ only in case, the listing must choose.
bool opened(HANDLE file, const PathParts& parts) {
    std::wstring name(kLongestPath, L'\0');
    const DWORD length = GetFinalPathNameByHandleW(file, name.data(), static_cast<DWORD>(name.size()), FILE_NAME_NORMALIZED);
    if (length == 0 || length >= name.size()) return false;
    name.resize(length);
    std::wstring expected;
    for (const std::wstring& part : parts.names) expected += L'\\' + part;
    return name.size() >= expected.size() && name.compare(name.size() - expected.size(), expected.size(), expected) == 0;
}

struct HandleCloser {
    HANDLE handle;
    ~HandleCloser() { CloseHandle(handle); }
};

}  // namespace

std::optional<std::string> resolveIgnoringCase(std::string_view path, bool* folderMissing) {
    const Lookup found = lookUp(split(wide(path)));
    if (folderMissing != nullptr) *folderMissing = found.failure == Failure::PathNotFound;
    if (found.failure == Failure::FileNotFound || found.failure == Failure::PathNotFound) return std::nullopt;
    return utf8(found.path);
}

std::string fullPath(std::string_view path) { return utf8(split(wide(path)).joined()); }

std::vector<std::uint8_t> readPictureFile(std::string_view path) {
    const PathParts parts = split(wide(path));
    if (parts.joined().size() + 8 > kLongestPath) raiseOpenError(path, Failure::System, ERROR_FILENAME_EXCED_RANGE);
    // The path as given first: where the file opened has exactly the names
    // asked for, no listing is needed. Otherwise the folders' listings choose.
    HANDLE file = openForReading(parts.joined());
    DWORD error = file == INVALID_HANDLE_VALUE ? GetLastError() : ERROR_SUCCESS;
    if (file != INVALID_HANDLE_VALUE && !opened(file, parts)) {
        CloseHandle(file);
        file = INVALID_HANDLE_VALUE;
        error = ERROR_FILE_NOT_FOUND;
    }
    if (file == INVALID_HANDLE_VALUE) {
        if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND && error != ERROR_INVALID_NAME &&
            error != ERROR_ACCESS_DENIED)
            raiseOpenError(path, Failure::System, error);
        // A folder is refused with "access denied"; its listing tells it apart.
        const Lookup found = lookUp(parts);
        if (found.failure != Failure::None) raiseOpenError(path, found.failure, found.error);
        file = openForReading(found.path);
        if (file == INVALID_HANDLE_VALUE) raiseOpenError(path, Failure::System, GetLastError());
    }
    const HandleCloser closer{file};
    if (GetFileType(file) != FILE_TYPE_DISK) raiseOpenError(path, Failure::NotRegular);

    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file, &size)) raiseOpenError(path, Failure::System, GetLastError());
    BoundedRead read = readBounded(static_cast<std::uintmax_t>(size.QuadPart), [&](std::uint8_t* buffer, std::size_t count) {
        DWORD got = 0;
        if (!ReadFile(file, buffer, static_cast<DWORD>(std::min<std::size_t>(count, 1u << 24)), &got, nullptr))
            raiseOpenError(path, Failure::System, GetLastError());
        return static_cast<std::size_t>(got);
    });
    if (read.outcome == BoundedRead::TooLarge) raiseOpenError(path, Failure::TooLarge);
    if (read.outcome == BoundedRead::OutOfMemory) raiseOpenError(path, Failure::OutOfMemory);
    return std::move(read.data);
}

}  // namespace platform
