#pragma once
// LKDlg: the modal dialog "Einwirkungen definieren" in which the engineer
// defines the actions of a position and the options of the combination rules,
// and from which the combinations are generated.
//
// The dialog edits a copy of the settings handed in and writes it back on OK
// only; Cancel leaves the settings as they were, also after the generated
// rules were looked at. OK generates the combinations again whenever the
// actions, assignments or options differ from those of the last generation in
// this dialog (every OK without one in this dialog generates), unless the rules
// are edited by hand. OK stays open with a message when two actions share a
// number or the generation is refused, so no combination is kept that does not
// fit the actions written back.
//
// Options: "Höhe über NN" in m (code 2 only), taken as typed (decimal comma
// allowed) and shown rounded to whole metres; gamma_G,sup = 1.5 stands for the
// factor 10/9 on the permanent actions.
//
// Field-by-field loading: after each generation a line under the options names the actions the
// split made into variants and how many combinations that added; when OK generated (so that the
// line was never seen), a box says it before the dialog closes.

#include <optional>
#include <string>

#include "chapters/kombination/lk_einwirkung_grid.h"
#include "common/loadcomb/lk_data.h"
#include "platform/ui/dialog.h"

class LKDlg : public ui::Dialog {
public:
    static constexpr int IDD = 510;
    static constexpr int IDC_EINWIRKUNGEN = 25058;
    static constexpr int IDC_REGELN_ANSEHEN = 11054;
    static constexpr int IDC_REGELN_ERZEUGEN = 11055;
    static constexpr int IDC_GAMMA_INF = 11110;
    static constexpr int IDC_GAMMA_SUP15 = 11111;
    static constexpr int IDC_HOEHE_TEXT = 11130;
    static constexpr int IDC_HOEHE = 11129;
    // What the last generation split field by field and how many combinations that added.
    static constexpr int IDC_FELDWEISE = 11131;

    // `manualRules`: the rules are edited by hand ("Lastkollektive manuell ändern").
    LKDlg(CLKData& lk, bool manualRules, ui::Window* parent = nullptr);
    const char* GetRuntimeClassName() const override { return "LKDlg"; }

    bool OnInitDialog() override;
    void OnOK() override;
    void OnRegelnAnsehen();
    void OnRegelnErzeugen();
    void OnHilfe();

    // The copy the dialog edits.
    CLKData& Arbeitskopie() { return kopie_; }
    // How many generations ran in this dialog.
    int Generierungen() const { return generierungen_; }

    int gammaSup15 = 0;
    int gammaInf = 1;
    std::string hoehe = " ";
    bool rulesShown = false;
    const bool manualRules;
    CLKEinwirkungGrid grid;

protected:
    void DoDataExchange(ui::DataExchange& dx) override;
    void OnKeyDown(int key, ui::Modifiers mods) override;

private:
    // Reads the controls and the grid into the copy; false (with a message)
    // when the height is no number.
    bool UebernimmEingaben();
    // Generates in the copy; on success the grid shows the corrected actions and
    // the inputs are remembered. A refusal is reported.
    bool Erzeuge();
    // The line of the field-by-field split of the last generation ("" when nothing was split).
    std::string FeldweiseText() const;

    CLKData* lkData_;
    CLKData kopie_;
    std::string hoeheAngezeigt_;
    std::optional<std::string> erzeugtAus_;
    int generierungen_ = 0;
};
