#pragma once
// The example maps as the tutorial builds them, and the editor viewport that
// shows them. One description per picture; the map grows with `stage`.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QVector3D>
#include <optional>
#include <utility>
#include <vector>

enum class Stage {
    Flat,          // fresh land map, editor's placeholder texture
    Painting,      // texture painting in progress
    Painted,       // whole ground textured
    Mountains,     // range across the middle with its flat centre
    CrossingLake,  // raised crossing near the border and the small lake
};

enum class ObjKind {
    Tree, Building, OutpostPad, ProcessingPad, BuildPad, Reinforcement, Marker,
    Station, Asteroid, Planet, ExtractorPad, ConstructionPad, DefencePad
};

struct SceneObject {
    ObjKind kind;
    double x, y;          // map coordinates, 0..1
    double size = 1.0;
    QColor tint;          // team or marker colour
    QString label;        // shown for markers only
    int shape = 0;        // marker head: 0 diamond, 1 flag, 2 ring, 3 square, 4 triangle
    bool selected = false;
};

enum class Sky { Day, Evening, Stars, StarsNebula };

struct Camera {
    QVector3D eye{0.5f, -0.42f, 0.78f};
    QVector3D target{0.5f, 0.5f, 0.0f};
    double zoom = 0.78;   // focal length as a share of the viewport width
};

struct Scene {
    bool space = false;
    Stage stage = Stage::Flat;
    double paintProgress = 1.0;     // share of the ground painted while Stage::Painting
    bool water = false;             // water plane drawn
    bool styledWater = false;       // water with the tutorial's settings
    bool passability = false;       // passability overlay
    bool crossingInfantry = false;  // crossing painted as foot troops only
    bool grid = true;
    Sky sky = Sky::Day;
    Camera cam;
    std::vector<SceneObject> objects;
    // Brush circle in map coordinates (radius <= 0: none).
    QPointF brushAt{0.5, 0.5};
    double brushRadius = 0.0;
    QColor brushColour{110, 220, 255};
    // AI zones (galactic conquest): polygons in map coordinates and links.
    std::vector<std::vector<QPointF>> zones;
    std::vector<std::pair<int, int>> zoneLinks;
    // Screen areas the picture draws over afterwards (its numbered badges):
    // marker labels keep out of them.
    std::vector<QRectF> keepClear;
};

// Draws the scene into `r` of the painter (clipped to it). Throws
// std::runtime_error when two marker labels would overlap there.
void renderScene(QPainter& p, const QRect& r, const Scene& s);
// The first two label boxes that overlap, if any.
std::optional<std::pair<size_t, size_t>> overlappingLabels(const std::vector<QRectF>& boxes);
// Screen position of a map point (on the ground) in the last rendered viewport layout.
QPointF projectMap(const QRect& r, const Scene& s, double x, double y, double z = -1);
double groundHeight(const Scene& s, double x, double y);

// Example-map furniture, shared by many pictures.
namespace layout {
inline constexpr double border = 0.11;      // playable-area border, share of the map
inline constexpr QPointF base1{0.5, 0.2};   // Concord, south
inline constexpr QPointF base2{0.5, 0.8};   // Varn Hegemony, north
inline constexpr QPointF crossing{0.2, 0.5};
inline constexpr QPointF lake{0.82, 0.17};
}

std::vector<SceneObject> woodObjects(bool singleTree);
std::vector<SceneObject> baseObjects();
std::vector<SceneObject> padObjects(bool neutralPoints);
std::vector<SceneObject> markerObjects();
std::vector<SceneObject> spaceDecor(int level);   // 1 planet, 2 planets + nebula + asteroids
std::vector<SceneObject> spaceStations();
std::vector<SceneObject> spacePads();
std::vector<SceneObject> spaceMarkers();
