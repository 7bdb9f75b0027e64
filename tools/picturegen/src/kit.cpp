/*
 * Paints the pieces that pictures are composed of: text, imitation window controls, tutorial marks
 * and small symbols, with the noise and colour arithmetic beside them. Larger controls are built
 * from smaller ones, a combo box for instance from a field, a bevel and a triangle, and all text
 * passes through one function that hands box and string to the checks before painting. Drawing
 * functions put the caller's painter state back as they found it, so the order of calls matters
 * only where a later shape covers an earlier one.
 */
#include "kit.h"

#include "checks.h"

#include <QFontMetrics>
#include <QPainterPath>
#include <QtMath>
#include <algorithm>
#include <cmath>

QFont uiFont(int px, bool bold)
{
    QFont f(QStringLiteral("Liberation Sans"));
    // A size in pixels rather than points keeps the text the same size whatever resolution the
    // target image reports.
    f.setPixelSize(px);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setKerning(true);
    return f;
}

QFont monoFont(int px)
{
    QFont f(QStringLiteral("Liberation Mono"));
    f.setPixelSize(px);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

void drawText(QPainter& p, const QRectF& r, const QString& s, int flags, const QColor& c, int px, bool bold)
{
    p.save();
    p.setFont(uiFont(px, bold));
    p.setPen(c);
    // The check receives the painter, so the font has to be set on it first; a check made earlier
    // would see the caller's font.
    checks::textFits(p, r, flags, s);
    p.drawText(r, flags, s);
    p.restore();
}

// Measures with the same font that drawText sets, so a caller gets the true width only by passing
// the same size and weight to both. The result is the advance, the distance to where a next
// character would start.
int textWidth(const QString& s, int px, bool bold)
{
    return QFontMetrics(uiFont(px, bold)).horizontalAdvance(s);
}

// Gives a flat box depth by drawing its top and left edges in one shade and the bottom and right
// in another. A raised box is lit from the top left; a sunken one swaps light and dark. The second
// pair is drawn last and so owns the two corners that both pairs touch.
static void bevel(QPainter& p, const QRect& r, const QColor& fill, bool sunken)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(r, fill);
    const QColor hi = scaled(fill, sunken ? 0.7 : 1.35);
    const QColor lo = scaled(fill, sunken ? 1.3 : 0.6);
    p.setPen(hi);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(lo);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.restore();
}

void drawButton(QPainter& p, const QRect& r, const QString& label, bool pressed, bool enabled)
{
    bevel(p, r, pressed ? pal::accent : pal::button, pressed);
    drawText(p, r, label, Qt::AlignCenter, enabled ? pal::text : pal::textOff, 12);
}

void drawField(QPainter& p, const QRect& r, const QString& value, bool enabled, bool focus)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(r, enabled ? pal::field : pal::panelBg);
    p.setPen(focus ? pal::accentLight : pal::fieldBorder);
    // With a one-pixel pen drawRect covers one pixel more than the rectangle's width and height,
    // so the rectangle is shrunk to keep the border inside r.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.restore();
    drawText(p, r.adjusted(4, 0, -3, 0), value, Qt::AlignLeft | Qt::AlignVCenter,
             enabled ? pal::text : pal::textOff, 11);
    if (focus) {
        // The text starts 4 px in, so 5 leaves one free pixel before the caret: a value 30 px wide
        // in a field at x = 100 fills 104 to 133 and the caret stands at 135. The size 11 must
        // match the one the value is drawn with.
        const int x = r.left() + 5 + textWidth(value, 11);
        p.save();
        p.setPen(pal::text);
        p.drawLine(x, r.top() + 3, x, r.bottom() - 3);
        p.restore();
    }
}

// Centres a triangle on c that is 2s wide and s high, with its tip downwards: s = 3.5 gives 7 by
// 3.5 px.
static void downTriangle(QPainter& p, const QPointF& c, double s, const QColor& col)
{
    QPolygonF t;
    t << QPointF(c.x() - s, c.y() - s / 2) << QPointF(c.x() + s, c.y() - s / 2) << QPointF(c.x(), c.y() + s / 2);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    p.drawPolygon(t);
    p.restore();
}

void drawCombo(QPainter& p, const QRect& r, const QString& value, bool enabled)
{
    drawField(p, r.adjusted(0, 0, -14, 0), value, enabled);
    // Field and arrow box share one column, where the box, painted later, covers the field's right
    // border. For a combo 100 px wide at x = 0 the field spans 0 to 85 and the box 85 to 99.
    const QRect b(r.right() - 14, r.top(), 15, r.height());
    bevel(p, b, pal::button, false);
    downTriangle(p, QPointF(b.center().x() + 0.5, b.center().y() + 1), 3.5, enabled ? pal::text : pal::textOff);
}

void drawSpin(QPainter& p, const QRect& r, const QString& value, bool enabled)
{
    drawField(p, r.adjusted(0, 0, -12, 0), value, enabled);
    // Same overlap as in the combo box, with a narrower button: at x = 0 and width 100 the field
    // ends in column 87 and the button takes 87 to 99.
    const QRect b(r.right() - 12, r.top(), 13, r.height());
    bevel(p, b, pal::button, false);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(enabled ? pal::text : pal::textOff);
    const double cx = b.center().x() + 0.5, cy = b.center().y() + 0.5;
    p.drawPolygon(QPolygonF{QPointF(cx - 3, cy - 2), QPointF(cx + 3, cy - 2), QPointF(cx, cy - 5)});
    p.drawPolygon(QPolygonF{QPointF(cx - 3, cy + 2), QPointF(cx + 3, cy + 2), QPointF(cx, cy + 5)});
    p.restore();
}

void drawCheck(QPainter& p, int x, int y, bool on, const QString& label, bool enabled)
{
    // Two pixels down centres the 12 px box in the 16 px label row: both have their middle at y +
    // 8.
    const QRect box(x, y + 2, 12, 12);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(box, pal::field);
    p.setPen(pal::fieldBorder);
    p.drawRect(box.adjusted(0, 0, -1, -1));
    if (on) {
        p.setRenderHint(QPainter::Antialiasing, true);
        QPen pen(enabled ? pal::accentLight : pal::textOff, 2);
        p.setPen(pen);
        p.drawPolyline(QPolygonF{QPointF(x + 2.5, y + 8), QPointF(x + 5, y + 11), QPointF(x + 9.5, y + 4.5)});
    }
    p.restore();
    // The label box is a fixed 400 px wide, not the width left in the window, so the text check
    // can't tell when a label runs past its panel.
    drawText(p, QRect(x + 17, y, 400, 16), label, Qt::AlignLeft | Qt::AlignVCenter,
             enabled ? pal::text : pal::textOff, 11);
}

void drawRadio(QPainter& p, int x, int y, bool on, const QString& label, bool enabled)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(pal::fieldBorder);
    p.setBrush(pal::field);
    // The half-pixel offset puts the antialiased one-pixel outline on pixel centres, which keeps
    // it sharp. The centre lands at y + 8.5, the middle of the 17 px label row.
    p.drawEllipse(QRectF(x + 0.5, y + 2.5, 12, 12));
    if (on) {
        p.setPen(Qt::NoPen);
        p.setBrush(enabled ? pal::accentLight : pal::textOff);
        p.drawEllipse(QRectF(x + 3.5, y + 5.5, 6, 6));
    }
    p.restore();
    drawText(p, QRect(x + 17, y, 400, 17), label, Qt::AlignLeft | Qt::AlignVCenter,
             enabled ? pal::text : pal::textOff, 11);
}

// Expects t from 0 to 1; nothing clamps it, so a value outside that range pushes the knob off the
// track.
void drawSlider(QPainter& p, const QRect& r, double t, bool enabled)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    const int cy = r.center().y();
    p.fillRect(QRect(r.left(), cy - 1, r.width(), 3), pal::field);
    // The knob is 8 px wide, so its left edge can travel the width less 8. With a width of 108 and
    // t = 0.25 it moves 25 px, and the coloured part, 4 px longer, ends under the knob's middle.
    const int filled = static_cast<int>(std::lround(t * (r.width() - 8)));
    p.fillRect(QRect(r.left(), cy - 1, filled + 4, 3), enabled ? pal::accent : pal::textOff);
    const QRect knob(r.left() + filled, r.top() + 1, 8, r.height() - 2);
    bevel(p, knob, enabled ? pal::buttonHi : pal::button, false);
    p.restore();
}

void drawSwatch(QPainter& p, const QRect& r, const QColor& c)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(r, c);
    p.setPen(pal::fieldBorder);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.restore();
}

void drawGroup(QPainter& p, const QRect& r, const QString& title)
{
    checks::boxInside(p, r, QStringLiteral("group \"%1\"").arg(title));
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(scaled(pal::panelBg, 1.45));
    const int tw = textWidth(title, 11, true);
    // The top line runs through the middle of the 14 px high title, 7 px below the top of r.
    const int y = r.top() + 7;
    p.drawLine(r.left(), y, r.left() + 5, y);
    // Resumes exactly where the title box ends: the box starts at 8 and is tw + 4 wide, so a 40 px
    // title leaves the line open until 52. The width must therefore be measured in the bold 11 px
    // font used for the title.
    p.drawLine(r.left() + tw + 12, y, r.right(), y);
    p.drawLine(r.left(), y, r.left(), r.bottom());
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), y, r.right(), r.bottom());
    p.restore();
    drawText(p, QRect(r.left() + 8, r.top(), tw + 4, 14), title, Qt::AlignLeft | Qt::AlignVCenter,
             pal::accentLight, 11, true);
}

void drawList(QPainter& p, const QRect& r, const QStringList& items, int selected, int rowH)
{
    // An empty field supplies the background and the border; the rows are then painted on top.
    drawField(p, r, QString());
    p.save();
    // Keeps rows that don't fit from painting over the border or below the list. The restore at
    // the end gives the caller its own clip back.
    p.setClipRect(r.adjusted(1, 1, -1, -1));
    for (int i = 0; i < items.size(); ++i) {
        const QRect row(r.left() + 1, r.top() + 1 + i * rowH, r.width() - 2, rowH);
        // An index that matches no row, such as -1, leaves the list without a selection.
        if (i == selected)
            p.fillRect(row, pal::accent);
        drawText(p, row.adjusted(4, 0, 0, 0), items[i], Qt::AlignLeft | Qt::AlignVCenter, pal::text, 11);
    }
    p.restore();
}

void drawScrollbar(QPainter& p, const QRect& r, double pos, double size)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(r, pal::field);
    // Size is the visible share of the content and pos the scroll position, both from 0 to 1. The
    // thumb never gets shorter than 12 px: a share of 0.05 on a 100 px bar would give 5.
    const int h = std::max(12, static_cast<int>(r.height() * size));
    // Pos spreads over the height the thumb leaves free: on a 200 px bar with a 50 px thumb, 0.5
    // puts it 75 px down.
    const int y = r.top() + static_cast<int>((r.height() - h) * pos);
    bevel(p, QRect(r.left() + 1, y, r.width() - 2, h), pal::buttonHi, false);
    p.restore();
}

void drawHeader(QPainter& p, const QRect& r, const QString& title)
{
    p.fillRect(r, pal::panelHead);
    drawText(p, r.adjusted(6, 0, 0, 0), title, Qt::AlignLeft | Qt::AlignVCenter, pal::text, 12, true);
}

QRect drawWindow(QPainter& p, const QRect& r, const QString& title, bool active)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // Drop shadow so dialogs read as floating above the editor.
    for (int i = 1; i <= 4; ++i)
        p.fillRect(r.translated(i, i), QColor(0, 0, 0, 34));
    // Covers the shadow copies except for the strips at the right and bottom. There the shade
    // fades outwards, since the first pixel lies under all four copies, about 44 % black together,
    // and the last under one, about 13 %.
    p.fillRect(r, pal::panelBg);
    const QRect bar(r.left(), r.top(), r.width(), 20);
    p.fillRect(bar, active ? pal::titleBg : scaled(pal::titleBg, 1.3));
    p.setPen(pal::sep);
    // Drawn after the title bar so that the frame also runs around the bar's edges.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.restore();
    // The 24 px kept free at the right are for the close box, whose cross reaches about 16 px in
    // from the edge.
    drawText(p, bar.adjusted(8, 0, -24, 0), title, Qt::AlignLeft | Qt::AlignVCenter, pal::text, 12, true);
    // Close box
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(pal::textDim, 1.4));
    const QPointF c(r.right() - 11.5, r.top() + 10.5);
    p.drawLine(c + QPointF(-4, -4), c + QPointF(4, 4));
    p.drawLine(c + QPointF(-4, 4), c + QPointF(4, -4));
    p.restore();
    // Leaves out the one-pixel frame and the title bar: a 300 by 200 window at the origin gives a
    // client area at (1, 21) of 298 by 178. Callers lay out their controls from this rectangle, so
    // a change here moves the contents of every window.
    const QRect client(r.left() + 1, r.top() + 21, r.width() - 2, r.height() - 22);
    checks::window(p, r, client, title);
    return client;
}

// Paints only the label; the caller draws the control into the returned rectangle. With x = 10 and
// a label width of 80 the control starts at 90, so rows sharing both values line up.
QRect formRow(QPainter& p, int x, int y, int labelW, int ctrlW, const QString& label, int h, bool enabled)
{
    drawText(p, QRect(x, y, labelW, h), label, Qt::AlignLeft | Qt::AlignVCenter,
             enabled ? pal::text : pal::textOff, 11);
    return QRect(x + labelW, y, ctrlW, h);
}

void markFrame(QPainter& p, const QRectF& r)
{
    checks::onPicture(p, r, QStringLiteral("marking frame"));
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(Qt::NoBrush);
    // A wider translucent white stroke goes under the red one and shows 1 px on either side, (4.6
    // - 2.6) / 2, which sets the mark off from dark or reddish backgrounds. It has to come first,
    // or it would wash out the red.
    p.setPen(QPen(QColor(255, 255, 255, 140), 4.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawRoundedRect(r, 3, 3);
    p.setPen(QPen(pal::mark, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawRoundedRect(r, 3, 3);
    p.restore();
}

void markBadge(QPainter& p, const QPointF& c, int n)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::white, 1.6));
    p.setBrush(pal::mark);
    p.drawEllipse(c, 8.5, 8.5);
    p.restore();
    // Passes the radius of the circle drawn above; the two numbers must change together, or the
    // check works on another badge than the picture shows.
    checks::badge(c, 8.5, n);
    drawText(p, QRectF(c.x() - 9, c.y() - 9, 18, 18), QString::number(n), Qt::AlignCenter, Qt::white, 12, true);
}

void markArrow(QPainter& p, const QPointF& from, const QPointF& to)
{
    const QLineF l(from, to);
    const double len = l.length();
    // Start and tip practically coincide, so there is no direction, and the division below could
    // be by zero.
    if (len < 1)
        return;
    const QPointF d = (to - from) / len;
    // The direction turned by a right angle, used to step sideways from the axis to both edges of
    // the arrow.
    const QPointF n(-d.y(), d.x());
    const double head = 11, half = 7, shaft = 2.6;
    // The head takes the last 11 px. From (0, 0) to (50, 0) the shaft runs to x = 39 with edges
    // 2.6 px off the axis, then the head widens to 7 px each side and closes at the tip.
    const QPointF base = to - d * head;
    QPolygonF shape;
    shape << from + n * shaft << base + n * shaft << base + n * half << to << base - n * half
          << base - n * shaft << from - n * shaft;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(pal::mark);
    p.drawPolygon(shape);
    p.restore();
}

void markCross(QPainter& p, const QRectF& r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(pal::mark, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(r);
    const QPointF c = r.center();
    // 0.7071 is the cosine of 45 degrees, so the bar's ends lie on the ring: a 20 px mark gives
    // 7.07 px in x and y. Only the width is used, so r should be square.
    const double k = 0.7071 * r.width() / 2;
    p.drawLine(c + QPointF(-k, -k), c + QPointF(k, k));
    p.restore();
}

// Shapes are given in fractions of r and scale with it. Some cases use the colour passed in,
// others have fixed colours and ignore it. The switch has no default, so a new Glyph value without
// a case draws nothing.
void drawGlyph(QPainter& p, const QRectF& r, Glyph g, const QColor& c)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const double x = r.left(), y = r.top(), w = r.width(), h = r.height();
    // Maps the unit square onto r, with (0, 0) at the top left and v growing downwards.
    auto P = [&](double u, double v) { return QPointF(x + u * w, y + v * h); };
    // Lines thicken with the symbol but stay visible when it is small: 22 px wide gives 2 px, 11
    // px wide gives 1.2 instead of 1.
    QPen pen(c, std::max(1.2, w / 11.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    switch (g) {
    case Glyph::New:
        p.drawPolygon(QPolygonF{P(.25, .12), P(.62, .12), P(.78, .3), P(.78, .88), P(.25, .88)});
        p.drawPolyline(QPolygonF{P(.62, .12), P(.62, .3), P(.78, .3)});
        break;
    case Glyph::Open:
    case Glyph::FolderOpen:
        p.setBrush(QColor(214, 178, 92));
        p.setPen(QPen(scaled(QColor(214, 178, 92), 0.6), 1));
        p.drawPolygon(QPolygonF{P(.1, .25), P(.4, .25), P(.48, .35), P(.88, .35), P(.88, .82), P(.1, .82)});
        // The lighter front flap goes over the back of the folder, so it must be painted second.
        p.setBrush(QColor(236, 204, 120));
        p.drawPolygon(QPolygonF{P(.18, .48), P(.98, .48), P(.88, .82), P(.1, .82)});
        break;
    case Glyph::Folder:
        p.setBrush(QColor(214, 178, 92));
        p.setPen(QPen(scaled(QColor(214, 178, 92), 0.6), 1));
        p.drawPolygon(QPolygonF{P(.1, .25), P(.4, .25), P(.48, .35), P(.9, .35), P(.9, .82), P(.1, .82)});
        break;
    case Glyph::Save:
        p.drawRoundedRect(QRectF(P(.18, .16), P(.82, .84)), 1.5, 1.5);
        p.drawRect(QRectF(P(.32, .16), P(.68, .4)));
        p.drawRect(QRectF(P(.3, .58), P(.7, .84)));
        break;
    case Glyph::Undo:
    case Glyph::Redo: {
        // Redo is Undo mirrored: each horizontal fraction u becomes 1 - u, such as .25 and .75.
        // Change both halves of a pair together.
        const bool undo = g == Glyph::Undo;
        QPainterPath path;
        path.moveTo(P(undo ? .25 : .75, .45));
        path.cubicTo(P(undo ? .4 : .6, .25), P(undo ? .85 : .15, .3), P(undo ? .78 : .22, .75));
        p.drawPath(path);
        p.setBrush(c);
        p.drawPolygon(QPolygonF{P(undo ? .12 : .88, .38), P(undo ? .36 : .64, .3), P(undo ? .3 : .7, .58)});
        break;
    }
    case Glyph::Select:
        p.setBrush(c);
        p.drawPolygon(QPolygonF{P(.3, .12), P(.3, .8), P(.45, .65), P(.58, .9), P(.68, .85), P(.56, .6), P(.76, .6)});
        break;
    case Glyph::Move:
        p.drawLine(P(.5, .12), P(.5, .88));
        p.drawLine(P(.12, .5), P(.88, .5));
        p.setBrush(c);
        p.drawPolygon(QPolygonF{P(.5, .06), P(.4, .2), P(.6, .2)});
        p.drawPolygon(QPolygonF{P(.5, .94), P(.4, .8), P(.6, .8)});
        p.drawPolygon(QPolygonF{P(.06, .5), P(.2, .4), P(.2, .6)});
        p.drawPolygon(QPolygonF{P(.94, .5), P(.8, .4), P(.8, .6)});
        break;
    case Glyph::Rotate:
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The
        // arc starts at the top and runs three quarters round, leaving the upper right open, and
        // the arrowhead sits at its start.
        p.drawArc(QRectF(P(.2, .2), P(.8, .8)), 90 * 16, 270 * 16);
        p.setBrush(c);
        p.drawPolygon(QPolygonF{P(.5, .06), P(.66, .2), P(.5, .34)});
        break;
    case Glyph::Brush:
        p.setPen(QPen(c, w / 9));
        p.drawLine(P(.75, .15), P(.45, .55));
        p.setBrush(c);
        p.drawEllipse(QRectF(P(.18, .52), P(.48, .85)));
        break;
    case Glyph::Fill:
        p.drawPolygon(QPolygonF{P(.2, .45), P(.48, .18), P(.78, .48), P(.5, .76)});
        p.setBrush(c);
        p.drawEllipse(QRectF(P(.74, .6), P(.9, .82)));
        break;
    case Glyph::Erase:
        p.setBrush(QColor(220, 150, 160));
        p.drawPolygon(QPolygonF{P(.15, .6), P(.5, .2), P(.85, .45), P(.52, .85), P(.3, .85)});
        break;
    case Glyph::Texture:
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                static const QColor cs[4] = {QColor(96, 140, 62), QColor(146, 120, 80), QColor(128, 124, 116), QColor(176, 160, 110)};
                p.setPen(Qt::NoPen);
                // Nine cells cycle through four colours: i = 1, j = 2 gives 5 % 4 = 1, the second
                // colour. Cells are .23 wide at a step of .24, which leaves a thin gap.
                p.setBrush(cs[(i * 3 + j) % 4]);
                p.drawRect(QRectF(P(.14 + i * .24, .14 + j * .24), QSizeF(w * .23, h * .23)));
            }
        break;
    case Glyph::Height:
        p.setBrush(QColor(150, 140, 126));
        p.setPen(QPen(c, 1));
        p.drawPolygon(QPolygonF{P(.06, .84), P(.38, .28), P(.52, .5), P(.66, .36), P(.94, .84)});
        p.setBrush(Qt::white);
        p.setPen(Qt::NoPen);
        // The white cap shares the peak's top point, so it must follow the mountain if that is
        // moved.
        p.drawPolygon(QPolygonF{P(.38, .28), P(.46, .42), P(.38, .46), P(.31, .4)});
        break;
    case Glyph::Passability: {
        const QColor cs[4] = {QColor(70, 190, 80), QColor(240, 150, 40), QColor(160, 90, 220), QColor(220, 50, 50)};
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 4; ++i) {
            p.setBrush(cs[i]);
            // The remainder picks the column and the quotient the row: i = 2 is the lower left
            // square.
            p.drawRect(QRectF(P(.14 + (i % 2) * .37, .14 + (i / 2) * .37), QSizeF(w * .35, h * .35)));
        }
        break;
    }
    case Glyph::Water: {
        p.setPen(QPen(QColor(110, 180, 240), w / 10));
        for (int i = 0; i < 3; ++i) {
            QPainterPath path;
            const double v = .3 + i * .2;
            path.moveTo(P(.1, v));
            // Control points above and then below the line give each half a crest followed by a
            // trough.
            path.cubicTo(P(.3, v - .12), P(.4, v + .12), P(.55, v));
            path.cubicTo(P(.7, v - .12), P(.8, v + .12), P(.92, v));
            p.drawPath(path);
        }
        break;
    }
    case Glyph::Objects:
    case Glyph::Tree:
        p.setPen(QPen(QColor(120, 90, 60), w / 9));
        p.drawLine(P(.5, .62), P(.5, .92));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(72, 150, 70));
        p.drawPolygon(QPolygonF{P(.5, .06), P(.82, .7), P(.18, .7)});
        break;
    case Glyph::Environment:
        p.setPen(QPen(QColor(250, 200, 70), w / 12));
        for (int i = 0; i < 8; ++i) {
            const double a = i * M_PI / 4;
            // Eight rays at 45 degree steps run from .3 to .42 of the size, clear of the disc,
            // whose radius is .2.
            p.drawLine(P(.5 + .3 * std::cos(a), .5 + .3 * std::sin(a)), P(.5 + .42 * std::cos(a), .5 + .42 * std::sin(a)));
        }
        p.setBrush(QColor(250, 200, 70));
        p.drawEllipse(QRectF(P(.3, .3), P(.7, .7)));
        break;
    case Glyph::Marker:
        p.drawLine(P(.3, .1), P(.3, .92));
        p.setBrush(pal::mark);
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF{P(.33, .12), P(.82, .28), P(.33, .46)});
        break;
    case Glyph::Building:
        p.setBrush(QColor(150, 160, 176));
        p.setPen(QPen(scaled(c, .7), 1));
        p.drawRect(QRectF(P(.15, .4), P(.85, .88)));
        p.drawRect(QRectF(P(.3, .18), P(.6, .4)));
        break;
    case Glyph::Pad:
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(220, 200, 90), w / 10));
        p.drawEllipse(QRectF(P(.12, .22), P(.88, .78)));
        p.drawEllipse(QRectF(P(.36, .4), P(.64, .6)));
        break;
    case Glyph::Station:
        p.setBrush(QColor(150, 160, 176));
        p.setPen(QPen(scaled(c, .7), 1));
        p.drawEllipse(QRectF(P(.1, .35), P(.9, .65)));
        p.drawRect(QRectF(P(.4, .15), P(.6, .85)));
        break;
    case Glyph::Planet: {
        // The gradient's centre lies up and left of the disc's middle, so the planet looks lit
        // from that side.
        QRadialGradient gr(P(.38, .36), w * .5);
        gr.setColorAt(0, QColor(230, 170, 120));
        gr.setColorAt(1, QColor(120, 60, 40));
        p.setBrush(gr);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(P(.12, .12), P(.88, .88)));
        break;
    }
    case Glyph::Zone:
        // The partly transparent fill lets whatever lies beneath show through.
        p.setBrush(QColor(90, 200, 230, 90));
        p.setPen(QPen(QColor(90, 200, 230), 1.2));
        p.drawPolygon(QPolygonF{P(.1, .3), P(.55, .12), P(.9, .4), P(.7, .88), P(.2, .78)});
        break;
    }
    p.restore();
}

// Mixes the coordinates and seed into a number from 0 up to, but not including, 1. The same
// arguments always give the same result, so changing a constant changes every picture that draws
// on it. At (0, 0) with seed 0 the result is exactly 0.
double hash2(int x, int y, int seed)
{
    // Unsigned arithmetic is needed here: it wraps on overflow by definition, where signed
    // overflow would be undefined, and negative coordinates convert cleanly.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u
                 + static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // Keeps 24 bits and divides by 2 to the 24th, so the largest result stays just below 1.
    return (h & 0xffffff) / double(0x1000000);
}

// Blends the hashed values at the four corners of the unit cell around the point. Neighbouring
// cells share corners, so the surface has no jumps, and at whole coordinates it equals the hash
// itself.
double valueNoise(double x, double y, int seed)
{
    // Floor, not truncation, keeps the fraction between 0 and 1 for negative input: -0.3 falls in
    // cell -1 with fraction 0.7.
    const int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
    const double fx = x - xi, fy = y - yi;
    // Eases the fractions so that the slope is zero at cell borders; plain linear blending would
    // show the grid as creases. A fraction of 0.25 becomes 0.15625.
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double a = hash2(xi, yi, seed), b = hash2(xi + 1, yi, seed);
    const double c = hash2(xi, yi + 1, seed), d = hash2(xi + 1, yi + 1, seed);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

double smoothstep(double e0, double e1, double x)
{
    // The two edges must differ, since their distance is the divisor. With e0 above e1 the ramp
    // falls instead: edges 10 and 0 give 0 at x = 10 and 1 at x = 0.
    const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

QColor mix(const QColor& a, const QColor& b, double t)
{
    // Beyond either end the result stays at that end's colour, which also keeps the channels
    // within the 0 to 1 that fromRgbF accepts. Alpha is blended like the colours.
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

QColor scaled(const QColor& c, double f)
{
    // Fractions are cut off and results limited to 255: 70 times 1.35 gives 94, and 232 times 1.3
    // gives 255 instead of 301. Alpha is kept, so shading a translucent colour doesn't change how
    // much shows through.
    return QColor(std::clamp(static_cast<int>(c.red() * f), 0, 255), std::clamp(static_cast<int>(c.green() * f), 0, 255),
                  std::clamp(static_cast<int>(c.blue() * f), 0, 255), c.alpha());
}
