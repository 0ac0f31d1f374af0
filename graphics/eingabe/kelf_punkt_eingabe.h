#pragma once
// CKelfPunktEingabe: the state machine of the graphic input on the 2D page,
// without a screen. It takes the points given by a click or typed into the
// coordinate dialog (m, slab XY plane), the objects picked in the graph (pick
// id = number × 9 + type: 0 point, 1 line, 2 region, 3 support, 4 load,
// 6 dimension chain, 8 beam; 0 alone is the background), the mouse moves and
// the tool bar's commands, and builds plates, holes, lines, points, plate
// splits, supports, loads and dimension chains through the model. Section
// lines, laying areas, punching points, beam lines and the result point go to
// the chapters that asked for them (eingabe_register.h).
//
// A plate or hole is built only when its polygon is accepted whole: the line
// splits its sides need are planned while it is drawn and made at the end, so
// a refusal or a Cancel (also of the plate-parameter dialog) leaves the model
// as it was before the input; a refusal by the model after the splits were
// made puts the model back from a copy taken before them.
//
// Every start empties the point buffer and cancels a running input first;
// so do a chapter change (SetEingabeModus), the multi-selection and the
// delete filters. With a graph set (SetGraph) the machine draws its input
// (pick id 1), the hints in the status line, the highlights of the
// multi-selection and the new dimensions, and resets the graph when an input
// ends; without one it only keeps the state.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/position/rueckfrage.h"
#include "graphics/eingabe/eingabe_register.h"
#include "graphics/eingabe/koordinaten_anzeige.h"
#include "graphics/eingabe/polygon_linie.h"
#include "graphics/fang_hilfe.h"

class CKelfData;
class CVistra2D;
struct CKelfRegion;

namespace kelf::grafik {

enum EingabeModus : int {
    kModusKeine = 0,
    kModusPolygon = 1,
    kModusLinie = 2,
    kModusPunkt = 3,
    kModusAuflager = 4,
    kModusLast = 5,
    kModusRechteck = 6,
    kModusMehrfachLoeschen = 7,
    kModusErgebnisPunkt = 8,
    kModusSchnittlinie = 9,
    kModusMittelungsform = 10,
    kModusVerlegebereich = 11,
    kModusPolylinieTeilen = 12,
    kModusMasskette = 13,
    kModusDurchstanzpunkt = 14,
    kModusBalkenAuswahl = 15,
    kModusBeendet = 16,
};

// The model's pick filter (CKelfData::EditModus) as the input sets it.
enum Auswahlfilter : int {
    kFilterKeiner = 0,
    kFilterPunktVerschieben = 1,
    kFilterLinieVerschieben = 2,
    kFilterLinieTeilen = 3,
    kFilterPlattenParameter = 4,
    kFilterPunktLoeschen = 11,
    kFilterLinieLoeschen = 12,
    kFilterBereichLoeschen = 13,
    kFilterAuflagerLoeschen = 14,
    kFilterLastLoeschen = 15,
    kFilterMehrfachLoeschen = 16,
    kFilterMassketteLoeschen = 17,
    kFilterAuflager = 20,
    kFilterMittelungsform = 21,
    kFilterDurchstanzpunkt = 22,
    kFilterLast = 30,
};

// A dimension the chain input drew: between two points (m), measured along
// `richtung`.
struct Bemassung {
    EbenenPunkt a, b, richtung;
};

class CKelfPunktEingabe {
public:
    explicit CKelfPunktEingabe(CKelfData& model) : m_model(model) {}

    // The plate-parameter dialog on the new region record (already appended to
    // the model's list): true for OK. Without one, OK is taken.
    std::function<bool(CKelfData&, CKelfRegion&)> plattenParameter;
    // Mode 15: the line whose beam design is asked for (before the register's handler).
    std::function<void(int linie)> balkenGewaehlt;
    // Tool-bar starts other than the plate polygon: when the main dialog does not show the
    // system chapter it switches to it (and passes the chapter's tips).
    std::function<void()> systemKapitel;
    // Command 44030 and the end of the averaging-form pick: the display-settings sheet on a page.
    std::function<void(int seite)> einstellungen;
    // The end of the averaging-form pick when it was started from another preview tab (not 0):
    // the container goes back to that tab before the settings sheet opens.
    std::function<void(int tab)> zurueckZumTab;
    // After a multi-selection was deleted: the system chapter refills its grids.
    std::function<void()> nachLoeschen;
    // After the raster dialog's OK: the catch radius (cm) to keep in the user's settings.
    std::function<void(double fangradiusCm)> fangradiusGeaendert;
    // Whom the input tells its refusals and the model's (in the order they arise) and asks its
    // yes/no questions: the screen-side owner shows them. The machine shows nothing itself.
    Rueckmeldung rueckmeldung;

    // With a graph the machine draws its input into it; null: none (not owned).
    void SetGraph(CVistra2D* graph) { m_graph = graph; }

    // Starts an input: a running one is cancelled first, the point buffer is
    // emptied and, in the modes that snap to them, every model point becomes a
    // snap target. Modes 4, 5, 7 and 13 also set the pick filter, empty their
    // selection and show their hint.
    void Starte(int modus, bool loch = false);
    // Sets the mode from outside (a chapter change): a running input is cancelled.
    void SetEingabeModus(int modus);
    // Ends the running input (mode 16); the model keeps what was built.
    void EndEingabe();
    // Leaves the running input; nothing planned is made. Also with no input running it resets
    // the graph and ends in mode 16.
    void CancelEingabe();

    // A tool-bar command (ids of eingabe_werkzeuge.h). Starts and the filters 1-4 are ignored
    // while an input runs; the delete commands cancel it first.
    void Befehl(int id);
    // The chapters' own picks. A start's handler takes the pick before the register's one.
    void StarteDurchstanzpunkt(std::function<void(int punkt)> gewaehlt = {});
    void StarteBalkenAuswahl(std::function<void(int linie)> gewaehlt = {});
    void BeginSchnittlinieEingabe();
    void BeginVerlegebereichEingabe();
    // `tab`: the preview tab shown when the pick was asked for (0 the 2D page).
    void BeginMittelungsformAuswahl(int tab = 0);

    // A point: `fang` true for a click (snapped), false for a typed point.
    void OnPunktEingabe(double x, double y, bool fang);
    // An object picked in the graph.
    void OnObjektGewaehlt(long id);
    // A key pressed in the graph (vistra::Taste): Escape leaves the running input as the tool
    // bar's cancel does; Enter ends what a repeated last point or a background pick ends (the
    // plate split, the dimension chain, the support, load, averaging-form and delete picks).
    void OnTaste(int taste);
    // After the model was drawn again during an input (which cleared the graph): the input's
    // catch circles, points and segments drawn again.
    void ZeichneEingabeNeu();
    // The mouse moved to (x, y) (m): snap marker, rubber line or rectangle, read-out.
    void OnMausBewegung(double x, double y);

    int Modus() const { return m_modus; }
    bool Laeuft() const;
    const std::vector<EbenenPunkt>& Puffer() const { return m_polygon.puffer; }
    const std::vector<GeplanteTeilung>& Teilungen() const { return m_polygon.teilungen; }
    const std::string& StatusText() const { return m_status; }
    CSnapHelper& Fang() { return m_fang; }
    int LetztePickId() const { return m_letztePick; }
    // The ids picked in the multi-selection so far, in pick order.
    const std::vector<int>& Mehrfachauswahl() const { return m_mehrfach; }
    // The dimension the chain input drew last.
    const std::optional<Bemassung>& LetzteBemassung() const { return m_bemassung; }
    // The result point given in mode 8.
    const std::optional<EbenenPunkt>& ErgebnisPunkt() const { return m_ergebnisPunkt; }
    // The tool bar's enabling state (see eingabe_werkzeuge.h): 1 while an input
    // runs, 0 after it; a chapter change sets it from outside.
    int WerkzeugZustand() const { return m_werkzeugZustand; }
    void EnableToolbar(int zustand) { m_werkzeugZustand = zustand; }

    // The coordinate dialog's contents; `offen` while an input that uses it runs.
    KoordinatenAnzeige koordinaten;

    double rechteckBreite = 5.0;  // m
    double rechteckHoehe = 5.0;   // m
    int rechteckEcke = 0;         // RechteckEcke of the clicked point
    double rasterY = 0.5;         // m, the pitch in y of the model's dragging

private:
    EbenenPunkt Nimm(double x, double y, bool fang) const;
    void Polygonpunkt(const EbenenPunkt& p);
    void Rechteck(const EbenenPunkt& p);
    void Masskette(const EbenenPunkt& p);
    // The new region record, the dialog, then the splits and the region.
    void BaueRegion();
    // The common start: cancel, empty, mode, snap targets, coordinate dialog.
    void Beginne(int modus, bool snapZiele, bool dialog);
    void Filter(int filter, const char* hinweis, bool zoom);
    void ZeigeStatus(const std::string& text);
    // The messages to the Rueckmeldung, in order; Gemeldet passes the result's `ok` on, Abgewiesen
    // whether a check refused.
    void Melde(const std::vector<PositionsMeldung>& meldungen) const;
    bool Gemeldet(const EditErgebnis& ergebnis) const;
    bool Abgewiesen(const std::optional<std::string>& meldung) const;
    void ZeichnePunkt(const EbenenPunkt& p);
    void ZeichneStrecke(const EbenenPunkt& p);
    // What the input drew (pick id 1), kept to draw it again after a redraw of the model.
    struct EingabeObjekt {
        EbenenPunkt a, b;
        std::int32_t farbe = 0;
        double radius = 0.0;  // m, a circle about a
        bool linie = false;   // a line from a to b
    };
    void Zeichne(const EingabeObjekt& o);
    void LeereFang();
    // The steps that end every input, in their order.
    void Zuruecksetzen();
    // The four resets at the end of a punching or beam pick.
    void BeendeAuswahl();
    void Mehrfachloeschen();
    void RechteckBefehl();
    void RasterBefehl();

    CKelfData& m_model;
    CVistra2D* m_graph = nullptr;
    CSnapHelper m_fang;
    PolygonEingabe m_polygon;
    int m_modus = kModusKeine;
    int m_letztePick = 0;
    int m_werkzeugZustand = 0;
    std::string m_status;
    std::vector<int> m_mehrfach;
    std::optional<Bemassung> m_bemassung;
    std::optional<EbenenPunkt> m_ergebnisPunkt;
    std::function<void(int)> m_durchstanzGewaehlt;
    std::function<void(int)> m_balkenGewaehlt;
    bool m_zurueckZuErgebnisPunkt = false;
    int m_mittelungsformTab = 0;
    EbenenPunkt m_letzteMaus;
    std::vector<EingabeObjekt> m_gezeichnet;
};

}  // namespace kelf::grafik
