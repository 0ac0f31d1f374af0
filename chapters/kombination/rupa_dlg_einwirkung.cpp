/*
 * Builds the dialog's template in code and carries its check-box states to and from the settings.
 * The constructor registers the template, and the data exchange links each box to an int member.
 * One table pairs the verification boxes with their switches and serves both reading and writing,
 * so the two directions cannot drift apart. The caller reads the settings in before showing the
 * dialog and writes them back afterwards; the dialog itself never touches them.
 */
#include "chapters/kombination/rupa_dlg_einwirkung.h"

#include "platform/tramo/tramo.h"
#include "platform/ui/data_exchange.h"

namespace {

void DefiniereVorlage() {
    // Registers the template once; later dialogs find it under the same id and reuse it.
    if (ui::DialogTemplates::instance().Find(RupaDlgEinwirkung::IDD)) return;
    using ui::ControlKind;
    using D = RupaDlgEinwirkung;
    const unsigned T = ui::WS_VISIBLE | ui::WS_TABSTOP, C = T | ui::BS_AUTOCHECKBOX;
    ui::DialogTemplate t;
    t.caption = "Einwirkungskombinationen";
    t.clientSize = {360, 250};
    // Rectangles are left, top, right, bottom: the first check box spans y 25 to 41 and the next
    // begins at 45.
    t.controls = {
        {ControlKind::Button,
         0,
         "Einwirkungskombinationen für folgende Nachweise bilden",
         {10, 5, 350, 170},
         ui::WS_VISIBLE | ui::BS_GROUPBOX},
        {ControlKind::Button,
         D::IDC_TRAG_STAENDIG,
         "Tragsicherheit ständig/vorübergehend ",
         {20, 25, 340, 41},
         C},
        {ControlKind::Button,
         D::IDC_TRAG_AUSSERGEWOEHNLICH,
         "Tragsicherheit außergewöhnlich",
         {20, 45, 340, 61},
         C},
        {ControlKind::Button,
         D::IDC_GEBR_QUASI_STAENDIG,
         "Gebrauchstauglichkeit quasi ständig",
         {20, 65, 340, 81},
         C},
        {ControlKind::Button, D::IDC_GEBR_HAEUFIG, "Gebrauchstauglichkeit häufig", {20, 85, 340, 101}, C},
        {ControlKind::Button,
         D::IDC_GEBR_NICHT_HAEUFIG,
         "Gebrauchstauglichkeit nicht häufig",
         {20, 105, 340, 121},
         C},
        {ControlKind::Button, D::IDC_GEBR_SELTEN, "Gebrauchstauglichkeit selten", {20, 125, 340, 141}, C},
        {ControlKind::Button,
         D::IDC_MANUELL_AENDERN,
         "Lastkollektive manuell ändern",
         {10, 180, 350, 196},
         C},
        {ControlKind::Button, ui::IDOK, "OK", {160, 216, 250, 240}, T | ui::BS_DEFPUSHBUTTON},
        {ControlKind::Button, ui::IDCANCEL, "Abbrechen", {260, 216, 350, 240}, T},
    };
    ui::DialogTemplates::instance().Define(RupaDlgEinwirkung::IDD, std::move(t));
}

// Box members and the check switches they stand for.
struct Schalter {
    // A pointer to member lets a single loop reach a different box of the dialog on each pass.
    int RupaDlgEinwirkung::*box;
    int schalter;
};
// Index 2 has no box and is left out on purpose of the mapping, so writing back leaves that switch
// as it was. A new verification box needs an entry here as well as a control and an exchange line.
constexpr Schalter kSchalter[] = {
    {&RupaDlgEinwirkung::tragStaendig, 0},      {&RupaDlgEinwirkung::tragAussergewoehnlich, 1},
    {&RupaDlgEinwirkung::gebrQuasiStaendig, 3}, {&RupaDlgEinwirkung::gebrHaeufig, 4},
    {&RupaDlgEinwirkung::gebrNichtHaeufig, 5},  {&RupaDlgEinwirkung::gebrSelten, 6},
};

}  // namespace

RupaDlgEinwirkung::RupaDlgEinwirkung(ui::Window* parent) : ui::Dialog(IDD, parent) {
    DefiniereVorlage();
}

bool RupaDlgEinwirkung::OnInitDialog() {
    const bool ok = ui::Dialog::OnInitDialog();
    // Runs after the base initialisation, as it works on the window and its controls.
    TRAMO_HWNDTranslate("Vomo Eingabe", "morv_i_common", "RupaDlgEinwirkung", this);
    return ok;
}

// Each line works in both directions, with dx deciding whether the box or the member is the
// source.
void RupaDlgEinwirkung::DoDataExchange(ui::DataExchange& dx) {
    ui::DDX_Check(dx, IDC_GEBR_HAEUFIG, gebrHaeufig);
    ui::DDX_Check(dx, IDC_GEBR_NICHT_HAEUFIG, gebrNichtHaeufig);
    ui::DDX_Check(dx, IDC_GEBR_QUASI_STAENDIG, gebrQuasiStaendig);
    ui::DDX_Check(dx, IDC_GEBR_SELTEN, gebrSelten);
    ui::DDX_Check(dx, IDC_TRAG_AUSSERGEWOEHNLICH, tragAussergewoehnlich);
    ui::DDX_Check(dx, IDC_TRAG_STAENDIG, tragStaendig);
    ui::DDX_Check(dx, IDC_MANUELL_AENDERN, manuellAendern);
}

void RupaDlgEinwirkung::LiesEinstellungen(const CLKData& lk) {
    for (const Schalter& s : kSchalter)
        this->*s.box = lk.checkSwitches[static_cast<std::size_t>(s.schalter)] ? 1 : 0;
    manuellAendern = lk.userRules ? 1 : 0;
}

// Any nonzero state counts as set. Writes directly into the settings, so it should be called only
// once the choice is confirmed.
void RupaDlgEinwirkung::SchreibeEinstellungen(CLKData& lk) const {
    for (const Schalter& s : kSchalter)
        lk.checkSwitches[static_cast<std::size_t>(s.schalter)] = this->*s.box != 0;
    lk.userRules = manuellAendern != 0;
}
