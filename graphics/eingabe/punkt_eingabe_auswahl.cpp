// The picks and mouse moves of the graphic input (CKelfPunktEingabe).
//
// A pick runs the steps of the modes in a fixed order, each testing the mode
// as it is by then: an input that a background pick ends (mode 16) is left at
// once by the last step, so the next pick selects again.
#include <cmath>
#include <utility>

#include "graphics/eingabe/eingabe_text.h"
#include "graphics/eingabe/kelf_punkt_eingabe.h"
#include "graphics/eingabe/mehrfach_loeschen.h"
#include "model/belastung/kelf_dlg_loeschen.h"
#include "model/belastung/loeschen_vorgaben.h"
#include "model/kelf_data.h"
#include "model/kelf_objekt_id.h"
#include "platform/vistra/graph2d.h"

namespace kelf::grafik {

namespace {

// Colour of the objects picked in the multi-selection (0x00BBGGRR).
constexpr std::int32_t kMarkierung = 0x4040C0;
// The polyline split shows the mouse position only after a move of more than this (m).
constexpr double kLeseSchritt = 0.01;

// The kinds a mode collects; a beam (type 8) is none of them. The background id 0 counts as a point.
bool Sammelt(long id, std::initializer_list<int> typen) {
    if (id < 0) return false;
    const int typ = ObjektTyp(static_cast<int>(id));
    for (const int t : typen)
        if (t == typ) return true;
    return false;
}

std::string Zahl(double v) {
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%f", v);
    return puffer;
}

// The end of a punching or beam pick: a fitting pick goes to the handler its start gave, else to the
// machine's own, else to the registered one; any other pick ends it with the message.
void Uebergib(CKelfData& model, bool passt, int nummer, const char* meldung,
              const std::function<void(int)>& vomStart, const std::function<void(int)>& eigener,
              const NummerUebergabe& registriert, const Rueckmeldung& an) {
    if (!passt) {
        an.Melde(MeldungsArt::Meldung, EingabeText(meldung));
        return;
    }
    if (vomStart)
        vomStart(nummer);
    else if (eigener)
        eigener(nummer);
    else if (registriert)
        registriert(model, nummer);
}

}  // namespace

void CKelfPunktEingabe::BeendeAuswahl() {
    m_modus = kModusKeine;
    m_model.PickId = 0;
    if (m_model.EditModus == kFilterDurchstanzpunkt) m_model.EditModus = kFilterKeiner;
    LeereFang();
    if (m_graph != nullptr) m_graph->EnableZoom(true);
}

void CKelfPunktEingabe::OnObjektGewaehlt(long id) {
    m_letztePick = 0;
    const int nr = static_cast<int>(id);
    const bool balken = id > 0 && ObjektTyp(nr) == kObjektBalken;
    auto sammle = [&](std::vector<std::int32_t>& auswahl) {
        auswahl.push_back(nr);
        m_model.PickId = nr;
        m_model.Redraw2D(0);
    };
    // Step by step, each on the mode as it is now.
    if (m_modus == kModusAuflager && Sammelt(id, {kObjektPunkt, kObjektLinie})) {
        sammle(m_model.MultiSelektion);
        if (id == 0) {
            Melde(m_model.AddAuflagerFromSelection().meldungen);
            EndEingabe();
        }
    }
    if (m_modus == kModusMittelungsform && (id == 0 || Sammelt(id, {kObjektLinie}))) {
        if (id != 0) sammle(m_model.MultiSelektion);
        if (id == 0) {
            Melde(m_model.ApplyMittelungstyp().meldungen);
            m_model.PickId = 0;
            EndEingabe();
            m_modus = m_zurueckZuErgebnisPunkt ? kModusErgebnisPunkt : kModusKeine;
            if (m_mittelungsformTab != 0 && zurueckZumTab) zurueckZumTab(m_mittelungsformTab);
            if (einstellungen) einstellungen(2);
        }
    }
    if (m_modus == kModusLast && Sammelt(id, {kObjektPunkt, kObjektLinie, kObjektRegion})) {
        sammle(m_model.GrafikSelektion);
        if (id == 0) {
            Melde(m_model.AddLastFromSelection().meldungen);
            EndEingabe();
        }
    }
    if (m_modus == kModusKeine && !balken) {
        m_model.ResetSelection(nr);
        m_letztePick = nr;
    }
    if (m_modus == kModusMehrfachLoeschen && !balken && id >= 0) {
        m_model.PickId = nr;
        m_mehrfach.push_back(nr);
        if (m_graph != nullptr && id != 0) m_graph->HighlightObject(nr, kMarkierung, 0, 3);
        if (id == 0) Mehrfachloeschen();
    }
    if (m_modus == kModusDurchstanzpunkt) {
        BeendeAuswahl();
        Uebergib(m_model, id > 0 && ObjektTyp(nr) == kObjektPunkt, ObjektNummer(nr),
                 "Sie haben keinen Punkt gewählt.\nDie Auswahl wird abgebrochen.",
                 std::exchange(m_durchstanzGewaehlt, {}), {}, EingabeRegister::instance().durchstanzpunkt,
                 rueckmeldung);
        return;
    }
    if (m_modus == kModusBalkenAuswahl) {
        BeendeAuswahl();
        // A beam is drawn along its line: picking it picks the line.
        Uebergib(m_model, id > 0 && (ObjektTyp(nr) == kObjektLinie || balken), ObjektNummer(nr),
                 "Sie haben keine Balkenlinie gewählt.\nDie Auswahl wird abgebrochen.",
                 std::exchange(m_balkenGewaehlt, {}), balkenGewaehlt, EingabeRegister::instance().balkenlinie,
                 rueckmeldung);
        return;
    }
    if (m_modus == kModusBeendet) m_modus = kModusKeine;  // the first pick after an input only ends it
}

void CKelfPunktEingabe::Mehrfachloeschen() {
    EnableToolbar(0);
    // Preset from what was really picked, the dependants kept: deleting them too is the user's choice.
    CKelfDlgLoeschen dlg;
    dlg.auswahl = belastung::LoeschVorgaben(m_mehrfach);
    if (dlg.DoModal() == ui::IDOK) {
        const belastung::LoeschAuswahl& a = dlg.auswahl;
        LoeschArten arten;
        arten.punkte = a.punkte != 0;
        arten.linien = a.linien != 0;
        arten.bereiche = a.bereiche != 0;
        arten.auflager = a.auflager != 0;
        arten.lasten = a.lasten != 0;
        const int modus = a.mitZugeordneten == 0   ? kLoeschenJa
                          : a.mitZugeordneten == 1 ? kLoeschenNein
                                                   : kLoeschenKeine;
        Melde(LoescheMehrfachauswahl(m_model, m_mehrfach, modus, arten).meldungen);
        if (nachLoeschen) nachLoeschen();
    }
    m_model.CountLastfaelle();
    m_mehrfach.clear();
    m_model.EditModus = kFilterKeiner;
    m_modus = kModusKeine;
    if (m_graph != nullptr) m_graph->SetInputMode(0);
    LeereFang();
    ZeigeStatus({});
    if (m_graph != nullptr) {
        m_graph->SetSnapMarker(0, 0, 0);
        m_graph->SetRubberLine(0, 0, 0, 0, 0, 0);
        m_graph->Refresh();
        m_graph->EnableZoom(true);
    }
    m_model.Redraw2D(0);
    m_model.Redraw3D(0);
}

void CKelfPunktEingabe::OnMausBewegung(double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    const EbenenPunkt vorher = m_letzteMaus;
    m_letzteMaus = {x, y};
    const std::vector<EbenenPunkt>& puffer = m_polygon.puffer;
    switch (m_modus) {
        case kModusPolygon:
        case kModusLinie:
        case kModusPunkt:
        case kModusSchnittlinie:
        case kModusPolylinieTeilen:
        case kModusMasskette: {
            double sx = x, sy = y;
            const int art = m_fang.Snap(x, y, &sx, &sy);
            if (m_graph != nullptr) m_graph->SetSnapMarker(sx, sy, art);
            if (m_modus == kModusMasskette) return;
            if (!puffer.empty() && m_graph != nullptr) {
                m_graph->SetRubberLine(puffer.back().x, puffer.back().y, sx, sy, 0, 0);
                m_graph->Refresh();
            }
            if (m_modus != kModusPolylinieTeilen || std::hypot(x - vorher.x, y - vorher.y) > kLeseSchritt)
                ZeigeStatus("x= " + Zahl(sx) + " / y= " + Zahl(sy));
            return;
        }
        case kModusRechteck: {
            // The rectangle as it will be placed at the raw position (see RechteckEcken).
            const double b = rechteckBreite, h = rechteckHoehe;
            const double x2 = rechteckEcke == 2 || rechteckEcke == 3 ? x - b : x + b;
            const double y2 = rechteckEcke == 1 || rechteckEcke == 2 ? y - h : y + h;
            if (m_graph == nullptr) return;
            m_graph->DeleteObjects(-1);
            m_graph->SetPickId(-1, 0);
            m_graph->DrawRectangle(x, y, x2, y2);
            m_graph->Refresh();
            return;
        }
        case kModusVerlegebereich:
            if (puffer.size() != 1 || m_graph == nullptr) return;
            m_graph->DeleteObjects(-1);
            m_graph->SetPickId(-1, 0);
            m_graph->DrawRectangle(puffer[0].x, puffer[0].y, x, y);
            m_graph->Refresh();
            return;
        default:
            return;
    }
}

}  // namespace kelf::grafik
