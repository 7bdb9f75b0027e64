#pragma once
// The handbook's view of the tutorial: the program's own render passes run into
// targets that record instead of drawing, walked step by step as the reader's
// Next clicks would walk them.
#include <string>
#include <vector>

#include "engine/tutorial_state.h"

namespace korvanth::handbook {

// One step as its text box and picture box show it after the pass that renders it.
struct Step {
    std::vector<std::string> lines;
    std::string picture;  // the picture name the box shows, "" for none
    int pictureAt = -1;   // lines the pass had added when it loaded the picture; -1 when it loaded none
};

struct Chapter {
    int page = -1;            // main-window page; -1 for a secondary tutorial
    std::string caption;      // the page's tab caption
    std::vector<Step> steps;  // in the order the reader meets them
    std::string notice;       // a chapter the kind skips: the picture its page shows instead
};

// What the program calls the things the handbook names, per language.
struct Names {
    std::string ground;    // the type selection's two buttons
    std::string space;
    std::string advanced;  // the group box of the further tutorials
    std::string installation;  // the introduction's button that shows the installation hint
};

struct MainTutorial {
    std::vector<Chapter> chapters;  // in page order, skipped ones included
    Names names;
};

// The ground or space tutorial of the main window, from the choice of the language
// through the last step of the conclusion.
MainTutorial recordMainWindow(Language language, MapKind kind);

// A secondary tutorial (galactic conquest, campaign, mods), from the notice's
// Continue button through its last step.
Chapter recordSecondary(Language language, SecondaryKind kind);

}  // namespace korvanth::handbook
