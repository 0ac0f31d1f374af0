/*
 * Shows how calculated results are drawn and carries the choices between the controls and a
 * CKelfData model. OnInitDialog wires the handlers and copies the model into the page's members,
 * DoDataExchange moves members to and from the controls, and OnApply checks the entries and writes
 * them back. Some actions do not wait for Apply: the deformation slider, the mesh button and the
 * assign button change the model at once. Bereich decides for both opening and applying whether a
 * value range exists for the chosen result. The "Vorher" members hold the last applied mesh size
 * and grid spacing, so that costly follow-ups happen on a real change alone.
 */
#include "chapters/steuerwerte/kelf_page_ergebnis.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>

#include "chapters/steuerwerte/festkomma.h"
#include "common/einstellungen/hilfe.h"
#include "dialogs/diagnosen_zeigen.h"
#include "graphics/dialog_bilder.h"
#include "graphics/ergebnis_ansicht.h"
#include "model/kelf_data.h"
#include "platform/tramo/tramo.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/message_service.h"

namespace kelf::steuerwerte {
namespace {

// Below this a range limit counts as zero; two zero limits together mean that no range has been
// chosen.
constexpr double kNull = 1e-10;
// The mesh edit shows two decimals, so smaller differences can come from the display and are not
// taken as a change.
constexpr double kNetzToleranz = 0.01;    // m
constexpr double kRasterToleranz = 0.01;  // m
constexpr double kRasterMin = 0.1;        // m
constexpr double kRasterErsatz = 1.0;     // m
constexpr int kMinLagerSchrift = 2;

// Uses the same three context strings as the TRAMO_HWNDTranslate call in OnInitDialog, so texts
// set from code and texts of the template are looked up in one place.
std::string Tr(std::string_view text) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", "CKelfPageErgebnis", text);
}

// A number field's value; `ersatz` when the text is not a number.
double Zahl(const std::string& text, double ersatz) {
    double v = 0.0;
    return ui::ParseDouble(text, v) ? v : ersatz;
}

// Like Zahl for whole numbers. The caller picks the fallback to suit: 0 makes bad text fail a
// minimum test, the model's current value makes bad text change nothing.
int Ganzzahl(const std::string& text, int ersatz) {
    int v = 0;
    return ui::ParseInt(text, v) ? v : ersatz;
}

// Builds the page's layout in code. The order of the controls matters: a radio set starts at the
// button with WS_GROUP and ends before the next control with that flag, so a control inserted
// between them can split a set and shift the indices that DoDataExchange reads. Labels that
// Sichtbarkeit shows and hides need an id of their own; the other labels have 0.
void DefineErgebnisTemplate() {
    kelf::grafik::RegistriereDialogBilder();
    using ui::ControlKind;
    const unsigned V = ui::WS_VISIBLE, T = ui::WS_VISIBLE | ui::WS_TABSTOP, R = ui::BS_AUTORADIOBUTTON;
    ui::DialogTemplate t;
    t.caption = "Ergebnis";
    t.child = true;
    t.hasCaption = false;
    t.visible = false;
    t.clientSize = {440, 420};
    t.controls = {
        {ControlKind::Static, IDC_AUSGABE_FUER, "Ausgabe für:", {10, 5, 430, 21}, V},
        {ControlKind::Button, IDC_ISOFLAECHEN, "Isoflächen", {10, 25, 110, 41}, T | ui::WS_GROUP | R},
        {ControlKind::Button, IDC_ISOLINIEN, "Isolinien", {120, 25, 220, 41}, V | R},
        {ControlKind::Button, IDC_RASTER, "Raster", {230, 25, 330, 41}, V | R},
        {ControlKind::Static, 14176, "Anzahl der Faben:", {10, 50, 150, 66}, V},
        {ControlKind::Edit, IDC_ANZ_FARBEN, "", {160, 48, 220, 66}, T | ui::WS_GROUP},
        {ControlKind::Static, 14175, "Beschriftung alle", {230, 50, 330, 66}, V},
        {ControlKind::Edit, IDC_ISO_SCHRIFT, "", {340, 48, 390, 66}, T},
        {ControlKind::Static, 14178, "m", {395, 50, 430, 66}, V},
        {ControlKind::Button, IDC_TRANSPARENT, "Transparent", {10, 75, 110, 91}, T | ui::WS_GROUP | R},
        {ControlKind::Button, IDC_UMRISS, "Umriss", {120, 75, 220, 91}, V | R},
        {ControlKind::Button, 14182, "verwenden von", {230, 70, 430, 112}, V | ui::BS_GROUPBOX},
        {ControlKind::Button, IDC_FARBEN, "Farben", {240, 88, 330, 104}, T | ui::WS_GROUP | R},
        {ControlKind::Button, IDC_GRAUSTUFEN, "Graustufen", {335, 88, 425, 104}, V | R},
        {ControlKind::Static, 14193, "Rasterabstand X:", {10, 120, 120, 136}, V},
        {ControlKind::Edit, IDC_RASTER_X, "", {125, 118, 185, 136}, T | ui::WS_GROUP},
        {ControlKind::Static, 14186, "m", {190, 120, 205, 136}, V},
        {ControlKind::Static, 14192, "Rasterabstand Y:", {210, 120, 320, 136}, V},
        {ControlKind::Edit, IDC_RASTER_Y, "", {325, 118, 385, 136}, T},
        {ControlKind::Static, 14188, "m", {390, 120, 405, 136}, V},
        {ControlKind::Button,
         0,
         "Wertebereich Schnittgrößen/Bewehrung",
         {10, 145, 430, 190},
         V | ui::BS_GROUPBOX},
        {ControlKind::Static, 0, "von max:", {20, 163, 80, 179}, V},
        {ControlKind::Edit, IDC_VON_MAX, "", {85, 161, 185, 179}, T},
        {ControlKind::Static, 0, "bis min:", {200, 163, 260, 179}, V},
        {ControlKind::Edit, IDC_BIS_MIN, "", {265, 161, 365, 179}, T},
        {ControlKind::Static, 0, "Linienlager jeweils", {10, 200, 140, 216}, V},
        {ControlKind::Edit, IDC_LAGER_SCHRIFT, "", {145, 198, 185, 216}, T},
        {ControlKind::Static, 0, "mal beschriften", {190, 200, 300, 216}, V},
        {ControlKind::Static, 0, "Form für gemittelte Auflagerreaktion:", {10, 225, 260, 241}, V},
        // Each averaging form a radio with its picture beside it.
        {ControlKind::Button, IDC_MITTELUNG_1, "", {10, 257, 24, 273}, T | ui::WS_GROUP | R},
        {ControlKind::Picture, 0, "2053", {25, 245, 61, 285}, V},
        {ControlKind::Button, IDC_MITTELUNG_2, "", {66, 257, 80, 273}, V | R},
        {ControlKind::Picture, 0, "2052", {81, 245, 117, 285}, V},
        {ControlKind::Button, IDC_MITTELUNG_3, "", {122, 257, 136, 273}, V | R},
        {ControlKind::Picture, 0, "2054", {137, 245, 173, 285}, V},
        {ControlKind::Button, IDC_ZUWEISEN, "zuweisen", {190, 255, 280, 279}, T | ui::WS_GROUP},
        {ControlKind::Static, 0, "Anzahl der Nachkommastellen:", {10, 295, 200, 311}, V},
        {ControlKind::ComboBox, IDC_NACHKOMMA, "", {205, 293, 265, 393}, T | ui::CBS_DROPDOWNLIST},
        {ControlKind::Static, 0, "maximale Elementseitenlänge:", {10, 320, 200, 336}, V},
        {ControlKind::Edit, IDC_NETZGROESSE, "", {205, 318, 265, 336}, T},
        {ControlKind::Static, 0, "3D-Verformungsfaktor:", {10, 350, 160, 366}, V},
        {ControlKind::Slider, IDC_VERFORMUNG, "", {165, 346, 345, 370}, T},
        {ControlKind::Edit, IDC_VERFORMUNG_TEXT, "", {350, 348, 430, 366}, V | ui::ES_READONLY},
        {ControlKind::Button, IDC_NETZ_ZEIGEN, "Netz zeigen", {10, 385, 130, 409}, T},
    };
    ui::DialogTemplates::instance().Define(IDD_PAGE_ERGEBNIS, std::move(t));
}

}  // namespace

CKelfPageErgebnis::CKelfPageErgebnis()
    : ui::PropertyPage(IDD_PAGE_ERGEBNIS, "Ergebnis"), m_umgebung(&StandardUmgebung()) {
    // The base class has only been handed the id so far; the template behind it must be defined
    // before the page's window is created.
    DefineErgebnisTemplate();
}

// Builds the heading from the chosen quantity and load case. Cases are numbered in one row: 0 to n
// - 1 are load cases, n is their extremum, and collectives follow. With n = 3, case 0 reads
// "Lastfall 1", case 3 the extremum of the load cases and case 4 "Lastkollektiv 1", provided 4 is
// not n + k.
std::string CKelfPageErgebnis::Ueberschrift(const CKelfData& m) {
    static constexpr const char* kArten[] = {
        "Ausgabe für: Verschiebung vz ",
        "Ausgabe für: Moment mxx ",
        "Ausgabe für: Moment myy ",
        "Ausgabe für: Moment mxy ",
        "Ausgabe für: Querkraft vx ",
        "Ausgabe für: Querkraft vy ",
        nullptr,
        nullptr,
        "Ausgabe für: Auflagerkräfte Az ",
        "Ausgabe für: Auflagermomente Rx ",
        "Ausgabe für: Auflagermomente Ry ",
        "Ausgabe für: Auflagerreaktion Azr ",
        "Ausgabe für: Auflagerreaktion Rxr ",
        "Ausgabe für: Auflagerreaktion Ryr ",
        "Ausgabe für: gemittelte Auflagerreaktion Azm ",
        "Ausgabe für: gemittelte Auflagerreaktion Rxm ",
        "Ausgabe für: gemittelte Auflagerreaktion Rym ",
        "Ausgabe für: Bewehrung unten u ",
        "Ausgabe für: Bewehrung unten v ",
        "Ausgabe für: Bewehrung oben u ",
        "Ausgabe für: Bewehrung oben v ",
        "Ausgabe für: Bewehrung Schub u,l ",
        "Ausgabe für: Bewehrung Schub v,l ",
        "Ausgabe für: Bewehrung Schub u,w ",
        "Ausgabe für: Bewehrung Schub v,w ",
    };
    const int art = m.ErgebnisKomponente;
    // The table is indexed by ErgebnisKomponente, so its empty places 6 and 7 must stay. They and
    // any index outside the table lead to the warning text instead.
    const char* text = art >= 0 && art < static_cast<int>(std::size(kArten)) ? kArten[art] : nullptr;
    std::string ergebnis = Tr(text != nullptr ? text : "Achtung kein Ergebnistyp gewählt ");
    const int c = m.ErgebnisFall;
    const int n = m.AnzahlLastfaelle;
    const int k = m.AnzahlKollektive();
    // Without a case the quantity is dropped as well, and the warning stands alone.
    if (c < 0) return std::string(" ").append(Tr(" Achtung:Kein Lastfall oder Lastkollektiv gewählt"));
    // Replaces the placeholder by hand instead of using the translated text as a format string; a
    // translation without "%d" is returned unchanged.
    const auto mitZahl = [](std::string format, int zahl) {
        if (const std::size_t p = format.find("%d"); p != std::string::npos)
            format.replace(p, 2, std::to_string(zahl));
        return format;
    };
    // The order of the tests counts: with no collectives n + k equals n, and the extremum of the
    // load cases must win.
    if (c < n) return ergebnis + mitZahl(Tr("Lastfall %d"), c + 1);
    if (c == n) return ergebnis + Tr("extremum der Lastfälle");
    if (c == n + k) return ergebnis + Tr("extremum der Lastkollektive");
    return ergebnis + mitZahl(Tr("Lastkollektiv %d"), c - n);
}

// Slider position for a deformation factor, ten steps per power of ten around 50 for factor 1.
// Factor 10 gives 60 and 0.1 gives 40. Factors between two steps go down to the lower one: 2 gives
// 53, which Verformungsfaktor turns back into about 1.995.
int CKelfPageErgebnis::SchiebePosition(double faktor) {
    // Written as a negated comparison so that NaN is caught along with zero and negative factors,
    // for which the logarithm has no usable value; all of them give the middle position.
    if (!(faktor > 0.0) || !std::isfinite(faktor)) return 50;
    // A hair above the exact value, so that factors that are powers of 10^0.1 keep their position.
    const double p = 10.0 * std::log10(faktor) + 50.0 + 1e-9;
    return std::clamp(static_cast<int>(p), 0, 100);
}

// Inverse of SchiebePosition at whole steps; positions 0 to 100 cover factors from 0.00001 to
// 100000.
double CKelfPageErgebnis::Verformungsfaktor(int position) {
    return std::pow(10.0, (position - 50) * 0.1);
}

// Finds the component and case under which the current result's range is stored, and returns false
// without a model, results or a valid choice. The outputs may already be changed when it returns
// false, so callers use them only after true.
bool CKelfPageErgebnis::Bereich(int& komponente, int& fall) const {
    if (m_model == nullptr || !m_model->HatErgebnisse()) return false;
    const int art = m_model->ErgebnisKomponente;
    fall = m_model->ErgebnisFall;
    if (art < 0 || fall < 0) return false;
    komponente = grafik::KomponenteVon(art, 0);
    const CErgebnisFeld& feld = grafik::FeldVon(*m_model, art);
    // The four slots behind the nodes hold the calculated maximum (+1) and minimum (+2) and the
    // chosen upper (+3) and lower limit (+4). Testing the last one covers every slot the callers
    // touch.
    return feld.IsValidIndex(feld.GetNodeCount() + 4, fall, komponente);
}

// Radio sets are exchanged as an index counted from 0 at the first button of the set, with -1 for
// none ticked. The numeric edits stay text here, so bad input is dealt with in OnApply and
// OnLagerSchrift.
void CKelfPageErgebnis::DoDataExchange(ui::DataExchange& dx) {
    ui::DDX_Radio(dx, IDC_ISOFLAECHEN, m_drawTyp);
    ui::DDX_Text(dx, IDC_ANZ_FARBEN, m_anzColor);
    ui::DDX_Text(dx, IDC_ISO_SCHRIFT, m_isoSchrift);
    ui::DDX_Radio(dx, IDC_TRANSPARENT, m_umriss);
    ui::DDX_Radio(dx, IDC_FARBEN, m_gray);
    ui::DDX_Text(dx, IDC_LAGER_SCHRIFT, m_lagerSchrift);
    ui::DDX_Text(dx, IDC_RASTER_X, m_rasterX);
    ui::DDX_Text(dx, IDC_RASTER_Y, m_rasterY);
    ui::DDX_Radio(dx, IDC_MITTELUNG_1, m_mittelung);
    ui::DDX_CBIndex(dx, IDC_NACHKOMMA, m_nachkomma);
    ui::DDX_Text(dx, IDC_NETZGROESSE, m_netz);
    ui::DDX_Text(dx, IDC_VON_MAX, m_vonMax);
    ui::DDX_Text(dx, IDC_BIS_MIN, m_bisMin);
}

void CKelfPageErgebnis::Zeige(int id, bool sichtbar) {
    if (ui::Window* w = GetDlgItem(id)) w->ShowWindow(sichtbar);
}

// The fields of the chosen draw type, the same whether the page opens with it or it is clicked.
void CKelfPageErgebnis::Sichtbarkeit() {
    const bool linien = m_drawTyp == 1, raster = m_drawTyp == 2;
    for (const int id : std::initializer_list<int>{14175, IDC_ISO_SCHRIFT, 14178}) Zeige(id, linien);
    for (const int id : std::initializer_list<int>{14176, IDC_ANZ_FARBEN, 14182, IDC_FARBEN, IDC_GRAUSTUFEN})
        Zeige(id, !raster);
    for (const int id : std::initializer_list<int>{14193, IDC_RASTER_X, 14186, 14192, IDC_RASTER_Y, 14188})
        Zeige(id, raster);
}

bool CKelfPageErgebnis::OnInitDialog() {
    ui::PropertyPage::OnInitDialog();
    TRAMO_HWNDTranslate("Vomo Eingabe", "morv_i_kelf", "CKelfPageErgebnis", this);
    On(ui::kSelf, ui::EventType::Help, [](ui::Event&) {
        kelf::Gestartet(einstellungen::ZeigeHilfe("kelf.chm", "Einstellung_Ergebnis.htm", true));
    });
    // Entry i is the text of i, so the list index is itself the number of decimals and is stored
    // without conversion.
    if (auto* liste = GetControl<ui::ComboBox>(IDC_NACHKOMMA)) {
        liste->ResetContent();
        for (int i = 0; i <= 9; ++i) liste->AddString(std::to_string(i));
    }
    if (auto* schieber = GetControl<ui::SliderCtrl>(IDC_VERFORMUNG)) schieber->SetRange(0, 100);
    for (const int id : {IDC_ISOFLAECHEN, IDC_ISOLINIEN, IDC_RASTER})
        On(id, ui::EventType::Click, [this](ui::Event&) { OnDrawTyp(); });
    for (const int id : {IDC_TRANSPARENT, IDC_UMRISS, IDC_FARBEN, IDC_GRAUSTUFEN})
        On(id, ui::EventType::Click, [this](ui::Event&) { UpdateData(true); });
    On(IDC_LAGER_SCHRIFT, ui::EventType::KillFocus, [this](ui::Event&) { OnLagerSchrift(); });
    On(IDC_VERFORMUNG, ui::EventType::Change, [this](ui::Event&) { OnVerformung(); });
    On(IDC_NETZ_ZEIGEN, ui::EventType::Click, [this](ui::Event&) { OnNetzZeigen(); });
    On(IDC_ZUWEISEN, ui::EventType::Click, [this](ui::Event&) { OnZuweisen(); });
    // The handlers are connected before this exit, so each of them must cope with a missing model.
    if (m_model == nullptr) return true;
    CKelfData& m = *m_model;
    const CKelfDarstellung& d = m.Darstellung;

    // The model counts the averaging forms from 1 while the radios count from 0: 0 becomes -1, no
    // button ticked, and 3 becomes 2.
    m_mittelung = std::clamp(m.Mittelungstyp - 1, -1, 2);
    m_lagerSchrift = std::to_string(m.AuflagerSchriftAnz);
    // The field holds unscaled values and the edits show them times this factor. OnApply divides
    // by the same stored factor, so the chosen component must not change while the page is open.
    m_faktor = grafik::Anzeigefaktor(m.ErgebnisKomponente);
    int c = 0, fall = 0;
    if (Bereich(c, fall)) {
        const CErgebnisFeld& feld = grafik::FeldVon(m, m.ErgebnisKomponente);
        const int n = feld.GetNodeCount();
        double oben = feld.Get(n + 3, fall, c), unten = feld.Get(n + 4, fall, c);
        // Both limits at zero mean that none were chosen, so the calculated extremes are offered.
        // A single zero is a genuine limit: 15 and 0 are shown as they are.
        if (std::fabs(oben) < kNull && std::fabs(unten) < kNull) {
            oben = feld.Get(n + 1, fall, c);
            unten = feld.Get(n + 2, fall, c);
        }
        m_vonMax = Festkomma(oben * m_faktor, 2);
        m_bisMin = Festkomma(unten * m_faktor, 2);
    } else {
        m_vonMax = m_bisMin = "0.00";
    }
    // Kept from the model's exact values, not from the rounded texts, as the reference for the
    // change tests in OnApply.
    m_netzVorher = m.Netzgroesse;
    m_rasterXVorher = m.Raster_x;
    m_rasterYVorher = m.Raster_y;
    m_netz = Festkomma(m.Netzgroesse, 2);
    m_rasterX = Festkomma(m.Raster_x, 2);
    m_rasterY = Festkomma(m.Raster_y, 2);
    m_drawTyp = std::clamp(d.DrawTyp, 0, 2);
    m_anzColor = std::to_string(d.DrawAnzColor);
    m_isoSchrift = std::to_string(d.DrawAnzIsoSchrift);
    m_umriss = d.DrawUmriss != 0 ? 1 : 0;
    m_gray = d.DrawGray != 0 ? 1 : 0;
    SetDlgItemText(IDC_AUSGABE_FUER, Ueberschrift(m));
    Sichtbarkeit();
    m_nachkomma = std::clamp(m.Nachkommastellen, 0, 9);
    SetDlgItemText(IDC_NETZ_ZEIGEN, Tr(d.ShowMesh != 0 ? "Netz aus" : "Netz zeigen"));
    if (auto* schieber = GetControl<ui::SliderCtrl>(IDC_VERFORMUNG))
        schieber->SetPos(SchiebePosition(m.Verformungsfaktor3D));
    SetDlgItemText(IDC_VERFORMUNG_TEXT, Festkomma(m.Verformungsfaktor3D, 2));
    // Has to come after the members are filled, since it is what puts them into the controls.
    UpdateData(false);
    return true;
}

bool CKelfPageErgebnis::OnSetActive() {
    // Marks the page as changed whenever it is shown, without comparing any field, so it can be
    // applied right away.
    SetModified(true);
    return true;
}

void CKelfPageErgebnis::OnDrawTyp() {
    // Sichtbarkeit and the layout call read m_drawTyp, which holds the former choice until this
    // transfer.
    UpdateData(true);
    Sichtbarkeit();
    // Only iso areas have a colour legend beside the picture.
    m_umgebung->VorschauLayout(m_drawTyp == 0);
    if (m_model != nullptr) {
        m_model->Redraw2D(0);
        m_model->Redraw3D(0);
    }
}

void CKelfPageErgebnis::OnLagerSchrift() {
    UpdateData(true);
    // Text that is not a number counts as 0 and is therefore corrected to 2 with the same message.
    if (Ganzzahl(m_lagerSchrift, 0) < kMinLagerSchrift) {
        ui::MessageBox(Tr("Die minimale Anzahl der Beschriftungen ist 2"), "", ui::MsgButtons::Ok,
                       ui::MsgIcon::Information);
        m_lagerSchrift = std::to_string(kMinLagerSchrift);
        UpdateData(false);
    }
}

// Writes the factor into the model on every slider movement so that the drawing follows. OnCancel
// does not put the former factor back.
void CKelfPageErgebnis::OnVerformung() {
    if (m_model == nullptr) return;
    CKelfData& m = *m_model;
    const auto* schieber = GetControl<ui::SliderCtrl>(IDC_VERFORMUNG);
    if (schieber == nullptr) return;
    m.Verformungsfaktor3D = Verformungsfaktor(schieber->GetPos());
    if (m.ErgebnisKomponente >= 0 && m.ErgebnisFall >= 0)
        SetDlgItemText(IDC_VERFORMUNG_TEXT, Festkomma(m.Verformungsfaktor3D, 2));
    // A positive ErgFaktor is replaced before the redraws; zero and negative values are left as
    // they are.
    if (m.Darstellung.ErgFaktor > 0.0) m.Darstellung.ErgFaktor = -1.0;
    m.Redraw2D(0);
    m.Redraw3D(0);
}

void CKelfPageErgebnis::OnNetzZeigen() {
    if (m_model == nullptr) return;
    CKelfDarstellung& d = m_model->Darstellung;
    d.ShowMesh = d.ShowMesh != 0 ? 0 : 1;
    SetDlgItemText(IDC_NETZ_ZEIGEN, Tr(d.ShowMesh != 0 ? "Netz aus" : "Netz zeigen"));
    m_model->Redraw2D(0);
}

// The one place where the averaging form reaches the model; OnApply does not store it. The index
// is moved back to the model's count from 1, so no ticked button stores 0.
void CKelfPageErgebnis::OnZuweisen() {
    if (m_model == nullptr) return;
    UpdateData(true);
    m_model->Mittelungstyp = m_mittelung + 1;
    // The form is stored before OK closes the sheet. The next line still uses members of this
    // page, so the page object has to outlive the click.
    if (ui::PropertySheet* sheet = GetSheet()) sheet->ClickOK();
    m_umgebung->MittelungsformAuswaehlen(*m_model);
}

// Returns true on every path: a rejected mesh size goes back to its old value but does not hold up
// the page. The mesh question comes last, when all other entries are already stored, so answering
// No affects the mesh size alone.
bool CKelfPageErgebnis::OnApply() {
    if (m_model == nullptr) return true;
    CKelfData& m = *m_model;
    CKelfDarstellung& d = m.Darstellung;
    UpdateData(true);
    m.Nachkommastellen = m_nachkomma;

    int c = 0, fall = 0;
    if (Bereich(c, fall)) {
        // FeldVon's result is bound as const, but the two chosen limits live in that field and are
        // written below.
        CErgebnisFeld& feld = const_cast<CErgebnisFeld&>(grafik::FeldVon(m, m.ErgebnisKomponente));
        const int n = feld.GetNodeCount();
        double oben = Zahl(m_vonMax, 0.0), unten = Zahl(m_bisMin, 0.0);
        const double max = feld.Get(n + 1, fall, c), min = feld.Get(n + 2, fall, c);
        // Limits can narrow the calculated range but not widen it. With a maximum of 12.5 and a
        // factor of 1, an entry of 20 becomes 12.5 while 10 stays; a lower limit under the
        // calculated minimum is lifted to it in the same way.
        if (max < oben / m_faktor) {
            oben = max * m_faktor;
            m_vonMax = Festkomma(oben, 2);
        }
        if (min > unten / m_faktor) {
            unten = min * m_faktor;
            m_bisMin = Festkomma(unten, 2);
        }
        // Two zeros are not stored, because that pair stands for "no range chosen" when the page
        // opens.
        if (std::fabs(oben) > kNull || std::fabs(unten) > kNull) {
            feld.Set(n + 3, fall, c, oben / m_faktor);
            feld.Set(n + 4, fall, c, unten / m_faktor);
        }
        UpdateData(false);
    }

    if (const auto* schieber = GetControl<ui::SliderCtrl>(IDC_VERFORMUNG))
        m.Verformungsfaktor3D = Verformungsfaktor(schieber->GetPos());
    // Repeats the minimum of OnLagerSchrift without a message, so the model gets at least 2
    // whatever the edit holds.
    m.AuflagerSchriftAnz = std::max(Ganzzahl(m_lagerSchrift, kMinLagerSchrift), kMinLagerSchrift);
    d.DrawGray = m_gray;
    d.DrawTyp = m_drawTyp;
    d.DrawAnzIsoSchrift = Ganzzahl(m_isoSchrift, d.DrawAnzIsoSchrift);
    d.DrawAnzColor = Ganzzahl(m_anzColor, d.DrawAnzColor);
    d.DrawUmriss = m_umriss;

    double rx = Zahl(m_rasterX, m.Raster_x), ry = Zahl(m_rasterY, m.Raster_y);
    // The substitution comes before the comparison, so what counts is the spacing really used.
    // With 1.0 applied before, an entry of 0.05 becomes 1.0 and the grid stays valid; an entry of
    // 0.5 differs by 0.5 and clears RasterGueltig.
    if (rx < kRasterMin) rx = kRasterErsatz;
    if (ry < kRasterMin) ry = kRasterErsatz;
    if (std::fabs(std::fabs(rx) - std::fabs(m_rasterXVorher)) > kRasterToleranz ||
        std::fabs(std::fabs(ry) - std::fabs(m_rasterYVorher)) > kRasterToleranz)
        m.RasterGueltig = 0;
    // The applied values become the new reference, so a second Apply without edits does not
    // invalidate the grid again.
    m.Raster_x = m_rasterXVorher = rx;
    m.Raster_y = m_rasterYVorher = ry;

    double netz = 0.0;
    if (!ui::ParseDouble(m_netz, netz)) {
        ui::MessageBox(Tr("Die Netzgröße ist keine Zahl; die bisherige bleibt."), "", ui::MsgButtons::Ok,
                       ui::MsgIcon::Warning);
        m_netz = Festkomma(m_netzVorher, 2);
        SetDlgItemText(IDC_NETZGROESSE, m_netz);
    } else if (std::fabs(netz - m_netzVorher) > kNetzToleranz && !m.HatErgebnisse()) {
        // Nothing calculated, nothing to lose: no question.
        m.Netzgroesse = m_netzVorher = netz;
    } else if (std::fabs(netz - m_netzVorher) > kNetzToleranz) {
        // Nobody's answer keeps the results.
        const ui::MsgAnswer a = ui::MessageService::instance().show(
            Tr("Wenn Sie die Netzgröße ändern werden\nalle Ergebnisdaten "
               "gelöscht und das\nSystem muß neu gerechnet werden.\nWollen "
               "Sie das wirklich?"),
            "", ui::MsgButtons::YesNo, ui::MsgIcon::Question, ui::MsgAnswer::No);
        if (a == ui::MsgAnswer::Yes) {
            // The reference moves along with the model, so the next Apply does not ask again about
            // the same size.
            m.Netzgroesse = m_netzVorher = netz;
            m.DeleteErgebnisse();
            if (m_umgebung->HauptdialogTab() > 5) m_umgebung->ZumSystemkapitel();
        } else {
            m_netz = Festkomma(m_netzVorher, 2);
            SetDlgItemText(IDC_NETZGROESSE, m_netz);
        }
    }
    d.ShowMesh = 0;
    return true;
}

// Switches the mesh display off and redraws. Nothing else is restored here, so changes made
// directly by the handlers remain.
void CKelfPageErgebnis::OnCancel() {
    if (m_model == nullptr) return;
    m_model->Darstellung.ShowMesh = 0;
    m_model->Redraw2D(0);
}

}  // namespace kelf::steuerwerte
