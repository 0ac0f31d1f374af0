/*
 * Builds the input points that the punching tests share. `Stuetze` sets code, geometry and covers,
 * `Belastet` extends such a point with steel and loads, and `Aussparung` appends an opening to an
 * existing one.
 */
#include "purn_fixture.h"

namespace purntest {

CPurnDaten Stuetze(int bemV, double dst, double bst, int fall) {
    CPurnDaten f;
    f.BemV = bemV;
    f.Fall = fall;
    f.D = 25.0;
    f.Dboksi = 5.0;
    f.Dboeta = 5.0;
    f.Dst = dst;
    f.Bst = bst;
    f.Rd = 1000.0;
    f.Rb = 1000.0;
    return f;
}

CPurnDaten Belastet(int bemV, std::initializer_list<double> lasten, int fall) {
    CPurnDaten f = Stuetze(bemV, 40.0, 40.0, fall);
    f.Btg = 0;
    f.Asx = 20.0;
    f.Asy = 20.0;
    // The index advances with each value, so the load cases keep the order of `lasten`.
    for (double v : lasten) f.Lasten[static_cast<std::size_t>(f.Lf++)].Aufla = v;
    return f;
}

void Aussparung(CPurnDaten& f, int typ, double b, double d, double x, double y) {
    PurnAussparung& a = f.Aussparungen[static_cast<std::size_t>(f.Naus++)];
    a.Typaus = typ;
    a.Baus = b;
    a.Daus = d;
    a.Xaus = x;
    a.Yaus = y;
}

}  // namespace purntest
