/*
 * Collects faults in lists shared by the whole file while a picture is being painted, so calls
 * have to follow the painting order. A badge is recorded first, and a later covers or window call
 * tests its area against the badges known by then; boxInside likewise sees only the windows
 * recorded before it. begin empties the lists for the next picture, and faults returns what has
 * gathered since.
 */
#include "checks.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <algorithm>
#include <vector>

namespace checks {
namespace {

struct Badge {
    QPointF centre;
    double radius;
    int n;
};

// Clamping the centre to the box gives the box's nearest point. With radius 5, a box edge 4 px
// away meets the circle (16 < 25), while one exactly 5 px away only touches it and does not count.
bool circleMeets(const QPointF& c, double r, const QRectF& box)
{
    const double dx = c.x() - std::clamp(c.x(), box.left(), box.right());
    const double dy = c.y() - std::clamp(c.y(), box.top(), box.bottom());
    return dx * dx + dy * dy < r * r;
}

struct Window {
    QRectF client;
    QString title;
};

std::vector<Badge> badges;
std::vector<Window> windows;
QStringList found;
bool openBelow = false;

// The picture's area; with a window let run off its bottom, everything below it too.
QRectF pictureArea(const QPainter& p)
{
    // Only the bottom limit is lifted; the left, top and right edges still hold.
    return QRectF(0, 0, p.device()->width(), openBelow ? 1e6 : p.device()->height());
}

} // namespace

void begin()
{
    badges.clear();
    windows.clear();
    found.clear();
    openBelow = false;
}

RunsOffBelow::RunsOffBelow() { openBelow = true; }
RunsOffBelow::~RunsOffBelow() { openBelow = false; }

QStringList faults() { return found; }

void textFits(const QPainter& p, const QRectF& box, int flags, const QString& text)
{
    if (text.isEmpty() || (flags & Qt::TextDontClip))
        return;
    // Measures with the painter's current font, so the font must be set before the call. Text that
    // wraps under the flags grows in height instead of width.
    const QRectF need = QFontMetricsF(p.font()).boundingRect(box, flags, text);
    // Half a pixel of slack: the metrics round, the rasteriser does not.
    if (need.width() > box.width() + 0.5)
        found << QStringLiteral("the text \"%1\" needs %2 px but its box is %3 px wide")
                     .arg(text).arg(need.width(), 0, 'f', 1).arg(box.width(), 0, 'f', 1);
    else if (need.height() > box.height() + 0.5)
        found << QStringLiteral("the text \"%1\" needs %2 px but its box is %3 px high")
                     .arg(text).arg(need.height(), 0, 'f', 1).arg(box.height(), 0, 'f', 1);
}

void badge(const QPointF& centre, double radius, int n) { badges.push_back({centre, radius, n}); }

void covers(const QRectF& area, const QString& what)
{
    for (const Badge& b : badges)
        if (circleMeets(b.centre, b.radius, area))
            found << QStringLiteral("badge %1 lies under the %2").arg(b.n).arg(what);
}

void window(const QPainter& p, const QRectF& frame, const QRectF& client, const QString& title)
{
    if (!pictureArea(p).contains(frame))
        found << QStringLiteral("the window \"%1\" runs off the picture").arg(title);
    covers(frame, QStringLiteral("window \"%1\"").arg(title));
    windows.push_back({client, title});
}

bool onPicture(const QPainter& p, const QRectF& box, const QString& what)
{
    if (pictureArea(p).contains(box))
        return true;
    found << QStringLiteral("the %1 runs off the picture").arg(what);
    return false;
}

void boxInside(const QPainter& p, const QRectF& box, const QString& what)
{
    // A box off the picture has been reported already; returning avoids a second fault for it.
    if (!onPicture(p, box, what))
        return;
    // The innermost window the box starts in must hold all of it.
    for (auto w = windows.rbegin(); w != windows.rend(); ++w)
        if (w->client.contains(box.topLeft())) {
            // Windows are stored in drawing order, so the reverse walk meets the latest first. A
            // box whose top left corner lies in no client area is held to the picture alone.
            if (!w->client.contains(box))
                found << QStringLiteral("the %1 runs off the window \"%2\"").arg(what, w->title);
            return;
        }
}

} // namespace checks
