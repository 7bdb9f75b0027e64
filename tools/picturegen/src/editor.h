#pragma once
// The Korvanth map editor's main window at 513 x 377: title bar, menu bar,
// tool bar with the mode buttons at the right, tool panel, viewport, status bar.
#include "kit.h"
#include "scene.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

#include <span>

#include "scripts/installation_names.h"

inline constexpr int picW = 513, picH = 377;

enum class Mode { Texture, Height, Water, Objects, Environment, Markers, Zones };

namespace ed {
inline const QRect title(0, 0, picW, 20);
inline const QRect menu(0, 20, picW, 18);
inline const QRect tools(0, 38, picW, 26);
inline const QRect panel(0, 64, 160, 295);
inline const QRect viewport(161, 64, picW - 161, 295);
inline const QRect status(0, 359, picW, 18);
inline constexpr int panelBody = 64 + 19;   // first free row below the panel header
}

struct Editor {
    QString document = QStringLiteral("Ridge of Tarsa");
    Mode mode = Mode::Texture;
    QString panelTitle;
    QString statusText;
    bool space = false;
};

QImage newPicture(int w = picW, int h = picH);
// Everything but the panel contents and the viewport.
void drawEditorChrome(QPainter& p, const Editor& e);

QRect menuTitleRect(int index);
// Open menu below menu title `index`; returns the rect of item `highlight`.
QRect drawMenu(QPainter& p, int index, const QStringList& items, int highlight, const QStringList& shortcuts = {});
// The same for a menu of the installation's names.
QRect drawMenu(QPainter& p, int index, std::span<const korvanth::names::MenuEntry> entries, int highlight);
// A submenu to the right of `anchor`.
QRect drawSubmenu(QPainter& p, const QRect& anchor, const QStringList& items, int highlight);
QRect drawSubmenu(QPainter& p, const QRect& anchor, std::span<const korvanth::names::MenuEntry> entries, int highlight);

enum class ToolButton { New, Open, Save, Undo, Redo, Select, Move, Rotate,
                        ModeTexture, ModeHeight, ModeWater, ModeObjects, ModeEnvironment, ModeMarkers, ModeZones };
QRect toolRect(ToolButton b);
