/*
 * Paints a perspective picture of a map with QPainter and builds the object lists such a scene can
 * hold. renderScene paints the sky, then the ground from far to near with the objects in between,
 * then lines, zones and brush, and last the labels; there is no depth buffer, so painting order
 * alone decides what hides what. Heights come from one formula of position and stage, heightAt,
 * which shading, colours, object feet and projectMap share, so they agree. Marker names are
 * gathered while objects are drawn, then placed together, and a clash that placement cannot solve
 * ends in an exception.
 */
#include "scene.h"

#include "kit.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// Also sets the sampling step of normalAt, so changing it alters shading and slope colours as well
// as the mesh.
constexpr int N = 144;              // terrain cells per side, as drawn
// The plateau, the ramps, the crossing and the rock colour thresholds are fractions of this value
// and scale with it.
constexpr double H = 0.095;         // top of the range, in map units
// Ground outside the range sits exactly at this height, and water tests use a strict less-than, so
// plain ground does not count as flooded.
constexpr double waterLevel = 0.0;

// Camera basis for one viewport: unit vectors in map space, plus f, the focal length in pixels.
struct View {
    QRect r;
    QVector3D eye, fwd, right, up;
    double f;
    QPointF project(const QVector3D& w, double* depth = nullptr) const
    {
        const QVector3D d = w - eye;
        // Depth along the view direction, held at 0.02 or more. Points at or behind the eye would
        // otherwise divide by zero or appear mirrored. Callers receive the clamped depth, so they
        // can divide by it too.
        const double zc = std::max(0.02, double(QVector3D::dotProduct(d, fwd)));
        if (depth)
            *depth = zc;
        const double xc = QVector3D::dotProduct(d, right);
        const double yc = QVector3D::dotProduct(d, up);
        // Screen y grows downwards while the camera's up axis grows upwards, hence the minus sign
        // in the second coordinate.
        return QPointF(r.left() + r.width() / 2.0 + f * xc / zc, r.top() + r.height() / 2.0 - f * yc / zc);
    }
};

View makeView(const QRect& r, const Camera& c)
{
    View v;
    v.r = r;
    v.eye = c.eye;
    v.fwd = (c.target - c.eye).normalized();
    // Looking north, (0, 1, 0), this gives (1, 0, 0), so east is on the right. The camera must not
    // look straight up or down: the cross product would be zero and leave no right or up axis.
    v.right = QVector3D::crossProduct(v.fwd, QVector3D(0, 0, 1)).normalized();
    v.up = QVector3D::crossProduct(v.right, v.fwd).normalized();
    // Tying the focal length to the width keeps the horizontal framing the same at any picture
    // size. With zoom 1 and a width of 800, a point 0.5 to the side at depth 1 lands 400 pixels
    // from the middle, right at the edge.
    v.f = c.zoom * r.width();
    return v;
}

// Height of the bare range, before plateau, ramps, crossing and lake are cut into it. The crest
// runs west to east along a gently waving line near y = 0.5, and noise varies both its width and
// its peaks.
double ridgeHeight(double x, double y)
{
    const double centreLine = 0.5 + 0.025 * std::sin(x * 9.0 + 0.6);
    const double d = std::abs(y - centreLine);
    const double w = 0.12 + 0.02 * valueNoise(x * 8, 3.0, 7);
    if (d >= w)
        return 0.0;
    // A raised cosine: 1 on the crest, 0.5 at half the width and 0 at d = w, so the foot meets the
    // flat ground without a step or a crease.
    const double profile = 0.5 * (1 + std::cos(M_PI * d / w));
    // Lowers the range to nothing towards the west and east edges of the map.
    const double ends = smoothstep(0.03, 0.13, x) * smoothstep(0.03, 0.13, 1 - x);
    const double peaks = 0.72 + 0.38 * valueNoise(x * 7, y * 7, 3) + 0.1 * valueNoise(x * 22, y * 22, 5);
    return H * profile * ends * peaks;
}

// Raw terrain height, which is negative in the lake bed; groundHeight gives the surface that
// things stand on. Each feature is blended over the result so far as z + (target - z) * weight, so
// a later feature wins where two overlap. Stages are compared by their enum order, so a new stage
// must be inserted at the right place.
double heightAt(const Scene& s, double x, double y)
{
    if (s.space || s.stage < Stage::Mountains)
        return 0.0;
    double z = ridgeHeight(x, y);
    // Flat centre of the range, reachable by a ramp from north and south.
    const double px = std::abs(x - 0.5), py = std::abs(y - 0.5);
    const double plateau = 0.5 * H;
    // Full weight within 0.09 of the centre in x and 0.055 in y, fading out by 0.12 and 0.075.
    // Inside, the noisy ridge is replaced by a level floor at half of H.
    const double wp = (1 - smoothstep(0.09, 0.12, px)) * (1 - smoothstep(0.055, 0.075, py));
    z = z + (plateau - z) * wp;
    const double wr = (1 - smoothstep(0.028, 0.05, px)) * smoothstep(0.03, 0.06, py) * (1 - smoothstep(0.16, 0.19, py));
    // Falls in a straight line from plateau height at py = 0.06 to zero at py = 0.17. Halfway, at
    // py = 0.115, it is half the plateau height, about 0.024.
    const double ramp = plateau * std::clamp(1 - (py - 0.06) / 0.11, 0.0, 1.0);
    z = z + (ramp - z) * wr;
    if (s.stage >= Stage::CrossingLake) {
        const double cx = std::abs(x - layout::crossing.x());
        const double wc = 1 - smoothstep(0.022, 0.045, cx);
        // The crossing is a lower saddle than the plateau, 0.3 * H against 0.5 * H, and slopes
        // down to zero by py = 0.17.
        const double zc = 0.3 * H * (1 - smoothstep(0.05, 0.17, py));
        z = z + (zc - z) * wc;
        // The factor 1.3 makes the lake an oval: its bowl reaches 0.085 in x but about 0.065 in y.
        // groundColour uses the same factor for the shore, and the two must stay equal or the sand
        // leaves the water's edge.
        const double lr = std::hypot(x - layout::lake.x(), (y - layout::lake.y()) * 1.3);
        // Subtracted rather than blended, and done last, so the bowl cuts 0.03 into whatever
        // ground is already there.
        z -= 0.03 * (1 - smoothstep(0.03, 0.085, lr));
    }
    return z;
}

// Upward unit normal from central differences one cell wide. Flat ground gives (0, 0, 1), and the
// z part stays positive because the surface is a height field.
QVector3D normalAt(const Scene& s, double x, double y)
{
    const double e = 1.0 / N;
    const double dx = (heightAt(s, x + e, y) - heightAt(s, x - e, y)) / (2 * e);
    const double dy = (heightAt(s, x, y + e) - heightAt(s, x, y - e)) / (2 * e);
    return QVector3D(float(-dx), float(-dy), 1.0f).normalized();
}

// Slope as rise over run, computed from the normal as sine over cosine: 0 on flat ground, 1 at 45
// degrees. The floor of 0.05 on the divisor caps it near 20, and the inner max keeps rounding from
// putting a negative number under the root.
double slopeAt(const Scene& s, double x, double y)
{
    const QVector3D n = normalAt(s, x, y);
    return std::sqrt(std::max(0.0, 1.0 - double(n.z()) * n.z())) / std::max(0.05, double(n.z()));
}

// Distance from p to the segment, not to the endless line: clamping t makes points past an end
// measure to that end. The ends must differ, since the squared length is the divisor.
double segDist(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a, ap = p - a;
    const double t = std::clamp((ap.x() * ab.x() + ap.y() * ab.y()) / (ab.x() * ab.x() + ab.y() * ab.y()), 0.0, 1.0);
    const QPointF q = a + ab * t;
    return std::hypot(p.x() - q.x(), p.y() - q.y());
}

// Unlit ground colour at a point. Layers are mixed in a fixed order, grass, dry patches, dirt,
// rock, then sand, and each partly covers those before it; renderScene applies the light
// afterwards.
QColor groundColour(const Scene& s, double x, double y)
{
    const double n1 = valueNoise(x * 22, y * 22, 11), n2 = valueNoise(x * 60, y * 60, 12);
    const QColor placeholder = ((int(x * 12) + int(y * 12)) % 2) ? QColor(120, 124, 116) : QColor(112, 116, 109);
    bool painted = s.stage >= Stage::Painted;
    // The painted area grows from west to east, and the noise makes its front ragged. With
    // progress 0.5 and a noise value of 0.5, ground is painted where x < 0.44.
    if (s.stage == Stage::Painting)
        painted = x + 0.12 * valueNoise(x * 6, y * 6, 2) < s.paintProgress;
    if (!painted)
        return scaled(placeholder, 0.96 + 0.06 * n2);

    const QColor grassA(82, 122, 50), grassB(104, 140, 60), dry(136, 134, 74), dirt(124, 100, 68);
    const QColor rock(122, 116, 108), rockDark(92, 88, 84), sand(176, 162, 116);
    QColor c = mix(grassA, grassB, smoothstep(0.35, 0.7, n1));
    c = mix(c, dry, smoothstep(0.62, 0.85, valueNoise(x * 9, y * 9, 13)) * 0.8);
    // Dirt roads from both bases towards the ramps and the crossing.
    const QPointF pt(x, y);
    double road = std::min({segDist(pt, layout::base1, QPointF(0.5, 0.33)), segDist(pt, layout::base2, QPointF(0.5, 0.67)),
                            segDist(pt, layout::base1, QPointF(0.2, 0.36)), segDist(pt, layout::base2, QPointF(0.2, 0.64)),
                            segDist(pt, QPointF(0.2, 0.36), QPointF(0.2, 0.64))});
    // Before the crossing exists, the three segments that pass x = 0.2 would lead into solid
    // mountain, so the two ramp roads alone remain.
    if (s.stage < Stage::CrossingLake)
        road = std::min(segDist(pt, layout::base1, QPointF(0.5, 0.33)), segDist(pt, layout::base2, QPointF(0.5, 0.67)));
    // A distance of 1 lies far past the 0.022 where dirt fades out, so these two stages show no
    // road.
    if (s.stage == Stage::Painted || s.stage == Stage::Painting)
        road = 1.0;
    c = mix(c, dirt, (1 - smoothstep(0.008, 0.022, road + 0.01 * n2)) * 0.85);
    if (s.stage >= Stage::Mountains) {
        const double sl = slopeAt(s, x, y);
        const double z = heightAt(s, x, y);
        // Noise is added to the slope so that the border between grass and rock is uneven instead
        // of following a contour.
        c = mix(c, mix(rock, QColor(104, 112, 84), 0.5 * n1), smoothstep(0.35, 0.8, sl + 0.2 * n2));
        c = mix(c, rockDark, smoothstep(1.1, 1.8, sl));
        c = mix(c, mix(rock, QColor(150, 144, 134), n1), smoothstep(0.7 * H, 0.95 * H, z) * 0.7);
        if (s.stage >= Stage::CrossingLake) {
            const double lr = std::hypot(x - layout::lake.x(), (y - layout::lake.y()) * 1.3);
            // Mixed last so that the steep banks of the bowl turn to sand instead of rock. It is
            // full up to 0.07 and gone at 0.1, a little beyond the bowl's rim at 0.085, which
            // leaves a visible beach.
            c = mix(c, sand, 1 - smoothstep(0.07, 0.1, lr));
        }
    }
    return scaled(c, 0.94 + 0.1 * n2);
}

// Overlay colour by terrain class; the first test that matches wins. The infantry crossing comes
// first so that its strip keeps one colour whatever its slope. A dry point with slope 1.0 fails
// the 1.5 test, passes the 0.55 one and turns orange.
QColor passColour(const Scene& s, double x, double y)
{
    // Needs the raw height: groundHeight would lift the lake bed to the water level, and the water
    // test below could not match.
    const double z = heightAt(s, x, y);
    const double sl = slopeAt(s, x, y);
    if (s.crossingInfantry && std::abs(x - layout::crossing.x()) < 0.035 && std::abs(y - 0.5) < 0.15)
        return QColor(170, 90, 230);
    if (z < waterLevel - 0.004)
        return QColor(50, 120, 240);
    if (sl > 1.5)
        return QColor(225, 45, 45);
    if (sl > 0.55)
        return QColor(245, 150, 30);
    return QColor(60, 200, 70);
}

void drawSky(QPainter& p, const QRect& r, Sky sky)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    switch (sky) {
    case Sky::Day:
        g.setColorAt(0, QColor(118, 160, 206));
        g.setColorAt(0.55, QColor(176, 204, 226));
        g.setColorAt(1, QColor(196, 212, 222));
        break;
    case Sky::Evening:
        g.setColorAt(0, QColor(64, 70, 120));
        g.setColorAt(0.35, QColor(170, 110, 120));
        g.setColorAt(0.6, QColor(236, 150, 90));
        g.setColorAt(1, QColor(246, 196, 130));
        break;
    case Sky::Stars:
    case Sky::StarsNebula:
        g.setColorAt(0, QColor(4, 6, 14));
        g.setColorAt(1, QColor(10, 14, 30));
        break;
    }
    p.fillRect(r, g);
    if (sky == Sky::Stars || sky == Sky::StarsNebula) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing, true);
        // Clouds are laid down before the stars so that the stars stay bright on top of them.
        if (sky == Sky::StarsNebula) {
            const struct { double x, y, rad; QColor c; } clouds[] = {
                {0.72, 0.25, 0.45, QColor(140, 60, 170, 90)}, {0.85, 0.45, 0.3, QColor(60, 120, 190, 80)},
                {0.25, 0.15, 0.35, QColor(40, 150, 160, 60)}, {0.62, 0.1, 0.25, QColor(200, 90, 150, 70)}};
            for (const auto& c : clouds) {
                const QPointF centre(r.left() + c.x * r.width(), r.top() + c.y * r.height());
                QRadialGradient rg(centre, c.rad * r.width());
                rg.setColorAt(0, c.c);
                // The outer stop keeps the cloud's own colour with zero alpha, so the cloud thins
                // out without changing hue.
                rg.setColorAt(1, QColor(c.c.red(), c.c.green(), c.c.blue(), 0));
                p.fillRect(r, rg);
            }
        }
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 420; ++i) {
            // Position, brightness and tint are hashed from the star's index with a separate
            // channel each, so the star field does not depend on call order or on a random state.
            const double sx = hash2(i, 1, 91), sy = hash2(i, 2, 91), b = hash2(i, 3, 91);
            const double rad = b > 0.97 ? 1.3 : (b > 0.85 ? 0.9 : 0.6);
            // Brighter stars are both larger and more opaque: b = 0.9 gives radius 0.9 and alpha
            // 238.
            const int a = 90 + int(165 * b);
            const QColor tint = hash2(i, 4, 91) > 0.8 ? QColor(200, 210, 255, a) : QColor(255, 250, 235, a);
            p.setBrush(tint);
            p.drawEllipse(QPointF(r.left() + sx * r.width(), r.top() + sy * r.height()), rad, rad);
        }
        p.restore();
    }
}

void drawTree(QPainter& p, const View& v, const SceneObject& o, double z)
{
    double depth;
    const QPointF base = v.project(QVector3D(float(o.x), float(o.y), float(z)), &depth);
    // Pixel size of the tree; the crown and trunk are multiples of it, so the tree shrinks as a
    // whole with distance. With f = 800, size 1 and depth 1 it is 14.4 pixels.
    const double s = v.f * 0.018 * o.size / depth;
    // Despite its name this value tints the leaves and nothing else; the trunk is drawn upright.
    // It is hashed from the position, so a tree keeps its colour between pictures.
    const double lean = hash2(int(o.x * 1000), int(o.y * 1000), 4);
    p.setPen(QPen(QColor(86, 62, 40), std::max(1.0, s * 0.18)));
    p.drawLine(base, base - QPointF(0, s * 0.7));
    const QColor leaf = mix(QColor(40, 90, 42), QColor(62, 112, 48), lean);
    p.setPen(QPen(scaled(leaf, 0.6), 0.8));
    p.setBrush(leaf);
    p.drawPolygon(QPolygonF{base - QPointF(0, s * 2.3), base + QPointF(s * 0.62, -s * 0.55), base + QPointF(-s * 0.62, -s * 0.55)});
    p.setBrush(scaled(leaf, 1.15));
    p.drawPolygon(QPolygonF{base - QPointF(0, s * 2.45), base + QPointF(s * 0.42, -s * 1.25), base + QPointF(-s * 0.42, -s * 1.25)});
}

// Draws a box centred on x and y that rises from z to z + h. Every corner is projected on its own,
// so the faces show true perspective. The choice of faces holds for an eye south of the box and
// above its top.
void drawBox(QPainter& p, const View& v, double x, double y, double z, double w, double d, double h, const QColor& c)
{
    auto P = [&](double dx, double dy, double dz) {
        return v.project(QVector3D(float(x + dx), float(y + dy), float(z + dz)));
    };
    const double a = w / 2, b = d / 2;
    // Camera looks north: the south face and the top are visible, plus one side.
    const bool eastVisible = v.eye.x() > x;
    QPolygonF south{P(-a, -b, 0), P(a, -b, 0), P(a, -b, h), P(-a, -b, h)};
    QPolygonF side = eastVisible ? QPolygonF{P(a, -b, 0), P(a, b, 0), P(a, b, h), P(a, -b, h)}
                                 : QPolygonF{P(-a, -b, 0), P(-a, b, 0), P(-a, b, h), P(-a, -b, h)};
    QPolygonF top{P(-a, -b, h), P(a, -b, h), P(a, b, h), P(-a, b, h)};
    p.setPen(QPen(scaled(c, 0.45), 0.8));
    p.setBrush(scaled(c, 0.72));
    p.drawPolygon(side);
    p.setBrush(scaled(c, 0.9));
    p.drawPolygon(south);
    p.setBrush(scaled(c, 1.15));
    p.drawPolygon(top);
}

// Draws a polygon that follows the terrain, because each vertex takes its own ground height. The
// lift of 0.001 keeps it just above the surface. Few sides give the pad shapes: 4 is a diamond, 6
// a hexagon, 8 an octagon.
void drawGroundRing(QPainter& p, const View& v, const Scene& s, double x, double y, double rad, const QColor& pen,
                    const QColor& fill, double width = 1.6, int sides = 40)
{
    QPolygonF poly;
    for (int i = 0; i < sides; ++i) {
        // Hexagons are turned by 30 degrees, which puts flat sides to the east and west instead of
        // corners.
        const double a = 2 * M_PI * i / sides + (sides == 6 ? M_PI / 6 : 0);
        const double px = x + rad * std::cos(a), py = y + rad * std::sin(a);
        poly << v.project(QVector3D(float(px), float(py), float(groundHeight(s, px, py) + 0.001)));
    }
    p.setPen(QPen(pen, width));
    p.setBrush(fill);
    p.drawPolygon(poly);
}

// A marker's name, placed once every object of the viewport is drawn, so that
// no later object covers it and no two names cover each other.
struct MarkerLabel {
    QPointF anchor;  // just above the marker's head
    QPointF foot;    // where the marker stands
    QString text;
    // Empty when drawObject adds the label; placeLabels fills it in.
    QRectF box;
};

constexpr double labelHeight = 15;

// The default place of a label, used by placeLabels and by drawLabels to tell whether a label was
// moved, so both must get the same result. For an anchor at (100, 50) and text 42 pixels wide the
// box is 50 wide and spans x 75 to 125 and y 34 to 49.
QRectF labelBoxAbove(const QPointF& anchor, const QString& text)
{
    const int w = textWidth(text, 11) + 8;
    return QRectF(anchor.x() - w / 2.0, anchor.y() - labelHeight - 1, w, labelHeight);
}

// Each label goes to the first place free of the marks and the labels placed
// before it: right above its marker, beside its head or below its foot, and
// if none of these is free, the nearest free place further out from one of them.
void placeLabels(std::vector<MarkerLabel>& labels, const QRect& r, const std::vector<QRectF>& keepClear)
{
    std::vector<QRectF> taken = keepClear;
    for (MarkerLabel& l : labels) {
        const QRectF above = labelBoxAbove(l.anchor, l.text);
        const double w = above.width(), h = labelHeight;
        // Undoes the 5 pixels that drawObject put between the marker's top and the anchor;
        // drawLabels does the same, so the three must change together.
        const QPointF head = l.anchor + QPointF(0, 5);
        const std::pair<QRectF, QPointF> places[] = {
            {above, {0, -1}},
            {QRectF(head.x() + 9, head.y() - h / 2, w, h), {1, 0}},
            {QRectF(head.x() - 9 - w, head.y() - h / 2, w, h), {-1, 0}},
            {QRectF(l.foot.x() - w / 2, l.foot.y() + 4, w, h), {0, 1}},
        };
        // Fallback when no place is free. The label keeps its default box even if it overlaps
        // something, and renderScene then checks the result.
        l.box = above;
        bool placed = false;
        // Distance is the outer loop and direction the inner one, so the four directions are tried
        // at one distance before going further. Steps are 4 pixels, up to 96.
        for (int step = 0; step <= 24 && !placed; ++step) {
            for (const auto& [place, away] : places) {
                const QRectF box = place.translated(away * (4.0 * step));
                // The test box is one pixel larger on each side, so neighbouring labels keep a
                // small gap.
                const QRectF clear = box.adjusted(-1, -1, 1, 1);
                const bool free = std::none_of(taken.begin(), taken.end(), [&](const QRectF& t) { return t.intersects(clear); });
                if (free && QRectF(r).contains(box)) {
                    l.box = box;
                    placed = true;
                    break;
                }
            }
        }
        // Recorded even for the fallback, so that later labels avoid this one as well. Earlier
        // labels do not move again, which gives priority to the order in the vector.
        taken.push_back(l.box);
    }
}

void drawLabels(QPainter& p, const std::vector<MarkerLabel>& labels)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    for (const MarkerLabel& l : labels) {
        // A label moved off its place points back at its marker.
        if (l.box != labelBoxAbove(l.anchor, l.text)) {
            const QPointF head = l.anchor + QPointF(0, 5);
            // The point of the box nearest to the marker's head, found by clamping the head into
            // the box. For a box spanning x 75 to 125 and a head at x = 140, the line starts at x
            // = 125.
            const QPointF from(std::clamp(head.x(), l.box.left(), l.box.right()), std::clamp(head.y(), l.box.top(), l.box.bottom()));
            p.setPen(QPen(QColor(240, 240, 240, 200), 1));
            p.drawLine(from, head);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(16, 18, 22, 200));
        p.drawRoundedRect(l.box, 2, 2);
        drawText(p, l.box, l.text, Qt::AlignCenter, QColor(240, 240, 240), 11);
    }
    p.restore();
}

// Draws one object standing on the surface and, for a named marker, appends its label instead of
// drawing it. The painter state is saved around the whole body, so pens and hints do not leak into
// the terrain loop.
void drawObject(QPainter& p, const View& v, const Scene& s, const SceneObject& o, std::vector<MarkerLabel>& labels)
{
    const double z = groundHeight(s, o.x, o.y);
    double depth;
    const QPointF at = v.project(QVector3D(float(o.x), float(o.y), float(z)), &depth);
    const double px = v.f / depth;   // screen pixels per map unit here
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    switch (o.kind) {
    case ObjKind::Tree:
        drawTree(p, v, o, z);
        break;
    case ObjKind::Building: {
        const double w = 0.035 * o.size;
        // The translucent team ring goes first so that the boxes stand on top of it.
        drawGroundRing(p, v, s, o.x, o.y, w * 0.95, o.tint, QColor(o.tint.red(), o.tint.green(), o.tint.blue(), 50), 1.4);
        drawBox(p, v, o.x, o.y, z, w, w * 0.8, 0.012 * o.size, QColor(150, 158, 170));
        // The second box starts at the first one's height, 0.012 * size, so it sits on its roof;
        // changing one of the two numbers means changing the other. It is drawn afterwards because
        // it is in front of that roof.
        drawBox(p, v, o.x - w * 0.12, o.y + w * 0.1, z + 0.012 * o.size, w * 0.45, w * 0.4, 0.008 * o.size, QColor(170, 176, 186));
        break;
    }
    case ObjKind::OutpostPad:
    case ObjKind::ExtractorPad:
        drawGroundRing(p, v, s, o.x, o.y, 0.026 * o.size, QColor(230, 205, 90), QColor(80, 74, 50, 170), 2.0, 6);
        drawGroundRing(p, v, s, o.x, o.y, 0.011 * o.size, QColor(230, 205, 90), QColor(200, 170, 60, 200), 1.2, 6);
        break;
    case ObjKind::ProcessingPad:
    case ObjKind::ConstructionPad:
        drawGroundRing(p, v, s, o.x, o.y, 0.036 * o.size, QColor(236, 236, 236), QColor(90, 90, 96, 180), 2.2, 8);
        drawGroundRing(p, v, s, o.x, o.y, 0.02 * o.size, QColor(230, 205, 90), QColor(0, 0, 0, 0), 1.6, 8);
        break;
    case ObjKind::BuildPad:
    case ObjKind::DefencePad:
        drawGroundRing(p, v, s, o.x, o.y, 0.012 * o.size, QColor(200, 206, 214), QColor(70, 74, 82, 190), 1.4, 4);
        break;
    case ObjKind::Reinforcement: {
        drawGroundRing(p, v, s, o.x, o.y, 0.03 * o.size, o.tint, QColor(o.tint.red(), o.tint.green(), o.tint.blue(), 60), 2.0);
        drawGroundRing(p, v, s, o.x, o.y, 0.018 * o.size, o.tint, QColor(0, 0, 0, 0), 1.2);
        // The pole scales with distance, while the arrow head on it has a fixed size in pixels.
        const double hgt = 0.028 * px;
        p.setPen(QPen(o.tint, 1.6));
        p.drawLine(at, at - QPointF(0, hgt));
        p.setBrush(o.tint);
        p.drawPolygon(QPolygonF{at - QPointF(0, hgt + 6), at - QPointF(5, hgt - 1), at - QPointF(-5, hgt - 1)});
        break;
    }
    case ObjKind::Marker: {
        // At least 14 pixels, so distant markers stay readable: at 300 pixels per map unit, 0.03
        // would give just 9. At 800 the pole is 24 pixels high.
        const double hgt = std::max(14.0, 0.03 * px);
        p.setPen(QPen(QColor(20, 20, 20), 1.2));
        p.drawLine(at, at - QPointF(0, hgt));
        p.setPen(QPen(scaled(o.tint, 0.5), 1));
        p.setBrush(o.tint);
        const QPointF top = at - QPointF(0, hgt);
        // The head's outline tells marker kinds apart beyond colour: 1 flag, 2 circle, 3 square, 4
        // triangle, any other value a diamond. Sizes are in pixels and do not shrink with
        // distance.
        switch (o.shape) {
        case 1:
            p.drawPolygon(QPolygonF{top, top + QPointF(10, 3.5), top + QPointF(0, 7)});
            break;
        case 2:
            p.drawEllipse(top + QPointF(0, 1), 4.5, 4.5);
            break;
        case 3:
            p.drawRect(QRectF(top.x() - 4, top.y() - 3, 8, 8));
            break;
        case 4:
            p.drawPolygon(QPolygonF{top + QPointF(0, -4), top + QPointF(5, 5), top + QPointF(-5, 5)});
            break;
        default:
            p.drawPolygon(QPolygonF{top + QPointF(0, -5), top + QPointF(5, 0), top + QPointF(0, 5), top + QPointF(-5, 0)});
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 70));
        p.drawEllipse(at, 3, 1.5);
        // Unnamed markers add no label, so they take up no room during placement.
        if (!o.label.isEmpty())
            labels.push_back({top - QPointF(0, 5), at, o.label, {}});
        break;
    }
    case ObjKind::Station: {
        const double rad = 0.035 * o.size * px;
        // The body hovers above its ground point; the dark ellipse at the point itself serves as
        // its shadow.
        const QPointF c = at - QPointF(0, rad * 0.6);
        p.setPen(QPen(QColor(40, 44, 52), 1));
        p.setBrush(QColor(0, 0, 0, 60));
        p.drawEllipse(at, rad, rad * 0.35);
        p.setBrush(QColor(150, 158, 172));
        p.drawEllipse(c, rad, rad * 0.38);
        p.setBrush(QColor(118, 126, 140));
        p.drawRect(QRectF(c.x() - rad * 0.16, c.y() - rad * 0.9, rad * 0.32, rad * 1.4));
        p.setBrush(QColor(188, 194, 204));
        p.drawEllipse(c - QPointF(0, rad * 0.9), rad * 0.32, rad * 0.14);
        p.setPen(QPen(o.tint, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, rad * 0.62, rad * 0.22);
        break;
    }
    case ObjKind::Asteroid: {
        const double rad = 0.012 * o.size * px;
        const QPointF c = at - QPointF(0, rad * 1.2);
        QPolygonF poly;
        for (int i = 0; i < 9; ++i) {
            const double a = 2 * M_PI * i / 9;
            // The outline is keyed to the object's x and the vertex number, so it repeats exactly.
            // Space scenes draw their objects twice, and the second drawing has to cover the
            // first.
            const double rr = rad * (0.75 + 0.4 * hash2(int(o.x * 997), i, 21));
            poly << c + QPointF(rr * std::cos(a), rr * 0.8 * std::sin(a));
        }
        p.setPen(QPen(QColor(60, 56, 52), 0.8));
        p.setBrush(mix(QColor(110, 102, 94), QColor(140, 130, 118), hash2(int(o.y * 997), 3, 22)));
        p.drawPolygon(poly);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70, 64, 58));
        p.drawEllipse(c + QPointF(rad * 0.2, rad * 0.1), rad * 0.22, rad * 0.16);
        break;
    }
    case ObjKind::Planet: {
        const double rad = 0.16 * o.size * px;
        const QPointF c = at - QPointF(0, rad * 1.15);
        QRadialGradient g(c - QPointF(rad * 0.4, rad * 0.4), rad * 1.5);
        g.setColorAt(0, QColor(232, 184, 132));
        g.setColorAt(0.5, QColor(176, 104, 70));
        g.setColorAt(1, QColor(40, 18, 24));
        p.setPen(Qt::NoPen);
        QRadialGradient halo(c, rad * 1.2);
        // The stop at 0.8 of a halo 1.2 radii wide lies at 0.96 radii, just inside the disc drawn
        // over it, so the glow begins at the planet's rim and is gone at 1.2 radii.
        halo.setColorAt(0.8, QColor(255, 190, 140, 60));
        halo.setColorAt(1, QColor(255, 190, 140, 0));
        p.setBrush(halo);
        p.drawEllipse(c, rad * 1.2, rad * 1.2);
        p.setBrush(g);
        p.drawEllipse(c, rad, rad);
        p.setPen(QPen(QColor(240, 210, 170, 110), 1.5));
        p.setBrush(Qt::NoBrush);
        // QPainter measures arcs in sixteenths of a degree, so this is the upper half of the
        // ellipse; the arc below starts at 180 degrees and is a lower half.
        p.drawArc(QRectF(c.x() - rad * 0.8, c.y() - rad * 0.25, rad * 1.6, rad * 0.5), 0, 180 * 16);
        p.setPen(QPen(QColor(140, 80, 60, 120), 2));
        p.drawArc(QRectF(c.x() - rad * 0.9, c.y() + rad * 0.1, rad * 1.8, rad * 0.4), 180 * 16, 180 * 16);
        break;
    }
    }
    // Corner brackets of a fixed pixel size around the foot point, 40 pixels up and 6 down,
    // independent of the object's kind and distance.
    if (o.selected) {
        const QRectF box(at.x() - 16, at.y() - 40, 32, 46);
        p.setPen(QPen(QColor(255, 255, 255), 1.2));
        p.setBrush(Qt::NoBrush);
        const double k = 6;
        for (int cx = 0; cx < 2; ++cx)
            for (int cy = 0; cy < 2; ++cy) {
                const QPointF c(cx ? box.right() : box.left(), cy ? box.bottom() : box.top());
                // The sign turns both strokes inwards from whichever corner is being drawn.
                p.drawLine(c, c + QPointF(cx ? -k : k, 0));
                p.drawLine(c, c + QPointF(0, cy ? -k : k));
            }
    }
    p.restore();
}

} // namespace

// Height of the visible surface: the terrain, or the water level where a scene with water has
// ground below it. Objects, rings and lines use it, so they rest on the lake and not on its bed.
double groundHeight(const Scene& s, double x, double y)
{
    const double z = heightAt(s, x, y);
    if (s.water && z < waterLevel)
        return waterLevel;
    return z;
}

// Gives the screen position of a map point, so that marks can be added over a rendered scene. Pass
// the same rectangle and scene as to renderScene, since the view is built from both. A negative z
// asks for the surface height, so points below zero cannot be requested.
QPointF projectMap(const QRect& r, const Scene& s, double x, double y, double z)
{
    const View v = makeView(r, s.cam);
    if (z < 0)
        z = groundHeight(s, x, y);
    return v.project(QVector3D(float(x), float(y), float(z)));
}

// Paints the scene clipped to r. Throws std::runtime_error if the labels cannot be kept apart or
// off the areas in keepClear; by then the scene itself is already painted, but the labels are not.
void renderScene(QPainter& p, const QRect& r, const Scene& s)
{
    p.save();
    p.setClipRect(r);
    drawSky(p, r, s.sky);
    const View v = makeView(r, s.cam);

    // Corner heights once; cells drawn far to near so nearer ground hides farther.
    std::vector<double> hz((N + 1) * (N + 1));
    for (int j = 0; j <= N; ++j)
        for (int i = 0; i <= N; ++i)
            hz[j * (N + 1) + i] = heightAt(s, double(i) / N, double(j) / N);
    auto corner = [&](int i, int j, double z) {
        return v.project(QVector3D(float(double(i) / N), float(double(j) / N), float(z)));
    };

    // Light comes from the north-west and above. Flat ground gets 0.42 + 0.72 * 0.727, about 0.94,
    // and a face turned fully away keeps the ambient 0.42.
    const QVector3D sun = QVector3D(-0.55f, 0.4f, 0.72f).normalized();
    // Pointers into s.objects, so sorting leaves the caller's scene untouched. They are ordered
    // from north to south to match the row loop.
    std::vector<const SceneObject*> objs;
    for (const auto& o : s.objects)
        objs.push_back(&o);
    std::sort(objs.begin(), objs.end(), [](auto a, auto b) { return a->y > b->y; });
    size_t nextObj = 0;
    std::vector<MarkerLabel> labels;

    const double b = layout::border;
    for (int j = N - 1; j >= 0; --j) {
        const double rowY = double(j) / N;
        if (s.space) {
            // Space maps: a faint plane; nothing to hide.
        } else {
            for (int i = 0; i < N; ++i) {
                const double cx = (i + 0.5) / N, cy = (j + 0.5) / N;
                // Uses raw heights, so the lake bed is drawn as ground first and the water laid
                // over it.
                const double z00 = hz[j * (N + 1) + i], z10 = hz[j * (N + 1) + i + 1];
                const double z01 = hz[(j + 1) * (N + 1) + i], z11 = hz[(j + 1) * (N + 1) + i + 1];
                QPolygonF quad{corner(i, j, z00), corner(i + 1, j, z10), corner(i + 1, j + 1, z11), corner(i, j + 1, z01)};
                const QVector3D n = normalAt(s, cx, cy);
                const double light = 0.42 + 0.72 * std::max(0.0f, QVector3D::dotProduct(n, sun));
                QColor c = scaled(groundColour(s, cx, cy), light);
                if (s.passability)
                    c = mix(c, passColour(s, cx, cy), 0.55);
                // Cells whose centre lies in the border strip are darkened to set the playable
                // area apart.
                if (cx < b || cx > 1 - b || cy < b || cy > 1 - b)
                    c = scaled(c, 0.7);
                // With antialiasing off and an outline in the fill colour, neighbouring cells meet
                // without hairline seams. drawObject turns smoothing on for itself.
                p.setRenderHint(QPainter::Antialiasing, false);
                p.setPen(QPen(c, 1));
                p.setBrush(c);
                p.drawPolygon(quad);
                const double zAvg = (z00 + z10 + z01 + z11) / 4;
                // Water is painted right after its own cell, so nearer rows can still cover it.
                // The small margin skips cells that barely dip below the level.
                if (s.water && zAvg < waterLevel - 0.0005) {
                    QPolygonF wq{corner(i, j, waterLevel), corner(i + 1, j, waterLevel), corner(i + 1, j + 1, waterLevel),
                                 corner(i, j + 1, waterLevel)};
                    // Depth as a share of 0.03, the full depth of the lake bowl: an average height
                    // of -0.015 gives 0.5, halfway between the shallow and the deep colour.
                    const double deep = std::clamp(-zAvg / 0.03, 0.0, 1.0);
                    QColor wc = s.styledWater ? mix(QColor(70, 160, 170), QColor(24, 78, 120), deep)
                                              : mix(QColor(96, 130, 160), QColor(60, 84, 120), deep);
                    const double glint = valueNoise(cx * 90, cy * 40, 31);
                    wc = scaled(wc, 0.92 + 0.22 * glint);
                    p.setPen(QPen(wc, 1));
                    p.setBrush(wc);
                    p.drawPolygon(wq);
                }
            }
        }
        // Draws the objects standing in this row once its ground exists and before the next nearer
        // row can hide them. An object at y = 0.5 is drawn after row 72, and row 71 may cover its
        // foot. Objects need y >= 0 to be reached here.
        while (nextObj < objs.size() && objs[nextObj]->y >= rowY) {
            drawObject(p, v, s, *objs[nextObj], labels);
            ++nextObj;
        }
    }

    p.setRenderHint(QPainter::Antialiasing, true);
    // Splits a line into 48 pieces that each follow the surface, lifted by 0.0015. Drawn after the
    // terrain, such lines show even where a ridge would hide them.
    auto groundLine = [&](double x0, double y0, double x1, double y1, const QPen& pen) {
        QPolygonF line;
        const int steps = 48;
        for (int k = 0; k <= steps; ++k) {
            const double x = x0 + (x1 - x0) * k / steps, y = y0 + (y1 - y0) * k / steps;
            line << v.project(QVector3D(float(x), float(y), float(groundHeight(s, x, y) + 0.0015)));
        }
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(line);
    };
    if (s.space) {
        QPolygonF plane{v.project({0, 0, 0}), v.project({1, 0, 0}), v.project({1, 1, 0}), v.project({0, 1, 0})};
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 110, 200, 28));
        p.drawPolygon(plane);
        for (int k = 0; k <= 16; ++k) {
            const double t = k / 16.0;
            // Every fourth line is stronger, which divides the plane into four large fields per
            // side.
            const QPen pen(QColor(90, 130, 200, k % 4 == 0 ? 110 : 55), 1);
            groundLine(t, 0, t, 1, pen);
            groundLine(0, t, 1, t, pen);
        }
    } else if (s.grid) {
        for (int k = 1; k < 16; ++k) {
            const double t = k / 16.0;
            const QPen pen(QColor(255, 255, 255, 22), 1);
            groundLine(t, 0, t, 1, pen);
            groundLine(0, t, 1, t, pen);
        }
    }
    const QPen borderPen(pal::border, 1.8);
    groundLine(b, b, 1 - b, b, borderPen);
    groundLine(1 - b, b, 1 - b, 1 - b, borderPen);
    groundLine(1 - b, 1 - b, b, 1 - b, borderPen);
    groundLine(b, 1 - b, b, b, borderPen);
    if (s.space) {
        // Drawn after the plane so the grid does not cut through them, and
        // their labels counted from this drawing only.
        labels.clear();
        for (const auto* o : objs)
            drawObject(p, v, s, *o, labels);
    }

    for (size_t zi = 0; zi < s.zones.size(); ++zi) {
        QPolygonF poly;
        for (const QPointF& q : s.zones[zi])
            poly << v.project(QVector3D(float(q.x()), float(q.y()), float(groundHeight(s, q.x(), q.y()) + 0.002)));
        // Steps the hue by 47 degrees so that consecutive zones contrast: 170, 217, 264, 311, 358,
        // then 45 after wrapping. As 47 and 360 share no factor, a hue first repeats after 360
        // zones.
        const QColor zc = QColor::fromHsv((170 + int(zi) * 47) % 360, 150, 230);
        p.setPen(QPen(zc, 1.4));
        p.setBrush(QColor(zc.red(), zc.green(), zc.blue(), 70));
        p.drawPolygon(poly);
    }
    // Links name zones by index into s.zones, so both numbers must be valid, and a linked zone
    // needs at least one point because the point count is the divisor. The centre is the mean of
    // the corners, not of the area.
    for (const auto& [a, c] : s.zoneLinks) {
        auto centre = [&](int zi) {
            QPointF m;
            for (const QPointF& q : s.zones[zi])
                m += q;
            m /= double(s.zones[zi].size());
            return v.project(QVector3D(float(m.x()), float(m.y()), float(groundHeight(s, m.x(), m.y()) + 0.002)));
        };
        const QPointF pa = centre(a), pc = centre(c);
        p.setPen(QPen(QColor(255, 255, 255, 220), 1.6, Qt::DashLine));
        p.drawLine(pa, pc);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(pa, 3, 3);
        p.drawEllipse(pc, 3, 3);
    }

    // A radius of zero or less means no brush.
    if (s.brushRadius > 0) {
        QPolygonF ring;
        for (int k = 0; k < 48; ++k) {
            const double a = 2 * M_PI * k / 48;
            const double x = s.brushAt.x() + s.brushRadius * std::cos(a), y = s.brushAt.y() + s.brushRadius * std::sin(a);
            ring << v.project(QVector3D(float(x), float(y), float(groundHeight(s, x, y) + 0.002)));
        }
        p.setPen(QPen(s.brushColour, 1.6));
        p.setBrush(QColor(s.brushColour.red(), s.brushColour.green(), s.brushColour.blue(), 40));
        p.drawPolygon(ring);
        const QPointF c = v.project(QVector3D(float(s.brushAt.x()), float(s.brushAt.y()),
                                              float(groundHeight(s, s.brushAt.x(), s.brushAt.y()))));
        p.drawLine(c - QPointF(4, 0), c + QPointF(4, 0));
        p.drawLine(c - QPointF(0, 4), c + QPointF(0, 4));
    }

    // Has to wait until here: a label can be kept clear of the others only when the full list is
    // known.
    placeLabels(labels, r, s.keepClear);
    // Same order as labels, so the indices returned by overlappingLabels also pick the right texts
    // for the message.
    std::vector<QRectF> boxes;
    for (const MarkerLabel& l : labels)
        boxes.push_back(l.box);
    QString fault;
    if (const auto both = overlappingLabels(boxes))
        fault = QStringLiteral("the labels \"%1\" and \"%2\" overlap").arg(labels[both->first].text, labels[both->second].text);
    for (const MarkerLabel& l : labels)
        for (const QRectF& mark : s.keepClear)
            if (fault.isEmpty() && l.box.intersects(mark))
                fault = QStringLiteral("the label \"%1\" lies under a mark of the picture").arg(l.text);
    if (!fault.isEmpty()) {
        // Balances the save at the top before leaving, so the caller's painter gets its clip and
        // state back.
        p.restore();
        throw std::runtime_error(fault.toStdString());
    }
    drawLabels(p, labels);
    p.restore();
}

// Returns the indices of the first overlapping pair, the lower one first, or nothing. Boxes that
// merely share an edge do not count, since QRectF::intersects needs a common area. With fewer than
// two boxes the result is empty.
std::optional<std::pair<size_t, size_t>> overlappingLabels(const std::vector<QRectF>& boxes)
{
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j)
            if (boxes[i].intersects(boxes[j]))
                return std::pair{i, j};
    return std::nullopt;
}

// The first tree stands at a fixed spot in both variants, so the single tree stays in place when
// the wood grows around it. The braces fill SceneObject by position: kind, x, y, size, tint,
// label, shape, selected.
std::vector<SceneObject> woodObjects(bool singleTree)
{
    std::vector<SceneObject> v;
    v.push_back({ObjKind::Tree, 0.14, 0.17, 1.1, {}, {}, 0, false});
    if (singleTree)
        return v;
    for (int i = 0; i < 22; ++i) {
        // The square root spreads trees evenly over the disc; a plain random radius would crowd
        // them in the middle. A hash value of 0.25 gives a distance of 0.012 + 0.07 * 0.5 = 0.047.
        const double a = hash2(i, 1, 41) * 2 * M_PI, d = 0.012 + 0.07 * std::sqrt(hash2(i, 2, 41));
        v.push_back({ObjKind::Tree, 0.16 + d * std::cos(a) * 1.1, 0.2 + d * std::sin(a) * 0.9, 0.8 + 0.5 * hash2(i, 3, 41), {}, {}, 0, false});
    }
    // A second, smaller wood on the far side keeps the map balanced.
    for (int i = 0; i < 12; ++i) {
        // Uses hash channels 4 to 6, so this wood does not repeat the pattern of the first.
        const double a = hash2(i, 4, 41) * 2 * M_PI, d = 0.01 + 0.05 * std::sqrt(hash2(i, 5, 41));
        v.push_back({ObjKind::Tree, 0.83 + d * std::cos(a), 0.8 + d * std::sin(a), 0.8 + 0.5 * hash2(i, 6, 41), {}, {}, 0, false});
    }
    return v;
}

std::vector<SceneObject> baseObjects()
{
    std::vector<SceneObject> v;
    const struct { double dx, dy, s; } plan[] = {
        {0, 0, 1.5}, {-0.08, -0.02, 1.0}, {0.08, -0.02, 1.1}, {-0.05, -0.075, 0.9}, {0.05, -0.075, 0.9}, {0.13, 0.03, 0.7}, {-0.13, 0.03, 0.7}};
    for (const auto& b : plan) {
        v.push_back({ObjKind::Building, layout::base1.x() + b.dx, layout::base1.y() + b.dy, b.s, pal::concord, {}, 0, false});
        // The offsets are subtracted for the second base, which turns its layout by half a turn: a
        // building south-west of the first base's centre has its twin north-east of the second's.
        v.push_back({ObjKind::Building, layout::base2.x() - b.dx, layout::base2.y() - b.dy, b.s, pal::varn, {}, 0, false});
    }
    return v;
}

std::vector<SceneObject> padObjects(bool points)
{
    std::vector<SceneObject> v;
    v.push_back({ObjKind::OutpostPad, 0.67, 0.26, 1.0, {}, {}, 0, false});
    v.push_back({ObjKind::OutpostPad, 0.33, 0.74, 1.0, {}, {}, 0, false});
    v.push_back({ObjKind::ProcessingPad, 0.5, 0.5, 1.0, {}, {}, 0, false});
    // Repeats the positions of the three pads above; moving one means changing both places, or its
    // build pads stay behind.
    const QPointF centres[3] = {{0.67, 0.26}, {0.33, 0.74}, {0.5, 0.5}};
    for (int c = 0; c < 3; ++c) {
        const double rr = c == 2 ? 0.06 : 0.045;
        for (int k = 0; k < (c == 2 ? 2 : 3); ++k) {
            // The outposts get three build pads 120 degrees apart, starting at 0.6 radians. The
            // centre gets two opposite ones, at x = 0.56 and 0.44, which keeps the layout
            // symmetric.
            const double a = (c == 2 ? 0.0 : 0.6) + k * (c == 2 ? M_PI : 2 * M_PI / 3);
            v.push_back({ObjKind::BuildPad, centres[c].x() + rr * std::cos(a), centres[c].y() + rr * 0.8 * std::sin(a), 1.0, {}, {}, 0, false});
        }
    }
    if (points) {
        // Both points stand 0.09 from the centre in x, right where the flat plateau of heightAt
        // begins to fade, so moving them outwards puts them on uneven ground.
        v.push_back({ObjKind::Reinforcement, 0.41, 0.5, 0.8, pal::neutral, {}, 0, false});
        v.push_back({ObjKind::Reinforcement, 0.59, 0.5, 0.8, pal::neutral, {}, 0, false});
    }
    return v;
}

std::vector<SceneObject> markerObjects()
{
    std::vector<SceneObject> v;
    const QPointF bases[2] = {{0.34, 0.2}, {0.66, 0.8}};
    for (int t = 0; t < 2; ++t) {
        const QColor tint = t == 0 ? pal::concord : pal::varn;
        // Mirrors the offsets in y, so unit spawns lie on the side towards the middle and player
        // spawns behind: y is 0.25 and 0.145 for the first team, 0.75 and 0.855 for the second.
        const double sy = t == 0 ? 1 : -1;
        const QString team = QStringLiteral("T%1 ").arg(t + 1);
        v.push_back({ObjKind::Marker, bases[t].x(), bases[t].y(), 1, tint, team + QStringLiteral("Base"), 1, false});
        // One marker of each group carries the name, here the middle one, which leaves fewer
        // labels to keep apart.
        for (int k = 0; k < 3; ++k)
            v.push_back({ObjKind::Marker, bases[t].x() - 0.05 + 0.05 * k, bases[t].y() + sy * 0.05, 1, tint,
                         k == 1 ? team + QStringLiteral("Unit Spawn") : QString(), 0, false});
        for (int k = 0; k < 2; ++k)
            v.push_back({ObjKind::Marker, bases[t].x() - 0.03 + 0.06 * k, bases[t].y() - sy * 0.055, 1, QColor(240, 240, 240),
                         k == 0 ? team + QStringLiteral("Player Spawn") : QString(), 2, false});
    }
    return v;
}

std::vector<SceneObject> spaceDecor(int level)
{
    std::vector<SceneObject> v;
    v.push_back({ObjKind::Planet, 0.7, 0.86, 1.0, {}, {}, 0, false});
    // Below level 2 the sky holds the large planet alone.
    if (level < 2)
        return v;
    v.push_back({ObjKind::Planet, 0.2, 0.7, 0.35, {}, {}, 0, false});
    for (int i = 0; i < 26; ++i) {
        const double t = hash2(i, 7, 51);
        // One hash value drives both x and the sine, so the asteroids follow a wavy belt instead
        // of filling a rectangle. For t = 0.5, x is 0.5 and y about 0.364 plus the jitter.
        v.push_back({ObjKind::Asteroid, 0.18 + 0.64 * t, 0.42 + 0.16 * std::sin(t * 7) + 0.05 * hash2(i, 8, 51), 0.6 + hash2(i, 9, 51), {}, {}, 0, false});
    }
    return v;
}

std::vector<SceneObject> spaceStations()
{
    return {{ObjKind::Station, 0.2, 0.2, 1.2, pal::concord, {}, 0, false}, {ObjKind::Station, 0.8, 0.8, 1.2, pal::varn, {}, 0, false}};
}

std::vector<SceneObject> spacePads()
{
    std::vector<SceneObject> v;
    // Listed in pairs mirrored through the centre, such as (0.3, 0.32) and (0.7, 0.68), so neither
    // side has an advantage; add or move them in pairs.
    const QPointF mines[6] = {{0.3, 0.32}, {0.7, 0.68}, {0.75, 0.3}, {0.25, 0.7}, {0.5, 0.22}, {0.5, 0.78}};
    for (const QPointF& m : mines) {
        v.push_back({ObjKind::ExtractorPad, m.x(), m.y(), 0.9, {}, {}, 0, false});
        v.push_back({ObjKind::DefencePad, m.x() + 0.04, m.y(), 1, {}, {}, 0, false});
        v.push_back({ObjKind::DefencePad, m.x() - 0.04, m.y(), 1, {}, {}, 0, false});
    }
    v.push_back({ObjKind::ConstructionPad, 0.5, 0.5, 1.1, {}, {}, 0, false});
    return v;
}

std::vector<SceneObject> spaceMarkers()
{
    std::vector<SceneObject> v;
    const QPointF bases[2] = {{0.2, 0.2}, {0.8, 0.8}};
    for (int t = 0; t < 2; ++t) {
        const QColor tint = t == 0 ? pal::concord : pal::varn;
        // Flips x and y together, unlike markerObjects, so the second team's markers are the
        // first's turned half around the centre: the base markers stand at (0.28, 0.22) and (0.72,
        // 0.78). The offsets push them off the stations, which occupy the base points themselves.
        const double sg = t == 0 ? 1 : -1;
        const QString team = QStringLiteral("T%1 ").arg(t + 1);
        v.push_back({ObjKind::Marker, bases[t].x() + sg * 0.08, bases[t].y() + sg * 0.02, 1, tint, team + QStringLiteral("Base"), 1, false});
        for (int k = 0; k < 3; ++k)
            v.push_back({ObjKind::Marker, bases[t].x() + sg * (0.03 + 0.04 * k), bases[t].y() + sg * 0.09, 1, tint,
                         k == 1 ? team + QStringLiteral("Unit Spawn") : QString(), 0, false});
        for (int k = 0; k < 2; ++k)
            v.push_back({ObjKind::Marker, bases[t].x() + sg * (0.12 + 0.05 * k), bases[t].y() + sg * 0.13, 1, QColor(240, 240, 240),
                         k == 0 ? team + QStringLiteral("Player Spawn") : QString(), 2, false});
    }
    return v;
}
