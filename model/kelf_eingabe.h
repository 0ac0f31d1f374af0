#pragma once
// CKelfEingabe: the slab input a position document holds: geometry (points,
// lines, plates and holes), supports, loads, beams, dimension chains, section
// lines, the imported background drawing, the actions with their load cases and
// combinations, the punching points, the bedding, the
// design code and the calculation options. What a calculation makes of it lives
// in CKelfNetz and CKelfErgebnisse; how it is shown and edited in CKelfAnsicht.
//
// Units: coordinates and lengths in m; plate thickness, covers, beam sizes in
// cm; moduli in MN/m². Record numbers are 1-based; supports, loads, beams and
// bedding value sets name points, lines and regions by number lists (Liste).
//
// Load cases and combinations. A load names its load case (LastFallnummer,
// 1-based). Combination entry j has a formula, a name and a type; entry 0 is
// the load-case extremum case.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/materials/expositions_klassen.h"
#include "model/bettung.h"
#include "model/kelf_auflager.h"
#include "model/kelf_balken.h"
#include "model/kelf_dxf_linie.h"
#include "model/kelf_dxf_punkt.h"
#include "model/kelf_last.h"
#include "model/kelf_linie.h"
#include "model/kelf_list.h"
#include "model/kelf_lk_schalter.h"
#include "model/kelf_masskette.h"
#include "model/kelf_punkt.h"
#include "model/kelf_purn_fall.h"
#include "model/kelf_region.h"
#include "model/kelf_schnittlinie.h"
#include "model/kollektiv_formel.h"

// One load combination entry.
struct CKelfKollektiv {
    std::string Formel;  // see kelf::ParseKollektivFormel
    std::string Name;
    std::int32_t Typ = 0;
};

// One entry of the load-case table filled from the actions: Typ is the group of
// the action the load case belongs to; the first entries, one per action, also
// carry the action's title and the comma list of its load cases.
struct CKelfLastfall {
    std::int32_t Typ = 0;
    std::string Titel;
    std::string Text;
};

class CKelfEingabe {
public:
    static constexpr int kAnmerkungen = 10;
    // Documents older than this version switch off the check with the
    // favourable permanent factor.
    static constexpr double kVersionAltesDokument = 13.1;
    // Default element size per cm of the thinnest plate: 0.03 m, three times
    // the plate thickness.
    static constexpr double kNetzFaktor = 0.03;

    // The combination code that belongs to a design code (model/kelf_norm_tabelle.h): 0 for DIN 1045-1,
    // 3 (EC) for EC2 and EC2 with French or British annex, 2 for SIA 262, 4
    // (EC with national annex) for EC2 with German annex; -1 for any other code,
    // for which nothing is prepared.
    static int LKCodeAusNorm(int norm);
    // The switches for a code from the action flags, old-document flag and
    // bedding, without touching the load-combination settings.
    CKelfLKSchalter BerechneLKSchalter(int code) const;

    static std::vector<int> ParseListe(std::string_view text);
    static kelf::KollektivFaktoren ParseKollektivFormel(std::string_view formel);

    // Number of distinct load-case numbers over all loads (0 without loads),
    // stored as the number of load cases.
    void CountLastfaelle();
    // Netzgroesse = 0.03 × the smallest plate thickness (cm) over the plates;
    // unchanged when there is no plate.
    void CalcDefaultNetzgroesse();
    // 1 when the point carries only geometric loads and nothing that needs a
    // mesh node: 0 when a point load or a point support names it.
    int IsGeomLastPunkt(int punkt) const;

    // Records by number (first match), nullptr when none.
    CKelfPunkt* GetPunkt(int nummer);
    CKelfLinie* GetLinie(int nummer);
    CKelfRegion* GetRegion(int nummer);
    const CKelfPunkt* GetPunkt(int nummer) const;
    const CKelfLinie* GetLinie(int nummer) const;
    const CKelfRegion* GetRegion(int nummer) const;
    CKelfSchnittlinie* GetSchnittlinie(int nr);

    // Number of the first point within 0.0001 m of (x, y) in x and in y; 0 when
    // none.
    int FindPunkt(double x, double y) const;
    // Number for a new point: one above the highest point number and the highest
    // point number that a point support or a point, geometric point or
    // geometric line load names; 1 when there is none. A deleted point's number
    // is never given again while a support or load still names it.
    int NeuePunktNummer() const;
    // The same for lines, over the lines and the line numbers named by line
    // supports, line loads and beams.
    int NeueLinienNummer() const;
    // The same for regions, over the regions and the region numbers named by
    // area, volume and temperature loads and by the bedding value sets.
    int NeueRegionsNummer() const;
    // The line joining points a and b (either direction); 0 when none does and
    // a new one may be made; -1 when an existing line lies along the edge.
    int FindPolygonLinie(const CKelfPunkt* a, const CKelfPunkt* b) const;

    int AnzahlKollektive() const { return static_cast<int>(Kollektive.size()); }
    static bool IstAltesDokument(double version) { return version < kVersionAltesDokument; }

    // ---- records ----
    CKelfList<CKelfPunkt> Punkte;
    CKelfList<CKelfLinie> Linien;
    CKelfList<CKelfRegion> Regionen;
    CKelfList<CKelfAuflager> Auflager;
    CKelfList<CKelfLast> Lasten;
    CKelfList<CKelfDXFPunkt> DXFPunkte;
    CKelfList<CKelfDXFLinie> DXFLinien;
    CKelfList<CKelfBalken> Balken;
    CKelfList<CKelfSchnittlinie> Schnittlinien;
    CKelfList<CKelfMasskette> Massketten;

    // ---- actions and combinations ----
    // Design situations the combinations are built for. Neither construction
    // nor Clear sets them; a model never read builds the persistent and
    // transient ultimate limit state only.
    std::int32_t TragSV = 1;
    std::int32_t TragA = 0;
    std::int32_t staendig = 0;
    std::int32_t haeufig = 0;
    std::int32_t nichthaeufig = 0;
    std::int32_t selten = 0;
    std::int32_t BettungsKombination = 0;  // set by the bedding set-up, cleared by the actions dialog
    std::int32_t AltesDokument = 0;        // document older than 13.1
    // References of the document read last that name nothing (a line's point, a hole's plate),
    // one line each ("Linie 3: Punkt 44"). The model keeps them unresolved; such a position is
    // not calculated, or its references would be written back as 0.
    std::vector<std::string> FehlendeVerweise;
    // The numeric fields of the document read last that are not numbers, not finite or outside
    // their ranges (model/kelf_wertebereiche.h), one line each; such a position is not calculated.
    std::vector<std::string> UngueltigeWerte;
    // Plate grades of the document read last that name no material of the code's lists, one line
    // each (model/document/platten_material.h); such a position is neither calculated nor reported.
    std::vector<std::string> UnbekannteGueten;
    // Actions of the document read last whose category has no counterpart under the slab's code,
    // one line each naming the action: its combination settings stay in the code they were written
    // in, and such a position is neither calculated nor given new combinations.
    std::vector<std::string> LKNormHindernisse;
    std::vector<std::unique_ptr<IKelfPurnFall>> PurnDaten;
    CBettung Bettung;
    std::vector<CKelfKollektiv> Kollektive;
    std::vector<CKelfLastfall> Lastfaelle;

    // ---- options ----
    std::int32_t ProgressDlg = 0;  // not 0: calculate silently
    std::int32_t Drillweich = 0;
    double Netzgroesse = -1.0;  // m; not above 0 = automatic
    std::int32_t AnzahlLastfaelle = 1;
    // 0 DIN 1045-1, 1 EC2, 2 SIA 262, 10/11/12 EC2 with German/French/British
    // annex; model/kelf_norm_tabelle.h maps it to the design library's code.
    std::int32_t Norm = 0;
    std::int32_t Bildungsart = 2;  // 0 simplified, 1 group extremes, 2 exact
    std::int32_t Lastverhaeltnisfaktor = 1;
    std::int32_t IDLagerMatte = 0;
    std::int32_t PurnLochGesetzt = 1;  // 0: stored openings measured from the column face (older documents)
    std::vector<std::string> Anmerkungen;
    CExpositionsKlassen ExpositionsKlassen;
};
