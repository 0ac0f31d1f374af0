#pragma once
// ErgebnisKapitel: the result chapters of the report that print node values,
// extremes per plate and section tables: the internal forces (200000), the
// support forces (310000), the support reactions (350000) and the averaged
// support reactions (390000).
//
// Each chapter writes, for every load case and combination that one of its
// groups lists, one table with all its components: every node value (or only
// the output points) or the maxima and minima per plate with the plate's field
// ("im Feld") and each of its outline lines ("auf L%d"); then the pictures of
// the cases its groups ask for; then the section tables of its groups.
//
// Units as printed: deflection cm (stored m), moments kNm/m, shear forces kN/m;
// support forces kN, support moments kNm; reactions per metre of line kN/m and
// kNm/m. Coordinates m. Case slots are those of the result array
// (model/results/ergebnis_feld.h). A value that does not exist (a node without a
// result row, an extremum of a line no element edge lies on, an average of a
// line of no length) is printed "-".

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "report/ergebnis_auswahl.h"
#include "report/extremalwerte.h"
#include "report/lager_stellen.h"
#include "report/rtf_schreiber.h"

class CKelfData;
struct CKelfRegion;
struct CKelfLagerLinie;
struct CKelfSchnittlinie;

namespace kelf::bericht {

// What the chapters need of the report driver.
struct ErgebnisKapitelDienste {
    // A result picture of the group (code / 10000) for a case: nummer 0 the extremum, lastfall 1 a
    // load case, 0 a combination.
    std::function<void(int gruppe, int nummer, int lastfall, bool dreiD)> bild;
    // Names something the report leaves out (a line in the report and in the driver's list).
    std::function<void(const std::string&)> hinweis;
    // A file of the run's private folder for a picture; nothing when there is none.
    std::function<std::optional<std::string>(const std::string& name)> seitenDatei;
    // True the first time a support chapter asks: the sign convention is stated once per report.
    std::function<bool()> ersteAuflagerTabelle;
    // True for a case the calculation left invalid (nummer from 1; lastfall 1 a load case, 0 a
    // combination): it has no values to print; the driver puts one line in their place.
    std::function<bool(int nummer, int lastfall)> ungueltig;
};

// Why a result chapter shows no table or picture although some are ticked.
extern const char* const kOhneFaelle;

// Titles the result chapters share. `nummer` 0 is the extremum; `lastfaelle` load cases or
// combinations; `punkte` the node table shows the output points only.
std::string FallTitel(bool lastfaelle, int nummer, TabellenArt art, bool punkte);
// "Schnitt Nr=3 Lastfall Nr=2 " (with a blank at the end for the kind that follows).
std::string SchnittTitel(bool lastfaelle, int schnittNummer, int nummer);
// Why a node-value table has no row: `ausgabepunkte` it shows the output points alone,
// `keinePunkte` the position names none, `lager` the table lists support nodes.
std::string OhneZeilenGrund(bool ausgabepunkte, bool keinePunkte, bool lager);
// The position of a max/min row: "im Feld" for j = 0, "auf L<line>" for the plate's j-th line.
std::string LageText(const CKelfRegion& platte, int j);

class ErgebnisKapitel {
public:
    ErgebnisKapitel(CKelfData& model, RtfSchreiber& rtf, const ExtremalTabellen& tabellen,
                    ErgebnisKapitelDienste dienste);

    // Writes the chapter `kapitel` (200000, 310000, 350000 or 390000); start is its position in
    // the sorted codes.
    void Schreibe(std::int32_t kapitel, const std::vector<std::int32_t>& codes, std::size_t start);

    // The section table of one result kind along a section line of the model (1-based list
    // position) for a case slot; the values printed are stored in the line. Kinds 0-5, 8-16
    // and 17-24.
    void WriteSchnittwerte(int fall, int schnitt, int art, const std::vector<std::int32_t>& codes,
                           std::size_t start);
    // The 2D diagram of the section line for the kind and case as a picture of the report; false
    // when it cannot be drawn.
    bool SchnittDiagramm(const CKelfSchnittlinie& linie, int art, int fall);
    // The section's band standing on the slab in 3D, seen from the stored view.
    bool SchnittDiagramm3D(const CKelfSchnittlinie& linie, int art, int fall);

private:
    // Whether the load cases' (or the combinations') part of the chapter has anything selected.
    // A case the calculation left invalid (its line is printed by the driver).
    bool Ungueltig(int nummer, bool lastfaelle) const;
    bool HatTeil(bool lastfaelle) const;
    void FallTabellen(bool lastfaelle);
    void Bilder(bool lastfaelle);
    void Schnitte(bool lastfaelle, const std::vector<std::int32_t>& codes, std::size_t start);

    // `mitKollektiv`: the max/min table of the combinations' extremum, each value with its combination.
    void KopfSchnittgroessen(TabellenArt art, bool mitKollektiv);
    // The combination whose value of component c at the node is `wert`; 0 when none holds it.
    int GebendesKollektiv(int knoten, int c, double wert) const;
    void SchnittgroessenTabelle(int fall);
    void SchnittgroessenExtremum(int fall);
    // The table (or tables) of a support chapter for one case slot, head included.
    void AuflagerFall(TabellenArt art, int fall);
    // A point support's place by its support and the model's point there ("RB2 P7"); `auflager`
    // names one support of the place, 0 all.
    std::string PunktLagerText(const Lagerstelle& s, int auflager = 0) const;
    // A support value of a node: the reactions per metre of a split node read at its degrees of freedom.
    std::optional<double> StellenWert(int knoten, int fall, int c) const;
    // The envelope of a value over the case slot: one case itself; the load cases superposed
    // (lager_stellen.h); the combinations each with its number.
    Extrem Huelle(int fall, const std::function<std::optional<double>(int)>& wert) const;
    void Mittelungsform();

    // Node value of component c in case slot fall; nothing for a node without a result row.
    std::optional<double> Knotenwert(int knoten, int fall, int c) const;
    bool Gezeigt(int knoten) const;  // passes the output-point filter
    // Whether the chapter's node-value table has a row at all (the same nodes the bodies list).
    bool HatKnotenZeilen() const;
    // A deflection (`verschiebung`, cm) is printed in the decimals of its column (vzStellen_).
    void ZahlOderStrich(std::optional<double> wert, double faktor = 1.0, bool verschiebung = false);
    // The decimals of a deflection column (cm): four where a value that is not zero would read 0.00 at
    // two (a small deflection beside a support is a result, not nothing), else two; one rule for the
    // whole column, so that its numbers line up and compare.
    static int VerschiebungsStellen(const std::vector<double>& werteCm);
    int vzStellen_ = 2;
    std::optional<std::string> FormBild(int form);  // the picture of an averaging form

    CKelfData& m_;
    RtfSchreiber& rtf_;
    const ExtremalTabellen& tab_;
    ErgebnisKapitelDienste dienste_;

    ErgebnisKapitelArt art_;
    ErgebnisAuswahl auswahl_;
    int nLF_ = 0;
    int nLK_ = 0;
    int knoten_ = 0;  // nodes with both a record and a result row
    std::vector<int> ausgabepunkte_;
    std::map<int, std::string> formBilder_;
    // The lines under a case's support tables (moment columns left out, supports that take tension):
    // the node-value and the max/min table of one case say the same, so each line stands once, after
    // the case's last table.
    std::vector<std::string> fallNotizen_;
    void FallNotiz(std::string text);
    std::vector<std::vector<int>> knotenPlatten_;  // plates of each node, from the elements
};

}  // namespace kelf::bericht
