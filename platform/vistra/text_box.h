#pragma once
// Where a text of the 2D scene lies on the drawing area: the four corners of
// its box in pixels (lower left, lower right, upper right, upper left), as the
// renderer draws it: anchored at its lower left corner, turned by its angle
// counter-clockwise on the screen, never mirrored.

#include <array>

#include "platform/vistra/object2d.h"
#include "platform/vistra/view_transform.h"

namespace vistra {

// Pixel size of the text's font: points (divided by `fontScale`) or drawing units at the view's scale;
// on a screen that sets one, never below its smallest text size (ScopedMinimumTextPixels).
double TextPixelSize(const TextData& text, const ViewTransform& view, double fontScale = 1.0);

// While it lives, every text is laid out and drawn at least `pixels` high: a screen's drawings read at
// its dialogs' smallest font, however small the scene asks them (pictures for print set none). One thread
// draws; scopes nest.
class ScopedMinimumTextPixels {
public:
    explicit ScopedMinimumTextPixels(double pixels);
    ~ScopedMinimumTextPixels();
    ScopedMinimumTextPixels(const ScopedMinimumTextPixels&) = delete;
    ScopedMinimumTextPixels& operator=(const ScopedMinimumTextPixels&) = delete;

private:
    double before_;
};
// The smallest text size set now (0: none).
double MinimumTextPixels();

// Screen angle in degrees (counter-clockwise on the screen) of a text whose angle is given in drawing units.
double ScreenTextAngle(double degrees, const ViewTransform& view);

std::array<Pt, 4> TextBox(const Object2D& text, const ViewTransform& view, double fontScale = 1.0);

}  // namespace vistra
