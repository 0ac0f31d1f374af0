// Dimension chains of the drawing and the averaging form of support lines.
//
// Coordinates in m. A horizontal chain (BinX 1) measures x distances along a
// line at the height of its first point plus vy; a vertical one (BinX 0) y
// distances at its first point's x plus vx.

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/editing/ebenen_geometrie.h"
#include "model/editing/edit_meldung.h"
#include "model/editing/punkte_linien.h"
#include "model/kelf_data.h"
#include "model/kelf_objekt_id.h"

kelf::EditErgebnis CKelfData::AddMasskette(const std::vector<double>& x, const std::vector<double>& y) {
    // First point, the click that gives the distance, the click that gives the direction.
    if (x.size() < 3 || y.size() < 3)
        return kelf::Abgelehnt("Eine Maßkette braucht mindestens zwei Punkte. Maßkette wird nicht erstellt.");
    for (std::size_t i = 0; i < 3; ++i)
        if (!kelf::Endlich({x[i], y[i]}))
            return kelf::Abgelehnt(
                "Die Koordinaten der Maßkette sind keine Zahlen. Maßkette wird nicht erstellt.");
    CKelfMasskette k;
    for (const CKelfMasskette& m : Massketten) k.Nummer = std::max(k.Nummer, m.Nummer);
    ++k.Nummer;
    k.UID = kelf::ObjektId(k.Nummer, kelf::kObjektMasskette);
    if (std::fabs(y[1] - y[2]) < std::fabs(x[1] - x[2])) {
        k.BinX = 1;
        k.vx = 0.0;
        k.vy = y[1] - y[0];
    } else {
        k.BinX = 0;
        k.vy = 0.0;
        k.vx = x[1] - x[0];
    }
    k.PktArray.push_back(FindPunkt(x[0], y[0]));
    k.XArray.push_back(x[0]);
    k.YArray.push_back(y[0]);
    Massketten.AddTail(k);
    Darstellung.Bemassung = 1;
    Darstellung.Bemassung3d = 1;
    kelf::EditErgebnis e;
    e.nummer = k.Nummer;
    return e;
}

kelf::EditErgebnis CKelfData::ExtendMasskette(double x, double y) {
    CKelfMasskette* k = Massketten.GetTail();
    if (k == nullptr) return kelf::Abgelehnt("Keine Maßkette vorhanden.");
    if (!kelf::Endlich({x, y})) return kelf::Abgelehnt("Die Koordinaten der Maßkette sind keine Zahlen.");
    // The measured position lies on the chain's axis; the point number is the
    // one clicked.
    const double px = k->BinX != 0 ? x : (k->XArray.empty() ? x : k->XArray.front());
    const double py = k->BinX != 0 ? (k->YArray.empty() ? y : k->YArray.front()) : y;
    k->PktArray.push_back(FindPunkt(x, y));
    k->XArray.push_back(px);
    k->YArray.push_back(py);
    kelf::EditErgebnis e;
    e.nummer = k->Nummer;
    return e;
}

kelf::EditErgebnis CKelfData::DeleteMasskette(int nr) {
    CKelfMasskette* k = Massketten.Find([nr](const CKelfMasskette& m) { return m.Nummer == nr; });
    if (k == nullptr) return kelf::Ablehnung(kelf::EditText("Maßkette %d ist nicht vorhanden.", nr));
    Massketten.Remove(k);
    return {};
}

kelf::EditErgebnis CKelfData::ApplyMittelungstyp() {
    if (Mittelungstyp < 1 || Mittelungstyp > 3)
        return kelf::Abgelehnt("Unbekannte Mittelungsform. Nichts wurde geändert.");
    kelf::EditErgebnis e;
    // Only picked lines: the number of a picked point or region names no
    // support line even when a line of that number exists.
    for (const std::int32_t id : MultiSelektion) {
        if (id <= 0 || kelf::ObjektTyp(id) != kelf::kObjektLinie) continue;
        const int i = FindLagerLinie(kelf::ObjektNummer(id));
        if (i < 0) continue;
        LagerLinien[static_cast<std::size_t>(i)].Mittelungstyp = Mittelungstyp;
        ++e.nummer;
    }
    if (e.nummer > 0) Anbindung().ErgebnisWerteNeu(*this);
    return e;
}
