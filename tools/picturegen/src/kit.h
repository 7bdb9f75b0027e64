#pragma once
// Drawing kit shared by every picture: the editor's colours, its font and the
// handful of controls its windows are made of, plus the red tutorial marks.
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QStringList>

#include <string_view>

namespace pal {
inline const QColor titleBg(27, 31, 37);
inline const QColor menuBg(43, 48, 56);
inline const QColor toolBg(49, 55, 65);
inline const QColor panelBg(54, 60, 70);
inline const QColor panelHead(38, 43, 51);
inline const QColor field(29, 33, 39);
inline const QColor fieldBorder(84, 92, 105);
inline const QColor text(224, 228, 234);
inline const QColor textDim(152, 160, 172);
inline const QColor textOff(108, 114, 124);
inline const QColor accent(56, 112, 176);
inline const QColor accentLight(96, 150, 212);
inline const QColor sep(22, 25, 30);
inline const QColor button(70, 77, 90);
inline const QColor buttonHi(86, 94, 110);
inline const QColor mark(232, 30, 24);
inline const QColor border(246, 214, 20);
inline const QColor concord(64, 146, 236);   // team 1
inline const QColor varn(236, 158, 52);      // team 2
inline const QColor neutral(206, 210, 214);
inline const QColor brandTeal(46, 170, 160);
} // namespace pal

// A name from the tutorial's lists, as Qt text.
inline QString qs(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

QFont uiFont(int px, bool bold = false);
QFont monoFont(int px);

void drawText(QPainter& p, const QRectF& r, const QString& s, int flags = Qt::AlignLeft | Qt::AlignVCenter,
              const QColor& c = pal::text, int px = 12, bool bold = false);
int textWidth(const QString& s, int px = 12, bool bold = false);

// Controls
void drawButton(QPainter& p, const QRect& r, const QString& label, bool pressed = false, bool enabled = true);
void drawField(QPainter& p, const QRect& r, const QString& value, bool enabled = true, bool focus = false);
void drawCombo(QPainter& p, const QRect& r, const QString& value, bool enabled = true);
void drawSpin(QPainter& p, const QRect& r, const QString& value, bool enabled = true);
void drawCheck(QPainter& p, int x, int y, bool on, const QString& label, bool enabled = true);
void drawRadio(QPainter& p, int x, int y, bool on, const QString& label, bool enabled = true);
void drawSlider(QPainter& p, const QRect& r, double t, bool enabled = true);
void drawSwatch(QPainter& p, const QRect& r, const QColor& c);
void drawGroup(QPainter& p, const QRect& r, const QString& title);
void drawList(QPainter& p, const QRect& r, const QStringList& items, int selected, int rowH = 15);
void drawScrollbar(QPainter& p, const QRect& r, double pos, double size);
void drawHeader(QPainter& p, const QRect& r, const QString& title);
// A framed window with a title bar; returns the client area.
QRect drawWindow(QPainter& p, const QRect& r, const QString& title, bool active = true);
// Label at the left, control rectangle at the right of one form row.
QRect formRow(QPainter& p, int x, int y, int labelW, int ctrlW, const QString& label, int h = 17, bool enabled = true);

// Tutorial marks
void markFrame(QPainter& p, const QRectF& r);
void markBadge(QPainter& p, const QPointF& centre, int n);
void markArrow(QPainter& p, const QPointF& from, const QPointF& to);
void markCross(QPainter& p, const QRectF& r);

// Small symbols reused by toolbars, lists and the icon.
enum class Glyph { New, Open, Save, Undo, Redo, Select, Move, Rotate, Brush, Fill, Erase,
                   Texture, Height, Passability, Water, Objects, Environment, Folder, FolderOpen,
                   Tree, Marker, Building, Pad, Station, Planet, Zone };
void drawGlyph(QPainter& p, const QRectF& r, Glyph g, const QColor& c = pal::text);

// Deterministic noise used everywhere instead of a random generator.
double hash2(int x, int y, int seed = 0);
double valueNoise(double x, double y, int seed = 0);
double smoothstep(double e0, double e1, double x);
QColor mix(const QColor& a, const QColor& b, double t);
QColor scaled(const QColor& c, double f);
