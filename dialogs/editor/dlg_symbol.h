#pragma once
// The modeless special-character dialog of the editor: 145 buttons that
// insert Greek letters and symbols of the Symbol font, and the size increase
// of the inserted characters (points, 0 to 32). It opens where it was left
// (the settings "symbolDlgPosX", "symbolDlgPosY", default 300, 200, and
// "symbolH", default 2, of the section "Wemo") and writes them back when its
// window goes. Enter does nothing; Escape or the close box hide it.

#include <array>

#include "dialogs/editor/symbol_button.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

class SubDlg;

class DlgSymbol : public ui::Dialog {
public:
    static constexpr int IDD = 11513;
    static constexpr int IDC_FIRST = 11570;
    static constexpr int IDC_LAST = 11714;
    static constexpr int kButtons = IDC_LAST - IDC_FIRST + 1;
    static constexpr int IDC_SIZE = 1001;
    static constexpr int IDC_SPIN = 1003;
    static constexpr int kMaxIncrease = 32;

    explicit DlgSymbol(SubDlg* editor) : ui::Dialog(IDD), editor_(editor) {}
    const char* GetRuntimeClassName() const override { return "DlgSymbol"; }

    bool OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override;

    SymbolButton& Button(int id) { return buttons_[static_cast<std::size_t>(id - IDC_FIRST)]; }
    ui::SpinButtonCtrl& Spin() { return spin_; }

    int sizeIncrease = 2;  // points

    static void RegisterTemplate();

protected:
    void DoDataExchange(ui::DataExchange& dx) override;
    void OnDestroy() override;

private:
    SubDlg* editor_;
    std::array<SymbolButton, kButtons> buttons_;
    ui::SpinButtonCtrl spin_;
};
