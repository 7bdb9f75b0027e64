/*
 * Typesets one handbook page as an A4 PDF, first laying it out and then drawing it. The layout
 * pass measures text and pictures, moves a vertical position down the page and queues drawing
 * closures page by page, noting on which page every chapter and step lands. The second pass adds
 * the bookmarks and runs the closures, so the contents at the front can print page numbers that
 * were unknown when their lines were placed. Closures borrow the document, the image cache and the
 * cairo context, which therefore have to outlive the drawing. Once cairo has finished the file, it
 * is read back and an update naming its language is appended.
 */
#include "handbook/pdf.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "handbook/blocks.h"

namespace korvanth::handbook {

namespace {

// Sizes in points (1/72 inch), A4.
constexpr double kPageWidth = 595.276;
constexpr double kPageHeight = 841.89;
constexpr double kMargin = 56.69;       // 20 mm
constexpr double kFooter = 28.35;       // 10 mm from the bottom edge to the page number
constexpr double kPixel = 72.0 / 96.0;  // a picture's pixels are the screen's, 96 to the inch
constexpr double kSmallestScale = 0.6;  // a picture shrinks this far before its step moves on
// 595.276 - 2 * 56.69 leaves 481.896 points, the width of about 642 picture pixels at full size.
constexpr double kBodyWidth = kPageWidth - 2 * kMargin;
constexpr double kTop = kMargin;
// From kTop to kBottom a page holds 728.51 points; the page number stands below that, in the
// margin.
constexpr double kBottom = kPageHeight - kMargin;
constexpr double kListIndent = 14;

struct Style {
    double points;
    bool bold = false;
    bool italic = false;
    double grey = 0;  // 0 black .. 1 white
};
constexpr Style kBody{10.5};
constexpr Style kSmall{8.5, false, false, 0.33};
constexpr Style kNote{10.5, false, true, 0.33};
constexpr Style kStepHeading{11, true, false, 0.33};
constexpr Style kChapterHeading{16, true};
constexpr Style kTitle{22, true};
constexpr Style kOverline{11};

// One overload per library type lets a single deleter serve all the handles. A layout is a
// GObject, so its reference is dropped instead of the object being freed directly.
struct Deleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
    void operator()(cairo_t* c) const { cairo_destroy(c); }
    void operator()(PangoLayout* l) const { g_object_unref(l); }
    void operator()(PangoFontDescription* f) const { pango_font_description_free(f); }
};
template <typename T>
using Owned = std::unique_ptr<T, Deleter>;

// Lays out text with Pango on the document's own context, so that what is
// measured is what is drawn.
class Typesetter {
public:
    // The context is borrowed and has to outlive the typesetter.
    explicit Typesetter(cairo_t* cr) : cr_(cr) {}

    Owned<PangoLayout> layout(const std::string& text, const Style& style, double width) const {
        Owned<PangoLayout> layout(pango_cairo_create_layout(cr_));
        Owned<PangoFontDescription> font(pango_font_description_from_string("Liberation Sans"));
        // An absolute size is taken in device units, which are points on a PDF surface. The plain
        // size setter would apply Pango's default of 96 dots per inch and turn 10.5 into 14.
        pango_font_description_set_absolute_size(font.get(), style.points * PANGO_SCALE);
        pango_font_description_set_weight(font.get(), style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_font_description_set_style(font.get(), style.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
        pango_layout_set_font_description(layout.get(), font.get());
        // Pango counts in units of 1/1024, hence PANGO_SCALE here and the divisions by it below.
        // Callers pass a width of -1 for text that is to stay on one line.
        pango_layout_set_width(layout.get(), static_cast<int>(width * PANGO_SCALE));
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD);
        pango_layout_set_text(layout.get(), text.c_str(), -1);
        return layout;
    }
    // Wraps the text as drawing would, so the result covers all its lines. It holds only for the
    // same style and width; a caller has to draw with the values it measured with.
    double height(const std::string& text, const Style& style, double width) const {
        int w = 0, h = 0;
        pango_layout_get_size(layout(text, style, width).get(), &w, &h);
        return static_cast<double>(h) / PANGO_SCALE;
    }
    double widthOf(const std::string& text, const Style& style) const {
        int w = 0, h = 0;
        pango_layout_get_size(layout(text, style, -1).get(), &w, &h);
        return static_cast<double>(w) / PANGO_SCALE;
    }

private:
    cairo_t* cr_;
};

// x and y are the top left corner of the text, not its baseline, which is why the layout can
// simply add heights to get the next position.
void drawText(cairo_t* cr, const Typesetter& type, const std::string& text, const Style& style, double x, double y,
              double width) {
    const Owned<PangoLayout> layout = type.layout(text, style, width);
    cairo_set_source_rgb(cr, style.grey, style.grey, style.grey);
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout.get());
}

std::string readBytes(const std::filesystem::path& path) {
    // Binary mode keeps the bytes as they are; setLanguage computes file offsets from them.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the picture " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One surface per picture file, carrying the file's own JPEG data, which the
// PDF embeds as it is: full resolution, once per document however often shown.
class Images {
public:
    Images(const std::filesystem::path& dir, const PictureSet& pictures) : dir_(dir), pictures_(pictures) {}

    // The surface returned stays the property of this cache, and queued drawings keep the bare
    // pointer. The cache is keyed by file, so spellings of a name that differ in case share one
    // surface.
    cairo_surface_t* operator()(const std::string& name) {
        const PictureFile& picture = pictures_.find(name);
        auto it = loaded_.find(picture.file);
        if (it != loaded_.end()) return it->second.get();
        const std::filesystem::path path = dir_ / picture.file;
        // On the heap because cairo keeps a pointer to these bytes instead of copying them. Until
        // the surface takes them over below, a failed decode has to delete them here.
        auto* jpeg = new std::string(readBytes(path));
        QImage image;
        if (!image.loadFromData(reinterpret_cast<const uchar*>(jpeg->data()), static_cast<int>(jpeg->size()), "JPG")) {
            delete jpeg;
            throw std::runtime_error("cannot read the picture " + path.string());
        }
        // Qt's RGB32 and cairo's RGB24 both use four bytes per pixel in the same order, so rows
        // can be copied unconverted. They go one by one because the two row lengths in memory may
        // differ.
        image = image.convertToFormat(QImage::Format_RGB32);
        Owned<cairo_surface_t> surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, image.width(), image.height()));
        // cairo requires a flush before its pixels are written directly and a mark afterwards, or
        // it may go on using what it had cached.
        cairo_surface_flush(surface.get());
        unsigned char* data = cairo_image_surface_get_data(surface.get());
        const int stride = cairo_image_surface_get_stride(surface.get());
        for (int y = 0; y < image.height(); ++y)
            std::copy_n(image.constScanLine(y), image.width() * 4, data + static_cast<std::ptrdiff_t>(y) * stride);
        // Comes before the data below is attached: cairo expects a surface to carry no MIME data
        // when its pixels are marked as changed.
        cairo_surface_mark_dirty(surface.get());
        // cairo gets a pointer to the id and no function to free it, so the string must not move.
        // Elements of a std::set stay where they are when others are inserted.
        const std::string& id = *ids_.insert(picture.file).first;
        cairo_surface_set_mime_data(surface.get(), CAIRO_MIME_TYPE_UNIQUE_ID,
                                    reinterpret_cast<const unsigned char*>(id.data()), id.size(), nullptr, nullptr);
        // From here the surface owns the JPEG bytes; the callback deletes the string when cairo
        // lets go of them.
        cairo_surface_set_mime_data(
            surface.get(), CAIRO_MIME_TYPE_JPEG, reinterpret_cast<const unsigned char*>(jpeg->data()), jpeg->size(),
            [](void* bytes) { delete static_cast<std::string*>(bytes); }, jpeg);
        return loaded_.emplace(picture.file, std::move(surface)).first->second.get();
    }

private:
    std::filesystem::path dir_;
    const PictureSet& pictures_;
    // Declared before loaded_ so that it is destroyed after it, and the ids outlast the cache's
    // hold on the surfaces that point to them.
    std::set<std::string> ids_;
    std::map<std::string, Owned<cairo_surface_t>> loaded_;
};

// A drawing of one page, made once every page is laid out.
using Draw = std::function<void(cairo_t*)>;

// An entry of the PDF's outline. The entries are kept in reading order, because a step is hung
// beneath the last chapter before it.
struct Bookmark {
    std::string title;
    int page;  // from 0
    double y;
    bool chapter;
};

// One step measured: its pieces and how tall they are at a picture scale.
struct Piece {
    // For a picture, the block's text is the picture's name, which is looked up again when it is
    // placed.
    Block block{};
    double height = 0;          // text: its height; picture: its caption's height
    std::string text;           // a note's words
    // Set for pictures alone. The picture's own height is left out of `height` because the scale
    // is chosen only after all pieces are measured.
    int pixelsWide = 0, pixelsHigh = 0;
};

// Call layOut once, then draw. The queued closures capture `this`, so the object must not be
// copied or moved in between.
class Document {
public:
    Document(cairo_t* cr, const Page& page, Images& images, const PictureSet& pictures)
        : cr_(cr), type_(cr), page_(page), images_(images), pictures_(pictures) {}

    void layOut() {
        const Words& w = words(page_.language);
        // The first page has to exist before anything is added, since drawings go to the last page
        // of the list.
        pages_.emplace_back();
        y_ = kTop;
        text(w.handbook, kOverline, 6);
        text(page_.title, kTitle, 28);
        text(w.contents, kChapterHeading, 12);
        const std::vector<Part> all = parts(page_.chapters);
        // The chapters; for a tutorial of one chapter, its steps.
        if (all.size() == 1 && !all.front().skipped()) {
            // Counts from 1, because placeName takes step 0 to mean the chapter itself. The names
            // must match those that step() marks, or looking up the page throws when the line is
            // drawn.
            for (std::size_t s = 1; s <= all.front().chapters.front()->steps.size(); ++s)
                contentsLine(std::string(w.step) + " " + std::to_string(s), placeName(0, s));
        } else {
            for (std::size_t i = 0; i < all.size(); ++i) contentsLine(all[i].caption(), placeName(i));
        }

        for (std::size_t i = 0; i < all.size(); ++i) {
            const Part& part = all[i];
            newPage();
            // Recorded after the page break and before the heading moves y_, so that the bookmark
            // points to the heading's top.
            bookmarks_.push_back({part.caption(), page(), y_, true});
            mark(placeName(i), [&] { text(part.caption(), kChapterHeading, 14); });
            if (part.skipped()) {
                // The notice is the name of a picture, not words to print. The first chapter's
                // notice stands for all the chapters of the part.
                const std::string& notice = part.chapters.front()->notice;
                picture(measurePicture(notice), 1.0);
                continue;
            }
            const Chapter& chapter = *part.chapters.front();
            for (std::size_t s = 0; s < chapter.steps.size(); ++s) step(chapter, i, s);
        }
    }

    void draw(cairo_surface_t* surface) {
        // Bookmarks: each chapter, its steps beneath it.
        int parent = CAIRO_PDF_OUTLINE_ROOT;
        // layOut records a chapter before its steps, so `parent` already holds that chapter's
        // outline id when a step needs it.
        for (const Bookmark& b : bookmarks_) {
            const std::string dest = destination(b.page, b.y);
            const int id = cairo_pdf_surface_add_outline(surface, b.chapter ? CAIRO_PDF_OUTLINE_ROOT : parent,
                                                         b.title.c_str(), dest.c_str(), CAIRO_PDF_OUTLINE_FLAG_OPEN);
            if (b.chapter) parent = id;
        }
        for (std::size_t p = 0; p < pages_.size(); ++p) {
            // The order of the queue matters: link and destination tags are drawings of their own
            // and have to enclose the text queued between them.
            for (const Draw& d : pages_[p]) d(cr_);
            const std::string number = std::to_string(p + 1);
            const double width = type_.widthOf(number, kSmall);
            drawText(cr_, type_, number, {9}, (kPageWidth - width) / 2, kPageHeight - kFooter - 9, -1);
            cairo_show_page(cr_);
        }
    }

private:
    // Counts from 0, as placePages_ and the bookmarks do; whatever is printed or handed to cairo
    // adds 1.
    int page() const { return static_cast<int>(pages_.size()) - 1; }
    void newPage() {
        pages_.emplace_back();
        y_ = kTop;
    }
    // A chapter's or a step's place, which the contents link to.
    static std::string placeName(std::size_t part, std::size_t step = 0) {
        // The part counts from 0 and the step from 1: (1) gives "chapter-2" and (1, 3) gives
        // "chapter-2-step-3".
        return "chapter-" + std::to_string(part + 1) + (step > 0 ? "-step-" + std::to_string(step) : "");
    }
    // Makes whatever `body` adds a named destination. The body must not start a new page, or the
    // opening and closing tags would end up on different pages.
    template <typename Body>
    void mark(const std::string& name, Body body) {
        placePages_[name] = page();
        const std::string place = "name='" + name + "'";
        add([place](cairo_t* cr) { cairo_tag_begin(cr, CAIRO_TAG_DEST, place.c_str()); });
        body();
        add([](cairo_t* cr) { cairo_tag_end(cr, CAIRO_TAG_DEST); });
    }
    static std::string destination(int page, double y) {
        // Measured from the page's top left, and 6 points above the text so that it isn't cut off
        // at the window's edge. A heading at the top of page index 2 gives "page=3 pos=[56 50]".
        return "page=" + std::to_string(page + 1) + " pos=[" + std::to_string(static_cast<int>(kMargin)) + " " +
               std::to_string(static_cast<int>(std::max(0.0, y - 6))) + "]";
    }

    void add(Draw d) { pages_.back().push_back(std::move(d)); }

    // Queues the text at the current position and moves down by its height and `after`. It doesn't
    // break pages: the caller has to see to the room first, as step() does.
    void text(const std::string& s, const Style& style, double after, double indent = 0) {
        // The position is copied now, because y_ will have moved on by the time the closure runs.
        const double x = kMargin + indent, y = y_, width = kBodyWidth - indent;
        add([this, s, style, x, y, width](cairo_t* cr) { drawText(cr, type_, s, style, x, y, width); });
        y_ += type_.height(s, style, width) + after;
    }

    // A contents line: the chapter, its page at the right, the whole line a link.
    void contentsLine(const std::string& caption, const std::string& place) {
        const double y = y_;
        add([this, caption, place, y](cairo_t* cr) {
            // Looked up while drawing, since the chapters are placed after the contents. A place
            // that was never marked makes at() throw.
            const std::string number = std::to_string(placePages_.at(place) + 1);
            // A named place: cairo resolves those when the document ends, a page
            // number only for the pages it has written.
            const std::string link = "dest='" + place + "'";
            cairo_tag_begin(cr, CAIRO_TAG_LINK, link.c_str());
            // The 40 points left free at the right are for the page number. The height below is
            // measured with the same narrower width, so a caption that wraps gets its full space.
            drawText(cr, type_, caption, kBody, kMargin, y, kBodyWidth - 40);
            drawText(cr, type_, number, kBody, kMargin + kBodyWidth - type_.widthOf(number, kBody), y, -1);
            cairo_tag_end(cr, CAIRO_TAG_LINK);
        });
        y_ += type_.height(caption, kBody, kBodyWidth - 40) + 5;
    }

    // "(same picture as step N)", with ", page P)" where step N is not on page `here`.
    std::string samePictureNote(const std::string& note, std::size_t part, int step, int here) const {
        // Works during layout because the step referred to comes earlier and is already marked; a
        // later step would make at() throw. Passing -1 as `here` matches no page and so gives the
        // long form.
        const int at = placePages_.at(placeName(part, static_cast<std::size_t>(step)));
        if (at == here) return note;
        // Takes off the closing bracket and puts it back after the page: with `at` 3, "(same
        // picture as step 2)" becomes "(same picture as step 2, page 4)". The note has to end in
        // that one character.
        return note.substr(0, note.size() - 1) + ", " + words(page_.language).page + " " + std::to_string(at + 1) + ")";
    }

    Piece measurePicture(const std::string& name) {
        const PictureFile& file = pictures_.find(name);
        Piece piece;
        piece.block = {Block::Kind::Picture, name};
        piece.pixelsWide = file.width;
        piece.pixelsHigh = file.height;
        // The caption keeps its size and the full text width whatever the picture's scale, so its
        // height can be fixed here.
        piece.height = type_.height(file.caption(page_.language), kSmall, kBodyWidth);
        return piece;
    }

    // The picture, its frame and its caption below.
    void picture(const Piece& piece, double scale) {
        // A picture of 640 by 480 pixels takes 480 by 360 points at scale 1, and 384 by 288 at
        // 0.8.
        const double w = piece.pixelsWide * kPixel * scale, h = piece.pixelsHigh * kPixel * scale;
        const double x = kMargin, y = y_;
        // Loaded during layout, so an unreadable picture throws before any page is drawn.
        cairo_surface_t* image = images_(piece.block.text);
        const int pixelsWide = piece.pixelsWide, pixelsHigh = piece.pixelsHigh;
        add([image, x, y, w, h, pixelsWide, pixelsHigh](cairo_t* cr) {
            // The shift and scale are for the image alone. The frame is drawn after the restore,
            // in page coordinates and with a line that stays 0.5 points wide at any scale.
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, w / pixelsWide, h / pixelsHigh);
            cairo_set_source_surface(cr, image, 0, 0);
            cairo_paint(cr);
            cairo_restore(cr);
            cairo_set_source_rgb(cr, 0.8, 0.8, 0.8);
            cairo_set_line_width(cr, 0.5);
            cairo_rectangle(cr, x, y, w, h);
            cairo_stroke(cr);
        });
        y_ += h + 3;
        text(pictures_.find(piece.block.text).caption(page_.language), kSmall, 6);
    }

    static constexpr double kParagraphGap = 5;
    static constexpr double kStepGap = 16;
    static constexpr double kHeadingGap = 5;

    // Measures the whole step before placing any of it, so that heading, text and picture stay
    // together. `fixed` sums what can't shrink: heading, text, caption and gaps. Only the
    // picture's height is open to scaling.
    void step(const Chapter& chapter, std::size_t part, std::size_t index) {
        const Words& w = words(page_.language);
        const std::string heading = std::string(w.step) + " " + std::to_string(index + 1);
        std::vector<Piece> pieces;
        double fixed = type_.height(heading, kStepHeading, kBodyWidth) + kHeadingGap;
        double pictureHeight = 0;  // at full size
        const double lineHeight = type_.height("X", kBody, kBodyWidth);
        for (const Block& b : blocks(chapter.steps[index], page_.language, samePictureAs(chapter, index))) {
            Piece piece;
            piece.block = b;
            switch (b.kind) {
                case Block::Kind::Paragraph: piece.height = type_.height(b.text, kBody, kBodyWidth); break;
                case Block::Kind::ListItem: piece.height = type_.height(b.text, kBody, kBodyWidth - kListIndent); break;
                // A break is one empty line: the gap taken off here comes back with the one added
                // after every piece.
                case Block::Kind::Break: piece.height = lineHeight - kParagraphGap; break;
                case Block::Kind::SamePicture:
                    piece.text = "(" + std::string(w.samePicture) + " " + w.step + " " + std::to_string(b.step) + ")";
                    // Measured with the page it may name, the longer of the two.
                    piece.height = type_.height(samePictureNote(piece.text, part, b.step, -1), kNote, kBodyWidth);
                    break;
                case Block::Kind::Picture:
                    piece = measurePicture(b.text);
                    // Assigned, not summed: the fitting below counts on a step having at most one
                    // picture.
                    pictureHeight = piece.pixelsHigh * kPixel;
                    // The space between a picture and its caption, as picture() sets it.
                    fixed += 3;
                    break;
            }
            fixed += piece.height + kParagraphGap;
            pieces.push_back(std::move(piece));
        }

        // Shrink the picture to keep the step on this page, or move the step on
        // at full size; a step too tall for any page shrinks its picture to fit.
        double scale = 1.0;
        const double room = kBottom - y_;
        if (fixed + pictureHeight > room) {
            // With 400 points of room, 150 fixed and a picture of 360, fits is 250 / 360 = 0.69
            // and the picture shrinks. With 300 of room it is 0.42, below the limit, and the step
            // moves to a new page at full size. It turns negative where the text alone exceeds the
            // room.
            const double fits = pictureHeight > 0 ? (room - fixed) / pictureHeight : 0;
            if (pictureHeight > 0 && fits >= kSmallestScale) {
                scale = fits;
            } else if (y_ > kTop + 60) {
                // Taken when more than 60 points of the page are used. Nearer the top, as right
                // below a chapter heading, a new page would gain little and strand the heading, so
                // the picture shrinks in place instead.
                newPage();
                // `room` still describes the page just left, so the full height counts here. With
                // 300 fixed and a picture of 600, the scale is 428.51 / 600 = 0.71. The floor of
                // 0.1 keeps it positive where the text leaves nothing over.
                if (fixed + pictureHeight > kBottom - kTop && pictureHeight > 0)
                    scale = std::max(0.1, (kBottom - kTop - fixed) / pictureHeight);
            } else if (pictureHeight > 0) {
                scale = std::max(0.1, (room - fixed) / pictureHeight);
            }
        }
        // Only now are the step's page and position settled, so the bookmark and the mark have to
        // follow the fitting.
        bookmarks_.push_back({heading, page(), y_, false});
        mark(placeName(part, index + 1), [&] { text(heading, kStepHeading, kHeadingGap); });
        for (const Piece& piece : pieces) {
            switch (piece.block.kind) {
                case Block::Kind::Paragraph: text(piece.block.text, kBody, kParagraphGap); break;
                case Block::Kind::ListItem: {
                    const double y = y_;
                    // The bullet is queued apart from the item's text and doesn't move y_, so both
                    // start on the same line.
                    add([this, y](cairo_t* cr) { drawText(cr, type_, "\u2022", kBody, kMargin + 3, y, -1); });
                    text(piece.block.text, kBody, kParagraphGap, kListIndent);
                    break;
                }
                case Block::Kind::Break: y_ += piece.height + kParagraphGap; break;
                case Block::Kind::SamePicture: {
                    // A link to the step that shows the picture, and its page where that is an earlier one.
                    const std::string link = "dest='" + placeName(part, static_cast<std::size_t>(piece.block.step)) + "'";
                    add([link](cairo_t* cr) { cairo_tag_begin(cr, CAIRO_TAG_LINK, link.c_str()); });
                    // Now that the step's own page is known, the page is left out if the picture
                    // is on it too. The space was measured for the longer wording.
                    text(samePictureNote(piece.text, part, piece.block.step, page()), kNote, 0);
                    add([](cairo_t* cr) { cairo_tag_end(cr, CAIRO_TAG_LINK); });
                    y_ += kParagraphGap;
                    break;
                }
                case Block::Kind::Picture: picture(piece, scale); break;
            }
        }
        // A text piece has already left 5 points below it, so 11 more make the gap of 16.
        y_ += kStepGap - kParagraphGap;
    }

    cairo_t* cr_;
    Typesetter type_;
    const Page& page_;
    Images& images_;
    const PictureSet& pictures_;
    // Per page, its drawings in the order they are to run.
    std::vector<std::vector<Draw>> pages_;
    std::map<std::string, int> placePages_;  // the page of each place the contents name
    std::vector<Bookmark> bookmarks_;
    // The top of whatever comes next on the last page, in points from the page's upper edge.
    double y_ = kTop;
};

// cairo sets no document language; a reader's screen reader and search need
// it. Added as an incremental update: the catalog again, with /Lang, and a new
// cross-reference section after the file cairo wrote.
void setLanguage(const std::filesystem::path& path, const std::string& lang) {
    std::string pdf = readBytes(path);
    const auto fail = [&](const char* what) { throw std::runtime_error(path.string() + ": " + what); };
    // Searches from the end, where the trailer in force stands. A file without the keyword
    // "trailer" is refused.
    const std::size_t startxref = pdf.rfind("startxref");
    const std::size_t trailerAt = pdf.rfind("trailer", startxref);
    if (startxref == std::string::npos || trailerAt == std::string::npos) fail("no trailer");
    const std::size_t previous = std::stoul(pdf.substr(startxref + 9));
    const std::size_t open = pdf.find("<<", trailerAt);
    const std::size_t close = pdf.rfind(">>", startxref);
    if (open == std::string::npos || close == std::string::npos || close < open) fail("no trailer dictionary");
    // The entries without their brackets, carried over into the new trailer. They stay valid
    // because the update adds no new object number.
    const std::string trailer = pdf.substr(open + 2, close - open - 2);
    const std::size_t root = trailer.find("/Root");
    if (root == std::string::npos) fail("no catalog");
    // From "/Root 12 0 R" this reads 12 and stops at the space.
    const int catalog = std::stoi(trailer.substr(root + 5));
    // The leading line break keeps object 12 from being found inside "112 0 obj".
    const std::string header = "\n" + std::to_string(catalog) + " 0 obj";
    const std::size_t objectAt = pdf.find(header);
    if (objectAt == std::string::npos) fail("no catalog object");
    const std::size_t dictOpen = pdf.find("<<", objectAt);
    const std::size_t dictClose = pdf.find("endobj", objectAt);
    // The last ">>" before "endobj" closes the catalog itself, past any dictionaries nested in it.
    const std::size_t dictEnd = pdf.rfind(">>", dictClose);
    if (dictOpen == std::string::npos || dictClose == std::string::npos || dictEnd < dictOpen) fail("no catalog dictionary");
    const std::string dictionary = pdf.substr(dictOpen, dictEnd - dictOpen) + "   /Lang (" + lang + ")\n>>";

    // The object has to start on a line of its own, and its offset is taken after this byte is
    // added.
    if (!pdf.ends_with("\n")) pdf += "\n";
    const std::size_t objectOffset = pdf.size();
    // Reusing the number makes this copy replace the earlier catalog for readers, while the old
    // bytes stay untouched.
    pdf += std::to_string(catalog) + " 0 obj\n" + dictionary + "\nendobj\n";
    const std::size_t xrefOffset = pdf.size();
    char entry[32];
    // A cross-reference entry must be exactly 20 bytes, including the space before the line break:
    // offset 48213 gives "0000048213 00000 n ".
    std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", objectOffset);
    pdf += "xref\n" + std::to_string(catalog) + " 1\n" + entry;
    // /Prev leads to cairo's own table, through which all the other objects are still found.
    pdf += "trailer\n<<" + trailer + "   /Prev " + std::to_string(previous) + "\n>>\nstartxref\n" +
           std::to_string(xrefOffset) + "\n%%EOF\n";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << pdf;
    // Closed before the check, so that an error in writing out the last buffered bytes is noticed
    // too.
    out.close();
    if (!out) fail("cannot write");
}

// The build's time where the build is to be reproducible; otherwise cairo
// stamps the time of writing.
std::string creationDate() {
    const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
    // An empty variable counts as unset. Text that isn't a number makes stoll throw.
    if (epoch == nullptr || *epoch == '\0') return {};
    const std::time_t seconds = static_cast<std::time_t>(std::stoll(epoch));
    std::tm utc{};
    // UTC, so the result doesn't depend on the machine's time zone: 86400 gives
    // "1970-01-02T00:00:00Z".
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

}  // namespace

// page.pdf has to name a file and `dir` has to exist. Failures are thrown as exceptions and may
// leave an incomplete file behind.
void writePdf(const std::filesystem::path& dir, const Page& page, const std::filesystem::path& pictureDir,
              const PictureSet& pictures) {
    const Words& w = words(page.language);
    const std::filesystem::path path = dir / page.pdf;
    Owned<cairo_surface_t> surface(cairo_pdf_surface_create(path.string().c_str(), kPageWidth, kPageHeight));
    // cairo returns a surface even on failure and reports the error through its status, so a null
    // check wouldn't do.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + path.string());
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, (page.title + " | " + w.handbook).c_str());
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_AUTHOR, w.author);
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_SUBJECT, w.subject);
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, w.handbook);
    if (const std::string date = creationDate(); !date.empty())
        cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATE_DATE, date.c_str());
    {
        // The block releases the document, the images and the context before the surface is
        // finished.
        Owned<cairo_t> cr(cairo_create(surface.get()));
        Images images(pictureDir, pictures);
        Document document(cr.get(), page, images, pictures);
        document.layOut();
        document.draw(surface.get());
        // An error stays in the context once it occurs, so one check after drawing covers the
        // calls before it.
        if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot draw " + path.string());
    }
    // Finishing writes the rest of the file and can fail itself, as on a full disk, hence the
    // second status check. setLanguage needs the complete file with its trailer, so it comes last.
    cairo_surface_finish(surface.get());
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + path.string());
    surface.reset();
    setLanguage(path, w.lang);
}

}  // namespace korvanth::handbook
