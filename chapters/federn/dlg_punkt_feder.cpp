#include "chapters/federn/dlg_punkt_feder.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include "chapters/federn/punkt_feder_formeln.h"
#include "common/materials/mate_handler.h"
#include "common/profiles/std_profile.h"
#include "foundation/expr/number_text.h"
#include "graphics/dialog_bilder.h"
#include "platform/tramo/tramo.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_service.h"

namespace kelf::federn {

namespace {

constexpr const char* kKlasse = "DlgPunktFeder";

std::string Tr(std::string_view text) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_common", kKlasse, text);
}

// The number of an edit text (a decimal comma read as a point); 0 while it holds none, as the
// running display shows it; OK refuses such a text.
double Zahl(const std::string& text) {
    return ReadTypedNumber(text).value_or(0.0);
}

// "%.2G"
std::string Kurz(double v) {
    std::array<char, 64> buffer{};
    const auto r =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), v, std::chars_format::general, 2);
    std::string s(buffer.data(), r.ptr);
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

void DefinePunktFederTemplate() {
    kelf::grafik::RegistriereDialogBilder();
    using ui::ControlKind;
    const unsigned V = ui::WS_VISIBLE, T = ui::WS_VISIBLE | ui::WS_TABSTOP;
    const unsigned CHECK = T | ui::BS_AUTOCHECKBOX, RADIO = T | ui::BS_AUTORADIOBUTTON;
    const unsigned LIST = T | ui::CBS_DROPDOWNLIST;
    ui::DialogTemplate t;
    t.caption = "Berechnung globales Punktlager";
    t.clientSize = {520, 400};
    t.controls = {
        {ControlKind::Button, IDC_MIT_WEGFEDER, "Wegfeder-Z", {10, 10, 150, 26}, CHECK},
        {ControlKind::Button, IDC_MIT_DREHFEDER_X, "Drehfeder-X", {10, 30, 150, 46}, CHECK},
        {ControlKind::Button, IDC_MIT_DREHFEDER_Y, "Drehfeder-Y", {10, 50, 150, 66}, CHECK},
        {ControlKind::ComboBox, IDC_MATERIALKLASSE, "", {10, 80, 200, 200}, LIST},
        {ControlKind::Static, kLabelGuete, "Materialgüte:", {10, 108, 100, 124}, V},
        {ControlKind::ComboBox, IDC_GUETE, "", {100, 106, 200, 300}, LIST},
        {ControlKind::Button, kGruppeForm, "Stützenform", {10, 132, 200, 178}, V | ui::BS_GROUPBOX},
        {ControlKind::Button, IDC_RECHTECK, "Rechteck", {20, 148, 100, 164}, RADIO | ui::WS_GROUP},
        {ControlKind::Button, IDC_KREIS, "Kreis", {110, 148, 190, 164}, RADIO},
        {ControlKind::Static, kLabelRichtung, "Einbaurichtung:", {10, 108, 100, 124}, V},
        {ControlKind::ComboBox, IDC_EINBAURICHTUNG, "", {100, 106, 200, 200}, LIST},
        {ControlKind::Static, kLabelReihe, "Profilreihe:", {10, 134, 100, 150}, V},
        {ControlKind::ComboBox, IDC_PROFILREIHE, "", {100, 132, 200, 300}, LIST},
        {ControlKind::Static, kLabelProfil, "Profil:", {10, 160, 100, 176}, V},
        {ControlKind::ComboBox, IDC_PROFIL, "", {100, 158, 200, 400}, LIST},
        {ControlKind::Static, 0, "h [m]", {10, 190, 80, 206}, V},
        {ControlKind::Edit, IDC_H, "", {80, 188, 140, 206}, T},
        {ControlKind::Static, kLabelD, "d [cm]", {10, 212, 80, 228}, V},
        {ControlKind::Edit, IDC_D, "", {80, 210, 140, 228}, T},
        {ControlKind::Static, kLabelB, "b [cm]", {10, 234, 80, 250}, V},
        {ControlKind::Edit, IDC_B, "", {80, 232, 140, 250}, T},
        {ControlKind::Static, 0, "Einspanngrad [%]", {10, 256, 80, 272}, V},
        {ControlKind::Edit, IDC_EINSPANN_UNTEN, "", {80, 254, 140, 272}, T},
        {ControlKind::Static, kLabelHOben, "h oben [m]", {160, 190, 240, 206}, V},
        {ControlKind::Edit, IDC_H_OBEN, "", {240, 188, 300, 206}, T},
        {ControlKind::Static, kLabelDOben, "d oben [cm]", {160, 212, 240, 228}, V},
        {ControlKind::Edit, IDC_D_OBEN, "", {240, 210, 300, 228}, T},
        {ControlKind::Static, kLabelBOben, "b oben [cm]", {160, 234, 240, 250}, V},
        {ControlKind::Edit, IDC_B_OBEN, "", {240, 232, 300, 250}, T},
        {ControlKind::Static, kLabelEinspannOben, "Einspanngrad [%]", {160, 256, 240, 272}, V},
        {ControlKind::Edit, IDC_EINSPANN_OBEN, "", {240, 254, 300, 272}, T},
        {ControlKind::Static, IDC_TEXT_WEGFEDER, "", {10, 290, 300, 306}, V},
        {ControlKind::Static, IDC_TEXT_DREHFEDER_X, "", {10, 310, 300, 326}, V},
        {ControlKind::Static, IDC_TEXT_DREHFEDER_Y, "", {10, 330, 300, 346}, V},
        {ControlKind::Picture, IDC_SKIZZE_RECHTECK, "2030", {320, 10, 510, 270}, V},
        {ControlKind::Picture, IDC_SKIZZE_RECHTECK_DREH, "2031", {320, 10, 510, 270}, V},
        {ControlKind::Picture, IDC_SKIZZE_KREIS, "2032", {320, 10, 510, 270}, V},
        {ControlKind::Picture, IDC_SKIZZE_KREIS_DREH, "2033", {320, 10, 510, 270}, V},
        {ControlKind::Picture, IDC_SKIZZE_STAHL0, "2034", {320, 10, 510, 270}, V},
        {ControlKind::Picture, IDC_SKIZZE_STAHL0_DREH, "2035", {320, 10, 510, 270}, V},
        {ControlKind::Picture, IDC_SKIZZE_STAHL1, "2036", {320, 10, 510, 270}, V},
        {ControlKind::Picture, IDC_SKIZZE_STAHL1_DREH, "2038", {320, 10, 510, 270}, V},
        {ControlKind::Button, ui::IDOK, "OK", {320, 360, 410, 384}, T | ui::BS_DEFPUSHBUTTON},
        {ControlKind::Button, ui::IDCANCEL, "Abbrechen", {420, 360, 510, 384}, T},
    };
    ui::DialogTemplates::instance().Define(IDD_PUNKT_FEDER, std::move(t));
}

DlgPunktFeder::DlgPunktFeder(ui::Window* parent) : ui::Dialog(IDD_PUNKT_FEDER, parent) {
    DefinePunktFederTemplate();
    textWegfeder = Tr("Wegfeder-Z=0.0*E+05[kN/m]");
    textDrehfederX = Tr("Drehfeder-X=0.0*E+05[kNm/rad]");
    textDrehfederY = Tr("Drehfeder-Y=0.0*E+05[kNm/rad]");
    profileValues[zelo::kGqsA] = -1.0;
}

void DlgPunktFeder::Show(int id, bool show) {
    if (ui::Window* w = GetDlgItem(id)) w->ShowWindow(show);
}

bool DlgPunktFeder::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    TRAMO_HWNDTranslate("Vomo Eingabe", "morv_i_common", kKlasse, this);
    if (!catalogue_) catalogue_ = &profiles::theStdProfile();
    withWegfeder = 1;
    b = bOben = d = "20";
    dOben = "30";
    h = hOben = "3.00";
    einspannUnten = einspannOben = "100";
    materialClass = 0;
    direction = 0;
    shape = 0;

    const auto fill = [this](int id, const std::vector<std::string>& items, int select) {
        auto* c = GetControl<ui::ComboBox>(id);
        if (!c) return;
        c->ResetContent();
        for (const std::string& s : items) c->AddString(s);
        c->SetCurSel(std::min(select, c->GetCount() - 1));
    };
    fill(IDC_MATERIALKLASSE, {Tr("Normalbeton DIN 1045-1"), Tr("BauStahl")}, 0);
    fill(IDC_EINBAURICHTUNG, {"Y - Y", "X - X"}, 0);
    std::vector<std::string> grades;
    theMateHandler().GetObjekte("Beton", "Normalbeton", "DIN 1045-I", grades);
    std::erase(grades, std::string());
    fill(IDC_GUETE, grades, 2);
    TakeGradeModulus();

    CheckDlgButton(IDC_MIT_WEGFEDER, withWegfeder);
    CheckDlgButton(IDC_MIT_DREHFEDER_X, withDrehfederX);
    CheckDlgButton(IDC_MIT_DREHFEDER_Y, withDrehfederY);
    CheckRadioButton(IDC_RECHTECK, IDC_KREIS, IDC_RECHTECK);
    const std::pair<int, std::string*> edits[] = {{IDC_B, &b},
                                                  {IDC_B_OBEN, &bOben},
                                                  {IDC_D, &d},
                                                  {IDC_D_OBEN, &dOben},
                                                  {IDC_H, &h},
                                                  {IDC_H_OBEN, &hOben},
                                                  {IDC_EINSPANN_UNTEN, &einspannUnten},
                                                  {IDC_EINSPANN_OBEN, &einspannOben}};
    for (const auto& [id, text] : edits) SetDlgItemText(id, *text);

    for (const int id : {IDC_MIT_DREHFEDER_X, IDC_MIT_DREHFEDER_Y, IDC_RECHTECK, IDC_KREIS})
        On(id, ui::EventType::Click, [this](ui::Event&) {
            ReadControls();
            RefreshLayout();
            Recompute();
        });
    On(IDC_MIT_WEGFEDER, ui::EventType::Click, [this](ui::Event&) {
        ReadControls();
        Recompute();
    });
    On(IDC_MATERIALKLASSE, ui::EventType::SelChange, [this](ui::Event&) { MaterialClassChanged(); });
    On(IDC_EINBAURICHTUNG, ui::EventType::SelChange, [this](ui::Event&) {
        ReadControls();
        RefreshLayout();
        Recompute();
    });
    On(IDC_PROFILREIHE, ui::EventType::SelChange, [this](ui::Event&) { SeriesChanged(); });
    On(IDC_PROFIL, ui::EventType::SelChange, [this](ui::Event&) { ProfileChanged(); });
    On(IDC_GUETE, ui::EventType::SelChange, [this](ui::Event&) {
        TakeGradeModulus();
        ReadControls();
        Recompute();
    });
    for (const int id : {IDC_H, IDC_H_OBEN})
        On(id, ui::EventType::KillFocus, [this, id](ui::Event&) {
            ReadControls();
            CheckHeight(id, id == IDC_H ? h : hOben);
            Recompute();
        });
    for (const int id : {IDC_B, IDC_B_OBEN, IDC_D, IDC_D_OBEN, IDC_EINSPANN_UNTEN, IDC_EINSPANN_OBEN})
        On(id, ui::EventType::KillFocus, [this](ui::Event&) {
            ReadControls();
            Recompute();
        });

    RefreshLayout();
    Recompute();
    return true;
}

void DlgPunktFeder::TakeGradeModulus() {
    auto* c = GetControl<ui::ComboBox>(IDC_GUETE);
    if (!c || c->GetCurSel() < 0) return;
    const std::string name = c->GetLBText(c->GetCurSel());
    E = 1000.0 * theMateHandler().GetMaterial("Beton", "Normalbeton", "DIN 1045-I", name).GetZahl("Ecm");
}

void DlgPunktFeder::ReadControls() {
    withWegfeder = IsDlgButtonChecked(IDC_MIT_WEGFEDER);
    withDrehfederX = IsDlgButtonChecked(IDC_MIT_DREHFEDER_X);
    withDrehfederY = IsDlgButtonChecked(IDC_MIT_DREHFEDER_Y);
    shape = IsDlgButtonChecked(IDC_KREIS) ? 1 : 0;
    if (auto* c = GetControl<ui::ComboBox>(IDC_EINBAURICHTUNG)) direction = std::max(c->GetCurSel(), 0);
    const std::pair<int, std::string*> edits[] = {{IDC_B, &b},
                                                  {IDC_B_OBEN, &bOben},
                                                  {IDC_D, &d},
                                                  {IDC_D_OBEN, &dOben},
                                                  {IDC_H, &h},
                                                  {IDC_H_OBEN, &hOben},
                                                  {IDC_EINSPANN_UNTEN, &einspannUnten},
                                                  {IDC_EINSPANN_OBEN, &einspannOben}};
    for (const auto& [id, text] : edits)
        if (ui::Window* w = GetDlgItem(id)) *text = w->GetWindowText();
}

bool DlgPunktFeder::CheckHeight(int id, std::string& text) {
    if (Zahl(text) >= kMinHoehe) return false;
    ui::MessageService::instance().show(Tr("Höehe<0.0 nicht erlaubt! Höhe wird auf 3.0 m gesetzt."), "",
                                        ui::MsgButtons::Ok, ui::MsgIcon::Warning);
    text = "3.00";
    SetDlgItemText(id, text);
    return true;
}

void DlgPunktFeder::Recompute() {
    // A column without height would give an infinite stiffness: never computed with one.
    CheckHeight(IDC_H, h);
    if (withDrehfederX || withDrehfederY) CheckHeight(IDC_H_OBEN, hOben);
    const double hu = Zahl(h), ho = Zahl(hOben), du = Zahl(d), doben = Zahl(dOben), bu = Zahl(b),
                 bo = Zahl(bOben);
    const double eu = Zahl(einspannUnten), eo = Zahl(einspannOben);
    const bool steel = materialClass == 1;
    const bool profileOk = profileValues[zelo::kGqsA] >= 0.0;

    if (!withWegfeder) {
        wegfeder = -1.0;
    } else {
        double A = 0.0;
        if (steel)
            A = profileOk ? profileValues[zelo::kGqsA] * 0.0001 : 0.0;
        else
            A = shape == 0 ? FlaecheRechteck(bu, du) : FlaecheKreis(du);
        wegfeder = Wegfeder(A, E, hu);
    }
    const auto spring = [&](bool wanted, bool aboutX) {
        if (!wanted) return -1.0;
        double Iu = 0.0, Io = 0.0;
        if (steel) {
            const int index = (aboutX == (direction == 0)) ? zelo::kGqsAzz : zelo::kGqsAyy;
            Iu = Io = profileOk ? profileValues[static_cast<std::size_t>(index)] * 1e-8 : 0.0;
        } else if (shape == 0) {
            Iu = aboutX ? TraegheitRechteckX(bu, du) : TraegheitRechteckY(bu, du);
            Io = aboutX ? TraegheitRechteckX(bo, doben) : TraegheitRechteckY(bo, doben);
        } else {
            Iu = TraegheitKreis(du);
            Io = TraegheitKreis(doben);
        }
        return Drehfeder(Io, eo, ho, Iu, eu, hu, E);
    };
    drehfederX = spring(withDrehfederX != 0, true);
    drehfederY = spring(withDrehfederY != 0, false);
    ShowTexts();
}

void DlgPunktFeder::ShowTexts() {
    textWegfeder = wegfeder < 0 && !withWegfeder ? Tr("Wegfeder-Z = 0.0*E+05 [kN/m]")
                                                 : Tr("Wegfeder-Z = ") + Kurz(wegfeder) + " [kN/m]";
    textDrehfederX = !withDrehfederX ? Tr("Drehfeder-X = 0.0*E+05 [kNm/rad]")
                                     : Tr("Drehfeder-X = ") + Kurz(drehfederX) + " [kNm/rad]";
    textDrehfederY = !withDrehfederY ? Tr("Drehfeder-Y = 0.0*E+05 [kNm/rad]")
                                     : Tr("Drehfeder-Y = ") + Kurz(drehfederY) + " [kNm/rad]";
    SetDlgItemText(IDC_TEXT_WEGFEDER, textWegfeder);
    SetDlgItemText(IDC_TEXT_DREHFEDER_X, textDrehfederX);
    SetDlgItemText(IDC_TEXT_DREHFEDER_Y, textDrehfederY);
}

void DlgPunktFeder::RefreshLayout() {
    const bool above = withDrehfederX || withDrehfederY;
    const bool steel = materialClass == 1;
    for (const int id : {IDC_H_OBEN, IDC_EINSPANN_OBEN, kLabelHOben, kLabelEinspannOben}) Show(id, above);
    for (const int id : {IDC_D_OBEN, kLabelDOben}) Show(id, above && !steel);
    for (const int id : {IDC_B_OBEN, kLabelBOben}) Show(id, above && !steel && shape == 0);
    for (const int id : {IDC_D, kLabelD}) Show(id, !steel);
    for (const int id : {IDC_B, kLabelB}) Show(id, !steel && shape == 0);
    for (const int id : {IDC_GUETE, kLabelGuete, IDC_RECHTECK, IDC_KREIS, kGruppeForm}) Show(id, !steel);
    for (const int id :
         {IDC_EINBAURICHTUNG, kLabelRichtung, IDC_PROFILREIHE, kLabelReihe, IDC_PROFIL, kLabelProfil})
        Show(id, steel);
    int sketch = 0;
    if (!steel)
        sketch = shape == 0 ? (above ? IDC_SKIZZE_RECHTECK_DREH : IDC_SKIZZE_RECHTECK)
                            : (above ? IDC_SKIZZE_KREIS_DREH : IDC_SKIZZE_KREIS);
    else
        sketch = direction == 0 ? (above ? IDC_SKIZZE_STAHL0_DREH : IDC_SKIZZE_STAHL0)
                                : (above ? IDC_SKIZZE_STAHL1_DREH : IDC_SKIZZE_STAHL1);
    for (const int id :
         {IDC_SKIZZE_RECHTECK, IDC_SKIZZE_RECHTECK_DREH, IDC_SKIZZE_KREIS, IDC_SKIZZE_KREIS_DREH,
          IDC_SKIZZE_STAHL0, IDC_SKIZZE_STAHL0_DREH, IDC_SKIZZE_STAHL1, IDC_SKIZZE_STAHL1_DREH})
        Show(id, id == sketch);
}

void DlgPunktFeder::MaterialClassChanged() {
    ReadControls();
    auto* c = GetControl<ui::ComboBox>(IDC_MATERIALKLASSE);
    materialClass = c && c->GetCurSel() == 1 ? 1 : 0;
    if (materialClass == 1) {
        auto* series = GetControl<ui::ComboBox>(IDC_PROFILREIHE);
        if (series) {
            series->ResetContent();
            for (const std::string& name : catalogue_->FolderNames()) series->AddString(name);
            series->SetCurSel(std::min(2, series->GetCount() - 1));
        }
        E = 2.1e8;
        SeriesChanged();
        return;
    }
    // The modulus of the grade on show: a fixed 3.05e7 would contradict the grade the list names.
    TakeGradeModulus();
    RefreshLayout();
    Recompute();
}

void DlgPunktFeder::SeriesChanged() {
    auto* series = GetControl<ui::ComboBox>(IDC_PROFILREIHE);
    auto* profile = GetControl<ui::ComboBox>(IDC_PROFIL);
    if (series && profile) {
        std::vector<std::string> names;
        catalogue_->GetProfileNames(series->GetCurSel(), names, -1);
        profile->ResetContent();
        for (const std::string& n : names) profile->AddString(n);
        profile->SetCurSel(std::min(1, profile->GetCount() - 1));
    }
    ProfileChanged();
}

void DlgPunktFeder::ProfileChanged() {
    ReadControls();
    profileValues = zelo::Gqs{};
    profileValues[zelo::kGqsA] = -1.0;
    auto* series = GetControl<ui::ComboBox>(IDC_PROFILREIHE);
    auto* profile = GetControl<ui::ComboBox>(IDC_PROFIL);
    if (series && profile && series->GetCurSel() >= 0 && profile->GetCurSel() >= 0) {
        zelo::Gqs values{};
        if (catalogue_->GetProfileGeometry(series->GetCurSel(), profile->GetCurSel(), &values, nullptr,
                                           nullptr))
            profileValues = values;
    }
    RefreshLayout();
    Recompute();
}

void DlgPunktFeder::OnOK() {
    ReadControls();
    // A text that is no number would be computed with as 0, or cut at its first non-digit.
    for (const std::string* text : {&b, &bOben, &d, &dOben, &h, &hOben, &einspannUnten, &einspannOben}) {
        if (text->find_first_not_of(" \t") == std::string::npos || ReadTypedNumber(*text)) continue;
        ui::MessageBox(*text + Tr(" ist keine Zahl. Bitte ändern"));
        return;
    }
    Recompute();
    ui::Dialog::OnOK();
}

std::optional<PunktFedern> FragePunktFedern(ui::Window* parent, bool mitDrehfederX, bool mitDrehfederY) {
    DlgPunktFeder dlg(parent);
    dlg.withDrehfederX = mitDrehfederX ? 1 : 0;
    dlg.withDrehfederY = mitDrehfederY ? 1 : 0;
    if (dlg.DoModal() != ui::IDOK) return std::nullopt;
    return PunktFedern{dlg.wegfeder, dlg.drehfederX, dlg.drehfederY};
}

}  // namespace kelf::federn
