// The tool-bar commands of the graphic input (CKelfPunktEingabe::Befehl):
// the starts of the inputs, the pick filters for moving, splitting, changing
// and deleting single objects, the rectangle and raster dialogs, the settings
// and the cancel.
#include <cmath>

#include "graphics/eingabe/eingabe_text.h"
#include "graphics/eingabe/kelf_punkt_eingabe.h"
#include "graphics/eingabe/kelf_raster_fang.h"
#include "graphics/eingabe/kelf_rechteck_eingabe.h"
#include "model/kelf_data.h"
#include "platform/vistra/graph2d.h"

namespace kelf::grafik {

namespace {

struct FilterBefehl {
    int id, filter;
    const char* hinweis;
};

// Moving, splitting and changing: only while no input runs; the view may zoom.
constexpr FilterBefehl kBearbeiten[] = {
    {44016, kFilterPunktVerschieben,
     "Auswahl durch Mausklick auf Punkt. Verschieben durch gedrückte linke Maustaste auf gewählten Punkt"},
    {44017, kFilterLinieVerschieben,
     "Auswahl durch Mausklick auf Linie. Verschieben durch gedrückte linke Maustaste auf gewählte Linie"},
    {44018, kFilterLinieTeilen,
     "Auswahl durch Mausklick auf Linie. Teilen durch erneuten Mausklick auf gewählte Linie"},
    {44021, kFilterPlattenParameter,
     "Auswahl durch Mausklick auf Bereich. Ändern der Parameter durch erneuten Mausklick auf gewählten "
     "Bereich"},
};

// Deleting single objects: in any mode, a running input is cancelled first.
constexpr FilterBefehl kLoeschen[] = {
    {44024, kFilterPunktLoeschen,
     "Auswahl durch Mausklick auf Punkt. Löschen durch erneuten Mausklick auf gewählten Punkt"},
    {44025, kFilterLinieLoeschen,
     "Auswahl durch Mausklick auf Linie. Löschen durch erneuten Mausklick auf gewählte Linie"},
    {44026, kFilterBereichLoeschen,
     "Auswahl durch Mausklick auf Bereich. Löschen durch erneuten Mausklick auf gewählten Bereich"},
    {44027, kFilterAuflagerLoeschen,
     "Auswahl durch Mausklick auf Auflager. Löschen durch erneuten Mausklick auf gewähltes Auflager"},
    {44028, kFilterLastLoeschen,
     "Auswahl durch Mausklick auf Last. Löschen durch erneuten Mausklick auf gewählte Last"},
    {44029, kFilterMassketteLoeschen,
     "Auswahl durch Mausklick auf Masslinie. Löschen durch erneuten Mausklick auf gewählte Masslinie"},
};

struct StartBefehl {
    int id, modus;
    bool loch, kapitel;
};

// The polygon plate starts on whatever chapter is shown; every other start shows the system chapter.
constexpr StartBefehl kStarts[] = {
    {44001, kModusPolygon, false, false},  {44010, kModusPolygon, true, true},
    {44011, kModusLinie, false, true},     {44012, kModusPunkt, false, true},
    {44013, kModusAuflager, false, true},  {44014, kModusLast, false, true},
    {44015, kModusMasskette, false, true}, {44019, kModusPolylinieTeilen, false, true},
};

}  // namespace

void CKelfPunktEingabe::Filter(int filter, const char* hinweis, bool zoom) {
    const bool anders = m_model.EditModus != filter;
    m_model.EditModus = filter;
    // Drawn again, so that only what the filter picks carries pick ids.
    if (anders) m_model.Redraw2D(0);
    if (zoom && m_graph != nullptr) m_graph->EnableZoom(true);
    ZeigeStatus(EingabeText(hinweis));
    if (m_graph != nullptr) m_graph->Refresh();
}

void CKelfPunktEingabe::Befehl(int id) {
    const bool frei = m_modus == kModusKeine || m_modus == kModusBeendet;
    for (const StartBefehl& s : kStarts) {
        if (s.id != id) continue;
        if (!frei) return;
        if (s.kapitel && systemKapitel) systemKapitel();
        Starte(s.modus, s.loch);
        return;
    }
    for (const FilterBefehl& f : kBearbeiten) {
        if (f.id != id) continue;
        if (!frei) return;
        if (systemKapitel) systemKapitel();
        Filter(f.filter, f.hinweis, true);
        return;
    }
    for (const FilterBefehl& f : kLoeschen) {
        if (f.id != id) continue;
        if (Laeuft()) CancelEingabe();
        if (systemKapitel) systemKapitel();
        Filter(f.filter, f.hinweis, false);
        return;
    }
    switch (id) {
        case 44023:  // the multi-selection: Starte cancels a running input
            if (systemKapitel) systemKapitel();
            Starte(kModusMehrfachLoeschen);
            return;
        case 44009:
            if (frei) RechteckBefehl();
            return;
        case 44030:
            if (einstellungen) einstellungen(0);
            return;
        case 44033:
            RasterBefehl();
            return;
        case 44031:
            CancelEingabe();
            return;
        default:
            return;
    }
}

void CKelfPunktEingabe::RechteckBefehl() {
    CKelfRechteckEingabe dlg;
    dlg.Breite = rechteckBreite;
    dlg.Hoehe = rechteckHoehe;
    dlg.Ecke = rechteckEcke;
    if (dlg.DoModal() == ui::IDOK) {
        if (dlg.Breite > 0.0 && dlg.Hoehe > 0.0 && std::isfinite(dlg.Breite) && std::isfinite(dlg.Hoehe)) {
            rechteckBreite = dlg.Breite;
            rechteckHoehe = dlg.Hoehe;
            rechteckEcke = dlg.Ecke;
            Starte(kModusRechteck);
            return;
        }
        rueckmeldung.Melde(MeldungsArt::Meldung,
                           EingabeText("Breite und Höhe des Rechtecks müssen größer als 0 sein."));
    }
    if (m_graph != nullptr) m_graph->Refresh();
}

void CKelfPunktEingabe::RasterBefehl() {
    CKelfRasterFang dlg;
    dlg.Fangradius = m_fang.Fangradius() * 100.0;
    dlg.RasterX = m_fang.Raster() * 100.0;
    dlg.RasterY = rasterY * 100.0;
    if (dlg.DoModal() != ui::IDOK) return;
    // The snap helper takes the raster in x for both axes; the model's dragging reads y too.
    m_fang.SetFangradius(dlg.Fangradius * 0.01);
    m_fang.SetRaster(dlg.RasterX * 0.01);
    rasterY = dlg.RasterY * 0.01;
    if (fangradiusGeaendert) fangradiusGeaendert(dlg.Fangradius);
    m_model.Redraw2D(0);
}

}  // namespace kelf::grafik
