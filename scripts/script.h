#pragma once
// Step scripts are data: one table per page, each entry one effect of one step.
// The runner executes a step's entries in table order, so the order of the
// entries is the order in which the user sees things happen (and, when a
// picture fails to load, decides what is already on screen).
#include <functional>
#include <span>
#include <string_view>

#include "scripts/labels.h"
#include "scripts/window_view.h"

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

// Where a page's script writes in its window: its text box and its picture box
// (empty where the page shows no picture), by design name.
struct PageBoxes {
    std::string_view memo{};
    std::string_view image{};
};

// The effects that are not writes into the window (a counter set, a page brought
// to the front, the restart, the panel hidden, the window closed) go to the pass
// that runs the script, which knows the state; each in its place in the table.
// A caller that only looks at what a step shows passes none.
using StepFlow = std::function<void(const Effect&)>;

// Runs the entries of `script` selected by `step`, in table order: texts, pictures
// and control changes into `window`, the rest to `flow`. German selects the `de`
// texts, anything else the `en` texts. A picture that cannot be loaded throws and
// ends the run.
void runStep(Script script, int step, bool german, MapKind kind, PageBoxes boxes, WindowView& window,
             const StepFlow& flow = {});

// True when `script` has at least one entry for `step`.
bool handlesStep(Script script, int step);

// Where pictures are read from, relative to the working directory.
constexpr std::string_view kPictureFolder = "./pictures/";

}  // namespace korvanth
