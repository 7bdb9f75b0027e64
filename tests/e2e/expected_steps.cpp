// Prints what the main window must show on one page while a reader walks it,
// straight from the step tables, for end-to-end tests that check a real window:
//   expected_steps de|en ground|space PAGE NEXTS
// chooses the language, skips the introduction and chooses the map kind, then
// presses the page's Next NEXTS times. After the choice and after each Next it
// prints the page's picture path and its text box's lines, joined by "\n" (a
// backslash written as "\\"):
//   picture ./pictures/Map Content1_G.jpg
//   text First line\nSecond line
#include "engine/events.h"
#include "engine/steps.h"
#include "scripts/recorded_window.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace korvanth;

void print(const RecordedWindow& view, int page) {
    std::printf("picture %s\n", view.pictureOf(chapter(page).image).c_str());
    std::string text;
    for (const std::string& line : view.linesOf(chapter(page).memo)) {
        if (!text.empty())
            text += "\\n";
        for (char c : line)
            text += c == '\\' ? std::string("\\\\") : std::string(1, c);
    }
    std::printf("text %s\n", text.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: expected_steps de|en ground|space PAGE NEXTS\n");
        return 2;
    }
    const std::string_view language = argv[1], kind = argv[2];
    const int page = std::atoi(argv[3]), nexts = std::atoi(argv[4]);
    TutorialState state;
    RecordedWindow view;
    resetForStart(state);
    chooseLanguage(state, language == "de" ? Language::German : Language::English);
    steps(state, view);
    skipIntroduction(state);
    steps(state, view);
    chooseMapKind(state, kind == "space" ? MapKind::Space : MapKind::Ground);
    steps(state, view);
    print(view, page);
    for (int i = 0; i < nexts; ++i) {
        nextStep(state, page);
        steps(state, view);
        print(view, page);
    }
    return 0;
}
