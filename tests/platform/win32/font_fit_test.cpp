// A window's font steps down only as far as its captions need: a label keeps
// the designed size where its ink just fits, and takes the first smaller size
// whose ink fits where it does not; a row of tabs is judged by the captions it
// shows now; a size that draws a letter's mark away does not count as legible.
#include "platform/win32/native.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "platform/win32/text.h"
#include "support/fixture.h"

namespace korvanth::testing {
namespace {

using FontFitTest = TutorialTest;

TEST_F(FontFitTest, ALabelTakesTheFirstFontStepInWhichItsInkFits) {
    const std::string text = "and all those who supported me and tested the tutorial!";
    // Widths are measured in the fonts of this machine, so the rooms below hold no fixed pixel
    // counts that another font would upset.
    const auto ink = [&](int step) {
        return platform::win32::inkWidth(platform::win32::fontFor(platform::FontStyle::Window, 96, step),
                                         platform::win32::wide(text));
    };
    // The rule the form is held to: the steps are tried in the order of kFitOrder, ink exactly as
    // wide as the room still fits, and where nothing fits the last entry is taken, as with a room
    // of 8 pixels.
    const auto firstFitting = [&](int room) {
        for (const int step : platform::win32::kFitOrder) {
            if (ink(step) <= room) return step;
        }
        return platform::win32::kFitOrder[std::size(platform::win32::kFitOrder) - 1];
    };
    struct Case {
        const char* name;
        int room;
    };
    const Case cases[] = {
        {"its ink just fits the designed size", ink(0)},
        {"a pixel short of the designed size", ink(0) - 1},
        {"narrower than any size", 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The label is made only 10 pixels wide, while the form has the width of the room. The
        // expected step therefore comes out only if the text is measured against the space up to
        // the form's edge, not against the label's own width.
        platform::TForm form("FitProbe", platform::Rect{0, 0, c.room, 40});
        platform::make<platform::TLabel>(form, "FitLabel", platform::Rect{0, 8, 10, 13}, text);
        EXPECT_EQ(platform::win32::fittingFontStep(form, 96), firstFitting(c.room));
    }
    EXPECT_GT(firstFitting(ink(0) - 1), 0) << "the smaller sizes draw the text narrower";
}

// The order of the rows matters: a measurement that kept something from the long, large caption
// would give the short ones after it too great a width.
TEST_F(FontFitTest, InkEndsNearTheAdvancesWhateverWasMeasuredBefore) {
    struct Case {
        const char* name;
        platform::FontStyle style;
        int dpi;
        const char* text;
    };
    // In turn: short and low captions after long and tall ones.
    const Case cases[] = {
        {"a long, large caption at a high scale", platform::FontStyle::Large, 240,
         "and all those who supported me and tested the tutorial!"},
        {"a short caption after it", platform::FontStyle::Window, 96, "Next >"},
        {"one narrow glyph", platform::FontStyle::Window, 96, "l"},
        {"a long caption again", platform::FontStyle::Window, 144, "Creating Maps For Mods"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HFONT font = platform::win32::fontFor(c.style, static_cast<UINT>(c.dpi), 0);
        const std::wstring text = platform::win32::wide(c.text);
        const SIZE advance = platform::win32::textExtent(font, text);
        const int ink = platform::win32::inkWidth(font, text);
        // The bounds are loose because glyphs may end before or beyond their advance. For an
        // advance of 40 by 13 pixels, ink from 21 to 53 passes; a missed drawing falls below that,
        // and remains of a longer text rise above it.
        EXPECT_GT(ink, advance.cx / 2);
        EXPECT_LE(ink, advance.cx + advance.cy);
        EXPECT_EQ(platform::win32::inkWidth(font, text), ink) << "measured again";
    }
    // Blanks have an advance but draw nothing, so this tells a width taken from ink from one taken
    // from advances.
    EXPECT_EQ(platform::win32::inkWidth(platform::win32::fontFor(platform::FontStyle::Window, 96, 0), L"   "), 0)
        << "blanks leave no ink";
}

TEST_F(FontFitTest, ARowOfTabsIsJudgedByTheCaptionsItShowsNow) {
    namespace win32 = platform::win32;
    // The step a form ends with when no size fits, expected in both rows whose captions are too
    // wide.
    constexpr int last = win32::kFitOrder[std::size(win32::kFitOrder) - 1];
    platform::TForm form("TabFitProbe", platform::Rect{0, 0, 400, 200});
    auto* pages = platform::make<platform::TPageControl>(form, "TabFitPages", platform::Rect{0, 0, 400, 200});
    std::vector<platform::TTabSheet*> sheets;
    for (int i = 0; i < 9; ++i) sheets.push_back(new platform::TTabSheet(pages, "TabFitSheet" + std::to_string(i), "a"));
    ASSERT_NE(win32::hwndOf(form), nullptr);
    HWND tabs = win32::frameHwndOf(*pages);
    struct Case {
        const char* name;
        bool lastOnly;  // only the last tab is renamed
        const char* caption;
        int step;
    };
    // In turn: each row renames tabs of the row before it.
    const Case cases[] = {
        {"nine short captions fit the design", false, "a", 0},
        {"nine long ones fit at no size", false, "Wwwwwwwwww", last},
        {"short ones again", false, "b", 0},
        {"the last tab alone too wide at every size", true, "Wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww", last},
        {"the last tab short again", true, "c", 0},
    };
    // The form and its sheets live through all rows, so captions carry over: in the fourth row the
    // first eight tabs still read "b" and only the ninth is too wide. The rows that return to 0
    // show that the step must also go back up once the captions are short again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (platform::TTabSheet* sheet : sheets) {
            if (!c.lastOnly || sheet == sheets.back()) sheet->setCaption(c.caption);
        }
        // Nothing asks for a new fit between the renaming and this line, so setting a caption must
        // by itself bring the form's step up to date.
        EXPECT_EQ(form.native().fontStep, c.step);
        EXPECT_EQ(win32::fittingFontStep(form, form.native().dpi), c.step) << "fitted again";
        // Handles are compared, not font properties, so this relies on fontFor giving the same
        // handle for the same style, DPI and step.
        EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(tabs, WM_GETFONT, 0, 0)),
                  win32::fontFor(platform::FontStyle::Window, form.native().dpi, c.step))
            << "the tabs show the font the form took";
    }
}

TEST_F(FontFitTest, ASizeThatDrawsAMarkAwayIsTold) {
    // Wine's rasterizer draws the stand-in face's "Ü" as "U" at 9 pixels.
    const auto font = [](const wchar_t* face, int pixels) {
        // A negative height asks for the size of the letters without the internal leading, so
        // pixels is the em size. Each call makes a new font, which the loop must delete on both of
        // its ways out.
        return CreateFontW(-pixels, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_SWISS, face);
    };
    struct Case {
        const char* name;
        const wchar_t* face;
        int pixels;
        const char* text;
        wchar_t lost;  // 0: every mark shows
    };
    // The first two rows differ by a single pixel of size, which pins the loss to the size and not
    // to the text. In the third, the sharp s must not be taken for a letter with a mark.
    const Case cases[] = {
        {"a capital's mark lost at 9 px", L"Liberation Sans", 9, "Deutsche \u00dcbersetzung", L'\u00dc'},
        {"the same at 10 px", L"Liberation Sans", 10, "Deutsche \u00dcbersetzung", 0},
        {"no marked letter", L"Liberation Sans", 9, "Ubersetzung, Stra\u00dfe", 0},
        {"the designed face", platform::win32::kDesignedFace, 11, "Deutsche \u00dcbersetzung", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HFONT f = font(c.face, c.pixels);
        // Windows puts another face in place of one that is not installed, and the result would
        // then say nothing about the row. The designed face is exempt, so whatever stands in for
        // it must show its marks as well. The skip returns from the whole test, hence the deletion
        // before it.
        if (std::wstring(c.face) != platform::win32::kDesignedFace && platform::win32::faceOf(f) != c.face) {
            DeleteObject(f);
            GTEST_SKIP() << "no stand-in face here";
        }
        // Starts at 0 so that a font that shows every mark leaves it so; the answer and the letter
        // reported must agree.
        wchar_t lost = 0;
        EXPECT_EQ(platform::win32::drawsMarks(f, platform::win32::wide(c.text), &lost), c.lost == 0);
        EXPECT_EQ(lost, c.lost);
        DeleteObject(f);
    }
}

TEST_F(FontFitTest, ASizeThatLosesAMarkGivesWayToTheLargestHalfPointAboveItThatFits) {
    // Steps 0 to 4: the designed face at 8, 7.5, 7, 6.5 and 6 pt; 5 to 9: the
    // scalable face at the same sizes.
    struct Case {
        const char* name;
        std::vector<int> fitting;
        std::vector<int> losingMarks;
        // The step chosen by fit alone, or -1 where none fits; chosen is the step after the marks
        // have had their say.
        int picked;
        int chosen;
    };
    // In the third row steps 1 to 4 fit and whole points go before half points, so 2 is picked. It
    // loses a mark, and step 1 above it fits and keeps the mark, so 1 is chosen. In the fourth row
    // neither 0 nor 1 fits, so 2 stays despite the lost mark: fitting outranks marks.
    const Case cases[] = {
        {"the design fits and shows the marks", {0, 1, 2, 3, 4}, {}, 0, 0},
        {"one point down, though half a point would fit", {1, 2, 3, 4}, {}, 2, 2},
        {"one point down loses a mark, half a point down fits", {1, 2, 3, 4}, {2, 3, 4}, 2, 1},
        {"one point down loses a mark, nothing above it fits", {2, 3, 4}, {2, 3, 4}, 2, 2},
        {"every size loses the mark", {1, 2, 3, 4}, {1, 2, 3, 4}, 2, 2},
        {"two points down loses a mark, half a point down fits", {1, 4}, {4}, 4, 1},
        {"the scalable face, one point down", {6, 7, 8, 9}, {7, 8, 9}, 7, 6},
        {"never a size of the other face", {1, 7}, {7}, 7, 7},
        {"nothing fits", {}, {}, -1, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto has = [](const std::vector<int>& steps, int step) {
            return std::find(steps.begin(), steps.end(), step) != steps.end();
        };
        // Both questions are answered from the row's lists, so the choice is tested without a font
        // or a window.
        const platform::win32::FontChoice choice = platform::win32::chooseFontStep(
            [&](int step) { return has(c.fitting, step); }, [&](int step) { return !has(c.losingMarks, step); });
        EXPECT_EQ(choice.picked, c.picked);
        EXPECT_EQ(choice.chosen, c.chosen);
    }
}

TEST_F(FontFitTest, ACaptionThatLosesAMarkTakesTheNearestSizeAboveThatKeepsIt) {
    // The form's step first, then the steps at which the caption fits and
    // keeps its marks; n(step) is a size narrowed to the widths below it.
    constexpr auto n = platform::win32::narrowedStep;
    struct Case {
        const char* name;
        int step;
        std::vector<int> keeping;
        // The step the caption takes for itself, or -1 where no size qualifies.
        int own;
    };
    // With the form at step 3, the fourth row could have step 2 narrowed, which is nearer, but
    // step 0 in full widths wins. At step 0 even the narrowed design is refused, since only sizes
    // above the form's step count. At step 7 the search ends at 5, where the scalable face begins,
    // so 1 and 2 are passed over.
    const Case cases[] = {
        {"half a point above", 2, {0, 1}, 1},
        {"only the design above", 2, {0}, 0},
        {"in no full widths: half a point above, narrowed", 2, {n(1), n(0)}, n(1)},
        {"any full size before a narrowed one", 3, {0, n(2)}, 0},
        {"nothing keeps it", 2, {}, -1},
        {"the design has nothing above it", 0, {n(0)}, -1},
        {"the scalable face, its own sizes only", 7, {1, 2, 6}, 6},
        {"never the other face", 7, {1, 2, n(1)}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::win32::ownFontStep(c.step,
                                               [&](int step) {
                                                   return std::find(c.keeping.begin(), c.keeping.end(), step) !=
                                                          c.keeping.end();
                                               }),
                  c.own);
    }
}

}  // namespace
}  // namespace korvanth::testing
