#pragma once
// Step scripts are data: one table per page, each entry one effect of one step.
// The runner executes a step's entries in table order, so the order of the
// entries is the order in which the user sees things happen (and, when a
// picture fails to load, decides what is already on screen).
#include <span>
#include <string_view>

#include "scripts/labels.h"

namespace korvanth {

// Which map kinds an entry runs for. Entries without a label run for every kind.
enum class Only : unsigned char { Every, Ground, Space };

enum class Op : unsigned char {
    Clear,            // remove every line of the page's text box
    Line,             // add `de` in German, `en` in English (either may be empty: an empty line)
    GermanLine,       // add `de`, in German only
    EnglishLine,      // add `en`, in English only
    Picture,          // load ./pictures/<target> into the page's picture box
    Enable,           // control `target`
    Disable,
    Show,
    Hide,
    Caption,          // control `target` gets `de` or `en`
    ActivatePage,     // bring page `value` to the front
    SetStep,          // pageStep[page] := value (the secondary window's counter for kSecondary)
    Restart,          // the tutorial restart of the main window
    HidePanel,        // secondary window: hide the tutorial panel
    CloseWindow,      // secondary window: close (hide) the window
};

struct Effect {
    Op op;
    std::string_view target{};
    std::string_view de{};
    std::string_view en{};
    int page = 0;
    int value = 0;
};

constexpr Effect clear() { return {Op::Clear}; }
constexpr Effect line(std::string_view de, std::string_view en) { return {Op::Line, {}, de, en}; }
constexpr Effect emptyLine() { return {Op::Line, {}, "", ""}; }
constexpr Effect germanLine(std::string_view de) { return {Op::GermanLine, {}, de, {}}; }
constexpr Effect englishLine(std::string_view en) { return {Op::EnglishLine, {}, {}, en}; }
constexpr Effect picture(std::string_view name) { return {Op::Picture, name}; }
constexpr Effect enable(std::string_view control) { return {Op::Enable, control}; }
constexpr Effect disable(std::string_view control) { return {Op::Disable, control}; }
constexpr Effect show(std::string_view control) { return {Op::Show, control}; }
constexpr Effect hide(std::string_view control) { return {Op::Hide, control}; }
constexpr Effect caption(std::string_view control, std::string_view de, std::string_view en) {
    return {Op::Caption, control, de, en};
}
constexpr Effect activatePage(int page) { return {Op::ActivatePage, {}, {}, {}, page}; }
constexpr Effect setStep(int page, int value) { return {Op::SetStep, {}, {}, {}, page, value}; }
constexpr int kSecondary = -1;  // page index that names the secondary window's counter
constexpr Effect setSecondaryStep(int value) { return setStep(kSecondary, value); }
// Pages named by where they stand, so that a chapter's transitions need no
// page numbers: its own page, and the chapter its Next or Back leads to.
constexpr int kThisPage = -2;
constexpr int kNextPage = -3;
constexpr int kPreviousPage = -4;
constexpr Effect setOwnStep(int value) { return setStep(kThisPage, value); }
constexpr Effect toNextPage() { return activatePage(kNextPage); }
constexpr Effect toPreviousPage() { return activatePage(kPreviousPage); }
constexpr Effect restart() { return {Op::Restart}; }
constexpr Effect hidePanel() { return {Op::HidePanel}; }
constexpr Effect closeWindow() { return {Op::CloseWindow}; }

// One entry of a step table: the step that selects it, the kind it runs for, the effect.
struct ScriptEntry {
    int step;
    Only only;
    Effect effect;
    constexpr ScriptEntry(int s, Effect e) : step(s), only(Only::Every), effect(e) {}
    constexpr ScriptEntry(int s, Only o, Effect e) : step(s), only(o), effect(e) {}
};

using Script = std::span<const ScriptEntry>;

// What a script acts on; the main window and the secondary window each provide one.
class ScriptTarget {
public:
    virtual ~ScriptTarget() = default;
    virtual void clearLines() = 0;
    virtual void addLine(std::string_view text) = 0;
    virtual void loadPicture(std::string_view name) = 0;  // may throw: ends the pass
    virtual void setEnabled(std::string_view control, bool enabled) = 0;
    virtual void setVisible(std::string_view control, bool visible) = 0;
    virtual void setCaption(std::string_view control, std::string_view text) = 0;
    virtual void activatePage(int page) = 0;
    virtual void setStep(int page, int value) = 0;
    virtual void restart() = 0;
    virtual void hidePanel() = 0;
    virtual void closeWindow() = 0;
};

// Runs the entries of `script` selected by `step`, in table order.
// German selects the `de` texts, anything else the `en` texts.
void runStep(Script script, int step, bool german, MapKind kind, ScriptTarget& target);

// True when `script` has at least one entry for `step`.
bool handlesStep(Script script, int step);

// Where pictures are read from, relative to the working directory.
constexpr std::string_view kPictureFolder = "./pictures/";

}  // namespace korvanth
