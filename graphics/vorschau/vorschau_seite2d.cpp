#include "graphics/vorschau/vorschau_seite2d.h"

#include <charconv>
#include <cmath>

#include "chapters/belastung/kelf_dlg_loeschen.h"
#include "chapters/system/kelf_dlg_coord.h"
#include "chapters/system/platten_parameter.h"
#include "common/settings/reg_settings.h"
#include "graphics/eingabe/eingabe_text.h"
#include "graphics/eingabe/eingabe_werkzeuge.h"
#include "graphics/eingabe/geometrie_pruefung.h"
#include "graphics/eingabe/kelf_raster_fang.h"
#include "graphics/eingabe/kelf_rechteck_eingabe.h"
#include "graphics/eingabe/mehrfach_loeschen.h"
#include "graphics/ergebnis_ablesung.h"
#include "graphics/vorschau_anbindung.h"
#include "model/editing/ebenen_geometrie.h"
#include "model/kelf_data.h"
#include "platform/tramo/tramo.h"
#include "platform/ui/message_service.h"
#include "platform/vistra/scene2d.h"

namespace kelf::vorschau {

namespace {

using grafik::CKelfPunktEingabe;

constexpr const char* kEinstellungenSchluessel = "QX-KELF\\Einstellungen";
constexpr const char* kTipEingeben = "\\..\\rtftip\\kelf_EingebenDlg2D.rtf";
constexpr const char* kTipLoeschen = "\\..\\rtftip\\kelf_LoeschenDlg2D.rtf";
constexpr const char* kTipEinstellungen = "\\..\\rtftip\\kelf_Einstellungen.rtf";
// Objects drawn during an input carry this pick id, so that its end removes them.
constexpr std::int32_t kEingabeId = 1;
// Point size and height of the status line.
constexpr int kStatusGroesse = 9, kStatusHoehe = 15;
// In the polyline split the coordinates follow only a move of more than this (m).
constexpr double kPolylinieBewegung = 0.01;

void DefiniereVorlage() {
    using P = CKelfPreviewDlg2D;
    if (ui::DialogTemplates::instance().Find(P::IDD) != nullptr) return;
    ui::DialogTemplate t = CKelfDlgBase::SeitenVorlage("", {600, 450});
    t.controls = {
        {ui::ControlKind::Custom, P::IDC_GRAFIK, "", {2, 22, 598, 448}, ui::WS_VISIBLE},
        {ui::ControlKind::Custom, P::IDC_LEGENDE, "", {540, 22, 598, 448}, 0},
    };
    ui::DialogTemplates::instance().Define(P::IDD, std::move(t));
}

// "%lf" of the C locale.
std::string Zahl(double v) {
    char b[64];
    const auto r = std::to_chars(b, b + sizeof b, v, std::chars_format::fixed, 6);
    return std::string(b, r.ptr);
}

std::string KoordinatenText(double x, double y) {
    return "x= " + Zahl(x) + " / y= " + Zahl(y);
}

bool Zwischen(int wert, int von, int bis) {
    return wert >= von && wert <= bis;
}

}  // namespace

CKelfPreviewDlg2D::CKelfPreviewDlg2D(vistra::Scene2D& grafik, vistra::Scene2D& legende,
                                     grafik::VorschauAnbindung& anbindung)
    : CKelfDlgBase(IDD), m_grafik(grafik), m_legende(legende), m_anbindung(anbindung) {
    DefiniereVorlage();
    m_anbindung.nachZeichnen2D = [this] { NachZeichnen(); };
}

CKelfPreviewDlg2D::~CKelfPreviewDlg2D() {
    m_anbindung.nachZeichnen2D = nullptr;
    SetData(nullptr);
    if (IsWindow()) DestroyWindow();
}

void CKelfPreviewDlg2D::SetData(CKelfData* model) {
    if (m_model == model) return;
    if (m_model != nullptr) m_model->RemoveAnbindung(this);
    m_model = model;
    m_eingabe.reset();
    if (m_model == nullptr) return;
    m_model->AddAnbindung(this);
    m_eingabe = std::make_unique<CKelfPunktEingabe>(*m_model);
    m_eingabe->EnableToolbar(m_werkzeugZustand);
    m_eingabe->plattenParameter = [this](CKelfData& m, CKelfRegion& r) {
        kelf::system::CPlattenParameter dlg(this);
        dlg.SetData(&m);
        dlg.SetRegion(&r);
        return dlg.DoModal() == ui::IDOK;
    };
}

bool CKelfPreviewDlg2D::Create(ui::Window* parent) {
    return CKelfDlgBase::Create(IDD, parent);
}

bool CKelfPreviewDlg2D::OnInitDialog() {
    const bool ok = CKelfDlgBase::OnInitDialog();
    TRAMO_HWNDTranslate("Vomo Eingabe", "morv_i_kelf", "CKelfPreviewDlg2D", this);
    settings::theRegSettings().ReadDouble(kEinstellungenSchluessel, "Fangradius", &Fangradius, 50.0);
    if (!(Fangradius > 0.0) || !std::isfinite(Fangradius)) Fangradius = 50.0;
    RasterX = RasterY = 50.0;
    m_grafik.SetCoordinateSystem(0, 0, 1, 0, 0, -1);
    m_grafik.SetViewWindow(-1.0, 20.0, 20.0, -1.0);
    m_grafik.EnableZoom(true);
    m_grafik.EnableToolTips(false, 500);
    m_grafik.SetEventHandlers(vistra::Graph2DEvents{
        [this](double x, double y) { OnGraphClick(x, y); },
        [this](double dx, double dy) { OnGraphDrag(dx, dy); },
        [this](std::int32_t id, double x, double y, bool, bool) { OnGraphObjectPicked(id, x, y); },
        [this] { OnGraphEdit(); },
        [this](double x, double y) { OnGraphMouseMove(x, y); },
        [this](std::int32_t id, double x, double y) { OnGraphValueAt(id, x, y); },
        [this](std::int32_t befehl) { OnGraphMenuCommand(befehl); },
    });
    m_legende.SetInteractive(false);
    EnableToolbar(0);
    return ok;
}

bool CKelfPreviewDlg2D::DestroyWindow() {
    SchliesseKoordinaten();
    m_grafik.SetEventHandlers({});
    return CKelfDlgBase::DestroyWindow();
}

void CKelfPreviewDlg2D::LayoutControls(bool mitLegende) {
    ui::Window* grafik = GetDlgItem(IDC_GRAFIK);
    ui::Window* legende = GetDlgItem(IDC_LEGENDE);
    if (!IsWindow() || grafik == nullptr || legende == nullptr) return;
    CLayoutAnchors& a = Anchors();
    if (a.GetCount() == 0) {
        // The 22 pixels at the top keep the tool bar free.
        if (mitLegende) {
            a.Add(grafik, 0, 0, 90, 99, 2, 22, -2, -2);
            a.Add(legende, 90, 0, 100, 99, 2, 22, -2, -2);
        } else {
            a.Add(grafik, 0, 0, 100, 99, 2, 22, -2, -2);
        }
        legende->ShowWindow(mitLegende);
    }
    a.Reposition(GetClientRect());
    const ui::Rect g = grafik->GetRect(), l = legende->GetRect();
    m_grafik.SetClientArea(g.left, g.top, g.Width(), g.Height());
    m_legende.SetClientArea(l.left, l.top, l.Width(), l.Height());
}

// ---- tool bar ----

int CKelfPreviewDlg2D::ToolbarZustand() const {
    return m_eingabe ? m_eingabe->WerkzeugZustand() : m_werkzeugZustand;
}

void CKelfPreviewDlg2D::EnableToolbar(int zustand) {
    m_werkzeugZustand = zustand;
    if (m_eingabe) m_eingabe->EnableToolbar(zustand);
}

bool CKelfPreviewDlg2D::WerkzeugAktiv(int id) const {
    const std::vector<grafik::Werkzeug>& w = grafik::Werkzeuge();
    const std::vector<bool> aktiv = grafik::WerkzeugeAktiv(ToolbarZustand());
    for (std::size_t i = 0; i < w.size(); ++i)
        if (id != 0 && w[i].id == id) return aktiv[i];
    return false;
}

std::string CKelfPreviewDlg2D::OnToolTipText(int id) const {
    return grafik::WerkzeugTipp(id);
}

bool CKelfPreviewDlg2D::Befehl(int id) {
    if (m_eingabe == nullptr || !WerkzeugAktiv(id)) return false;
    switch (id) {
        case kBefehlPolygon:
            StarteEingabe(grafik::kModusPolygon, false, false, true, true, nullptr);
            break;
        case kBefehlLoch:
            StarteEingabe(grafik::kModusPolygon, true, true, true, true, nullptr);
            break;
        case kBefehlLinie:
            StarteEingabe(grafik::kModusLinie, false, true, true, true, nullptr);
            break;
        case kBefehlPunkt:
            StarteEingabe(grafik::kModusPunkt, false, true, true, true, nullptr);
            break;
        case kBefehlPolylinie:
            StarteEingabe(grafik::kModusPolylinieTeilen, false, true, true, true, nullptr);
            break;
        case kBefehlAuflager:
            m_anbindung.ansicht.AuflagerAuswahl.clear();
            StarteEingabe(
                grafik::kModusAuflager, false, true, false, false,
                "Auswahl durch Mausklick auf Punkte oder Linien. Beenden durch Mausklick auf Hintergrund");
            SetzeAuswahlmodus(20);
            break;
        case kBefehlLast:
            m_anbindung.ansicht.LastAuswahl.clear();
            StarteEingabe(
                grafik::kModusLast, false, true, false, false,
                "Auswahl durch Mausklick auf Punkte, Linien oder Flächen. Beenden durch Mausklick auf "
                "Hintergrund");
            SetzeAuswahlmodus(30);
            break;
        case kBefehlMasskette:
            StarteEingabe(kModusMasskette, false, true, false, true,
                          "Ersten zu vermassenden Punkt durch Mausklick auswählen");
            break;
        case kBefehlRechteck:
            StarteRechteck();
            break;
        case kBefehlMehrfachLoeschen:
            StarteMehrfachauswahl();
            break;
        case kBefehlPunktVerschieben:
        case kBefehlLinieVerschieben:
        case kBefehlLinieTeilen:
        case kBefehlPlattenparameter:
            StarteFilter(id == kBefehlPlattenparameter ? 4 : id - kBefehlPunktVerschieben + 1, true);
            break;
        case kBefehlEinstellungen:
            ShowEinstellungen(0);
            break;
        case kBefehlAbbrechen:
            CancelEingabe();
            break;
        case kBefehlRasterFang:
            RasterFang();
            break;
        default:
            if (!Zwischen(id, kBefehlPunktLoeschen, kBefehlMassketteLoeschen)) return false;
            // 44024..44028 delete points, lines, regions, supports, loads; 44029 dimension chains.
            StarteFilter(id == kBefehlMassketteLoeschen ? 17 : 11 + (id - kBefehlPunktLoeschen), false);
            break;
    }
    return true;
}

void CKelfPreviewDlg2D::StarteEingabe(int modus, bool loch, bool kapitel, bool koordinaten, bool fangpunkte,
                                      const char* hinweis) {
    const int vorher = Modus();
    if (vorher != grafik::kModusKeine && vorher != grafik::kModusBeendet) return;
    EnableToolbar(1);
    // The chapter change sets mode 0 and the whole tool bar; an input started from another
    // chapter keeps it whole.
    bool kapitelGewechselt = false;
    if (kapitel && zeigeSystemKapitel && zeigeSystemKapitel()) {
        kapitelGewechselt = true;
        Tip(kTipLoeschen);
    }
    m_grafik.EnableZoom(false);
    m_eingabe->Fang().SetRaster(RasterX * 0.01);
    m_eingabe->Fang().SetFangradius(Fangradius * 0.01);
    m_eingabe->Starte(modus, loch);
    if (!fangpunkte) {
        // Picking inputs snap to nothing but the raster.
        m_eingabe->Fang().RemoveAll();
        m_eingabe->Fang().SetRaster(RasterX * 0.01);
        m_eingabe->Fang().SetFangradius(Fangradius * 0.01);
    }
    if (kapitelGewechselt) EnableToolbar(0);
    if (koordinaten && m_coord == nullptr) {
        m_coord = std::make_unique<kelf::system::CKelfDlgCoord>(this);
        m_coord->SetSeite(this);
        if (!m_coord->Create(this)) m_coord.reset();
    }
    m_grafik.EnableMouseTracking(true);
    m_grafik.SetInputMode(1);
    if (fangpunkte) ZeichneEingabe();
    if (hinweis != nullptr) Status(grafik::EingabeText(hinweis));
    m_grafik.Refresh();
}

void CKelfPreviewDlg2D::StarteMehrfachauswahl() {
    // A running input is cancelled first: nothing half-drawn stays behind.
    if (m_eingabe->Laeuft()) CancelEingabe();
    if (zeigeSystemKapitel && zeigeSystemKapitel()) Tip(kTipLoeschen);
    m_mehrfachauswahl.clear();
    m_eingabe->Starte(kModusMehrfachLoeschen);
    m_eingabe->Fang().RemoveAll();
    m_grafik.EnableZoom(false);
    m_grafik.EnableMouseTracking(true);
    m_grafik.SetInputMode(1);
    EnableToolbar(1);
    SetzeAuswahlmodus(16);
    Status(grafik::EingabeText(
        "Mehrfachauswahl durch Mausklick auf Objekte. Löschen durch Mausklick auf Hintergrund"));
    m_grafik.Refresh();
}

void CKelfPreviewDlg2D::StarteFilter(int filter, bool nurOhneEingabe) {
    static const std::vector<std::pair<int, const char*>> kHinweise{
        {1,
         "Auswahl durch Mausklick auf Punkt. Verschieben durch gedrückte linke Maustaste auf gewählten "
         "Punkt"},
        {2,
         "Auswahl durch Mausklick auf Linie. Verschieben durch gedrückte linke Maustaste auf gewählte Linie"},
        {3, "Auswahl durch Mausklick auf Linie. Teilen durch erneuten Mausklick auf gewählte Linie"},
        {4,
         "Auswahl durch Mausklick auf Bereich. Ändern der Parameter durch erneuten Mausklick auf gewählten "
         "Bereich"},
        {11, "Auswahl durch Mausklick auf Punkt. Löschen durch erneuten Mausklick auf gewählten Punkt"},
        {12, "Auswahl durch Mausklick auf Linie. Löschen durch erneuten Mausklick auf gewählte Linie"},
        {13, "Auswahl durch Mausklick auf Bereich. Löschen durch erneuten Mausklick auf gewählten Bereich"},
        {14, "Auswahl durch Mausklick auf Auflager. Löschen durch erneuten Mausklick auf gewähltes Auflager"},
        {15, "Auswahl durch Mausklick auf Last. Löschen durch erneuten Mausklick auf gewählte Last"},
        {17,
         "Auswahl durch Mausklick auf Masslinie. Löschen durch erneuten Mausklick auf gewählte Masslinie"},
    };
    const int modus = Modus();
    const bool ruhig = modus == grafik::kModusKeine || modus == grafik::kModusBeendet;
    if (nurOhneEingabe && !ruhig) return;
    // The delete filters cancel a running input first.
    if (!ruhig) CancelEingabe();
    if (zeigeSystemKapitel && zeigeSystemKapitel()) Tip(kTipLoeschen);
    SetzeAuswahlmodus(filter);
    if (nurOhneEingabe) m_grafik.EnableZoom(true);
    for (const auto& [f, text] : kHinweise)
        if (f == filter) Status(grafik::EingabeText(text));
    m_grafik.Refresh();
}

void CKelfPreviewDlg2D::StarteRechteck() {
    const int modus = Modus();
    if (modus != grafik::kModusKeine && modus != grafik::kModusBeendet) return;
    CKelfRechteckEingabe dlg(this);
    dlg.Breite = m_eingabe->rechteckBreite;
    dlg.Hoehe = m_eingabe->rechteckHoehe;
    dlg.Ecke = m_eingabe->rechteckEcke;
    if (dlg.DoModal() == ui::IDOK) {
        EnableToolbar(1);
        m_eingabe->rechteckBreite = dlg.Breite;
        m_eingabe->rechteckHoehe = dlg.Hoehe;
        m_eingabe->rechteckEcke = dlg.Ecke;
        m_grafik.EnableZoom(false);
        m_eingabe->Fang().SetRaster(RasterX * 0.01);
        m_eingabe->Fang().SetFangradius(Fangradius * 0.01);
        m_eingabe->Starte(grafik::kModusRechteck, false);
        m_grafik.EnableMouseTracking(true);
        m_grafik.SetInputMode(1);
        ZeichneEingabe();
    }
    m_grafik.Refresh();
}

void CKelfPreviewDlg2D::RasterFang() {
    CKelfRasterFang dlg(this);
    dlg.Fangradius = Fangradius;
    dlg.RasterX = RasterX;
    dlg.RasterY = RasterY;
    if (dlg.DoModal() != ui::IDOK) return;
    Fangradius = dlg.Fangradius;
    RasterX = dlg.RasterX;
    RasterY = dlg.RasterY;
    settings::theRegSettings().WriteDouble(kEinstellungenSchluessel, "Fangradius", Fangradius);
    if (m_eingabe->Laeuft()) {
        m_eingabe->Fang().SetRaster(RasterX * 0.01);
        m_eingabe->Fang().SetFangradius(Fangradius * 0.01);
    }
    Neuzeichnen();
}

void CKelfPreviewDlg2D::ShowEinstellungen(int seite) {
    if (m_model == nullptr || !einstellungen) return;
    Tip(kTipEinstellungen);
    if (!einstellungen(*m_model, this, seite, grafik::EingabeText("Einstellungen"))) return;
    m_model->Redraw2D(0);
    m_model->Redraw3D(0);
}

// ---- inputs ----

int CKelfPreviewDlg2D::Modus() const {
    return m_eingabe ? m_eingabe->Modus() : grafik::kModusKeine;
}

int CKelfPreviewDlg2D::Auswahlmodus() const {
    return m_anbindung.ansicht.Auswahlmodus;
}

void CKelfPreviewDlg2D::SetzeAuswahlmodus(int filter) {
    m_anbindung.ansicht.Auswahlmodus = filter;
    if (m_model == nullptr) return;
    // The model's pick editing acts on the same filter; the drawing marks what it makes pickable.
    m_model->EditModus = filter;
    m_model->Redraw2D(0);
}

void CKelfPreviewDlg2D::Tip(const char* datei) {
    if (tipAnzeige) tipAnzeige(datei);
}

void CKelfPreviewDlg2D::SetEingabeModus(int modus) {
    SchliesseKoordinaten();
    if (m_eingabe == nullptr) return;
    const bool lief = m_eingabe->Laeuft();
    if (Modus() == kModusMehrfachLoeschen) m_mehrfachauswahl.clear();
    m_eingabe->SetEingabeModus(modus);
    if (lief) Ruhe(false);
}

void CKelfPreviewDlg2D::EndEingabe() {
    Tip(kTipEingeben);
    if (m_eingabe == nullptr) return;
    const int modus = Modus();
    if (modus == grafik::kModusKeine || modus == grafik::kModusBeendet) return;
    m_eingabe->EndEingabe();
    Ruhe(true);
}

void CKelfPreviewDlg2D::CancelEingabe() {
    EnableToolbar(0);
    if (m_eingabe == nullptr) return;
    m_mehrfachauswahl.clear();
    m_eingabe->CancelEingabe();
    // Whatever ran (also nothing): the next pick only returns to mode 0.
    if (Modus() != grafik::kModusBeendet) m_eingabe->SetEingabeModus(grafik::kModusBeendet);
    Ruhe(true);
}

void CKelfPreviewDlg2D::BeendeMehrfachauswahl() {
    if (Modus() != kModusMehrfachLoeschen) return;
    m_mehrfachauswahl.clear();
    m_eingabe->SetEingabeModus(grafik::kModusKeine);
    Ruhe(true);
}

void CKelfPreviewDlg2D::Ruhe(bool neuZeichnen) {
    SchliesseKoordinaten();
    m_anbindung.ansicht.AuswahlId = 0;
    m_anbindung.ansicht.Auswahlmodus = 0;
    if (m_model != nullptr) m_model->EditModus = 0;
    m_grafik.SetInputMode(0);
    Status("");
    m_grafik.SetSnapMarker(0, 0, 0);
    m_grafik.SetRubberLine(0, 0, 0, 0, 0, 0);
    m_grafik.DeleteObjects(kEingabeId);
    m_grafik.DeleteObjects(-1);
    m_grafik.Refresh();
    m_grafik.EnableZoom(true);
    EnableToolbar(0);
    if (neuZeichnen) Neuzeichnen();
}

void CKelfPreviewDlg2D::Neuzeichnen() {
    if (m_model == nullptr) return;
    m_model->Redraw2D(0);
    m_model->Redraw3D(0);
}

void CKelfPreviewDlg2D::SchliesseKoordinaten() {
    if (m_coord == nullptr) return;
    if (m_coord->IsWindow()) m_coord->DestroyWindow();
    m_coord.reset();
}

void CKelfPreviewDlg2D::OnPunktEingabe(double x, double y, int fang, int /*modus*/) {
    if (m_eingabe == nullptr) return;
    const bool lief = m_eingabe->Laeuft();
    m_eingabe->OnPunktEingabe(x, y, fang != 0);
    NachEingabe(lief);
}

void CKelfPreviewDlg2D::NachEingabe(bool liefVorher) {
    if (liefVorher && !m_eingabe->Laeuft()) {
        Tip(kTipEingeben);
        Ruhe(true);
        return;
    }
    if (!m_eingabe->Laeuft()) return;
    // The model may have changed under a running input (a split, a chain): draw it with the input.
    Neuzeichnen();
    if (!m_eingabe->StatusText().empty()) Status(m_eingabe->StatusText());
    m_grafik.Refresh();
}

void CKelfPreviewDlg2D::Status(const std::string& text) {
    m_status = text;
    m_grafik.SetStatusText(text, kStatusGroesse, kStatusHoehe);
}

void CKelfPreviewDlg2D::NachZeichnen() {
    if (m_eingabe == nullptr || !m_eingabe->Laeuft()) return;
    m_grafik.SetInputMode(1);
    if (!m_status.empty()) m_grafik.SetStatusText(m_status, kStatusGroesse, kStatusHoehe);
    const int modus = Modus();
    if (modus != grafik::kModusAuflager && modus != grafik::kModusLast && modus != kModusMehrfachLoeschen)
        ZeichneEingabe();
}

void CKelfPreviewDlg2D::ZeichneEingabe() {
    if (m_model == nullptr || m_eingabe == nullptr) return;
    m_grafik.DeleteObjects(kEingabeId);
    m_grafik.SetPickId(kEingabeId, 0);
    m_grafik.SetPen(0, 0, 3, false);
    const double r = Fangradius * 0.01;
    for (const CKelfPunkt& p : m_model->Punkte) {
        const EbenenPunkt q = PunktLage(p);
        m_grafik.DrawCircle(q.x, q.y, r);
    }
    const std::vector<EbenenPunkt>& puffer = m_eingabe->Puffer();
    for (std::size_t i = 1; i < puffer.size(); ++i)
        m_grafik.DrawLine(puffer[i - 1].x, puffer[i - 1].y, puffer[i].x, puffer[i].y);
    m_grafik.SetPickId(0, 0);
}

// ---- graph events ----

void CKelfPreviewDlg2D::OnGraphClick(double x, double y) {
    if (m_eingabe == nullptr || Modus() == kModusMehrfachLoeschen) return;
    OnPunktEingabe(x, y, 1, 0);
    if (m_coord != nullptr && m_coord->IsWindow()) m_coord->SetFocus();
}

void CKelfPreviewDlg2D::OnGraphDrag(double dx, double dy) {
    if (m_model == nullptr) return;
    const kelf::EditErgebnis e = m_model->MoveSelection(dx, dy);
    if (e.ok) m_model->Redraw2D(0);
}

void CKelfPreviewDlg2D::OnGraphObjectPicked(long id, double /*x*/, double /*y*/) {
    if (m_eingabe == nullptr) return;
    if (Modus() == kModusMehrfachLoeschen) {
        MehrfachPick(id);
        return;
    }
    const bool lief = m_eingabe->Laeuft();
    m_eingabe->OnObjektGewaehlt(id);
    NachEingabe(lief);
}

void CKelfPreviewDlg2D::MehrfachPick(long id) {
    m_anbindung.ansicht.AuswahlId = static_cast<std::int32_t>(id);
    m_mehrfachauswahl.push_back(static_cast<int>(id));
    m_grafik.HighlightObject(static_cast<std::int32_t>(id), kMehrfachFarbe, 0, 3);
    if (id != 0) return;

    EnableToolbar(0);
    CKelfDlgLoeschen dlg(this);
    dlg.auswahl = kelf::belastung::LoeschVorgaben(m_mehrfachauswahl);
    if (dlg.DoModal() == ui::IDOK && m_model != nullptr) {
        grafik::LoeschArten arten;
        arten.punkte = dlg.auswahl.punkte != 0;
        arten.linien = dlg.auswahl.linien != 0;
        arten.bereiche = dlg.auswahl.bereiche != 0;
        arten.auflager = dlg.auswahl.auflager != 0;
        arten.lasten = dlg.auswahl.lasten != 0;
        // All or nothing; a refusal shows its message and changes nothing.
        grafik::LoescheMehrfachauswahl(*m_model, m_mehrfachauswahl, dlg.auswahl.mitZugeordneten, arten);
        m_model->Anbindung().RefillViews(*m_model);
    }
    if (m_model != nullptr) m_model->CountLastfaelle();
    m_mehrfachauswahl.clear();
    m_eingabe->SetEingabeModus(grafik::kModusKeine);
    m_eingabe->Fang().RemoveAll();
    Ruhe(true);
}

void CKelfPreviewDlg2D::OnGraphEdit() {
    if (m_model == nullptr || m_eingabe == nullptr) return;
    m_model->EditPickedObject(m_eingabe->LetztePickId());
    m_model->Redraw2D(0);
}

void CKelfPreviewDlg2D::OnGraphMouseMove(double x, double y) {
    if (m_eingabe == nullptr || !std::isfinite(x) || !std::isfinite(y)) return;
    const int modus = Modus();
    const bool bewegt =
        std::abs(x - m_vorherX) > kPolylinieBewegung || std::abs(y - m_vorherY) > kPolylinieBewegung;
    switch (modus) {
        case grafik::kModusPolygon:
        case grafik::kModusLinie:
        case grafik::kModusPunkt:
        case grafik::kModusPolylinieTeilen:
        case kModusMasskette: {
            double sx = x, sy = y;
            const int art = m_eingabe->Fang().Snap(x, y, &sx, &sy);
            m_grafik.SetSnapMarker(sx, sy, art);
            if (modus == kModusMasskette) break;
            const std::vector<EbenenPunkt>& puffer = m_eingabe->Puffer();
            if (!puffer.empty()) {
                m_grafik.SetRubberLine(puffer.back().x, puffer.back().y, sx, sy, 0, 0);
                m_grafik.Refresh();
            }
            if (modus != grafik::kModusPolylinieTeilen || bewegt) {
                m_koordinaten = KoordinatenText(sx, sy);
                Status(m_koordinaten);
            }
            break;
        }
        case grafik::kModusRechteck: {
            // The rectangle that a click here would make, from the raw position.
            const auto e = grafik::RechteckEcken(x, y, m_eingabe->rechteckBreite, m_eingabe->rechteckHoehe,
                                                 m_eingabe->rechteckEcke);
            m_grafik.DeleteObjects(-1);
            m_grafik.SetPickId(-1, 0);
            m_grafik.DrawRectangle(e[0].x, e[0].y, e[2].x, e[2].y);
            m_grafik.SetPickId(0, 0);
            m_grafik.Refresh();
            m_koordinaten = KoordinatenText(x, y);
            break;
        }
        default:
            m_koordinaten = KoordinatenText(x, y);
            break;
    }
    m_vorherX = x;
    m_vorherY = y;
}

void CKelfPreviewDlg2D::OnGraphValueAt(long /*id*/, double x, double y) {
    if (m_model == nullptr) return;
    grafik::ShowErgebnisTooltip(m_grafik, *m_model,
                                grafik::SichtAusModell(*m_model, m_anbindung.NetzAnsicht).ergebnis, x, y);
}

void CKelfPreviewDlg2D::OnGraphMenuCommand(long befehl) {
    if (befehl != grafik::kCadExportBefehl || m_model == nullptr) return;
    const grafik::CadProgramm programm = cadProgramm ? cadProgramm() : grafik::CadProgrammAusEinstellungen();
    // The files of the previous export go when this one has written its own.
    m_export = grafik::CadExport(*m_model, m_anbindung.ansicht,
                                 grafik::SichtAusModell(*m_model, m_anbindung.NetzAnsicht), programm);
    if (m_export.meldung.empty()) return;
    const bool fehler = !m_export.geschrieben || (!programm.programm.empty() && !m_export.gestartet);
    ui::MessageService::instance().show(m_export.meldung, "", ui::MsgButtons::Ok,
                                        fehler ? ui::MsgIcon::Error : ui::MsgIcon::Information);
}

// ---- what the model asks ----

bool CKelfPreviewDlg2D::EingabeRaster(double& xcm, double& ycm) {
    xcm = RasterX;
    ycm = RasterY;
    return true;
}

void CKelfPreviewDlg2D::StatusText(const std::string& text) {
    m_grafik.SetStatusText(text, kStatusGroesse, kStatusHoehe);
}

void CKelfPreviewDlg2D::EingabeBeenden() {
    if (m_eingabe == nullptr || !m_eingabe->Laeuft()) return;
    m_eingabe->EndEingabe();
    Ruhe(false);
}

}  // namespace kelf::vorschau
