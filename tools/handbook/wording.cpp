#include "handbook/wording.h"

namespace korvanth::handbook {

namespace {

// The program's picture stands to the left of its text, its buttons below it
// and its chapters on pages; in the handbook the picture may stand below the
// text, a reader goes on by scrolling or turning the page, and a page is a
// chapter.
const std::vector<Rewording> kGerman = {
    {"Klickt unten auf \"Weiter\"", "Geht zum nächsten Schritt"},
    {"und dann hier auf \"Weiter\"", "und geht dann zum nächsten Schritt"},
    {"Wählt nun auch den entsprechenden Kartentyp in diesem Tutorial, um fortzufahren.",
     "Weiter geht es im nächsten Kapitel."},
    {"Links seht ihr das Fenster", "Im Bild seht ihr das Fenster"},
    {"wie links im Bild", "wie im Bild"},
    {"links im Bild", "im Bild"},
    {"von der Seite \"Kartenparameter\"", "aus dem Kapitel \"Kartenparameter\""},
    {"in diesem Tutorial", "in diesem Handbuch"},
};
const std::vector<Rewording> kEnglish = {
    {"Click \"Next\" below", "Go on to the next step"},
    {"then \"Next\" here", "then go on to the next step"},
    {"Select now the corresponding map type in this tutorial to move on.", "Go on to the next chapter."},
    {"On the left is the window", "The picture shows the window"},
    {"the picture on the left", "the picture"},
    {"on the \"Map Properties\" page", "in the \"Map Properties\" chapter"},
    {"in this tutorial", "in this handbook"},
};

const std::vector<ChapterReference> kGermanReferences = {
    {"in der Einführung", 0},
    {"aus dem Kapitel \"Kartenparameter\"", 1},
    {"im Kapitel \"Höhe\"", 3},
};
const std::vector<ChapterReference> kEnglishReferences = {
    {"The introduction", 0},
    {"the \"Map Properties\" chapter", 1},
    {"the \"Height\" chapter", 3},
};

}  // namespace

const std::vector<Rewording>& rewordings(Language language) {
    return language == Language::German ? kGerman : kEnglish;
}

std::string handbookWording(Language language, std::string line) {
    for (const Rewording& r : rewordings(language)) {
        for (std::size_t at = line.find(r.program); at != std::string::npos; at = line.find(r.program, at + r.handbook.size()))
            line.replace(at, r.program.size(), r.handbook);
    }
    return line;
}

const std::vector<ChapterReference>& chapterReferences(Language language) {
    return language == Language::German ? kGermanReferences : kEnglishReferences;
}

}  // namespace korvanth::handbook
