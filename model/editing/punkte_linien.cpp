/*
 * Adds, splits and deletes the points and lines of the slab model and keeps the records that refer
 * to them by number in step. Adding runs in two stages: CheckNeueLinie reads the model and
 * collects the cuts, then AddLinie carries them out through SplitLinie, which SplitPlatte also
 * uses for the boundary lines it crosses. Each edit does its own checks before its first change,
 * so a refusal leaves the model as it was. The two delete methods finish with ZeigeAenderung,
 * whereas AddLinie and SplitLinie do not call it. The free functions at the end find what stands
 * on a point, which decides whether DeletePunkt may remove it.
 */
#include "model/editing/punkte_linien.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "model/editing/ebenen_geometrie.h"
#include "model/editing/edit_meldung.h"
#include "model/editing/linien_geometrie.h"
#include "model/editing/linien_teilung_folgen.h"
#include "model/editing/neue_datensaetze.h"
#include "model/kelf_data.h"

namespace kelf {

namespace {

// Adding or subtracting 0.5 before truncation rounds halves away from zero on both sides. With a
// pitch of 25 cm, p is 0.25: 0.37 gives 1.48 + 0.5, cut to 1, so 0.25; -0.375 gives -1.5 - 0.5 =
// -2, so -0.5.
double AufRaster(double wert, double rasterCm) {
    const double p = rasterCm * 0.01;
    // Written as a negated comparison so that a NaN pitch is caught here too; it also prevents the
    // division by zero below.
    if (!(p > 0.0) || !std::isfinite(p)) return wert;
    const double n = std::trunc(wert >= 0.0 ? wert / p + 0.5 : wert / p - 0.5);
    return p * n;
}

// Entries behind the first RegionMaxLinien do not count as listed, and the cap keeps the search
// from running past the array.
bool ListetLinie(const CKelfRegion& r, int linie) {
    const int n = std::min(r.RegionMaxLinien, CKelfRegion::kMaxLinien);
    return std::find(r.RegLinienNummer.begin(), r.RegLinienNummer.begin() + n, linie) !=
           r.RegLinienNummer.begin() + n;
}

}  // namespace

// Each coordinate has its own pitch, and a null result pointer just skips that coordinate.
void SnapToRaster(double x, double y, double rasterXcm, double rasterYcm, double* rx, double* ry) {
    if (rx != nullptr) *rx = AufRaster(x, rasterXcm);
    if (ry != nullptr) *ry = AufRaster(y, rasterYcm);
}

void ZeigeAenderung(CKelfData& model) {
    model.Redraw2D(0);
    model.Redraw3D(0);
    model.Anbindung().RefillViews(model);
}

// The region numbers stored on the line and the line lists of the regions are two separate records
// of the same relation. Either one is enough, so a line still counts as a boundary when only one
// of them names it.
bool IstBereichslinie(const CKelfData& model, int linie) {
    if (const CKelfLinie* l = model.GetLinie(linie); l != nullptr && (l->Region1 != 0 || l->Region2 != 0))
        return true;
    for (const CKelfRegion& r : model.Regionen)
        if (ListetLinie(r, linie)) return true;
    return false;
}

}  // namespace kelf

using kelf::EbenenPunkt;

// Changes nothing in the model. The result is 0 for refused, 1 when the new line stays in one
// piece and 2 when it must be cut itself. A result of 1 can still come with entries in teilungen,
// for instance when the new line ends in the middle of an existing one. A refusal inside the loop
// returns what was collected so far, so the lists may be used only when the result is not 0.
kelf::LinienPruefung CKelfData::CheckNeueLinie(double x1, double y1, double x2, double y2) const {
    kelf::LinienPruefung p;
    auto abgelehnt = [&p](std::string_view text) {
        p.ergebnis = 0;
        p.meldung = kelf::EditText(text);
        return p;
    };
    const EbenenPunkt a{x1, y1};
    const EbenenPunkt b{x2, y2};
    if (!kelf::Endlich(a) || !kelf::Endlich(b))
        return abgelehnt("Die Koordinaten der neuen Linie sind keine Zahlen. Linie wird nicht erstellt");
    if (kelf::GleicherPunkt(a, b))
        return abgelehnt("Anfangs- und Endpunkt der neuen Linie fallen zusammen. Linie wird nicht erstellt");
    for (const CKelfLinie& e : Linien) {
        if (e.StartPunkt.IsNull() || e.EndPunkt.IsNull()) continue;
        const kelf::StreckenBeruehrung k =
            kelf::Beruehrung(a, b, kelf::PunktLage(*e.StartPunkt.Get()), kelf::PunktLage(*e.EndPunkt.Get()));
        if (k.art == kelf::StreckenBeruehrung::Keine) continue;
        if (k.art == kelf::StreckenBeruehrung::Ueberlappung)
            return abgelehnt("Identische Linie bereits vorhanden. Nicht erlaubt, Linie wird nicht erstellt");
        // This test has to come before the boundary test: otherwise a new line could not start at
        // a corner of a region.
        if (!k.innenErste && !k.innenZweite) continue;  // they share an end point
        if (kelf::IstBereichslinie(*this, e.LinienNummer))
            return abgelehnt(
                "Neue Linie schneidet vorhandene Bereichslinie. Nicht erlaubt, Linie wird nicht erstellt");
        // A new line from (0,0) to (4,0) across a line from (2,-1) to (2,1) puts (2,0) into both
        // lists. If it only passes through an end point of the other line, that line stays whole
        // and the new one alone is cut.
        if (k.innenZweite) p.teilungen.push_back({e.LinienNummer, k.punkt});
        if (k.innenErste) p.neueLinieTeilen.push_back(k.punkt);
    }
    // Along the new line, each meeting point once.
    std::sort(p.neueLinieTeilen.begin(), p.neueLinieTeilen.end(),
              [&](const EbenenPunkt& u, const EbenenPunkt& v) {
                  // Ordered by position from a to b; AddLinie depends on this when it cuts piece
                  // after piece.
                  return kelf::Parameter(u, a, b) < kelf::Parameter(v, a, b);
              });
    // Several existing lines may meet the new one at the same point. std::unique compares
    // neighbours only, so it needs the sort above; a point left in twice would make the second
    // SplitLinie refuse it as an end point.
    p.neueLinieTeilen.erase(
        std::unique(p.neueLinieTeilen.begin(), p.neueLinieTeilen.end(),
                    [](const EbenenPunkt& u, const EbenenPunkt& v) { return kelf::GleicherPunkt(u, v); }),
        p.neueLinieTeilen.end());
    p.ergebnis = p.neueLinieTeilen.empty() ? 1 : 2;
    return p;
}

kelf::EditErgebnis CKelfData::AddLinie(double x1, double y1, double x2, double y2) {
    const kelf::LinienPruefung p = CheckNeueLinie(x1, y1, x2, y2);
    if (p.ergebnis == 0) return kelf::Ablehnung(p.meldung);
    kelf::EditErgebnis e;
    // The crossed lines first, so that the new line finds the points made there.
    for (const kelf::LinienTeilung& t : p.teilungen)
        kelf::Uebernimm(e, SplitLinie(t.linie, t.punkt.x, t.punkt.y));
    const auto start = kelf::PunktAn(*this, {x1, y1});
    const auto ende = kelf::PunktAn(*this, {x2, y2});
    const int erste = kelf::NeueLinie(*this, start, ende).LinienNummer;
    // SplitLinie leaves the old number on the part at the start and returns the number of the
    // rest, so the next point must be cut from that rest. With cuts at 1 and 3 on a line from 0 to
    // 4, the first split leaves 0–1 and returns 1–4, on which 3 lies.
    int stueck = erste;
    for (const EbenenPunkt& q : p.neueLinieTeilen) {
        const kelf::EditErgebnis t = SplitLinie(stueck, q.x, q.y);
        kelf::Uebernimm(e, t);
        if (t.ok) stueck = t.nummer;
    }
    // The caller gets the number of the piece that begins at (x1, y1), not of the last one made.
    e.nummer = erste;
    return e;
}

// The old number keeps the half at the old start point; the returned number is the half from the
// split point to the old end. SplitPlatte relies on this direction when it takes the start point
// of the returned line as its meeting point.
kelf::EditErgebnis CKelfData::SplitLinie(int nr, double x, double y) {
    // A negative number means the same line as its positive value. INT32_MIN has no positive
    // counterpart in int, so it becomes 0 and is refused below.
    const int nummer = nr < 0 ? (nr == INT32_MIN ? 0 : -nr) : nr;
    CKelfLinie* linie = GetLinie(nummer);
    if (linie == nullptr || nummer == 0)
        return kelf::Ablehnung(
            kelf::EditText("Linie %d ist nicht vorhanden. Linie wird nicht geteilt.", nummer));
    const EbenenPunkt p{x, y};
    if (!kelf::Endlich(p))
        return kelf::Abgelehnt("Der Teilungspunkt ist keine Zahl. Linie wird nicht geteilt.");
    if (linie->StartPunkt.IsNull() || linie->EndPunkt.IsNull())
        return kelf::Ablehnung(
            kelf::EditText("Linie %d hat keinen Anfangs- oder Endpunkt. Linie wird nicht geteilt.", nummer));
    const EbenenPunkt a = kelf::PunktLage(*linie->StartPunkt.Get());
    const EbenenPunkt b = kelf::PunktLage(*linie->EndPunkt.Get());
    if (kelf::GleicherPunkt(p, a) || kelf::GleicherPunkt(p, b))
        return kelf::Ablehnung(kelf::EditText(
            "Der Teilungspunkt ist Anfangs- oder Endpunkt der Linie %d. Linie wird nicht geteilt.", nummer));
    if (kelf::AbstandVonStrecke(p, a, b) >= kelf::kGleicherPunkt)
        return kelf::Ablehnung(kelf::EditText(
            "Der Teilungspunkt liegt nicht auf der Linie %d. Linie wird nicht geteilt.", nummer));
    // Checked for all regions before the first change, because the insertion further down needs
    // one free place in every list that holds the line.
    for (const CKelfRegion& r : Regionen) {
        const int n = std::min(r.RegionMaxLinien, CKelfRegion::kMaxLinien);
        if (std::find(r.RegLinienNummer.begin(), r.RegLinienNummer.begin() + n, nummer) !=
                r.RegLinienNummer.begin() + n &&
            r.RegionMaxLinien >= CKelfRegion::kMaxLinien)
            return kelf::Ablehnung(kelf::EditText(
                "Bereich %d hat bereits 100 Randlinien. Linie wird nicht geteilt.", r.RegionsNummer));
    }

    const auto teilpunkt = kelf::PunktAn(*this, p);
    const CKelfPunkt* anfang = linie->StartPunkt.Get();
    // The old end has to be kept before the next line overwrites it, since the new half runs to
    // it.
    const auto altesEnde = linie->EndPunkt;
    linie->EndPunkt = teilpunkt;
    kelf::RechneLinienMasse(*linie);
    const int r1 = linie->Region1, r2 = linie->Region2;
    const int neu = kelf::NeueLinie(*this, teilpunkt, altesEnde, r1, r2).LinienNummer;

    // Each region walks the old line one way; the new half goes after it when
    // the region comes from the old start point, before it otherwise.
    for (CKelfRegion& r : Regionen) {
        const int n = std::min(r.RegionMaxLinien, CKelfRegion::kMaxLinien);
        auto& liste = r.RegLinienNummer;
        const auto it = std::find(liste.begin(), liste.begin() + n, nummer);
        if (it == liste.begin() + n) continue;
        const int i = static_cast<int>(it - liste.begin());
        // The list is a closed ring, so the line before the first entry is the last one.
        const int vorher = liste[static_cast<std::size_t>(i == 0 ? n - 1 : i - 1)];
        const CKelfLinie* v = GetLinie(vorher);
        const bool vorwaerts = v != nullptr &&
                               (v->EndPunkt.Get() == anfang || v->StartPunkt.Get() == anfang) &&
                               vorher != nummer;
        const int stelle = vorwaerts ? i + 1 : i;
        // Copied from the back because source and target overlap.
        std::copy_backward(liste.begin() + stelle, liste.begin() + n, liste.begin() + n + 1);
        liste[static_cast<std::size_t>(stelle)] = neu;
        ++r.RegionMaxLinien;
    }
    AddLinieToLinienlager(nummer, neu);
    SplitLinienlasten(nummer, neu);
    kelf::BalkenAufNeueLinie(*this, nummer, neu);
    kelf::EditErgebnis e;
    e.nummer = neu;
    return e;
}

// Lines are compared by the identity of their point, not by coordinates, so another point at the
// same place does not block the deletion.
kelf::EditErgebnis CKelfData::DeletePunkt(int nr) {
    CKelfPunkt* p = GetPunkt(nr);
    if (p == nullptr) return kelf::Ablehnung(kelf::EditText("Punkt %d ist nicht vorhanden.", nr));
    for (const CKelfLinie& l : Linien)
        if (l.StartPunkt.Get() == p || l.EndPunkt.Get() == p)
            return kelf::Abgelehnt(
                "Punkt kann nicht gelöscht werden da er zu einer oder mehreren Linien gehört.");
    // A support left with no point would carry nothing, and a column would vanish without a word.
    if (const std::vector<std::string> darauf = kelf::AufPunkt(*this, nr); !darauf.empty())
        return kelf::Ablehnung(kelf::EditText("Punkt %d kann nicht gelöscht werden, da auf ihm steht: ", nr) +
                               kelf::Aufzaehlung(darauf) + ".");
    Punkte.Remove(p);
    kelf::ZeigeAenderung(*this);
    return {};
}

kelf::EditErgebnis CKelfData::DeleteLinie(int nr) {
    CKelfLinie* l = GetLinie(nr);
    if (l == nullptr) return kelf::Ablehnung(kelf::EditText("Linie %d ist nicht vorhanden.", nr));
    if (kelf::IstBereichslinie(*this, nr))
        return kelf::Abgelehnt(
            "Linie kann nicht gelöscht werden da sie zu einer oder mehreren Bereichen gehört.");
    // A beam on this line alone would stay in the grid with no line and carry nothing.
    for (const CKelfBalken& b : Balken) {
        const std::vector<int> liste = ParseListe(b.Liste);
        const bool traegt = std::find(liste.begin(), liste.end(), nr) != liste.end();
        const bool letzte = std::none_of(liste.begin(), liste.end(),
                                         [&](int n) { return n != nr && GetLinie(n) != nullptr; });
        if (traegt && letzte)
            return kelf::Ablehnung(
                kelf::EditText("Linie %d kann nicht gelöscht werden, da auf ihr steht: ", nr) +
                kelf::EditText("Balken %d. Bitte zuerst den Balken löschen.", b.Nummer));
    }
    Linien.Remove(l);
    kelf::ZeigeAenderung(*this);
    return {};
}

void CKelfData::ResetSelection(int id) {
    // Edit modes 14 and 15 delete a support or a load: the pick stays for them.
    if (id != PickId && EditModus != 14 && EditModus != 15) PickId = 0;
    // The drag values are cleared even when the pick stays.
    Ziehen.fill(0.0);
}

namespace kelf {

// Empty slots and cases without a drawing place are passed over, but the indices still count them,
// so they remain valid for PurnDaten.
std::vector<std::size_t> DurchstanzfaelleAmPunkt(const CKelfData& model, int nr) {
    std::vector<std::size_t> faelle;
    const CKelfPunkt* p = model.GetPunkt(nr);
    if (p == nullptr) return faelle;
    const double x = p->X.GetValue(), y = p->Y.GetValue();
    for (std::size_t i = 0; i < model.PurnDaten.size(); ++i) {
        if (!model.PurnDaten[i]) continue;
        const std::optional<IKelfPurnFall::Ort> ort = model.PurnDaten[i]->Zeichenort();
        // The tolerance applies to x and y separately, so a case 0.9 mm off in both still matches.
        if (ort && std::abs(ort->x - x) <= 1e-3 && std::abs(ort->y - y) <= 1e-3) faelle.push_back(i);
    }
    return faelle;
}

// The type is tested before the list is read, so a matching number in the list of another kind of
// support or load is not taken for this point. Each support or load appears once even if its list
// repeats the number.
std::vector<std::string> AufPunkt(const CKelfData& model, int nr) {
    std::vector<std::string> namen;
    const auto liegtDarauf = [nr](const std::string& liste) {
        for (const int n : CKelfData::ParseListe(liste))
            if (n == nr) return true;
        return false;
    };
    for (const CKelfAuflager& a : model.Auflager)
        if (a.AuflagerTyp == CKelfAuflager::kPunktlager && liegtDarauf(a.Liste))
            namen.push_back(EditText("Punktlager %d", a.AuflagerNummer));
    for (const CKelfLast& l : model.Lasten)
        if (l.LastTyp == CKelfLast::kPunktlast && liegtDarauf(l.Liste))
            namen.push_back(EditText("Punktlast %d", l.LastNummer));
    // The index starts at 0 and the name at 1, so index 0 becomes "Durchstanzpunkt 1".
    for (const std::size_t i : DurchstanzfaelleAmPunkt(model, nr))
        namen.push_back(EditText("Durchstanzpunkt %d", static_cast<int>(i) + 1));
    return namen;
}

std::string Aufzaehlung(const std::vector<std::string>& namen) {
    std::string text;
    for (const std::string& n : namen) text += (text.empty() ? "" : ", ") + n;
    return text;
}

}  // namespace kelf
