/*
 * Moves the chapter's settings between controls, dialog fields and the slab model. UpdateData
 * carries values between controls and fields, ExchangeModel between fields and model; a field's
 * handler reads the controls first and then stores, so the change is in the model when the handler
 * returns. ExchangeModel(true) leaves out the picture width, the width mode and the mat, which
 * their own handlers store. A change of code also updates the combination data and the punching
 * points, or is taken back. m_breiteGezeigt remembers the width text last shown or taken, by which
 * EndEdit finds an edit still pending.
 */
#include "chapters/steuerwerte/kelf_dlg_parameter.h"

#include <charconv>
#include <vector>

#include "chapters/steuerwerte/expo_dlg.h"
#include "chapters/steuerwerte/festkomma.h"
#include "common/materials/mate_handler.h"
#include "graphics/dialog_bilder.h"
#include "model/kelf_data.h"
#include "model/kelf_norm_tabelle.h"
#include "platform/tramo/tramo.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/message_service.h"
#include "punching/modell/durchstanz_norm.h"

namespace kelf::steuerwerte {
namespace {

constexpr int kOptionMitAnhang = 3;
constexpr double kBreiteMax = 16.0;  // cm
constexpr double kBreiteMin = 0.01;  // cm; not above it counts as unset

std::string Tr(std::string_view text) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", "CKelfDlgParameter", text);
}

}  // namespace

void DefineParameterTemplate() {
    // The picture controls below refer to images by name, so the images are registered before the
    // template.
    kelf::grafik::RegistriereDialogBilder();
    using ui::ControlKind;
    const unsigned V = ui::WS_VISIBLE, T = ui::WS_VISIBLE | ui::WS_TABSTOP;
    const unsigned R = ui::BS_AUTORADIOBUTTON;
    // Narrow enough to stand beside the preview at a large desktop font: the right column's texts take
    // more lines there.
    ui::DialogTemplate t = CKelfDlgBase::SeitenVorlage("Steuerwerte", {580, 460});
    // The four code buttons stand in the order of m_option, 0 to 3, which their ids do not follow,
    // and the three rule buttons in the order of m_bildungsart. WS_GROUP on a later control ends
    // each radio group. The five code pictures share one rectangle and start hidden;
    // ZeigeVorschrift shows the one that fits.
    t.controls = {
        {ControlKind::Button, 0, "Vorschrift", {10, 5, 280, 135}, V | ui::BS_GROUPBOX},
        {ControlKind::Button, IDC_NORM_DIN1045_1, "DIN 1045-1", {20, 20, 160, 36}, T | ui::WS_GROUP | R},
        {ControlKind::Button, IDC_NORM_EC2, "DIN EN 1992", {20, 40, 160, 56}, V | R},
        {ControlKind::Button, IDC_NORM_SIA262, "SIA 262", {20, 60, 160, 76}, V | R},
        {ControlKind::Button, IDC_NORM_EC2_NA, "DIN EN 1992 / NA", {20, 80, 160, 96}, V | R},
        {ControlKind::ComboBox, IDC_ANHANG, "", {40, 100, 160, 180}, T | ui::WS_GROUP | ui::CBS_DROPDOWNLIST},
        {ControlKind::Picture, IDC_BILD_DIN1045_1, "544", {165, 20, 270, 120}, 0},
        {ControlKind::Picture, IDC_BILD_EC2, "547", {165, 20, 270, 120}, 0},
        {ControlKind::Picture, IDC_BILD_SIA262, "543", {165, 20, 270, 120}, 0},
        {ControlKind::Picture, IDC_BILD_NA_DE, "545", {165, 20, 270, 120}, 0},
        {ControlKind::Picture, IDC_BILD_NA_ANDERE, "546", {165, 20, 270, 120}, 0},
        {ControlKind::Button, 0, "Bildungsvorschrift", {10, 140, 280, 215}, V | ui::BS_GROUPBOX},
        {ControlKind::Button,
         IDC_REGEL_VEREINFACHT,
         "vereinfachtes Verfahren",
         {20, 155, 270, 171},
         ui::WS_VISIBLE | ui::WS_DISABLED | ui::WS_GROUP | R},
        {ControlKind::Button,
         IDC_REGEL_GRUPPEN,
         "Gruppenextremale",
         {20, 173, 270, 189},
         V | ui::WS_DISABLED | R},
        {ControlKind::Button, IDC_REGEL_GENAU, "genaues Verfahren", {20, 191, 270, 207}, T | R},
        {ControlKind::Button, 0, "Normsteuerwerte", {10, 220, 280, 275}, V | ui::BS_GROUPBOX},
        {ControlKind::Button,
         IDC_EXPOSITIONSKLASSEN,
         "Expositionsklassen",
         {20, 240, 270, 264},
         T | ui::WS_GROUP},
        {ControlKind::Button, 0, "Ausgabesteuerung", {290, 5, 575, 85}, V | ui::BS_GROUPBOX},
        {ControlKind::Button, IDC_ALLGEMEINES, "Allgemeines", {300, 20, 565, 44}, T},
        {ControlKind::Static,
         0,
         "Umfangreiche Ausgabeoptionen siehe Kapitel \"Ausgabe\".",
         {300, 48, 565, 80},
         V},
        {ControlKind::Button, 0, "Programmsteuerung", {290, 90, 575, 215}, V | ui::BS_GROUPBOX},
        {ControlKind::Button,
         IDC_PROGRESS,
         "Programm während der Berechnung minimieren und Fortschrittsbalken ausschalten.",
         {300, 105, 565, 151},
         T | ui::BS_AUTOCHECKBOX},
        {ControlKind::Button,
         IDC_DRILLWEICH,
         "Berechnung als drill-\nweiche Platte durch elastische Lagerung mit Zugfedernausschluss.",
         {300, 155, 565, 205},
         T | ui::BS_AUTOCHECKBOX},
        {ControlKind::Button, 0, "Bildgröße", {290, 220, 575, 300}, V | ui::BS_GROUPBOX},
        {ControlKind::Button,
         IDC_BILD_SEITENBREITE,
         "Seitenbreite",
         {300, 235, 420, 251},
         T | ui::WS_GROUP | R},
        {ControlKind::Button, IDC_BILD_SETZEN, "setzen", {300, 255, 420, 271}, V | R},
        {ControlKind::Edit, IDC_BILD_BREITE, "", {430, 255, 510, 273}, T | ui::WS_GROUP},
        {ControlKind::Static, 0, "Lagermatten:", {10, 285, 120, 301}, V},
        {ControlKind::ComboBox, IDC_LAGERMATTE, "", {130, 283, 280, 383}, T | ui::CBS_DROPDOWNLIST},
    };
    ui::DialogTemplates::instance().Define(IDD_KELF_PARAMETER, std::move(t));
}

// m_umgebung starts with the standard environment and SetUmgebung never sets it to null, so
// OnAllgemeines calls it unchecked.
CKelfDlgParameter::CKelfDlgParameter(ui::Window* parent)
    : CKelfDlgBase(IDD_KELF_PARAMETER, parent), m_umgebung(&StandardUmgebung()) {
    DefineParameterTemplate();
}

// Fills the lists, then connects the handlers and loads the model last: the annex and the mat are
// kept as list positions, which can only be selected once the entries are there.
bool CKelfDlgParameter::OnInitDialog() {
    CKelfDlgBase::OnInitDialog();
    TRAMO_HWNDTranslate("Vomo Eingabe", "morv_i_kelf", "CKelfDlgParameter", this);
    if (auto* anhang = GetControl<ui::ComboBox>(IDC_ANHANG)) {
        anhang->ResetContent();
        for (const char* land : {"Deutschland", "Frankreich", "Großbritannien"}) anhang->AddString(Tr(land));
    }
    // The mat is stored as its position in this list, so the order in which GetNormen returns the
    // names decides which mat a stored number means.
    if (auto* matten = GetControl<ui::ComboBox>(IDC_LAGERMATTE)) {
        matten->ResetContent();
        std::vector<std::string> namen;
        CMateHandler db(true);
        db.GetNormen("Bewehrung", "Lagermatten", namen);
        for (const std::string& n : namen) matten->AddString(n);
    }
    for (const int id :
         {IDC_NORM_DIN1045_1, IDC_NORM_SIA262, IDC_NORM_EC2, IDC_NORM_EC2_NA, IDC_REGEL_VEREINFACHT,
          IDC_REGEL_GRUPPEN, IDC_REGEL_GENAU, IDC_PROGRESS, IDC_DRILLWEICH})
        On(id, ui::EventType::Click, [this](ui::Event&) { OnUebernehmen(); });
    On(IDC_ANHANG, ui::EventType::SelChange, [this](ui::Event&) { OnAnhang(); });
    On(IDC_BILD_SEITENBREITE, ui::EventType::Click, [this](ui::Event&) { OnBildGroesse(); });
    On(IDC_BILD_SETZEN, ui::EventType::Click, [this](ui::Event&) { OnBildGroesse(); });
    On(IDC_BILD_BREITE, ui::EventType::KillFocus, [this](ui::Event&) { OnBildBreite(); });
    On(IDC_LAGERMATTE, ui::EventType::SelChange, [this](ui::Event&) { OnLagerMatte(); });
    On(IDC_EXPOSITIONSKLASSEN, ui::EventType::Click, [this](ui::Event&) { OnExpositionsklassen(); });
    On(IDC_ALLGEMEINES, ui::EventType::Click, [this](ui::Event&) { OnAllgemeines(); });
    ExchangeModel(false);
    UpdateData(false);
    return true;
}

void CKelfDlgParameter::DoDataExchange(ui::DataExchange& dx) {
    ui::DDX_Radio(dx, IDC_NORM_DIN1045_1, m_option);
    ui::DDX_CBIndex(dx, IDC_ANHANG, m_anhang);
    ui::DDX_Radio(dx, IDC_REGEL_VEREINFACHT, m_bildungsart);
    ui::DDX_Check(dx, IDC_PROGRESS, m_progress);
    ui::DDX_Check(dx, IDC_DRILLWEICH, m_drillweich);
    ui::DDX_Radio(dx, IDC_BILD_SEITENBREITE, m_bildGroesse);
    ui::DDX_Text(dx, IDC_BILD_BREITE, m_breite);
    ui::DDX_CBIndex(dx, IDC_LAGERMATTE, m_lagerMatte);
}

void CKelfDlgParameter::Zeige(int id, bool sichtbar) {
    if (ui::Window* w = GetDlgItem(id)) w->ShowWindow(sichtbar);
}

// Judges by m_option and m_anhang, not by the model, so both must be current. With m_option -1
// every code picture is hidden and the annex list is disabled.
void CKelfDlgParameter::ZeigeVorschrift() {
    const bool mitAnhang = m_option == kOptionMitAnhang;
    Zeige(IDC_BILD_DIN1045_1, m_option == 0);
    Zeige(IDC_BILD_EC2, m_option == 1);
    Zeige(IDC_BILD_SIA262, m_option == 2);
    Zeige(IDC_BILD_NA_DE, mitAnhang && m_anhang == 0);
    Zeige(IDC_BILD_NA_ANDERE, mitAnhang && m_anhang > 0);
    if (ui::Window* w = GetDlgItem(IDC_ANHANG)) w->EnableWindow(mitAnhang);
}

void CKelfDlgParameter::ExchangeModel(bool save) {
    if (m_model == nullptr) return;
    CKelfData& m = *m_model;
    if (!save) {
        // An unknown code gives option -1. On saving, -1 meets neither branch below, so neither
        // the code nor the rule is written.
        const NormEintrag* e = NormVonModell(m.Norm);
        m_option = e != nullptr ? e->option : -1;
        m_anhang = e != nullptr && e->anhang > 0 ? e->anhang : 0;
        m_bildungsart = m.Bildungsart;
        m_progress = m.ProgressDlg;
        m_drillweich = m.Drillweich;
        // A stored value other than 0 or 1 selects neither button, and OnBildGroesse leaves it
        // alone until one is chosen.
        m_bildGroesse = m.BildBreiteSetzen == 0 || m.BildBreiteSetzen == 1 ? m.BildBreiteSetzen : -1;
        if (ui::Window* w = GetDlgItem(IDC_BILD_BREITE)) w->EnableWindow(m.BildBreiteSetzen == 1);
        // One decimal is shown: a stored 12.34 reads 12.3. Setting m_breiteGezeigt to the same
        // text lets EndEdit see that nothing was typed and keep 12.34.
        m_breite = m_breiteGezeigt = Festkomma(m.BildBreite, 1);
        m_lagerMatte = m.IDLagerMatte;
        // The chapter shows the code it opens with as it shows a code chosen in it: its picture, the
        // annex list only for the code with an annex, the exposure classes only for DIN 1045-1.
        ZeigeVorschrift();
        Zeige(IDC_EXPOSITIONSKLASSEN, m_option == 0);
        return;
    }

    // The code before the change is kept to restore it if the combination settings cannot follow,
    // and to tell whether dependent data need updating at all.
    const int vorher = m.Norm;
    ZeigeVorschrift();
    if (m_option >= 0 && m_option < kOptionMitAnhang) {
        // The exposure classes set the minimum values of DIN 1045-1 only.
        Zeige(IDC_EXPOSITIONSKLASSEN, m_option == 0);
        if (const NormEintrag* e = NormVonOption(m_option, -1)) m.Norm = e->modellNorm;
        // The rule is stored for the codes without an annex only; under option 3 the model keeps
        // its rule.
        m.Bildungsart = m_bildungsart;
    } else if (m_option == kOptionMitAnhang) {
        if (const NormEintrag* e = NormVonOption(kOptionMitAnhang, m_anhang)) m.Norm = e->modellNorm;
    }
    m.ProgressDlg = m_progress;
    m.Drillweich = m_drillweich;
    // The combination settings follow the code, as when the position is read. When an action has
    // no counterpart in the new code (the settings showed which), the position keeps its code.
    if (m.Norm != vorher)
        if (const int code = CKelfData::LKCodeAusNorm(m.Norm); code >= 0 && !m.UpdateLKData(code)) {
            // The old code goes back first; then fields and controls are loaded from the model and
            // stored again, which also brings back the picture and the annex list. As long as the
            // table turns the old code's option and annex back into that code, m.Norm equals
            // vorher in the inner call, so UpdateLKData is not tried again and the recursion ends
            // after one level. The punching points are then left alone too.
            m.Norm = vorher;
            ExchangeModel(false);
            UpdateData(false);
            ExchangeModel(true);
        }
    // The punching points are checked under the slab's code, whichever it becomes.
    if (m.Norm != vorher) durchstanz::PunkteFolgenNorm(m);
}

// Controls into fields, then fields into the model: the other way round the model would get the
// fields' old values.
void CKelfDlgParameter::OnUebernehmen() {
    UpdateData(true);
    ExchangeModel(true);
}

void CKelfDlgParameter::OnAnhang() {
    UpdateData(true);
    // Resetting the field alone would leave the list on the refused entry, so the controls are
    // rewritten before the fields are read again and stored.
    if (m_anhang > 0) {
        ui::MessageBox(
            Tr("Nationales Anwendungsdokument in Vorbereitung.\nLändercode wird auf Deutschland gesetzt."),
            "", ui::MsgButtons::Ok, ui::MsgIcon::Information);
        m_anhang = 0;
        UpdateData(false);
    }
    UpdateData(true);
    ExchangeModel(true);
}

void CKelfDlgParameter::OnBildGroesse() {
    UpdateData(true);
    ExchangeModel(true);
    if (ui::Window* w = GetDlgItem(IDC_BILD_BREITE)) w->EnableWindow(m_bildGroesse == 1);
    // ExchangeModel(true) does not store this choice. With -1, no button selected, the stored
    // value stays.
    if (m_model != nullptr && m_bildGroesse >= 0) m_model->BildBreiteSetzen = m_bildGroesse;
}

bool CKelfDlgParameter::BreiteUebernehmen() {
    if (m_model == nullptr) return true;
    double breite = 0.0;
    if (!ui::ParseDouble(m_breite, breite)) {
        std::string meldung = Tr("Die Bildbreite \"%s\" ist keine Zahl.");
        if (const std::size_t p = meldung.find("%s"); p != std::string::npos) meldung.replace(p, 2, m_breite);
        ui::MessageBox(meldung, "", ui::MsgButtons::Ok, ui::MsgIcon::Warning);
        // The field shows again what is stored.
        m_breite = m_breiteGezeigt = Festkomma(m_model->BildBreite, 1);
        SetDlgItemText(IDC_BILD_BREITE, m_breite);
        return false;
    }
    // The lower limit itself counts as unset: 0.01 and 17.5 both become 16.0, while 0.02 and 16
    // are kept.
    if (breite > kBreiteMax || breite <= kBreiteMin) breite = kBreiteMax;
    m_model->BildBreite = breite;
    m_breiteGezeigt = m_breite;
    return true;
}

void CKelfDlgParameter::OnBildBreite() {
    UpdateData(true);
    ExchangeModel(true);
    BreiteUebernehmen();
}

void CKelfDlgParameter::OnLagerMatte() {
    UpdateData(true);
    ExchangeModel(true);
    // Stored here because ExchangeModel(true) leaves the mat out; the reload after it sets fields
    // and controls from the model.
    if (m_model != nullptr) m_model->IDLagerMatte = m_lagerMatte;
    ExchangeModel(false);
    UpdateData(false);
}

// ExpoDlg edits a copy and writes to the model's record itself on OK, so nothing is exchanged with
// the dialog fields here.
void CKelfDlgParameter::OnExpositionsklassen() {
    if (m_model == nullptr) return;
    ExpoDlg dlg(m_model->ExpositionsKlassen, ExpoDlg::kModusPlatte, this);
    dlg.DoModal();
}

void CKelfDlgParameter::OnAllgemeines() {
    if (m_model != nullptr) m_umgebung->AllgemeineEinstellungen(*m_model);
}

void CKelfDlgParameter::EndEdit() {
    // A width typed but not yet left counts as left.
    if (!IsWindow() || m_model == nullptr) return;
    // Text that is still as shown means no edit is pending. Otherwise the result of
    // BreiteUebernehmen can be ignored: after a refusal the field already shows the stored width
    // again.
    if (GetDlgItemText(IDC_BILD_BREITE) == m_breiteGezeigt) return;
    UpdateData(true);
    BreiteUebernehmen();
}

void CKelfDlgParameter::StoreChapter(int /*tab*/) {
    // Every other change reached the model when it was made; storing again from
    // fields that may be older than the model would undo edits made elsewhere.
    EndEdit();
}

// Overwrites the fields from the model, including a width typed but not yet taken.
void CKelfDlgParameter::LoadChapter(int /*tab*/) {
    if (!IsWindow()) return;
    ExchangeModel(false);
    UpdateData(false);
}

void CKelfDlgParameter::OnKeyDown(int key, ui::Modifiers mods) {
    if (key == ui::VK_RETURN) key = ui::VK_TAB;
    CKelfDlgBase::OnKeyDown(key, mods);
}

// Keys pressed in a control arrive here as notifications; true marks Enter as handled, and the
// base class does not see it.
bool CKelfDlgParameter::OnNotify(ui::Event& e) {
    if (e.type == ui::EventType::KeyDown && e.key == ui::VK_RETURN) {
        NextDlgCtrl();
        return true;
    }
    return CKelfDlgBase::OnNotify(e);
}

}  // namespace kelf::steuerwerte
