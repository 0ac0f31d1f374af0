// The result chapters' structure: selection, headings, the order of tables,
// pictures and section tables, and the bodies of the internal-force tables.

#include "report/ergebnis_kapitel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "evaluation/ausgabe_kapitel.h"
#include "model/kelf_data.h"

namespace kelf::bericht {

using namespace kelf::ausgabe;

namespace {

// Any chapter code other than the three named here gets the heading of the averaged reactions, so
// a new chapter needs a case of its own.
const char* Ueberschrift(std::int32_t kapitel) {
    switch (kapitel) {
        case KapSchnittgroessen:
            return "Schnittgrößen";
        case KapAuflagerkraefte:
            return "Auflagerkräfte";
        case KapAuflagerreaktionen:
            return "Auflagerreaktionen";
        default:
            return "Gemittelte Auflagerreaktionen";
    }
}

// The words that name a kind in the headings of its section tables.
const char* SchnittWort(int art) {
    // The position in the array is the kind number, so the two empty entries hold places 6 and 7
    // and must stay: without them kind 8 would no longer read "Auflagerkraft az".
    static constexpr std::array<const char*, 17> kWorte = {"Verschiebung",
                                                           "Moment mxx",
                                                           "Moment myy",
                                                           "Moment mxy",
                                                           "Querkraft vx",
                                                           "Querkraft vy",
                                                           "",
                                                           "",
                                                           "Auflagerkraft az",
                                                           "Auflagermoment rx",
                                                           "Auflagermoment ry",
                                                           "Auflagereaktion az",
                                                           "Auflagereaktion rx",
                                                           "Auflagereaktion ry",
                                                           "gem. Auflagereaktion az",
                                                           "gem. Auflagereaktion rx",
                                                           "gem. Auflagereaktion ry"};
    // A kind outside 0 to 16 gives an empty text instead of a read past the array, so Schnitte can
    // append the result without a check; the title then ends after the case.
    return art >= 0 && art < static_cast<int>(kWorte.size()) ? kWorte[static_cast<std::size_t>(art)] : "";
}

}  // namespace

const char* const kOhneFaelle =
    "Tabellen und Bilder nicht enthalten, da weder ein Lastfall noch ein Lastkollektiv (oder ihr "
    "Extremum) zur Ausgabe gewählt ist.";

// The extremum is tested first, so `punkte` changes only the title of a node-value table. For load
// case 2 with all nodes the text before translation is "Lastfall %d alle Knotenwerte", and the 2
// goes in afterwards; Tr therefore sees one fixed text for all case numbers.
std::string FallTitel(bool lastfaelle, int nummer, TabellenArt art, bool punkte) {
    const char* art_text = art == TabellenArt::Extremum ? " max/min pro Platte"
                           : punkte                     ? " Werte der Ausgabepunkte"
                                                        : " alle Knotenwerte";
    if (nummer == 0)
        return Tr(std::string(lastfaelle ? "Lastfälle" : "Lastkollektive") + " Extremum" + art_text);
    return MitZahl(Tr(std::string(lastfaelle ? "Lastfall %d" : "Lastkollektiv %d") + art_text), nummer);
}

std::string SchnittTitel(bool lastfaelle, int schnittNummer, int nummer) {
    if (nummer == 0)
        return MitZahl(
            Tr(lastfaelle ? "Schnitt Nr=%d Lastfall Extremum " : "Schnitt Nr=%d Lastkollektiv Extremum "),
            schnittNummer);
    // The inner call puts in the section number and the outer one the case number, in the order of
    // the two %d. A translated text has to keep that order, or the two numbers change places.
    return MitZahl(
        MitZahl(Tr(lastfaelle ? "Schnitt Nr=%d Lastfall Nr=%d " : "Schnitt Nr=%d Lastkollektiv Nr=%d "),
                schnittNummer),
        nummer);
}

// Place 0 is the field, so line j of the plate stands at index j - 1 of its line numbers. j must
// not be negative or exceed the lines the plate can hold; SchnittgroessenExtremum clamps its loop
// for this.
std::string LageText(const CKelfRegion& r, int j) {
    return j == 0 ? Tr("im Feld")
                  : MitZahl(Tr("auf L%d"), r.RegLinienNummer[static_cast<std::size_t>(j - 1)]);
}

// The model, the writer and the extremum tables are kept as references and must outlive this
// object. The counts and the plates of each node are read once here, so the model's nodes and
// results must not change between construction and Schreibe.
ErgebnisKapitel::ErgebnisKapitel(CKelfData& model, RtfSchreiber& rtf, const ExtremalTabellen& tabellen,
                                 ErgebnisKapitelDienste dienste)
    : m_(model), rtf_(rtf), tab_(tabellen), dienste_(std::move(dienste)) {
    nLF_ = m_.Ergebnis.GetLoadCaseCount();
    nLK_ = m_.Ergebnis.GetCombinationCount();
    knotenPlatten_ = KnotenPlatten(m_);
    // Model and result array may differ in length, and only nodes present in both can have a
    // value. Without results the count is 0, so Knotenwert gives nothing for any node and the
    // tables print dashes.
    knoten_ = m_.Ergebnis.HasData()
                  ? std::min(static_cast<int>(m_.FEKnoten.size()), m_.Ergebnis.GetNodeCount())
                  : 0;
}

std::optional<double> ErgebnisKapitel::Knotenwert(int knoten, int fall, int c) const {
    // A missing value comes back as nullopt and not as 0, so that the tables can tell "no result"
    // from a computed zero.
    if (knoten < 0 || knoten >= knoten_ || !m_.Ergebnis.IsValidIndex(knoten, fall, c)) return std::nullopt;
    return m_.Ergebnis.Get(knoten, fall, c);
}

// The reasons go from the most specific to the most general: no output points named, points named
// but none fitting, no nodes at all. `keinePunkte` counts only when the table is limited to output
// points.
std::string OhneZeilenGrund(bool ausgabepunkte, bool keinePunkte, bool lager) {
    if (ausgabepunkte && keinePunkte)
        return Tr(
            "nicht enthalten, da keine Ausgabepunkte angegeben sind (die Ausgabe verlangt nur die Werte "
            "der Ausgabepunkte)");
    if (ausgabepunkte)
        return lager ? Tr("nicht enthalten, da keiner der Ausgabepunkte ein Lagerknoten ist")
                     : Tr("nicht enthalten, da keiner der Ausgabepunkte ein Knoten des Netzes ist");
    return lager ? Tr("nicht enthalten, da die Platten keine Lagerknoten haben")
                 : Tr("nicht enthalten, da die Platten keine Knoten haben");
}

// FallTabellen asks this before it writes a title, so a node table without rows leaves a notice
// and no bare head. The internal forces look at the mesh nodes, the support chapters at the nodes
// of the support lines and then of the point supports; the first node that would be listed ends
// the search.
bool ErgebnisKapitel::HatKnotenZeilen() const {
    std::set<int> platten;
    for (const CKelfRegion& r : m_.Regionen)
        if (!r.IstLoch()) platten.insert(r.RegionsNummer);
    // Node numbers from the support lists may lie outside the node array, so the range is checked
    // before the record is read. A node whose record names a hole or an unknown plate makes no
    // row.
    const auto zeile = [&](int k) {
        return k >= 0 && static_cast<std::size_t>(k) < m_.FEKnoten.size() &&
               platten.contains(m_.FEKnoten[static_cast<std::size_t>(k)].RegionsNummer) && Gezeigt(k);
    };
    if (art_.kapitel == KapSchnittgroessen) {
        for (std::size_t i = 0; i < m_.FEKnoten.size(); ++i)
            if (zeile(static_cast<int>(i))) return true;
        return false;
    }
    for (const CKelfLagerLinie& l : m_.LagerLinien)
        for (const int k : l.Knotendaten)
            if (zeile(k)) return true;
    std::size_t index = 0;
    // The index must advance for each support, also for one without nodes, because the node list
    // is fetched by position together with the support number.
    for (const CKelfAuflager& a : m_.Auflager)
        for (const int k : CKelfData::ParseListe(m_.AuflagerFEKnoten(index++, a.AuflagerNummer)))
            if (zeile(k)) return true;
    return false;
}

bool ErgebnisKapitel::Gezeigt(int knoten) const {
    // Without the filter all nodes pass. With the filter on and an empty point list none does,
    // which is the case OhneZeilenGrund words separately.
    if (!auswahl_.ausgabepunkte) return true;
    return std::find(ausgabepunkte_.begin(), ausgabepunkte_.end(), knoten) != ausgabepunkte_.end();
}

// The factor is applied only to a value that exists; a missing one becomes a dash. For deflections
// the format depends on vzStellen_, so a table must set that from its own values before its first
// row.
void ErgebnisKapitel::ZahlOderStrich(std::optional<double> wert, double faktor, bool verschiebung) {
    if (!wert) {
        rtf_.ZelleRoh("-");
        return;
    }
    const double w = *wert * faktor;
    rtf_.ZelleZahl(w, verschiebung && vzStellen_ == 4 ? "@4" : "@2");
}

int ErgebnisKapitel::VerschiebungsStellen(const std::vector<double>& werteCm) {
    // 0.005 cm is half of the second decimal, so anything smaller would round to 0.00. A column of
    // 1.25 and 0.003 gets four decimals, one of 1.25 and 0.0 keeps two, and an empty column also
    // gives two.
    return std::any_of(werteCm.begin(), werteCm.end(),
                       [](double v) { return v != 0.0 && std::fabs(v) < 0.005; })
               ? 4
               : 2;
}

// Fills the chapter's state first (kind, selection, output points), since all the writing methods
// below read it from the members. Then it writes the load cases' part and the combinations' part,
// each with tables, pictures and section tables in that order. An unknown chapter without groups
// writes nothing.
void ErgebnisKapitel::Schreibe(std::int32_t kapitel, const std::vector<std::int32_t>& codes,
                               std::size_t start) {
    art_ = KapitelArtVon(kapitel);
    if (art_.gruppen.empty()) return;
    auswahl_ = LiesAuswahl(art_, codes, start, nLF_, nLK_, static_cast<int>(m_.Schnittlinien.GetCount()));
    // The list is emptied first so that points of an earlier chapter cannot remain when the object
    // is used again.
    ausgabepunkte_.clear();
    if (auswahl_.ausgabepunkte) ausgabepunkte_ = CKelfData::ParseListe(m_.ListeAusKnoten);

    // The services are optional: calling an empty std::function throws, so each is tested before
    // use.
    if (auswahl_.kollektiveFehlen && dienste_.hinweis)
        dienste_.hinweis(
            Tr("Tabellen und Bilder der Lastkollektive nicht enthalten: die Position hat keine "
               "Lastkollektive."));
    if (auswahl_.ohneFaelle && dienste_.hinweis)
        dienste_.hinweis(std::string(Ueberschrift(kapitel)) + ": " + Tr(kOhneFaelle));
    // Characteristic values of the load cases and design values of the combinations stand in
    // chapters of their own, each saying which it holds; a chapter with nothing selected is left out.
    bool erster = true;
    for (const bool lastfaelle : {true, false}) {
        if (!HatTeil(lastfaelle)) continue;
        rtf_.Absatz(
            -3, std::string(Ueberschrift(kapitel)) + " " +
                    Tr(lastfaelle ? "der Lastfälle (charakteristisch)" : "der Lastkollektive (Bemessung)"));
        // The order of the conditions matters: the driver's ersteAuflagerTabelle marks the sign
        // convention as stated by the very call. Asked in the internal-force chapter, it would use
        // up the one true answer and the support chapters would print no convention.
        if (kapitel != KapSchnittgroessen && dienste_.ersteAuflagerTabelle && dienste_.ersteAuflagerTabelle())
            rtf_.Absatz(0,
                        "Vorzeichen der Auflagergrößen: Az < 0 ist Druck (das Lager trägt die Platte), "
                        "Az > 0 ist Zug (die Platte hebt ab, das Lager muss sie halten). Die Tabellen "
                        "max/min pro Lager nennen neben jedem Wert den Knoten, an dem er auftritt; "
                        "ein Lager mit Zug an einem Knoten ist unter der Tabelle genannt.");
        // The averaging form holds for both parts of the chapter, so it is written once, under
        // whichever part comes first; `erster` is cleared only after a part that was really
        // written.
        if (erster && kapitel == KapGemittelteReaktionen) Mittelungsform();
        erster = false;
        FallTabellen(lastfaelle);
        Bilder(lastfaelle);
        Schnitte(lastfaelle, codes, start);
    }
}

// Number 0, the extremum, is never reported as invalid here, and without the service all cases
// count as valid.
bool ErgebnisKapitel::Ungueltig(int nummer, bool lastfaelle) const {
    return nummer > 0 && dienste_.ungueltig && dienste_.ungueltig(nummer, lastfaelle ? 1 : 0);
}

// A part counts as selected when a case has a table, or when a group lists cases and also asks for
// a picture or a section. Cases listed in a group with neither do not suffice, since there would
// be nothing to put under the heading.
bool ErgebnisKapitel::HatTeil(bool lastfaelle) const {
    const auto& flags = lastfaelle ? auswahl_.lastfaelle : auswahl_.kollektive;
    if (std::any_of(flags.begin(), flags.end(), [](TabellenArt t) { return t != TabellenArt::Keine; }))
        return true;
    return std::any_of(auswahl_.gruppen.begin(), auswahl_.gruppen.end(),
                       [&](const ErgebnisAuswahl::Gruppe& g) {
                           const auto& faelle = lastfaelle ? g.lastfaelle : g.kollektive;
                           return !faelle.empty() && (g.bild2D || g.bild3D || !g.schnitte.empty());
                       });
}

void ErgebnisKapitel::FallTabellen(bool lastfaelle) {
    const auto& flags = lastfaelle ? auswahl_.lastfaelle : auswahl_.kollektive;
    const auto& auch = lastfaelle ? auswahl_.lastfaelleAuchExtremum : auswahl_.kollektiveAuchExtremum;
    // The index into the flags is the case number itself, with 0 for the extremum, so the
    // extremum's tables come before those of the single cases.
    for (std::size_t i = 0; i < flags.size(); ++i) {
        if (flags[i] == TabellenArt::Keine) continue;
        const int n = static_cast<int>(i);
        if (Ungueltig(n, lastfaelle)) continue;
        // Case number to result slot. With nLF_ = 3 and nLK_ = 4, load cases 1 to 3 are slots 0 to
        // 2, their extremum is 3, combinations 1 to 3 are slots 4 to 6 and their extremum is 7.
        // nLK_ thus counts the extremum too. Schnitte uses the same formula and must stay in step.
        const int fall = lastfaelle ? (n == 0 ? nLF_ : n - 1) : (n == 0 ? nLF_ + nLK_ : nLF_ + n);
        std::vector<TabellenArt> tabellen{flags[i]};
        // Node values may be followed by the max/min table of the same case; a case flagged for
        // the extremum alone already has it and gets no second one.
        if (flags[i] == TabellenArt::Knotenwerte && i < auch.size() && auch[i])
            tabellen.push_back(TabellenArt::Extremum);
        // Notes are gathered over all tables of one case and printed after the last; clearing them
        // before and after keeps them from appearing under another case.
        fallNotizen_.clear();
        for (const TabellenArt t : tabellen) {
            std::string titel = FallTitel(lastfaelle, n, t, auswahl_.ausgabepunkte);
            // The support tables give their extremes per support, not per plate.
            if (t == TabellenArt::Extremum && art_.kapitel != KapSchnittgroessen)
                if (const auto p = titel.rfind(Tr("pro Platte")); p != std::string::npos)
                    titel.replace(p, Tr("pro Platte").size(), Tr("pro Lager"));
            if (t == TabellenArt::Knotenwerte && !HatKnotenZeilen()) {
                // A table of its head alone reads as if the values were missing: one line says why.
                if (dienste_.hinweis)
                    dienste_.hinweis(titel + ": " +
                                     OhneZeilenGrund(auswahl_.ausgabepunkte, ausgabepunkte_.empty(),
                                                     art_.kapitel != KapSchnittgroessen));
                // Only the node table is dropped; a max/min table of the same case still follows.
                continue;
            }
            rtf_.BenutzerAbsatz(-4, titel);
            if (art_.kapitel != KapSchnittgroessen) {
                AuflagerFall(t, fall);
                continue;
            }
            // This condition must match kolExtremum in SchnittgroessenExtremum: both decide
            // whether a combination column follows each value, and head and rows would otherwise
            // differ in their number of cells.
            KopfSchnittgroessen(t, !lastfaelle && n == 0 && nLK_ > 1);
            if (t == TabellenArt::Knotenwerte)
                SchnittgroessenTabelle(fall);
            else
                SchnittgroessenExtremum(fall);
        }
        for (const std::string& notiz : fallNotizen_) rtf_.BenutzerAbsatz(0, notiz);
        fallNotizen_.clear();
    }
}

// Writes the pictures group by group, for each case the 2D one before the 3D one. The selection's
// groups and those of the chapter kind are read by the same index, so both lists must keep the
// same order.
void ErgebnisKapitel::Bilder(bool lastfaelle) {
    if (!dienste_.bild) return;
    // The support results of the extremum over the load cases are superposed by load kinds, which
    // only a position with combinations has: without them the pictures are left out, with one line.
    const bool ohneLagerExtremum = lastfaelle && art_.kapitel != KapSchnittgroessen && nLK_ == 0;
    bool ausgelassen = false;
    for (std::size_t g = 0; g < art_.gruppen.size(); ++g) {
        const ErgebnisAuswahl::Gruppe& gruppe = auswahl_.gruppen[g];
        for (const int n : lastfaelle ? gruppe.lastfaelle : gruppe.kollektive) {
            if (n == 0 && ohneLagerExtremum) {
                // The notice needs a picture that was really asked for, and `ausgelassen` keeps it
                // to one line however many groups ask for the extremum.
                if ((gruppe.bild2D || gruppe.bild3D) && !ausgelassen && dienste_.hinweis) {
                    dienste_.hinweis(
                        Tr("Bilder des Extremums über die Lastfälle nicht enthalten: ohne "
                           "Lastkollektive sind keine Lastarten angegeben, nach denen die "
                           "Auflagergrößen überlagert werden."));
                    ausgelassen = true;
                }
                continue;
            }
            if (Ungueltig(n, lastfaelle)) continue;
            if (gruppe.bild2D) dienste_.bild(art_.gruppen[g] / 10000, n, lastfaelle ? 1 : 0, false);
            if (gruppe.bild3D) dienste_.bild(art_.gruppen[g] / 10000, n, lastfaelle ? 1 : 0, true);
        }
    }
}

void ErgebnisKapitel::Schnitte(bool lastfaelle, const std::vector<std::int32_t>& codes, std::size_t start) {
    const int nS = static_cast<int>(m_.Schnittlinien.GetCount());
    int s = 0;
    for (const CKelfSchnittlinie& linie : m_.Schnittlinien) {
        // s is the 1-based position of the line in the model's list. The selection and
        // WriteSchnittwerte work with this position, while the title prints the line's own Nummer,
        // which may differ.
        if (++s > nS) break;
        for (std::size_t g = 0; g < art_.gruppen.size(); ++g) {
            const ErgebnisAuswahl::Gruppe& gruppe = auswahl_.gruppen[g];
            if (std::find(gruppe.schnitte.begin(), gruppe.schnitte.end(), s) == gruppe.schnitte.end())
                continue;
            // Sorted in a copy, so the selection keeps its order. Number 0 sorts first, which puts
            // the extremum ahead of the single cases.
            std::vector<int> faelle = lastfaelle ? gruppe.lastfaelle : gruppe.kollektive;
            std::sort(faelle.begin(), faelle.end());
            const int art = art_.arten[g];
            for (const int n : faelle) {
                if (Ungueltig(n, lastfaelle)) continue;
                const int fall = lastfaelle ? (n == 0 ? nLF_ : n - 1) : (n == 0 ? nLF_ + nLK_ : nLF_ + n);
                rtf_.BenutzerAbsatz(-4, SchnittTitel(lastfaelle, linie.Nummer, n) + Tr(SchnittWort(art)));
                WriteSchnittwerte(fall, s, art, codes, start);
            }
        }
    }
}

// Writes two head rows, names above units, and leaves the column widths of the second row set for
// the body. The names and units stand in the order of components 0 to 5, in which the bodies write
// their values.
void ErgebnisKapitel::KopfSchnittgroessen(TabellenArt art, bool mitKollektiv) {
    static constexpr std::array<const char*, 6> kNamen{"Vz",
                                                       "Moment m\\sub xx",
                                                       "Moment m\\sub yy",
                                                       "Moment m\\sub xy",
                                                       "Querkraft v\\sub x",
                                                       "Querkraft v\\sub y"};
    static constexpr std::array<const char*, 6> kEinheiten{"[cm]",    "[kNm/m]", "[kNm/m]",
                                                           "[kNm/m]", "[kN/m]",  "[kN/m]"};
    if (art == TabellenArt::Knotenwerte) {
        // The first row has one wide cell for the coordinates; the second splits its 2.4 into two
        // of 1.2 for X and Y. The body fills these ten columns, so the widths of both rows must
        // add up to the same total.
        rtf_.Tabelle(std::array{1.3, 2.4, 1.2, 1.3, 2.0, 2.0, 2.1, 2.0, 2.0});
        rtf_.Kopf(true);
        for (const char* t : {"Knoten", "Koordinaten", "Platte"}) rtf_.Zelle(t);
        for (const char* t : kNamen) rtf_.Zelle(t);
        rtf_.Tabelle(std::array{1.3, 1.2, 1.2, 1.2, 1.3, 2.0, 2.0, 2.1, 2.0, 2.0});
        rtf_.Kopf(true);
        for (const char* t : {"Nr.", "X [m]", "Y [m]", "Nr."}) rtf_.Zelle(t);
    } else if (mitKollektiv) {
        // Each extreme of the combinations with the combination that gives it.
        const std::array breiten{1.1,  1.2, 0.8,  1.5, 0.65, 1.5, 0.65, 1.5,
                                 0.65, 1.5, 0.65, 1.5, 0.65, 1.5, 0.65};
        // Fifteen columns: three for the place and then a value and a combination number for each
        // of the six components.
        rtf_.Tabelle(breiten);
        rtf_.Kopf(true);
        for (const char* t : {"Platte", "Lage", "max/"}) rtf_.Zelle(t);
        for (const char* t : kNamen) {
            rtf_.Zelle(t);
            rtf_.Zelle("LK");
        }
        rtf_.Tabelle(breiten);
        rtf_.Kopf(true);
        rtf_.ZelleRoh("-");
        rtf_.ZelleRoh("-");
        rtf_.Zelle("min");
        for (const char* e : kEinheiten) {
            rtf_.ZelleRoh(e);
            rtf_.ZelleRoh("Nr.");
        }
        // The units were written here in pairs with "Nr.", so the head is closed and the method
        // left before the shared loop below can add them a second time.
        rtf_.Kopf(false);
        return;
    } else {
        const std::array breiten{1.2, 1.3, 1.0, 1.4, 2.2, 2.2, 2.3, 2.2, 2.2};
        rtf_.Tabelle(breiten);
        rtf_.Kopf(true);
        for (const char* t : {"Platte", "Lage", "max/"}) rtf_.Zelle(t);
        for (const char* t : kNamen) rtf_.Zelle(t);
        rtf_.Tabelle(breiten);
        rtf_.Kopf(true);
        rtf_.ZelleRoh("-");
        rtf_.ZelleRoh("-");
        rtf_.Zelle("min");
    }
    for (const char* e : kEinheiten) rtf_.ZelleRoh(e);
    rtf_.Kopf(false);
}

// Goes over the nodes twice: first to collect the deflections in cm and fix the decimals of their
// column, then to write the rows. Only nodes that pass the output-point filter count, so a tiny
// value of a hidden node does not change the format.
void ErgebnisKapitel::SchnittgroessenTabelle(int fall) {
    std::vector<double> vz;
    for (std::size_t i = 0; i < m_.FEKnoten.size(); ++i)
        if (Gezeigt(static_cast<int>(i)))
            if (const std::optional<double> v = Knotenwert(static_cast<int>(i), fall, 0))
                vz.push_back(*v * 100.0);
    vzStellen_ = VerschiebungsStellen(vz);
    // A node under the first plate whose elements use it, once.
    for (const CKelfRegion& r : m_.Regionen) {
        if (r.IstLoch()) continue;
        for (std::size_t i = 0; i < m_.FEKnoten.size(); ++i) {
            const int k = static_cast<int>(i);
            // A node shared by plates 2 and 5, listed in that order, is written under plate 2
            // only, with both plates in its plate cell. The comparison needs at least one plate in
            // each node's list.
            if (knotenPlatten_[i].front() != r.RegionsNummer || !Gezeigt(k)) continue;
            rtf_.ZelleInt(k);
            rtf_.ZelleZahl(m_.FEKnoten[i].x);
            rtf_.ZelleZahl(m_.FEKnoten[i].y);
            rtf_.BenutzerZelle(PlattenText(knotenPlatten_[i]));
            // Component 0 is stored in metres and printed in centimetres, hence the factor 100;
            // the other components are printed as stored.
            for (int c = 0; c < 6; ++c) ZahlOderStrich(Knotenwert(k, fall, c), c == 0 ? 100.0 : 1.0, c == 0);
        }
    }
    rtf_.TabellenEnde();
}

int ErgebnisKapitel::GebendesKollektiv(int knoten, int c, double wert) const {
    // The extremum slot keeps each node's value of largest magnitude over the combinations: the
    // combination that holds that value at the node gives it.
    int bestes = 0;
    double abstand = 0.0;
    // Starts at 1 and stops before nLK_, because slot nLF_ holds the load cases' extremum and slot
    // nLF_ + nLK_ the combinations' extremum, which would match itself.
    for (int k = 1; k < nLK_; ++k) {
        const std::optional<double> v = Knotenwert(knoten, nLF_ + k, c);
        if (!v) continue;
        const double d = std::fabs(*v - wert);
        // The strict comparison keeps the lowest number when several combinations are equally
        // close.
        if (bestes == 0 || d < abstand) {
            bestes = k;
            abstand = d;
        }
    }
    // The nearest combination counts only within a tolerance of one millionth of the value, but
    // never below 1e-6: for 250 it is 0.00025, for 0.002 it is 0.000001. Beyond that no
    // combination is named.
    return bestes > 0 && abstand <= 1e-6 * std::max(1.0, std::fabs(wert)) ? bestes : 0;
}

// Writes a max and a min row for the field and for each outline line of a plate, after a first
// pass over the same places that fixes the decimals of the deflection column.
void ErgebnisKapitel::SchnittgroessenExtremum(int fall) {
    const bool kolExtremum = fall == nLF_ + nLK_ && nLK_ > 1;
    std::vector<double> vz;
    std::size_t p = 0;
    for (const CKelfRegion& r : m_.Regionen) {
        if (r.IstLoch()) continue;
        const int linien = std::clamp(static_cast<int>(r.RegionMaxLinien), 0, CKelfRegion::kMaxLinien);
        for (int j = 0; j <= linien; ++j)
            if (const ExtremalWert* w = tab_.Wert(p, static_cast<std::size_t>(j), 0, fall); w != nullptr) {
                if (w->HatMax()) vz.push_back(w->MaxWert * 100.0);
                if (w->HatMin()) vz.push_back(w->MinWert * 100.0);
            }
        // p counts plates without holes, as the extremum tables are read by that index. Both
        // passes must skip holes before this step, or the values of one plate would appear under
        // another.
        ++p;
    }
    vzStellen_ = VerschiebungsStellen(vz);
    p = 0;
    for (const CKelfRegion& r : m_.Regionen) {
        if (r.IstLoch()) continue;
        const int linien = std::clamp(static_cast<int>(r.RegionMaxLinien), 0, CKelfRegion::kMaxLinien);
        for (int j = 0; j <= linien; ++j) {
            const std::string lage = LageText(r, j);
            for (const bool max : {true, false}) {
                rtf_.ZelleInt(r.RegionsNummer);
                rtf_.BenutzerZelle(lage);
                rtf_.Zelle(max ? "max" : "min");
                for (int c = 0; c < 6; ++c) {
                    const ExtremalWert* w = tab_.Wert(p, static_cast<std::size_t>(j), c, fall);
                    std::optional<double> v;
                    // Maximum and minimum can be missing independently, so each row tests its own;
                    // an empty v is printed as a dash.
                    if (w != nullptr && (max ? w->HatMax() : w->HatMin())) v = max ? w->MaxWert : w->MinWert;
                    ZahlOderStrich(v, c == 0 ? 100.0 : 1.0, c == 0);
                    if (!kolExtremum) continue;
                    // A value that prints as zero is every combination's: none is named.
                    const double halbeStelle = c == 0 && vzStellen_ == 4 ? 0.00005 : 0.005;
                    const bool null = !v || std::fabs(*v * (c == 0 ? 100.0 : 1.0)) < halbeStelle;
                    // The search gets the unscaled value, since it compares with stored results,
                    // and the node at which this extreme occurs. The test for null comes first
                    // because v may be empty.
                    const int lk = null ? 0 : GebendesKollektiv(max ? w->MaxKnoten : w->MinKnoten, c, *v);
                    if (lk > 0)
                        rtf_.ZelleInt(lk);
                    else
                        rtf_.ZelleRoh("-");
                }
            }
        }
        ++p;
    }
    rtf_.TabellenEnde();
}

}  // namespace kelf::bericht
