// Writes the tutorial as a handbook: an HTML page and a printable PDF per
// language and map kind and per secondary tutorial and language, a page of the
// installation hint per language, an index in both languages, and a copy of the
// picture folder beside them.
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
#include "scripts/installation.h"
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
    PictureSet pictures = copyPictures(pictureDir, out / "pictures");
    pictures.readCaptions(pictureDir / "CAPTIONS.md");

    struct Secondary {
        SecondaryKind kind;
        const char* file;
    };
    const Secondary secondaries[] = {
        {SecondaryKind::GalacticConquest, "galactic-conquest"},
        {SecondaryKind::Campaign, "campaign"},
        {SecondaryKind::Mods, "mods"},
    };
    const Language languages[] = {Language::German, Language::English};

    // Every page first, so that each can link to its counterpart in the other language.
    std::vector<Page> pages;
    pages.reserve(10);
    std::vector<IndexSection> sections;
    std::vector<InstallationPage> installations;
    installations.reserve(2);
    for (Language language : languages) {
        IndexSection section{language, {}, {}, {}, nullptr};
        for (MapKind kind : {MapKind::Ground, MapKind::Space}) {
            MainTutorial tutorial = recordMainWindow(language, kind);
            const std::string name = std::string(code(language)) + (kind == MapKind::Ground ? "-ground" : "-space");
            pages.push_back({language, name + ".html", name + ".pdf",
                             kind == MapKind::Ground ? tutorial.names.ground : tutorial.names.space,
                             std::move(tutorial.chapters)});
            section.advanced = tutorial.names.advanced;
            if (kind == MapKind::Ground) {
                installations.push_back({language, std::string(code(language)) + "-installation.html",
                                         tutorial.names.installation, installationMessage(language),
                                         std::string(code(language == Language::German ? Language::English
                                                                                        : Language::German)) +
                                             "-installation.html"});
                section.installation = &installations.back();
            }
            section.main.push_back(&pages.back());
        }
        for (const Secondary& s : secondaries) {
            const std::string name = std::string(code(language)) + "-" + s.file;
            pages.push_back({language, name + ".html", name + ".pdf", std::string(secondaryTitle(language, s.kind)),
                             {recordSecondary(language, s.kind)}});
            section.secondary.push_back(&pages.back());
        }
        sections.push_back(std::move(section));
    }
    const std::size_t perLanguage = pages.size() / 2;
    for (std::size_t i = 0; i < perLanguage; ++i) {
        pages[i].other = &pages[i + perLanguage];
        pages[i + perLanguage].other = &pages[i];
    }
    std::vector<SearchEntry> german, english;
    auto indexOf = [&](Language language) -> std::vector<SearchEntry>& {
        return language == Language::German ? german : english;
    };
    for (const Page& page : pages) {
        writePage(out, page, pictures, indexOf(page.language));
        writePdf(out, page, out / "pictures", pictures);
    }
    for (const InstallationPage& page : installations) writeInstallationPage(out, page, indexOf(page.language));
    writeSearchIndex(out, Language::German, german);
    writeSearchIndex(out, Language::English, english);
    writeStyleSheet(out);
    writeScript(out);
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
