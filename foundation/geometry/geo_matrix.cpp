/*
 * Implements the 4x4 transform: transfer of its sixteen elements, elementary matrices, products,
 * inversion and the mapping of points. File and memory streams both go through ReadMatrix and
 * WriteMatrix, so the element order is fixed in one place. The Set functions overwrite the whole
 * matrix, while Translate, Scale and Rotate multiply an elementary matrix on the right, so the
 * transform added last acts first on a point.
 */
#include "foundation/geometry/geo_matrix.h"

#include <cmath>
#include <utility>

#include "foundation/geometry/geo_binary.h"
#include "foundation/geometry/geo_object.h"

namespace {

// The values land in a local buffer first, so a failed read leaves m untouched. Element i goes to
// row i / 4, column i % 4: number 7 is m[1][3], the y translation.
int ReadMatrix(CGeoInput& in, double (&m)[4][4]) {
    double v[16];
    if (!in.ReadDoubles(v, 16)) return 0;
    for (int i = 0; i < 16; ++i) m[i / 4][i % 4] = v[i];
    return 1;
}

int WriteMatrix(CGeoOutput& out, const double (&m)[4][4]) {
    double v[16];
    for (int i = 0; i < 16; ++i) v[i] = m[i / 4][i % 4];
    return out.WriteDoubles(v, 16) ? 1 : 0;
}

}  // namespace

int CGeoMatrix::Read(std::FILE* file) {
    if (file == nullptr) return 0;
    CGeoFileInput in(file);
    return ReadMatrix(in, m);
}

int CGeoMatrix::Read(CGeoMemFile& file) {
    CGeoMemInput in(file);
    return ReadMatrix(in, m);
}

int CGeoMatrix::Write(std::FILE* file) const {
    if (file == nullptr) return 0;
    CGeoFileOutput out(file);
    return WriteMatrix(out, m);
}

int CGeoMatrix::Write(CGeoMemFile& file) const {
    CGeoMemOutput out(file);
    return WriteMatrix(out, m);
}

void CGeoMatrix::SetIdentity() {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) m[i][j] = i == j ? 1.0 : 0.0;
}

// The product is built in a separate r because both factors are still needed until the last
// element; this also allows *this = *this * e.
CGeoMatrix CGeoMatrix::operator*(const CGeoMatrix& other) const {
    CGeoMatrix r;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            double s = 0.0;
            for (int k = 0; k < 4; ++k) s += m[i][k] * other.m[k][j];
            r.m[i][j] = s;
        }
    }
    return r;
}

// Reduces the copy w to the identity while x, which starts as the identity, takes the same row
// operations and ends as the inverse. Nothing is written to out before the end, so out may be this
// matrix itself.
int CGeoMatrix::Invert(CGeoMatrix& out) const {
    double w[4][4];
    double x[4][4];
    int perm[4] = {0, 1, 2, 3};
    int ok = 1;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            w[i][j] = m[i][j];
            x[i][j] = i == j ? 1.0 : 0.0;
        }
    }
    auto swapRows = [](double(&a)[4][4], int r1, int r2) {
        for (int j = 0; j < 4; ++j) std::swap(a[r1][j], a[r2][j]);
    };
    auto swapCols = [](double(&a)[4][4], int c1, int c2) {
        for (int i = 0; i < 4; ++i) std::swap(a[i][c1], a[i][c2]);
    };
    for (int s = 0; s < 4; ++s) {
        int pr = s;
        int pc = s;
        double best = 0.0;
        // The largest remaining element becomes the pivot, which limits the growth of rounding
        // errors. Rows and columns before s are finished and stay out of the search.
        for (int r = s; r < 4; ++r) {
            for (int c = s; c < 4; ++c) {
                if (std::fabs(w[r][c]) > best) {
                    best = std::fabs(w[r][c]);
                    pr = r;
                    pc = c;
                }
            }
        }
        if (pr != s) {
            swapRows(w, s, pr);
            swapRows(x, s, pr);
        }
        if (pc != s) {
            swapCols(w, s, pc);
            swapCols(x, s, pc);
            // Column swaps reorder the unknowns, so each one is remembered and undone after the
            // elimination.
            perm[s] = pc;
        }
        // The pivot is copied because the loop below overwrites w[s][s] with 1 while later columns
        // still have to be divided by it.
        const double p = w[s][s];
        if (std::fabs(p) > GEO_MATRIX_TOL) {
            for (int j = 0; j < 4; ++j) {
                w[s][j] /= p;
                x[s][j] /= p;
            }
        } else {
            ok = 0;
        }
        for (int r = 0; r < 4; ++r) {
            if (r == s) continue;
            // The factor is saved before the loop, which sets w[r][s] to zero when j reaches s.
            const double f = w[r][s];
            for (int j = 0; j < 4; ++j) {
                x[r][j] -= f * x[s][j];
                w[r][j] -= f * w[s][j];
            }
        }
    }
    // The swaps are undone last to first, since a later swap may have moved a column that an
    // earlier one had placed. Columns of x were swapped along with those of w, so both its rows
    // and its columns are restored.
    for (int s = 3; s >= 0; --s) {
        if (perm[s] != s) {
            swapRows(x, s, perm[s]);
            swapCols(x, s, perm[s]);
        }
    }
    for (int s = 0; s < 4; ++s)
        if (std::fabs(w[s][s]) <= GEO_MATRIX_TOL) ok = 0;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) out.m[i][j] = x[i][j];
    return ok;
}

// Clearing tiny results hides the noise of sine and cosine: a quarter turn about Z takes (1, 0, 0)
// to x ≈ 6e-17, which becomes 0.
CGeoPoint CGeoMatrix::Transform(const CGeoPoint& p) const {
    double r[3];
    for (int i = 0; i < 3; ++i) {
        r[i] = m[i][0] * p.x + m[i][1] * p.y + m[i][2] * p.z + m[i][3];
        if (std::fabs(r[i]) <= GEO_MATRIX_TOL) r[i] = 0.0;
    }
    return CGeoPoint(r[0], r[1], r[2]);
}

void CGeoMatrix::SetTranslation(double tx, double ty, double tz) {
    SetIdentity();
    m[0][3] = tx;
    m[1][3] = ty;
    m[2][3] = tz;
}

void CGeoMatrix::SetScaling(double sx, double sy, double sz) {
    SetIdentity();
    if (std::fabs(sx) > GEO_TOL) m[0][0] = sx;
    if (std::fabs(sy) > GEO_TOL) m[1][1] = sy;
    if (std::fabs(sz) > GEO_TOL) m[2][2] = sz;
}

void CGeoMatrix::SetRotationX(double a) {
    SetIdentity();
    m[1][1] = std::cos(a);
    m[1][2] = -std::sin(a);
    m[2][1] = std::sin(a);
    m[2][2] = std::cos(a);
}

void CGeoMatrix::SetRotationY(double a) {
    SetIdentity();
    m[0][0] = std::cos(a);
    m[0][2] = std::sin(a);
    m[2][0] = -std::sin(a);
    m[2][2] = std::cos(a);
}

void CGeoMatrix::SetRotationZ(double a) {
    SetIdentity();
    m[0][0] = std::cos(a);
    m[0][1] = -std::sin(a);
    m[1][0] = std::sin(a);
    m[1][1] = std::cos(a);
}

void CGeoMatrix::Translate(double tx, double ty, double tz) {
    CGeoMatrix e;
    e.SetTranslation(tx, ty, tz);
    *this = *this * e;
}

void CGeoMatrix::Scale(double sx, double sy, double sz) {
    CGeoMatrix e;
    e.SetScaling(sx, sy, sz);
    *this = *this * e;
}

// One e serves all three axes because each SetRotation call starts from the identity. The result
// is this · Rx · Ry · Rz, so a point is turned about Z first.
void CGeoMatrix::Rotate(double ax, double ay, double az) {
    CGeoMatrix e;
    if (std::fabs(ax) > GEO_TOL) {
        e.SetRotationX(ax);
        *this = *this * e;
    }
    if (std::fabs(ay) > GEO_TOL) {
        e.SetRotationY(ay);
        *this = *this * e;
    }
    if (std::fabs(az) > GEO_TOL) {
        e.SetRotationZ(az);
        *this = *this * e;
    }
}
