/*
 * Turns a picture's path into the bytes of its file, or into an exception whose German text names
 * the full path and the reason. The path is tried as spelled first; where nothing is found there,
 * it is matched against the folders' real entries without regard to ASCII letter case and opened
 * once more. Failures travel upwards as OpenResult values and become exceptions in
 * readPictureFile, which also owns the open descriptor and closes it however it leaves.
 */
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/error.h"

namespace platform {

namespace {

// Only A to Z are folded, byte by byte, so the lengths must match and a UTF-8 "Ö" does not equal
// "ö".
bool sameIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// Why an open failed, in the wording the error box shows.
enum class Failure { None, FileNotFound, PathNotFound, System, Folder, NotRegular, TooLarge, InUse, OutOfMemory };

// Holds either an open descriptor with Failure::None, or -1 with a reason. Whoever receives the
// descriptor must close it.
struct OpenResult {
    int fd = -1;
    Failure failure = Failure::None;
    int error = 0;  // errno for Failure::System
};

std::string systemText(int error) {
    switch (error) {
        case ENOENT: return "Das System kann die angegebene Datei nicht finden";
        case ENOTDIR: return "Das System kann den angegebenen Pfad nicht finden";
        case EACCES:
        case EPERM: return "Zugriff verweigert";
        case ELOOP: return "Der Name der Datei kann vom System nicht aufgelöst werden";
        case ENAMETOOLONG: return "Der Dateiname oder die Erweiterung ist zu lang";
        case EMFILE:
        case ENFILE: return "Das System kann die Datei nicht öffnen";
        case EIO: return "Die Anforderung konnte wegen eines E/A-Gerätefehlers nicht ausgeführt werden";
        case ENOMEM: return "Nicht genügend Speicher verfügbar, um diesen Befehl zu verarbeiten";
        case EAGAIN: return "Der Prozess kann nicht auf die Datei zugreifen, da sie von einem anderen Prozess verwendet wird";
        default: return "Systemfehler Nummer " + std::to_string(error);
    }
}

// Failures found without an errno borrow the text of the nearest one, so that the same trouble
// reads the same however it was noticed.
std::string failureText(const OpenResult& result) {
    switch (result.failure) {
        case Failure::FileNotFound: return systemText(ENOENT);
        case Failure::PathNotFound: return systemText(ENOTDIR);
        case Failure::Folder: return "Der angegebene Name bezeichnet einen Ordner und keine Datei";
        case Failure::NotRegular: return "Die angegebene Datei ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket";
        case Failure::TooLarge:
            return "Die Datei ist größer als " + std::to_string(kMaxPictureFileBytes / (1024 * 1024)) +
                   " MB und wird als Bild nicht gelesen";
        case Failure::InUse: return systemText(EAGAIN);
        case Failure::OutOfMemory: return systemText(ENOMEM);
        case Failure::System: return systemText(result.error);
        case Failure::None: break;
    }
    return {};
}

// The message text without trailing blanks, line breaks and full stops.
std::string trimmed(std::string text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' ||
                             text.back() == '\n' || text.back() == '.'))
        text.pop_back();
    return text;
}

// Shows the path as the caller spelled it, made absolute, not the spelling that the case-blind
// search found.
[[noreturn]] void raiseOpenError(std::string_view path, const OpenResult& result) {
    throw Exception("Datei " + fullPath(path) + " kann nicht geöffnet werden. " + trimmed(failureText(result)));
}

Failure classify(const struct stat& info) {
    if (S_ISDIR(info.st_mode)) return Failure::Folder;
    if (!S_ISREG(info.st_mode)) return Failure::NotRegular;
    return Failure::None;
}

OpenResult fail(Failure failure, int error = 0) { return OpenResult{-1, failure, error}; }

// Opens a regular file for reading. Special files are refused before they are
// opened (opening a device can have effects of its own); O_NONBLOCK keeps a FIFO
// that appears between the check and the open from blocking the open.
OpenResult openRegular(const std::string& path) {
    struct stat info {};
    // stat follows symbolic links, so a link to a regular file is accepted.
    if (::stat(path.c_str(), &info) != 0) return fail(Failure::System, errno);
    if (const Failure f = classify(info); f != Failure::None) return fail(f);
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return fail(Failure::System, errno);
    // The name may lead to another file by now, so the check is repeated on what was really
    // opened.
    if (::fstat(fd, &info) != 0) {
        // Saved first, because close may overwrite errno.
        const int error = errno;
        ::close(fd);
        return fail(Failure::System, error);
    }
    if (const Failure f = classify(info); f != Failure::None) {
        ::close(fd);
        return fail(f);
    }
    // Writers that take an exclusive lock keep us out while they write; without
    // share modes this is the nearest the system comes to refusing a file held
    // open for writing.
    if (::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(fd);
        return fail(Failure::InUse);
    }
    // Other flock errors, such as a file system without locks, do not stop the read. A lock that
    // was taken lasts until the descriptor is closed.
    return OpenResult{fd};
}

OpenResult openPicture(std::string_view path) {
    const std::string unchanged(path);
    OpenResult result = openRegular(unchanged);
    // Another spelling can only help where the name was not found; a folder, a refused access or a
    // locked file is reported as it is.
    if (result.fd >= 0 || result.failure != Failure::System || (result.error != ENOENT && result.error != ENOTDIR))
        return result;
    bool folderMissing = false;
    const std::optional<std::string> resolved = resolveIgnoringCase(path, &folderMissing);
    if (!resolved) return fail(folderMissing ? Failure::PathNotFound : Failure::FileNotFound);
    result = openRegular(*resolved);
    // The search accepts a link whose target is gone, and a file can vanish after it, so the
    // second open may still find nothing.
    if (result.failure == Failure::System && result.error == ENOENT) return fail(Failure::FileNotFound);
    if (result.failure == Failure::System && result.error == ENOTDIR) return fail(Failure::PathNotFound);
    return result;
}

struct FdCloser {
    int fd;
    ~FdCloser() { ::close(fd); }
};

}  // namespace

// Rebuilds the path one component at a time, with prefix holding the part already matched. For
// "Pictures/a.JPG" beside a folder "pictures" that holds "A.jpg", prefix grows from "" to
// "pictures/" and then to "pictures/A.jpg".
std::optional<std::string> resolveIgnoringCase(std::string_view path, bool* folderMissing) {
    if (folderMissing != nullptr) *folderMissing = false;
    std::string prefix = path.starts_with('/') ? "/" : "";
    std::size_t pos = 0;
    while (pos <= path.size()) {
        std::size_t end = path.find('/', pos);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view component = path.substr(pos, end - pos);
        const bool last = end >= path.size();
        pos = end + 1;
        // Doubled slashes collapse here. After a trailing slash the last component is empty, so
        // prefix keeps its slash and a regular file named that way fails to open with ENOTDIR.
        if (component.empty()) continue;
        std::string candidate = prefix + std::string(component);
        struct stat info {};
        // An exact spelling wins without a folder scan. lstat looks at the entry itself, so a
        // dangling link counts as present.
        if (component != "." && component != ".." && ::lstat(candidate.c_str(), &info) != 0) {
            std::string best;
            DIR* dir = ::opendir(prefix.empty() ? "." : prefix.c_str());
            if (dir == nullptr) {
                // What should hold this component is no folder (or cannot be read).
                if (folderMissing != nullptr) *folderMissing = true;
                return std::nullopt;
            }
            while (const dirent* entry = ::readdir(dir)) {
                const std::string_view name(entry->d_name);
                // readdir gives no fixed order; taking the smallest name bytewise makes the choice
                // repeatable: "A.jpg" beats "a.jpg".
                if (sameIgnoringAsciiCase(name, component) && (best.empty() || name < best)) best = name;
            }
            ::closedir(dir);
            if (best.empty()) {
                // A missing final component means a missing file, an earlier one a missing folder.
                if (folderMissing != nullptr) *folderMissing = !last;
                return std::nullopt;
            }
            candidate = prefix + best;
        }
        prefix = last ? candidate : candidate + "/";
    }
    return prefix;
}

// Works on the text alone: "." and ".." are folded away, links are not followed, and the file need
// not exist. If the current folder cannot be determined, the path comes back unchanged.
std::string fullPath(std::string_view path) {
    std::error_code error;
    std::filesystem::path full = std::filesystem::absolute(std::filesystem::path(path), error);
    if (error) return std::string(path);
    return full.lexically_normal().string();
}

std::vector<std::uint8_t> readPictureFile(std::string_view path) {
    const OpenResult opened = openPicture(path);
    if (opened.fd < 0) raiseOpenError(path, opened);
    // Declared before anything below can throw, so the descriptor is closed on those ways out too.
    const FdCloser closer{opened.fd};

    struct stat info {};
    if (::fstat(opened.fd, &info) != 0) raiseOpenError(path, fail(Failure::System, errno));
    // st_size is signed; a negative value cast directly would become an enormous size.
    const std::uintmax_t reported = info.st_size > 0 ? static_cast<std::uintmax_t>(info.st_size) : 0;
    BoundedRead read = readBounded(reported, [&](std::uint8_t* buffer, std::size_t count) {
        for (;;) {
            // May deliver fewer bytes than asked for; 0 means the end of the file. A read
            // interrupted by a signal is simply repeated.
            const ssize_t got = ::read(opened.fd, buffer, count);
            if (got >= 0) return static_cast<std::size_t>(got);
            if (errno != EINTR) raiseOpenError(path, fail(Failure::System, errno));
        }
    });
    if (read.outcome == BoundedRead::TooLarge) raiseOpenError(path, fail(Failure::TooLarge));
    if (read.outcome == BoundedRead::OutOfMemory) raiseOpenError(path, fail(Failure::OutOfMemory));
    // A member of a local variable is not moved implicitly on return; without std::move the whole
    // picture would be copied.
    return std::move(read.data);
}

}  // namespace platform
