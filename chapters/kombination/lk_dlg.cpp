/*
 * Edits load-combination settings through a private copy, so the caller's object changes only in
 * the last step of OnOK. OnInitDialog fills the controls and the grid from the copy. OK and the
 * two rule buttons first call UebernimmEingaben, which reads controls and grid back; Erzeuge then
 * generates on the copy and remembers the inputs as text. OnOK compares that text with the present
 * inputs to decide whether a new generation is due.
 */
#include "chapters/kombination/lk_dlg.h"

#include <charconv>
#include <cmath>

#include "chapters/kombination/lk_kollektiv_dlg.h"
#include "chapters/kombination/lk_text.h"
#include "common/loadcomb/lk_eingabe_stand.h"
#include "common/loadcomb/lk_feldweise.h"
#include "dialogs/diagnosen_zeigen.h"
#include "foundation/expr/number_text.h"
#include "foundation/util/shell_documents.h"
#include "platform/tramo/tramo.h"
#include "platform/ui/data_exchange.h"

using namespace kombination;

namespace {

void DefiniereVorlage() {
    // Each constructor call comes through here; once the template is registered, the rest is
    // skipped.
    if (ui::DialogTemplates::instance().Find(LKDlg::IDD)) return;
    using ui::ControlKind;
    const unsigned V = ui::WS_VISIBLE, T = ui::WS_VISIBLE | ui::WS_TABSTOP;
    ui::DialogTemplate t;
    t.caption = "Einwirkungen definieren";
    t.clientSize = {760, 440};
    t.controls = {
        {ControlKind::Custom, LKDlg::IDC_EINWIRKUNGEN, "Einwirkungen", {10, 10, 750, 300}, T | ui::WS_CHILD},
        {ControlKind::Button,
         LKDlg::IDC_GAMMA_INF,
         "Ständige Einwirkungen auch mit gamma_G,inf berechnen",
         {10, 310, 450, 326},
         T | ui::BS_AUTOCHECKBOX},
        {ControlKind::Button,
         LKDlg::IDC_GAMMA_SUP15,
         "Ständige Einwirkungen mit gamma_G,sup=1.5 berechnen (DIN EN 12811)",
         {10, 330, 450, 346},
         T | ui::BS_AUTOCHECKBOX},
        {ControlKind::Static, LKDlg::IDC_HOEHE_TEXT, "Höhe über NN [m]", {10, 352, 150, 368}, V},
        {ControlKind::Edit, LKDlg::IDC_HOEHE, "", {150, 352, 250, 368}, T},
        {ControlKind::Button,
         LKDlg::IDC_REGELN_ANSEHEN,
         "Kombinationsregeln ansehen",
         {470, 310, 750, 334},
         T},
        {ControlKind::Button,
         LKDlg::IDC_REGELN_ERZEUGEN,
         "Kombinationsregeln erzeugen",
         {470, 340, 750, 364},
         T},
        {ControlKind::Static, LKDlg::IDC_FELDWEISE, "", {10, 376, 550, 428}, V},
        {ControlKind::Button, ui::IDOK, "OK", {560, 404, 650, 428}, T | ui::BS_DEFPUSHBUTTON},
        {ControlKind::Button, ui::IDCANCEL, "Abbrechen", {660, 404, 750, 428}, T},
    };
    ui::DialogTemplates::instance().Define(LKDlg::IDD, std::move(t));
}

// The height as "%8.0lf" shows it: whole metres, right-aligned in eight places.
std::string HoeheText(double h) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, h, std::chars_format::fixed, 0);
    std::string s(buf, r.ptr);
    // 432.6 becomes "433" and gets five blanks in front; a text of eight or more characters stays
    // as it is.
    if (s.size() < 8) s.insert(0, 8 - s.size(), ' ');
    return s;
}

// The height as typed (blanks around it, a decimal comma allowed); the whole text is the number.
bool LiesHoehe(const std::string& text, double& wert) {
    const std::optional<double> zahl = ReadTypedNumber(text);
    // On failure `wert` is left untouched.
    if (!zahl) return false;
    wert = *zahl;
    return true;
}

}  // namespace

// The settings handed in must outlive the dialog: OnOK writes through the stored pointer.
LKDlg::LKDlg(CLKData& lk, bool manual, ui::Window* parent)
    : ui::Dialog(IDD, parent), manualRules(manual), lkData_(&lk), kopie_(lk) {
    kopie_.melde = kelf::ZeigePositionsMeldung;
    DefiniereVorlage();
}

// Serves both directions of UpdateData. The height travels as text, so that UebernimmEingaben can
// tell a typed height from the rounded one shown and can report a wrong entry itself.
void LKDlg::DoDataExchange(ui::DataExchange& dx) {
    ui::DDX_Check(dx, IDC_GAMMA_INF, gammaInf);
    ui::DDX_Check(dx, IDC_GAMMA_SUP15, gammaSup15);
    ui::DDX_Text(dx, IDC_HOEHE, hoehe);
}

bool LKDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    TRAMO_HWNDTranslate("Vomo Eingabe", "morv_i_common", "LKDlg", this);
    gammaInf = kopie_.nachweisMitGammaInf ? 1 : 0;
    // The option is stored only as a factor: 10/9 lies about 0.111 above 1 and ticks the box,
    // while the tolerance keeps rounding noise around 1.0 from doing so.
    gammaSup15 = std::fabs(kopie_.GInfFactor - 1.0) > 0.0001 ? 1 : 0;
    hoehe = hoeheAngezeigt_ = HoeheText(kopie_.schneeHoehe);
    UpdateData(false);
    if (auto* w = GetDlgItem(IDC_GAMMA_INF)) w->ShowWindow(kopie_.showGammaInfOption);
    SubclassDlgItem(IDC_EINWIRKUNGEN, grid);
    // The grid needs its settings before InitGrid, which takes the column visibility from them;
    // the rows are filled last.
    grid.SetLKData(&kopie_);
    grid.InitGrid();
    grid.ExchangeData(false);
    if (auto* w = GetDlgItem(IDC_REGELN_ANSEHEN)) w->ShowWindow(kopie_.showRulesButton);
    if (auto* w = GetDlgItem(IDC_REGELN_ERZEUGEN)) w->ShowWindow(manualRules);
    for (const int id : {IDC_HOEHE_TEXT, IDC_HOEHE})
        if (auto* w = GetDlgItem(id)) w->ShowWindow(kopie_.lknorm == 2);
    On(IDC_REGELN_ANSEHEN, ui::EventType::Click, [this](ui::Event&) { OnRegelnAnsehen(); });
    On(IDC_REGELN_ERZEUGEN, ui::EventType::Click, [this](ui::Event&) { OnRegelnErzeugen(); });
    return true;
}

// When the height is refused, the grid has already been stored in the copy, but the height and
// both options keep their former values there.
bool LKDlg::UebernimmEingaben() {
    if (!UpdateData(true)) return false;
    // A cell still being edited is closed first, so that the store after it reads finished cells.
    grid.EndEditing();
    grid.ExchangeData(true);
    // The shown height is rounded: only a height the engineer typed replaces the stored one.
    if (hoehe != hoeheAngezeigt_) {
        double h = 0.0;
        if (!LiesHoehe(hoehe, h)) {
            LkMeldung(LkText("Die Höhe über NN ist keine Zahl."));
            return false;
        }
        // With 432.6 stored and 433 shown, an untouched field never gets here and 432.6 survives.
        kopie_.schneeHoehe = h;
    }
    kopie_.nachweisMitGammaInf = gammaInf != 0;
    // 10/9 raises the usual 1.35 for permanent actions to 1.5.
    kopie_.GInfFactor = gammaSup15 != 0 ? 10.0 / 9.0 : 1.0;
    return true;
}

bool LKDlg::Erzeuge() {
    if (!kopie_.CalcKombinationen(0)) {
        LkMeldung(
            LkText("Die Lastkombinationen konnten nicht erzeugt werden. Bitte die Einwirkungen und die "
                   "Zuordnung der "
                   "Lastfälle prüfen."));
        return false;
    }
    ++generierungen_;
    // Set even when the text is empty, which clears the line left by an earlier generation.
    if (auto* w = GetDlgItem(IDC_FELDWEISE)) w->SetWindowText(FeldweiseText());
    // The generation corrects group and category indices: the grid shows them,
    // and what it stores is what the combinations were made from.
    grid.ExchangeData(false);
    grid.ExchangeData(true);
    // Taken after the round trip through the grid: a later OK with nothing changed stores through
    // the same grid, gets the same text and skips the generation.
    erzeugtAus_ = LKEingabeStand(kopie_);
    return true;
}

void LKDlg::OnOK() {
    if (!UebernimmEingaben()) return;
    if (!kopie_.PruefeDoppelteEinwirkungen()) return;
    // Before the first successful generation erzeugtAus_ is empty and therefore unequal to any
    // text.
    if (!manualRules && erzeugtAus_ != LKEingabeStand(kopie_)) {
        if (!Erzeuge()) return;
        if (const std::string text = FeldweiseText(); !text.empty())
            ui::MessageBox(text, "", ui::MsgButtons::Ok, ui::MsgIcon::Information);
    }
    *lkData_ = kopie_;
    EndDialog(ui::IDOK);
}

std::string LKDlg::FeldweiseText() const {
    const LKFeldweiseBilanz b = FeldweiseBilanz(kopie_.results, FeldweiseEinwirkungen(kopie_));
    if (b.aufgeteilt.empty()) return "";
    // The nesting relies on one %d being replaced per call: the inner call fills in the added
    // combinations, the outer one the total.
    std::string text = Ersetze(Ersetze(LkText("Die feldweise Aufteilung hat %d Lastkombinationen hinzugefügt "
                                              "(zusammen %d):"),
                                       "%d", std::to_string(b.hinzugefuegt)),
                               "%d", std::to_string(kopie_.results.size()));
    for (const LKFeldweiseEinwirkung& a : b.aufgeteilt) {
        text += '\n';
        text += LkText(FeldweiseBeschreibung(a));
    }
    return text;
}

void LKDlg::OnRegelnAnsehen() {
    if (!UebernimmEingaben()) return;
    // Automatic rules are generated anew each time they are viewed, without comparing inputs;
    // hand-edited ones are shown as they stand.
    if (!manualRules && !Erzeuge()) return;
    rulesShown = true;
    // The list dialog writes into the working copy, so even its OK reaches the caller only through
    // OnOK of this dialog.
    LKKollektivDlg dlg(kopie_, this);
    dlg.DoModal();
}

void LKDlg::OnRegelnErzeugen() {
    if (!UebernimmEingaben()) return;
    // OnRegelnAnsehen does not generate when the rules are edited by hand, the one case in which
    // this button is shown, so it has to happen here.
    Erzeuge();
    OnRegelnAnsehen();
}

void LKDlg::OnHilfe() {
    kelf::Gestartet(util::OpenHelpDocument("help/Einwirkungen definieren.pdf"));
}

void LKDlg::OnKeyDown(int key, ui::Modifiers mods) {
    if (key == ui::VK_F1) OnHilfe();
    ui::Dialog::OnKeyDown(key, mods);
}
