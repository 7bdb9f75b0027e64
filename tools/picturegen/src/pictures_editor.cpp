/*
 * Paints tutorial screenshots of a map editor that is itself only drawn: editorPicture makes the
 * image, a painter and an Editor, and a body callback fills them in. The bodies work from back to
 * front: chrome, tool panel, 3D view, then windows or menus, with numbered frames going over what
 * they mark. The panel and dialog helpers draw a control and hand back its rectangle, so a frame
 * follows the control when the layout moves. A Scene must have its camera and stage set before it
 * is rendered or measured with mapFrame or projectMap. The three list functions only collect names
 * and closures; nothing is painted until a job's draw is called.
 */
#include "checks.h"
#include "pictures.h"

#include <QPainterPath>
#include <cmath>
#include <iterator>

namespace names = korvanth::names;

namespace {

// Panel drawing uses picture pixels from this left edge, so a full row covers x 6 to 153. The y
// values in the panel helpers are fixed numbers too, which means that inserting a row means
// shifting the ones below it by hand.
constexpr int L = 6;       // left margin inside the tool panel
constexpr int PW = 148;    // usable panel width

// Map coordinates run from 0 to 1 in x and y with z as height, so this camera stands south of the
// map's y = 0 edge and looks at a point a little past the middle. groundScene installs it, and
// pictures that need another view overwrite some or all of its three values afterwards.
Camera camDefault()
{
    Camera c;
    c.eye = QVector3D(0.5f, -0.3f, 0.66f);
    c.target = QVector3D(0.5f, 0.56f, 0.0f);
    c.zoom = 0.98;
    return c;
}

// Higher and steeper than camDefault, with a smaller zoom. It is used where both ends of the map
// must be seen at once, such as the two mirrored bases. Assign it before calling mapFrame, because
// frames are projected through the scene's current camera.
Camera camHigh()
{
    Camera c;
    c.eye = QVector3D(0.5f, -0.2f, 1.05f);
    c.target = QVector3D(0.5f, 0.52f, 0.0f);
    c.zoom = 0.8;
    return c;
}

// The remainder makes indexes from 8 upwards wrap round, so 9 gives the colour of 1. A negative
// index would stay negative under % and read before the array, so callers must pass 0 or more.
QColor swatchColour(int i)
{
    static const QColor cs[8] = {QColor(82, 122, 50), QColor(104, 140, 60), QColor(136, 134, 74), QColor(124, 100, 68),
                                 QColor(122, 116, 108), QColor(92, 88, 84), QColor(176, 162, 116), QColor(96, 84, 62)};
    return cs[i % 8];
}

void drawTextureSwatch(QPainter& p, const QRect& r, int i)
{
    const QColor base = swatchColour(i);
    // Works in blocks of 2 by 2 pixels. The 34 by 32 swatches divide evenly; a rectangle with an
    // odd side would be painted one pixel past its edge.
    for (int y = 0; y < r.height(); y += 2)
        for (int x = 0; x < r.width(); x += 2) {
            // The noise is sampled at the panel position and not at the position inside the
            // swatch, so neighbouring swatches don't repeat one pattern. The index also goes into
            // the seed. Moving a swatch therefore changes its grain.
            const double n = valueNoise((r.left() + x) * 0.35, (r.top() + y) * 0.35, 60 + i);
            // For noise from 0 to 1 the brightness factor runs from 0.82 to 1.18, centred on the
            // plain colour: n = 0.5 gives exactly 1.0.
            p.fillRect(QRect(r.left() + x, r.top() + y, 2, 2), scaled(base, 0.82 + 0.36 * n));
        }
    p.setPen(pal::sep);
    // A one-pixel outline covers one pixel more than the rectangle's width and height, so the
    // right and bottom are pulled in by 1 to keep the border inside the swatch.
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

// Two rows of four with a 3-pixel gap: index 5 is column 1 of row 1, at x = 6 + 37 = 43 and y =
// 101 + 35 = 136. Index 7 ends at x = 150 and y = 167, which the palette rectangle in
// drawTexturePanel has to enclose.
QRect swatchRect(int i)
{
    return QRect(L + (i % 4) * 37, 101 + (i / 4) * 35, 34, 32);
}

// Where drawTexturePanel put its controls, in picture coordinates, so that a picture can frame
// them without repeating the layout numbers.
struct TexturePanel {
    QRect palette, load, set, fill, brush;
};

// With loaded false the eight cells are painted in the plain field colour, the set label reads as
// not loaded, and selected has no effect. Pass -1 for selected to mark no swatch in a loaded
// palette.
TexturePanel drawTexturePanel(QPainter& p, bool loaded, int selected)
{
    TexturePanel t;
    drawText(p, QRect(L, 83, PW, 16), QStringLiteral("Palette"), Qt::AlignLeft | Qt::AlignVCenter, pal::textDim, 11);
    for (int i = 0; i < 8; ++i) {
        const QRect r = swatchRect(i);
        if (loaded)
            drawTextureSwatch(p, r, i);
        else
            drawSwatch(p, r, pal::field);
        if (loaded && i == selected) {
            p.setPen(QPen(Qt::white, 2));
            // The 2-pixel pen straddles the line it follows, so the rectangle is pulled in to keep
            // the white selection border within the swatch.
            p.drawRect(r.adjusted(1, 1, -2, -2));
        }
    }
    // Two pixels larger than the swatch grid on the left and top: it covers y 99 to 169, while the
    // swatches fill 101 to 167.
    t.palette = QRect(L - 2, 99, PW + 2, 71);
    t.load = QRect(L, 176, PW, 22);
    drawButton(p, t.load, QStringLiteral("Load Textures..."));
    t.set = QRect(L, 200, PW, 16);
    drawText(p, t.set, loaded ? QStringLiteral("Set: Temperate") : QStringLiteral("Set: (none loaded)"),
             Qt::AlignLeft | Qt::AlignVCenter, loaded ? pal::text : pal::textDim, 11);
    drawText(p, QRect(L, 220, PW, 16), QStringLiteral("Tool"), Qt::AlignLeft | Qt::AlignVCenter, pal::textDim, 11);
    const Glyph gl[3] = {Glyph::Brush, Glyph::Fill, Glyph::Erase};
    for (int i = 0; i < 3; ++i) {
        const QRect b(L + i * 32, 237, 28, 24);
        drawButton(p, b, QString(), i == 0);
        drawGlyph(p, QRectF(b).adjusted(5, 3, -5, -3), gl[i]);
        if (i == 0) t.brush = b;
        if (i == 1) t.fill = b;
    }
    drawText(p, QRect(L, 266, PW, 16), QStringLiteral("Brush size"), Qt::AlignLeft | Qt::AlignVCenter, pal::text, 11);
    drawSlider(p, QRect(L, 283, PW - 36, 12), 0.35);
    drawText(p, QRect(L + PW - 32, 280, 32, 16), QStringLiteral("12"), Qt::AlignRight | Qt::AlignVCenter, pal::text, 11);
    drawText(p, QRect(L, 300, PW, 16), QStringLiteral("Opacity"), Qt::AlignLeft | Qt::AlignVCenter, pal::text, 11);
    drawSlider(p, QRect(L, 317, PW - 36, 12), 0.8);
    drawText(p, QRect(L + PW - 32, 314, 32, 16), QStringLiteral("80 %"), Qt::AlignRight | Qt::AlignVCenter, pal::text, 11);
    drawCheck(p, L, 334, true, QStringLiteral("Blend edges"));
    return t;
}

// Rectangles of the height panel for later framing. styleRows runs parallel to brushStyles, so
// styleRows[2] is the Passability row.
struct HeightPanel {
    QRect list, level, brushRows, water, import;
    std::vector<QRect> styleRows;
};

// The order is a contract. drawHeightPanel takes an index into this list and treats 1 as Level,
// and drawPassPanel shows the first three names with index 2 selected. A name inserted near the
// top would shift these meanings, and the list height of seven rows is written out separately.
const QStringList brushStyles{QStringLiteral("Additive"), QStringLiteral("Level"), QStringLiteral("Passability"),
                              QStringLiteral("Round"), QStringLiteral("Square"), QStringLiteral("Spike"),
                              QStringLiteral("Ridge")};

// Label, slider and value share the panel width: the label takes 64 pixels, the slider covers x 70
// to 123 and the value starts at 126. The slider position t and the printed value are independent,
// so the caller has to keep them plausible together. The result spans the whole row, not just the
// slider.
QRect sliderRow(QPainter& p, int y, const QString& label, double t, const QString& value)
{
    drawText(p, QRect(L, y, 64, 17), label, Qt::AlignLeft | Qt::AlignVCenter, pal::text, 11);
    drawSlider(p, QRect(L + 64, y + 3, PW - 94, 12), t);
    drawText(p, QRect(L + PW - 28, y, 28, 17), value, Qt::AlignRight | Qt::AlignVCenter, pal::text, 11);
    return QRect(L, y, PW, 17);
}

// style is an index into brushStyles. It selects the list row, and the value 1 also passes the
// active flag to the Level spin box, so the picture that explains the Level brush shows that field
// in use.
HeightPanel drawHeightPanel(QPainter& p, int style, const QString& level = QStringLiteral("12.0"))
{
    HeightPanel h;
    drawText(p, QRect(L, 83, PW, 16), QStringLiteral("Brush style"), Qt::AlignLeft | Qt::AlignVCenter, pal::textDim, 11);
    // Seven rows of 15 pixels plus one border pixel at the top and bottom. The rows recorded below
    // start at y = 100 for that reason, and the last one ends at 204, inside the list's 99 to 205.
    h.list = QRect(L, 99, PW, 7 * 15 + 2);
    drawList(p, h.list, brushStyles, style);
    for (int i = 0; i < 7; ++i)
        h.styleRows.push_back(QRect(L + 1, 100 + i * 15, PW - 2, 15));
    h.level = formRow(p, L, 212, 64, PW - 64, QStringLiteral("Level"));
    drawSpin(p, h.level, level, style == 1);
    // The rectangle from formRow is just the entry field and was needed to draw the spin box. It
    // is now replaced by the full row, so that a frame encloses the label as well. The water table
    // row below is handled the same way.
    h.level = QRect(L, 212, PW, 17);
    const QRect r1 = sliderRow(p, 234, QStringLiteral("Radius"), 0.4, QStringLiteral("10"));
    sliderRow(p, 254, QStringLiteral("Intensity"), 0.55, QStringLiteral("55"));
    const QRect r3 = sliderRow(p, 274, QStringLiteral("Smoothing"), 0.3, QStringLiteral("0.3"));
    // The union of the first and third rows also takes in the Intensity row between them, giving y
    // 234 to 290. That row's own result can therefore be dropped.
    h.brushRows = r1.united(r3);
    h.water = formRow(p, L, 296, 64, PW - 64, QStringLiteral("Water table"));
    drawSpin(p, h.water, QStringLiteral("0.0"));
    h.water = QRect(L, 296, PW, 17);
    h.import = QRect(L, 320, PW, 22);
    drawButton(p, h.import, QStringLiteral("Import Height Map..."));
    return h;
}

// rows has one entry for each kind in the legend, in drawing order, so the index passed as
// selected also finds the row to frame.
struct PassPanel {
    QRect legend;
    std::vector<QRect> rows;
};

// Stands in for drawHeightPanel when the passability brush is in use, so it repeats the start of
// the style list. selected indexes the kinds below: 0 is open ground and 3 is infantry only.
PassPanel drawPassPanel(QPainter& p, int selected)
{
    PassPanel pp;
    drawText(p, QRect(L, 83, PW, 16), QStringLiteral("Brush style"), Qt::AlignLeft | Qt::AlignVCenter, pal::textDim, 11);
    drawList(p, QRect(L, 99, PW, 3 * 15 + 2), QStringList{brushStyles[0], brushStyles[1], brushStyles[2]}, 2);
    drawText(p, QRect(L, 152, PW, 16), QStringLiteral("Paint as"), Qt::AlignLeft | Qt::AlignVCenter, pal::textDim, 11);
    const struct { QColor c; const char* t; } kinds[] = {
        {QColor(60, 200, 70), "Open (all units)"}, {QColor(245, 150, 30), "Steep (flyers only)"},
        {QColor(50, 120, 240), "Water (hover, flyers)"}, {QColor(170, 90, 230), "Infantry only"},
        {QColor(225, 45, 45), "Impassable"}};
    // Five rows of 18 pixels plus a 1-pixel border above and below, so the rows start at y = 169
    // and the last ends at 258. A sixth kind would need a taller legend, a longer loop, and the
    // slider and checkboxes moved down.
    pp.legend = QRect(L, 168, PW, 5 * 18 + 2);
    drawField(p, pp.legend, QString());
    for (int i = 0; i < 5; ++i) {
        const QRect row(L + 1, 169 + i * 18, PW - 2, 18);
        // The highlight has to go down before the colour square and the text, or it would cover
        // them.
        if (i == selected)
            p.fillRect(row, pal::accent);
        drawSwatch(p, QRect(row.left() + 4, row.top() + 3, 12, 12), kinds[i].c);
        drawText(p, row.adjusted(22, 0, 0, 0), QString::fromLatin1(kinds[i].t), Qt::AlignLeft | Qt::AlignVCenter, pal::text, 11);
        pp.rows.push_back(row);
    }
    sliderRow(p, 268, QStringLiteral("Radius"), 0.25, QStringLiteral("6"));
    drawCheck(p, L, 292, true, QStringLiteral("Show overlay"));
    drawCheck(p, L, 312, false, QStringLiteral("Lock to slope"));
    return pp;
}

// The button's rectangle is written through the pointer without a test, so settingsButton must
// point to a real QRect. The callers frame that button or simply discard the value.
void drawWaterPanel(QPainter& p, QRect* settingsButton)
{
    *settingsButton = QRect(L, 86, PW, 22);
    drawButton(p, *settingsButton, QStringLiteral("Water Settings..."));
    drawCheck(p, L, 116, true, QStringLiteral("Show water"));
    drawCheck(p, L, 136, true, QStringLiteral("Animate"));
    formRow(p, L, 160, 64, PW - 64, QStringLiteral("Sea level"));
    // This position repeats the column numbers given to formRow one line earlier: 64 pixels of
    // label, then the field. Change the two calls together.
    drawSpin(p, QRect(L + 64, 160, PW - 64, 17), QStringLiteral("0.0"));
    drawText(p, QRect(L, 186, PW, 40), QStringLiteral("Water fills every\ncell below sea level."),
             Qt::AlignLeft | Qt::AlignTop, pal::textDim, 11);
}

// Keeps the scene tied to ed::viewport. mapFrame and the direct projectMap calls use the same
// rectangle, which is what makes frames and arrows land on the things rendered here.
void renderView(QPainter& p, const Scene& s)
{
    renderScene(p, ed::viewport, s);
}

// Screen rectangle around a map area, for frames in the viewport.
QRect mapFrame(const Scene& s, double x0, double y0, double x1, double y1, double lift = 0.0)
{
    // Samples a grid of 7 by 7 points instead of just the four corners, because a hill inside the
    // area can stick out beyond the outline of its corners on screen. The scene must already have
    // its final camera and stage, since both the ground height and the projection are read from
    // it.
    QRectF r;
    bool first = true;
    for (int i = 0; i <= 6; ++i)
        for (int j = 0; j <= 6; ++j) {
            const double x = x0 + (x1 - x0) * i / 6, y = y0 + (y1 - y0) * j / 6;
            // lift raises the sampled points above the ground in map units, which makes room in
            // the frame for things that stand on the terrain. With 0 the frame follows the surface
            // itself.
            const QPointF q = projectMap(ed::viewport, s, x, y, groundHeight(s, x, y) + lift);
            // Qt ignores a rectangle of zero width and height when it forms a union, so a bare
            // point would be lost. The tiny size of 0.01 makes it count without visibly changing
            // the result.
            const QRectF pt(q, QSizeF(0.01, 0.01));
            r = first ? pt : r.united(pt);
            first = false;
        }
    // Rounds outwards to whole pixels, adds 4 pixels of air, then cuts the result to the viewport
    // less 3 pixels so that the frame line is not drawn over the view's edge. An area that is
    // completely outside the view gives an empty rectangle.
    return r.toAlignedRect().adjusted(-4, -4, 4, 4).intersected(ed::viewport.adjusted(3, 3, -3, -3));
}

// body is called once, immediately, while the painter is open on the new image, so the references
// it receives must not be kept. The drawing itself, including the call to chrome, is left to body.
QImage editorPicture(Mode mode, const std::function<void(QPainter&, Editor&)>& body, const QString& doc = QStringLiteral("Ridge of Tarsa"))
{
    QImage img = newPicture();
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    Editor e;
    e.document = doc;
    // The document name alone decides whether the editor is in its space state: whatever differs
    // from the ground map's name counts as space. The space pictures depend on this by passing
    // their own document name, and a second ground map under a new name would be treated as space
    // as well.
    e.space = doc != QStringLiteral("Ridge of Tarsa");
    e.mode = mode;
    body(p, e);
    return img;
}

// Called first in the picture bodies. It replaces the status text and panel title, so leaving the
// arguments out clears both and does not keep earlier values. It has to come before the panel
// helpers, which draw into the panel that the chrome lays out.
void chrome(QPainter& p, Editor& e, Mode mode, const QString& status = {}, const QString& panelTitle = {})
{
    e.mode = mode;
    e.statusText = status;
    e.panelTitle = panelTitle;
    drawEditorChrome(p, e);
}

QRect modeButton(Mode m)
{
    // Works by adding the mode's number to the first mode button, so the mode buttons must be
    // consecutive in ToolButton and stand in the same order as the values of Mode. Reordering one
    // enum without the other would frame the wrong button.
    return toolRect(static_cast<ToolButton>(int(ToolButton::ModeTexture) + int(m)));
}

// --- dialogs -------------------------------------------------------------

struct WaterDialog {
    // The four group boxes of the water window. The three water steps frame them in this order:
    // surface, then colour, then motion together with scroll.
    QRect surface, colour, motion, scroll;
};

WaterDialog drawWaterDialog(QPainter& p)
{
    WaterDialog w;
    // Tall enough for Surface and Colour one above the other above the status bar.
    const QRect win(158, 42, 352, 316);
    const QRect c = drawWindow(p, win, QStringLiteral("Water Settings"));
    // Two columns share the metrics: a row is 17 pixels high and has 84 pixels for its label and
    // 80 for its field, less 4 of padding each. The left boxes end at c.left() + 171 and the right
    // ones start at c.left() + 176.
    const int x1 = c.left() + 6, x2 = c.left() + 178, lw = 84, cw = 80, pitch = 17;
    int y = c.top() + 4;
    // The box height follows from its content: 18 pixels for the title, nine rows of 17 and 4
    // pixels of air, 175 in total. Adding a row means raising the 9, and the Colour box moves down
    // because it starts from this box's bottom.
    w.surface = QRect(x1 - 2, y, 168, 9 * pitch + 22);
    drawGroup(p, w.surface, QStringLiteral("Surface"));
    y += 18;
    // Draws the label, returns the field's rectangle and moves yy on by one row through the
    // reference. The order of the statements below is therefore the order on screen, and calling
    // it twice for one control would leave a blank row.
    auto row = [&](int x, int& yy, const QString& label) {
        QRect r = formRow(p, x + 4, yy, lw - 4, cw - 4, label, pitch - 1);
        yy += pitch;
        return r;
    };
    drawSpin(p, row(x1, y, QStringLiteral("Sea level")), QStringLiteral("0.0"));
    drawCombo(p, row(x1, y, QStringLiteral("Kind")), QStringLiteral("Water"));
    drawSlider(p, row(x1, y, QStringLiteral("Clarity")), 0.7);
    drawSlider(p, row(x1, y, QStringLiteral("Gloss")), 0.55);
    drawSpin(p, row(x1, y, QStringLiteral("Translucency")), QStringLiteral("4.0"));
    drawSpin(p, row(x1, y, QStringLiteral("Shore fade")), QStringLiteral("1.5"));
    drawCheck(p, x1 + 4, y, true, QStringLiteral("Reflection"));
    // A checkbox does not go through row, so the step to the next line has to be made by hand.
    y += pitch;
    drawSlider(p, row(x1, y, QStringLiteral("Refl. strength")), 0.45);
    drawSlider(p, row(x1, y, QStringLiteral("Refraction")), 0.3);
    y = w.surface.bottom() + 4;
    w.colour = QRect(x1 - 2, y, 168, 5 * pitch + 22);
    drawGroup(p, w.colour, QStringLiteral("Colour"));
    y += 18;
    QRect r = row(x1, y, QStringLiteral("Sky colour"));
    drawSwatch(p, QRect(r.left(), r.top() + 1, 40, 15), QColor(150, 190, 220));
    r = row(x1, y, QStringLiteral("Water colour"));
    drawSwatch(p, QRect(r.left(), r.top() + 1, 40, 15), QColor(40, 120, 140));
    drawSpin(p, row(x1, y, QStringLiteral("Tint bias")), QStringLiteral("0.50"));
    drawCombo(p, row(x1, y, QStringLiteral("Texture 1")), QStringLiteral("ripple_a"));
    drawCombo(p, row(x1, y, QStringLiteral("Texture 2")), QStringLiteral("ripple_b"));

    // Back to the top for the right-hand column. Its two boxes are stacked in the same way, with
    // five and four rows.
    y = c.top() + 4;
    w.motion = QRect(x2 - 2, y, 166, 5 * pitch + 22);
    drawGroup(p, w.motion, QStringLiteral("Wave Motion"));
    y += 18;
    drawSlider(p, row(x2, y, QStringLiteral("Roughness")), 0.35);
    drawSpin(p, row(x2, y, QStringLiteral("Wave size")), QStringLiteral("2.5"));
    drawSlider(p, row(x2, y, QStringLiteral("Distortion")), 0.2);
    drawSpin(p, row(x2, y, QStringLiteral("Flow speed")), QStringLiteral("0.8"));
    drawSpin(p, row(x2, y, QStringLiteral("Direction")), QStringLiteral("45"));
    y = w.motion.bottom() + 4;
    w.scroll = QRect(x2 - 2, y, 166, 4 * pitch + 22);
    drawGroup(p, w.scroll, QStringLiteral("Texture Scroll"));
    y += 18;
    drawSlider(p, row(x2, y, QStringLiteral("Roughness")), 0.25);
    drawSpin(p, row(x2, y, QStringLiteral("Wave size")), QStringLiteral("1.0"));
    drawSpin(p, row(x2, y, QStringLiteral("Flow speed")), QStringLiteral("0.4"));
    drawSpin(p, row(x2, y, QStringLiteral("Direction")), QStringLiteral("60"));
    drawButton(p, QRect(win.right() - 150, win.bottom() - 28, 68, 22), QStringLiteral("OK"));
    drawButton(p, QRect(win.right() - 76, win.bottom() - 28, 68, 22), QStringLiteral("Cancel"));
    return w;
}

// One struct serves both tabs of the environment window. drawEnvironmentLighting fills sets,
// weather, sun, colours, fog, fill and files; drawEnvironmentSky fills sky, wind, glow and files.
// The members that belong to the other tab stay null rectangles, so they must not be framed.
struct EnvDialog {
    QRect sets, weather, sun, colours, fog, fill, sky, wind, glow, files;
};

// Lays the tabs out from left to right, with each width taken from its text plus 20 pixels. The
// size 12 used for measuring has to match the size used for drawing, or the captions would no
// longer fit their tabs.
void drawTabs(QPainter& p, int x, int y, const QStringList& tabs, int active)
{
    int tx = x;
    for (int i = 0; i < tabs.size(); ++i) {
        const int w = textWidth(tabs[i], 12) + 20;
        const QRect t(tx, y, w, 20);
        p.fillRect(t, i == active ? scaled(pal::panelBg, 1.18) : pal::panelHead);
        p.setPen(pal::sep);
        // The height is left unreduced, so the bottom line falls one pixel below the tab, at y +
        // 20. Both callers put their separator on exactly that row, which joins the tabs to the
        // page.
        p.drawRect(t.adjusted(0, 0, -1, 0));
        drawText(p, t, tabs[i], Qt::AlignCenter, i == active ? pal::text : pal::textDim, 12, i == active);
        tx += w + 2;
    }
}

// Draws the first tab in three columns. With space set, the weather rows are disabled, the fog box
// is unticked and the fog colour turns dark; sun, colours and fill lights are the same for both
// kinds of map.
EnvDialog drawEnvironmentLighting(QPainter& p, bool space)
{
    EnvDialog d;
    const QRect win(6, 40, 501, 316);
    const QRect c = drawWindow(p, win, QStringLiteral("Environment Settings"));
    drawTabs(p, c.left() + 6, c.top() + 4, {QStringLiteral("Lighting and Weather"), QStringLiteral("Sky and Wind")}, 0);
    p.fillRect(QRect(c.left() + 4, c.top() + 24, c.width() - 8, 1), pal::sep);
    const int top = c.top() + 30, colW = 160;
    // Columns are 160 pixels wide with 6 between them, so they start at 6, 172 and 338 from the
    // left of the client area. The index into this array is the first argument of row.
    const int xs[3] = {c.left() + 6, c.left() + 6 + colW + 6, c.left() + 6 + 2 * (colW + 6)};
    // Like the helper in drawWaterDialog, this moves y down one line as a side effect. Inside a
    // 160-pixel column the label takes 76 and the field 74, which leaves 6 free on the left and 4
    // on the right.
    auto row = [&](int col, int& y, const QString& label, bool en = true) {
        QRect r = formRow(p, xs[col] + 6, y, 76, colW - 86, label, 16, en);
        y += 17;
        return r;
    };
    int y = top;
    // The 26 is made up of the 18-pixel title, 3 pixels because the button line is 20 high and not
    // 17, and 5 of air. The content ends at 72 of the 77 pixels.
    d.sets = QRect(xs[0], y, colW, 3 * 17 + 26);
    drawGroup(p, d.sets, QStringLiteral("Environment Sets"));
    y += 18;
    drawField(p, row(0, y, QStringLiteral("Sets in map")), QStringLiteral("3"), false);
    drawButton(p, QRect(xs[0] + 6, y, 70, 18), QStringLiteral("Add"));
    drawButton(p, QRect(xs[0] + 82, y, 70, 18), QStringLiteral("Remove"));
    y += 20;
    drawCombo(p, row(0, y, QStringLiteral("Viewing set")), QStringLiteral("1 - Default"));
    y = d.sets.bottom() + 6;
    d.weather = QRect(xs[0], y, colW, 4 * 17 + 26);
    drawGroup(p, d.weather, QStringLiteral("Weather"));
    y += 18;
    drawCombo(p, row(0, y, QStringLiteral("Shown as"), !space), QStringLiteral("Clear"), !space);
    drawCombo(p, row(0, y, QStringLiteral("Actual"), !space), QStringLiteral("Light rain"), !space);
    drawRadio(p, xs[0] + 6, y, true, QStringLiteral("Constant"), !space);
    y += 17;
    drawRadio(p, xs[0] + 6, y, false, QStringLiteral("Intermittent"), !space);

    y = top;
    d.sun = QRect(xs[1], y, colW, 3 * 17 + 24);
    drawGroup(p, d.sun, QStringLiteral("Sun"));
    y += 18;
    drawSpin(p, row(1, y, QStringLiteral("Intensity")), QStringLiteral("1.20"));
    drawSpin(p, row(1, y, QStringLiteral("Horizon angle")), QStringLiteral("135"));
    drawSpin(p, row(1, y, QStringLiteral("Elevation")), QStringLiteral("42"));
    y = d.sun.bottom() + 6;
    d.colours = QRect(xs[1], y, colW, 4 * 17 + 24);
    drawGroup(p, d.colours, QStringLiteral("Colours"));
    y += 18;
    const QColor cols[4] = {QColor(92, 96, 110), QColor(200, 200, 190), QColor(250, 232, 200), QColor(60, 62, 80)};
    // This local array hides the namespace alias of the same name for ordinary uses in this
    // function, so names[i] below is a caption and not something from korvanth::names.
    const char* names[4] = {"Ambient", "Reflection", "Diffuse", "Shadow"};
    for (int i = 0; i < 4; ++i) {
        const QRect r = row(1, y, QString::fromLatin1(names[i]));
        drawSwatch(p, QRect(r.left(), r.top() + 1, 36, 14), cols[i]);
        drawText(p, QRect(r.left() + 40, r.top(), 40, 16), QStringLiteral("Edit..."), Qt::AlignLeft | Qt::AlignVCenter, pal::textDim, 11);
    }
    y = top;
    d.fog = QRect(xs[2], y, colW, 4 * 17 + 24);
    drawGroup(p, d.fog, QStringLiteral("Fog"));
    y += 18;
    drawCheck(p, xs[2] + 6, y, !space, QStringLiteral("Show fog"));
    y += 17;
    drawSpin(p, row(2, y, QStringLiteral("Distance")), QStringLiteral("420"));
    QRect r = row(2, y, QStringLiteral("Colour"));
    drawSwatch(p, QRect(r.left(), r.top() + 1, 36, 14), space ? QColor(20, 24, 40) : QColor(196, 204, 214));
    drawCheck(p, xs[2] + 6, y, true, QStringLiteral("Lock fog values"));
    y = d.fog.bottom() + 6;
    // Both fill lights side by side: the second mirrors the first's settings.
    d.fill = QRect(xs[2], y, colW, 4 * 17 + 24);
    drawGroup(p, d.fill, QStringLiteral("Fill Lights"));
    y += 18;
    drawText(p, QRect(xs[2] + 77, y, 40, 16), QStringLiteral("Light 1"), Qt::AlignCenter, pal::textDim, 11);
    drawText(p, QRect(xs[2] + 118, y, 40, 16), QStringLiteral("Light 2"), Qt::AlignCenter, pal::textDim, 11);
    y += 17;
    const char* fl[3][3] = {{"Intensity", "0.40", "0.25"}, {"Horizon angle", "315", "45"}, {"Elevation", "20", "20"}};
    // The two spin boxes of a row sit under the Light 1 and Light 2 captions, at the same offsets
    // of 77 and 118. This layout does not fit row, which knows a single field, so y is advanced by
    // hand.
    for (const auto& r3 : fl) {
        // Each spin box wide enough for "0.40" beside its arrows.
        drawText(p, QRect(xs[2] + 6, y, 68, 16), QString::fromLatin1(r3[0]), Qt::AlignLeft | Qt::AlignVCenter, pal::text, 11);
        drawSpin(p, QRect(xs[2] + 77, y, 40, 16), QString::fromLatin1(r3[1]));
        drawSpin(p, QRect(xs[2] + 118, y, 40, 16), QString::fromLatin1(r3[2]));
        y += 17;
    }


    const int by = win.bottom() - 28;
    // Encloses the Save, Load and Merge buttons with 2 pixels of air and leaves Close out. The
    // buttons occupy 8 to 237 from the client's left edge, and the rectangle spans 6 to 243.
    d.files = QRect(c.left() + 6, by - 2, 3 * 78 + 4, 26);
    drawButton(p, QRect(c.left() + 8, by, 74, 22), QStringLiteral("Save Set..."));
    drawButton(p, QRect(c.left() + 86, by, 74, 22), QStringLiteral("Load Set..."));
    drawButton(p, QRect(c.left() + 164, by, 74, 22), QStringLiteral("Merge..."));
    drawButton(p, QRect(win.right() - 80, by, 72, 22), QStringLiteral("Close"));
    return d;
}

// Draws the second tab in a narrower window with a single column, which leaves more of the sky
// behind it visible. In space the wind and cloud rows are greyed out and the two domes show star
// and nebula names.
EnvDialog drawEnvironmentSky(QPainter& p, bool space)
{
    EnvDialog d;
    const QRect win(6, 40, 262, 316);
    const QRect c = drawWindow(p, win, QStringLiteral("Environment Settings"));
    drawTabs(p, c.left() + 6, c.top() + 4, {QStringLiteral("Lighting and Weather"), QStringLiteral("Sky and Wind")}, 1);
    p.fillRect(QRect(c.left() + 4, c.top() + 24, c.width() - 8, 1), pal::sep);
    const int x = c.left() + 6, w = c.width() - 12;
    auto row = [&](int& y, const QString& label, bool en = true) {
        QRect r = formRow(p, x + 6, y, 80, w - 92, label, 15, en);
        y += 16;
        return r;
    };
    // One line with three number boxes, used once for each dome. It moves y on like row does, so
    // the Sky Dome box counts four lines: dome, angles, dome, angles.
    auto angles = [&](int& y, bool en) {
        drawText(p, QRect(x + 6, y, 80, 15), QStringLiteral("Angles"), Qt::AlignLeft | Qt::AlignVCenter, en ? pal::text : pal::textOff, 11);
        const char* v[3] = {"0", "15", "90"};
        for (int i = 0; i < 3; ++i)
            drawSpin(p, QRect(x + 86 + i * 54, y, 50, 15), QString::fromLatin1(v[i]), en);
        y += 16;
    };
    int y = c.top() + 30;
    d.sky = QRect(x, y, w, 4 * 16 + 22);
    drawGroup(p, d.sky, QStringLiteral("Sky Dome"));
    y += 18;
    drawCombo(p, row(y, QStringLiteral("Dome 1")), space ? QStringLiteral("stars_dense_01") : QStringLiteral("sky_evening_02"));
    angles(y, true);
    drawCombo(p, row(y, QStringLiteral("Dome 2")), space ? QStringLiteral("nebula_violet") : QStringLiteral("haze_light"));
    angles(y, true);
    y = d.sky.bottom() + 5;
    d.wind = QRect(x, y, w, 4 * 16 + 22);
    drawGroup(p, d.wind, QStringLiteral("Wind and Clouds"));
    y += 18;
    drawSpin(p, row(y, QStringLiteral("Wind direction"), !space), QStringLiteral("220"), !space);
    drawSpin(p, row(y, QStringLiteral("Wind speed"), !space), QStringLiteral("3.5"), !space);
    drawSlider(p, row(y, QStringLiteral("Cloud cover"), !space), 0.3, !space);
    drawCombo(p, row(y, QStringLiteral("Cloud shadow"), !space), QStringLiteral("cloudshadow_soft"), !space);
    y = d.wind.bottom() + 5;
    // The Glow box holds a single 16-pixel row below its title. The pictures join this rectangle
    // with files, and that union also covers the empty window area between the two.
    d.glow = QRect(x, y, w, 16 + 22);
    drawGroup(p, d.glow, QStringLiteral("Glow"));
    y += 18;
    drawCombo(p, row(y, QStringLiteral("Category")), QStringLiteral("Default"));
    const int by = win.bottom() - 28;
    d.files = QRect(c.left() + 4, by - 2, 3 * 62 + 6, 26);
    drawButton(p, QRect(c.left() + 6, by, 60, 22), QStringLiteral("Save..."));
    drawButton(p, QRect(c.left() + 68, by, 60, 22), QStringLiteral("Load..."));
    drawButton(p, QRect(c.left() + 130, by, 60, 22), QStringLiteral("Merge..."));
    drawButton(p, QRect(win.right() - 62, by, 56, 22), QStringLiteral("Close"));
    return d;
}

// --- object pictures -----------------------------------------------------

struct InspectorMarks {
    // The three stacked sections of the object inspector, plus the owner field. Their bottoms are
    // set only after the rows have been drawn, so the sections follow the content.
    QRect scatter, placing, misc, owner;
};

// planet switches the preview glyph and the sample X, Y and Z values. The other fields are the
// same for a tree on the ground and a planet in space.
InspectorMarks drawInspector(QPainter& p, const QString& name, bool planet)
{
    InspectorMarks m;
    const QRect win(311, 66, 200, 291);
    const QRect c = drawWindow(p, win, QStringLiteral("Object Inspector"));
    drawScrollbar(p, QRect(win.right() - 10, c.top() + 1, 9, c.height() - 2), 0.75, 0.55);
    // The content is 18 pixels narrower than the client area, which keeps the fields clear of the
    // scroll bar along the right edge.
    const int x = c.left() + 4, w = c.width() - 18;
    int y = c.top() + 3;
    drawList(p, QRect(x, y, 118, 32), QStringList{name, QStringLiteral("(1 selected)")}, 0);
    const QRect prev(x + 122, y, w - 122, 32);
    drawSwatch(p, prev, QColor(24, 28, 34));
    drawGlyph(p, QRectF(prev).adjusted(18, 2, -18, -2), planet ? Glyph::Planet : Glyph::Tree);
    // Starts as a strip of zero height that remembers the current top; setBottom stretches it
    // downwards later without moving the top. Because this happens before y moves on, the first
    // section also includes the name list and the preview above the scatter fields.
    m.scatter = QRect(x - 2, y - 2, w + 4, 0);
    y += 36;
    // Draws a label and returns the field beside it, moving y on by 16. The checkboxes and the
    // lines with two fields are drawn directly and therefore need their own step.
    auto row = [&](const QString& label, int labelW = 70) { QRect r = formRow(p, x, y, labelW, w - labelW, label, 15); y += 16; return r; };
    drawCheck(p, x, y - 1, false, QStringLiteral("Scatter mode"));
    y += 16;
    drawSpin(p, row(QStringLiteral("Count")), QStringLiteral("8"));
    drawSpin(p, row(QStringLiteral("Spread")), QStringLiteral("12.0"));
    drawSpin(p, row(QStringLiteral("Min. distance")), QStringLiteral("2.0"));
    drawSpin(p, row(QStringLiteral("Jitter")), QStringLiteral("0.0"));
    m.scatter.setBottom(y);
    // The 3 pixels together with the - 1 below leave one free pixel line between the sections: if
    // scatter ends at y = 200, placing starts at 202.
    y += 3;
    m.placing = QRect(x - 2, y - 1, w + 4, 0);
    drawCheck(p, x, y - 1, true, QStringLiteral("Snap to grid"));
    y += 16;
    drawCheck(p, x, y - 1, true, QStringLiteral("Random rotation"));
    y += 16;
    // The variable xy holds the text for the X field and yy the text for the Y field; neither is a
    // pair.
    const char* xy = planet ? "61.0" : "13.5";
    const char* yy = planet ? "82.5" : "16.0";
    drawText(p, QRect(x, y, 14, 15), QStringLiteral("X"), Qt::AlignLeft | Qt::AlignVCenter, pal::text, 11);
    drawSpin(p, QRect(x + 14, y, 70, 15), QString::fromLatin1(xy));
    drawText(p, QRect(x + 92, y, 14, 15), QStringLiteral("Y"), Qt::AlignLeft | Qt::AlignVCenter, pal::text, 11);
    drawSpin(p, QRect(x + 106, y, w - 106, 15), QString::fromLatin1(yy));
    y += 16;
    drawSpin(p, row(QStringLiteral("Z (height)")), planet ? QStringLiteral("0.0") : QStringLiteral("3.1"));
    drawText(p, QRect(x, y, 28, 15), QStringLiteral("Tilt"), Qt::AlignLeft | Qt::AlignVCenter, pal::text, 11);
    drawSpin(p, QRect(x + 28, y, 56, 15), QStringLiteral("0"));
    drawText(p, QRect(x + 92, y, 30, 15), QStringLiteral("Turn"), Qt::AlignLeft | Qt::AlignVCenter, pal::text, 11);
    drawSpin(p, QRect(x + 122, y, w - 122, 15), QStringLiteral("45"));
    y += 16;
    m.placing.setBottom(y);
    y += 3;
    m.misc = QRect(x - 2, y - 1, w + 4, 0);
    drawSpin(p, row(QStringLiteral("Raise/lower")), QStringLiteral("0.0"));
    drawSpin(p, row(QStringLiteral("Health")), QStringLiteral("100 %"));
    drawSpin(p, row(QStringLiteral("Layer")), QStringLiteral("0"));
    // Must be stored before the next statement, because row moves y past the owner line while
    // drawing it. The numbers repeat what row computes with its default label width of 70.
    m.owner = QRect(x + 70, y, w - 70, 15);
    drawCombo(p, row(QStringLiteral("Owner")), QStringLiteral("Neutral"));
    m.misc.setBottom(y);
    return m;
}

// Shared place for the small owner window in ground, space and conquest pictures, low on the
// right-hand side. It is drawn after the view so that it stays on top.
QRect ownerInspectorRect()
{
    return QRect(331, 286, 178, 68);
}

// The children follow directly after the open folder, so child k ends up in row openIndex + 1 + k,
// and later folders move down by the number of children. With openIndex 3, row 3 is the folder and
// row 5 its second child. An index that matches no folder, such as -1, leaves the tree closed and
// drops the children.
std::vector<BrowserRow> rootFolders(int openIndex, const std::vector<BrowserRow>& children)
{
    std::vector<BrowserRow> rows;
    for (int i = 0; i < int(std::size(names::kBrowserFolders)); ++i) {
        rows.push_back({0, qs(names::kBrowserFolders[i]), true, i == openIndex, i == openIndex ? Glyph::FolderOpen : Glyph::Folder});
        if (i == openIndex)
            rows.insert(rows.end(), children.begin(), children.end());
    }
    return rows;
}

// Makes a plain entry, not a folder. The default indent of 1 suits entries directly below a
// top-level folder; entries inside a nested folder pass 2. Without a tint the colour is invalid,
// which drawBrowser takes as the sign to use the normal text colour.
BrowserRow item(const QString& t, Glyph g, QColor tint = QColor(), int indent = 1)
{
    return BrowserRow{indent, t, false, false, g, tint};
}

// The "Markers" folder opened on the start markers of both teams (ground and space alike).
std::vector<BrowserRow> markerFolder()
{
    // Child rows start at 4 here. The pictures select row 5, T1 Unit Spawn, and frame row 3, the
    // folder itself; both numbers change if the folder position or the order of these entries
    // does.
    return rootFolders(3, {item(QStringLiteral("T1 Base Position"), Glyph::Marker, pal::concord),
                           item(QStringLiteral("T1 Unit Spawn"), Glyph::Marker, pal::concord),
                           item(QStringLiteral("T1 Player Spawn"), Glyph::Marker, pal::concord),
                           item(QStringLiteral("T2 Base Position"), Glyph::Marker, pal::varn),
                           item(QStringLiteral("T2 Unit Spawn"), Glyph::Marker, pal::varn),
                           item(QStringLiteral("T2 Player Spawn"), Glyph::Marker, pal::varn),
                           item(QStringLiteral("T3 Base Position"), Glyph::Marker, pal::neutral)});
}

// The result is sorted by team. A space list has nine rows, three for each of three teams; a
// ground list has 22, eleven for team 1 and then the same eleven for team 2. Callers address the
// rows by position, so the order within a team matters to their frames.
std::vector<BrowserRow> structureMarkerRows(bool space)
{
    std::vector<BrowserRow> v;
    if (space) {
        for (int t = 1; t <= 3; ++t) {
            const QColor tint = t == 1 ? pal::concord : (t == 2 ? pal::varn : pal::neutral);
            v.push_back(item(QStringLiteral("T%1 Space Station").arg(t), Glyph::Station, tint));
            v.push_back(item(QStringLiteral("T%1 Defence Satellite").arg(t), Glyph::Station, tint));
            v.push_back(item(QStringLiteral("T%1 Shipyard").arg(t), Glyph::Station, tint));
        }
        return v;
    }
    // Positions 0 to 2 and 3 to 10 are framed as two separate groups in Objekt4_G.jpg, and
    // Objekt5_G.jpg starts its list at position 3. Keep those uses in step when adding or moving a
    // name.
    const char* names[] = {"Barracks", "Base Shield", "Gun Platform Pos", "Command Centre", "Comms Building",
                           "Heavy Factory", "Light Factory", "Shield Generator", "Reinforcement Pt", "Research Building",
                           "Defence Tower Pos"};
    for (int t = 1; t <= 2; ++t)
        for (const char* n : names)
            v.push_back(item(QStringLiteral("T%1 %2").arg(t).arg(QString::fromLatin1(n)), Glyph::Building,
                             t == 1 ? pal::concord : pal::varn));
    return v;
}

} // namespace

// --- shared helpers --------------------------------------------------------

std::vector<QRect> drawBrowser(QPainter& p, const std::vector<BrowserRow>& rows, int selected, double scroll)
{
    std::vector<QRect> rects;
    const QRect area(2, 84, ed::panel.width() - 4, 273);
    drawField(p, area, QString());
    // The bar appears once the rows no longer fit the 271 usable pixels: 16 rows need 256 and do
    // not, 17 need 272 and do. A scroll value of 0 or more forces it even for a short list, while
    // the default of -1 leaves the choice to the row count.
    const bool bar = rows.size() * 16 > size_t(area.height() - 2) || scroll >= 0;
    if (bar)
        drawScrollbar(p, QRect(area.right() - 9, area.top() + 1, 9, area.height() - 2), scroll < 0 ? 0 : scroll,
                      std::min(1.0, double(area.height()) / (rows.size() * 16.0)));
    p.save();
    // Rows beyond the bottom are cut off by this clip, yet their rectangles are still returned. A
    // row index can therefore be valid while its rectangle lies below the visible list, which
    // matters when choosing what to frame.
    p.setClipRect(area.adjusted(1, 1, bar ? -10 : -1, -1));
    for (size_t i = 0; i < rows.size(); ++i) {
        const BrowserRow& r = rows[i];
        const QRect row(area.left() + 1, area.top() + 1 + int(i) * 16, area.width() - (bar ? 12 : 2), 16);
        rects.push_back(row);
        if (int(i) == selected)
            p.fillRect(row, pal::accent);
        int x = row.left() + 3 + r.indent * 12;
        if (r.folder) {
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(Qt::NoPen);
            p.setBrush(pal::textDim);
            const double cy = row.center().y() + 0.5;
            // An open folder gets a triangle pointing down, a closed one a triangle pointing
            // right. Antialiasing is on just for this shape and goes off again so that the
            // remaining fills stay crisp.
            if (r.open)
                p.drawPolygon(QPolygonF{QPointF(x, cy - 2), QPointF(x + 7, cy - 2), QPointF(x + 3.5, cy + 2.5)});
            else
                p.drawPolygon(QPolygonF{QPointF(x + 1.5, cy - 4), QPointF(x + 5.5, cy), QPointF(x + 1.5, cy + 4)});
            p.setRenderHint(QPainter::Antialiasing, false);
        }
        // Leaves room for the triangle. A top-level entry without one is indented too, so its icon
        // lines up with the folders; nested entries skip this.
        if (r.folder || r.indent == 0)
            x += 9;
        drawGlyph(p, QRectF(x, row.top() + 1, 14, 14), r.glyph, r.tint.isValid() ? r.tint : pal::text);
        if (r.tint.isValid() && !r.folder) {
            // Tinted entries also get a small square at the lower right of the icon, which keeps
            // the team or marker colour readable. Tinted folders don't get one.
            p.fillRect(QRect(x + 11, row.top() + 10, 4, 4), r.tint);
        }
        drawText(p, QRect(x + 17, row.top(), row.right() - x - 16, 16), r.text, Qt::AlignLeft | Qt::AlignVCenter, pal::text, 11);
    }
    p.restore();
    return rects;
}

// Places the badge just inside the corner of the rectangle it is given, unlike drawPanelFrame,
// which works from the enlarged frame around it.
void badgeAt(QPainter& p, const QRect& r, int n)
{
    markBadge(p, QPointF(r.right() - 1, r.top() + 1), n);
}

// The one place that decides where a frame's badge sits. drawPanelFrame draws there and
// panelFrameArea reserves the space, so the two cannot drift apart. The + 1 on the right makes up
// for QRect::right() returning the last pixel inside.
static QPointF badgeCentre(const QRect& r, bool badgeLeft)
{
    return badgeLeft ? QPointF(r.left() - 1, r.top() - 1) : QPointF(r.right() + 1, r.top() - 1);
}

// Returns four strips along the lines and a square for the badge, but not the inside, so labels
// may still stand within the frame. For a rectangle at 100, 100 of size 50 by 40, the line box
// runs from 98, 98 to 152, 142, the top strip covers y 95 to 101, and the badge square is centred
// on 150, 99. The square is included even if the frame is later drawn without a badge.
std::vector<QRectF> panelFrameArea(const QRect& r, bool badgeLeft)
{
    const QRectF f = QRectF(r).adjusted(-2, -2, 2, 2);
    const double t = 3;  // half the line and a pixel of air
    const QPointF c = badgeCentre(r, badgeLeft);
    return {QRectF(f.left() - t, f.top() - t, f.width() + 2 * t, 2 * t), QRectF(f.left() - t, f.bottom() - t, f.width() + 2 * t, 2 * t),
            QRectF(f.left() - t, f.top() - t, 2 * t, f.height() + 2 * t), QRectF(f.right() - t, f.top() - t, 2 * t, f.height() + 2 * t),
            QRectF(c.x() - 10, c.y() - 10, 20, 20)};
}

// Adds to the scene's list and replaces nothing. It must run before renderView, because labels are
// placed while rendering and the frames are drawn afterwards. It assumes right-hand badges, so a
// frame drawn with badgeLeft would not be covered correctly.
void keepFramesClear(Scene& s, std::span<const QRect> frames)
{
    for (const QRect& f : frames)
        for (const QRectF& mark : panelFrameArea(f))
            s.keepClear.push_back(mark);
}

// The line runs 2 pixels outside r so that it does not cover the control. A badge number of 0
// draws the frame alone, which the pictures use for areas that support a numbered step without
// being one.
void drawPanelFrame(QPainter& p, const QRect& r, int badge, bool badgeLeft)
{
    markFrame(p, QRectF(r).adjusted(-2, -2, 2, 2));
    if (badge > 0)
        markBadge(p, badgeCentre(r, badgeLeft), badge);
}

QRect drawOwnerInspector(QPainter& p, const QRect& win, const QString& selection, const QString& owner)
{
    const QRect c = drawWindow(p, win, QStringLiteral("Object Inspector"));
    drawText(p, QRect(c.left() + 6, c.top() + 3, c.width() - 12, 16), selection, Qt::AlignLeft | Qt::AlignVCenter, pal::textDim, 11);
    const QRect combo = formRow(p, c.left() + 6, c.top() + 22, 50, c.width() - 62, QStringLiteral("Owner"));
    drawCombo(p, combo, owner);
    return combo;
}

// Stages are cumulative: the enum is compared by its numeric order, so a new value has to be
// inserted at the point where it belongs in the map's story. The terrain stage stops changing at
// CrossingLake, while later values add water style, evening sky and objects.
Scene groundScene(Progress pr)
{
    Scene s;
    s.cam = camDefault();
    const int lv = int(pr);
    s.stage = lv >= int(Progress::CrossingLake) ? Stage::CrossingLake
              : lv >= int(Progress::Mountains)  ? Stage::Mountains
              : lv >= int(Progress::Painted)    ? Stage::Painted
              : lv >= int(Progress::Painting)   ? Stage::Painting
                                                : Stage::Flat;
    s.paintProgress = 0.55;
    s.water = lv >= int(Progress::CrossingLake);
    s.styledWater = lv >= int(Progress::StyledWater);
    s.sky = lv >= int(Progress::Evening) ? Sky::Evening : Sky::Day;
    // The argument is true at Tree alone and false from Wood on. These objects go in first, so
    // objects[0] at the Tree stage is the one that the placing pictures mark as selected.
    if (lv >= int(Progress::Tree))
        s.objects = woodObjects(lv == int(Progress::Tree));
    auto add = [&](const std::vector<SceneObject>& v) { s.objects.insert(s.objects.end(), v.begin(), v.end()); };
    if (lv >= int(Progress::Bases))
        add(baseObjects());
    if (lv >= int(Progress::Pads))
        add(padObjects(lv >= int(Progress::Points)));
    if (lv >= int(Progress::Markers))
        add(markerObjects());
    return s;
}

// Levels build on each other like those of groundScene. The camera is left at the Scene's default,
// so pictures that need another view set it themselves.
Scene spaceScene(int level)
{
    Scene s;
    s.space = true;
    s.grid = false;
    s.sky = level >= 1 ? Sky::StarsNebula : Sky::Stars;
    auto add = [&](const std::vector<SceneObject>& v) { s.objects.insert(s.objects.end(), v.begin(), v.end()); };
    // Called once with 2 from level 3 on and with 1 at level 2, so the planet step shows less than
    // the later ones. This decor is added first, which is why the pictures can select the planet
    // as objects[0].
    if (level >= 2)
        add(spaceDecor(level >= 3 ? 2 : 1));
    if (level >= 4)
        add(spaceStations());
    if (level >= 5)
        add(spacePads());
    if (level >= 6)
        add(spaceMarkers());
    return s;
}

// --- the ground-map pictures -------------------------------------------------

std::vector<PictureJob> groundPictures()
{
    // Jobs run after this function has returned, so their closures must not refer to its local
    // variables. The picture closures capture nothing, and the water steps carry their number by
    // value.
    std::vector<PictureJob> jobs;
    auto add = [&](const char* name, std::function<QImage()> f) { jobs.push_back({QString::fromLatin1(name), std::move(f)}); };

    add("Textur1_G.jpg", [] {
        return editorPicture(Mode::Texture, [](QPainter& p, Editor& e) {
            chrome(p, e, Mode::Texture);
            const TexturePanel t = drawTexturePanel(p, false, -1);
            renderView(p, groundScene(Progress::Flat));
            // The mode button's badge goes on the left, while the control in the panel has it on
            // the right. The frames come after the view so that nothing rendered there can cover
            // them.
            drawPanelFrame(p, modeButton(Mode::Texture), 1, true);
            drawPanelFrame(p, t.load, 2);
        });
    });
    add("Textur2_G.jpg", [] {
        return editorPicture(Mode::Texture, [](QPainter& p, Editor& e) {
            chrome(p, e, Mode::Texture);
            const TexturePanel t = drawTexturePanel(p, false, -1);
            Q_UNUSED(t);
            renderView(p, groundScene(Progress::Flat));
            // The file window lies over the 3D view and must follow renderView, otherwise the
            // scene would paint over it.
            const QRect win(96, 70, 356, 262);
            const QRect c = drawWindow(p, win, QStringLiteral("Load Texture Set"));
            const QRect look = formRow(p, c.left() + 8, c.top() + 8, 52, c.width() - 68, QStringLiteral("Look in"), 20);
            drawCombo(p, look, qs(names::kTextureSetsFolder));
            const QRect list(c.left() + 8, c.top() + 36, c.width() - 16, 7 * 18 + 4);
            drawField(p, list, QString());
            const char* files[] = {"Arctic.kts", "Arid.kts", "Swamp.kts", "Temperate.kts", "Urban.kts", "Volcanic.kts", "Wasteland.kts"};
            QRect chosen;
            for (int i = 0; i < 7; ++i) {
                const QRect row(list.left() + 2, list.top() + 2 + i * 18, list.width() - 4, 18);
                // Row 3 is Temperate.kts, the name also shown in the File name field and in the
                // panel's set label once textures are loaded. If the file list is reordered, this
                // index has to follow.
                if (i == 3) {
                    p.fillRect(row, pal::accent);
                    chosen = row;
                }
                drawGlyph(p, QRectF(row.left() + 4, row.top() + 2, 14, 14), Glyph::Texture);
                drawText(p, row.adjusted(24, 0, 0, 0), QString::fromLatin1(files[i]), Qt::AlignLeft | Qt::AlignVCenter, pal::text, 12);
                drawText(p, row.adjusted(0, 0, -8, 0), QStringLiteral("Texture set"), Qt::AlignRight | Qt::AlignVCenter, pal::textDim, 11);
            }
            const QRect name = formRow(p, c.left() + 8, list.bottom() + 8, 60, c.width() - 76, QStringLiteral("File name"), 20);
            drawField(p, name, QStringLiteral("Temperate.kts"));
            drawButton(p, QRect(win.right() - 156, win.bottom() - 30, 70, 22), QStringLiteral("Open"), true);
            drawButton(p, QRect(win.right() - 80, win.bottom() - 30, 70, 22), QStringLiteral("Cancel"));
            drawPanelFrame(p, look, 1);
            drawPanelFrame(p, chosen, 2);
        });
    });
    add("Textur3_G.jpg", [] {
        return editorPicture(Mode::Texture, [](QPainter& p, Editor& e) {
            chrome(p, e, Mode::Texture, QStringLiteral("Mode: Texture   Brush: Grass 1   Cell 52, 34"));
            const TexturePanel t = drawTexturePanel(p, true, 0);
            Scene s = groundScene(Progress::Painting);
            s.brushAt = QPointF(0.56, 0.36);
            s.brushRadius = 0.06;
            renderView(p, s);
            drawPanelFrame(p, t.palette, 1);
            // The two adjustments add up to 2 pixels more at the sides and 4 more at the top and
            // bottom, so the cross reaches beyond the button. The badge is placed by hand because
            // no frame is drawn here to carry it.
            markCross(p, QRectF(t.fill).adjusted(-2, -2, 2, 2).adjusted(0, -2, 0, 2));
            markBadge(p, QPointF(t.fill.right() + 3, t.fill.top() - 3), 2);
        });
    });
    add("Textur4_G.jpg", [] {
        return editorPicture(Mode::Texture, [](QPainter& p, Editor& e) {
            chrome(p, e, Mode::Texture, QStringLiteral("Right drag: move   Ctrl + right drag: turn   Wheel: zoom"));
            drawTexturePanel(p, true, 0);
            Scene s = groundScene(Progress::Painted);
            s.cam.eye = QVector3D(1.0f, -0.15f, 0.55f);
            s.cam.target = QVector3D(0.42f, 0.6f, 0.0f);
            s.cam.zoom = 0.9;
            renderView(p, s);
            // Mouse hints drawn as a tutorial overlay: move, turn, zoom.
            auto mouse = [&](QPointF c, int part) {
                p.save();
                p.setRenderHint(QPainter::Antialiasing, true);
                const QRectF body(c.x() - 13, c.y() - 20, 26, 40);
                p.setPen(QPen(QColor(30, 30, 30), 1.4));
                p.setBrush(QColor(236, 236, 236));
                p.drawRoundedRect(body, 12, 12);
                QPainterPath right;
                right.moveTo(c.x() + 1, body.top() + 1);
                // Angles count anticlockwise from the right in Qt, so starting at 90 and sweeping
                // by -90 follows the mouse's rounded outline from the top to its right side. The
                // lines after it close the shape along the button's lower edge and the middle.
                right.arcTo(QRectF(body.left(), body.top(), 26, 26), 90, -90);
                right.lineTo(c.x() + 1, body.top() + 13);
                right.closeSubpath();
                if (part == 0)
                    p.fillPath(right, pal::mark);
                p.drawLine(QPointF(c.x(), body.top()), QPointF(c.x(), body.top() + 13));
                p.drawLine(QPointF(body.left() + 1, body.top() + 13), QPointF(body.right() - 1, body.top() + 13));
                p.setBrush(part == 1 ? pal::mark : QColor(120, 120, 120));
                p.drawRoundedRect(QRectF(c.x() - 2.5, body.top() + 4, 5, 9), 2, 2);
                p.restore();
            };
            const QRect box(163, 280, 338, 72);
            p.save();
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(20, 22, 26, 175));
            p.drawRoundedRect(box, 6, 6);
            p.restore();
            // Three panels, 112 pixels apart: k = 0 shows moving, 1 turning and 2 zooming, in the
            // order of the status text. The mice stand at x = 205, 317 and 429, with each symbol
            // 40 pixels to the right of its mouse.
            for (int k = 0; k < 3; ++k) {
                const QPointF c(box.left() + 42 + k * 112, box.center().y() + 2);
                mouse(c, k == 2 ? 1 : 0);
                markBadge(p, QPointF(c.x() - 26, box.top() + 12), k + 1);
                p.save();
                p.setRenderHint(QPainter::Antialiasing, true);
                QPen pen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
                p.setPen(pen);
                p.setBrush(Qt::white);
                const QPointF a(c.x() + 40, c.y());
                if (k == 0) {
                    for (int d = 0; d < 4; ++d) {
                        // Quarter turns give the four directions. The line stops at 17 pixels
                        // while the tip is at 21, so the thick round line end stays hidden under
                        // the arrow head; n is the direction turned by 90 degrees and gives the
                        // head its width.
                        const double ang = d * M_PI / 2;
                        const QPointF dir(std::cos(ang), std::sin(ang));
                        p.drawLine(a, a + dir * 17);
                        const QPointF tip = a + dir * 21, n(-dir.y(), dir.x());
                        p.drawPolygon(QPolygonF{tip, tip - dir * 6 + n * 4, tip - dir * 6 - n * 4});
                    }
                } else if (k == 1) {
                    p.setBrush(Qt::NoBrush);
                    // Qt takes arc angles in sixteenths of a degree. The arc starts at 40 degrees
                    // and runs 280 anticlockwise, which leaves a gap of 80 degrees on the right.
                    p.drawArc(QRectF(a.x() - 16, a.y() - 16, 32, 32), 40 * 16, 280 * 16);
                    p.setBrush(Qt::white);
                    // The head sits on the arc's start: with radius 16 at 40 degrees, x is 16 *
                    // cos 40 = 12.3 and y is 16 * sin 40 = 10.3, negative because y grows
                    // downwards on screen.
                    const QPointF tip(a.x() + 12.3, a.y() - 10.3);
                    p.drawPolygon(QPolygonF{tip + QPointF(4, -5), tip + QPointF(4, 5), tip + QPointF(-5, 1)});
                    // The key to hold with it.
                    const QRectF key(c.x() - 52 + 4, c.y() + 2, 0, 0);
                    Q_UNUSED(key);
                } else {
                    p.drawLine(a + QPointF(0, -14), a + QPointF(0, 14));
                    p.drawPolygon(QPolygonF{a + QPointF(0, -21), a + QPointF(-5, -13), a + QPointF(5, -13)});
                    p.drawPolygon(QPolygonF{a + QPointF(0, 21), a + QPointF(-5, 13), a + QPointF(5, 13)});
                    p.setBrush(Qt::NoBrush);
                    p.drawEllipse(a + QPointF(18, -6), 6, 6);
                    p.drawLine(a + QPointF(22.5, -1.5), a + QPointF(27, 3));
                }
                p.restore();
            }
            drawPanelFrame(p, ed::status.adjusted(2, 2, -100, -2), 0);
        });
    });
    add("Textur5_G.jpg", [] {
        return editorPicture(Mode::Texture, [](QPainter& p, Editor& e) {
            chrome(p, e, Mode::Texture, QStringLiteral("Mode: Texture   Camera: top view"));
            drawTexturePanel(p, true, 1);
            Scene s = groundScene(Progress::Painted);
            // The eye is almost straight above the target. The offset of 0.01 in y keeps the line
            // of sight from being exactly vertical.
            s.cam.eye = QVector3D(0.5f, 0.49f, 1.45f);
            s.cam.target = QVector3D(0.5f, 0.5f, 0.0f);
            s.cam.zoom = 0.62;
            renderView(p, s);
            // The menu hangs over the view, so it is drawn after it, and the rectangle it returns
            // is the one to frame.
            const QRect hit = drawMenu(p, 2, names::kViewMenu, 0);
            drawPanelFrame(p, hit, 1);
        });
    });

    add("Hoehe1_G.jpg", [] {
        return editorPicture(Mode::Height, [](QPainter& p, Editor& e) {
            chrome(p, e, Mode::Height, QStringLiteral("Mode: Height   Brush: Additive"));
            const HeightPanel h = drawHeightPanel(p, 0);
            Scene s = groundScene(Progress::Painted);
            s.brushAt = QPointF(0.45, 0.45);
            s.brushRadius = 0.07;
            renderView(p, s);
            drawPanelFrame(p, modeButton(Mode::Height), 1, true);
            drawPanelFrame(p, h.list, 2);
            drawPanelFrame(p, h.level, 3);
        });
    });
    add("Hoehe2_G.jpg", [] {
        return editorPicture(Mode::Height, [](QPainter& p, Editor& e) {
            chrome(p, e, Mode::Height, QStringLiteral("Mode: Height   Brush: Additive   Radius 10"));
            const HeightPanel h = drawHeightPanel(p, 0);
            Scene s = groundScene(Progress::Painted);
            s.brushAt = QPointF(0.5, 0.42);
            s.brushRadius = 0.1;
            renderView(p, s);
            drawPanelFrame(p, h.brushRows, 1);
        });
    });
    add("Hoehe3_G.jpg", [] {
        return editorPicture(Mode::Height, [](QPainter& p, Editor& e) {
            chrome(p, e, Mode::Height, QStringLiteral("Mode: Height   Water table 0.0"));
            const HeightPanel h = drawHeightPanel(p, 0);
            renderView(p, groundScene(Progress::Painted));
            drawPanelFrame(p, h.water, 1);
            drawPanelFrame(p, h.import, 2);
        });
    });
    add("Hoehe4_G.jpg", [] {
        return editorPicture(Mode::Height, [](QPainter& p, Editor& e) {
            chrome(p, e, Mode::Height, QStringLiteral("Mode: Height   Brush: Level   Level 12.0"));
            drawHeightPanel(p, 1);
            Scene s = groundScene(Progress::Mountains);
            renderView(p, s);
            // The frame and the arrow use map coordinates that must match the plateau and the ramp
            // of the Mountains terrain. If the terrain is reshaped, these numbers have to be moved
            // with it.
            const QRect centre = mapFrame(s, 0.4, 0.44, 0.6, 0.56, 0.0);
            drawPanelFrame(p, centre, 1);
            const QPointF rampS = projectMap(ed::viewport, s, 0.5, 0.36);
            // The arrow stops a few pixels short of its target so that the point itself stays
            // visible, and the badge sits just beyond the arrow's tail. The other pictures with
            // arrows use the same pattern.
            markArrow(p, rampS + QPointF(-50, 40), rampS + QPointF(-6, 4));
            markBadge(p, rampS + QPointF(-56, 46), 2);
        });
    });
    add("Hoehe5_G.jpg", [] {
        return editorPicture(Mode::Height, [](QPainter& p, Editor& e) {
            chrome(p, e, Mode::Height, QStringLiteral("Mode: Height   Brush: Additive"));
            drawHeightPanel(p, 0);
            Scene s = groundScene(Progress::CrossingLake);
            renderView(p, s);
            // Begehbarkeit3_G.jpg frames this same strip, with the same lift of 0.03, when it is
            // painted for infantry only. Change the numbers in both places together.
            drawPanelFrame(p, mapFrame(s, 0.16, 0.36, 0.24, 0.64, 0.03), 1);
            drawPanelFrame(p, mapFrame(s, 0.73, 0.1, 0.91, 0.24), 2);
        });
    });

    add("Begehbarkeit1_G.jpg", [] {
        return editorPicture(Mode::Height, [](QPainter& p, Editor& e) {
            chrome(p, e, Mode::Height, QStringLiteral("Mode: Height   Brush: Passability"));
            const HeightPanel h = drawHeightPanel(p, 2);
            renderView(p, groundScene(Progress::CrossingLake));
            // The open Edit menu hides the row's right end, so the badge sits on the part that shows.
            drawPanelFrame(p, h.styleRows[2], 0);
            markBadge(p, QPointF(menuTitleRect(1).left() - 10, h.styleRows[2].top() - 1), 1);
            // The frame and badge above have to be drawn first, so that the open menu covers the
            // frame's right end like a real menu would. The submenu is positioned from the entry
            // rectangle that drawMenu returns.
            const QRect pass = drawMenu(p, 1, names::kEditMenu, 8);
            const QRect reset = drawSubmenu(p, pass, names::kPassabilityMenu, 0);
            drawPanelFrame(p, reset, 2);
        });
    });
    add("Begehbarkeit2_G.jpg", [] {
        return editorPicture(Mode::Height, [](QPainter& p, Editor& e) {
            chrome(p, e, Mode::Height, QStringLiteral("Mode: Height   Brush: Passability   Overlay on"), QStringLiteral("Passability Brush"));
            const PassPanel pp = drawPassPanel(p, 0);
            Scene s = groundScene(Progress::CrossingLake);
            s.passability = true;
            renderView(p, s);
            drawPanelFrame(p, pp.legend, 1);
        });
    });
    add("Begehbarkeit3_G.jpg", [] {
        return editorPicture(Mode::Height, [](QPainter& p, Editor& e) {
            chrome(p, e, Mode::Height, QStringLiteral("Mode: Height   Brush: Passability   Infantry only"), QStringLiteral("Passability Brush"));
            const PassPanel pp = drawPassPanel(p, 3);
            Scene s = groundScene(Progress::CrossingLake);
            s.passability = true;
            s.crossingInfantry = true;
            // The brush circle lies inside the strip framed below, 0.16 to 0.24 in x and 0.36 to
            // 0.64 in y, so it looks as if the strip is being painted at that moment. The selected
            // legend row and the framed row use the same index, 3.
            s.brushAt = QPointF(0.2, 0.6);
            s.brushRadius = 0.035;
            s.brushColour = QColor(255, 255, 255);
            renderView(p, s);
            drawPanelFrame(p, pp.rows[3], 1);
            drawPanelFrame(p, mapFrame(s, 0.16, 0.36, 0.24, 0.64, 0.03), 2);
        });
    });

    add("Wasser1_G.jpg", [] {
        return editorPicture(Mode::Water, [](QPainter& p, Editor& e) {
            chrome(p, e, Mode::Water);
            QRect button;
            drawWaterPanel(p, &button);
            Scene s = groundScene(Progress::CrossingLake);
            // Looks at the lake from close by. The same three camera values are repeated in
            // waterStep, so the series keeps one viewpoint while only the window changes.
            s.cam.eye = QVector3D(0.62f, -0.2f, 0.42f);
            s.cam.target = QVector3D(0.8f, 0.3f, 0.0f);
            s.cam.zoom = 0.85;
            renderView(p, s);
            drawPanelFrame(p, modeButton(Mode::Water), 1, true);
            drawPanelFrame(p, button, 2);
        });
    });
    // Makes the drawing function for one water step. which is captured by value at both levels,
    // since the picture is drawn long after this local has gone. The steps share the scene and the
    // window, and differ only in which group boxes are framed.
    const auto waterStep = [](int which) {
        return [which] {
            return editorPicture(Mode::Water, [which](QPainter& p, Editor& e) {
                chrome(p, e, Mode::Water);
                QRect button;
                drawWaterPanel(p, &button);
                Scene s = groundScene(Progress::StyledWater);
                s.cam.eye = QVector3D(0.62f, -0.2f, 0.42f);
                s.cam.target = QVector3D(0.8f, 0.3f, 0.0f);
                s.cam.zoom = 0.85;
                renderView(p, s);
                const WaterDialog w = drawWaterDialog(p);
                if (which == 0)
                    drawPanelFrame(p, w.surface, 1);
                if (which == 1)
                    drawPanelFrame(p, w.colour, 1);
                if (which == 2) {
                    drawPanelFrame(p, w.motion, 1);
                    drawPanelFrame(p, w.scroll, 2);
                }
            });
        };
    };
    add("Wasser2_G.jpg", waterStep(0));
    // The small w here and in the next name is part of the file name, since names in a PictureJob
    // are used with their exact letter case.
    add("wasser3_G.jpg", waterStep(1));
    add("wasser4_G.jpg", waterStep(2));

    add("Natur1_G.jpg", [] {
        return editorPicture(Mode::Environment, [](QPainter& p, Editor& e) {
            chrome(p, e, Mode::Environment);
            renderView(p, groundScene(Progress::StyledWater));
            const EnvDialog d = drawEnvironmentLighting(p, false);
            drawPanelFrame(p, d.sets, 1);
            drawPanelFrame(p, d.weather, 2);
            // Sun and Colours lie one above the other in the same column, so their union is a
            // clean box around both, including the 6-pixel gap.
            drawPanelFrame(p, d.sun.united(d.colours), 3);
            drawPanelFrame(p, d.fog, 4);
            drawPanelFrame(p, d.fill, 5);
        });
    });
    add("Natur2_G.jpg", [] {
        return editorPicture(Mode::Environment, [](QPainter& p, Editor& e) {
            chrome(p, e, Mode::Environment);
            Scene s = groundScene(Progress::Evening);
            s.cam.eye = QVector3D(0.3f, -0.25f, 0.3f);
            s.cam.target = QVector3D(0.55f, 0.6f, 0.08f);
            s.cam.zoom = 0.9;
            renderView(p, s);
            const EnvDialog d = drawEnvironmentSky(p, false);
            drawPanelFrame(p, d.sky, 1);
            drawPanelFrame(p, d.wind, 2);
            drawPanelFrame(p, d.glow.united(d.files), 3);
        });
    });

    // Objects, ground
    add("Objekt1_G.jpg", [] {
        return editorPicture(Mode::Objects, [](QPainter& p, Editor& e) {
            chrome(p, e, Mode::Objects, {}, QStringLiteral("Object Browser"));
            drawBrowser(p, rootFolders(-1, {}), -1);
            renderView(p, groundScene(Progress::Evening));
            drawPanelFrame(p, modeButton(Mode::Objects), 1, true);
            drawPanelFrame(p, QRect(2, 64, ed::panel.width() - 4, 293), 0);
        });
    });
    add("Objekt2_G.jpg", [] {
        return editorPicture(Mode::Objects, [](QPainter& p, Editor& e) {
            chrome(p, e, Mode::Objects, QStringLiteral("Shift + left click: place object"), QStringLiteral("Object Browser"));
            std::vector<BrowserRow> kids{{1, qs(names::kAridScenery), true, false, Glyph::Folder},
                                         {1, qs(names::kSpaceScenery), true, false, Glyph::Folder},
                                         {1, qs(names::kTemperateScenery), true, true, Glyph::FolderOpen}};
            const char* trees[] = {"Pine Tree A", "Pine Tree B", "Oak Tree", "Birch Group", "Bush Round", "Rock Small", "Rock Large", "Fallen Log"};
            for (const char* t : trees)
                kids.push_back(item(QString::fromLatin1(t), Glyph::Tree, QColor(), 2));
            // With folder 0 open, rows 1 to 3 are the three scenery folders and row 4 is Pine Tree
            // A, which is highlighted. The frame goes round row 3, the folder that contains it.
            const auto rows = drawBrowser(p, rootFolders(0, kids), 4);
            Scene s = groundScene(Progress::Tree);
            // Relies on groundScene putting at least one object in the list at this stage. It has
            // to be set before rendering, as the selection is drawn with the scene.
            s.objects[0].selected = true;
            renderView(p, s);
            drawPanelFrame(p, rows[3], 1);
            const QPointF t = projectMap(ed::viewport, s, 0.14, 0.17);
            markArrow(p, t + QPointF(60, -40), t + QPointF(14, -16));
            markBadge(p, t + QPointF(68, -46), 2);
        });
    });
    add("Objekt3_G.jpg", [] {
        return editorPicture(Mode::Objects, [](QPainter& p, Editor& e) {
            chrome(p, e, Mode::Objects, {}, QStringLiteral("Object Browser"));
            drawBrowser(p, rootFolders(0, {{1, qs(names::kTemperateScenery), true, true, Glyph::FolderOpen},
                                           item(QStringLiteral("Pine Tree A"), Glyph::Tree, QColor(), 2),
                                           item(QStringLiteral("Pine Tree B"), Glyph::Tree, QColor(), 2)}), 2);
            Scene s = groundScene(Progress::Tree);
            s.objects[0].selected = true;
            s.cam.eye = QVector3D(0.3f, -0.18f, 0.45f);
            s.cam.target = QVector3D(0.24f, 0.4f, 0.0f);
            renderView(p, s);
            const InspectorMarks m = drawInspector(p, QStringLiteral("Pine Tree A"), false);
            drawPanelFrame(p, m.scatter, 1, true);
            drawPanelFrame(p, m.placing, 2, true);
            drawPanelFrame(p, m.misc, 3, true);
        });
    });
    add("Objekt4_G.jpg", [] {
        return editorPicture(Mode::Objects, [](QPainter& p, Editor& e) {
            chrome(p, e, Mode::Objects, {}, QStringLiteral("Object Browser"));
            std::vector<BrowserRow> rows{{0, qs(names::kSceneryFolder), true, false, Glyph::Folder},
                                         {0, qs(names::kStructuresFolder), true, false, Glyph::Folder},
                                         {0, qs(names::kStructureMarkersFolder), true, true, Glyph::FolderOpen}};
            const auto sm = structureMarkerRows(false);
            rows.insert(rows.end(), sm.begin(), sm.end());
            const auto r = drawBrowser(p, rows, -1);
            Scene s = groundScene(Progress::Wood);
            renderView(p, s);
            drawPanelFrame(p, mapFrame(s, 0.06, 0.1, 0.26, 0.3, 0.02), 1);
            drawPanelFrame(p, r[2], 0);
            // Rows 0 to 2 are folders, so r[3] to r[5] are the first three team 1 markers and r[6]
            // to r[13] the remaining eight. Each union spans its group from the first row to the
            // last.
            drawPanelFrame(p, r[3].united(r[5]), 2);
            drawPanelFrame(p, r[6].united(r[13]), 3);
        });
    });
    add("Objekt5_G.jpg", [] {
        return editorPicture(Mode::Objects, [](QPainter& p, Editor& e) {
            chrome(p, e, Mode::Objects, {}, QStringLiteral("Object Browser"));
            std::vector<BrowserRow> rows{{0, qs(names::kStructureMarkersFolder), true, true, Glyph::FolderOpen}};
            const auto sm = structureMarkerRows(false);
            // Skips the first three markers so that the list looks scrolled, matching the thumb
            // position of 0.6 given below. Row k then shows marker k + 2 of the full list, so the
            // highlighted row 12 is marker 14, T2 Command Centre.
            rows.insert(rows.end(), sm.begin() + 3, sm.end());
            drawBrowser(p, rows, 12, 0.6);
            Scene s = groundScene(Progress::Bases);
            s.cam = camHigh();
            renderView(p, s);
            drawPanelFrame(p, mapFrame(s, 0.35, 0.1, 0.65, 0.27, 0.02), 1);
            drawPanelFrame(p, mapFrame(s, 0.35, 0.73, 0.65, 0.9, 0.02), 2);
        });
    });
    add("Objekt6_G.jpg", [] {
        return editorPicture(Mode::Objects, [](QPainter& p, Editor& e) {
            chrome(p, e, Mode::Objects, {}, QStringLiteral("Object Browser"));
            drawBrowser(p, rootFolders(4, {item(QStringLiteral("Outpost Pad"), Glyph::Pad), item(QStringLiteral("Processing Pad"), Glyph::Pad),
                                           item(QStringLiteral("Build Pad"), Glyph::Pad), item(QStringLiteral("Mine Node"), Glyph::Pad)}), 7);
            Scene s = groundScene(Progress::Pads);
            s.cam = camHigh();
            renderView(p, s);
            const QRect a = mapFrame(s, 0.61, 0.21, 0.73, 0.31);
            drawPanelFrame(p, a, 1);
            // Carries the number 1 again because both frames belong to the same step. The two
            // areas mirror each other through the middle of the map: the centre 0.67, 0.26 becomes
            // 0.33, 0.74.
            drawPanelFrame(p, mapFrame(s, 0.27, 0.69, 0.39, 0.79), 1);
            drawPanelFrame(p, mapFrame(s, 0.45, 0.46, 0.55, 0.54, 0.04), 2);
            // A point on a small ellipse around the centre of the first frame, a third of a turn
            // on from the start angle 0.6. That is about 154 degrees, which gives x = 0.629 and y
            // = 0.276. It has to agree with where padObjects places its build pads.
            const QPointF bp = projectMap(ed::viewport, s, 0.67 + 0.045 * std::cos(0.6 + 2 * M_PI / 3), 0.26 + 0.036 * std::sin(0.6 + 2 * M_PI / 3));
            markArrow(p, bp + QPointF(-44, 26), bp + QPointF(-5, 3));
            markBadge(p, bp + QPointF(-50, 30), 3);
        });
    });
    add("Objekt7_G.jpg", [] {
        return editorPicture(Mode::Objects, [](QPainter& p, Editor& e) {
            chrome(p, e, Mode::Objects, {}, QStringLiteral("Object Browser"));
            drawBrowser(p, rootFolders(1, {item(QStringLiteral("Reinforcement Point"), Glyph::Marker), item(QStringLiteral("Turret Slot"), Glyph::Building),
                                           item(QStringLiteral("Sensor Post"), Glyph::Building)}), 2);
            Scene s = groundScene(Progress::Points);
            s.cam = camHigh();
            renderView(p, s);
            drawPanelFrame(p, mapFrame(s, 0.37, 0.47, 0.45, 0.53, 0.04), 1);
            drawPanelFrame(p, mapFrame(s, 0.55, 0.47, 0.63, 0.53, 0.04), 1);
            const QRect owner = drawOwnerInspector(p, ownerInspectorRect(), QStringLiteral("9 objects selected"), QStringLiteral("Neutral"));
            drawPanelFrame(p, owner, 2);
        });
    });
    add("Objekt8_G.jpg", [] {
        return editorPicture(Mode::Objects, [](QPainter& p, Editor& e) {
            chrome(p, e, Mode::Objects, {}, QStringLiteral("Object Browser"));
            const auto rows = drawBrowser(p, markerFolder(), 5);
            Scene s = groundScene(Progress::Markers);
            s.cam = camHigh();
            // The frames are worked out before rendering, after the camera is set, because
            // keepFramesClear needs them first. The same rectangles are drawn afterwards, so the
            // labels avoid exactly the lines that appear.
            const QRect bases[] = {mapFrame(s, 0.26, 0.12, 0.42, 0.27, 0.03), mapFrame(s, 0.58, 0.73, 0.74, 0.88, 0.03)};
            keepFramesClear(s, bases);
            renderView(p, s);
            drawPanelFrame(p, rows[3], 1);
            drawPanelFrame(p, bases[0], 2);
            drawPanelFrame(p, bases[1], 3);
        });
    });
    return jobs;
}

// --- the space-map pictures --------------------------------------------------

std::vector<PictureJob> spacePictures()
{
    std::vector<PictureJob> jobs;
    auto add = [&](const char* name, std::function<QImage()> f) { jobs.push_back({QString::fromLatin1(name), std::move(f)}); };
    // Any name other than the ground map's makes editorPicture switch the editor to space. The
    // jobs copy it into their closures, as this variable is gone by the time they are drawn.
    const QString doc = QStringLiteral("Velkar Drift");

    add("Natur1_S.jpg", [doc] {
        return editorPicture(Mode::Environment, [](QPainter& p, Editor& e) {
            chrome(p, e, Mode::Environment);
            renderView(p, spaceScene(0));
            const EnvDialog d = drawEnvironmentLighting(p, true);
            drawPanelFrame(p, d.sets, 1);
            drawPanelFrame(p, d.weather, 2);
            drawPanelFrame(p, d.sun.united(d.colours), 3);
            drawPanelFrame(p, d.fog, 4);
            drawPanelFrame(p, d.fill, 5);
        }, doc);
    });
    add("Natur2_S.jpg", [doc] {
        return editorPicture(Mode::Environment, [](QPainter& p, Editor& e) {
            chrome(p, e, Mode::Environment);
            renderView(p, spaceScene(1));
            const EnvDialog d = drawEnvironmentSky(p, true);
            drawPanelFrame(p, d.sky, 1);
            // Wind and Clouds is greyed out in space and gets no frame, so the second number goes
            // to the glow and file area, which is number 3 in the ground version.
            drawPanelFrame(p, d.glow.united(d.files), 2);
        }, doc);
    });
    add("Objekt1_S.jpg", [doc] {
        return editorPicture(Mode::Objects, [](QPainter& p, Editor& e) {
            chrome(p, e, Mode::Objects, {}, QStringLiteral("Object Browser"));
            drawBrowser(p, rootFolders(-1, {}), -1);
            renderView(p, spaceScene(1));
            drawPanelFrame(p, modeButton(Mode::Objects), 1, true);
            drawPanelFrame(p, QRect(2, 64, ed::panel.width() - 4, 293), 0);
        }, doc);
    });
    add("Objekt2_S.jpg", [doc] {
        return editorPicture(Mode::Objects, [](QPainter& p, Editor& e) {
            chrome(p, e, Mode::Objects, QStringLiteral("Shift + left click: place object"), QStringLiteral("Object Browser"));
            std::vector<BrowserRow> kids{{1, qs(names::kAridScenery), true, false, Glyph::Folder},
                                         {1, qs(names::kSpaceScenery), true, true, Glyph::FolderOpen}};
            const char* items[] = {"Planet Backdrop L", "Planet Backdrop M", "Nebula Cloud", "Asteroid Field", "Asteroid Single", "Debris Cluster", "Comet"};
            for (const char* t : items)
                kids.push_back(item(QString::fromLatin1(t), Glyph::Planet, QColor(), 2));
            const auto rows = drawBrowser(p, rootFolders(0, kids), 3);
            Scene s = spaceScene(2);
            // objects[0] is the first piece of decor, which spaceScene adds from level 2 on. A
            // lower level would leave the list empty and make this access invalid.
            s.objects[0].selected = true;
            renderView(p, s);
            drawPanelFrame(p, rows[2], 1);
            const QPointF t = projectMap(ed::viewport, s, 0.7, 0.86, 0.0);
            markArrow(p, t + QPointF(-70, 50), t + QPointF(-20, 8));
            markBadge(p, t + QPointF(-76, 56), 2);
        }, doc);
    });
    add("Objekt3_S.jpg", [doc] {
        return editorPicture(Mode::Objects, [](QPainter& p, Editor& e) {
            chrome(p, e, Mode::Objects, {}, QStringLiteral("Object Browser"));
            drawBrowser(p, rootFolders(0, {{1, qs(names::kSpaceScenery), true, true, Glyph::FolderOpen},
                                           item(QStringLiteral("Planet Backdrop L"), Glyph::Planet, QColor(), 2),
                                           item(QStringLiteral("Planet Backdrop M"), Glyph::Planet, QColor(), 2)}), 2);
            Scene s = spaceScene(2);
            s.objects[0].selected = true;
            s.cam.eye = QVector3D(0.42f, -0.3f, 0.7f);
            s.cam.target = QVector3D(0.42f, 0.6f, 0.0f);
            renderView(p, s);
            const InspectorMarks m = drawInspector(p, QStringLiteral("Planet Backdrop L"), true);
            drawPanelFrame(p, m.scatter, 1, true);
            drawPanelFrame(p, m.placing, 2, true);
            drawPanelFrame(p, m.misc, 3, true);
        }, doc);
    });
    add("Objekt4_S.jpg", [doc] {
        return editorPicture(Mode::Objects, [](QPainter& p, Editor& e) {
            chrome(p, e, Mode::Objects, {}, QStringLiteral("Object Browser"));
            std::vector<BrowserRow> rows{{0, qs(names::kSceneryFolder), true, false, Glyph::Folder},
                                         {0, qs(names::kStructuresFolder), true, false, Glyph::Folder},
                                         {0, qs(names::kStructureMarkersFolder), true, true, Glyph::FolderOpen}};
            const auto sm = structureMarkerRows(true);
            rows.insert(rows.end(), sm.begin(), sm.end());
            rows.push_back({0, qs(names::kMarkersFolder), true, false, Glyph::Folder});
            rows.push_back({0, qs(names::kResourcesFolder), true, false, Glyph::Folder});
            const auto r = drawBrowser(p, rows, -1);
            Scene s = spaceScene(3);
            renderView(p, s);
            drawPanelFrame(p, mapFrame(s, 0.2, 0.38, 0.8, 0.62, 0.0), 1);
            drawPanelFrame(p, r[2], 0);
            // The three folder rows come first, so r[3] to r[11] are the nine structure markers,
            // three for each team. The two closed folders added after them fall outside the frame.
            drawPanelFrame(p, r[3].united(r[11]), 2);
            // Corners where stations usually go.
            for (const QPointF c : {QPointF(0.2, 0.2), QPointF(0.8, 0.8)}) {
                const QPointF q = projectMap(ed::viewport, s, c.x(), c.y(), 0.0);
                p.save();
                p.setRenderHint(QPainter::Antialiasing, true);
                p.setPen(QPen(pal::mark, 2, Qt::DashLine));
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(q, 18, 9);
                p.restore();
            }
            // Only the first of the two dashed circles gets the badge, since both belong to step
            // 3. The circles are centred where the next picture frames the stations, at 0.2, 0.2
            // and 0.8, 0.8.
            markBadge(p, projectMap(ed::viewport, s, 0.2, 0.2, 0.0) + QPointF(22, -10), 3);
        }, doc);
    });
    add("Objekt5_S.jpg", [doc] {
        return editorPicture(Mode::Objects, [](QPainter& p, Editor& e) {
            chrome(p, e, Mode::Objects, {}, QStringLiteral("Object Browser"));
            std::vector<BrowserRow> rows{{0, qs(names::kStructureMarkersFolder), true, true, Glyph::FolderOpen}};
            const auto sm = structureMarkerRows(true);
            rows.insert(rows.end(), sm.begin(), sm.end());
            drawBrowser(p, rows, 4);
            Scene s = spaceScene(4);
            renderView(p, s);
            drawPanelFrame(p, mapFrame(s, 0.15, 0.15, 0.25, 0.25, 0.06), 1);
            // Both frames use a lift of 0.06, larger than elsewhere, to reach up to the station
            // height. Their centres are the two corners circled in Objekt4_S.jpg.
            drawPanelFrame(p, mapFrame(s, 0.75, 0.75, 0.85, 0.85, 0.06), 2);
        }, doc);
    });
    add("Objekt6_S.jpg", [doc] {
        return editorPicture(Mode::Objects, [](QPainter& p, Editor& e) {
            chrome(p, e, Mode::Objects, {}, QStringLiteral("Object Browser"));
            drawBrowser(p, rootFolders(4, {item(QStringLiteral("Extractor Pad"), Glyph::Pad), item(QStringLiteral("Construction Pad"), Glyph::Pad),
                                           item(QStringLiteral("Defence Pad"), Glyph::Pad), item(QStringLiteral("Ore Asteroid"), Glyph::Pad)}), 5);
            Scene s = spaceScene(5);
            renderView(p, s);
            const QPointF m = projectMap(ed::viewport, s, 0.3, 0.32, 0.0);
            markArrow(p, m + QPointF(-46, 30), m + QPointF(-12, 6));
            markBadge(p, m + QPointF(-52, 34), 1);
            drawPanelFrame(p, mapFrame(s, 0.45, 0.46, 0.55, 0.54), 2);
            const QPointF d = projectMap(ed::viewport, s, 0.21, 0.7, 0.0);
            markArrow(p, d + QPointF(-34, -30), d + QPointF(-5, -5));
            markBadge(p, d + QPointF(-40, -36), 3);
            const QRect owner = drawOwnerInspector(p, ownerInspectorRect(), QStringLiteral("19 objects selected"), QStringLiteral("Neutral"));
            drawPanelFrame(p, owner, 4);
        }, doc);
    });
    add("Objekt7_S.jpg", [doc] {
        return editorPicture(Mode::Objects, [](QPainter& p, Editor& e) {
            chrome(p, e, Mode::Objects, {}, QStringLiteral("Object Browser"));
            const auto rows = drawBrowser(p, markerFolder(), 5);
            Scene s = spaceScene(6);
            // Same order as in Objekt8_G.jpg: measure, reserve the space, render, then draw. The
            // two areas are again mirror images through the middle of the map.
            const QRect bases[] = {mapFrame(s, 0.2, 0.2, 0.38, 0.36, 0.03), mapFrame(s, 0.62, 0.64, 0.8, 0.8, 0.03)};
            keepFramesClear(s, bases);
            renderView(p, s);
            drawPanelFrame(p, rows[3], 1);
            drawPanelFrame(p, bases[0], 2);
            drawPanelFrame(p, bases[1], 3);
        }, doc);
    });
    return jobs;
}

// --- galactic conquest -------------------------------------------------------

namespace {

// Shared by conquestRows and conquestScene, so a marker on the map has the colour of its entry in
// the browser. Command, Barracks and Factory use one colour on purpose of grouping; the general
// structure marker has its own.
const QColor gcEntry(250, 90, 70), gcStructure(120, 200, 255), gcGeneric(90, 150, 220), gcSpecial(240, 120, 230),
    gcDefender(250, 210, 80), gcGarrison(180, 230, 120), gcRetreat(255, 255, 255);

// The pictures address these rows by number: 1 is GC Entry, 2 to 5 the structure markers, 6 GC
// Special, 7 GC Defender, 8 GC Garrison, 9 GC Retreat, 11 Reinforcement Point and 12 Turret Slot.
// The list has 16 rows, the most that drawBrowser shows without a scroll bar.
std::vector<BrowserRow> conquestRows()
{
    return {{0, qs(names::kConquestMarkersFolder), true, true, Glyph::FolderOpen},
            item(QStringLiteral("GC Entry"), Glyph::Marker, gcEntry),
            item(QStringLiteral("GC Command"), Glyph::Marker, gcStructure),
            item(QStringLiteral("GC Barracks"), Glyph::Marker, gcStructure),
            item(QStringLiteral("GC Factory"), Glyph::Marker, gcStructure),
            item(QStringLiteral("GC Structure"), Glyph::Marker, gcGeneric),
            item(QStringLiteral("GC Special"), Glyph::Marker, gcSpecial),
            item(QStringLiteral("GC Defender"), Glyph::Marker, gcDefender),
            item(QStringLiteral("GC Garrison"), Glyph::Marker, gcGarrison),
            item(QStringLiteral("GC Retreat"), Glyph::Marker, gcRetreat),
            {0, qs(names::kStructuresFolder), true, true, Glyph::FolderOpen},
            item(QStringLiteral("Reinforcement Point"), Glyph::Marker),
            item(QStringLiteral("Turret Slot"), Glyph::Building),
            {0, qs(names::kMarkersFolder), true, false, Glyph::Folder},
            {0, qs(names::kResourcesFolder), true, false, Glyph::Folder},
            {0, qs(names::kSceneryFolder), true, false, Glyph::Folder}};
}

// Levels add up: 1 places the entry point, 2 the base structures, 3 the special, defender,
// garrison and retreat markers. Starting from Progress::Points means that the skirmish markers
// were never added, so only the buildings need removing.
Scene conquestScene(int level)
{
    // A copy of the finished skirmish map, its skirmish bases and markers removed.
    Scene s = groundScene(Progress::Points);
    std::erase_if(s.objects, [](const SceneObject& o) { return o.kind == ObjKind::Building; });
    auto marker = [&](double x, double y, QColor c, int shape, const QString& label = {}) {
        s.objects.push_back({ObjKind::Marker, x, y, 1, c, label, shape, false});
    };
    s.objects.push_back({ObjKind::Reinforcement, 0.5, 0.17, 1.1, pal::neutral, {}, 0, false});
    // The entry marker stands on the same spot as the reinforcement point created just before it.
    // Its label appears only at level 1, and the structure names only at level 2, which keeps
    // later pictures from filling up with text.
    marker(0.5, 0.17, gcEntry, 1, level == 1 ? QStringLiteral("GC Entry") : QString());
    if (level >= 2) {
        const bool named = level == 2;
        marker(0.5, 0.81, gcStructure, 3, named ? QStringLiteral("Command") : QString());
        marker(0.42, 0.79, gcStructure, 3, named ? QStringLiteral("Barracks") : QString());
        marker(0.58, 0.79, gcStructure, 3, named ? QStringLiteral("Factory") : QString());
        const QPointF gen[] = {{0.38, 0.85}, {0.46, 0.86}, {0.54, 0.86}, {0.62, 0.85}, {0.35, 0.8}, {0.65, 0.8}};
        for (const QPointF& g : gen)
            marker(g.x(), g.y(), gcGeneric, 3);
    }
    if (level >= 3) {
        marker(0.27, 0.76, gcSpecial, 4, QStringLiteral("Special"));
        marker(0.73, 0.76, gcSpecial, 4);
        const QPointF def[] = {{0.44, 0.72}, {0.56, 0.72}, {0.36, 0.74}, {0.64, 0.74}};
        for (const QPointF& d : def)
            marker(d.x(), d.y(), gcDefender, 0);
        // Eight markers in two rows of four: k % 4 spreads x evenly from 0.4 to 0.6, and k / 4
        // picks the row. For k = 5, x is 0.4 + 0.2 / 3 = 0.467 and y is 0.80.
        for (int k = 0; k < 8; ++k)
            marker(0.4 + 0.2 * (k % 4) / 3.0, 0.765 + 0.035 * (k / 4), gcGarrison, 2);
        marker(0.5, 0.92, gcRetreat, 1, QStringLiteral("Retreat"));
    }
    return s;
}

// Stands inside the map and looks towards high y, where conquestScene puts the base markers
// between 0.72 and 0.92. It gives them more room on screen than the cameras that show the whole
// map.
Camera camNorth()
{
    Camera c;
    c.eye = QVector3D(0.5f, 0.36f, 0.62f);
    c.target = QVector3D(0.5f, 0.84f, 0.0f);
    c.zoom = 1.0;
    return c;
}

} // namespace

std::vector<PictureJob> conquestPictures()
{
    std::vector<PictureJob> jobs;
    auto add = [&](const char* name, std::function<QImage()> f) { jobs.push_back({QString::fromLatin1(name), std::move(f)}); };
    add("GalacticConquest1.jpg", [] {
        return editorPicture(Mode::Objects, [](QPainter& p, Editor& e) {
            chrome(p, e, Mode::Objects, {}, QStringLiteral("Object Browser"));
            const auto rows = drawBrowser(p, conquestRows(), 1);
            Scene s = conquestScene(1);
            s.cam.eye = QVector3D(0.5f, -0.18f, 0.42f);
            s.cam.target = QVector3D(0.5f, 0.34f, 0.0f);
            s.cam.zoom = 0.95;
            renderView(p, s);
            drawPanelFrame(p, rows[11], 1);
            drawPanelFrame(p, rows[1], 2);
            // The area itself lies flat on the ground, so the frame is extended 30 pixels upwards
            // to take in the marker and label standing on it. This happens after mapFrame has cut
            // the rectangle to the view.
            drawPanelFrame(p, mapFrame(s, 0.46, 0.14, 0.54, 0.2, 0.0).adjusted(-6, -30, 6, 4), 2);
            const QRect owner = drawOwnerInspector(p, ownerInspectorRect(), QStringLiteral("Reinforcement Point"), QStringLiteral("Neutral"));
            drawPanelFrame(p, owner, 1);
        });
    });
    add("GalacticConquest2.jpg", [] {
        return editorPicture(Mode::Objects, [](QPainter& p, Editor& e) {
            chrome(p, e, Mode::Objects, {}, QStringLiteral("Object Browser"));
            const auto rows = drawBrowser(p, conquestRows(), 5);
            Scene s = conquestScene(2);
            s.cam = camNorth();
            // Covers the structure markers of level 2, which lie between 0.35 and 0.65 in x and
            // 0.79 and 0.86 in y. The extra 10 pixels at the top belong to the stored rectangle,
            // so the reserved space and the drawn frame stay identical.
            const QRect base[] = {mapFrame(s, 0.33, 0.77, 0.67, 0.88, 0.03).adjusted(0, -10, 0, 0)};
            keepFramesClear(s, base);
            renderView(p, s);
            drawPanelFrame(p, rows[2].united(rows[5]), 1);
            drawPanelFrame(p, base[0], 0);
            // Row 5 is framed a second time inside the group of rows 2 to 5, because the general
            // structure marker also has a step of its own.
            drawPanelFrame(p, rows[5], 2);
        });
    });
    add("GalacticConquest3.jpg", [] {
        return editorPicture(Mode::Objects, [](QPainter& p, Editor& e) {
            chrome(p, e, Mode::Objects, {}, QStringLiteral("Object Browser"));
            const auto rows = drawBrowser(p, conquestRows(), 8);
            Scene s = conquestScene(3);
            s.cam = camNorth();
            renderView(p, s);
            drawPanelFrame(p, rows[6], 1);
            drawPanelFrame(p, rows[11].united(rows[12]), 2);
            drawPanelFrame(p, rows[7].united(rows[8]), 3);
            drawPanelFrame(p, rows[9], 4);
            // These three points repeat marker positions from conquestScene: the labelled special
            // marker, the last defender and the retreat point. The badges have the numbers of the
            // matching rows in the browser, so the coordinates must follow if a marker is moved.
            const QPointF sp = projectMap(ed::viewport, s, 0.27, 0.76);
            markBadge(p, sp + QPointF(-18, -8), 1);
            const QPointF df = projectMap(ed::viewport, s, 0.64, 0.74);
            markBadge(p, df + QPointF(16, 2), 3);
            const QPointF rt = projectMap(ed::viewport, s, 0.5, 0.92);
            markBadge(p, rt + QPointF(40, -26), 4);
        });
    });
    add("GalacticConquest5.jpg", [] {
        return editorPicture(Mode::Zones, [](QPainter& p, Editor& e) {
            chrome(p, e, Mode::Zones, QStringLiteral("Mode: AI Zones   14 zones, 19 links"), QStringLiteral("AI Zone Tools"));
            const QRect gen(L, 86, PW, 22), add(L, 124, 68, 22), link(L + 72, 124, 68, 22);
            drawButton(p, gen, QStringLiteral("Generate Hint Zones"));
            drawText(p, QRect(L, 108, PW, 16), QStringLiteral("Manual editing"), Qt::AlignLeft | Qt::AlignVCenter, pal::textDim, 11);
            drawButton(p, add, QStringLiteral("Add Zone"));
            drawButton(p, link, QStringLiteral("Connect"));
            drawButton(p, QRect(L, 150, PW, 22), QStringLiteral("Delete Zone"));
            drawText(p, QRect(L, 178, PW, 16), QStringLiteral("Hints"), Qt::AlignLeft | Qt::AlignVCenter, pal::textDim, 11);
            const QRect hints(L, 194, PW, 6 * 15 + 2);
            drawList(p, hints, {QStringLiteral("Choke Point"), QStringLiteral("Cover"), QStringLiteral("Steep Ground"), QStringLiteral("Ambush Spot"),
                                QStringLiteral("Avoid Area"), QStringLiteral("Hold Position")}, 0);
            drawCheck(p, L, 294, true, QStringLiteral("Show zones"));
            drawCheck(p, L, 314, true, QStringLiteral("Show links"));
            Scene s = conquestScene(3);
            s.cam = camHigh();
            for (int j = 0; j < 3; ++j)
                for (int i = 0; i < 4; ++i) {
                    // Leaves the two middle cells of the centre row empty, as one larger zone is
                    // added there afterwards. The grid therefore yields ten zones: 0 to 3 in the
                    // first row, 4 and 5 at the ends of the second, and 6 to 9 in the third.
                    if (j == 1 && (i == 1 || i == 2))
                        continue;
                    const double x0 = 0.14 + i * 0.185, y0 = 0.14 + j * 0.25;
                    // The corners are offset by 0.01 against each other, so the zones look
                    // slightly skewed and not like a strict grid. The zone at i = 3, j = 2 starts
                    // at 0.695, 0.64 and reaches 0.865, 0.85.
                    s.zones.push_back({{x0, y0}, {x0 + 0.16, y0 + 0.01}, {x0 + 0.17, y0 + 0.2}, {x0 + 0.01, y0 + 0.21}});
                }
            s.zones.push_back({{0.42, 0.44}, {0.58, 0.44}, {0.58, 0.56}, {0.42, 0.56}});
            s.zones.push_back({{0.17, 0.43}, {0.23, 0.43}, {0.23, 0.57}, {0.17, 0.57}});
            // The pairs are positions in s.zones, so they depend on the order of the push_back
            // calls: 10 is the centre zone and 11 the narrow one on the left. Inserting a zone
            // earlier would attach the links to the wrong neighbours.
            s.zoneLinks = {{0, 1}, {1, 2}, {2, 3}, {0, 4}, {3, 5}, {4, 6}, {5, 9}, {6, 7}, {7, 8}, {8, 9}, {1, 10}, {10, 7}, {4, 11}, {11, 6}};
            renderView(p, s);
            drawPanelFrame(p, modeButton(Mode::Zones), 1, true);
            drawPanelFrame(p, gen, 2);
            drawPanelFrame(p, add.united(link), 3);
            drawPanelFrame(p, hints, 4);
        });
    });
    add("GalacticConquest4.jpg", [] {
        return editorPicture(Mode::Objects, [](QPainter& p, Editor& e) {
            chrome(p, e, Mode::Objects, {}, QStringLiteral("Object Browser"));
            drawBrowser(p, conquestRows(), -1);
            renderView(p, conquestScene(3));
            // The window is taller than the editor; the step needs only its top.
            const checks::RunsOffBelow tall;
            // The flags in order are space, filled, badges, okFrame and conquest, so this shows a
            // filled-in ground map with the conquest marks and without step badges or a frame on
            // the OK button.
            drawMapProperties(p, QPoint(124, 26), MapPropsMarks{false, true, false, false, true});
        });
    });
    return jobs;
}
