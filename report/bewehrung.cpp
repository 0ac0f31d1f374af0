// The reinforcement chapter: selection pass over the chapter's codes, the
// notes, the basic-reinforcement table, the node-value tables of the load cases
// and combinations and their pictures.
//
// Case slots of the result array: load case l (from 1) is slot l - 1, the
// load-case extremum slot nLF, combination k slot nLF + k, the combination
// extremum slot nLF + nLK (nLK entries in the model's combination table, entry
// 0 standing for the extremum).

#include "report/bewehrung.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <span>

#include "common/materials/mate_handler.h"
#include "common/materials/mate_quelle.h"
#include "design/material/bem_norm.h"
#include "evaluation/ausgabe_kapitel.h"
#include "evaluation/nicht_bemessene_knoten.h"
#include "fem/calc/rechen_hinweise.h"
#include "fem/postproc/knoten_bemessung.h"
#include "model/kelf_data.h"
#include "model/kelf_norm_tabelle.h"
#include "report/ergebnis_kapitel.h"
#include "report/extremalwerte.h"
#include "report/nicht_bemessen_legende.h"
#include "report/rtf_schreiber.h"

namespace kelf::bericht {

namespace {

using namespace kelf::ausgabe;

constexpr int kKomponenten = 36;

// Maps a group of the chapter to its component in the result array. The bending groups yield 17 to
// 20 in the order bottom u, bottom v, top u, top v, so layer l is component 17 + l throughout this
// chapter; the shear groups yield 23 and 24. The -1 for every other group is what Waehle and
// Bilder test to pass a code over.
int KomponenteDerGruppe(std::int32_t gruppe) {
    switch (gruppe) {
        case KapBiegeUntenU:
            return 17;
        case KapBiegeUntenV:
            return 18;
        case KapBiegeObenU:
            return 19;
        case KapBiegeObenV:
            return 20;
        case KapSchubU:
            return 23;
        case KapSchubV:
            return 24;
        default:
            return -1;
    }
}

// Titles of the section tables. Components arrive here only from KomponenteDerGruppe with its -1
// filtered out, so the default branch stands for 24 alone.
const char* KomponentenName(int c) {
    switch (c) {
        case 17:
            return "as unten u";
        case 18:
            return "as unten v";
        case 19:
            return "as oben u";
        case 20:
            return "as oben v";
        case 23:
            return "as schub u";
        default:
            return "as schub v";
    }
}

// What the selection pass found.
struct Auswahl {
    // Index 0 is the extremum and index i the case numbered i, for all six vectors. The flags are
    // merged over all groups, so they tell which kind of table a case gets but not which group
    // asked for it; Bilder reads the codes again for that.
    std::vector<int> lfFlag, lkFlag;    // 0 none, 1 node values, -1 max/min per plate, 2 both
    std::vector<int> lfBild, lkBild;    // a picture item precedes the case in some group
    std::vector<std::set<int>> lfKomp;  // per load-case index: components selected
    std::vector<std::set<int>> lkKomp;
    // The position counts the model's list of section lines from 1 and is not the line's printed
    // number, which Schnitte looks up.
    std::vector<std::pair<int, int>> schnitte;  // (position s from 1, component)
    // Both biegung and schub hold for the whole chapter: once a code of such a group occurs, every
    // case with tables gets that table, even if the case itself was selected only in a group of
    // the other kind.
    bool ausgabepunkte = false, biegung = false, schub = false;
    bool kollektiveFehlen = false;  // combinations asked for, the position has none
};

// Writes one reinforcement chapter and is used for a single call of Schreibe. The selection in a_
// and the point list in punkte_ have to stand before any table is written, since the node lists,
// titles and headings depend on them. It keeps references to the request, the model and the
// writer, so these must outlive it.
class Kapitel {
public:
    // Dereferences the model and the writer without a test; SchreibeBewehrung has ruled out null
    // before. The initialisers use m_ for the later members, so m_ has to stay declared ahead of
    // them.
    explicit Kapitel(const BewehrungsKapitel& k)
        : k_(k),
          m_(*k.model),
          r_(*k.rtf),
          nLF_(m_.AnzahlLastfaelle),
          nLK_(static_cast<int>(m_.Kollektive.size())),
          norm_(kelf::BemNormVonModell(m_.Norm)),
          nichtBemessen_(nachweise::FindeNichtBemesseneKnoten(m_)) {}

    void Schreibe();

private:
    void Waehle();
    // Entry 0 of the basic reinforcement is a switch for the whole slab: unless its Eigene is 1,
    // Platte yields null for every plate and the node tables deduct nothing.
    bool Aktiv() const { return !m_.Grundbewehrung.empty() && m_.Grundbewehrung.front().Eigene == 1; }
    // The plate number is itself the index into the table. Null means that the plate has no basic
    // reinforcement to count, and callers then work with 0 deducted.
    const CKelfGrundbewehrung* Platte(int nr) const {
        if (!Aktiv() || nr < 0 || static_cast<std::size_t>(nr) >= m_.Grundbewehrung.size()) return nullptr;
        return &m_.Grundbewehrung[static_cast<std::size_t>(nr)];
    }
    // Hands its indices on unchecked. Where a node may be -1, as in the tables of maxima and
    // minima, ZahlAnKnoten does the range check and prints a dash.
    double Wert(int knoten, int slot, int c) const { return m_.Ergebnis.Get(knoten, slot, c); }
    void Grundbewehrung();
    void StatischeHoehen();
    void Einzelknoten();
    std::string Lage(const CKelfGrundbewehrung& g, std::size_t lage) const;
    void Kopf(int nr);
    std::vector<int> Knoten(int plattenNr) const;
    // Tells whether the node tables would get at least one row. Holes are left out just as the
    // tables leave them out; otherwise a slab whose only matching nodes belong to a hole would get
    // a table of its head alone.
    bool HatKnoten() const {
        return std::any_of(m_.Regionen.begin(), m_.Regionen.end(), [&](const CKelfRegion& r) {
            return r.LochinRegion.Get() == nullptr && !Knoten(r.RegionsNummer).empty();
        });
    }
    void Biegetabelle(int slot);
    void MaxMinKopf(bool schub, bool kolExtremum);
    void BiegeExtremum(int slot);
    void SchubExtremum(int slot);
    // The entry of plate p, position j, component c at the slot; null when there is none.
    const ExtremalWert* Ext(std::size_t p, std::size_t j, int c, int slot) const {
        return k_.extremal->Wert(p, j, c, slot);
    }
    void PositionsZellen(bool erste, std::size_t p, std::size_t j);
    void ZahlAnKnoten(int knoten, int slot, int c) {
        if (knoten < 0 || knoten >= m_.Ergebnis.GetNodeCount())
            r_.ZelleRoh("-");
        else
            r_.ZelleZahl(Wert(knoten, slot, c));
    }
    // Whether layer l (bottom u, bottom v, top u, top v) of a node is compression steel of a doubly
    // reinforced section under the case of a slot: the node designed again under that case's moments.
    bool Druck(int knoten, int slot, int l);
    // A required bending reinforcement, marked "D" where it is compression steel; a node not designed
    // (`roh`, the stored value, is the mark) reads "n. b.".
    void Biegewert(double wert, int knoten, int slot, int l, double roh);
    // The shear reinforcement cell of direction d: `laengs` the longitudinal alternative and `buegel`
    // the stirrups as printed, `laengsRoh` the stored alternative; "n. b." for a node not designed,
    // "n. z." after stirrups the plate is too thin for.
    std::string Schubzelle(int knoten, bool mitL, double laengs, double buegel, double laengsRoh,
                           const char* indexL, const char* indexW);
    // The legend of "n. b." and "n. z." where the slab has such nodes.
    void NichtBemessenLegende();
    // Under a bending table that marked a value.
    void DruckHinweis();
    void Schubtabelle(int slot);
    // The first cells of a node's second and further rows in the combinations' tables.
    void FolgeZeile(int knoten);
    // Under a shear table: where v_ed is not the node's own shear force.
    void VedHinweis();
    void Bilder(int nummer, bool schub, int lastfall);
    void Fall(int nummer, int lastfall, int flag);
    void Schnitte(int lastfall);
    // The tables of a case by its flag (2: the node values, then the maxima and minima).
    void Beide(int nummer, int lastfall, int flag);
    // Whether the load cases' (1) or the combinations' (0) part has anything selected.
    bool HatTeil(int lastfall) const;
    // An extremum (number 0) is never passed over as invalid, and without a callback every case
    // counts as valid.
    bool Ungueltig(int nummer, int lastfall) const {
        return nummer > 0 && k_.ungueltig && k_.ungueltig(nummer, lastfall);
    }

    // Entry 0 stands for the extremum and passes whatever its type. Combinations of a type above 2
    // get no tables or pictures of their own and are not considered by VedKollektiv.
    bool KollektivGilt(int k) const {
        return k == 0 || (k < nLK_ && m_.Kollektive[static_cast<std::size_t>(k)].Typ <= 2);
    }
    // The design combination whose design shear force is largest at the node: where no shear
    // reinforcement is needed it is the one the resistances are checked against. 0 when none.
    int VedKollektiv(int knoten) const {
        // The test for lk == 0 accepts the first valid combination even with a shear force of
        // zero; after that only a larger amount replaces it, so a tie keeps the lower number. With
        // 40, -55 and 55 for combinations 1 to 3 the result is 2.
        int lk = 0;
        double groesste = 0.0;
        for (int k = 1; k < nLK_; ++k) {
            if (!KollektivGilt(k) || knoten < 0 || knoten >= m_.Ergebnis.GetNodeCount()) continue;
            const double v = std::fabs(Wert(knoten, nLF_ + k, 7));
            if (lk == 0 || v > groesste) {
                lk = k;
                groesste = v;
            }
        }
        return lk;
    }
    // With nLF_ = 3 and nLK_ = 4, load case 2 is slot 1, the load-case extremum 3, combinations 1
    // to 3 are slots 4 to 6 and their extremum is 7. Combination entry 0 has no slot of its own,
    // as nLF_ + 0 is already the load-case extremum.
    int Slot(int nummer, int lastfall) const {
        if (lastfall == 1) return nummer == 0 ? nLF_ : nummer - 1;
        return nummer == 0 ? nLF_ + nLK_ : nLF_ + nummer;
    }

    const BewehrungsKapitel& k_;
    const CKelfData& m_;
    RtfSchreiber& r_;
    // The second count includes entry 0, so real combinations run from 1 to nLK_ - 1, and a value
    // of 0 or 1 means that there are none.
    int nLF_, nLK_;
    int norm_;
    nachweise::NichtBemesseneKnoten nichtBemessen_;
    Auswahl a_;
    // Node numbers of the output points, filled by Schreibe only when the selection restricts the
    // tables to them. Empty under that restriction means no rows at all, not all nodes.
    std::vector<int> punkte_;
    // Set by Beide while the second table of a case is written, so that Bilder draws nothing
    // twice.
    bool ohneBilder_ = false;
    // Holds the result for all four layers, in the order of components 17 to 20, so the four cells
    // of a row cost one new design of the node instead of four.
    std::map<std::pair<int, int>, std::array<bool, 4>> druck_;  // by node and slot
    bool druckMarkiert_ = false;                                // the table in work marked a value
    // Created by Druck on first need and kept for the rest of the chapter; a chapter without a
    // doubly reinforced node never opens it.
    std::unique_ptr<CMateQuelle> material_;
};

// Walks the chapter's codes once and records which case gets which tables, pictures and section
// tables. It relies on the ascending order: within a group the items for tables and pictures come
// before the cases, so what a case is to receive is already known when its code turns up.
void Kapitel::Waehle() {
    // One entry more than there are load cases, because index 0 is the extremum and load case l is
    // stored at l itself.
    a_.lfFlag.assign(static_cast<std::size_t>(nLF_) + 1, 0);
    a_.lfBild = a_.lfFlag;
    a_.lfKomp.assign(a_.lfFlag.size(), {});
    // Keeps index 0 even where the model has no combination table. Loops over these vectors
    // therefore test nLK_ > 1 as well, or they would take that one entry for an extremum.
    a_.lkFlag.assign(static_cast<std::size_t>(std::max(nLK_, 1)), 0);
    a_.lkBild = a_.lkFlag;
    a_.lkKomp.assign(a_.lkFlag.size(), {});
    bool alle = false, maxmin = false, bild = false;
    bool punkte = false, alleKnoten = false;  // some group asks for the output points / every node
    std::int32_t gruppe = 0;
    const auto& codes = *k_.codes;
    // Adds the wishes of the current group to what earlier groups asked for the same case. If one
    // group wants node values the flag becomes 1; if a later one wants maxima and minima for that
    // case it becomes 2, and no further group takes it back.
    const auto markiere = [&](std::vector<int>& flag, std::vector<int>& marke,
                              std::vector<std::set<int>>& komp, int i, int c) {
        const auto u = static_cast<std::size_t>(i);
        // Recorded even when the group asks for no table or picture, as a section table needs only
        // the case and the component.
        komp[u].insert(c);
        // 2: a group asks for both the node values and the maxima and minima.
        const bool knoten = alle || flag[u] == 1 || flag[u] == 2;
        const bool extrem = maxmin || flag[u] == -1 || flag[u] == 2;
        // Stays 0 when neither table is asked for. Such a case can still have pictures through its
        // mark or section tables through its component.
        flag[u] = knoten && extrem ? 2 : knoten ? 1 : extrem ? -1 : 0;
        if (bild) marke[u] = 1;
    };
    for (std::size_t i = k_.start; i < codes.size(); ++i) {
        const std::int32_t code = codes[i];
        // Nothing after this code can belong to the chapter, since the list is sorted.
        if (code >= KapNachweise) break;
        if (code <= KapBewehrung) continue;
        const CodeBedeutung b = Dekodiere(code);
        // A group's items hold for that group only.
        if (KapitelCode(code) != gruppe) alle = maxmin = false;
        gruppe = KapitelCode(code);
        if (b.art == CodeArt::Teil) {
            // Of these two, alle ends with its group while alleKnoten lasts to the end of the
            // pass: one group wanting every node lifts the restriction to the output points for
            // the whole chapter.
            if (b.teil == TeilTabelleAlles) alle = alleKnoten = true;
            if (b.teil == TeilTabelleExtremum) maxmin = true;
            if (b.teil == TeilGrafik2D || b.teil == TeilGrafik3D) bild = true;
            // Output points are a node-value table too, so alle is set as well to give the case
            // its flag; the restriction to the points is decided only after the loop.
            if (b.teil == TeilTabelleAusgabePunkte) punkte = alle = true;
        }
        const int c = KomponenteDerGruppe(KapitelCode(code));
        if (c < 0) continue;
        (c <= 20 ? a_.biegung : a_.schub) = true;
        // Codes of cases or lines the position no longer has are passed over.
        if (b.art == CodeArt::LastfallExtremum) markiere(a_.lfFlag, a_.lfBild, a_.lfKomp, 0, c);
        if (b.art == CodeArt::Lastfall && b.index >= 1 && b.index <= nLF_)
            markiere(a_.lfFlag, a_.lfBild, a_.lfKomp, b.index, c);
        // One entry in the combination table is only the extremum's place, hence <= 1. The wish is
        // remembered so that Schreibe can say why nothing is printed.
        if ((b.art == CodeArt::KollektivExtremum || b.art == CodeArt::Kollektiv) && nLK_ <= 1)
            a_.kollektiveFehlen = true;
        if (b.art == CodeArt::KollektivExtremum && nLK_ > 1) markiere(a_.lkFlag, a_.lkBild, a_.lkKomp, 0, c);
        if (b.art == CodeArt::Kollektiv && b.index >= 1 && b.index < nLK_)
            markiere(a_.lkFlag, a_.lkBild, a_.lkKomp, b.index, c);
        // The same line may be chosen in several groups or twice in one; duplicates are kept here
        // and removed by Schnitte.
        if (b.art == CodeArt::Schnitt && b.index >= 1 &&
            static_cast<std::size_t>(b.index) <= m_.Schnittlinien.GetCount())
            a_.schnitte.emplace_back(b.index, c);
    }
    // The rule of every result chapter: the output points alone when a group asks for them and no
    // group asks for every node value.
    a_.ausgabepunkte = punkte && !alleKnoten;
}

// Printed only with a bending group, once per chapter. Lengths are in cm: a plate of h = 20 with
// an axis distance of 3 gives d = 17.
void Kapitel::StatischeHoehen() {
    if (!a_.biegung) return;
    // The depth of each layer as the node design takes it: the thickness less the layer's axis
    // distance, the lever of every area the tables print.
    r_.Absatz(-4, "Statische Höhen der Biegebemessung");
    static constexpr double kB[] = {1.2, 1.8, 2.0, 2.0, 2.0, 2.0};
    r_.Tabelle(kB);
    r_.Kopf(true);
    for (const char* t : {"Platte", "h", "d unten u", "d unten v", "d oben u", "d oben v"}) r_.Zelle(t);
    // Starts the second row of the head. Cells fill the rows by the number of columns, so the six
    // titles above must be followed by exactly six units.
    r_.ZelleRoh("[-]");
    for (int i = 0; i < 5; ++i) r_.ZelleRoh("[cm]");
    r_.Kopf(false);
    for (const CKelfRegion& reg : m_.Regionen) {
        if (reg.IstLoch()) continue;
        const double h = reg.RegionDicke;
        r_.ZelleInt(reg.RegionsNummer);
        r_.ZelleZahl(h);
        // The order has to be that of the head: bottom u, bottom v, top u, top v.
        for (const double a : {reg.RegionCux, reg.RegionCuy, reg.RegionCox, reg.RegionCoy})
            r_.ZelleZahl(h - a);
    }
    r_.TabellenEnde();
    r_.Absatz(0, " ");
}

// Over a point support and under a point load the moments grow without bound as the mesh gets
// finer: the steel printed there is the peak over the node, not the value at the column's face, and
// the signer has to know it before reading it as the structure's.
void Kapitel::Einzelknoten() {
    // The notes concern bending steel alone, so a chapter with only shear goes without them.
    if (!a_.biegung) return;
    const std::vector<std::string> hinweise = fem::EinzelknotenHinweise(m_);
    for (const std::string& h : hinweise) r_.Absatz(0, h + ".");
    if (!hinweise.empty()) r_.Absatz(0, " ");
}

// Text of the basic reinforcement chosen in one layer: bar and spacing for input kind 2, mesh name
// for kind 3, a dash for any other. Stored indices refer to the name lists filled by
// LadeBewehrungsNamen; an index outside its list reads "?" and the table is still written.
std::string Kapitel::Lage(const CKelfGrundbewehrung& g, std::size_t lage) const {
    const auto name = [](const std::vector<std::string>& liste, int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= liste.size()) return std::string("?");
        return liste[static_cast<std::size_t>(index)];
    };
    switch (g.Eingabeart[lage]) {
        case 2:
            return StabText(name(k_.staebe, g.Durchmesser[lage]), g.Abstand[lage]);
        case 3:
            return name(k_.matten, g.Mattentyp[lage]);
        default:
            return "-";
    }
}

// Lists what is already laid, plate by plate, with the area of each layer. Only entries with a
// SchubModus above 0 get a row, and if no entry has one, title and table are both left out so that
// no empty head remains.
void Kapitel::Grundbewehrung() {
    const auto& gb = m_.Grundbewehrung;
    if (gb.empty() || std::none_of(gb.begin(), gb.end(), [](const auto& g) { return g.SchubModus > 0; }))
        return;
    r_.Absatz(-4, "Bewehrung ist zur verwendeten Grundbewehrung zuzulegen");
    static constexpr double kA[] = {1.2, 2.2, 1.5, 2.2, 1.5, 2.2, 1.5, 2.2, 1.5};
    r_.Tabelle(kA);
    r_.Kopf(true);
    // Ten texts for nine columns: "Nr." is the first cell of the second head row, and the loop
    // below fills the other eight with four pairs. A column added here needs a cell in both rows
    // and in each plate's row.
    for (const char* t : {"Platte", "unten u", "as", "unten v", "as", "oben u", "as", "oben v", "as", "Nr."})
        r_.Zelle(t);
    for (int i = 0; i < 4; ++i) {
        r_.Zelle("gewählt");
        r_.ZelleRoh("[cm²/m]");
    }
    r_.Kopf(false);
    for (const CKelfRegion& reg : m_.Regionen) {
        if (reg.LochinRegion.Get() != nullptr) continue;
        const int nr = reg.RegionsNummer;
        // The plate number indexes the table directly, so a plate without an entry is passed over
        // before the access.
        if (nr < 0 || static_cast<std::size_t>(nr) >= gb.size()) continue;
        const CKelfGrundbewehrung& g = gb[static_cast<std::size_t>(nr)];
        if (g.SchubModus <= 0) continue;
        r_.ZelleInt(nr);
        for (std::size_t l = 0; l < 4; ++l) {
            r_.BenutzerZelle(Lage(g, l));
            r_.ZelleZahl(g.AsVorhanden[l]);
        }
    }
    r_.TabellenEnde();
}

// Opens one of the four node tables and leaves it open; the matching table method writes the rows
// and ends it. Kind 1 is bending, 2 bending of the combination extremum, 3 shear, and any other
// number shear of the combination extremum. Rows written under it must have eleven cells.
void Kapitel::Kopf(int nr) {
    // "Knoten" takes 1.3 cm in the table font; narrower, it breaks into "Knote" and "n".
    static constexpr double kB1[] = {1.3, 2.2, 1.1, 1.5, 1.5, 1.5, 1.9, 1.9, 2.0, 2.0};
    // Eleven columns against ten above: the 2.2 cm of "Koordinaten" are split into 1.1 for X and
    // 1.1 for Y. Both rows add up to 16.9 cm, so their edges line up; a change to one width array
    // needs the same change in the other.
    static constexpr double kB2[] = {1.3, 1.1, 1.1, 1.1, 1.5, 1.5, 1.5, 1.9, 1.9, 2.0, 2.0};
    const bool sia = kelf::BemNormVonModell(m_.Norm) == design::NORM_SIA262;
    const char* paar1 = sia ? "{\\f2 t}\\sub cd" : "v\\sub Rdctmin";
    const char* paar2 = sia ? "v\\sub Rd" : "v\\sub Rdct";
    // Only the first resistance column changes its unit with the standard; under SIA 262 it is a
    // stress, while the second stays a force per length.
    const char* einheit = sia ? "[MN/m²]" : "[kN/m]";
    using Zeile = std::vector<std::pair<const char*, bool>>;  // text, translated
    // The flag of each pair decides between the translating cell and the raw one. The symbol of
    // SIA 262 is font markup and not a word, which is why its flag is !sia.
    Zeile eins, zwei;
    switch (nr) {
        case 1:
            eins = {{"Knoten", 1},    {"Koordinaten", 1}, {"Platte", 1},     {"m\\sub xx", 1},
                    {"m\\sub yy", 1}, {"m\\sub xy", 1},   {"as unten u", 1}, {"as unten v", 1},
                    {"as oben u", 1}, {"as oben v", 1}};
            zwei = {{"Nr.", 1},     {"X [m]", 1},   {"Y [m]", 1},   {"Nr.", 1},
                    {"[kNm/m]", 0}, {"[kNm/m]", 0}, {"[kNm/m]", 0}, {"[cm²/m]", 0},
                    {"[cm²/m]", 0}, {"[cm²/m]", 0}, {"[cm²/m]", 0}};
            break;
        case 2:
            eins = {{"Knoten", 1},    {"Koordinaten", 1}, {"Platte", 1}, {"LK", 1},      {"m\\sub xx", 1},
                    {"m\\sub yy", 1}, {"m\\sub xy", 1},   {"Lage", 1},   {"Richtg.", 1}, {"as", 1}};
            zwei = {{"Nr.", 1},     {"X [m]", 1},   {"Y [m]", 1}, {"Nr.", 1}, {"Nr.", 1},    {"[kNm/m]", 0},
                    {"[kNm/m]", 0}, {"[kNm/m]", 0}, {"[-]", 0},   {"[-]", 0}, {"[cm²/m]", 0}};
            break;
        case 3:
            // Under SIA 262 the two resistance columns hold τcd and vRd, as in the extremum's table.
            eins = {{"Knoten", 1},     {"Koordinaten", 1}, {"Platte", 1}, {"v\\sub x", 1},
                    {"v\\sub y", 1},   {"v\\sub ed", 1},   {paar1, !sia}, {paar2, 1},
                    {"as Schub u", 1}, {"as Schub v", 1}};
            zwei = {{"Nr.", 1},    {"X [m]", 1}, {"Y [m]", 1},  {"Nr.", 1},     {"[kN/m]", 0}, {"[kN/m]", 0},
                    {"[kN/m]", 0}, {einheit, 0}, {"[kN/m]", 0}, {"[cm²/m]", 0}, {"[cm²/m]", 0}};
            break;
        default:
            eins = {{"Knoten", 1},   {"Koordinaten", 1}, {"Platte", 1}, {"LK", 1},  {"v\\sub x", 1},
                    {"v\\sub y", 1}, {"v\\sub ed", 1},   {paar1, !sia}, {paar2, 1}, {"as Schub", 1}};
            zwei = {{"Nr.", 1},    {"X [m]", 1},  {"Y [m]", 1}, {"Nr.", 1},    {"Nr.", 1},    {"[kN/m]", 0},
                    {"[kN/m]", 0}, {"[kN/m]", 0}, {einheit, 0}, {"[kN/m]", 0}, {"[cm²/m]", 0}};
            break;
    }
    const auto zeile = [&](const Zeile& z) {
        for (const auto& [text, tr] : z) tr ? r_.Zelle(text) : r_.ZelleRoh(text);
    };
    r_.Tabelle(kB1);
    r_.Kopf(true);
    zeile(eins);
    // The second set of widths also applies to all rows that follow, so it has to come last.
    r_.Tabelle(kB2);
    r_.Kopf(true);
    zeile(zwei);
    r_.Kopf(false);
}

// Returns indices valid both in the model's node list and in the result array, because the loop
// stops at the shorter of the two. The output points are compared with the node's Nummer, not with
// its index. If only output points are wanted and the list is empty, no node is returned.
std::vector<int> Kapitel::Knoten(int plattenNr) const {
    std::vector<int> knoten;
    const int n = std::min<int>(static_cast<int>(m_.FEKnoten.size()), m_.Ergebnis.GetNodeCount());
    for (int i = 0; i < n; ++i) {
        const CKelfFEKnoten& fk = m_.FEKnoten[static_cast<std::size_t>(i)];
        if (fk.RegionsNummer != plattenNr) continue;
        if (a_.ausgabepunkte && std::find(punkte_.begin(), punkte_.end(), fk.Nummer) == punkte_.end())
            continue;
        knoten.push_back(i);
    }
    return knoten;
}

// Writes one row per node, or four for the combination extremum, where each layer may be governed
// by a different combination and the row shows that combination's moments. All plates share the
// one table that Kopf opened.
void Kapitel::Biegetabelle(int slot) {
    // The second condition matters for a model without combinations: nLK_ = 0 makes the first slot
    // sum equal to nLF_, and the load-case extremum would be taken for that of the combinations.
    const bool extremum = slot == nLF_ + nLK_ && nLK_ > 1;
    static constexpr const char* kLage[] = {"unten", "unten", "oben", "oben"};
    static constexpr const char* kRichtung[] = {"u", "v", "u", "v"};
    for (const CKelfRegion& reg : m_.Regionen) {
        if (reg.LochinRegion.Get() != nullptr) continue;
        const CKelfGrundbewehrung* g = Platte(reg.RegionsNummer);
        for (const int n : Knoten(reg.RegionsNummer)) {
            const CKelfFEKnoten& fk = m_.FEKnoten[static_cast<std::size_t>(n)];
            // The stored value is kept beside the reduced one, because the mark of a node not
            // designed can be recognised only before the deduction changes it.
            std::array<double, 4> as{}, roh{};
            for (std::size_t l = 0; l < 4; ++l) {
                roh[l] = Wert(n, slot, 17 + static_cast<int>(l));
                // For example, 5.2 required with 3.4 laid leaves 1.8 to add; 2.0 required leaves
                // 0, not a negative area.
                as[l] = NachGrundbewehrungAbzug(roh[l], g != nullptr ? g->AsVorhanden[l] : 0.0);
            }
            r_.ZelleInt(n);
            r_.ZelleZahl(fk.x);
            r_.ZelleZahl(fk.y);
            r_.ZelleInt(fk.RegionsNummer);
            if (!extremum) {
                for (int c = 1; c <= 3; ++c) r_.ZelleZahl(Wert(n, slot, c));
                for (std::size_t l = 0; l < 4; ++l) Biegewert(as[l], n, slot, static_cast<int>(l), roh[l]);
                continue;
            }
            for (std::size_t l = 0; l < 4; ++l) {
                if (l > 0) FolgeZeile(n);
                // Components 25 to 28 of the combination extremum hold the number of the
                // combination governing layer l, stored as a floating-point value like every
                // result.
                const int lk = static_cast<int>(Wert(n, slot, 25 + static_cast<int>(l)));
                r_.ZelleInt(lk);
                for (int c = 1; c <= 3; ++c) r_.ZelleZahl(Wert(n, nLF_ + lk, c));
                r_.Zelle(kLage[l]);
                r_.Zelle(kRichtung[l]);
                // A number that is no real combination is passed as slot -1, for which Druck
                // answers false: the area is printed but not marked.
                Biegewert(as[l], n, lk >= 1 && lk < nLK_ ? nLF_ + lk : -1, static_cast<int>(l), roh[l]);
            }
        }
    }
    r_.TabellenEnde();
    // Has to follow the end of the table, since it writes a paragraph.
    DruckHinweis();
}

// Answers from the cache where the node was already examined under this slot. The result array
// tells only that both faces carry steel, not whether one of them is in compression, hence the new
// design from the stored moments, components 1 to 3.
bool Kapitel::Druck(int knoten, int slot, int l) {
    // Invalid indices are expected here, such as slot -1 for a row without a governing
    // combination, and mean "not marked".
    if (knoten < 0 || slot < 0 || knoten >= m_.Ergebnis.GetNodeCount() || l < 0 || l > 3) return false;
    // Compression steel lies on a face whose direction carries tension steel on the other face in
    // the same case: where one of the two is empty, nothing needs designing again.
    const int richtung = l % 2;
    // For layer 3, top v, the direction is 1, and components 18 and 20 are compared. Most nodes
    // with steel on one face only end here without the costly design.
    if (!(Wert(knoten, slot, 17 + richtung) > 0.0 && Wert(knoten, slot, 19 + richtung) > 0.0)) return false;
    // A new entry starts with four times false. It stays so when the standard is unknown or the
    // node has no plate, and the attempt is not repeated for the other layers.
    const auto [it, neu] = druck_.try_emplace({knoten, slot});
    if (neu && static_cast<std::size_t>(knoten) < m_.FEKnoten.size()) {
        const int norm = kelf::BemNormVonModell(m_.Norm);
        const CKelfRegion* platte = m_.GetRegion(m_.FEKnoten[static_cast<std::size_t>(knoten)].RegionsNummer);
        if (norm >= 0 && platte != nullptr) {
            // The source is made only once a node really has to be designed again, and then serves
            // all later ones.
            if (!material_) material_ = std::make_unique<CMateQuelle>(theMateHandler());
            it->second =
                fem::postproc::Druckbewehrung(norm, *platte, Wert(knoten, slot, 1), Wert(knoten, slot, 2),
                                              Wert(knoten, slot, 3), *material_);
        }
    }
    return it->second[static_cast<std::size_t>(l)];
}

// Takes the value to print and the stored value separately, since the first may already be reduced
// by the basic reinforcement. The mark is tested first: it is a number as well and would otherwise
// be printed as an area.
void Kapitel::Biegewert(double wert, int knoten, int slot, int l, double roh) {
    // A marked node was not designed: its mark is no required steel, and nothing of it is
    // compression steel.
    if (roh == nachweise::kNichtBemessenKennung) {
        r_.ZelleRoh("n. b.");
        return;
    }
    // Steel fully covered by the basic reinforcement has the value 0 here and is not marked, so
    // the node is not designed again for it either.
    if (wert > 0.0 && Druck(knoten, slot, l)) {
        r_.ZelleRoh(Fest(wert, 2) + " D");
        druckMarkiert_ = true;
        return;
    }
    r_.ZelleZahl(wert);
}

// Explains the "D" once under each table that used it. The flag is cleared before writing, so the
// next table starts unmarked.
void Kapitel::DruckHinweis() {
    if (!druckMarkiert_) return;
    druckMarkiert_ = false;
    r_.Absatz(
        0,
        "D: Druckbewehrung eines doppelt bewehrten Querschnitts. Die Druckzone reicht an diesem Knoten "
        "nicht (x/d über der Grenze der Norm); die Druckseite braucht diese Bewehrung als Druckbewehrung, "
        "die Zugseite ist entsprechend verstärkt. Besser Plattendicke oder Betonfestigkeit erhöhen.");
}

// Writes the shear table: one row per node, or two for the combination extremum, one for each
// direction. Each cell shows either stirrups or the longitudinal alternative, and the plate's
// SchubModus decides whether the alternative may appear: 2 and 3 rule it out, 1 reduces it by the
// basic reinforcement.
void Kapitel::Schubtabelle(int slot) {
    const bool extremum = slot == nLF_ + nLK_ && nLK_ > 1;
    for (const CKelfRegion& reg : m_.Regionen) {
        if (reg.LochinRegion.Get() != nullptr) continue;
        const CKelfGrundbewehrung* g = Platte(reg.RegionsNummer);
        const int modus = g != nullptr ? g->SchubModus : 0;
        // Longitudinal shear reinforcement of direction d (0 u, 1 v), less the basic
        // reinforcement of both layers of that direction where the plate counts it.
        const auto laengs = [&](double roh, int d) {
            // Mode 1 can come only from an existing entry, as a plate without one has mode 0; the
            // access to g below depends on this. With 9.0 stored, 3.0 at the bottom and 2.5 at the
            // top, 3.5 remains.
            if (modus != 1) return roh;
            const auto u = static_cast<std::size_t>(d);
            return NachGrundbewehrungAbzug(roh, g->AsVorhanden[u] + g->AsVorhanden[u + 2]);
        };
        for (const int n : Knoten(reg.RegionsNummer)) {
            const CKelfFEKnoten& fk = m_.FEKnoten[static_cast<std::size_t>(n)];
            r_.ZelleInt(n);
            r_.ZelleZahl(fk.x);
            r_.ZelleZahl(fk.y);
            r_.ZelleInt(fk.RegionsNummer);
            if (!extremum) {
                r_.ZelleZahl(Wert(n, slot, 4));
                r_.ZelleZahl(Wert(n, slot, 5));
                for (const int c : {7, 34, 35}) r_.ZelleZahl(Wert(n, slot, c));
                for (int d = 0; d < 2; ++d) {
                    const double lRoh = Wert(n, slot, 21 + d);
                    const double l = laengs(lRoh, d);
                    const double w = Wert(n, slot, 23 + d);
                    // Longitudinal steel is named only if it and the stirrups both exceed 0.01,
                    // otherwise the cell shows the stirrups. If the basic reinforcement covers the
                    // longitudinal part entirely, l is 0 and the stirrups are printed too.
                    const bool mitL = modus != 2 && modus != 3 && l > 0.01 && w > 0.01;
                    r_.ZelleRoh(Schubzelle(n, mitL, l, w, lRoh, "l", "w"));
                }
                continue;
            }
            for (int d = 0; d < 2; ++d) {
                if (d > 0) FolgeZeile(n);
                const double w = Wert(n, slot, 23 + d);
                // Components 31 and 32 name the combinations governing the stirrups in u and v, 29
                // and 30 those governing the longitudinal alternative.
                const int lkW = static_cast<int>(Wert(n, slot, 31 + d));
                const double lRoh = Wert(n, slot, 21 + d);
                const double l = laengs(lRoh, d);
                // The alternative is also read under the combination that governs the stirrups.
                // The extremum slot alone could show longitudinal steel from one combination while
                // the governing one has none, so both must exceed 0.01.
                const double lg = laengs(Wert(n, nLF_ + lkW, 21 + d), d);
                const bool mitL = modus != 2 && modus != 3 && l > 0.01 && lg > 0.01;
                // The forces in the row must belong to the reinforcement printed, so the
                // combination follows the choice between longitudinal steel and stirrups.
                int lk = mitL ? static_cast<int>(Wert(n, slot, 29 + d)) : lkW;
                // Without shear reinforcement no combination is stored with it; the forces and
                // resistances are those of the combination with the largest design shear force.
                if (!mitL && !(w > 0.01)) lk = VedKollektiv(n);
                if (lk < 1 || lk >= nLK_) {
                    // Six dashes replace the combination number and five values. With the four
                    // leading cells and the reinforcement cell the row keeps its eleven.
                    for (int i = 0; i < 6; ++i) r_.ZelleRoh("-");
                } else {
                    const int s = nLF_ + lk;
                    r_.ZelleInt(lk);
                    for (const int c : {4, 5, 7, 34, 35}) r_.ZelleZahl(Wert(n, s, c));
                }
                r_.ZelleRoh(Schubzelle(n, mitL, l, w, lRoh, d == 0 ? "ul" : "vl", d == 0 ? "uw" : "vw"));
            }
        }
    }
    r_.TabellenEnde();
}

// The order of the tests counts: the mark comes before everything because it is stored in place of
// an area, and the thickness test applies to stirrups only, so a longitudinal value never gets "n.
// z.". A node outside the list has no plate and is printed without that test.
std::string Kapitel::Schubzelle(int knoten, bool mitL, double laengs, double buegel, double laengsRoh,
                                const char* indexL, const char* indexW) {
    // A marked node has no shear design: neither its stirrups nor a longitudinal alternative.
    if (buegel == nachweise::kNichtBemessenKennung || laengsRoh == nachweise::kNichtBemessenKennung)
        return "n. b.";
    if (mitL) return SchubText(laengs, indexL);
    const CKelfRegion* platte =
        knoten >= 0 && static_cast<std::size_t>(knoten) < m_.FEKnoten.size()
            ? m_.GetRegion(m_.FEKnoten[static_cast<std::size_t>(knoten)].RegionsNummer)
            : nullptr;
    if (platte != nullptr && nachweise::BuegelZuDuenn(norm_, platte->RegionDicke, buegel, laengsRoh))
        return SchubText(buegel, indexW) + " n. z.";
    return SchubText(buegel, indexW);
}

// Refers to the whole slab and not to the selected cases, as the nodes were collected in the
// constructor. The two notes are independent: one explains nodes without a design, the other
// plates too thin for stirrups.
void Kapitel::NichtBemessenLegende() {
    if (!nichtBemessen_.biegung.empty() || !nichtBemessen_.schub.empty())
        r_.Absatz(0, Tr(kNichtBemessenLegende));
    if (!nichtBemessen_.duenneSchub.empty())
        r_.Absatz(0, Tr("n. z. = nicht zulässig: Bügel nötig in einer Platte dünner als") + " " +
                         Fest(nichtBemessen_.schubMindestdickeCm, 0) + " cm (" +
                         nichtBemessen_.schubMindestdickeQuelle + "); " +
                         Tr("der Knoten ist nicht bemessen, der Wert zeigt nur die fehlende Bewehrung"));
}

// Fills the four cells ahead of the combination: the node number and blanks for X, Y and plate. In
// the first row of a node these four are written out.
void Kapitel::FolgeZeile(int knoten) {
    // A node's further rows carry its number: a page break between them leaves none without it.
    r_.ZelleInt(knoten);
    for (int i = 0; i < 3; ++i) r_.ZelleRoh(" ");
}

// Without support lines no v_ed is taken at a distance from one, so the note would explain
// nothing.
void Kapitel::VedHinweis() {
    if (m_.LagerLinien.empty()) return;
    r_.Absatz(0,
              "v{\\sub ed} an Lagerlinien: an Knoten im Streifen der Breite h (Plattendicke) neben einer "
              "Lagerlinie ist v{\\sub ed} die Querkraft im Abstand h von der Lagerlinie, wo sie kleiner ist "
              "als am Knoten, denn bei direkter Lagerung wird die Querkraft im Schnitt neben dem Auflager "
              "bemessen, nicht an der Lagerlinie selbst. Dort ist v{\\sub ed} kleiner als die Querkräfte "
              "v{\\sub x}, v{\\sub y} derselben Zeile.");
}

// Opens the table of maxima and minima for BiegeExtremum or SchubExtremum, which fill and end it.
// The table has nine columns, or ten with the combination number.
void Kapitel::MaxMinKopf(bool schub, bool kolExtremum) {
    static constexpr double kC[] = {1.3, 1.3, 1.4, 2.0, 2.0, 2.0, 2.0, 2.0, 2.0};
    // Both layouts are 16.0 cm wide; the room for the combination column comes from the third
    // column and the six to its right.
    static constexpr double kD[] = {1.3, 1.3, 1.0, 1.0, 1.9, 1.9, 1.9, 1.9, 1.9, 1.9};
    const bool sia = kelf::BemNormVonModell(m_.Norm) == design::NORM_SIA262;
    // The arrays differ in length and so in type; both branches are turned into spans to give the
    // conditional one common type.
    r_.Tabelle(kolExtremum ? std::span<const double>(kD) : std::span<const double>(kC));
    r_.Kopf(true);
    for (const char* t : {"Platte", "Lage", "max/"}) r_.Zelle(t);
    if (kolExtremum) r_.Zelle("LK");
    if (!schub) {
        for (const char* t : {"m\\sub xx", "m\\sub yy", "m\\sub xy", "Lage", "Richtg.", "as"}) r_.Zelle(t);
    } else {
        for (const char* t : {"v\\sub x", "v\\sub y", "v\\sub ed"}) r_.Zelle(t);
        sia ? r_.ZelleRoh("{\\f2 t}\\sub cd") : r_.Zelle("v\\sub Rdctmin");
        r_.Zelle(sia ? "v\\sub Rd" : "v\\sub Rdct");
        r_.Zelle("as Schub");
    }
    // From here the cells belong to the second head row. Texts continue downwards, "max/" over
    // "min" and "LK" over "Nr.", so the optional column has to be added in both rows.
    for (const char* t : {"[-]", "[-]"}) r_.ZelleRoh(t);
    r_.Zelle("min");
    if (kolExtremum) r_.Zelle("Nr.");
    if (!schub) {
        for (const char* t : {"[kNm/m]", "[kNm/m]", "[kNm/m]", "[-]", "[-]", "[cm²/m]"}) r_.ZelleRoh(t);
    } else {
        for (const char* t : {"[kN/m]", "[kN/m]", "[kN/m]", sia ? "[MN/m²]" : "[kN/m]", "[kN/m]", "[cm²/m]"})
            r_.ZelleRoh(t);
    }
    r_.Kopf(false);
}

// Always writes two cells, blank ones in the further rows of a group. Position 0 is the interior
// of the plate and position j its boundary entry j - 1, hence the shifted index below.
void Kapitel::PositionsZellen(bool erste, std::size_t p, std::size_t j) {
    if (!erste) {
        r_.ZelleRoh(" ");
        r_.ZelleRoh(" ");
        return;
    }
    // The list of plate numbers runs parallel to the extreme values: p is a place in both, not a
    // plate number.
    const int nr = k_.extremal->ExtremalPlatten[p];
    r_.ZelleInt(nr);
    if (j == 0) {
        r_.Zelle("im Feld");
        return;
    }
    int linie = 0;
    for (const CKelfRegion& reg : m_.Regionen)
        if (reg.RegionsNummer == nr && j <= static_cast<std::size_t>(CKelfRegion::kMaxLinien))
            linie = reg.RegLinienNummer[j - 1];
    r_.ZelleRoh(MitZahl(Tr("auf L%d"), linie));
}

// Per plate and position it writes four rows for the maxima and four for the minima, one per
// layer. The moments beside an area are those at the node where the extreme occurs, not the
// extremes of the moments themselves.
void Kapitel::BiegeExtremum(int slot) {
    const bool kolExtremum = slot == nLF_ + nLK_ && nLK_ > 1;
    static constexpr const char* kLage[] = {"unten", "unten", "oben", "oben"};
    static constexpr const char* kRichtung[] = {"u", "v", "u", "v"};
    const auto& ew = k_.extremal->Extremalwerte;
    for (std::size_t p = 0; p < ew.size(); ++p) {
        for (std::size_t j = 0; j < ew[p].size(); ++j) {
            for (int mx = 1; mx >= 0; --mx) {
                for (int l = 0; l < 4; ++l) {
                    // Only the group's first row names the plate and the place.
                    r_.ZeilenZusammen(l < 3);
                    PositionsZellen(l == 0, p, j);
                    r_.Zelle(mx ? "max" : "min");
                    const ExtremalWert* e = Ext(p, j, 17 + l, slot);
                    // A line on which no element edge lies has no extreme and no node.
                    const int knoten = e == nullptr ? -1 : (mx ? e->MaxKnoten : e->MinKnoten);
                    // The case whose moments are shown. At the combination extremum it is replaced
                    // by the governing combination; -1 turns the moments into dashes and keeps
                    // Druck from marking the value.
                    int fall = slot;
                    if (kolExtremum) {
                        const ExtremalWert* g = Ext(p, j, 25 + l, slot);
                        if (knoten < 0 || g == nullptr) {
                            r_.ZelleRoh("-");
                            fall = -1;
                        } else {
                            // This entry belongs to components 25 to 28, so its values are
                            // combination numbers, read for the same maximum or minimum as the
                            // area.
                            const int lk = static_cast<int>(mx ? g->MaxWert : g->MinWert);
                            r_.ZelleInt(lk);
                            fall = nLF_ + lk;
                        }
                    }
                    for (int c = 1; c <= 3; ++c) ZahlAnKnoten(fall < 0 ? -1 : knoten, fall, c);
                    r_.Zelle(kLage[l]);
                    r_.Zelle(kRichtung[l]);
                    if (knoten < 0)
                        r_.ZelleRoh("-");
                    else
                        Biegewert(mx ? e->MaxWert : e->MinWert, knoten, fall, l,
                                  mx ? e->MaxWert : e->MinWert);
                }
            }
        }
    }
    r_.TabellenEnde();
    DruckHinweis();
}

// Per plate and position it writes two rows each for maximum and minimum, one per direction. The
// extremes of longitudinal steel, stirrups and design shear force may lie at three different
// nodes; the code first chooses what to print and then the node whose forces go with it.
void Kapitel::SchubExtremum(int slot) {
    const bool kolExtremum = slot == nLF_ + nLK_ && nLK_ > 1;
    // Includes the load-case extremum, whose slot is nLF_ itself.
    const bool lastfaelle = slot <= nLF_;
    const auto& ew = k_.extremal->Extremalwerte;
    for (std::size_t p = 0; p < ew.size(); ++p) {
        for (std::size_t j = 0; j < ew[p].size(); ++j) {
            for (int mx = 1; mx >= 0; --mx) {
                for (int d = 0; d < 2; ++d) {
                    r_.ZeilenZusammen(d == 0);
                    PositionsZellen(d == 0, p, j);
                    r_.Zelle(mx ? "max" : "min");
                    const ExtremalWert* eL = Ext(p, j, 21 + d, slot);
                    const ExtremalWert* eW = Ext(p, j, 23 + d, slot);
                    const ExtremalWert* eV = Ext(p, j, 7, slot);
                    const auto knoten = [&](const ExtremalWert* e) {
                        return e == nullptr ? -1 : (mx ? e->MaxKnoten : e->MinKnoten);
                    };
                    const auto wert = [&](const ExtremalWert* e) {
                        return e == nullptr ? 0.0 : (mx ? e->MaxWert : e->MinWert);
                    };
                    const int nL = knoten(eL), nW = knoten(eW), nV = knoten(eV);
                    // Six dashes, or seven with the combination column, complete the three cells
                    // already written to nine or ten.
                    if (nL < 0 && nW < 0) {
                        // No element edge on this line: nothing to show.
                        for (int i = 0; i < (kolExtremum ? 7 : 6); ++i) r_.ZelleRoh("-");
                        continue;
                    }
                    const double L = wert(eL), W = wert(eW);
                    const ExtremalWert* gW = kolExtremum ? Ext(p, j, 31 + d, slot) : nullptr;
                    const int lkW = static_cast<int>(wert(gW));
                    const int gFall = kolExtremum ? nLF_ + lkW : slot;
                    // The longitudinal alternative at the node of the extreme stirrups, under the
                    // case governing them. Only if it exceeds 0.01 too may the row show
                    // longitudinal steel.
                    const double G = nW >= 0 ? Wert(nW, gFall, 21 + d) : 0.0;
                    bool mitL = L > 0.01 && G > 0.01;
                    if (mitL) {
                        // Without a basic reinforcement of its own, a maximum outside the
                        // combination extremum shows the longitudinal value only if it is the
                        // larger number: 12.4 against 8.1 stirrups prints 12.4, while 6.0 against
                        // 8.1 prints the stirrups. With one, the mode of the plate decides and
                        // only 0 admits it.
                        if (!Aktiv()) {
                            if (mx && !kolExtremum) mitL = L > W;
                        } else {
                            const int platte = m_.FEKnoten[static_cast<std::size_t>(nL)].RegionsNummer;
                            const CKelfGrundbewehrung* g = Platte(platte);
                            mitL = g == nullptr || g->SchubModus == 0;
                        }
                    }
                    // The node whose forces are printed: that of the longitudinal steel if shown,
                    // otherwise for load cases that of the extreme design shear force. For
                    // combinations it is the stirrups' node from 0.01 upwards and the shear
                    // force's node below that.
                    const int nR = mitL ? nL : (lastfaelle ? nV : (W >= 0.01 ? nW : nV));
                    // Takes the node of the printed value, which need not be the one whose forces
                    // follow, because the plate thickness is looked up there.
                    const std::string text = Schubzelle(mitL ? nL : nW, mitL, L, W,
                                                        mitL ? L : (nW >= 0 ? Wert(nW, gFall, 21 + d) : 0.0),
                                                        d == 0 ? "ul" : "vl", d == 0 ? "uw" : "vw");
                    if (kolExtremum) {
                        // The combination slot holds each component's largest value of its own: the
                        // forces and resistances of a row are those of its governing combination.
                        int lk = 0;
                        // Without reinforcement there is no governing combination to read, so the
                        // one with the largest design shear force at the node takes its place, as
                        // in the node table.
                        if (W <= 0.01 && !mitL) {
                            lk = VedKollektiv(nR);
                        } else {
                            const ExtremalWert* g = mitL ? Ext(p, j, 29 + d, slot) : gW;
                            lk = static_cast<int>(wert(g));
                        }
                        if (lk < 1 || lk >= nLK_) {
                            for (int i = 0; i < 6; ++i) r_.ZelleRoh("-");
                        } else {
                            r_.ZelleInt(lk);
                            for (const int c : {4, 5, 7, 34, 35}) ZahlAnKnoten(nR, nLF_ + lk, c);
                        }
                        r_.ZelleRoh(text);
                        continue;
                    }
                    ZahlAnKnoten(nR, slot, 4);
                    ZahlAnKnoten(nR, slot, 5);
                    for (const int c : {7, 34, 35}) ZahlAnKnoten(nR, slot, c);
                    r_.ZelleRoh(text);
                }
            }
        }
    }
    r_.TabellenEnde();
}

// Splits flag 2 into two calls, since Fall writes one kind of table at a time.
void Kapitel::Beide(int nummer, int lastfall, int flag) {
    if (flag != 2) {
        Fall(nummer, lastfall, flag);
        return;
    }
    Fall(nummer, lastfall, 1);
    // The pictures of the case stand with its node values once.
    ohneBilder_ = true;
    Fall(nummer, lastfall, -1);
    ohneBilder_ = false;
}

// Draws the pictures of one case for either the bending or the shear groups. It walks the codes
// again because the merged flags no longer tell which group wanted a picture, and in two or three
// dimensions.
void Kapitel::Bilder(int nummer, bool schub, int lastfall) {
    if (ohneBilder_) return;
    bool zweiD = false, dreiD = false;
    // One v_ed picture per call and kind of view, drawn ahead of the first shear picture, however
    // many shear groups are selected.
    bool ved2D = true, ved3D = true;
    // Per pair of directions, whether a picture already drawn makes the other direction's picture
    // superfluous. Flat and spatial views are tracked apart, as each has its own settings.
    std::array<bool, 2> stopp2D{}, stopp3D{};
    std::int32_t letzte = 0;
    const auto& codes = *k_.codes;
    for (std::size_t i = k_.start; i < codes.size(); ++i) {
        const std::int32_t code = codes[i];
        if (code >= KapNachweise) break;
        const CodeBedeutung b = Dekodiere(code);
        // A picture item holds for its own group only. The items precede the cases in the sorted
        // list, so they are known again before the next group's first case.
        if (KapitelCode(code) != letzte) zweiD = dreiD = false;
        letzte = KapitelCode(code);
        if (b.art == CodeArt::Teil && b.teil == TeilGrafik2D) zweiD = true;
        if (b.art == CodeArt::Teil && b.teil == TeilGrafik3D) dreiD = true;
        const std::int32_t gruppe = KapitelCode(code);
        // Groups without a component are passed over. The comparison splits bending from shear and
        // requires the shear codes to sort after all bending codes.
        if (KomponenteDerGruppe(gruppe) < 0 || (gruppe >= KapSchubU) != schub) continue;
        const bool trifft = lastfall == 1 ? (nummer == 0 ? b.art == CodeArt::LastfallExtremum
                                                         : b.art == CodeArt::Lastfall && b.index == nummer)
                                          : (nummer == 0 ? b.art == CodeArt::KollektivExtremum
                                                         : b.art == CodeArt::Kollektiv && b.index == nummer);
        if (!trifft || (lastfall == 0 && !KollektivGilt(nummer))) continue;
        // Bending pairs: bottom (u, v) and top (u, v); shear: one pair.
        const std::size_t paar = schub ? 0 : (gruppe >= KapBiegeObenU ? 1 : 0);
        // True when the grid output is switched on and this picture's settings have DrawTyp 2. The
        // first group of a pair is then drawn and the second skipped: with bottom u drawn this
        // way, bottom v gets no picture. A picture without stored settings never has this effect.
        const auto raster = [&](const std::map<std::int32_t, CKelfDarstellung>& karte, std::int32_t item) {
            const auto it = karte.find(item);
            return m_.AusgabeRasterUV != 0 && it != karte.end() && it->second.DrawTyp == 2;
        };
        const auto zeichne = [&](bool& ved, std::array<bool, 2>& stopp,
                                 const std::function<void(int, int, int)>& f,
                                 const std::map<std::int32_t, CKelfDarstellung>& karte, std::int32_t item) {
            // Without a callback for this view nothing is drawn, and the marks stay untouched.
            if (!f) return;
            if (schub && ved && m_.AusgabeSchubMitVed != 0) {
                f(90, nummer, lastfall);
                ved = false;
            }
            if (stopp[paar]) return;
            f(gruppe / 10000, nummer, lastfall);
            if (raster(karte, item)) stopp[paar] = true;
        };
        if (zweiD) zeichne(ved2D, stopp2D, k_.bild2D, m_.Ausgabe2D, gruppe + TeilGrafik2D);
        if (dreiD) zeichne(ved3D, stopp3D, k_.bild3D, m_.Ausgabe3D, gruppe + TeilGrafik3D);
    }
}

// Writes title, tables and pictures of one case for flag 1 or -1; Beide has already split flag 2.
// The head chosen here must suit the rows that follow, as head and table method share one open
// table. Where a table cannot be written, a note gives the reason and the pictures still appear.
void Kapitel::Fall(int nummer, int lastfall, int flag) {
    const int slot = Slot(nummer, lastfall);
    // Slot numbers alone do not settle this, so it is taken from the case; it selects the heads
    // with the combination column.
    const bool kolExtremum = lastfall == 0 && nummer == 0;
    std::string titel;
    const char* art = flag == -1         ? "max/min pro Platte"
                      : a_.ausgabepunkte ? "Werte der Ausgabepunkte"
                                         : "alle Knotenwerte";
    if (lastfall == 1) {
        titel = nummer == 0 ? Tr("Lastfälle Extremum ") : MitZahl(Tr("Lastfall %d "), nummer);
        titel += Tr(art) + " " + Tr("(Beachte Ausgabe erfolgt für charakteristische Schnittgrößen)");
    } else {
        titel = (nummer == 0 ? Tr("Lastkollektive Extremum ") : MitZahl(Tr("Lastkollektiv %d "), nummer)) +
                Tr(art);
    }
    r_.Absatz(-4, titel);
    if (flag == -1) {
        // The extremes are optional in the request. The table methods read them without a test, so
        // this branch has to come first.
        if (k_.extremal == nullptr) {
            k_.hinweis(Tr("Tabelle nicht enthalten (keine Extremwerte je Platte berechnet): ") + titel);
            if (a_.biegung) Bilder(nummer, false, lastfall);
            r_.Absatz(0, "");
            if (a_.schub) Bilder(nummer, true, lastfall);
            return;
        }
        if (a_.biegung) {
            MaxMinKopf(false, kolExtremum);
            BiegeExtremum(slot);
            Bilder(nummer, false, lastfall);
            r_.Absatz(0, "");
        }
        if (a_.schub) {
            // A combination's two tables carry the title each, a load case's share it.
            if (lastfall == 0 && a_.biegung) r_.Absatz(-4, titel);
            MaxMinKopf(true, kolExtremum);
            SchubExtremum(slot);
            VedHinweis();
            Bilder(nummer, true, lastfall);
        }
        return;
    }
    if (!HatKnoten()) {
        // A table of its head alone reads as if the values were missing: one line says why.
        k_.hinweis(Tr("Tabelle") + " " + OhneZeilenGrund(a_.ausgabepunkte, punkte_.empty(), false));
        if (a_.biegung) Bilder(nummer, false, lastfall);
        r_.Absatz(0, "");
        if (a_.schub) Bilder(nummer, true, lastfall);
        return;
    }
    if (a_.biegung) {
        Kopf(kolExtremum ? 2 : 1);
        Biegetabelle(slot);
        Bilder(nummer, false, lastfall);
        r_.Absatz(0, "");
    }
    if (a_.schub) {
        Kopf(kolExtremum ? 4 : 3);
        Schubtabelle(slot);
        VedHinweis();
        Bilder(nummer, true, lastfall);
    }
}

// Writes the section tables after the cases of a part. A line is combined only with cases selected
// for the same component: a line chosen under bottom u gets no table for a case chosen solely
// under top v.
void Kapitel::Schnitte(int lastfall) {
    auto schnitte = a_.schnitte;
    // Sorting brings equal pairs together, which unique needs, and orders the output by line and
    // then by component.
    std::sort(schnitte.begin(), schnitte.end());
    schnitte.erase(std::unique(schnitte.begin(), schnitte.end()), schnitte.end());
    const auto& komp = lastfall == 1 ? a_.lfKomp : a_.lkKomp;
    for (const auto& [s, c] : schnitte) {
        // Turns the position in the list into the number printed in the title; the callback
        // further down is given the position again.
        int nr = 0, pos = 0;
        for (const CKelfSchnittlinie& l : m_.Schnittlinien)
            if (++pos == s) nr = l.Nummer;
        for (std::size_t i = 0; i < komp.size(); ++i) {
            const int fall = static_cast<int>(i);
            if (!komp[i].contains(c) || (lastfall == 0 && nLK_ <= 1) || Ungueltig(fall, lastfall)) continue;
            std::string titel =
                MitZahl(Tr(lastfall == 1 ? "Schnitt Nr=%d Lastfall " : "Schnitt Nr=%d Lastkollektiv "), nr);
            titel += fall == 0 ? Tr("Extremum ") : MitZahl(Tr("Nr=%d "), fall);
            r_.Absatz(-4, titel + Tr(KomponentenName(c)));
            // The callback expects the slot of the result array, not the case number, unlike the
            // picture callbacks.
            if (k_.schnittwerte)
                k_.schnittwerte(Slot(fall, lastfall), s, c);
            else
                k_.hinweis(Tr("Tabelle nicht enthalten (keine Schnittwerte vorhanden): ") + titel);
        }
    }
}

// Decides whether a part gets its heading. It covers the three ways a case can lead to output,
// namely tables, pictures and section tables, and so has to follow any change of these conditions
// in Schreibe or Schnitte; otherwise a part would lose its heading and its contents.
bool Kapitel::HatTeil(int lastfall) const {
    const auto& flag = lastfall == 1 ? a_.lfFlag : a_.lkFlag;
    const auto& bild = lastfall == 1 ? a_.lfBild : a_.lkBild;
    const auto& komp = lastfall == 1 ? a_.lfKomp : a_.lkKomp;
    if (lastfall == 0 && nLK_ <= 1) return false;
    for (std::size_t i = 0; i < flag.size(); ++i) {
        if (lastfall == 0 && !KollektivGilt(static_cast<int>(i))) continue;
        if (flag[i] != 0 || (bild[i] != 0 && !komp[i].empty())) return true;
        for (const auto& [s, c] : a_.schnitte)
            if (komp[i].contains(c)) return true;
    }
    return false;
}

// Runs the chapter in a fixed order: selection, point list, load cases, combinations. Within a
// part the cases come first and the section tables after them.
void Kapitel::Schreibe() {
    Waehle();
    // The list is read before HatKnoten or a table asks for nodes. If the model names no points it
    // stays empty and Fall writes a note in place of the table.
    if (a_.ausgabepunkte && !m_.ListeAusKnoten.empty()) punkte_ = CKelfData::ParseListe(m_.ListeAusKnoten);
    // The reinforcement of the load cases (from characteristic values) and that of the combinations
    // (design values) stand in chapters of their own, each saying which it holds.
    bool erster = true;
    const auto kopf = [&](int lastfall) {
        r_.Absatz(-3, lastfall == 1 ? "Bewehrung der Lastfälle (charakteristisch)"
                                    : "Bewehrung der Lastkollektive (Bemessung)");
        // The explanations and the general tables hold for both parts and stand once, under
        // whichever heading comes first; with only combinations selected that is theirs.
        if (!erster) return;
        erster = false;
        if (a_.schub) {
            r_.Absatz(0, "Index w bei Schubbewehrung = Schubbewehrung durch senkrechte Bügel");
            r_.Absatz(0, "Index l bei Schubbewehrung = Schubbewehrung durch angegebene Längsbewehrung");
        }
        NichtBemessenLegende();
        if (a_.schub) r_.Absatz(0, " ");
        StatischeHoehen();
        Einzelknoten();
        Grundbewehrung();
        r_.Absatz(0, " ");
    };

    // Every marked case gets its pictures, with its tables or on its own.
    const auto fall = [&](int nummer, int lastfall) {
        const auto u = static_cast<std::size_t>(nummer);
        const auto& flag = lastfall == 1 ? a_.lfFlag : a_.lkFlag;
        const auto& bild = lastfall == 1 ? a_.lfBild : a_.lkBild;
        const auto& komp = lastfall == 1 ? a_.lfKomp : a_.lkKomp;
        // The callback is asked only about a case that would print something, not about every case
        // of the model.
        if ((flag[u] != 0 || (bild[u] != 0 && !komp[u].empty())) && Ungueltig(nummer, lastfall)) return;
        if (flag[u] != 0) {
            Beide(nummer, lastfall, flag[u]);
        } else if (bild[u] != 0 && !komp[u].empty()) {
            if (a_.biegung) Bilder(nummer, false, lastfall);
            r_.Absatz(0, "");
            if (a_.schub) Bilder(nummer, true, lastfall);
        }
    };
    if (HatTeil(1)) {
        kopf(1);
        for (int l = 0; l <= nLF_; ++l) fall(l, 1);
        Schnitte(1);
    }
    // Must stand before the return below: without combinations HatTeil(0) is false, and the note
    // would never be written.
    if (a_.kollektiveFehlen)
        k_.hinweis(
            Tr("Tabellen und Bilder der Lastkollektive nicht enthalten: die Position hat keine "
               "Lastkollektive."));
    if (!HatTeil(0)) return;
    kopf(0);
    // The vector has at least one entry even without combinations, so its size alone does not show
    // that there is an extremum to print.
    for (int k = 0; k < static_cast<int>(a_.lkFlag.size()) && nLK_ > 1; ++k)
        if (KollektivGilt(k)) fall(k, 0);
    Schnitte(0);
}

}  // namespace

// The spacing is given in mm and printed in cm with one decimal: 150 becomes 15.
std::string StabText(const std::string& stab, int abstandMm) {
    return "Ø" + stab + ",s=" + Fest(abstandMm * 0.1, 1);
}

// Never negative: where more is laid than required, nothing is to be added, and the surplus is not
// carried over to another layer.
double NachGrundbewehrungAbzug(double erforderlich, double vorhanden) {
    return std::max(erforderlich - vorhanden, 0.0);
}

std::string SchubText(double wert, const char* index) {
    return Fest(wert, 2) + "," + index;
}

// Reads the bar names from the material database. Their order is part of the result, because the
// basic reinforcement stores a bar as an index into this list; sorting or filtering it would print
// other diameters.
std::vector<std::string> StabNamenAusDatenbank(const MeldungsSenke& melde) {
    CMateHandler datenbank(true);
    datenbank.melde = melde;
    std::vector<std::string> namen;
    datenbank.GetObjekte("Bewehrung", "Betonstahl", "DIN 488", namen);
    return namen;
}

// Fills the two name lists that Lage looks up and has to run before the chapter is written, or
// chosen bars and meshes read "?". The model stores the mesh standard as an index into the
// database's list of standards.
void LadeBewehrungsNamen(const CKelfData& model, BewehrungsKapitel& k) {
    k.staebe = StabNamenAusDatenbank(model.m_melde);
    // Cleared first, so that an index outside the standards leaves no names of an earlier call
    // behind.
    k.matten.clear();
    CMateHandler datenbank(true);
    datenbank.melde = model.m_melde;
    std::vector<std::string> normen;
    datenbank.GetNormen("Bewehrung", "Lagermatten", normen);
    if (model.IDLagerMatte >= 0 && static_cast<std::size_t>(model.IDLagerMatte) < normen.size())
        datenbank.GetObjekte("Bewehrung", "Lagermatten", normen[static_cast<std::size_t>(model.IDLagerMatte)],
                             k.matten);
}

// Writes nothing if the writer, the model or the codes are null. The extremes may be null, and the
// callbacks for pictures, section tables and invalid cases may be unset, as each is tested before
// use; hinweis is called without a test and has to be set.
void SchreibeBewehrung(const BewehrungsKapitel& k) {
    if (k.rtf == nullptr || k.model == nullptr || k.codes == nullptr) return;
    Kapitel(k).Schreibe();
}

}  // namespace kelf::bericht
