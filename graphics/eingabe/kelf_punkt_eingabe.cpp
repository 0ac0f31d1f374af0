#include "graphics/eingabe/kelf_punkt_eingabe.h"

#include <algorithm>
#include <cmath>

#include "graphics/ansicht2d.h"
#include "graphics/eingabe/eingabe_text.h"
#include "graphics/eingabe/geometrie_pruefung.h"
#include "graphics/eingabe/modell_sicherung.h"
#include "model/editing/ebenen_geometrie.h"
#include "model/kelf_data.h"
#include "platform/vistra/graph2d.h"

namespace kelf::grafik {

namespace {

// A polygon closes on its first point within this distance in x and in y (m).
constexpr double kSchliessen = 0.0001;
// A line shorter than this is not made (m).
constexpr double kMinLinie = 1e-6;
// The polyline split ends when its last point is given again within this distance (m).
constexpr double kPolylinieEnde = 0.001;
// The dimension chain ends when its last point is given again within this distance (m).
constexpr double kMassketteEnde = 0.0001;

bool Schliesst(const std::vector<EbenenPunkt>& p) {
    return p.size() >= 4 && std::abs(p.front().x - p.back().x) < kSchliessen &&
           std::abs(p.front().y - p.back().y) < kSchliessen;
}

std::vector<double> Xe(const std::vector<EbenenPunkt>& p) {
    std::vector<double> v;
    for (const EbenenPunkt& q : p) v.push_back(q.x);
    return v;
}
std::vector<double> Ye(const std::vector<EbenenPunkt>& p) {
    std::vector<double> v;
    for (const EbenenPunkt& q : p) v.push_back(q.y);
    return v;
}

// What the start of a mode sets up: the coordinate dialog, the model's points as snap targets, the
// model's pick filter (-1: left as it is) and the hint in the status line.
struct ModusArt {
    bool dialog = false, snapZiele = false;
    int filter = -1;
    const char* hinweis = nullptr;
};
ModusArt Art(int modus) {
    switch (modus) {
        case kModusPolygon:
        case kModusLinie:
        case kModusPunkt:
        case kModusPolylinieTeilen:
            return {true, true};
        case kModusSchnittlinie:
        case kModusVerlegebereich:
            return {true, false};
        case kModusRechteck:
            return {false, true};
        case kModusDurchstanzpunkt:
            return {false, true, kFilterDurchstanzpunkt};
        case kModusMasskette:
            return {false, true, -1, "Ersten zu vermassenden Punkt durch Mausklick auswählen"};
        case kModusAuflager:
            return {
                false, false, kFilterAuflager,
                "Auswahl durch Mausklick auf Punkte oder Linien. Beenden durch Mausklick auf Hintergrund"};
        case kModusLast:
            return {false, false, kFilterLast,
                    "Auswahl durch Mausklick auf Punkte, Linien oder Flächen. Beenden durch Mausklick auf "
                    "Hintergrund"};
        case kModusMehrfachLoeschen:
            return {false, false, kFilterMehrfachLoeschen,
                    "Mehrfachauswahl durch Mausklick auf Objekte. Löschen durch Mausklick auf Hintergrund"};
        case kModusMittelungsform:
            return {false, false, kFilterMittelungsform};
        default:
            return {};
    }
}

}  // namespace

bool CKelfPunktEingabe::Laeuft() const {
    return m_modus != kModusKeine && m_modus != kModusBeendet && m_modus != kModusErgebnisPunkt;
}

void CKelfPunktEingabe::LeereFang() {
    const double raster = m_fang.Raster(), radius = m_fang.Fangradius();
    m_fang.RemoveAll();
    m_fang.SetRaster(raster);
    m_fang.SetFangradius(radius);
}

void CKelfPunktEingabe::Melde(const std::vector<PositionsMeldung>& meldungen) const {
    if (!rueckmeldung.melde) return;
    for (const PositionsMeldung& m : meldungen) rueckmeldung.melde(m);
}

bool CKelfPunktEingabe::Gemeldet(const EditErgebnis& ergebnis) const {
    Melde(ergebnis.meldungen);
    return ergebnis.ok;
}

bool CKelfPunktEingabe::Abgewiesen(const std::optional<std::string>& meldung) const {
    if (meldung) rueckmeldung.Melde(MeldungsArt::Meldung, *meldung);
    return meldung.has_value();
}

void CKelfPunktEingabe::ZeigeStatus(const std::string& text) {
    m_status = text;
    if (m_graph != nullptr) m_graph->SetStatusText(text, 9, 15);
}

void CKelfPunktEingabe::Beginne(int modus, bool snapZiele, bool dialog) {
    if (Laeuft()) CancelEingabe();
    m_polygon = PolygonEingabe{};
    m_bemassung.reset();
    m_gezeichnet.clear();
    m_status.clear();
    if (m_graph != nullptr) m_graph->EnableZoom(false);
    m_modus = modus;
    koordinaten = KoordinatenAnzeige{};
    koordinaten.offen = dialog;
    if (m_graph != nullptr) {
        m_graph->EnableMouseTracking(true);
        m_graph->SetInputMode(1);
    }
    LeereFang();
    if (!snapZiele) return;
    // Every point is a target, also the only point of a model.
    const double r = m_fang.Fangradius();
    auto ziel = [&](double x, double y, std::int32_t farbe) {
        m_fang.AddPoint(x, y, CSnapHelper::kZiel);
        Zeichne({{x, y}, {x, y}, farbe, r, false});
    };
    for (const CKelfPunkt& p : m_model.Punkte) {
        const EbenenPunkt q = PunktLage(p);
        ziel(q.x, q.y, 0);
    }
    if (m_model.Darstellung.DXFPunkt != 0)
        for (const CKelfDXFPunkt& p : m_model.DXFPunkte)
            ziel(p.X.GetValue(), p.Y.GetValue(), p.DXFPunktColor);
}

void CKelfPunktEingabe::Starte(int modus, bool loch) {
    const ModusArt art = Art(modus);
    switch (modus) {
        case kModusKeine:
        case kModusErgebnisPunkt:
        case kModusBeendet:
            SetEingabeModus(modus);
            return;
        case kModusAuflager:
        case kModusMittelungsform:
            m_model.MultiSelektion.clear();
            break;
        case kModusLast:
            m_model.GrafikSelektion.clear();
            break;
        case kModusMehrfachLoeschen:
            m_mehrfach.clear();
            break;
        default:
            break;
    }
    Beginne(modus, art.snapZiele, art.dialog);
    m_polygon.lochEingabe = loch && modus == kModusPolygon;
    const int filterVorher = m_model.EditModus;
    if (art.filter >= 0) m_model.EditModus = art.filter;
    // The drawing gives pick ids by the filter: drawn under the one before, a load's arrow on a plate
    // took the load tool's click meant for the plate.
    if (m_model.EditModus != filterVorher) m_model.Redraw2D(0);
    if (art.hinweis != nullptr) ZeigeStatus(EingabeText(art.hinweis));
    if (modus == kModusRechteck && m_graph != nullptr) m_graph->SetPen(0x808080, 0, 0, false);
    // The chapters' own picks leave the tool bar as it is.
    if (modus <= kModusMehrfachLoeschen || modus == kModusPolylinieTeilen || modus == kModusMasskette)
        EnableToolbar(1);
    if (m_graph != nullptr) m_graph->Refresh();
}

void CKelfPunktEingabe::StarteDurchstanzpunkt(std::function<void(int)> gewaehlt) {
    Starte(kModusDurchstanzpunkt);
    m_durchstanzGewaehlt = std::move(gewaehlt);
}

void CKelfPunktEingabe::StarteBalkenAuswahl(std::function<void(int)> gewaehlt) {
    Starte(kModusBalkenAuswahl);
    m_balkenGewaehlt = std::move(gewaehlt);
}

void CKelfPunktEingabe::BeginSchnittlinieEingabe() {
    Starte(kModusSchnittlinie);
}

void CKelfPunktEingabe::BeginVerlegebereichEingabe() {
    Starte(kModusVerlegebereich);
}

void CKelfPunktEingabe::BeginMittelungsformAuswahl(int tab) {
    m_zurueckZuErgebnisPunkt = m_modus == kModusErgebnisPunkt;
    m_mittelungsformTab = tab;
    Starte(kModusMittelungsform);
}

void CKelfPunktEingabe::SetEingabeModus(int modus) {
    if (Laeuft()) CancelEingabe();
    koordinaten.offen = false;
    m_modus = modus;
}

void CKelfPunktEingabe::EndEingabe() {
    if (m_modus == kModusKeine || m_modus == kModusBeendet) return;
    Zuruecksetzen();
}

void CKelfPunktEingabe::CancelEingabe() {
    EnableToolbar(0);
    Zuruecksetzen();
}

void CKelfPunktEingabe::Zuruecksetzen() {
    m_model.EditModus = kFilterKeiner;
    m_modus = kModusBeendet;
    koordinaten.offen = false;
    m_model.PickId = 0;
    if (m_graph != nullptr) m_graph->SetInputMode(0);
    m_polygon = PolygonEingabe{};
    m_gezeichnet.clear();
    LeereFang();
    ZeigeStatus({});
    if (m_graph != nullptr) {
        m_graph->SetSnapMarker(0, 0, 0);
        m_graph->SetRubberLine(0, 0, 0, 0, 0, 0);
        m_graph->DeleteObjects(1);
        m_graph->Refresh();
        m_graph->EnableZoom(true);
    }
    EnableToolbar(0);
    m_model.Redraw2D(0);
    m_model.Redraw3D(0);
    // The chapters' tables show what the input left in the model: what it added, or what a refusal
    // put back.
    m_model.Anbindung().RefillViews(m_model);
}

EbenenPunkt CKelfPunktEingabe::Nimm(double x, double y, bool fang) const {
    if (!fang) return {x, y};
    EbenenPunkt p{x, y};
    m_fang.Snap(x, y, &p.x, &p.y);
    return p;
}

void CKelfPunktEingabe::ZeichnePunkt(const EbenenPunkt& p) {
    m_fang.AddPoint(p.x, p.y, CSnapHelper::kZiel);
    Zeichne({p, p, 0, m_fang.Fangradius(), false});
}

void CKelfPunktEingabe::ZeichneStrecke(const EbenenPunkt& p) {
    const std::vector<EbenenPunkt>& puffer = m_polygon.puffer;
    if (m_graph == nullptr || puffer.size() < 2) return;
    const EbenenPunkt& a = puffer[puffer.size() - 2];
    const EbenenPunkt& b = puffer.back();
    Zeichne({a, b, 0, 0.0, true});
    Zeichne({p, p, 0, m_fang.Fangradius(), false});
}

void CKelfPunktEingabe::Zeichne(const EingabeObjekt& o) {
    m_gezeichnet.push_back(o);
    if (m_graph == nullptr) return;
    m_graph->SetPen(o.farbe, 0, 3, false);
    m_graph->SetPickId(1, 0);
    if (o.linie)
        m_graph->DrawLine(o.a.x, o.a.y, o.b.x, o.b.y);
    else
        m_graph->DrawCircle(o.a.x, o.a.y, o.radius);
}

void CKelfPunktEingabe::ZeichneEingabeNeu() {
    if (m_graph == nullptr || !Laeuft()) return;
    const std::vector<EingabeObjekt> objekte = std::move(m_gezeichnet);
    m_gezeichnet.clear();
    for (const EingabeObjekt& o : objekte) Zeichne(o);
}

void CKelfPunktEingabe::OnPunktEingabe(double x, double y, bool fang) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    std::vector<EbenenPunkt>& puffer = m_polygon.puffer;
    if (koordinaten.offen) koordinaten.Zeige(Nimm(x, y, fang), !puffer.empty());
    switch (m_modus) {
        case kModusPolygon:
            Polygonpunkt(Nimm(x, y, fang));
            break;
        case kModusRechteck:
            if (m_graph != nullptr) {
                m_graph->DeleteObjects(-1);
                m_graph->Refresh();
            }
            Rechteck(Nimm(x, y, fang));
            return;
        case kModusLinie: {
            const EbenenPunkt p = Nimm(x, y, fang);
            puffer.push_back(p);
            if (puffer.size() < 2) {
                ZeichnePunkt(p);
                return;
            }
            ZeichneStrecke(p);
            if (Abstand(puffer[0], puffer[1]) > kMinLinie)
                Melde(m_model.AddLinie(puffer[0].x, puffer[0].y, puffer[1].x, puffer[1].y).meldungen);
            EndEingabe();
            return;
        }
        case kModusPunkt: {
            const EbenenPunkt p = Nimm(x, y, fang);
            if (koordinaten.offen && koordinaten.auswahl == KoordinatenAnzeige::kBezugspunkt) {
                // The dialog waited for its reference point: no point is added.
                koordinaten.SetzeBezug(p);
                return;
            }
            puffer.push_back(p);
            ZeichnePunkt(p);
            m_model.AddPunkt(p.x, p.y);
            EndEingabe();
            return;
        }
        case kModusPolylinieTeilen: {
            const EbenenPunkt p = Nimm(x, y, fang);
            puffer.push_back(p);
            const std::size_t n = puffer.size();
            if (n < 2) {
                ZeichnePunkt(p);
                return;
            }
            ZeichneStrecke(p);
            if (Abstand(puffer[n - 2], puffer[n - 1]) >= kPolylinieEnde) {
                ZeigeStatus(
                    EingabeText("beenden = zuletzt eingegebenen Punkt noch einmal durch Mausklick wählen"));
                return;
            }
            puffer.pop_back();
            Melde(m_model.SplitPlatte(Xe(puffer), Ye(puffer)).meldungen);
            EndEingabe();
            return;
        }
        case kModusSchnittlinie:
        case kModusVerlegebereich: {
            const EbenenPunkt p = Nimm(x, y, fang);
            puffer.push_back(p);
            if (puffer.size() < 2) {
                ZeichnePunkt(p);
                return;
            }
            const bool schnitt = m_modus == kModusSchnittlinie;
            if (schnitt) {
                ZeichneStrecke(p);
            } else if (m_graph != nullptr) {
                m_graph->DeleteObjects(-1);  // the rubber rectangle
                m_graph->Refresh();
                m_graph->DrawCircle(p.x, p.y, m_fang.Fangradius());
            }
            const EbenenPunkt a = puffer[0], b = puffer[1];
            EndEingabe();
            m_modus = kModusErgebnisPunkt;
            const StreckenUebergabe& ziel = schnitt ? EingabeRegister::instance().schnittlinie
                                                    : EingabeRegister::instance().verlegebereich;
            if (ziel) ziel(m_model, a, b);
            return;
        }
        case kModusErgebnisPunkt: {
            // Read where the mouse is, as the hover tip does: a snap to the raster or a point would read
            // another node than the one under the cursor.
            const EbenenPunkt p = Nimm(x, y, false);
            m_ergebnisPunkt = p;
            if (EingabeRegister::instance().ergebnispunkt)
                EingabeRegister::instance().ergebnispunkt(m_model, p);
            return;
        }
        case kModusMasskette:
            Masskette(Nimm(x, y, fang));
            return;
        default:
            return;
    }
    if (m_graph != nullptr && m_modus == kModusPolygon) m_graph->Refresh();
}

void CKelfPunktEingabe::Polygonpunkt(const EbenenPunkt& p) {
    std::vector<EbenenPunkt>& puffer = m_polygon.puffer;
    if (!puffer.empty() && Abstand(puffer.back(), p) < kSchliessen) return;  // the same click again
    puffer.push_back(p);
    if (puffer.size() == 1) {
        if (Abgewiesen(PruefeNeuenPunkt(m_model, p.x, p.y, m_polygon.lochEingabe)))
            puffer.pop_back();
        else
            ZeichnePunkt(p);  // a snap target, so the polygon can be closed on it
        return;
    }
    const std::size_t vorher = puffer.size();
    if (!CheckPolygonLinie(m_model, m_polygon, false, rueckmeldung)) {
        const EbenenPunkt& letzter = puffer.back();
        if (!Schliesst(puffer) &&
            Abgewiesen(PruefeNeuenPunkt(m_model, letzter.x, letzter.y, m_polygon.lochEingabe)))
            puffer.pop_back();
    }
    if (puffer.size() == vorher) ZeichneStrecke(puffer.back());
    if (Schliesst(puffer)) BaueRegion();
}

void CKelfPunktEingabe::Rechteck(const EbenenPunkt& p) {
    if (!(rechteckBreite > 0.0) || !(rechteckHoehe > 0.0) || !std::isfinite(rechteckBreite) ||
        !std::isfinite(rechteckHoehe)) {
        EndEingabe();
        return;
    }
    const auto ecken = RechteckEcken(p.x, p.y, rechteckBreite, rechteckHoehe, rechteckEcke);
    if (Abgewiesen(PruefeRechteck(m_model, ecken, m_polygon.lochEingabe))) {
        EndEingabe();
        return;
    }
    m_polygon.puffer = {ecken[0]};
    for (int i = 1; i <= 4; ++i) {
        m_polygon.puffer.push_back(ecken[static_cast<std::size_t>(i % 4)]);
        if (CheckPolygonLinie(m_model, m_polygon, true, rueckmeldung)) {
            EndEingabe();
            return;
        }
    }
    m_polygon.puffer.back() = m_polygon.puffer.front();
    BaueRegion();
}

void CKelfPunktEingabe::BaueRegion() {
    CKelfRegion r;
    m_model.SetRegionDefaults(r);
    r.Winkel_xu = 0.0;
    r.Winkel_xv = 90.0;
    r.Material.alfat = 0.00001f;  // 1/K
    for (const CKelfRegion& q : m_model.Regionen)
        r.RegionsNummer = std::max(r.RegionsNummer, q.RegionsNummer);
    ++r.RegionsNummer;
    if (m_polygon.lochEingabe) {
        // Any plate marks the record as a hole; the model gives it to the plate that holds it.
        const CKelfRegion* platte = m_model.Regionen.Find([](const CKelfRegion& q) { return !q.IstLoch(); });
        if (platte == nullptr) {
            EndEingabe();
            return;
        }
        r.LochinRegion = m_model.Regionen.PosOf(platte);
    }
    // Taken before the record is appended: a refusal by the model removes the record itself.
    const ModellSicherung vorher(m_model);
    m_model.Regionen.AddTail(r);
    CKelfRegion& neu = *m_model.Regionen.GetTail();
    if (!m_polygon.lochEingabe && plattenParameter && !plattenParameter(m_model, neu)) {
        m_model.Regionen.Remove(&neu);
        EndEingabe();
        return;
    }
    const EditErgebnis teilungen = UebernimmTeilungen(m_model, m_polygon.teilungen);
    Melde(teilungen.meldungen);
    if (!teilungen || !Gemeldet(m_model.AddRegionFromPolygon(Xe(m_polygon.puffer), Ye(m_polygon.puffer))))
        vorher.StelleWiederHer(m_model);
    EndEingabe();
}

void CKelfPunktEingabe::Masskette(const EbenenPunkt& p) {
    std::vector<EbenenPunkt>& puffer = m_polygon.puffer;
    const std::size_t m = puffer.size();
    if (m >= 4 && Abstand(puffer.back(), p) < kMassketteEnde) {
        EndEingabe();
        return;
    }
    puffer.push_back(p);
    switch (m) {
        case 0:
            ZeigeStatus(EingabeText("Abstand der Masskette vom 1 Punkt durch Mausklick wählen"));
            return;
        case 1:
            ZeigeStatus(EingabeText("Richtung(waagerecht/senkrecht) der Masskette durch Mausklick wählen"));
            return;
        case 2:
            ZeigeStatus(EingabeText("Nächsten zu vermassenden Punkt durch Mausklick wählen"));
            Melde(m_model.AddMasskette(Xe(puffer), Ye(puffer)).meldungen);
            return;
        default:
            break;
    }
    if (!Gemeldet(m_model.ExtendMasskette(p.x, p.y))) return;
    const CKelfMasskette& k = *m_model.Massketten.GetTail();
    const std::size_t n = std::min(k.XArray.size(), k.YArray.size());
    if (n < 2) return;
    Bemassung b{{k.XArray[n - 2], k.YArray[n - 2]}, {k.XArray[n - 1], k.YArray[n - 1]}, {k.vx, k.vy}};
    if (k.vx > 0 || k.vy > 0) {
        // The chain lies above or right of its points: drawn from there, looking back.
        for (EbenenPunkt* q : {&b.a, &b.b}) {
            q->x += 2 * k.vx;
            q->y += 2 * k.vy;
        }
        b.richtung = {-k.vx, -k.vy};
    }
    m_bemassung = b;
    if (m_graph != nullptr) {
        const int groesse = m_model.Darstellung.SchriftGroesseBemassung;
        m_graph->DrawDimension(b.a.x, b.a.y, b.b.x, b.b.y, b.richtung.x, b.richtung.y,
                               Schriftgroesse(groesse, 1.0), groesse * 0.025, "", 2, false, 0);
    }
    ZeigeStatus(EingabeText("beenden = zuletzt vermassten Punkt noch einmal durch Mausklick wählen"));
}

}  // namespace kelf::grafik
