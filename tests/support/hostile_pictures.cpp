/*
 * Runs a table of cases against the picture loader and checks how each load and first decode end.
 * For each case it starts the program afresh, loads a good picture, lets the case put something at
 * Case.jpg, then loads that into the same picture object. A watchdog thread bounds the time, while
 * memory readings taken before and after bound the growth. The error text then decides which
 * checks apply: a new graphic after success, the old one after failure.
 */
#include "support/hostile_pictures.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <thread>

#include "platform/application.h"
#include "platform/picture.h"
#include "support/process_memory.h"

namespace korvanth::testing {

namespace fs = std::filesystem;

namespace {

// Aborts the test program, naming the case, if it does not finish in time: a
// load that blocks (on a FIFO, say) would otherwise hang the suite.
class Watchdog {
public:
    Watchdog(std::string what, std::chrono::seconds limit)
        : thread_([this, what = std::move(what), limit] {
              std::unique_lock lock(mutex_);
              // The predicate makes this return at once if the work ended before the thread got
              // here, and ignores spurious wake-ups; false means the limit passed with done_ still
              // unset.
              if (!done_cv_.wait_for(lock, limit, [this] { return done_; })) {
                  std::fprintf(stderr, "watchdog: '%s' still running after %lld s\n", what.c_str(),
                               static_cast<long long>(limit.count()));
                  std::abort();
              }
          }) {}
    // The flag is set under the mutex so that the wake-up cannot fall between the thread's check
    // and its wait. Joining keeps the members alive until the thread has finished with them.
    ~Watchdog() {
        {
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
    // Declared last because members are initialised in order: the thread starts at once and uses
    // the three above.
    std::thread thread_;
};

}  // namespace

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

void HostilePictureTest::expectDefinedOutcomes(const std::vector<HostileCase>& cases) {
    const bool canMeasurePeak = startNewPeak();
    for (const HostileCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsUnprivileged && privileged()) {
            std::printf("[ skipped  ] %s: this user reads any file\n", c.name);
            continue;
        }
        fresh();
        // A picture already on screen, which a failed load must leave there.
        platform::TPicture picture;
        picture.LoadFromFile("./pictures/Logo.jpg");
        const platform::TGraphic* before = picture.graphic();
        c.make(pictures());

        const long rssBefore = memoryKiB(Memory::Resident);
        ASSERT_GE(rssBefore, 0) << "the process's memory cannot be read, so its bound would not be checked";
        // Started again here so that the peak leaves out the fresh windows and the first picture.
        startNewPeak();
        std::string error;
        const platform::Bitmap* bitmap = nullptr;
        {
            Watchdog watchdog(c.name, std::chrono::seconds(30));
            try {
                picture.LoadFromFile("./pictures/Case.jpg");
            } catch (const platform::Exception& e) {
                error = e.what();
            }
            // Still under the watchdog, since the decode may be what takes long. The result is at
            // most 513 x 377: a 1000 x 300 picture is expected to give 513 x 300.
            if (error.empty()) bitmap = picture.graphic()->decoded(513, 377);
        }
        // Where the peak cannot be started anew (Windows), what the case still
        // holds afterwards: the file's bytes and the decoded part.
        const long growthKiB = memoryKiB(canMeasurePeak ? Memory::PeakResident : Memory::Resident) - rssBefore;

        std::string expected = c.error;
        if (const auto at = expected.find("{full}"); at != std::string::npos)
            expected.replace(at, 6, (fs::current_path() / "pictures" / "Case.jpg").make_preferred().string());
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
                    EXPECT_EQ(bitmap->width, std::min(513, graphic->width()));
                    EXPECT_EQ(bitmap->height, std::min(377, graphic->height()));
                    break;
            }
        } else if (expected.back() == '#') {
            // A prefix match: an expected "X #" accepts "X #53", whatever follows the sign.
            EXPECT_EQ(error.rfind(expected, 0), 0u) << error;
            EXPECT_EQ(picture.graphic(), before);
        } else {
            EXPECT_EQ(error, expected);
            EXPECT_EQ(picture.graphic(), before) << "a failed load keeps the previous picture";
        }
        EXPECT_LT(growthKiB, 16 * 1024) << "memory grew by " << growthKiB << " KiB";
        std::printf("[   case   ] %-45s %8ld KiB\n", c.name, growthKiB);
        if (c.cleanUp) c.cleanUp();
        std::error_code ignored;
        // symlink_status does not follow links, so permissions are given back only to a regular
        // file lying here itself, not to a link's target.
        if (fs::is_regular_file(fs::symlink_status(pictures() / "Case.jpg", ignored)))
            fs::permissions(pictures() / "Case.jpg", fs::perms::owner_all, ignored);
    }
}

}  // namespace korvanth::testing
