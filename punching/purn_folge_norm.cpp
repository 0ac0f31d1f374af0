// CPurnDaten::FolgeNorm: a point takes its slab's design code.

#include <cmath>

#include "punching/purn_beta.h"
#include "punching/purn_daten.h"
#include "punching/purn_norm.h"

namespace {

// A stored load factor this close to a code's default (percent) is that default.
constexpr double kGleicherFaktor = 1e-6;

}  // namespace

bool CPurnDaten::FolgeNorm(int bemNorm) {
    if (!purn::GueltigeNorm(bemNorm) || bemNorm == BemV) return false;
    const double alt = purn::StandardErhoehung(BemV, Fall);
    const double neu = purn::StandardErhoehung(bemNorm, Fall);
    for (PurnLast& l : Lasten)
        if (l.Lfakt.IsNumber() && std::fabs(l.Lfakt.GetValue() - alt) < kGleicherFaktor) l.Lfakt = neu;
    if (bemNorm == purn::kSia262 && Lx.IsNumber() && Ly.IsNumber() && Lx.GetValue() == 0.0 &&
        Ly.GetValue() == 0.0) {
        Lx = purn::kVorgabeSpannweite;
        Ly = purn::kVorgabeSpannweite;
    }
    BemV = bemNorm;
    ResultText.clear();
    return true;
}
