#include "handbook/pdf.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <map>
#include <stdexcept>
#include <vector>

#include "handbook/blocks.h"

namespace korvanth::handbook {

namespace {

constexpr int kDotsPerInch = 300;
constexpr double kMargin = 20.0;      // mm on every side
constexpr double kFooter = 10.0;      // mm from the bottom edge to the page number's baseline
constexpr double kScreenInch = 96.0;  // a picture's pixels are the screen's, at 96 per inch

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

QFont font(double points, bool bold = false) {
    QFont f("Liberation Sans");
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// What goes on a page, placed in device units before anything is drawn, so that
// the contents can name the page each chapter starts on.
struct Item {
    int page;
    QRectF rect;
    QString text;
    QFont font;
    QColor colour = Qt::black;
    QImage image;
    bool rightAligned = false;
};

class Layout {
public:
    explicit Layout(QPdfWriter& writer) : writer_(writer) {
        const QSizeF page = writer.pageLayout().fullRect(QPageLayout::Millimeter).size();
        body_ = QRectF(mm(kMargin), mm(kMargin), mm(page.width() - 2 * kMargin), mm(page.height() - 2 * kMargin));
        y_ = body_.top();
    }

    double mm(double millimetres) const { return millimetres * kDotsPerInch / 25.4; }
    int page() const { return page_; }
    const QRectF& body() const { return body_; }
    std::vector<Item>& items() { return items_; }

    double textHeight(const QString& s, const QFont& f) const {
        return QFontMetricsF(f, &writer_).boundingRect(QRectF(0, 0, body_.width(), 1e9), Qt::TextWordWrap, s).height();
    }
    QSizeF imageSize(const QImage& image) const {
        QSizeF size(image.width() * kDotsPerInch / kScreenInch, image.height() * kDotsPerInch / kScreenInch);
        if (size.width() > body_.width()) size *= body_.width() / size.width();
        if (size.height() > body_.height()) size *= body_.height() / size.height();
        return size;
    }

    void newPage() {
        ++page_;
        y_ = body_.top();
    }
    // Moves to a new page unless `height` (and `keep`, what must stand with it) fits below.
    void reserve(double height, double keep = 0) {
        if (y_ > body_.top() && y_ + height + keep > body_.bottom()) newPage();
    }
    Item& addText(const QString& s, const QFont& f, double after, double keep = 0) {
        const double h = textHeight(s, f);
        reserve(h, keep);
        items_.push_back({page_, QRectF(body_.left(), y_, body_.width(), h), s, f, Qt::black, {}, false});
        y_ += h + after;
        return items_.back();
    }
    void addImage(const QImage& image, double after) {
        const QSizeF size = imageSize(image);
        reserve(size.height());
        items_.push_back({page_, QRectF(QPointF(body_.left(), y_), size), {}, {}, Qt::black, image, false});
        y_ += size.height() + after;
    }
    void skip(double height) { y_ += height; }

private:
    QPdfWriter& writer_;
    QRectF body_;
    double y_ = 0;
    int page_ = 0;
    std::vector<Item> items_;
};

// One image per picture file: the PDF writer stores an image once however often
// it is drawn, and knows it again by its copy, not by its file.
class Images {
public:
    Images(const std::filesystem::path& dir, const PictureSet& pictures) : dir_(dir), pictures_(pictures) {}
    const QImage& operator()(const std::string& name) {
        const std::string& file = pictures_.find(name).file;
        auto it = loaded_.find(file);
        if (it == loaded_.end()) {
            const std::filesystem::path path = dir_ / file;
            QImage image(QString::fromStdString(path.string()));
            if (image.isNull()) throw std::runtime_error("cannot read the picture " + path.string());
            it = loaded_.emplace(file, std::move(image)).first;
        }
        return it->second;
    }

private:
    std::filesystem::path dir_;
    const PictureSet& pictures_;
    std::map<std::string, QImage> loaded_;
};

}  // namespace

void writePdf(const std::filesystem::path& dir, const Page& page, const std::filesystem::path& pictureDir,
              const PictureSet& pictures) {
    const Words& w = words(page.language);
    const std::filesystem::path path = dir / page.pdf;
    QPdfWriter writer(QString::fromStdString(path.string()));
    writer.setResolution(kDotsPerInch);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    writer.setTitle(text(page.title + " | " + w.handbook));
    writer.setCreator(QString::fromUtf8(w.handbook));

    const QFont body = font(10.5);
    const QFont chapterFont = font(16, true);
    const QFont stepFont = font(11, true);
    Layout layout(writer);
    Images loadImage(pictureDir, pictures);
    const double paragraphGap = layout.mm(2);
    const double lineGap = layout.textHeight("X", body);

    // The first page: title and contents; each contents line gets its page later.
    layout.addText(QString::fromUtf8(w.handbook), font(11), layout.mm(2));
    layout.addText(text(page.title), font(22, true), layout.mm(10));
    layout.addText(QString::fromUtf8(w.contents), chapterFont, layout.mm(4));
    const std::vector<Part> all = parts(page.chapters);
    std::vector<std::size_t> contentsPage;
    for (const Part& part : all) {
        std::string captions;
        for (const Chapter* c : part.chapters) captions += (captions.empty() ? "" : ", ") + c->caption;
        layout.addText(text(captions), body, layout.mm(1.5));
        Item number = layout.items().back();
        number.rightAligned = true;
        layout.items().push_back(number);
        contentsPage.push_back(layout.items().size() - 1);
    }

    for (std::size_t i = 0; i < all.size(); ++i) {
        const Part& part = all[i];
        layout.newPage();
        std::string captions;
        for (const Chapter* c : part.chapters) captions += (captions.empty() ? "" : ", ") + c->caption;
        layout.items()[contentsPage[i]].text = QString::number(layout.page() + 1);
        layout.addText(text(captions), chapterFont, layout.mm(6));
        if (part.skipped()) {
            layout.addImage(loadImage(part.chapters.front()->notice), 0);
            continue;
        }
        const Chapter& chapter = *part.chapters.front();
        for (std::size_t s = 0; s < chapter.steps.size(); ++s) {
            const std::vector<Block> stepBlocks = blocks(chapter.steps[s]);
            std::vector<QImage> images;
            // The heading stays with the step's first block.
            double first = 0;
            if (!stepBlocks.empty()) {
                const Block& b = stepBlocks.front();
                if (b.kind == Block::Kind::Paragraph) first = layout.textHeight(text(b.text), body);
                if (b.kind == Block::Kind::Picture)
                    first = layout.imageSize(loadImage(b.text)).height();
            }
            Item& heading = layout.addText(QString::fromUtf8(w.step) + " " + QString::number(s + 1), stepFont,
                                           layout.mm(2), first);
            heading.colour = QColor(0x55, 0x55, 0x55);
            for (const Block& b : stepBlocks) {
                switch (b.kind) {
                    case Block::Kind::Paragraph: layout.addText(text(b.text), body, paragraphGap); break;
                    case Block::Kind::Break: layout.skip(lineGap); break;
                    case Block::Kind::Picture:
                        layout.addImage(loadImage(b.text), paragraphGap);
                        break;
                }
            }
            layout.skip(layout.mm(5));
        }
    }

    QPainter painter;
    if (!painter.begin(&writer)) throw std::runtime_error("cannot write " + path.string());
    const int pages = layout.page() + 1;
    const QSizeF full = writer.pageLayout().fullRect(QPageLayout::Millimeter).size();
    for (int p = 0; p < pages; ++p) {
        if (p > 0) writer.newPage();
        for (const Item& item : layout.items()) {
            if (item.page != p) continue;
            if (!item.image.isNull()) {
                painter.drawImage(item.rect, item.image);
                painter.setPen(QPen(QColor(0xcc, 0xcc, 0xcc), layout.mm(0.2)));
                painter.drawRect(item.rect);
                continue;
            }
            painter.setFont(item.font);
            painter.setPen(item.colour);
            painter.drawText(item.rect, Qt::TextWordWrap | (item.rightAligned ? Qt::AlignRight : Qt::AlignLeft),
                             item.text);
        }
        painter.setFont(font(9));
        painter.setPen(Qt::black);
        const QRectF footer(0, layout.mm(full.height() - kFooter - 5), layout.mm(full.width()), layout.mm(5));
        painter.drawText(footer, Qt::AlignHCenter | Qt::AlignBottom, QString::number(p + 1));
    }
    if (!painter.end()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace korvanth::handbook
