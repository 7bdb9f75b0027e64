// Writes the tutorial as a handbook: an HTML page per language and map kind, one
// per secondary tutorial and language, an index in both languages, a printable
// PDF per language and map kind, and a copy of the picture folder beside them.
//   korvanth-handbook PICTURE_FOLDER OUTPUT_FOLDER
#include <QGuiApplication>
#include <QImageReader>
#include <exception>
#include <filesystem>
#include <iostream>
#include <vector>

#include "handbook/pages.h"
#include "handbook/pdf.h"
#include "handbook/recording.h"
#include "scripts/secondary.h"

namespace fs = std::filesystem;
using namespace korvanth;
using namespace korvanth::handbook;

namespace {

// Copies the picture folder's JPEG files beside the pages and notes their sizes.
PictureSet copyPictures(const fs::path& from, const fs::path& to) {
    PictureSet set;
    fs::create_directories(to);
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".jpg") continue;
        const std::string name = entry.path().filename().string();
        const QSize size = QImageReader(QString::fromStdString(entry.path().string())).size();
        if (!size.isValid()) throw std::runtime_error("cannot read the size of " + entry.path().string());
        fs::copy_file(entry.path(), to / name, fs::copy_options::overwrite_existing);
        set.add(name, size.width(), size.height());
    }
    return set;
}

const char* code(Language language) { return language == Language::German ? "de" : "en"; }

void generate(const fs::path& pictureDir, const fs::path& out) {
    fs::create_directories(out);
    const PictureSet pictures = copyPictures(pictureDir, out / "pictures");

    struct Secondary {
        SecondaryKind kind;
        const char* file;
    };
    const Secondary secondaries[] = {
        {SecondaryKind::GalacticConquest, "galactic-conquest"},
        {SecondaryKind::Campaign, "campaign"},
        {SecondaryKind::Mods, "mods"},
    };

    std::vector<Page> pages;
    std::vector<IndexSection> sections;
    pages.reserve(10);
    for (Language language : {Language::German, Language::English}) {
        IndexSection section{language, {}, {}, {}};
        for (MapKind kind : {MapKind::Ground, MapKind::Space}) {
            MainTutorial tutorial = recordMainWindow(language, kind);
            const std::string name = std::string(code(language)) + (kind == MapKind::Ground ? "-ground" : "-space");
            Page page{language, name + ".html", name + ".pdf",
                      kind == MapKind::Ground ? tutorial.names.ground : tutorial.names.space,
                      std::move(tutorial.chapters)};
            writePage(out, page, pictures);
            writePdf(out, page, out / "pictures", pictures);
            section.advanced = tutorial.names.advanced;
            pages.push_back(std::move(page));
            section.main.push_back(&pages.back());
        }
        for (const Secondary& s : secondaries) {
            Page page{language, std::string(code(language)) + "-" + s.file + ".html", "",
                      std::string(secondaryTitle(language, s.kind)), {recordSecondary(language, s.kind)}};
            writePage(out, page, pictures);
            pages.push_back(std::move(page));
            section.secondary.push_back(&pages.back());
        }
        sections.push_back(std::move(section));
    }
    writeStyleSheet(out);
    // Last, so that a build that stops half-way leaves no index behind.
    writeIndex(out, sections);
}

}  // namespace

int main(int argc, char** argv) {
    // Nothing is shown: the PDF writer needs fonts, not a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::cerr << "usage: korvanth-handbook PICTURE_FOLDER OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        generate(argv[1], argv[2]);
    } catch (const std::exception& e) {
        std::cerr << "korvanth-handbook: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
