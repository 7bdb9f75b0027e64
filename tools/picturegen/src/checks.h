#pragma once
// Faults a picture can show without looking broken to the code that draws it:
// a text cut by its box, a badge hidden under a menu or dialog drawn later,
// a box running off its window or off the picture. The drawing kit reports
// them here while it draws; main fails the run if a picture has any.
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace checks {

// Starts a new picture: forgets the badges, windows and faults of the last one.
void begin();

// While one lives, a window taller than the picture may run off its bottom edge:
// for a picture that needs only the top of such a window.
class RunsOffBelow {
public:
    RunsOffBelow();
    ~RunsOffBelow();
    RunsOffBelow(const RunsOffBelow&) = delete;
    RunsOffBelow& operator=(const RunsOffBelow&) = delete;
};
QStringList faults();

// A text drawn into `box` with `flags`; faults if it needs more room than the box gives.
void textFits(const QPainter& p, const QRectF& box, int flags, const QString& text);
// A numbered badge that must stay visible.
void badge(const QPointF& centre, double radius, int n);
// Something opaque drawn over whatever lies under it; faults on any badge it hides.
void covers(const QRectF& area, const QString& what);
// A dialog drawn over the picture: it must lie whole in the picture, it hides the
// badges under its frame, and the boxes drawn into its client area must stay inside.
void window(const QPainter& p, const QRectF& frame, const QRectF& client, const QString& title);
// A box that must lie whole in the picture (a mark may sit on a window's edge).
bool onPicture(const QPainter& p, const QRectF& box, const QString& what);
// A framed box (a group, a dialog, a mark) that must lie whole in its window and in the picture.
void boxInside(const QPainter& p, const QRectF& box, const QString& what);

} // namespace checks
