#pragma once
// RupaDlgEinwirkung: the modal dialog "Einwirkungskombinationen" choosing for
// which verifications combinations are formed and whether the combination
// rules are edited by hand. It only holds the seven check-box states: the
// caller presets them, OK reads the boxes back, Cancel leaves them as set.
// Every combination of the boxes is accepted.

#include "common/loadcomb/lk_data.h"
#include "platform/ui/dialog.h"

class RupaDlgEinwirkung : public ui::Dialog {
public:
    static constexpr int IDD = 9073;
    static constexpr int IDC_GEBR_HAEUFIG = 22291;
    static constexpr int IDC_GEBR_NICHT_HAEUFIG = 22292;
    static constexpr int IDC_GEBR_QUASI_STAENDIG = 22290;
    static constexpr int IDC_GEBR_SELTEN = 22289;
    static constexpr int IDC_TRAG_AUSSERGEWOEHNLICH = 22288;
    static constexpr int IDC_TRAG_STAENDIG = 22287;
    static constexpr int IDC_MANUELL_AENDERN = 11132;

    explicit RupaDlgEinwirkung(ui::Window* parent = nullptr);
    const char* GetRuntimeClassName() const override { return "RupaDlgEinwirkung"; }

    bool OnInitDialog() override;

    // The boxes from the check switches and the hand-edit flag of the settings,
    // and back: switch 0 persistent/transient, 1 accidental, 3 quasi-permanent,
    // 4 frequent, 5 infrequent, 6 rare; the other switches stay.
    void LiesEinstellungen(const CLKData& lk);
    void SchreibeEinstellungen(CLKData& lk) const;

    int gebrHaeufig = 0;
    int gebrNichtHaeufig = 0;
    int gebrQuasiStaendig = 0;
    int gebrSelten = 0;
    int tragAussergewoehnlich = 0;
    int tragStaendig = 0;
    int manuellAendern = 0;

protected:
    void DoDataExchange(ui::DataExchange& dx) override;
};
