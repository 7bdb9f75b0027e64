/*
 * Draws the remaining tutorial pictures as QImages with QPainter: mock map settings windows, a
 * ground-maps-only notice in German or English, a mock XML editor and a title card. The job list
 * at the end pairs output file names with deferred functions, so nothing is painted until a caller
 * runs a job. A job starts an image with newPicture, paints from back to front and returns it. The
 * settings window and the emblem can be drawn on any painter, and the emblem appears on both the
 * notice and the title card. Coordinates are mostly fixed pixels, so moving one element usually
 * means moving its neighbours too.
 */
#include "pictures.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace {
// The last part of a Windows path.
QString fileName(std::string_view path) { return qs(path.substr(path.rfind('\\') + 1)); }
} // namespace

// Paints one 265 x 569 settings window with its top left corner at o. The flags in m choose the
// sample values and which marks appear. Controls are painted straight away, while most mark
// positions are collected and painted at the end, so no later group can cover them.
void drawMapProperties(QPainter& p, const QPoint& o, const MapPropsMarks& m)
{
    const int W = 265, Hh = 569;
    const QRect win(o.x(), o.y(), W, Hh);
    const QRect c = drawWindow(p, win, qs(korvanth::names::kMapPropertiesWindow));
    // The inner column is inset 7 pixels on both sides of the rectangle drawWindow returns. All
    // the groups share x and w, so this line sets their common edges.
    const int x = c.left() + 7, w = c.width() - 14;
    const bool filled = m.filled;
    std::vector<std::pair<QRect, int>> badges;
    std::vector<QRect> frames;
    // Its y parameter is separate from the running y declared further down. The lambda draws the
    // box and, if badges are wanted, remembers its rectangle with the step number. It does not
    // advance the layout; the caller does that.
    auto group = [&](int y, int h, const QString& title, int step) {
        const QRect g(x, y, w, h);
        drawGroup(p, g, title);
        if (m.badges)
            badges.push_back({g, step});
        return g;
    };
    // Map type
    int y = c.top() + 6;
    group(y, 46, QStringLiteral("Map Type"), 1);
    drawCombo(p, formRow(p, x + 8, y + 20, 86, w - 96, QStringLiteral("Climate zone"), 18),
              filled ? (m.space ? QStringLiteral("Space") : QStringLiteral("Temperate")) : QStringLiteral("Arid"));
    // Owner
    y += 54;
    // The running y grows by the height of the previous group plus an 8 pixel gap: 46 + 8 = 54
    // here, then 62 + 8 = 70, and so on. Changing a group's height means changing the step that
    // follows it.
    group(y, 62, QStringLiteral("Owning Faction"), 2);
    const QRect owner = formRow(p, x + 8, y + 20, 86, w - 96, QStringLiteral("Owner"), 18);
    drawCombo(p, owner, m.conquest ? QStringLiteral("Any faction") : QStringLiteral("Concord"));
    drawText(p, QRect(x + 8, y + 40, w - 16, 16), QStringLiteral("Used by galactic conquest only"), Qt::AlignLeft | Qt::AlignVCenter,
             pal::textDim, 11);
    if (m.conquest)
        frames.push_back(owner);
    // Players
    y += 70;
    group(y, 80, QStringLiteral("Players"), 3);
    // Multiplayer is selected only in a filled form that is not for conquest. An empty form and a
    // conquest form both select single player, and the same flag goes to the player count row and
    // its spin box.
    const bool multi = filled && !m.conquest;
    drawRadio(p, x + 10, y + 18, !multi, QStringLiteral("Single player"));
    drawRadio(p, x + 10, y + 36, multi, QStringLiteral("Multiplayer"));
    // This is pushed after the owner rectangle, and the position in the list becomes the badge
    // number, so Owner gets 1 and Single player gets 2.
    if (m.conquest)
        frames.push_back(QRect(x + 8, y + 18, 110, 17));
    drawSpin(p, formRow(p, x + 8, y + 56, 86, 60, QStringLiteral("Max players"), 18, multi), filled ? QStringLiteral("2") : QStringLiteral("8"), multi);
    // Name
    y += 88;
    group(y, 88, QStringLiteral("Map Name"), 4);
    drawField(p, formRow(p, x + 8, y + 20, 86, w - 96, QStringLiteral("Shown as"), 18),
              filled ? (m.space ? QStringLiteral("Velkar Drift") : QStringLiteral("Ridge of Tarsa")) : QStringLiteral("New Map"),
              true, filled && !m.conquest && !m.okFrame ? false : false);
    drawText(p, QRect(x + 8, y + 42, 86, 16), QStringLiteral("Description"), Qt::AlignLeft | Qt::AlignVCenter, pal::text, 11);
    const QRect desc(x + 8, y + 60, w - 16, 22);
    drawField(p, desc, QString());
    // The text is painted separately because the field itself is drawn empty. That lets it start
    // at the top left, inset 4 pixels from the sides, and use a line of its own choosing.
    if (filled)
        drawText(p, desc.adjusted(4, 1, -4, -1),
                 m.space ? QStringLiteral("Two stations, six asteroid mines.") : QStringLiteral("Two bases, one mountain pass."),
                 Qt::AlignLeft | Qt::AlignTop, pal::text, 11);
    // Size
    y += 96;
    group(y, 100, m.space ? QStringLiteral("Space Size") : QStringLiteral("Terrain Size"), 5);
    // Both branches fill the same 100 pixel group, so the border group below starts at the same
    // height for space and ground maps.
    if (m.space) {
        drawCombo(p, formRow(p, x + 8, y + 20, 86, w - 96, QStringLiteral("Size"), 18), filled ? QStringLiteral("Small") : QStringLiteral("Medium"));
        drawText(p, QRect(x + 8, y + 42, w - 16, 16), QStringLiteral("Space maps have no terrain."), Qt::AlignLeft | Qt::AlignVCenter, pal::textDim, 11);
        drawSpin(p, formRow(p, x + 8, y + 58, 50, 60, QStringLiteral("Width"), 18, false), QStringLiteral("-"), false);
        drawSpin(p, formRow(p, x + 8, y + 78, 50, 60, QStringLiteral("Height"), 18, false), QStringLiteral("-"), false);
    } else {
        const char* ticks[] = {"Tiny", "Small", "Medium", "Large", "Huge"};
        const int sx = x + 10, sw = w - 20;
        for (int i = 0; i < 5; ++i) {
            // Multiplying before dividing keeps rounding from adding up. With sw = 230 the offsets
            // are 0, 55, 111, 166 and 222, so the last tick lands exactly 4 pixels before the
            // right end, mirroring the first.
            const int tx = sx + 4 + i * (sw - 8) / 4;
            // Middle labels are centred on their tick in a 48 pixel box. The first box starts 4
            // pixels left of its tick and the last ends 4 pixels right of its tick, so the outer
            // labels stay within the slider's width.
            const QRect lr = i == 0 ? QRect(tx - 4, y + 16, 48, 16) : (i == 4 ? QRect(tx - 44, y + 16, 48, 16) : QRect(tx - 24, y + 16, 48, 16));
            const int al = i == 0 ? Qt::AlignLeft : (i == 4 ? Qt::AlignRight : Qt::AlignHCenter);
            drawText(p, lr, QString::fromLatin1(ticks[i]), al | Qt::AlignVCenter, pal::textDim, 11);
            p.fillRect(QRect(tx, y + 32, 1, 4), pal::textDim);
        }
        // The five ticks are a quarter apart, so 0.25 matches Small and 0.5 matches Medium. Keep
        // these in step with the 96 and 128 shown in the spin boxes.
        drawSlider(p, QRect(sx, y + 36, sw, 14), filled ? 0.25 : 0.5);
        drawSpin(p, formRow(p, x + 8, y + 56, 50, 60, QStringLiteral("Width"), 18), filled ? QStringLiteral("96") : QStringLiteral("128"));
        drawSpin(p, formRow(p, x + 8, y + 77, 50, 60, QStringLiteral("Height"), 18), filled ? QStringLiteral("96") : QStringLiteral("128"));
        drawText(p, QRect(x + 124, y + 56, 110, 40), QStringLiteral("cells\n(64 to 256)"), Qt::AlignLeft | Qt::AlignVCenter, pal::textDim, 11);
    }
    // Border
    y += 108;
    group(y, 90, QStringLiteral("Playable Area Border"), 6);
    const QRect dia(x + 10, y + 20, 60, 60);
    p.fillRect(dia, m.space ? QColor(10, 14, 30) : QColor(86, 118, 58));
    // The saved state confines antialiasing and the thick pen to the inner border line; the
    // outline after the restore needs a plain pen again.
    p.save();
    p.setPen(QPen(pal::border, 1.5));
    p.setRenderHint(QPainter::Antialiasing, true);
    p.drawRect(QRectF(dia).adjusted(9, 9, -9, -9));
    p.restore();
    p.setPen(pal::sep);
    // A one pixel outline in Qt extends one pixel past the rectangle's width and height. Shrinking
    // by one keeps it on the edge of the 60 x 60 fill.
    p.drawRect(dia.adjusted(0, 0, -1, -1));
    const QString bv = filled ? (m.space ? QStringLiteral("20") : QStringLiteral("12")) : QStringLiteral("8");
    const char* sides[] = {"Left", "Right", "Top", "Bottom"};
    for (int i = 0; i < 4; ++i) {
        // The remainder picks the column and the quotient the row, giving Left and Right above Top
        // and Bottom. For Bottom, i = 3 gives x + 164 and y + 52.
        const int fx = x + 80 + (i % 2) * 84, fy = y + 22 + (i / 2) * 30;
        drawText(p, QRect(fx, fy, 80, 12), QString::fromLatin1(sides[i]), Qt::AlignLeft | Qt::AlignVCenter, pal::textDim, 11);
        drawSpin(p, QRect(fx, fy + 12, 64, 17), bv);
    }
    // Buttons
    const QRect ok(win.right() - 150, win.bottom() - 30, 68, 22), cancel(win.right() - 76, win.bottom() - 30, 68, 22);
    drawButton(p, ok, QStringLiteral("OK"), m.okFrame);
    drawButton(p, cancel, QStringLiteral("Cancel"));
    // Marks come last so that they lie on top of the finished controls.
    for (const auto& [g, n] : badges)
        markBadge(p, QPointF(g.right() - 10, g.top() + 7), n);
    for (size_t i = 0; i < frames.size(); ++i) {
        markFrame(p, QRectF(frames[i]).adjusted(-3, -3, 3, 3));
        markBadge(p, QPointF(frames[i].right() + 2, frames[i].top() - 2), int(i) + 1);
    }
    // This frame stays out of the list, so it gets no number.
    if (m.okFrame)
        markFrame(p, QRectF(ok).adjusted(-3, -3, 3, 3));
}

// Paints the emblem from corner points given as fractions of the width of r. The painter's state
// is saved and restored, so callers keep their own pen and brush. The small variant leaves out
// only the grid lines.
void drawEmblem(QPainter& p, const QRectF& r, bool smallSize)
{
    // A map tile seen from above at an angle: grid, a mountain, the yellow border.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const double s = r.width();
    // Both axes are scaled by the width, so the height of r is ignored and callers should pass a
    // square. In a 150 pixel square at (36, 70), P(0.5, 0.1) is (111, 85).
    auto P = [&](double u, double v) { return QPointF(r.left() + u * s, r.top() + v * s); };
    const QPolygonF tile{P(0.5, 0.1), P(0.94, 0.38), P(0.5, 0.66), P(0.06, 0.38)};
    const QPolygonF side1{P(0.06, 0.38), P(0.5, 0.66), P(0.5, 0.86), P(0.06, 0.58)};
    const QPolygonF side2{P(0.5, 0.66), P(0.94, 0.38), P(0.94, 0.58), P(0.5, 0.86)};
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 84, 52));
    p.drawPolygon(side1);
    p.setBrush(QColor(86, 58, 36));
    p.drawPolygon(side2);
    p.setBrush(QColor(86, 142, 56));
    p.drawPolygon(tile);
    if (!smallSize) {
        p.setPen(QPen(QColor(255, 255, 255, 90), std::max(1.0, s / 128)));
        for (int k = 1; k < 4; ++k) {
            // The fraction walks along two opposite edges of the tile, and each line joins the
            // matching points. At k = 2 the first line runs from (0.72, 0.24) to (0.28, 0.52),
            // parallel to the upper left edge.
            const double t = k / 4.0;
            p.drawLine(P(0.5 + 0.44 * t, 0.1 + 0.28 * t), P(0.06 + 0.44 * t, 0.38 + 0.28 * t));
            p.drawLine(P(0.5 - 0.44 * t, 0.1 + 0.28 * t), P(0.94 - 0.44 * t, 0.38 + 0.28 * t));
        }
    }
    // Water corner
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(52, 128, 200));
    // The corners lie on the grid's quarter points: the patch is two cells long on the lower left
    // edge and one cell wide on the lower right edge. Changing the tile's shape means moving them
    // too.
    p.drawPolygon(QPolygonF{P(0.5, 0.66), P(0.28, 0.52), P(0.39, 0.45), P(0.61, 0.59)});
    // Mountain
    p.setBrush(QColor(150, 144, 134));
    p.drawPolygon(QPolygonF{P(0.3, 0.42), P(0.52, 0.02), P(0.78, 0.38), P(0.6, 0.5)});
    p.setBrush(QColor(104, 98, 92));
    // The shaded face reuses the peak and the right-hand corners of the whole mountain, so it must
    // be painted after it.
    p.drawPolygon(QPolygonF{P(0.52, 0.02), P(0.78, 0.38), P(0.6, 0.5), P(0.56, 0.24)});
    p.setBrush(QColor(245, 245, 245));
    p.drawPolygon(QPolygonF{P(0.52, 0.02), P(0.6, 0.13), P(0.53, 0.17), P(0.47, 0.12)});
    p.setBrush(Qt::NoBrush);
    // The line width scales with the emblem but never drops below one pixel: 150 pixels give 3.75,
    // 80 give 2.
    p.setPen(QPen(pal::border, std::max(1.0, s / 40)));
    p.drawPolygon(QPolygonF{P(0.5, 0.2), P(0.8, 0.38), P(0.5, 0.56), P(0.2, 0.38)});
    p.restore();
}

namespace {

// Both languages share one layout and differ only in the heading and body text, so a longer
// translation has to fit the same text boxes.
QImage notice(bool german)
{
    QImage img = newPicture();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient g(0, 0, 0, picH);
    g.setColorAt(0, QColor(34, 38, 46));
    g.setColorAt(1, QColor(22, 25, 31));
    p.fillRect(img.rect(), g);
    const QRect card(36, 58, 441, 260);
    p.setPen(QPen(pal::border, 2));
    p.setBrush(pal::panelBg);
    p.drawRoundedRect(card, 8, 8);
    // Warning sign
    const QPointF c(card.left() + 62, card.top() + 72);
    QPolygonF tri{c + QPointF(0, -36), c + QPointF(38, 30), c + QPointF(-38, 30)};
    p.setPen(QPen(QColor(40, 34, 10), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(pal::border);
    p.drawPolygon(tri);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 34, 10));
    p.drawRoundedRect(QRectF(c.x() - 4, c.y() - 16, 8, 30), 3, 3);
    p.drawEllipse(c + QPointF(0, 22), 4.5, 4.5);
    const QString head = german ? QStringLiteral("Nur für Bodenkarten") : QStringLiteral("Ground maps only");
    const QString body = german
        ? QStringLiteral("Dieses Kapitel gilt nur für Bodenkarten.\nWeltraumkarten überspringen es.")
        : QStringLiteral("This chapter is for ground maps only.\nSpace maps skip it.");
    drawText(p, QRect(card.left() + 120, card.top() + 30, card.width() - 140, 34), head, Qt::AlignLeft | Qt::AlignVCenter, pal::border, 24, true);
    drawText(p, QRect(card.left() + 120, card.top() + 72, card.width() - 136, 60), body, Qt::AlignLeft | Qt::AlignTop, pal::text, 15);
    // Ground tile allowed, planet crossed out.
    drawEmblem(p, QRectF(card.left() + 150, card.top() + 150, 80, 80), false);
    const QPointF pc(card.left() + 320, card.top() + 192);
    // The gradient's centre is shifted up and left to make the sphere look lit from there. Its
    // radius of 48 roughly equals the distance to the far rim, about 17 + 32, so the darkest
    // colour is reached at the lower right.
    QRadialGradient pg(pc - QPointF(12, 12), 48);
    pg.setColorAt(0, QColor(140, 170, 230));
    pg.setColorAt(1, QColor(30, 40, 90));
    p.setPen(Qt::NoPen);
    p.setBrush(pg);
    p.drawEllipse(pc, 32, 32);
    p.setPen(QPen(QColor(200, 210, 240, 160), 3));
    // Without this the ring's ellipse would be filled with the planet's gradient and hide part of
    // it.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(pc.x() - 50, pc.y() - 10, 100, 20));
    markCross(p, QRectF(pc.x() - 42, pc.y() - 42, 84, 84));
    p.setPen(QPen(QColor(70, 200, 90), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The tick overlaps the emblem's lower right corner, so it has to follow the emblem. An open
    // polyline is never filled, whatever the brush.
    p.drawPolyline(QPolygonF{QPointF(card.left() + 216, card.top() + 214), QPointF(card.left() + 228, card.top() + 228),
                             QPointF(card.left() + 252, card.top() + 196)});
    return img;
}

// Builds the editor from horizontal bands: a 20 pixel title bar, a 19 pixel menu, the text area
// and an 18 pixel status bar. Text is laid out on a fixed character grid, so frames, caret and
// badges can be computed from character positions.
QImage textEditorPicture()
{
    QImage img = newPicture();
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.fillRect(QRect(0, 0, picW, 20), QColor(222, 226, 232));
    // Only the part after the last backslash is shown. If there is none, npos + 1 wraps to 0 and
    // the whole string is used.
    drawText(p, QRect(8, 0, 400, 20), fileName(korvanth::names::kPlanetFile) + QStringLiteral(" - Text Editor"), Qt::AlignLeft | Qt::AlignVCenter, QColor(30, 30, 30), 12);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(70, 70, 70), 1.3));
    p.drawLine(QPointF(picW - 62, 12), QPointF(picW - 54, 12));
    p.drawRect(QRectF(picW - 39.5, 5.5, 8, 8));
    p.drawLine(QPointF(picW - 16, 6), QPointF(picW - 8, 14));
    p.drawLine(QPointF(picW - 16, 14), QPointF(picW - 8, 6));
    p.restore();
    p.fillRect(QRect(0, 20, picW, 19), QColor(240, 241, 243));
    int mx = 6;
    for (const char* m : {"File", "Edit", "Search", "View", "Help"}) {
        const QString t = QString::fromLatin1(m);
        drawText(p, QRect(mx, 20, textWidth(t) + 12, 19), t, Qt::AlignCenter, QColor(30, 30, 30), 12);
        mx += textWidth(t) + 14;
    }
    const QRect area(0, 39, picW, picH - 39 - 18);
    p.fillRect(area, Qt::white);
    p.fillRect(QRect(0, 39, 30, area.height()), QColor(236, 238, 240));
    p.fillRect(QRect(0, picH - 18, picW, 18), QColor(226, 229, 234));
    drawText(p, QRect(8, picH - 18, 300, 18), QStringLiteral("Ln 9, Col 17"), Qt::AlignLeft | Qt::AlignVCenter, QColor(60, 60, 60), 11);
    drawText(p, QRect(0, picH - 18, picW - 8, 18), QStringLiteral("Windows-1252"), Qt::AlignRight | Qt::AlignVCenter, QColor(60, 60, 60), 11);
    // Later code addresses rows by index: 4 is the framed planet, 8 its ground map and 9 its space
    // map. Inserting or removing a row above them shifts the marks onto the wrong text.
    const QStringList lines{
        QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1252\"?>"),
        QStringLiteral("<!-- Korvanth: planets of the galactic conquest -->"),
        QStringLiteral("<PlanetList>"),
        QStringLiteral(""),
        QStringLiteral("  <Planet Name=\"Aurelis\">"),
        QStringLiteral("    <DisplayName>PLANET_AURELIS</DisplayName>"),
        QStringLiteral("    <GalaxyPosition>-112.0, 48.5, 0.0</GalaxyPosition>"),
        QStringLiteral("    <Climate>Temperate</Climate>"),
        QStringLiteral("    <GroundMap>%1</GroundMap>").arg(qs(korvanth::names::kConquestMapName)),
        QStringLiteral("    <SpaceMap>GC_Aurelis_Space</SpaceMap>"),
        QStringLiteral("    <MaxStructures>6</MaxStructures>"),
        QStringLiteral("    <Income>120</Income>"),
        QStringLiteral("  </Planet>"),
        QStringLiteral(""),
        QStringLiteral("  <Planet Name=\"Korr Minor\">"),
        QStringLiteral("    <DisplayName>PLANET_KORR_MINOR</DisplayName>"),
        QStringLiteral("    <GalaxyPosition>-64.0, 90.0, 0.0</GalaxyPosition>"),
        QStringLiteral("    <Climate>Arctic</Climate>"),
        QStringLiteral("    <GroundMap>GC_Korr_Minor_Land</GroundMap>"),
        QStringLiteral("    <SpaceMap>GC_Korr_Minor_Space</SpaceMap>"),
        QStringLiteral("    <MaxStructures>4</MaxStructures>"),
    };
    const int lh = 15;
    p.setFont(monoFont(12));
    // The advance of one letter serves for all characters, which holds only for a monospaced font.
    // Character n then starts at 36 + n * cw.
    const int cw = QFontMetrics(monoFont(12)).horizontalAdvance(QLatin1Char('M'));
    std::vector<QRect> marks;
    for (int i = 0; i < lines.size(); ++i) {
        const int y = area.top() + 3 + i * lh;
        drawText(p, QRect(0, y, 26, lh), QString::number(i + 1), Qt::AlignRight | Qt::AlignVCenter, QColor(140, 146, 156), 11);
        const QString& s = lines[i];
        // The highlight is filled before the row's characters, otherwise it would cover them.
        if (i == 8)
            p.fillRect(QRect(34, y, picW - 40, lh), QColor(255, 246, 200));
        // Simple colouring: tags blue, values black, comments green.
        int x = 36;
        // The XML declaration is coloured like a comment. The test looks at one row at a time, so
        // a comment continued on the next row would lose its colour there.
        const bool comment = s.trimmed().startsWith(QStringLiteral("<!--")) || s.startsWith(QStringLiteral("<?"));
        bool inTag = false;
        for (const QChar ch : s) {
            QColor col = comment ? QColor(40, 130, 60) : (inTag ? QColor(30, 70, 170) : QColor(20, 20, 20));
            // An opening bracket switches the colour before it is drawn, while a closing one
            // clears the flag only after drawing. Both brackets therefore get the tag colour.
            if (!comment && ch == QLatin1Char('<'))
                col = QColor(30, 70, 170), inTag = true;
            p.setPen(col);
            p.setFont(monoFont(12));
            p.drawText(QRect(x, y, cw + 2, lh), Qt::AlignLeft | Qt::AlignVCenter, QString(ch));
            if (!comment && ch == QLatin1Char('>'))
                inTag = false;
            x += cw;
        }
        if (i == 8 || i == 9) {
            // The value lies between the first closing bracket and the last opening one, so the
            // row needs both tags. In the space map row start is 14 and end is 30; with cw = 7 the
            // frame begins at 132 and is 116 wide.
            const int start = int(s.indexOf(QLatin1Char('>'))) + 1, end = int(s.lastIndexOf(QLatin1Char('<')));
            marks.push_back(QRect(36 + start * cw - 2, y, (end - start) * cw + 4, lh));
        }
        // A one pixel caret stands right after the ground map value, before its closing tag.
        if (i == 8) {
            const int end = int(s.lastIndexOf(QLatin1Char('<')));
            p.fillRect(QRect(36 + end * cw, y + 2, 1, lh - 4), Qt::black);
        }
    }
    // The planet row has 25 characters including its indent, and 26 cells leave one spare. The
    // width is fixed, so a longer planet name needs a larger count.
    markFrame(p, QRectF(34, area.top() + 3 + 4 * lh - 1, 26 * cw + 4, lh + 2));
    markFrame(p, QRectF(marks[0]).adjusted(-1, 0, 1, 0));
    // Badges follow the end of the row's text, so this one moves with the length of the configured
    // map name.
    markBadge(p, QPointF(36 + lines[8].size() * cw + 14, marks[0].center().y()), 1);
    markFrame(p, QRectF(marks[1]).adjusted(-1, 0, 1, 0));
    markBadge(p, QPointF(36 + lines[9].size() * cw + 14, marks[1].center().y()), 2);
    return img;
}

QImage logoPicture()
{
    QImage img = newPicture();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient g(0, 0, picW, picH);
    g.setColorAt(0, QColor(20, 30, 44));
    g.setColorAt(1, QColor(12, 14, 22));
    p.fillRect(img.rect(), g);
    // Faint map grid in perspective behind the title.
    p.setPen(QPen(QColor(70, 120, 170, 50), 1));
    // The 21 lines are 18 pixels apart at the horizon, y = 200, and 70 apart at the bottom edge.
    // That spreading produces the perspective.
    for (int k = -10; k <= 10; ++k)
        p.drawLine(QPointF(picW / 2.0 + k * 18, 200), QPointF(picW / 2.0 + k * 70, picH));
    for (int k = 0; k < 8; ++k) {
        // The exponent above 1 packs rows near the horizon: the first gap is about 5 pixels, the
        // last about 43. Dividing by 7.0 rather than 7 avoids integer division, which would give 0
        // for all rows but the last.
        const double y = 200 + std::pow(k / 7.0, 1.8) * 177;
        p.drawLine(QPointF(0, y), QPointF(picW, y));
    }
    for (int i = 0; i < 120; ++i) {
        p.setPen(Qt::NoPen);
        // The second argument of hash2 separates brightness from the two coordinates. A result of
        // 0.5 gives alpha 135, and the vertical factor of 190 aims to keep the dots above the
        // grid.
        p.setBrush(QColor(255, 255, 255, 60 + int(150 * hash2(i, 3, 77))));
        p.drawEllipse(QPointF(hash2(i, 1, 77) * picW, hash2(i, 2, 77) * 190), 0.8, 0.8);
    }
    drawEmblem(p, QRectF(36, 70, 150, 150), false);
    drawText(p, QRect(200, 82, 300, 60), QStringLiteral("KORVANTH"), Qt::AlignLeft | Qt::AlignVCenter, QColor(236, 240, 246), 50, true);
    drawText(p, QRect(204, 140, 300, 30), QStringLiteral("Mapping-Tutorial"), Qt::AlignLeft | Qt::AlignVCenter, pal::brandTeal, 24, true);
    p.fillRect(QRect(204, 178, 270, 2), pal::border);
    // No words in one language only: both languages' campaign and mod steps show this one card.
    drawText(p, QRect(0, 318, picW, 24), QStringLiteral("Korvanth Map Editor"), Qt::AlignCenter, QColor(150, 160, 172), 13);
    return img;
}

QImage mapContent(bool space, bool filled)
{
    // The size repeats the window size in drawMapProperties, which is drawn at the origin and so
    // fills the picture. Change both together.
    QImage img = newPicture(265, 569);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // These flags are matched by position, so reordering the fields of MapPropsMarks would
    // silently change the picture.
    drawMapProperties(p, QPoint(0, 0), MapPropsMarks{space, filled, !filled, filled, false});
    return img;
}

} // namespace

// Returns the jobs in a fixed order. The lambdas capture nothing, so they can be kept and run at
// any later time.
std::vector<PictureJob> otherPictures()
{
    return {
        {QStringLiteral("Spacemap_error_D.jpg"), [] { return notice(true); }},
        {QStringLiteral("Spacemap_error_E.jpg"), [] { return notice(false); }},
        {QStringLiteral("Map Content1_G.jpg"), [] { return mapContent(false, false); }},
        {QStringLiteral("Map Content2_G.jpg"), [] { return mapContent(false, true); }},
        {QStringLiteral("Map Content1_S.jpg"), [] { return mapContent(true, false); }},
        {QStringLiteral("Map Content2_S.jpg"), [] { return mapContent(true, true); }},
        {QStringLiteral("xml.jpg"), [] { return textEditorPicture(); }},
        {QStringLiteral("Logo.jpg"), [] { return logoPicture(); }},
    };
}
