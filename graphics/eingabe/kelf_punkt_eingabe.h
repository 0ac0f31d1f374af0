#pragma once
// CKelfPunktEingabe: the state machine of the graphic input on the 2D page,
// without a screen. It takes the points given by a click or typed into the
// coordinate dialog (m, slab XY plane) and the objects picked in the graph
// (pick id = number × 9 + type: 0 point, 1 line, 2 region, 8 beam; 0 alone is
// the background) and builds plates, holes, lines, points and plate splits
// through the model.
//
// A plate or hole is built only when its polygon is accepted whole: the line
// splits its sides need are planned while it is drawn and made at the end, so
// a refusal or a Cancel (also of the plate-parameter dialog) leaves the model
// as it was before the input.

#include <functional>
#include <string>
#include <vector>

#include "graphics/eingabe/polygon_linie.h"
#include "graphics/fang_hilfe.h"

class CKelfData;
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
    kModusPolylinieTeilen = 12,
    kModusBalkenAuswahl = 15,
    kModusBeendet = 16,
};

class CKelfPunktEingabe {
public:
    explicit CKelfPunktEingabe(CKelfData& model) : m_model(model) {}

    // The plate-parameter dialog on the new region record (already appended to
    // the model's list): true for OK. Without one, OK is taken.
    std::function<bool(CKelfData&, CKelfRegion&)> plattenParameter;
    // Mode 15: the line whose beam design is asked for.
    std::function<void(int linie)> balkenGewaehlt;

    // Starts an input: a running one is cancelled first, the point buffer is
    // emptied and every model point becomes a snap target.
    void Starte(int modus, bool loch = false);
    // Sets the mode from outside (a chapter change): a running input is cancelled.
    void SetEingabeModus(int modus);
    // Ends the running input (mode 16); the model keeps what was built.
    void EndEingabe();
    // Leaves the running input; nothing planned is made.
    void CancelEingabe() { EndEingabe(); }

    // A point: `fang` true for a click (snapped), false for a typed point.
    void OnPunktEingabe(double x, double y, bool fang);
    // An object picked in the graph.
    void OnObjektGewaehlt(long id);

    int Modus() const { return m_modus; }
    bool Laeuft() const;
    const std::vector<EbenenPunkt>& Puffer() const { return m_polygon.puffer; }
    const std::vector<GeplanteTeilung>& Teilungen() const { return m_polygon.teilungen; }
    const std::string& StatusText() const { return m_status; }
    CSnapHelper& Fang() { return m_fang; }
    int LetztePickId() const { return m_letztePick; }
    // The tool bar's enabling state (see eingabe_werkzeuge.h): 1 while an input
    // runs, 0 after it; a chapter change sets it from outside.
    int WerkzeugZustand() const { return m_werkzeugZustand; }
    void EnableToolbar(int zustand) { m_werkzeugZustand = zustand; }

    double rechteckBreite = 5.0;  // m
    double rechteckHoehe = 5.0;   // m
    int rechteckEcke = 0;         // RechteckEcke of the clicked point

private:
    EbenenPunkt Nimm(double x, double y, bool fang) const;
    void Polygonpunkt(const EbenenPunkt& p);
    void Rechteck(const EbenenPunkt& p);
    // The new region record, the dialog, then the splits and the region.
    void BaueRegion();

    CKelfData& m_model;
    CSnapHelper m_fang;
    PolygonEingabe m_polygon;
    int m_modus = kModusKeine;
    int m_letztePick = 0;
    int m_werkzeugZustand = 0;
    std::string m_status;
};

}  // namespace kelf::grafik
