#pragma once
// CKelfAsSetzen: the modal dialog "Bewehrungsvorgabe und Kontrolle" for one
// reinforcement laying area: bars (diameter and spacing) or a welded mesh for
// the bottom and the top face in the directions u and v, the provided area
// compared with the required one, the bar spacing limited by the design code.
//
// The caller fills mode, spacing flag, design code, whether values are given
// and both faces (Unten(), Oben()) before DoModal and copies the faces back
// after IDOK only: the dialog works on its own copy. OK stays disabled while a
// shown face is not covered (bars against crack-check areas excepted); a face
// whose required areas are both at or below -10.00001 is not shown.

#include <functional>
#include <string>
#include <vector>

#include "chapters/belastung/bewehrung_katalog.h"
#include "chapters/belastung/kelf_as_setzen_grid.h"
#include "platform/ui/dialog.h"

class CKelfAsSetzen : public ui::Dialog {
public:
    enum : int {
        IDD = 2054,
        IDC_UNTEN = 14206,
        IDC_OBEN = 14207,
        IDC_DRITTE = 14208,
        IDC_MATTEN = 14247,
        IDC_STABSTAHL = 14248,
    };

    explicit CKelfAsSetzen(ui::Window* parent = nullptr);
    const char* GetRuntimeClassName() const override { return "CKelfAsSetzen"; }

    bool OnInitDialog() override;
    void OnOK() override;
    void OnStabstahl();
    void OnMatten();

    // All shown faces are checked; OK follows.
    bool Pruefen();
    // Why OK is disabled: each direction of a shown face whose bars do not cover what it requires,
    // with both areas; "" when every shown face is covered.
    std::string FehlendeBewehrung() const;
    // Why the last OK was refused for where the bars lie (the caller's `lagePruefen`); "" when it was not.
    const std::string& AbgelehnteLage() const { return abgelehnteLage_; }

    kelf::belastung::BewehrungFlaeche& Unten() { return m_unten.flaeche; }
    kelf::belastung::BewehrungFlaeche& Oben() { return m_oben.flaeche; }
    CKelfAsSetzenGrid& UntenGrid() { return m_unten; }
    CKelfAsSetzenGrid& ObenGrid() { return m_oben; }

    int modus = 0;     // 0 bars, 1 mesh
    int rissFlag = 0;  // the laying area's crack-width choice; selects the spacing limit
    int norm = 0;      // the model's design code
    int werteGegeben = 0;
    int nummer = 0;
    kelf::belastung::BewehrungsKatalog katalog;
    // Asked on OK once the faces are covered: one text per layer whose chosen bars cannot lie where the
    // plate puts them (in the concrete cover), nothing when they can. OK then keeps the dialog open and
    // says why; without it every place is taken.
    std::function<std::vector<std::string>()> lagePruefen;

protected:
    void DoDataExchange(ui::DataExchange& dx) override;

private:
    void Einrichten();

    CKelfAsSetzenGrid m_unten;
    CKelfAsSetzenGrid m_oben;
    CKelfAsSetzenGrid m_dritte;
    std::string abgelehnteLage_;
};

// Registers the dialog's template (repeating is harmless).
void DefineAsSetzenTemplate();
