/*
 * Paints the editor window's fixed parts and the menus that open over them. menuTitleRect and
 * toolRect compute the positions, and the drawing code uses the same functions, so a caller that
 * asks for a button's place gets the one painted. drawEditorChrome comes first because it fills
 * the bars; drawMenu then repaints one title as open and draws its box below. The rectangle it
 * returns for the highlighted row can serve as the anchor of drawSubmenu.
 */
#include "editor.h"

#include "checks.h"

#include <QFontMetrics>

namespace {
// menuTitleRect and drawMenu take positions in this list, so a menu's index follows the order of
// kMenuBar.
const QStringList menuTitles = [] {
    QStringList titles;
    for (std::string_view t : korvanth::names::kMenuBar) titles << qs(t);
    return titles;
}();

// A menu's entries as the drawing takes them: "Name >" for a submenu, and the
// keys up to the last one given.
QStringList menuItems(std::span<const korvanth::names::MenuEntry> entries)
{
    QStringList items;
    // The trailing ">" is a marker: drawMenu cuts it off and paints a triangle in its place.
    for (const auto& e : entries) items << (e.submenu ? qs(e.name) + QStringLiteral(" >") : qs(e.name));
    return items;
}

QStringList menuKeys(std::span<const korvanth::names::MenuEntry> entries)
{
    // Empty keys between others stay, because drawMenu pairs items and keys by index; only the
    // empty ones at the end go.
    QStringList keys;
    for (const auto& e : entries) keys << qs(e.key);
    while (!keys.isEmpty() && keys.last().isEmpty()) keys.removeLast();
    return keys;
}

QString modeName(Mode m)
{
    switch (m) {
    case Mode::Texture: return QStringLiteral("Texture");
    case Mode::Height: return QStringLiteral("Height");
    case Mode::Water: return QStringLiteral("Water");
    case Mode::Objects: return QStringLiteral("Objects");
    case Mode::Environment: return QStringLiteral("Environment");
    // Markers shares its name with Objects, so the default header and status text are the same for
    // both modes.
    case Mode::Markers: return QStringLiteral("Objects");
    case Mode::Zones: return QStringLiteral("AI Zones");
    }
    return {};
}
} // namespace

QImage newPicture(int w, int h)
{
    // A new QImage holds uninitialised pixels, hence the fill before anything is drawn.
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(pal::panelBg);
    return img;
}

QRect menuTitleRect(int index)
{
    // Each title takes its text width plus 14 px. With titles 20 and 30 px wide, index 2 starts at
    // 4 + 34 + 44 = 82.
    int x = 4;
    for (int i = 0; i < index; ++i)
        x += textWidth(menuTitles[i]) + 14;
    return QRect(x, ed::menu.top(), textWidth(menuTitles[index]) + 14, ed::menu.height());
}

QRect toolRect(ToolButton b)
{
    const int i = static_cast<int>(b);
    const int y = ed::tools.top() + 2;
    if (b <= ToolButton::Rotate) {
        // An extra 8 px comes before Undo (3) and before Select (5), so Select starts at 4 + 120 +
        // 16 = 140. This relies on the order of the ToolButton values.
        const int gaps = (i >= 3) + (i >= 5);
        return QRect(4 + i * 24 + gaps * 8, y, 22, 22);
    }
    // Mode buttons sit at the right end of the tool bar.
    const int m = i - static_cast<int>(ToolButton::ModeTexture);
    // Counts back from the right edge in steps of 24 for seven buttons: the first starts at 341,
    // the last at 485. Another mode button needs the 7 changed too.
    return QRect(picW - 4 - (7 - m) * 24, y, 22, 22);
}

static void drawToolButton(QPainter& p, ToolButton b, Glyph g, bool active)
{
    const QRect r = toolRect(b);
    if (active) {
        p.fillRect(r, pal::accent);
        p.setPen(pal::accentLight);
        // A one-pixel outline reaches one pixel beyond the rectangle's size, so it is shrunk to
        // stay on the filled area.
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    drawGlyph(p, QRectF(r).adjusted(3, 3, -3, -3), g);
}

void drawEditorChrome(QPainter& p, const Editor& e)
{
    // Bars, separators and frames stay sharp without antialiasing; the title bar's symbols switch
    // it on between save and restore.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // Title bar
    p.fillRect(ed::title, pal::titleBg);
    drawGlyph(p, QRectF(4, 3, 14, 14), Glyph::Height);
    drawText(p, QRect(24, 0, 380, 20), QStringLiteral("Korvanth Map Editor - %1").arg(e.document),
             Qt::AlignLeft | Qt::AlignVCenter, pal::text, 12);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(pal::textDim, 1.3));
    p.drawLine(QPointF(picW - 62, 12), QPointF(picW - 54, 12));
    p.drawRect(QRectF(picW - 39.5, 5.5, 8, 8));
    p.drawLine(QPointF(picW - 16, 6), QPointF(picW - 8, 14));
    p.drawLine(QPointF(picW - 16, 14), QPointF(picW - 8, 6));
    p.restore();

    // Menu bar
    p.fillRect(ed::menu, pal::menuBg);
    for (int i = 0; i < menuTitles.size(); ++i)
        drawText(p, menuTitleRect(i), menuTitles[i], Qt::AlignCenter, pal::text, 12);

    // Tool bar
    p.fillRect(ed::tools, pal::toolBg);
    p.setPen(pal::sep);
    p.drawLine(0, ed::tools.bottom(), picW, ed::tools.bottom());
    const Glyph left[] = {Glyph::New, Glyph::Open, Glyph::Save, Glyph::Undo, Glyph::Redo, Glyph::Select, Glyph::Move, Glyph::Rotate};
    // Select is shown as the active tool whatever the mode.
    for (int i = 0; i < 8; ++i)
        drawToolButton(p, static_cast<ToolButton>(i), left[i], i == 5);
    p.setPen(scaled(pal::toolBg, 1.4));
    // Undo starts at 84, so this line stands at 79, inside the wider gap after Save.
    p.drawLine(toolRect(ToolButton::Undo).left() - 5, 42, toolRect(ToolButton::Undo).left() - 5, 60);
    p.drawLine(toolRect(ToolButton::Select).left() - 5, 42, toolRect(ToolButton::Select).left() - 5, 60);
    const QRect firstMode = toolRect(ToolButton::ModeTexture);
    drawText(p, QRect(firstMode.left() - 42, 38, 38, 26), QStringLiteral("Mode:"), Qt::AlignRight | Qt::AlignVCenter,
             pal::textDim, 11);
    // The order must match both Mode and the mode entries of ToolButton, since m indexes this
    // list, picks the button and is compared with e.mode.
    const Glyph modes[] = {Glyph::Texture, Glyph::Height, Glyph::Water, Glyph::Objects, Glyph::Environment, Glyph::Marker, Glyph::Zone};
    for (int m = 0; m < 7; ++m)
        drawToolButton(p, static_cast<ToolButton>(int(ToolButton::ModeTexture) + m), modes[m], int(e.mode) == m);

    // Panel header and separators
    p.fillRect(ed::panel, pal::panelBg);
    drawHeader(p, QRect(ed::panel.left(), ed::panel.top(), ed::panel.width(), 18),
               e.panelTitle.isEmpty() ? modeName(e.mode) + QStringLiteral(" Tools") : e.panelTitle);
    // QRect::right() is left + width - 1, here 159, so the separator fills column 160 between the
    // panel and the viewport.
    p.fillRect(QRect(ed::panel.right() + 1, 64, 1, 295), pal::sep);

    // Status bar
    p.fillRect(ed::status, pal::menuBg);
    p.setPen(pal::sep);
    p.drawLine(0, ed::status.top(), picW, ed::status.top());
    const QString st = e.statusText.isEmpty() ? QStringLiteral("Mode: %1").arg(modeName(e.mode)) : e.statusText;
    drawText(p, ed::status.adjusted(6, 0, -6, 0), st, Qt::AlignLeft | Qt::AlignVCenter, pal::textDim, 11);
    drawText(p, ed::status.adjusted(6, 0, -6, 0), e.space ? QStringLiteral("Space size: Small") : QStringLiteral("96 x 96 cells"), Qt::AlignRight | Qt::AlignVCenter,
             pal::textDim, 11);
}

// A drop-down box: a soft shadow, the menu background and a thin border.
void drawMenuBox(QPainter& p, const QRect& box)
{
    // Only the opaque box is reported, not the translucent shadow beside it.
    checks::covers(box, QStringLiteral("open menu"));
    // The three shifted copies overlap, so the shadow is darkest next to the box and fades
    // outwards.
    for (int i = 1; i <= 3; ++i)
        p.fillRect(box.translated(i, i), QColor(0, 0, 0, 40));
    p.fillRect(box, pal::menuBg);
    p.setPen(pal::sep);
    p.drawRect(box.adjusted(0, 0, -1, -1));
}

QRect drawMenu(QPainter& p, int index, const QStringList& items, int highlight, const QStringList& shortcuts)
{
    const QRect title = menuTitleRect(index);
    p.fillRect(title, pal::accent);
    drawText(p, title, menuTitles[index], Qt::AlignCenter, pal::text, 12);
    int w = 0;
    // A row needs its label and, where the key list reaches it, the key and a 30 px gap. An 80 px
    // label with a 40 px key makes 150, and the padding below brings the box to 186.
    for (int i = 0; i < items.size(); ++i)
        w = std::max(w, textWidth(items[i]) + (i < shortcuts.size() ? textWidth(shortcuts[i], 11) + 30 : 0));
    w += 36;
    int h = 4;
    // Five entries and one "-" separator give 4 + 5 * 20 + 7 = 111; the drawing loop advances y by
    // the same steps.
    for (const QString& it : items)
        h += it == QStringLiteral("-") ? 7 : 20;
    const QRect box(title.left(), title.bottom() + 1, w, h);
    p.save();
    drawMenuBox(p, box);
    int y = box.top() + 2;
    // Stays a null rectangle when highlight matches no row or falls on a separator. Separators
    // count in the index, for highlight and shortcuts alike.
    QRect result;
    for (int i = 0; i < items.size(); ++i) {
        if (items[i] == QStringLiteral("-")) {
            p.setPen(scaled(pal::menuBg, 1.5));
            p.drawLine(box.left() + 6, y + 3, box.right() - 6, y + 3);
            y += 7;
            continue;
        }
        const QRect row(box.left() + 2, y, box.width() - 4, 20);
        if (i == highlight) {
            p.fillRect(row, pal::accent);
            result = row;
        }
        QString label = items[i];
        const bool sub = label.endsWith(QLatin1Char('>'));
        if (sub)
            label.chop(1);
        drawText(p, row.adjusted(22, 0, 0, 0), label.trimmed(), Qt::AlignLeft | Qt::AlignVCenter, pal::text, 12);
        if (i < shortcuts.size() && !shortcuts[i].isEmpty())
            drawText(p, row.adjusted(0, 0, -8, 0), shortcuts[i], Qt::AlignRight | Qt::AlignVCenter, pal::textDim, 11);
        if (sub) {
            // The triangle's slanted edges need antialiasing; it goes off again so that later
            // separator lines stay sharp.
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(Qt::NoPen);
            p.setBrush(pal::text);
            const double cx = row.right() - 10, cy = row.center().y() + 0.5;
            p.drawPolygon(QPolygonF{QPointF(cx, cy - 4), QPointF(cx + 4, cy), QPointF(cx, cy + 4)});
            p.setRenderHint(QPainter::Antialiasing, false);
        }
        y += 20;
    }
    p.restore();
    return result;
}

QRect drawMenu(QPainter& p, int index, std::span<const korvanth::names::MenuEntry> entries, int highlight)
{
    return drawMenu(p, index, menuItems(entries), highlight, menuKeys(entries));
}

QRect drawSubmenu(QPainter& p, const QRect& anchor, std::span<const korvanth::names::MenuEntry> entries, int highlight)
{
    // The entries' keys are not passed on, as a submenu has no key column.
    return drawSubmenu(p, anchor, menuItems(entries), highlight);
}

QRect drawSubmenu(QPainter& p, const QRect& anchor, const QStringList& items, int highlight)
{
    int w = 0;
    for (const QString& it : items)
        w = std::max(w, textWidth(it) + 34);
    // Starting 2 px above the anchor cancels the box's inner margin, so the first row lines up
    // with the anchor row: an anchor at 100 puts the box at 98 and the row at 100. Every item
    // takes 20 px here, with no special case for "-".
    const QRect box(anchor.right() + 2, anchor.top() - 2, w, 4 + 20 * int(items.size()));
    p.save();
    drawMenuBox(p, box);
    QRect result;
    for (int i = 0; i < items.size(); ++i) {
        const QRect row(box.left() + 2, box.top() + 2 + 20 * i, box.width() - 4, 20);
        if (i == highlight) {
            p.fillRect(row, pal::accent);
            result = row;
        }
        drawText(p, row.adjusted(14, 0, 0, 0), items[i], Qt::AlignLeft | Qt::AlignVCenter, pal::text, 12);
    }
    p.restore();
    return result;
}
