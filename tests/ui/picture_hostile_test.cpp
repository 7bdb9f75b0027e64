// Whatever lies at a picture path, a load and the first paint end in a defined
// way: an error at load with the previous picture kept, or a picture (possibly
// the placeholder), in bounded time and memory.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "platform/files.h"
#include "support/fixture.h"
#include "codec/jpeg_picture.h"
#include "support/process_memory.h"
#include "support/picture_samples.h"

namespace korvanth::testing {
namespace {

namespace fs = std::filesystem;
using namespace korvanth::samples;

// Aborts the test program, naming the case, if it does not finish in time: a
// load that blocks (on a FIFO, say) would otherwise hang the suite.
class Watchdog {
public:
    Watchdog(std::string what, std::chrono::seconds limit)
        : thread_([this, what = std::move(what), limit] {
              std::unique_lock lock(mutex_);
              // The predicate makes an early wake-up harmless and covers a case that finished
              // before this thread began to wait. The call returns false only when the limit has
              // passed with done_ still false.
              if (!done_cv_.wait_for(lock, limit, [this] { return done_; })) {
                  std::fprintf(stderr, "watchdog: '%s' still running after %lld s\n", what.c_str(),
                               static_cast<long long>(limit.count()));
                  // A load blocked in a system call cannot be ended from this thread, so the whole
                  // test program stops here and later cases do not run.
                  std::abort();
              }
          }) {}
    ~Watchdog() {
        {
            // Setting done_ under the mutex keeps the change from falling between the waiter's
            // check and its sleep. The notification would then be lost, and join() would sit out
            // the rest of the limit.
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        done_cv_.notify_all();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable done_cv_;
    bool done_ = false;
    // Declared last because members are built in declaration order: the thread starts at once and
    // uses the mutex, the condition variable and done_, which must exist by then.
    std::thread thread_;
};

using korvanth::testing::statusKiB;

// Resets the peak resident size, so that the peak after a case is that case's.
bool resetPeak() {
    // On Linux, writing 5 to this file resets the peak resident size, the VmHWM figure. The flush
    // forces the write out, so a refusal by the kernel shows in the stream's state and the
    // function returns false.
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return static_cast<bool>(clear);
}

// The test tells the three apart by two values. A null bitmap with width 0 is Nothing, a null
// bitmap with a width above 0 is Placeholder, and a bitmap is Pixels.
enum class Shows { Nothing, Placeholder, Pixels };

struct HostileCase {
    const char* name;
    // Puts something at ./pictures/Case.jpg (the picture folder is `folder`).
    std::function<void(const fs::path& folder)> make;
    // The open or JPEG error the load raises, "" when it loads; "{full}" stands
    // for the full path of the picture.
    std::string error;
    Shows shows = Shows::Nothing;  // after a successful load, at the first paint
    // File permissions do not stop root, so such a case is skipped when the effective user id is
    // 0.
    bool needsUnprivileged = false;
};

// The stream is a temporary, so it is flushed and closed when the statement ends, before a case
// goes on to change permissions or load the file. Zero bytes inside the string are written like
// any others.
void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

const std::string kOpen = "Datei {full} kann nicht geöffnet werden. ";

// A writer's descriptor held open (and locked) while a case runs.
int heldByWriter = -1;

std::vector<HostileCase> hostileCases() {
    // The lambdas below capture this sample by value, because they run after this function has
    // returned.
    const std::string picture = makeJpeg({.width = 600, .height = 400});
    return {
        {"missing file", [](const fs::path&) {}, kOpen + "Das System kann die angegebene Datei nicht finden"},
        {"missing folder", [](const fs::path& folder) { fs::remove_all(folder); },
         kOpen + "Das System kann den angegebenen Pfad nicht finden"},
        {"folder named like a picture", [](const fs::path& folder) { fs::create_directory(folder / "Case.jpg"); },
         kOpen + "Der angegebene Name bezeichnet einen Ordner und keine Datei"},
        {"FIFO", [](const fs::path& folder) { ASSERT_EQ(::mkfifo((folder / "Case.jpg").c_str(), 0644), 0); },
         kOpen + "Die angegebene Datei ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket"},
        {"endless device", [](const fs::path& folder) { fs::create_symlink("/dev/zero", folder / "Case.jpg"); },
         kOpen + "Die angegebene Datei ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket"},
        {"dangling symlink", [](const fs::path& folder) { fs::create_symlink("nowhere.jpg", folder / "Case.jpg"); },
         kOpen + "Das System kann die angegebene Datei nicht finden"},
        {"looping symlink",
         [](const fs::path& folder) {
             // The two links name each other, so following either one never reaches a file. A link
             // may be made before its target exists, which lets the first be created while it
             // still dangles.
             fs::create_symlink("Loop.jpg", folder / "Case.jpg");
             fs::create_symlink("Case.jpg", folder / "Loop.jpg");
         },
         kOpen + "Der Name der Datei kann vom System nicht aufgelöst werden"},
        {"unreadable file",
         [picture](const fs::path& folder) {
             // The content goes in first, since the file could not be opened for writing once its
             // permissions are gone. The test gives them back after the case.
             writeFile(folder / "Case.jpg", picture);
             fs::permissions(folder / "Case.jpg", fs::perms::none);
         },
         kOpen + "Zugriff verweigert", Shows::Nothing, true},
        {"locked by a writer",
         [picture](const fs::path& folder) {
             writeFile(folder / "Case.jpg", picture);
             // A flock lock belongs to the open file description, so it conflicts with a lock
             // asked for through a separate open, even in the same process. Closing the descriptor
             // would drop it, hence the variable that outlives this lambda.
             heldByWriter = ::open((folder / "Case.jpg").c_str(), O_WRONLY);
             ASSERT_GE(heldByWriter, 0);
             ASSERT_EQ(::flock(heldByWriter, LOCK_EX), 0);
         },
         kOpen + "Der Prozess kann nicht auf die Datei zugreifen, da sie von einem anderen Prozess verwendet wird"},
        {"several gigabytes (sparse)",
         [](const fs::path& folder) {
             std::FILE* file = std::fopen((folder / "Case.jpg").c_str(), "wb");
             ASSERT_NE(file, nullptr);
             // Extending the file by truncation writes no data, so a file system with sparse files
             // spends next to nothing on these 6,442,450,944 bytes. The LL suffix keeps the
             // product from overflowing an int.
             ASSERT_EQ(::ftruncate(::fileno(file), 6LL * 1024 * 1024 * 1024), 0);
             std::fclose(file);
         },
         kOpen + "Die Datei ist größer als 64 MB und wird als Bild nicht gelesen"},
        {"one byte over the cap",
         [](const fs::path& folder) {
             std::FILE* file = std::fopen((folder / "Case.jpg").c_str(), "wb");
             ASSERT_NE(file, nullptr);
             // This is the smallest size that must be refused. It follows the program's constant,
             // but the expected message spells out 64 MB and has to change along with that
             // constant.
             ASSERT_EQ(::ftruncate(::fileno(file), static_cast<off_t>(platform::kMaxPictureFileBytes) + 1), 0);
             std::fclose(file);
         },
         kOpen + "Die Datei ist größer als 64 MB und wird als Bild nicht gelesen"},
        {"empty file", [](const fs::path& folder) { writeFile(folder / "Case.jpg", ""); }, "", Shows::Nothing},
        {"bitmap named .jpg", [](const fs::path& folder) { writeFile(folder / "Case.jpg", makeBmp(40, 30)); },
         "JPEG-Fehler #53"},
        {"PNG named .jpg", [](const fs::path& folder) { writeFile(folder / "Case.jpg", makePngStart()); },
         "JPEG-Fehler #53"},
        {"only the start-of-image marker",
         [](const fs::path& folder) { writeFile(folder / "Case.jpg", std::string("\xFF\xD8", 2)); },
         "JPEG-Fehler #51"},
        {"header declares no width",
         [picture](const fs::path& folder) { writeFile(folder / "Case.jpg", withDimensions(picture, 0, 400)); },
         "JPEG-Fehler #32"},
        {"cut inside the header",
         [picture](const fs::path& folder) { writeFile(folder / "Case.jpg", picture.substr(0, 120)); },
         "JPEG-Fehler #"},
        {"cut inside the picture data",
         [picture](const fs::path& folder) { writeFile(folder / "Case.jpg", picture.substr(0, picture.size() / 2)); },
         "", Shows::Pixels},
        {"header declares 65500 x 65500 (baseline)",
         [](const fs::path& folder) {
             // The declared size is 4,290,250,000 pixels, about 17 GB at four bytes each, while
             // the data comes from a 64 x 64 picture. The box-sized bitmap must therefore be made
             // without holding the full picture.
             writeFile(folder / "Case.jpg", withDimensions(makeJpeg({.width = 64, .height = 64}), 65500, 65500));
         },
         "", Shows::Pixels},
        {"header declares 65500 x 65500 (progressive)",
         [](const fs::path& folder) {
             // Progressive scans each refine the whole picture, so a decoder has to keep
             // coefficients for the full declared size. Here the load succeeds and the placeholder
             // is expected instead of pixels.
             writeFile(folder / "Case.jpg",
                       withDimensions(makeJpeg({.width = 64, .height = 64, .progressive = true}), 65500, 65500));
         },
         "", Shows::Placeholder},
        {"progressive with 190 scans",
         [](const fs::path& folder) {
             writeFile(folder / "Case.jpg", makeJpeg({.width = 96, .height = 64, .everyCoefficientItsOwnScan = true}));
         },
         "", Shows::Placeholder},
        {"progressive, second scan broken",
         [](const fs::path& folder) {
             // The damage lies behind the header, so the load itself raises no error. The fault
             // shows only when pixels are asked for, as a null bitmap with the width still known.
             writeFile(folder / "Case.jpg", withBrokenSecondScan(makeJpeg({.width = 96, .height = 64, .progressive = true})));
         },
         "", Shows::Placeholder},
        {"greyscale", [](const fs::path& folder) { writeFile(folder / "Case.jpg", makeJpeg({.colours = Colours::Grey})); },
         "", Shows::Pixels},
        {"CMYK", [](const fs::path& folder) { writeFile(folder / "Case.jpg", makeJpeg({.colours = Colours::Cmyk})); },
         "", Shows::Pixels},
    };
}

class PictureHostileTest : public TutorialTest {};

TEST_F(PictureHostileTest, EveryFileAtAPicturePathHasADefinedOutcome) {
    // This first call finds out whether the peak can be reset at all. If not, growth is measured
    // from the current resident size, which misses memory already given back.
    const bool canMeasurePeak = resetPeak();
    for (const HostileCase& c : hostileCases()) {
        SCOPED_TRACE(c.name);
        if (c.needsUnprivileged && ::geteuid() == 0) {
            std::printf("[ skipped  ] %s: root reads any file\n", c.name);
            continue;
        }
        fresh();
        // A picture already on screen, which a failed load must leave there.
        platform::TPicture picture;
        // Loaded before the case is set up, because a case may remove the whole picture folder.
        // The graphic's address then serves to tell a kept picture from a replaced one.
        picture.LoadFromFile("./pictures/Logo.jpg");
        const platform::TGraphic* before = picture.graphic();
        c.make(pictures());

        const long rssBefore = statusKiB("VmRSS");
        resetPeak();
        std::string error;
        const platform::Bitmap* bitmap = nullptr;
        {
            // The inner block ends the watchdog right after the load and the decode, so the 30
            // seconds cover those two together and none of the checks below.
            Watchdog watchdog(c.name, std::chrono::seconds(30));
            try {
                picture.LoadFromFile("./pictures/Case.jpg");
            } catch (const platform::Exception& e) {
                error = e.what();
            }
            // After a failed load the picture still holds the logo, and decoding that would say
            // nothing about the case.
            if (error.empty()) bitmap = picture.graphic()->decoded(513, 377);
        }
        const long growthKiB = statusKiB(canMeasurePeak ? "VmHWM" : "VmRSS") - rssBefore;

        std::string expected = c.error;
        if (const auto at = expected.find("{full}"); at != std::string::npos)
            expected.replace(at, 6, fs::current_path().string() + "/pictures/Case.jpg");
        // The empty string is dealt with first because back() in the next branch needs at least
        // one character.
        if (expected.empty()) {
            EXPECT_EQ(error, "");
            ASSERT_NE(picture.graphic(), before) << "a successful load installs the new picture";
            const platform::TGraphic* graphic = picture.graphic();
            switch (c.shows) {
                case Shows::Nothing:
                    EXPECT_EQ(bitmap, nullptr);
                    EXPECT_EQ(graphic->width(), 0) << "nothing to show, not even a placeholder";
                    break;
                case Shows::Placeholder:
                    EXPECT_EQ(bitmap, nullptr);
                    EXPECT_GT(graphic->width(), 0) << "the placeholder takes the header's size";
                    break;
                case Shows::Pixels:
                    ASSERT_NE(bitmap, nullptr);
                    // The bitmap is limited by both the box and the picture: a 600 x 400 picture
                    // gives 513 x 377, and a narrower one would keep its own width.
                    EXPECT_EQ(bitmap->width, std::min(513, graphic->width()));
                    EXPECT_EQ(bitmap->height, std::min(377, graphic->height()));
                    break;
            }
        } else if (expected.back() == '#') {
            // An expected text ending in # leaves the error number open. Searching backwards from
            // position 0 can match only at the start, so this is a prefix test.
            EXPECT_EQ(error.rfind(expected, 0), 0u) << error;
            EXPECT_EQ(picture.graphic(), before);
        } else {
            EXPECT_EQ(error, expected);
            EXPECT_EQ(picture.graphic(), before) << "a failed load keeps the previous picture";
        }
        // The limit is 16 MiB above the resident size before the load. Reading a file of 64 MB
        // whole would already break it.
        EXPECT_LT(growthKiB, 16 * 1024) << "memory grew by " << growthKiB << " KiB";
        std::printf("[   case   ] %-45s %8ld KiB\n", c.name, growthKiB);
        // The exchange sets the variable to -1 as the descriptor is closed, so a later case does
        // not close the same number again. Closing also releases the lock.
        if (heldByWriter >= 0) ::close(std::exchange(heldByWriter, -1));
        // symlink_status looks at the link itself, so a case that links to /dev/zero does not get
        // that device's permissions changed.
        if (fs::is_regular_file(fs::symlink_status(pictures() / "Case.jpg")))
            fs::permissions(pictures() / "Case.jpg", fs::perms::owner_all);
    }
}

// Greyscale and CMYK pictures show their colours, not libjpeg's raw samples.
TEST_F(PictureHostileTest, GreyAndCmykPicturesShowTheirColours) {
    struct Row {
        const char* name;
        JpegRecipe recipe;
        std::uint8_t r, g, b;  // what the box shows
    };
    // Each row is one flat colour, so a single pixel can stand for the whole picture.
    const Row rows[] = {
        {"grey", {.colours = Colours::Grey, .solid = true, .g = 90}, 90, 90, 90},
        {"CMYK, Adobe inverted", {.colours = Colours::Cmyk, .solid = true, .r = 200, .g = 50, .b = 20}, 200, 50, 20},
        {"RGB", {.solid = true, .r = 30, .g = 160, .b = 240}, 30, 160, 240},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        writePicture("Solid.jpg", makeJpeg(row.recipe));
        platform::TPicture picture;
        picture.LoadFromFile("./pictures/Solid.jpg");
        auto* jpeg = dynamic_cast<JpegGraphic*>(picture.graphic());
        ASSERT_NE(jpeg, nullptr);
        EXPECT_EQ(jpeg->grayscale(), row.recipe.colours == Colours::Grey);
        const platform::Bitmap* bitmap = jpeg->decoded(513, 377);
        ASSERT_NE(bitmap, nullptr);
        // The pixel is laid out as alpha, red, green, blue from the top byte down: an opaque 30,
        // 160, 240 is 0xFF1EA0F0. JPEG coding is lossy, hence the tolerance of 3 on each colour.
        const std::uint32_t pixel = bitmap->at(10, 10);
        EXPECT_EQ(pixel >> 24, 0xFFu) << "opaque";
        EXPECT_NEAR(static_cast<int>((pixel >> 16) & 0xFF), row.r, 3);
        EXPECT_NEAR(static_cast<int>((pixel >> 8) & 0xFF), row.g, 3);
        EXPECT_NEAR(static_cast<int>(pixel & 0xFF), row.b, 3);
    }
}

}  // namespace
}  // namespace korvanth::testing
