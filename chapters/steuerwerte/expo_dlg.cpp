/*
 * Lets the user pick one exposure class per group in a grid and hands the picks back only on OK.
 * The constructor copies the caller's record into m_auswahl; OnInitDialog gives the grid, for each
 * row, a pointer to one index of that copy, and ExchangeValues moves the indices into the grid
 * (false) or back (true). OnOK collects the rows and copies m_auswahl over the caller's record,
 * which is held by reference and must outlive the dialog.
 */
#include "chapters/steuerwerte/expo_dlg.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/tramo/tramo.h"
#include "platform/ui/text_metric.h"

namespace kelf::steuerwerte {
namespace {

std::string Tr(std::string_view text) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_common", "ExpoDlg", text);
}

void DefineExpoTemplate() {
    using ui::ControlKind;
    const unsigned T = ui::WS_VISIBLE | ui::WS_TABSTOP;
    ui::DialogTemplate t;
    t.caption = "Expositionsklassen";
    // As wide as a group's longest text beside its longest class, so that a chosen class reads whole.
    t.clientSize = {880, 300};
    t.controls = {
        {ControlKind::Custom, IDC_EXPO_GRID, "", {10, 10, 870, 240}, T | ui::WS_CHILD},
        {ControlKind::Button,
         ui::IDOK,
         "Mindestwerte gemäß der ausgewählten Expositionsklassen übernehmen",
         {10, 250, 420, 274},
         T | ui::BS_DEFPUSHBUTTON},
        {ControlKind::Button, ui::IDCANCEL, "Abbrechen", {790, 250, 870, 274}, T},
    };
    ui::DialogTemplates::instance().Define(IDD_EXPO, std::move(t));
}

}  // namespace

ExpoDlg::ExpoDlg(CExpositionsKlassen& klassen, int modus, ui::Window* parent)
    : ui::Dialog(IDD_EXPO, parent), m_klassen(klassen), m_auswahl(klassen), m_modus(modus) {
    DefineExpoTemplate();
}

bool ExpoDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    TRAMO_HWNDTranslate("Vomo Eingabe", "morv_i_common", "ExpoDlg", this);
    // Without its grid the dialog still opens. OnOK then skips the exchange, so m_auswahl is still
    // the unchanged copy and OK writes back what was there.
    if (!SubclassDlgItem(IDC_EXPO_GRID, m_grid)) return true;

    struct Gruppe {
        const char* schluessel;
        int* index;
    };
    CExpositionsKlassen& k = m_auswahl;
    const std::vector<Gruppe> gruppen =
        m_modus != 0 ? std::vector<Gruppe>{{"x0", &k.X0}, {"xc", &k.XC}, {"xd", &k.XD}, {"xs", &k.XS},
                                           {"xf", &k.XF}, {"xa", &k.XA}, {"xm", &k.XM}}
                     : std::vector<Gruppe>{{"1", &k.reserve[0]},
                                           {"2", &k.reserve[1]},
                                           {"3", &k.reserve[2]},
                                           {"4", &k.reserve[3]},
                                           {"5", &k.reserve[4]}};
    // The columns share the width as their longest texts do.
    int gruppeLaengste = 1, klasseLaengste = 1;
    // Both maxima start at 1, so neither column gets weight 0 when its texts are empty. Lengths
    // count code points rather than UTF-8 bytes, in which ü takes two; longest texts of 12 and 48
    // give the first column a fifth of the width.
    for (const Gruppe& g : gruppen) {
        std::vector<std::string> texte;
        CExpositionsKlassen::GetKlassenTexte(m_modus, g.schluessel, texte);
        for (std::string& t : texte) {
            t = Tr(t);
            klasseLaengste = std::max(klasseLaengste, ui::CodePointCount(t));
        }
        const std::string gruppe = Tr(CExpositionsKlassen::GetGruppenText(m_modus, g.schluessel));
        gruppeLaengste = std::max(gruppeLaengste, ui::CodePointCount(gruppe));
        m_grid.AddDropList(gruppe, g.index, texte);
    }
    m_grid.InitGrid();
    m_grid.SetColumnWeight(0, gruppeLaengste);
    m_grid.SetColumnWeight(1, klasseLaengste);
    m_grid.FitColumns();
    m_grid.ExchangeValues(false);
    return true;
}

void ExpoDlg::OnOK() {
    if (m_grid.IsWindow()) m_grid.ExchangeValues(true);
    // The base class decides whether the dialog ends; the caller's record is touched only once it
    // has ended with IDOK.
    ui::Dialog::OnOK();
    if (IsEnded() && GetResult() == ui::IDOK) m_klassen = m_auswahl;
}

}  // namespace kelf::steuerwerte
