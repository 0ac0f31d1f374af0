// Supports in 3D: a support symbol per point spelling its three conditions,
// a wedge under each supported line, labels below the slab. Symbol size s =
// 0.05 × the diagonal of the points' box (m). A line support is named as in the
// plan: once per run of its lines (lager_namen.h), its other wedges unnamed.
#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "graphics/beschriftung.h"
#include "graphics/lager_namen.h"
#include "graphics/system3d.h"
#include "model/kelf_data.h"
#include "model/kelf_geometrie.h"
#include "platform/vistra/graph3d.h"

namespace kelf::grafik {

namespace {

double SymbolGroesse(const CKelfData& m) {
    if (m.Punkte.IsEmpty()) return 0.0;
    double xmin = 1e300, ymin = 1e300, xmax = -1e300, ymax = -1e300;
    for (const CKelfPunkt& p : m.Punkte) {
        xmin = std::min(xmin, p.X.GetValue()), xmax = std::max(xmax, p.X.GetValue());
        ymin = std::min(ymin, p.Y.GetValue()), ymax = std::max(ymax, p.Y.GetValue());
    }
    return 0.05 * std::hypot(xmax - xmin, ymax - ymin);
}

}  // namespace

void DrawAuflager3D(const CKelfData& m, CVistra3D& g) {
    const CKelfDarstellung& d = m.Darstellung;
    const float s = static_cast<float>(SymbolGroesse(m));
    const float h = TextHoehe3D(m, d.SchriftGroesseAuflager);
    for (const CKelfAuflager& a : m.Auflager) {
        const std::string text = AuflagerText(d.TypSchriftAuflager, a);
        const bool punkt = a.AuflagerTyp == CKelfAuflager::kPunktlager;
        std::set<int> benannt = punkt ? std::set<int>{} : BenannteLagerLinien(m, a);
        // A wedge under the line, from its tip on the slab plane to 0.5 s below it, registered
        // once per support.
        std::int32_t keil = 0;
        if (!punkt) {
            const std::array<float, 12> querschnitt{0.0f,       0.0f,     0.0f, 0.25f * s, 0.5f * s, 0.0f,
                                                    -0.25f * s, 0.5f * s, 0.0f, 0.0f,      0.0f,     0.0f};
            keil = g.AddPolylineObject(querschnitt);
        }
        for (const int nr : CKelfData::ParseListe(a.Liste)) {
            if (punkt) {
                const CKelfPunkt* p = m.GetPunkt(nr);
                if (p == nullptr) continue;
                const float x = static_cast<float>(p->X.GetValue()), y = static_cast<float>(p->Y.GetValue());
                if (d.SymbolAuflager != 0) {
                    g.SetColorAndFont(d.ColorSymbolAuflager, false, "Arial", 0, h);
                    const std::array<float, 3> ort{x, y, 0.0f}, r1{0.0f, 0.0f, static_cast<float>(a.vz)},
                        r2{static_cast<float>(a.rx), static_cast<float>(a.ry), 0.0f};
                    g.DrawVectorSymbol(ort, r1, r2, s, true);
                }
                if (d.SchriftAuflager3d != 0) {
                    g.SetColorAndFont(d.ColorSchriftAuflager, false, "Arial", 0, h);
                    const std::array<float, 3> ort{x, y, s};
                    g.DrawText(ort, text);
                }
                continue;
            }
            const CKelfLinie* l = m.GetLinie(nr);
            if (l == nullptr || l->StartPunkt.IsNull() || l->EndPunkt.IsNull() || !(LinienLaenge(*l) >= 1e-6))
                continue;
            const float x1 = static_cast<float>(l->StartPunkt.Get()->X.GetValue()),
                        y1 = static_cast<float>(l->StartPunkt.Get()->Y.GetValue());
            const float x2 = static_cast<float>(l->EndPunkt.Get()->X.GetValue()),
                        y2 = static_cast<float>(l->EndPunkt.Get()->Y.GetValue());
            if (d.SymbolAuflager != 0) {
                g.SetColorAndFont(d.ColorSymbolAuflager, false, "Arial", 0, h);
                const std::array<float, 3> p1{x1, y1, 0.0f}, p2{x2, y2, 0.0f};
                g.DrawLoft(p1, p2, keil, keil, 0.0f);
            }
            // Erased once named: a line listed twice is named once.
            if (d.SchriftAuflager3d != 0 && benannt.erase(nr) > 0) {
                g.SetColorAndFont(d.ColorSchriftAuflager, false, "Arial", 0, h);
                const std::array<float, 3> mitte{(x1 + x2) / 2, (y1 + y2) / 2, 0.5f * s};
                g.DrawText(mitte, text);
            }
        }
    }
}

}  // namespace kelf::grafik
