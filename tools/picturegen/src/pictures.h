#pragma once
// One function per picture family; each returns the finished image.
#include "editor.h"

#include <QImage>
#include <QString>
#include <functional>
#include <vector>

struct PictureJob {
    QString file;                    // name on disk, exact letter case
    std::function<QImage()> draw;
};

std::vector<PictureJob> groundPictures();
std::vector<PictureJob> spacePictures();
std::vector<PictureJob> conquestPictures();
std::vector<PictureJob> otherPictures();
void drawEmblem(QPainter& p, const QRectF& r, bool smallSize);

// How far the example ground map has come; every later value includes the earlier ones.
enum class Progress { Flat, Painting, Painted, Mountains, CrossingLake, StyledWater, Evening,
                      Tree, Wood, Bases, Pads, Points, Markers };
Scene groundScene(Progress p);
// 0 stars, 1 nebula backdrop, 2 planet, 3 decor, 4 stations, 5 pads, 6 markers
Scene spaceScene(int level);

// Panels and windows shared between ground, space and conquest pictures.
struct BrowserRow {
    int indent;
    QString text;
    bool folder = false;
    bool open = false;
    Glyph glyph = Glyph::Folder;
    QColor tint = QColor();
};
// Returns the screen rects of the rows.
std::vector<QRect> drawBrowser(QPainter& p, const std::vector<BrowserRow>& rows, int selected, double scroll = -1);
void drawPanelFrame(QPainter& p, const QRect& r, int badge, bool badgeLeft = false);
// The screen areas that drawPanelFrame draws on: the frame's four lines and its badge.
std::vector<QRectF> panelFrameArea(const QRect& r, bool badgeLeft = false);
// Keeps the scene's marker labels off the frames (badges on the right) that the picture draws after it.
void keepFramesClear(Scene& s, std::span<const QRect> frames);
// Compact inspector showing only the owner; returns the owner combo's rect.
QRect drawOwnerInspector(QPainter& p, const QRect& r, const QString& selection, const QString& owner);
// Full map-properties window, drawn at `origin`; marks as in the tutorial's steps.
struct MapPropsMarks { bool space = false; bool filled = false; bool badges = false; bool okFrame = false;
                       bool conquest = false; };
void drawMapProperties(QPainter& p, const QPoint& origin, const MapPropsMarks& m);
void badgeAt(QPainter& p, const QRect& framed, int n);   // badge at the top-right corner of a frame
