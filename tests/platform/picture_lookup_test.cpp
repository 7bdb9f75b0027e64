// Finding a picture file: names without regard to letter case (A to Z only),
// the same choice every time where names differ only in case, the format by
// extension, and open errors that name the full path.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/files.h"
#include "support/fixture.h"
#include "support/open_errors.h"

namespace korvanth::testing {
namespace {

namespace fs = std::filesystem;

class PictureLookupTest : public TutorialTest {
protected:
    // A picture folder that holds exactly `files`, each containing its own name.
    void folderWith(const std::string& folder, std::initializer_list<std::string> files) {
        fs::remove_all(pictures());
        fs::create_directory(folder);
        for (const std::string& name : files) std::ofstream(fs::path(folder) / name) << name;
    }
    // Whether the file system tells names apart that differ only in case (it
    // does on Linux; on Windows one name stands for all of them).
    bool namesDifferInCase() {
        std::ofstream(pictures() / "case-probe") << "x";
        const bool differ = !fs::exists(pictures() / "CASE-PROBE");
        fs::remove(pictures() / "case-probe");
        return differ;
    }
    static std::string read(const std::string& path) {
        const std::vector<std::uint8_t> bytes = platform::readPictureFile(path);
        return std::string(bytes.begin(), bytes.end());
    }
};

TEST_F(PictureLookupTest, FindsNamesWithoutRegardToLetterCase) {
    struct Row {
        const char* scenario;
        std::string folder;
        std::initializer_list<std::string> files;
        std::string request;
        std::string opens;  // the file whose bytes the load reads; "" for none
        bool needsNamesThatDifferInCase = false;
    };
    const Row rows[] = {
        {"exact name", "pictures", {"Logo.jpg"}, "./pictures/Logo.jpg", "Logo.jpg"},
        {"campaign and mods name one file", "pictures", {"Logo.jpg"}, "./pictures/logo.jpg", "Logo.jpg"},
        {"any mix of case", "pictures", {"Wasser1_G.jpg"}, "./pictures/wASSER1_g.JPG", "Wasser1_G.jpg"},
        {"blank inside the name", "pictures", {"Map Content1_G.jpg"}, "./pictures/map content1_g.jpg",
         "Map Content1_G.jpg"},
        {"folder in another case", "Pictures", {"Hoehe1_G.jpg"}, "./pictures/Hoehe1_G.jpg", "Hoehe1_G.jpg"},
        {"folder and name in another case", "PICTURES", {"Hoehe1_G.jpg"}, "./pictures/hoehe1_g.jpg", "Hoehe1_G.jpg"},
        {"without the leading ./", "pictures", {"Natur1_G.jpg"}, "pictures/NATUR1_G.jpg", "Natur1_G.jpg"},
        {"the exact name wins", "pictures", {"logo.jpg", "Logo.jpg", "LOGO.jpg"}, "./pictures/logo.jpg", "logo.jpg", true},
        {"else the byte-wise smallest", "pictures", {"logo.jpg", "lOGO.jpg", "LoGo.jpg"}, "./pictures/Logo.jpg",
         "LoGo.jpg", true},
        {"only A to Z are folded", "pictures", {"h\xC3\xB6he.jpg"}, "./pictures/H\xC3\x96HE.jpg", ""},
        {"letters are not digits", "pictures", {"Objekt1_G.jpg"}, "./pictures/Objekt7_G.jpg", ""},
    };
    const bool caseSensitive = namesDifferInCase();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.scenario);
        if (row.needsNamesThatDifferInCase && !caseSensitive) {
            std::printf("[ skipped  ] %s: the file system folds case\n", row.scenario);
            continue;
        }
        folderWith(row.folder, row.files);
        if (row.opens.empty()) {
            EXPECT_THROW(read(row.request), platform::Exception);
        } else {
            EXPECT_EQ(read(row.request), row.opens);
        }
        fs::remove_all(row.folder);
        fs::create_directory(pictures());
    }
}

TEST_F(PictureLookupTest, OpenErrorsNameTheFullPathAndTheReason) {
    struct Row {
        const char* scenario;
        std::string request;
        Missing reason;
        std::string fullPath;  // relative to the working directory
    };
    const Row rows[] = {
        {"missing file", "./pictures/Nothing.jpg", Missing::File, "pictures/Nothing.jpg"},
        {"missing file, case ignored", "./PICTURES/nothing.JPG", Missing::File, "PICTURES/nothing.JPG"},
        {"missing folder", "./bilder/Logo.jpg", Missing::Folder, "bilder/Logo.jpg"},
        {"a file where a folder should be", "./pictures/Logo.jpg/x.jpg", Missing::Folder, "pictures/Logo.jpg/x.jpg"},
        {"dot segments removed", "./pictures/../pictures/./Nothing.jpg", Missing::File, "pictures/Nothing.jpg"},
    };
    // The system's words for the two reasons are pinned by each backend's tests;
    // here they must be two, and each row must give the right one.
    ASSERT_NE(missingReason(Missing::File), missingReason(Missing::Folder));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.scenario);
        try {
            read(row.request);
            ADD_FAILURE() << "loaded";
        } catch (const platform::Exception& e) {
            EXPECT_EQ(std::string(e.what()), openError(row.fullPath, missingReason(row.reason)));
        }
    }
}

TEST_F(PictureLookupTest, TheExtensionChoosesTheFormat) {
    struct Row {
        const char* request;
        std::string error;  // "" when the JPEG format loads it
    };
    const Row rows[] = {
        {"./pictures/Logo.jpg", ""},
        {"./pictures/Logo.JPG", ""},
        {"./pictures/Logo.jpeg", ""},
        {"./pictures/Logo.png", "Unbekannte Bilddateierweiterung (.png)"},
        {"./pictures/Logo.BMP", "Unbekannte Bilddateierweiterung (.bmp)"},
        {"./pictures/Logo", "Unbekannte Bilddateierweiterung (.)"},
        {"./pictures.jpg/Logo", "Unbekannte Bilddateierweiterung (.)"},
    };
    writePicture("Logo.jpeg", std::string());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.request);
        platform::TPicture picture;
        try {
            picture.LoadFromFile(row.request);
            EXPECT_EQ(row.error, "");
            EXPECT_EQ(picture.source(), row.request);
        } catch (const platform::Exception& e) {
            EXPECT_EQ(std::string(e.what()), row.error);
            EXPECT_EQ(picture.graphic(), nullptr);
        }
    }
}

}  // namespace
}  // namespace korvanth::testing
