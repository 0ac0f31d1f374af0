#pragma once
// CKelfData: the data model of one slab position: geometry (points, lines,
// plates and holes), supports, loads, beams, the imported background drawing,
// the FE mesh, every calculation result and check record, the display settings
// and the interactive edit state.
//
// Units: coordinates and lengths in m; plate thickness, covers, beam sizes in
// cm; moduli in MN/m². Record numbers are 1-based; supports, loads, beams and
// bedding value sets name points, lines and regions by number lists (Liste);
// FE node numbers are 0-based positions in the node array.
//
// Load cases and combinations. A load names its load case (LastFallnummer,
// 1-based). Combination entry j has a formula, a name and a type; entry 0 is
// the load-case extremum case. In the result array the load cases come first
// (slot k-1 for load case k), then one slot per combination entry, then the
// combination extremum case and a spare slot.
//
// Ownership: the model owns every record by value; clearing or destroying it
// destroys them all. It is not copyable (records refer to each other by list
// position). Single-threaded: the user-interface thread only.
//
// The base part (header, variable table, calculation document, load-combination
// settings) is the suite's position-document base. The slab's document form
// (ReadData, WriteData, ReadResults, in model/document) writes every part of the
// model into the position document and reads it back.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/materials/expositions_klassen.h"
#include "common/position/base_data.h"
#include "model/bettung.h"
#include "model/editing/edit_ergebnis.h"
#include "model/kelf_anbindung.h"
#include "model/kelf_anbindung_verbund.h"
#include "model/kelf_auflager.h"
#include "model/kelf_balken.h"
#include "model/kelf_balken_class.h"
#include "model/kelf_darstellung.h"
#include "model/kelf_dokument_status.h"
#include "model/kelf_dxf_linie.h"
#include "model/kelf_dxf_punkt.h"
#include "model/kelf_fe_element.h"
#include "model/kelf_fe_knoten.h"
#include "model/kelf_grundbewehrung.h"
#include "model/kelf_lager_linie.h"
#include "model/kelf_last.h"
#include "model/kelf_linie.h"
#include "model/kelf_list.h"
#include "model/kelf_lk_schalter.h"
#include "model/kelf_masskette.h"
#include "model/kelf_punkt.h"
#include "model/kelf_purn_fall.h"
#include "model/kelf_region.h"
#include "model/kelf_robustheit.h"
#include "model/kelf_schnittlinie.h"
#include "model/kelf_verformung.h"
#include "model/kelf_verlegebereich.h"
#include "model/kollektiv_formel.h"
#include "model/results/ergebnis_feld.h"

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

class CKelfData : public CBaseData {
public:
    static constexpr int kAnmerkungen = 10;
    static constexpr int kErgebnisKomponenten = 36;
    // Documents older than this version switch off the check with the
    // favourable permanent factor.
    static constexpr double kVersionAltesDokument = 13.1;
    // Default element size per cm of the thinnest plate: 0.03 m, three times
    // the plate thickness.
    static constexpr double kNetzFaktor = 0.03;

    CKelfData();
    ~CKelfData() override;
    CKelfData(const CKelfData&) = delete;
    CKelfData& operator=(const CKelfData&) = delete;

    // Version of the document form this model writes. Readers gate older
    // forms by the stored version; the writer never stamps less than this.
    static constexpr double kDatenVersion = 13.64;

    // ---- virtual operations ----
    void Clear() override;
    // ---- position document (model/document) ----
    // Writes the whole model (common part, settings, input, results, bedding,
    // exports) into the document. Every element that must occur once is checked
    // first; a document that holds one twice is left untouched and the status
    // names the element (its message was shown).
    KelfDokumentStatus WriteDokument(QXDOM_HANDLE doc);
    // The virtual form of WriteDokument for the base's callers; the status of
    // the last call stays in LetzterSchreibStatus.
    void WriteData(QXDOM_HANDLE doc) override;
    // Clears the model, reads settings and input, then the common part (which
    // reads the results through ReadResults), then fits the load-combination
    // settings to the design code. 0 when the document has no root or "info".
    int ReadData(QXDOM_HANDLE doc) override;
    // Reads the stored results; results of documents older than 13.19 are
    // dropped with a message.
    void ReadResults(QXDOM_HANDLE doc) override;
    // Whether ReadData reads the arrays of node results and soil pressures; everything else of the
    // results (mesh, counts and length checks, section lines, output and reinforcement settings)
    // is read either way. A calculation replaces the arrays and clears this: unpacking and copying
    // hundreds of megabytes only to drop them made every rerun slower. Not changed by Clear.
    bool ErgebnisfelderLesen = true;
    // The load-transfer values ("exports").
    void WriteExports(QXDOM_HANDLE doc);

    // The base part, then every formula value that may name variables is bound
    // to the position's table: point coordinates, load values and the punching
    // cases (beam and drawing values keep theirs).
    void UpdateVariables() override;
    // Draw the model into the preview's 2D / 3D graph (through the attached
    // subsystems; nothing without them).
    void Redraw2D(int unused = 0) override;
    void Redraw3D(int unused = 0) override;
    // No further checks of the slab: always true.
    bool CheckPlausibility(std::vector<std::string>& messages, int flag) override;

    // ---- connections to later subsystems ----
    // The users attached to this model (not owned), composed with the standard
    // users every model has (see CKelfAnbindungsVerbund). SetAnbindung replaces
    // the attached ones by one (null: none); AddAnbindung joins another user.
    void SetAnbindung(IKelfAnbindung* anbindung) {
        m_anbindung.Leeren();
        m_anbindung.Hinzufuegen(anbindung);
    }
    void AddAnbindung(IKelfAnbindung* anbindung) { m_anbindung.Hinzufuegen(anbindung); }
    void RemoveAnbindung(IKelfAnbindung* anbindung) { m_anbindung.Entfernen(anbindung); }
    IKelfAnbindung& Anbindung() { return m_anbindung; }

    // ---- small services ----
    // Prepares the load-combination switches for the combination code and
    // applies them to the position's load-combination settings; returns them.
    CKelfLKSchalter UpdateLKData(int code);
    // The combination code that belongs to a design code (model/kelf_norm_tabelle.h): 0 for DIN 1045-1,
    // 3 (EC) for EC2 and EC2 with French or British annex, 2 for SIA 262, 4
    // (EC with national annex) for EC2 with German annex; -1 for any other code,
    // for which nothing is prepared.
    static int LKCodeAusNorm(int norm);
    // The switches for a code from the model's action flags, old-document flag
    // and bedding, without touching the settings.
    CKelfLKSchalter BerechneLKSchalter(int code) const;

    // Removes every calculation result and keeps the input.
    void DeleteErgebnisse();
    bool HatErgebnisse() const { return maxNode > 0 && Ergebnis.HasData(); }

    static std::vector<int> ParseListe(std::string_view text);
    static kelf::KollektivFaktoren ParseKollektivFormel(std::string_view formel);

    // Number of distinct load-case numbers over all loads (0 without loads),
    // stored as the number of load cases.
    void CountLastfaelle();
    // Netzgroesse = 0.03 × the smallest plate thickness (cm) over the plates;
    // unchanged when there is no plate.
    void CalcDefaultNetzgroesse();
    // AnzAnfang / AnzEnde of every support line: 1 plus the other support lines
    // whose line starts or ends at this line's start / end point.
    void CountLagerLinienAnschluesse();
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

    // Number of the first point within 0.0001 m of (x, y) in x and in y; 0 when
    // none.
    int FindPunkt(double x, double y) const;
    // Appends a point at (x, y) unless one lies within 0.0001 m there; returns
    // the number of the point at (x, y).
    int AddPunkt(double x, double y);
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

    // ---- editing of the geometry (model/editing) ----
    // Every operation checks first and then applies: a refusal shows its
    // message, returns it in the result and leaves the model as it was. Numbers
    // of new records come from NeuePunktNummer, NeueLinienNummer and
    // NeueRegionsNummer; new records get their own UID (the object id).
    // A new line from (x1, y1) to (x2, y2): refused when it is shorter than the
    // same-point distance, lies along an existing line or meets a plate or hole
    // boundary anywhere but at a shared point; every interior line it crosses
    // or touches is split at the meeting point and the new line is split there
    // too (one point at each meeting). Result: the number of the first piece.
    kelf::EditErgebnis AddLinie(double x1, double y1, double x2, double y2);
    // The check of AddLinie without changing anything: refused, or the
    // splits the new line needs.
    kelf::LinienPruefung CheckNeueLinie(double x1, double y1, double x2, double y2) const;
    // Splits line |nr| at (x, y), which must lie on it between its ends: the
    // line ends at the split point (an existing point there is used), a new line
    // runs on to the old end point, every region that lists the line gets the
    // new line next to it in its own walking direction, and supports, loads and
    // beams on the line follow (AddLinieToLinienlager, SplitLinienlasten).
    // Result: the new line's number.
    kelf::EditErgebnis SplitLinie(int nr, double x, double y);
    // Follow-ups of a line split: every line support on the old line also
    // supports the new one; a constant line load (ends differing by less than
    // 0.1) is extended to the new line, a varying one is divided at the split
    // point into two new loads with the value interpolated there.
    void AddLinieToLinienlager(int alteLinie, int neueLinie);
    void SplitLinienlasten(int alteLinie, int neueLinie);
    // Deletes a point that no line uses / a line that no region uses.
    kelf::EditErgebnis DeletePunkt(int nr);
    kelf::EditErgebnis DeleteLinie(int nr);
    // Drops from supports, loads, beams and bedding value sets every number
    // that names no record any more, and brings Region1 / Region2 of the lines
    // in line with the regions' line lists.
    void UpdateReferences();
    // Clears the drag values; keeps the picked object only when it is picked
    // again or a support or load delete is running.
    void ResetSelection(int id);
    // The last region of the list (appended by the caller as plate, or as hole
    // with any containing-plate marker) gets the closed polygon (x[i], y[i]) as
    // its boundary: existing points and the lines joining them are reused, the
    // rest is made new. A refusal also removes that region record.
    kelf::EditErgebnis AddRegionFromPolygon(const std::vector<double>& x, const std::vector<double>& y);
    // The line joining points a and b (either direction); 0 when none does and
    // a new one may be made; -1 when an existing line lies along the edge.
    int FindPolygonLinie(const CKelfPunkt* a, const CKelfPunkt* b) const;
    // Gives the hole to the first plate that holds it strictly inside; 1 when
    // one did.
    int FindPlatteForLoch(CKelfRegion& loch);
    // The first plate whose outline holds the point inside or on its border.
    CKelfRegion* FindRegionForPunkt(const CKelfPunkt& punkt);
    // Deletes a plate without holes, or a hole.
    kelf::EditErgebnis DeletePlatte(int nr);
    // Divides one plate into two along the polyline (x[i], y[i]): the plate
    // keeps its number, the new half follows it with the next number, and every
    // later region number and every reference to them moves up by one.
    kelf::EditErgebnis SplitPlatte(const std::vector<double>& x, const std::vector<double>& y);

    // ---- editing II: picks, drags, supports and loads from a selection, chains,
    // region defaults, log import (model/editing); the exports (model/document) ----
    // Index of the first support-line record of that line; -1 when none.
    int FindLagerLinie(int linie) const;
    // A drag event of the graphic input: the mouse offset (m) since the last
    // one. The picked point or line moves by whole raster pitches once the
    // offset reaches one; refused when the preview's position check refuses
    // or a plate outline would cross itself.
    kelf::EditErgebnis MoveSelection(double dx, double dy);
    // The edit gesture after a pick (object id `id`): runs the single-object
    // command of the edit mode on the object selected before, then selects.
    void EditPickedObject(int id);
    // Supports / loads from the picked ids (MultiSelektion / GrafikSelektion).
    kelf::EditErgebnis AddAuflagerFromSelection();
    kelf::EditErgebnis AddLastFromSelection();
    kelf::EditErgebnis DeleteAuflager(int nr);
    // Deletes a load; emptying its load case renumbers the later ones and
    // removes the bedding companion file beside the position document.
    kelf::EditErgebnis DeleteLast(int nr);
    // A dimension chain from the first three clicks (x[0..2], y[0..2]); a
    // further click; deleting one.
    kelf::EditErgebnis AddMasskette(const std::vector<double>& x, const std::vector<double>& y);
    kelf::EditErgebnis ExtendMasskette(double x, double y);
    kelf::EditErgebnis DeleteMasskette(int nr);
    // The averaging form Mittelungstyp to every support line picked (line ids
    // in MultiSelektion).
    kelf::EditErgebnis ApplyMittelungstyp();
    // A section line from (x1, y1) to (x2, y2), m: nr 0 makes a new one with
    // the next number, nr above 0 makes that line again (nothing when there is
    // none). Refused when shorter than 0.001 m or crossing no mesh edge;
    // nothing happens without results. The line is clipped to the mesh and
    // its values start at 0.0: the results chapter fills them
    // (IKelfAnbindung::ErgebnisWerteNeu). Deleting the shown line ends the
    // showing (SchnittlinieAnsicht 0).
    kelf::EditErgebnis AddSchnittlinie(double x1, double y1, double x2, double y2, int nr);
    kelf::EditErgebnis DeleteSchnittlinie(int nr);
    CKelfSchnittlinie* GetSchnittlinie(int nr);
    // A reinforcement laying area over the rectangle of the corners (x1, y1)
    // and (x2, y2), m, for the crack-width choice wkid: nr 0 the next number,
    // nr above 0 that number (an area of that number is replaced in its
    // place). Refused without width or height, or holding no FE node.
    // `bestaetige` is the prescribed-reinforcement dialog on the new area: it
    // may choose the bars; false (Cancel) stores nothing. Without it the area
    // is stored as computed.
    kelf::EditErgebnis AddVerlegebereich(double x1, double y1, double x2, double y2, int nr, int wkid,
                                         const std::function<bool(CKelfVerlegebereich&)>& bestaetige);
    kelf::EditErgebnis DeleteVerlegebereich(int nr);
    CKelfVerlegebereich* GetVerlegebereich(int nr);
    // Thickness, covers, materials and Poisson's ratio of a new plate or hole:
    // those of the last region, or for the first one from the exposure
    // classes and the design code.
    void SetRegionDefaults(CKelfRegion& region) const;
    // Replaces the geometry by the points and curves of a finite-element log
    // file; the model changes only after the whole file was read.
    kelf::EditErgebnis ImportLogDatei(const std::string& pfad);

    int AnzahlKollektive() const { return static_cast<int>(Kollektive.size()); }
    static bool IstAltesDokument(double version) { return version < kVersionAltesDokument; }

    // ---- input records ----
    CKelfList<CKelfPunkt> Punkte;
    CKelfList<CKelfLinie> Linien;
    CKelfList<CKelfRegion> Regionen;
    CKelfList<CKelfAuflager> Auflager;
    CKelfList<CKelfLast> Lasten;
    CKelfList<CKelfDXFPunkt> DXFPunkte;
    CKelfList<CKelfDXFLinie> DXFLinien;

    // ---- mesh and results ----
    std::vector<CKelfFEKnoten> FEKnoten;
    std::vector<CKelfFEElement> FEElemente;
    std::vector<CKelfFEElement> FEElementeVernetzt;  // elements before the split along line supports
    std::vector<CKelfRobustheit> Robustheit;
    std::vector<CKelfLagerLinie> LagerLinien;
    CKelfList<CKelfBalken> Balken;
    std::vector<CKelfBalkenClass> BalkenClass;
    CKelfList<CKelfSchnittlinie> Schnittlinien;
    CKelfList<CKelfMasskette> Massketten;
    CKelfList<CKelfVerformung> Verformungen;
    CKelfList<CKelfVerlegebereich> Verlegebereiche;
    CErgebnisFeld Ergebnis;  // kErgebnisKomponenten per node and case
    std::vector<std::int32_t> AusgabeCodes;
    CKelfDarstellung Darstellung;
    double Raster_x = 1.0;
    double Raster_y = 1.0;
    std::array<double, 4> RasterBereich{};  // max x, max y, min x, min y
    std::int32_t SystemGrafikFrei = 0;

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
    std::vector<CKelfGrundbewehrung> Grundbewehrung;
    std::vector<std::unique_ptr<IKelfPurnFall>> PurnDaten;
    std::vector<std::int32_t> PurnAZmaxLK;
    CBettung Bettung;

    // ---- options ----
    std::int32_t ProgressDlg = 0;  // not 0: calculate silently
    std::int32_t Drillweich = 0;
    std::int32_t Nachkommastellen = 2;
    double Netzgroesse = -1.0;  // m; not above 0 = automatic
    std::int32_t AnzahlLastfaelle = 1;
    std::int32_t maxNode = 0;
    std::int32_t AuflagerSchriftAnz = 3;
    // 0 DIN 1045-1, 1 EC2, 2 SIA 262, 10/11/12 EC2 with German/French/British
    // annex; model/kelf_norm_tabelle.h maps it to the design library's code.
    std::int32_t Norm = 0;
    std::int32_t Bildungsart = 2;  // 0 simplified, 1 group extremes, 2 exact
    std::int32_t Lastverhaeltnisfaktor = 1;
    std::int32_t BildBreiteSetzen = 0;
    std::int32_t AusgabeSchubMitVed = 0;
    std::int32_t AusgabeRasterUV = 0;
    double BildBreite = 10.0;  // cm, picture width in the report
    std::vector<CKelfKollektiv> Kollektive;
    std::vector<CKelfLastfall> Lastfaelle;
    std::vector<double> RasterWerteX;
    std::vector<double> RasterWerteY;
    std::vector<double> VedAusLast;
    std::vector<std::int32_t> MultiSelektion;
    std::vector<std::int32_t> GrafikSelektion;
    std::int32_t IDLagerMatte = 0;
    std::vector<std::string> Anmerkungen;
    std::string ListeAusKnoten;
    std::map<std::int32_t, CKelfDarstellung> Ausgabe2D;
    std::map<std::int32_t, CKelfDarstellung> Ausgabe3D;
    CExpositionsKlassen ExpositionsKlassen;

    // ---- interactive state (values after Clear) ----
    std::int32_t RasterGueltig = 0;
    std::int32_t Mittelungstyp = 1;    // averaging type of new support lines
    std::int32_t PlattenFilter = 0;    // result graphics; below 1 = all plates
    std::int32_t BewehrungsText = 0;   // 0 "as,max.req.", otherwise "as,riss"
    std::int32_t PurnLochGesetzt = 1;  // 0: stored openings measured from the column face (older documents)
    double ZeichenFaktor = 1.0;
    double Verformungsfaktor3D = 1.0;  // scale of the 3D deformed shape, 1e-5 .. 1e5
    double ZeichenGroesse = 5.0;
    double ZeichenTeiler = 1.0;
    std::int32_t LastfallAnzeige = 0;  // load case the drawings show; 0 = every load case
    std::int32_t ErgebnisKomponente = -1;
    std::int32_t ErgebnisFall = -1;
    std::int32_t ErgebnisObjekt = -1;
    std::int32_t PickId = 0;
    std::array<double, 4> Ziehen{};  // drag remainder x, y and applied offset x, y (m)
    std::int32_t ZiehenBewegt = 0;   // 1 once the current drag had a mouse offset
    std::int32_t EditModus = 0;
    std::int32_t AuswahlEintrag = 0;
    std::int32_t ErgebnisDarstellung = -1;
    // View state the main dialog's tab switch keeps: a second result kind shown
    // with the first (-1 none), the section line whose diagram is shown (0
    // none), the results chapter showing the values at a picked point (0 off)
    // and the checks chapter's view (-1 plain results, 0 deflection check ready).
    std::int32_t ErgebnisTyp2 = -1;
    std::int32_t SchnittlinieAnsicht = 0;
    std::int32_t PunktWerteAnzeige = 0;
    std::int32_t NachweisAnsicht = -1;
    std::int32_t NachweiseVorhanden = 0;  // 100 laying areas + 10 deflection + 1 robustness
    // 1 when the stored results were calculated with other load-case or
    // combination counts than the input now holds: they are kept and shown,
    // but a calculation request recalculates.
    std::int32_t ErgebnisVeraltet = 0;
    // Beam elements of the calculation (segments between neighbouring beam nodes).
    std::int32_t AnzahlBalkenElemente = 0;
    KelfDokumentStatus LetzterSchreibStatus;

private:
    CKelfAnbindungsVerbund m_anbindung;
};
