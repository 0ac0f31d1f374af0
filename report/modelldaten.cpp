// The model-data chapters: points, lines, regions with their materials and the
// system picture, supports, loads with their load cases and combinations.
// Coordinates and lengths in m, thicknesses and covers in cm, strengths and
// moduli in MN/m², densities in kN/m³, springs in MN/m and MNm/rad (per metre
// at a line support; the model keeps kN/m and kNm/rad).

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "common/materials/mate_handler.h"
#include "design/material/bem_norm.h"
#include "evaluation/ausgabe_kapitel.h"
#include "fem/beam/balken_linie.h"
#include "fem/driver/lastvektor.h"
#include "model/kelf_data.h"
#include "model/kelf_norm_tabelle.h"
#include "report/rtf_ausgabe.h"

namespace kelf::bericht {

namespace {

// A combination is stored as typed ("1,35*(1)+1,50*(2)"); the report prints every other number with a
// decimal point, so the factors take one too.
std::string FormelMitPunkt(std::string formel) {
    const auto ziffer = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t i = 1; i + 1 < formel.size(); ++i)
        if (formel[i] == ',' && ziffer(formel[i - 1]) && ziffer(formel[i + 1])) formel[i] = '.';
    return formel;
}

std::string Name(const std::vector<std::string>& namen, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < namen.size()
               ? namen[static_cast<std::size_t>(index)]
               : std::string();
}

// A value of the material database read as a number; 0 when the name is empty or unknown.
double DatenbankWert(CMateHandler& db, const char* kat, const char* ukat, int norm, const std::string& name,
                     const char* wert) {
    if (name.empty()) return 0.0;
    const std::string abruf(design::NormAbrufName(kelf::BemNormVonModell(norm)));
    std::string n = name;
    return db.GetMaterial(kat, ukat, abruf, n).GetZahl(wert);
}

}  // namespace

std::string FederText(double wert, const char* einheit) {
    // Any negative value is a fixed support, as the drawing and the calculation take it.
    if (wert < 0.0) return Tr("starr");
    if (wert == 0.0) return Tr("frei");
    return Fest(wert * 0.001, 2) + " " + einheit;
}

void Crtf_Ausgabe::WritePunkte() {
    const CKelfData& m = *m_pKelfData;
    m_rtf.Absatz(-3, "Punkte");
    m_rtf.Tabelle(std::array{2.0, 3.0, 3.0, 2.0, 3.0, 3.0});
    m_rtf.Kopf(true);
    for (int i = 0; i < 2; ++i) {
        m_rtf.Zelle("Nummer");
        m_rtf.Zelle("X-Koordinate");
        m_rtf.Zelle("Y-Koordinate");
    }
    for (int i = 0; i < 2; ++i) {
        m_rtf.ZelleRoh("[-]");
        m_rtf.ZelleRoh("[m]");
        m_rtf.ZelleRoh("[m]");
    }
    m_rtf.Kopf(false);
    for (const CKelfPunkt& p : m.Punkte) {
        m_rtf.ZelleInt(p.PunktNummer);
        m_rtf.ZelleZahl(p.X.GetValue());
        m_rtf.ZelleZahl(p.Y.GetValue());
    }
    m_rtf.TabellenEnde();
}

void Crtf_Ausgabe::WriteLinien() {
    const CKelfData& m = *m_pKelfData;
    m_rtf.Absatz(-3, "Linien");
    m_rtf.Tabelle(std::array{2.0, 2.0, 2.0, 2.0, 2.0, 2.0, 2.0, 2.0});
    m_rtf.Kopf(true);
    for (int i = 0; i < 2; ++i) {
        m_rtf.Zelle("Nummer");
        m_rtf.Zelle("Anfangs-");
        m_rtf.Zelle("End-");
        m_rtf.Zelle("Länge");
    }
    for (int i = 0; i < 2; ++i) {
        m_rtf.ZelleRoh("[-]");
        m_rtf.Zelle("punkt");
        m_rtf.Zelle("punkt");
        m_rtf.ZelleRoh("[m]");
    }
    m_rtf.Kopf(false);
    for (const CKelfLinie& l : m.Linien) {
        const CKelfPunkt* a = l.StartPunkt.Get();
        const CKelfPunkt* e = l.EndPunkt.Get();
        m_rtf.ZelleInt(l.LinienNummer);
        // A line whose point is gone has no length to print; the reader names it.
        if (a == nullptr || e == nullptr) {
            m_rtf.ZelleRoh(a == nullptr ? "-" : std::to_string(a->PunktNummer));
            m_rtf.ZelleRoh(e == nullptr ? "-" : std::to_string(e->PunktNummer));
            m_rtf.ZelleRoh("-");
            continue;
        }
        m_rtf.ZelleInt(a->PunktNummer);
        m_rtf.ZelleInt(e->PunktNummer);
        m_rtf.ZelleZahl(std::hypot(e->X.GetValue() - a->X.GetValue(), e->Y.GetValue() - a->Y.GetValue()));
    }
    m_rtf.TabellenEnde();
}

void Crtf_Ausgabe::WriteBereiche() {
    const CKelfData& m = *m_pKelfData;
    m_rtf.Absatz(-3, "Bereiche");
    m_rtf.Tabelle(std::array{0.8, 1.4, 1.1, 2.6, 1.4, 2.0, 0.9, 0.9, 0.9, 0.9, 0.9, 1.1, 1.1});
    m_rtf.Kopf(true);
    for (const char* t : {"Nr.", "Typ", "Dicke", "Linien", "Beton", "Betonstahl"}) m_rtf.Zelle(t);
    for (const char* t : {"d1u", "d1v", "d2u", "d2v", "mue", "> X-U", "> X-V"}) m_rtf.ZelleRoh(t);
    for (const char* t : {"-", "-", "[cm]", "-", "-", "-", "[cm]", "[cm]", "[cm]", "[cm]", "-", "[°]", "[°]"})
        m_rtf.ZelleRoh(t);
    m_rtf.Kopf(false);

    // The list the input and the design use, so that a stored index names the same material here;
    // an unknown code gives no names and no headings.
    const kelf::NormEintrag* normEintrag = kelf::NormVonModell(m.Norm);
    const kelf::NormEintrag norm = normEintrag != nullptr ? *normEintrag : kelf::NormEintrag{};
    // A handler of the report's own, closed with the chapter: the module-wide one outlives the
    // database layer's state at the end of the process.
    CMateHandler db(true);
    db.melde = m.m_melde;  // what the lists tell goes where the position's messages go
    std::vector<std::string> betone, staehle;
    if (!norm.listenName.empty()) {
        db.GetObjekte("Beton", "Normalbeton", norm.listenName, betone);
        db.GetObjekte("Stahl", "Betonstahl", norm.listenName, staehle);
    }

    for (const CKelfRegion& r : m.Regionen) {
        m_rtf.ZelleInt(r.RegionsNummer);
        std::string linien;
        for (int i = 0; i < r.RegionMaxLinien && i < CKelfRegion::kMaxLinien; ++i)
            // A space after each comma lets a long list break between lines, not inside a name.
            linien += (i > 0 ? ", L" : "L") + std::to_string(r.RegLinienNummer[static_cast<std::size_t>(i)]);
        if (r.IstLoch()) {
            const CKelfRegion* platte = r.LochinRegion.Get();
            m_rtf.ZelleRoh(Tr("Loch in Platte ") +
                           std::to_string(platte != nullptr ? platte->RegionsNummer : 0));
            m_rtf.ZelleRoh("-");
            m_rtf.ZelleRoh(linien);
            for (int i = 0; i < 9; ++i) m_rtf.ZelleRoh("-");
            continue;
        }
        m_rtf.Zelle("Platte");
        m_rtf.ZelleZahl(r.RegionDicke);
        m_rtf.ZelleRoh(linien);
        m_rtf.BenutzerZelle(Name(betone, r.RegionBetonID));
        m_rtf.BenutzerZelle(Name(staehle, r.RegionStahlID));
        for (const double w : {double(r.RegionCux), double(r.RegionCuy), double(r.RegionCox),
                               double(r.RegionCoy), double(r.Material.nue), r.Winkel_xu, r.Winkel_xv})
            m_rtf.ZelleZahl(w);
    }
    m_rtf.TabellenEnde();

    Anmerkung(1);
    m_rtf.Absatz(-3, "Materialien");

    // One row per material, in region order; holes carry none.
    if (!norm.listenName.empty()) m_rtf.Absatz(-4, std::string(norm.betonText));
    m_rtf.Tabelle(std::array{2.0, 2.0, 2.0, 2.5, 2.5});
    m_rtf.Kopf(true);
    for (const char* t : {"Name", "f{\\sub ck}", "E-Modul", "Schubmodul", "spez. Gewicht"}) m_rtf.Zelle(t);
    for (const char* t : {"-", "[MN/m²]", "[MN/m²]", "[MN/m²]", "[kN/m³]"}) m_rtf.ZelleRoh(t);
    m_rtf.Kopf(false);
    std::set<int> gelistet;
    for (const CKelfRegion& r : m.Regionen) {
        if (r.IstLoch() || !gelistet.insert(r.RegionBetonID).second) continue;
        const std::string name = Name(betone, r.RegionBetonID);
        m_rtf.BenutzerZelle(name);
        m_rtf.ZelleZahl(r.Material.fck);
        m_rtf.ZelleZahl(r.Material.EModulBeton);
        m_rtf.ZelleZahl(DatenbankWert(db, "Beton", "Normalbeton", m.Norm, name, "G"));
        m_rtf.ZelleZahl(DatenbankWert(db, "Beton", "Normalbeton", m.Norm, name, "gamma"));
    }
    m_rtf.TabellenEnde();

    if (!norm.listenName.empty()) m_rtf.Absatz(-4, std::string(norm.stahlText));
    m_rtf.Tabelle(std::array{2.0, 2.0, 2.0, 2.5});
    m_rtf.Kopf(true);
    for (const char* t : {"Name", "f\\sub yk", "E-Modul", "spez. Gewicht"}) m_rtf.Zelle(t);
    for (const char* t : {" ", "[MN/m²]", "[MN/m²]", "[kN/m³]"}) m_rtf.ZelleRoh(t);
    m_rtf.Kopf(false);
    gelistet.clear();
    for (const CKelfRegion& r : m.Regionen) {
        if (r.IstLoch() || !gelistet.insert(r.RegionStahlID).second) continue;
        const std::string name = Name(staehle, r.RegionStahlID);
        m_rtf.BenutzerZelle(name);
        // The design takes the steel's strength and modulus from its grade in the database; the
        // plate's stored copy only where the database has none (positions often store 0 there).
        const auto wert = [&](const char* kurz, float gespeichert) {
            const double v = DatenbankWert(db, "Stahl", "Betonstahl", m.Norm, name, kurz);
            return v > 0.0 ? v : static_cast<double>(gespeichert);
        };
        m_rtf.ZelleZahl(wert("fyk", r.Material.fyk));
        m_rtf.ZelleZahl(wert("E", r.Material.EModulStahl));
        m_rtf.ZelleZahl(DatenbankWert(db, "Stahl", "Betonstahl", m.Norm, name, "gamma"));
    }
    m_rtf.TabellenEnde();

    WriteBild2D(ausgabe::KapBereiche / 10000, 0, 0, 1);  // the system picture
}

void Crtf_Ausgabe::WriteLagerung() {
    const CKelfData& m = *m_pKelfData;
    if (m.Auflager.IsEmpty()) {
        Hinweis(Tr("Lagerung") + ": " + OhneLagerText());
        WriteBalken();
        return;
    }
    m_rtf.Absatz(-3, "Lagerung");
    m_rtf.Tabelle(std::array{0.9, 2.7, 3.0, 3.2, 3.2, 3.0});
    m_rtf.Kopf(true);
    for (const char* t : {"Nr.", "Lagerart", "Wegfeder-Z", "Drehfeder-X", "Drehfeder-Y", "Geometrie"})
        m_rtf.Zelle(t);
    m_rtf.Kopf(false);
    for (const CKelfAuflager& a : m.Auflager) {
        const bool punkt = a.AuflagerTyp == CKelfAuflager::kPunktlager;
        m_rtf.ZelleInt(a.AuflagerNummer);
        m_rtf.Zelle(punkt ? "Punktlagerung" : "Linienlagerung");
        m_rtf.ZelleRoh(FederText(a.vz, punkt ? "MN/m" : "MN/m/m"));
        m_rtf.ZelleRoh(FederText(a.rx, punkt ? "MNm/rad" : "MNm/rad/m"));
        m_rtf.ZelleRoh(FederText(a.ry, punkt ? "MNm/rad" : "MNm/rad/m"));
        m_rtf.Zelle(punkt ? "\\ql Punkte: " : "\\ql Linien: ", a.Liste);
    }
    m_rtf.TabellenEnde();
    // Columns without a punching check are named in the punching chapter; without it, here.
    if (!std::binary_search(m_codes.begin(), m_codes.end(), ausgabe::KapDurchstanznachweis))
        if (const std::string ohne = OhneDurchstanzText(); !ohne.empty()) Hinweis(ohne);
    WriteBalken();
}

void Crtf_Ausgabe::WriteBalken() {
    // The beams are input like the supports: their results chapter would otherwise stand on data
    // the report never showed.
    const CKelfData& m = *m_pKelfData;
    if (m.Balken.IsEmpty()) return;
    m_rtf.Absatz(-3, "Balken");
    m_rtf.Tabelle(std::array{0.9, 2.0, 1.3, 1.3, 1.2, 1.2, 1.2, 1.3, 1.9, 1.9, 2.0});
    m_rtf.Kopf(true);
    for (const char* t : {"Nr.", "Lage", "b", "h", "c{\\sub o}", "c{\\sub u}", "{\\f2 q}", "I{\\sub y}-Fakt.",
                          "Beton", "Betonstahl", "Geometrie"})
        m_rtf.Zelle(t);
    for (const char* t : {"-", "-", "[cm]", "[cm]", "[cm]", "[cm]", "[°]", "[%]", "-", "-", "-"})
        m_rtf.ZelleRoh(t);
    m_rtf.Kopf(false);
    const kelf::NormEintrag* normEintrag = kelf::NormVonModell(m.Norm);
    CMateHandler db(true);
    db.melde = m.m_melde;
    std::vector<std::string> betone, staehle;
    if (normEintrag != nullptr && !normEintrag->listenName.empty()) {
        db.GetObjekte("Beton", "Normalbeton", normEintrag->listenName, betone);
        db.GetObjekte("Stahl", "Betonstahl", normEintrag->listenName, staehle);
    }
    for (const CKelfBalken& b : m.Balken) {
        m_rtf.ZelleInt(b.Nummer);
        m_rtf.Zelle(b.Lage == 1 ? "Unterzug" : b.Lage == CKelfBalken::kUeberzug ? "Überzug" : "Balkenrost");
        for (const CFormulaValue* w : {&b.Breite, &b.Hoehe, &b.Co, &b.Cu, &b.Theta, &b.IyFakt})
            m_rtf.ZelleZahl(w->GetValue());
        if (b.bFertig == 0) {
            // The calculation gives such a beam the materials of its plate.
            m_rtf.Zelle("wie Platte");
            m_rtf.Zelle("wie Platte");
        } else {
            m_rtf.BenutzerZelle(Name(betone, b.BetonID));
            m_rtf.BenutzerZelle(Name(staehle, b.StahlID));
        }
        m_rtf.Zelle("\\ql Linien: ", b.Liste);
    }
    m_rtf.TabellenEnde();
    m_rtf.Absatz(
        0,
        "I{\\sub y}-Fakt.: angesetzte Biegesteifigkeit des Balkens in % von I{\\sub y} = b h{\\super 3}/12.");
}

namespace {

struct LastArt {
    const char* art;
    const char* dimension;
    bool ende;  // Pz(e) printed
    const char* geometrie;
};

LastArt LastArtVon(int typ) {
    switch (typ) {
        case CKelfLast::kPunktlast:
            return {"Punktlast", "kN", false, "\\ql Punkte: "};
        case CKelfLast::kLinienlast:
            return {"Linienlast", "kN/m", true, "\\ql Linien: "};
        case CKelfLast::kFlaechenlast:
            return {"Flächenlast", "kN/m²", false, "\\ql Flächen: "};
        case CKelfLast::kVolumenlast:
            return {"Eigengewicht", "kN/m³", false, "\\ql Flächen: "};
        case CKelfLast::kGeomPunktlast:
            return {"geom. Punktlast", "kN", false, "\\ql Punkte: "};
        case CKelfLast::kGeomLinienlast:
            return {"geom. Linienlast", "kN/m", false, "\\ql Punkte: "};
        case CKelfLast::kTemperaturlast:
            return {"Temperatur Pz(a)=T-oben Pz(e)=T-unten", "°C", true, "\\ql Flächen: "};
        default:
            return {"?", "-", false, "\\ql "};
    }
}

}  // namespace

void Crtf_Ausgabe::BalkenEigengewichte() {
    // The calculation loads the beams' own weight below (or above) the plate with the self-weight
    // case of their plate; it is a load the engineer checks like the others, so it is listed with
    // the numbers it was taken from.
    const CKelfData& m = *m_pKelfData;
    if (!m.HatErgebnisse() || m.BalkenErgebnisse.empty()) return;
    std::vector<fem::BalkenLinie> linien;
    for (const CKelfBalkenErgebnis& b : m.BalkenErgebnisse) linien.push_back(fem::BalkenLinieAus(b));
    bool erste = true;
    for (const std::int32_t c : m_liste1) {
        const int n = c - kelf::ausgabe::KapBelastung - kelf::ausgabe::TeilLastfall;
        for (const fem::BalkenEigengewicht& e : fem::BalkenEigengewichte(n, m, m, linien)) {
            if (erste)
                m_rtf.Absatz(
                    0,
                    "Eigengewicht der Balken außerhalb der Plattendicke, mit der Wichte der Platte "
                    "angesetzt: q = {\\f2 g} · b · (h − d), d die mittlere Plattendicke an der Linie:");
            erste = false;
            int balken = 0;
            for (const CKelfBalken& b : m.Balken)
                for (const int l : CKelfEingabe::ParseListe(b.Liste))
                    if (l == e.linie && balken == 0) balken = b.Nummer;
            const double laenge = e.q > 0.0 ? e.summe / e.q : 0.0;
            m_rtf.BenutzerAbsatz(0, MitZahl(Tr("Lastfall %d"), n) + ", " + MitZahl(Tr("Balken %d"), balken) +
                                        " (" + MitZahl(Tr("Linie %d"), e.linie) +
                                        "): q = " + Fest(e.gamma, 2) + " · " + Fest(e.breite, 2) + " · (" +
                                        Fest(e.hoehe, 2) + " − " + Fest(e.dicke, 2) + ") = " + Fest(e.q, 2) +
                                        " kN/m, " + Tr("auf") + " " + Fest(laenge, 2) +
                                        " m: " + Fest(e.summe, 2) + " kN");
        }
    }
}

void Crtf_Ausgabe::WriteBelastung(std::size_t start) {
    const CKelfData& m = *m_pKelfData;
    using namespace kelf::ausgabe;
    // Items 150001 .. 150006 among the codes that follow.
    std::array<bool, 7> teil{};
    for (std::size_t i = start + 1; i < m_codes.size() && i <= start + 6; ++i) {
        const std::int32_t t = m_codes[i] - KapBelastung;
        if (t >= TeilTabelleAlles && t <= TeilLastkollektive) teil[static_cast<std::size_t>(t)] = true;
    }
    const bool tabellen = teil[TeilTabelleAlles] || teil[TeilTabelleExtremum];
    if (!tabellen) return;
    if (teil[TeilLastfaelle] || teil[TeilLastkollektive]) m_rtf.Absatz(-3, "Belastung");

    if (teil[TeilLastfaelle]) {
        m_rtf.Absatz(-4, "Lastfälle");
        // The name column takes the centimetre the page has to spare: a word of a load name
        // ("Trennwandzuschlag") would otherwise be split across two lines.
        m_rtf.Tabelle(std::array{1.35, 1.9, 3.25, 2.5, 2.0, 1.5, 1.5, 3.0});
        m_rtf.Kopf(true);
        for (const char* t : {"Lastnr.", "Lastfallnr.", "Name", "Lastart", "Dimension"}) m_rtf.Zelle(t);
        m_rtf.ZelleRoh("Pz(a)");
        m_rtf.ZelleRoh("Pz(e)");
        m_rtf.Zelle("Geometrie");
        m_rtf.Kopf(false);
        m_liste1.clear();
        // A code of a load case that the position no longer has names nothing.
        int lastfaelle = m.AnzahlLastfaelle;
        for (const CKelfLast& l : m.Lasten) lastfaelle = std::max(lastfaelle, int(l.LastFallnummer));
        for (std::size_t i = start; i < m_codes.size() && m_codes[i] <= KapBelastung + 10000; ++i) {
            const std::int32_t c = m_codes[i];
            const int n = c - KapBelastung - TeilLastfall;
            if (n < 1 || c >= KapBelastung + TeilLastkollektiv) continue;
            if (n > lastfaelle) continue;
            m_liste1.push_back(c);
            for (const CKelfLast& l : m.Lasten) {
                if (l.LastFallnummer != n) continue;
                const LastArt art = LastArtVon(l.LastTyp);
                m_rtf.ZelleInt(l.LastNummer);
                m_rtf.ZelleInt(l.LastFallnummer);
                m_rtf.BenutzerZelle(l.Lasttext);
                m_rtf.Zelle(art.art);
                m_rtf.ZelleRoh(art.dimension);
                m_rtf.ZelleZahl(l.Pza.GetValue());
                if (art.ende)
                    m_rtf.ZelleZahl(l.Pze.GetValue());
                else
                    m_rtf.ZelleRoh("-");
                m_rtf.Zelle(art.geometrie, l.Liste);
            }
        }
        m_rtf.TabellenEnde();
        BalkenEigengewichte();
        for (const std::int32_t c : m_liste1) {
            const int n = c - KapBelastung - TeilLastfall;
            if (teil[TeilGrafik2D]) WriteBild2D(KapBelastung / 10000, n, 1, 1);
            if (teil[TeilGrafik3D]) WriteBild3D(KapBelastung / 10000, n, 1, 1);
        }
    }

    if (teil[TeilLastkollektive]) {
        std::vector<int> kollektive;
        for (std::size_t i = start; i < m_codes.size() && m_codes[i] < KapBelastung + 10000; ++i) {
            const std::int32_t k = m_codes[i] - KapBelastung - TeilLastkollektiv;
            // A code of a combination that the position no longer has names nothing.
            if (k >= 1 && static_cast<std::size_t>(k) < m.Kollektive.size()) kollektive.push_back(k);
        }
        // The item without a single combination ticked (a selection made before the combinations
        // were formed) stands for all of them: a heading over an empty table reads as if there were none.
        if (kollektive.empty())
            for (std::size_t k = 1; k < m.Kollektive.size(); ++k) kollektive.push_back(static_cast<int>(k));
        if (kollektive.empty()) {
            Hinweis(Tr("Lastkollektive: die Position hat keine."));
            return;
        }
        m_rtf.Absatz(-4, "Lastkollektive");
        m_rtf.Tabelle(std::array{2.5, 4.0, 9.5});
        m_rtf.Kopf(true);
        for (const char* t : {"Kollektivnr.", "Nachweis", "Bildungskriterium"}) m_rtf.Zelle(t);
        m_rtf.Kopf(false);
        for (const int k : kollektive) {
            const CKelfKollektiv& kol = m.Kollektive[static_cast<std::size_t>(k)];
            m_rtf.ZelleInt(k);
            m_rtf.BenutzerZelle(kol.Name);
            m_rtf.BenutzerZelle(FormelMitPunkt(kol.Formel));
        }
        m_rtf.TabellenEnde();
    }
}

}  // namespace kelf::bericht
