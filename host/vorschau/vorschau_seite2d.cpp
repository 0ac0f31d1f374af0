#include "host/vorschau/vorschau_seite2d.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "chapters/system/kelf_dlg_coord.h"
#include "chapters/system/platten_parameter.h"
#include "common/settings/reg_settings.h"
#include "dialogs/rueckfrage_zeigen.h"
#include "graphics/eingabe/eingabe_text.h"
#include "graphics/eingabe/eingabe_werkzeuge.h"
#include "graphics/ergebnis_ablesung.h"
#include "graphics/modell_grenzen.h"
#include "graphics/vorschau_anbindung.h"
#include "host/vorschau/legenden_breite.h"
#include "model/kelf_data.h"
#include "model/kelf_objekt_id.h"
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
// Point size and height of the status line.
constexpr int kStatusGroesse = 9, kStatusHoehe = 15;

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

}  // namespace

CKelfPreviewDlg2D::CKelfPreviewDlg2D(vistra::Scene2D& grafik, vistra::Scene2D& legende,
                                     grafik::VorschauAnbindung& anbindung)
    : CKelfDlgBase(IDD),
      m_grafik(grafik),
      m_legende(legende),
      m_anbindung(anbindung),
      m_zugang(&grafik::EingabeRegister::seite, [this](const grafik::EingabeSchritt& schritt) {
          if (m_eingabe == nullptr) return false;
          schritt(*m_eingabe);
          Abgleich();
          return true;
      }) {
    DefiniereVorlage();
    // The loads' values and the points' names are placed first, as in the report's pictures: placed
    // after every line's and plate's name, a crowded plan left out every load's value.
    m_anbindung.ansicht.OrtsTexteZuerst = true;
    m_anbindung.vorZeichnen2D = [this] { VorZeichnen(); };
    m_anbindung.nachZeichnen2D = [this] { NachZeichnen(); };
}

CKelfPreviewDlg2D::~CKelfPreviewDlg2D() {
    m_anbindung.vorZeichnen2D = nullptr;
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
    CKelfPunktEingabe& e = *m_eingabe;
    e.EnableToolbar(m_werkzeugZustand);
    e.SetGraph(&m_grafik);
    e.Fang().SetRaster(0.5);
    e.Fang().SetFangradius(Fangradius * 0.01);
    e.plattenParameter = [this](CKelfData& m, CKelfRegion& r) {
        kelf::system::CPlattenParameter dlg(this);
        dlg.SetData(&m);
        dlg.SetRegion(&r);
        return dlg.DoModal() == ui::IDOK;
    };
    e.systemKapitel = [this] {
        if (zeigeSystemKapitel && zeigeSystemKapitel()) Tip(kTipLoeschen);
    };
    e.einstellungen = [this](int seite) { ShowEinstellungen(seite); };
    e.zurueckZumTab = [this](int tab) {
        if (zurueckZumTab) zurueckZumTab(tab);
    };
    e.nachLoeschen = [this] {
        if (m_model != nullptr) m_model->Anbindung().RefillViews(*m_model);
    };
    e.rueckmeldung = BildschirmRueckmeldung();
    e.fangradiusGeaendert = [this](double cm) {
        Fangradius = cm;
        settings::theRegSettings().WriteDouble(kEinstellungenSchluessel, "Fangradius", cm);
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
    if (m_eingabe) m_eingabe->Fang().SetFangradius(Fangradius * 0.01);
    m_grafik.SetCoordinateSystem(0, 0, 1, 0, 0, -1);
    m_grafik.SetCrowdedLabelsLeftOut(true);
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
        [this](std::int32_t taste) { OnGraphKey(taste); },
        // The plan is drawn anew from its model at every change: nothing to lay out when the view changes.
        {},
    });
    m_legende.SetInteractive(false);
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
        m_mitLegende = mitLegende;
        m_legendenSpalte = mitLegende && HatLegende();
        // The 22 pixels at the top keep the tool bar free.
        if (m_legendenSpalte)
            a.Add(grafik, 0, 0, 100, 99, 2, 22, -kLegendenBreite - 2, -2);
        else
            a.Add(grafik, 0, 0, 100, 99, 2, 22, -2, -2);
        // The legend keeps its column's size while hidden: a legend drawn before its column shows is laid
        // out for it.
        a.Add(legende, 100, 0, 100, 99, -kLegendenBreite, 22, -2, -2);
        legende->ShowWindow(m_legendenSpalte);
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
    m_eingabe->Befehl(id);
    Abgleich();
    return true;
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
    return m_model == nullptr ? 0 : m_model->EditModus;
}

const std::vector<int>& CKelfPreviewDlg2D::Mehrfachauswahl() const {
    static const std::vector<int> keine;
    return m_eingabe ? m_eingabe->Mehrfachauswahl() : keine;
}

void CKelfPreviewDlg2D::Tip(const char* datei) {
    if (tipAnzeige) tipAnzeige(datei);
}

void CKelfPreviewDlg2D::SetEingabeModus(int modus) {
    SchliesseKoordinaten();
    if (m_eingabe == nullptr) return;
    m_eingabe->SetEingabeModus(modus);
    Abgleich();
}

void CKelfPreviewDlg2D::EndEingabe() {
    Tip(kTipEingeben);
    if (m_eingabe == nullptr) return;
    m_eingabe->EndEingabe();
    Abgleich();
}

void CKelfPreviewDlg2D::CancelEingabe() {
    if (m_eingabe == nullptr) return;
    m_eingabe->CancelEingabe();
    Abgleich();
}

void CKelfPreviewDlg2D::BeendeMehrfachauswahl() {
    if (Modus() != grafik::kModusMehrfachLoeschen) return;
    m_eingabe->CancelEingabe();
    m_eingabe->SetEingabeModus(grafik::kModusKeine);
    Abgleich();
}

bool CKelfPreviewDlg2D::BeginMittelungsformAuswahl(int tab) {
    if (m_eingabe == nullptr) return false;
    m_eingabe->BeginMittelungsformAuswahl(tab);
    Abgleich();
    return true;
}

void CKelfPreviewDlg2D::SchliesseKoordinaten() {
    if (m_coord == nullptr) return;
    if (m_coord->IsWindow()) m_coord->DestroyWindow();
    m_coord.reset();
}

void CKelfPreviewDlg2D::Abgleich() {
    if (m_eingabe == nullptr) return;
    const grafik::KoordinatenAnzeige& k = m_eingabe->koordinaten;
    if (!k.offen) {
        if (m_coord != nullptr) Tip(kTipEingeben);
        SchliesseKoordinaten();
        return;
    }
    if (m_coord == nullptr) {
        m_coord = std::make_unique<kelf::system::CKelfDlgCoord>(this);
        m_coord->SetSeite(this);
        if (!m_coord->Create(this)) {
            m_coord.reset();
            return;
        }
    }
    kelf::system::CKelfDlgCoord& d = *m_coord;
    d.m_x = k.x;
    d.m_y = k.y;
    d.m_bezugXText = k.bezugX;
    d.m_bezugYText = k.bezugY;
    d.m_bezugX = k.bezug.x;
    d.m_bezugY = k.bezug.y;
    if (d.m_modus != k.auswahl) {
        d.m_modus = k.auswahl;
        d.UpdateData(false);
        if (k.auswahl == kelf::system::CKelfDlgCoord::kDelta) d.OnDelta();
        if (k.auswahl == kelf::system::CKelfDlgCoord::kBezugspunkt) d.OnBezugspunkt();
        if (k.auswahl == kelf::system::CKelfDlgCoord::kGlobal) d.OnGlobal();
    }
    d.UpdateData(false);
}

void CKelfPreviewDlg2D::OnPunktEingabe(double x, double y, int fang, int modus) {
    if (m_eingabe == nullptr) return;
    // The dialog hands absolute points; its choice tells the machine what to show next.
    if (m_coord != nullptr && fang == 0) m_eingabe->koordinaten.auswahl = modus;
    m_eingabe->OnPunktEingabe(x, y, fang != 0);
    Abgleich();
}

void CKelfPreviewDlg2D::VorZeichnen() {
    if (m_model == nullptr) return;
    // The drawing marks and makes pickable what the machine's filter and selection say.
    grafik::Ansicht2D& a = m_anbindung.ansicht;
    a.Auswahlmodus = m_model->EditModus;
    a.AuswahlId = m_model->PickId;
    a.AuflagerAuswahl.assign(m_model->MultiSelektion.begin(), m_model->MultiSelektion.end());
    a.LastAuswahl.assign(m_model->GrafikSelektion.begin(), m_model->GrafikSelektion.end());
    a.Fangradius = Fangradius;
}

void CKelfPreviewDlg2D::HaltePlan() {
    if (m_model == nullptr) return;
    // Fitted afresh, the plan changed its scale whenever the labels drawn changed (a tool started, a
    // chapter shown): the next click then landed elsewhere than the engineer aimed. It refits when the
    // slab's extent or the drawing area changes; the user's zoom stands over it as before.
    const grafik::ModellGrenzen g = grafik::CalcExtents(*m_model, false);
    if (g.leer || !(g.ModellDiagonale > 0.0) || m_grafik.WindowSet()) {
        m_plan.reset();
        return;
    }
    const vistra::Box punkte{g.XMin, g.YMin, g.XMax, g.YMax};
    const auto gleich = [](const vistra::Box& a, const vistra::Box& b) {
        return a.xmin == b.xmin && a.ymin == b.ymin && a.xmax == b.xmax && a.ymax == b.ymax;
    };
    const int breite = m_grafik.ClientWidth(), hoehe = m_grafik.ClientHeight();
    if (m_plan && gleich(m_plan->punkte, punkte) && m_plan->breite == breite && m_plan->hoehe == hoehe) {
        const vistra::Box& f = m_plan->fenster;
        m_grafik.SetViewWindow(f.xmin, f.ymin, f.xmax, f.ymax);
        return;
    }
    m_plan = Plan{m_grafik.ViewWindow(), punkte, breite, hoehe};
}

bool CKelfPreviewDlg2D::HatLegende() const {
    // Only the result views draw a legend: the input plan (the system, the mesh) and a section diagram
    // have none.
    return m_anbindung.Letzte().sicht == grafik::Sicht2D::Ergebnis;
}

void CKelfPreviewDlg2D::NachZeichnen() {
    // The view drawn decides the legend's column: an empty one beside an input plan or a section diagram
    // only narrows the plan.
    if (m_mitLegende && HatLegende() != m_legendenSpalte) {
        Anchors().RemoveAll();
        LayoutControls(m_mitLegende);
        // The picture's window was fitted to the area before: drawn again, it fits its own (the same
        // picture keeps the column, so this ends there).
        if (m_model != nullptr) return m_anbindung.DrawGraph2D(*m_model);
    }
    HaltePlan();
    if (m_eingabe == nullptr || !m_eingabe->Laeuft()) return;
    m_eingabe->ZeichneEingabeNeu();
    m_grafik.SetInputMode(1);
    if (!m_eingabe->StatusText().empty())
        m_grafik.SetStatusText(m_eingabe->StatusText(), kStatusGroesse, kStatusHoehe);
}

// ---- graph events ----

void CKelfPreviewDlg2D::OnGraphClick(double x, double y) {
    if (m_eingabe == nullptr) return;
    const bool liefVorher = Modus() != grafik::kModusBeendet;
    if (m_coord != nullptr) m_eingabe->koordinaten.auswahl = m_coord->m_modus < 0 ? 0 : m_coord->m_modus;
    m_eingabe->OnPunktEingabe(x, y, true);
    m_klickBeendeteEingabe = liefVorher && Modus() == grafik::kModusBeendet;
    Abgleich();
    if (m_coord != nullptr && m_coord->IsWindow()) m_coord->SetFocus();
}

void CKelfPreviewDlg2D::OnGraphDrag(double dx, double dy) {
    // The model redraws when the selection really moved; a drag below half a pitch keeps the graph
    // (and its pick) as it is.
    if (m_model != nullptr) m_model->MoveSelection(dx, dy);
}

void CKelfPreviewDlg2D::OnGraphObjectPicked(long id, double /*x*/, double /*y*/) {
    if (m_eingabe == nullptr) return;
    // Only the click that ended an input loses its pick. After an input ended in the coordinate window
    // or by a key, the next click on the plan is the engineer's next pick and acts (a line to split is
    // selected at once), instead of only leaving the ended state.
    if (!std::exchange(m_klickBeendeteEingabe, false) && Modus() == grafik::kModusBeendet)
        m_eingabe->SetEingabeModus(grafik::kModusKeine);
    const bool keineEingabe = Modus() == grafik::kModusKeine;
    m_eingabe->OnObjektGewaehlt(id);
    Abgleich();
    if (keineEingabe && id > 0 && m_model != nullptr && m_eingabe->LetztePickId() == id) EinzelKlick(id);
}

void CKelfPreviewDlg2D::EinzelKlick(long id) {
    // The commands that work on one object say "Auswahl durch Mausklick": a click selects the object,
    // and for those that then act "durch erneuten Mausklick" the next click on it acts. A click on
    // another object selects that one instead of acting on the one selected before.
    switch (m_model->EditModus) {
        case grafik::kFilterPunktVerschieben:
        case grafik::kFilterLinieVerschieben:
            // Moved by dragging: a click only selects.
            if (m_model->PickId != id) BearbeiteGewaehltes(static_cast<int>(id));
            return;
        case grafik::kFilterLinieTeilen:
        case grafik::kFilterPlattenParameter:
        case grafik::kFilterPunktLoeschen:
        case grafik::kFilterLinieLoeschen:
        case grafik::kFilterBereichLoeschen:
        case grafik::kFilterAuflagerLoeschen:
        case grafik::kFilterLastLoeschen:
        case grafik::kFilterMassketteLoeschen:
            if (m_model->PickId != id) m_model->PickId = 0;
            BearbeiteGewaehltes(static_cast<int>(id));
            return;
        default:
            return;
    }
}

void CKelfPreviewDlg2D::OnGraphEdit() {
    if (m_model == nullptr || m_eingabe == nullptr) return;
    const int id = m_eingabe->LetztePickId();
    // The model's edit gesture selects an object that is not yet selected and acts on it only the
    // next time, as two single clicks do. A double click is both clicks at once: on a plate not yet
    // selected (no command running, or the plate-parameter command) it selects the plate and opens
    // its parameters. Other objects are only selected by it, so a command waiting for its object
    // (move, split, delete) still takes its own next gesture.
    if (id > 0 && m_model->PickId != id && ObjektTyp(id) == kObjektRegion &&
        (m_model->EditModus == 0 || m_model->EditModus == grafik::kFilterPlattenParameter))
        ZeigeMeldungen(m_model->EditPickedObject(id, StelleRueckfrage).meldungen);
    BearbeiteGewaehltes(id);
}

void CKelfPreviewDlg2D::BearbeiteGewaehltes(int id) {
    ZeigeMeldungen(m_model->EditPickedObject(id, StelleRueckfrage).meldungen);
    m_model->Redraw2D(0);
}

void CKelfPreviewDlg2D::OnGraphMouseMove(double x, double y) {
    if (m_eingabe == nullptr || !std::isfinite(x) || !std::isfinite(y)) return;
    m_eingabe->OnMausBewegung(x, y);
    m_koordinaten = KoordinatenText(x, y);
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
    ui::MessageService::instance().show(m_export.meldung, "", ui::MsgButtons::Ok,
                                        m_export.fehler ? ui::MsgIcon::Error : ui::MsgIcon::Information);
}

void CKelfPreviewDlg2D::OnGraphKey(long taste) {
    if (m_eingabe == nullptr) return;
    m_eingabe->OnTaste(static_cast<int>(taste));
    Abgleich();
}

// ---- what the model asks ----

bool CKelfPreviewDlg2D::EingabeRaster(double& xcm, double& ycm) {
    if (m_eingabe == nullptr) return false;
    xcm = m_eingabe->Fang().Raster() * 100.0;
    ycm = m_eingabe->rasterY * 100.0;
    return true;
}

void CKelfPreviewDlg2D::StatusText(const std::string& text) {
    m_grafik.SetStatusText(text, kStatusGroesse, kStatusHoehe);
}

void CKelfPreviewDlg2D::EingabeBeenden() {
    if (m_eingabe == nullptr || !m_eingabe->Laeuft()) return;
    m_eingabe->EndEingabe();
    Abgleich();
}

}  // namespace kelf::vorschau
