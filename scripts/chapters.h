#pragma once
// The chapters of the main window, one row each, in page order. Everything
// that goes per chapter is read from here: the page scripts and transitions
// the render pass runs, the sheets a map kind enables, the text and picture
// boxes, the Next and Back buttons and the tab captions of the window and of
// the handbook. A new chapter is a script file of its own and a row here.
#include <array>
#include <string_view>

#include "scripts/script.h"

namespace korvanth {

// Map kinds: those whose tutorial teaches a chapter (its Next and Back lead past
// the others', and a space map shows a notice in its picture box), and those
// whose choice enables its sheet.
enum class Maps : unsigned char { Both, Ground, Space };

// How a page's box, picture and buttons lie: the main window builds each
// chapter's controls from its layout.
enum class Layout : unsigned char {
    Introduction,  // the text box under the language selection, no picture
    PictureLeft,   // a tall picture on the left, the text box on the right
    PictureAbove,  // the picture on top, the text box below it
    Conclusion,    // the text box over the credits, no picture
};

// Position of the page's text box and buttons in the keyboard focus order.
struct TabOrder {
    int memo = 0;
    int next = 1;
    int back = 2;
};

struct Chapter {
    std::string_view sheet{};       // design names of the page's controls
    std::string_view memo{};
    std::string_view image{};       // "" where the page shows no picture
    std::string_view next{};
    std::string_view back{};
    std::string_view germanTab{};   // the window description's tab caption
    std::string_view englishTab{};
    Script (*script)() = nullptr;   // the content steps
    // The back steps (-1) and the leave-forward step, the same in both
    // languages. The leave-forward step sets the counter back to the last
    // content step, so that it runs once, in the pass of the click that reached it.
    Script (*transitions)() = nullptr;
    Maps maps = Maps::Both;       // whose tutorial walks through it
    Maps sheetFor = Maps::Both;   // whose choice enables its sheet
    Layout layout = Layout::PictureAbove;
    TabOrder tabs{};
};

// Defined by each chapter's script file.
Script introductionScript();
Script introductionTransitions();
Script mapPropertiesScript();
Script mapPropertiesTransitions();
Script texturesScript();
Script texturesTransitions();
Script heightScript();
Script heightTransitions();
Script passabilityScript();
Script passabilityTransitions();
Script waterScript();
Script waterTransitions();
Script natureScript();
Script natureTransitions();
Script objectsScript();
Script objectsTransitions();
Script conclusionScript();
Script conclusionTransitions();

inline constexpr Chapter kChapters[] = {
    {.sheet = "TabSheet1", .memo = "Memo1", .next = "Weiter", .back = "Button5",
     .germanTab = "Einführung", .englishTab = "Introduction",
     .script = introductionScript, .transitions = introductionTransitions, .layout = Layout::Introduction},
    {.sheet = "Kartenparameter", .memo = "Memo2", .image = "Image1", .next = "Button1", .back = "Button2",
     .germanTab = "Kartenparameter", .englishTab = "Map Properties",
     .script = mapPropertiesScript, .transitions = mapPropertiesTransitions,
     .layout = Layout::PictureLeft, .tabs = {.memo = 2, .next = 1, .back = 0}},
    {.sheet = "TabSheet2", .memo = "Memo3", .image = "Image2", .next = "Button3", .back = "Button4",
     .germanTab = "Texturen", .englishTab = "Textures",
     .script = texturesScript, .transitions = texturesTransitions, .maps = Maps::Ground, .sheetFor = Maps::Ground},
    {.sheet = "TabSheet3", .memo = "Memo4", .image = "Image3", .next = "Button6", .back = "Button7",
     .germanTab = "Höhe", .englishTab = "Height",
     .script = heightScript, .transitions = heightTransitions, .maps = Maps::Ground, .sheetFor = Maps::Ground},
    {.sheet = "TabSheet4", .memo = "Memo5", .image = "Image4", .next = "Button8", .back = "Button9",
     .germanTab = "Begehbarkeit", .englishTab = "Passability",
     .script = passabilityScript, .transitions = passabilityTransitions, .maps = Maps::Ground,
     .sheetFor = Maps::Ground},
    // Kept on purpose: a space map's choice enables the water page though its
    // Next passes it by; its tab opens on the notice that the page is not for it.
    {.sheet = "TabSheet5", .memo = "Memo6", .image = "Image5", .next = "Button13", .back = "Button14",
     .germanTab = "Wasser", .englishTab = "Water",
     .script = waterScript, .transitions = waterTransitions, .maps = Maps::Ground},
    {.sheet = "TabSheet6", .memo = "Memo7", .image = "Image6", .next = "Button15", .back = "Button16",
     .germanTab = "Natur", .englishTab = "Nature",
     .script = natureScript, .transitions = natureTransitions},
    {.sheet = "TabSheet7", .memo = "Memo8", .image = "Image7", .next = "Button17", .back = "Button18",
     .germanTab = "Objekte", .englishTab = "Objects",
     .script = objectsScript, .transitions = objectsTransitions, .tabs = {.memo = 2, .next = 0, .back = 1}},
    {.sheet = "TabSheet8", .memo = "Memo9", .next = "Button27", .back = "Button28",
     .germanTab = "Ende", .englishTab = "Conclusion",
     .script = conclusionScript, .transitions = conclusionTransitions, .layout = Layout::Conclusion},
};

inline constexpr int kPageCount = static_cast<int>(std::size(kChapters));

constexpr const Chapter& chapter(int page) { return kChapters[page]; }

// The page of the chapter whose sheet is `sheet`; -1 for none.
constexpr int pageOfSheet(std::string_view sheet) {
    for (int page = 0; page < kPageCount; ++page)
        if (kChapters[page].sheet == sheet) return page;
    return -1;
}

// The conclusion, whose Finish restarts the tutorial: the last chapter.
inline constexpr int kConclusionPage = kPageCount - 1;

// The introduction's step that waits for the choice of the map kind.
inline constexpr int kTypeSelectionStep = 6;

constexpr bool includes(Maps maps, MapKind kind) {
    if (kind == MapKind::Ground) return maps != Maps::Space;
    if (kind == MapKind::Space) return maps != Maps::Ground;
    return true;
}

// Whether the tutorial of `kind` teaches the chapter; with no kind chosen, every one.
constexpr bool teaches(const Chapter& c, MapKind kind) { return includes(c.maps, kind); }

// The page that the Next (or Back) of `page` leads to under `kind`: the nearest
// chapter that way that the kind teaches. A page the kind skips, or no kind
// chosen, leads to its neighbour.
constexpr int neighbourPage(int page, MapKind kind, int direction) {
    if (!teaches(kChapters[page], kind) || kind == MapKind::None) return page + direction;
    for (int p = page + direction; p >= 0 && p < kPageCount; p += direction)
        if (teaches(kChapters[p], kind)) return p;
    return page + direction;
}

// The page an ActivatePage or SetStep effect of `page`'s scripts names:
// kThisPage, kNextPage and kPreviousPage resolved, any other page as it stands.
constexpr int namedPage(int page, MapKind kind, int named) {
    switch (named) {
        case kThisPage: return page;
        case kNextPage: return neighbourPage(page, kind, +1);
        case kPreviousPage: return neighbourPage(page, kind, -1);
        default: return named;
    }
}

// The content steps and the transitions of page `page`; empty beyond the chapters.
Script pageScript(int page);
Script pageTransitions(int page);

}  // namespace korvanth
