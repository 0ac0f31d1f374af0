// Section lines of the results: created from two points and clipped to the
// meshed slab, re-created under their own number, deleted.
//
// Coordinates in m. A stored line's mesh crossings (edge nodes and the position
// along the line, m from its start) go to the mesh; the values along it are the
// results chapter's, asked for through the model's connections once the line
// is stored, and start at 0.0.

#include "model/editing/schnittlinien_bearbeitung.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "model/editing/ebenen_geometrie.h"
#include "model/editing/edit_meldung.h"
#include "model/kelf_data.h"
#include "model/kelf_schnittlinien_position.h"

namespace kelf {

std::vector<SchnittKreuzung> SchnittKreuzungen(const CKelfData& m, double x1, double y1, double x2,
                                               double y2) {
    std::vector<SchnittKreuzung> kreuzungen;
    const double dx = x2 - x1, dy = y2 - y1;
    const double L = std::hypot(dx, dy);
    if (!(L > 1e-9)) return kreuzungen;
    const std::size_t nK = m.FEKnoten.size();
    std::set<std::pair<std::int32_t, std::int32_t>> kanten;
    for (const CKelfFEElement& e : m.FEElemente) {
        for (std::size_t i = 0; i < 4; ++i) {
            const std::int32_t a1 = e.Knoten[i], a2 = e.Knoten[(i + 1) % 4];
            if (a1 == a2 || a1 < 0 || a2 < 0 || static_cast<std::size_t>(a1) >= nK ||
                static_cast<std::size_t>(a2) >= nK)
                continue;
            if (!kanten.insert({std::min(a1, a2), std::max(a1, a2)}).second) continue;
            const CKelfFEKnoten& p = m.FEKnoten[static_cast<std::size_t>(a1)];
            const CKelfFEKnoten& q = m.FEKnoten[static_cast<std::size_t>(a2)];
            const double ex = q.x - p.x, ey = q.y - p.y;
            const double det = dx * ey - dy * ex;
            if (std::abs(det) <= 1e-12 * L * std::hypot(ex, ey)) continue;
            const double wx = p.x - x1, wy = p.y - y1;
            const double t = (wx * ey - wy * ex) / det;  // along the cut, 0 … 1
            const double u = (wx * dy - wy * dx) / det;  // along the edge, 0 … 1
            constexpr double tol = 1e-9;
            if (t < -tol || t > 1 + tol || u < -tol || u > 1 + tol) continue;
            kreuzungen.push_back({std::clamp(t, 0.0, 1.0) * L, a1, a2, std::clamp(u, 0.0, 1.0)});
        }
    }
    std::stable_sort(kreuzungen.begin(), kreuzungen.end(),
                     [](const SchnittKreuzung& a, const SchnittKreuzung& b) { return a.s < b.s; });
    std::vector<SchnittKreuzung> einzeln;
    for (const SchnittKreuzung& k : kreuzungen)
        if (einzeln.empty() || k.s - einzeln.back().s > 1e-9 * L) einzeln.push_back(k);
    return einzeln;
}

}  // namespace kelf

CKelfSchnittlinie* CKelfEingabe::GetSchnittlinie(int nr) {
    return Schnittlinien.Find([nr](const CKelfSchnittlinie& s) { return s.Nummer == nr; });
}

kelf::EditErgebnis CKelfData::AddSchnittlinie(double x1, double y1, double x2, double y2, int nr) {
    kelf::EditErgebnis e;
    e.ok = false;
    // Without results there is nothing to cut: no line, no message.
    if (!HatErgebnisse()) return e;
    if (!kelf::Endlich({x1, y1}) || !kelf::Endlich({x2, y2}))
        return kelf::Abgelehnt("Die Koordinaten der Schnittlinie sind keine Zahlen.");
    const double L = std::hypot(x2 - x1, y2 - y1);
    if (L < 0.001) return kelf::Abgelehnt("Schnittlinie mit Länge < 0.001 wird nicht dargestellt!");
    // Re-creating a line that is gone stores nothing.
    if (nr > 0 && GetSchnittlinie(nr) == nullptr) return e;
    const std::vector<kelf::SchnittKreuzung> kreuzungen = kelf::SchnittKreuzungen(*this, x1, y1, x2, y2);
    if (kreuzungen.empty()) return kelf::Abgelehnt("Schnittlinie ausserhalb der Geometrie!");

    // Clipped to the first and last crossing: the line runs on the slab only.
    CKelfSchnittlinie linie;
    const double s0 = kreuzungen.front().s / L, s1 = kreuzungen.back().s / L;
    linie.StartX = x1 + s0 * (x2 - x1);
    linie.StartY = y1 + s0 * (y2 - y1);
    linie.EndeX = x1 + s1 * (x2 - x1);
    linie.EndeY = y1 + s1 * (y2 - y1);
    CKelfSchnittKreuzungen netz;
    for (const kelf::SchnittKreuzung& k : kreuzungen) {
        netz.Knoten1daten.push_back(k.k1);
        netz.Knoten2daten.push_back(k.k2);
        netz.Laengendaten.push_back(k.s - kreuzungen.front().s);
    }
    std::vector<double> werte(netz.Laengendaten.size(), 0.0);
    CKelfSchnittlinie* gespeichert = nullptr;
    if (nr > 0) {
        linie.Nummer = nr;
        gespeichert = GetSchnittlinie(nr);
        *gespeichert = linie;
    } else {
        for (const CKelfSchnittlinie& s : Schnittlinien) linie.Nummer = std::max(linie.Nummer, s.Nummer);
        ++linie.Nummer;
        nr = linie.Nummer;
        gespeichert = Schnittlinien.AddTail(linie).Get();
    }
    SetzeSchnittVerlauf(*gespeichert, std::move(netz), std::move(werte));
    Anbindung().ErgebnisWerteNeu(*this);
    e.ok = true;
    e.nummer = nr;
    return e;
}

kelf::EditErgebnis CKelfData::DeleteSchnittlinie(int nr) {
    CKelfSchnittlinie* s = GetSchnittlinie(nr);
    if (s == nullptr) return kelf::Ablehnung(kelf::EditText("Schnittlinie %d ist nicht vorhanden.", nr));
    // Its crossings and values go with it; the later lines' move up with their lines.
    const std::size_t index = kelf::SchnittlinienPosition(Schnittlinien, s);
    SchnittlinienKreuzungen.Entferne(index);
    SchnittlinienWerte.Entferne(index);
    Schnittlinien.Remove(s);
    // No shown number may be left that names nothing.
    if (SchnittlinieAnsicht == nr) SchnittlinieAnsicht = 0;
    kelf::EditErgebnis e;
    e.nummer = nr;
    return e;
}
