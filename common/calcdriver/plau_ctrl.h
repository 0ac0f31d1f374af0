#pragma once
// The plausibility-check dialogs on resource 518 ("Plausibilitätskontrolle").
//
// PlauCtrl (first version) lists plain message texts under the error icon and
// offers only "OK": the driver never calculates after it, so the button
// "Berechnung starten" is hidden. PlauCtrlV2 lists typed messages with error
// and warning counters and ends with kJump (1: show the chosen message's input
// field), kCancel (2) or kStart (3: "Berechnung starten", offered only when
// there are no errors). Message texts are backslash paths shown as tree levels.

#include <string>
#include <vector>

#include "common/calcdriver/plausi_messages.h"
#include "foundation/controls/background_dlg.h"
#include "platform/ui/dialog.h"
#include "platform/ui/tree_ctrl.h"

inline constexpr int kPlauTemplateId = 518;
inline constexpr int IDC_PLAU_TREE = 10098;
inline constexpr int IDC_PLAU_MELDUNGEN = 11137;
inline constexpr int IDC_PLAU_START = 3;
inline constexpr int IDC_PLAU_JUMP = 11116;
inline constexpr int IDC_PLAU_NUM_ERRORS = 11117;
inline constexpr int IDC_PLAU_NUM_WARNINGS = 11118;
inline constexpr int IDC_PLAU_ERRORS_LABEL = 11119;
inline constexpr int IDC_PLAU_WARNINGS_LABEL = 11120;

// Defines resource 518 (once; later calls do nothing).
void RegisterPlauTemplate();

class PlauCtrl : public ui::Dialog {
public:
    explicit PlauCtrl(ui::Window* parent = nullptr);
    const char* GetRuntimeClassName() const override { return "PlauCtrl"; }

    void SetMessages(const std::vector<std::string>& messages);
    bool OnInitDialog() override;

    ui::TreeCtrl tree;

    struct Record {
        int flag = 1;
        std::string text;
        int image = 0;  // the error icon
    };
    std::vector<Record> records;

protected:
    void DoDataExchange(ui::DataExchange& dx) override;
};

class PlauCtrlV2 : public CBackgroundDlg {
public:
    static constexpr int kJump = 1;
    static constexpr int kCancel = 2;
    static constexpr int kStart = 3;

    explicit PlauCtrlV2(ui::Window* parent = nullptr);
    const char* GetRuntimeClassName() const override { return "PlauCtrlV2"; }

    // Must be called before DoModal; the list is not owned.
    void SetMessages(PlausiMessages* messages) { messages_ = messages; }
    PlausiMessage GetSelectedMessage() const { return selected_; }

    bool OnInitDialog() override;
    void OnOK() override { Jump(); }
    void OnCancel() override { EndDialog(kCancel); }

    ui::TreeCtrl tree;

protected:
    void DoDataExchange(ui::DataExchange& dx) override;

private:
    const PlausiMessage* MessageOf(ui::HTREEITEM item) const;
    void OnSelChanged();
    void Jump();

    PlausiMessages* messages_ = nullptr;
    PlausiMessage selected_;
};
