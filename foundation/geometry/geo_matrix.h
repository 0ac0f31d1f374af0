// CGeoMatrix: homogeneous 4x4 transformation, row-major, m[row][column].
//
// Points are column vectors: p maps to m · (x, y, z, 1); the fourth column
// holds the translation and the fourth row is not used by Transform. In A · B,
// B is applied first. Rotations are right-handed (a positive angle turns
// counter-clockwise looking from the positive axis towards the origin).
// The binary form is the 16 elements row by row (128 bytes). The matrix has no
// type tag and is no CGeoObject.
#pragma once

#include <cstddef>
#include <cstdio>

#include "foundation/geometry/geo_point.h"

class CGeoMemFile;

class CGeoMatrix {
public:
    CGeoMatrix() { SetIdentity(); }
    CGeoMatrix(const CGeoMatrix&) = default;
    CGeoMatrix& operator=(const CGeoMatrix&) = default;
    virtual ~CGeoMatrix() = default;

    virtual int Read(std::FILE* file);
    virtual int Read(CGeoMemFile& file);
    virtual int Write(std::FILE* file) const;
    virtual int Write(CGeoMemFile& file) const;

    static constexpr std::size_t kBinarySize = 128;

    void SetIdentity();
    CGeoMatrix operator*(const CGeoMatrix& other) const;
    // Writes the inverse into out (also on failure, then meaningless); 0 when a
    // pivot of the full-pivoting Gauss-Jordan elimination is not above GEO_MATRIX_TOL.
    int Invert(CGeoMatrix& out) const;
    // Affine image; coordinates within GEO_MATRIX_TOL of 0 become exactly 0.
    CGeoPoint Transform(const CGeoPoint& p) const;

    void SetTranslation(double tx, double ty, double tz);
    void SetTranslation(const CGeoPoint& p) { SetTranslation(p.x, p.y, p.z); }
    // A factor of at most GEO_TOL in absolute value leaves 1 on the diagonal.
    void SetScaling(double sx, double sy, double sz);
    void SetRotationX(double a);
    void SetRotationY(double a);
    void SetRotationZ(double a);

    // Compound forms: this = this · elementary.
    void Translate(double tx, double ty, double tz);
    void Translate(const CGeoPoint& p) { Translate(p.x, p.y, p.z); }
    void Scale(double sx, double sy, double sz);
    // Rotations about X, then Y, then Z; each only when above GEO_TOL in absolute value.
    void Rotate(double ax, double ay, double az);

    double m[4][4];
};
