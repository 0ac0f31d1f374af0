#pragma once
// From drawing units to the pixels of a drawing area and back.
//
// The coordinate system (origin x0, y0 and the screen directions of the x and
// y axes) first maps a drawing point to screen-oriented units, whose second
// axis points down the screen: (0, 0, 1, 0, 0, -1) makes y point up. The view
// window, given in drawing units, is then fitted into the pixel area with one
// scale for both axes and centred, so nothing is distorted and the whole window
// is visible. A degenerate window (zero extent in both directions, or not
// finite) falls back to the default window; a window of zero extent in one
// direction is fitted by the other.

#include "platform/vistra/geometry.h"

namespace vistra {

struct CoordinateSystem {
    double x0 = 0.0;
    double y0 = 0.0;
    double xx = 1.0;  // screen direction of the x axis
    double xy = 0.0;
    double yx = 0.0;  // screen direction of the y axis
    double yy = -1.0;

    // Orientation: > 0 keeps the turning sense of drawing units on the (y-down) screen.
    double Determinant() const { return xx * yy - xy * yx; }
};

// The window shown when a scene has nothing to fit.
constexpr Box kDefaultWindow{-1.0, -1.0, 1.0, 1.0};

class ViewTransform {
public:
    // `window` in drawing units (its corners in any order), the area `width` x `height` pixels.
    ViewTransform(const CoordinateSystem& cs, Box window, double width, double height);

    Pt ToPixel(Pt p) const;
    Pt ToDrawing(Pt pixel) const;
    // Pixels per drawing unit.
    double Scale() const { return scale_; }
    // True when a turn that is counter-clockwise in drawing units increases the angle in pixels.
    bool KeepsOrientation() const { return cs_.Determinant() > 0.0; }
    double Width() const { return width_; }
    double Height() const { return height_; }

private:
    CoordinateSystem cs_;
    double width_ = 1.0;
    double height_ = 1.0;
    double scale_ = 1.0;
    double uc_ = 0.0;  // centre of the window in screen-oriented units
    double vc_ = 0.0;
};

// A window of `box` with a margin of `margin` of its size on every side; an empty box gives the default
// window, a box of zero size in one or both directions gets a size from the other or 1.0.
Box FitWindow(const Box& box, double margin = 0.05);

}  // namespace vistra
