#pragma once
// The editor settings ("QX-Wemo Einstellungen"): which formula errors are
// marked in the document, how the take-over protocol is written, and the page
// number the document's printout starts with. The five switches live in the
// host settings (section "Wemo"); the page number belongs to the document and
// goes back through startPage. Cancel writes nothing.
//
// The two warnings only apply while errors are marked at all: their boxes are
// greyed while "Fehlermeldungen im Dokument eintragen" is unchecked, and keep
// their stored values.

#include "platform/ui/dialog.h"

class DlgSettings : public ui::Dialog {
public:
    static constexpr int IDD = 103;
    static constexpr int IDC_GEN_ERRORS = 1007;
    static constexpr int IDC_VARIABLE_OVERWRITTEN = 1008;
    static constexpr int IDC_UNKNOWN_VAR = 1009;
    static constexpr int IDC_LT_CMD = 1023;
    static constexpr int IDC_LT_HIDE = 1024;
    static constexpr int IDC_START_PAGE = 1025;

    explicit DlgSettings(ui::Window* parent = nullptr);
    const char* GetRuntimeClassName() const override { return "DlgSettings"; }

    bool OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(ui::DataExchange& dx) override;

    int bGenErrors = 0;
    int bVariableOverwritten = 0;
    int bUnknownVar = 0;
    int ltCmd = 0;
    int ltHide = 0;
    int startPage = 0;

    static void RegisterTemplate();

private:
    void EnableWarnings();
};
