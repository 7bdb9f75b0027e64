#pragma once
// The widget behind TImage: draws its picture at natural size from the top
// left, clipped to the box; the rest of the box shows what lies behind it.
class QWidget;

namespace platform {

class TPicture;

// A widget in `parent` that draws `picture` (which must outlive it).
QWidget* createPictureBox(TPicture* picture, QWidget* parent);

}  // namespace platform
