#pragma once
// The progress dialog of long calculations.
//
// A small modeless dialog (resource 504) with a bar (11000), a percentage text
// (11001) and a status line (11002), and a Cancel button (2) that only raises
// `cancelled`, which the calculation polls between steps. While it is open its
// owner is disabled; every way out enables the owner again when the dialog
// disabled it. Each StepIt first runs the pending messages (ui::PumpMessages),
// so a Cancel click or the host's windows are served during the calculation.
//
// The percentage of a bar position p is (p - lower) * 100 / (upper - lower) in
// integer arithmetic, kept within 0 to 100 %, and written "%d%%" ("50%").
//
// Use on the command line: the calculation creates and steps the dialog as
// everywhere; when the host has installed a ui::TerminalProgressFront (see
// platform/ui/progress_front.h) the title, percentage and status line appear
// on the terminal:
//     ui::TerminalProgressFront terminal;            // in the host's main
//     ui::ScopedProgressFront shown(&terminal);
//     ...
//     ProgressDlg progress(41004);                   // in the calculation
//     progress.Create(nullptr);
//     progress.SetRange(0, steps);
//     progress.SetStep(1);
//     for (...) { progress.SetText("..."); progress.StepIt(); if (progress.cancelled) break; }

#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

class ProgressDlg : public ui::Dialog {
public:
    static constexpr int kTemplateId = 504;
    static constexpr int kDefaultTitleId = 505;
    static constexpr int IDC_PROGRESS = 11000;
    static constexpr int IDC_PERCENT = 11001;
    static constexpr int IDC_STATUS = 11002;

    // `titleId`: string resource of the title; 0 for the default 505.
    explicit ProgressDlg(int titleId = 0);
    ~ProgressDlg() override;
    const char* GetRuntimeClassName() const override { return "ProgressDlg"; }

    // Disables the parent's safe owner when it is enabled, then creates the
    // modeless dialog. False (owner enabled again) when creation fails.
    bool Create(ui::Window* parent);
    void SetRange(int lowerBound, int upperBound);
    void SetStep(int stepSize);
    // Runs pending messages, advances the bar, shows the new percentage and
    // returns the position before the step.
    int StepIt();
    void SetText(const std::string& text);
    // Re-enables the owner when this dialog disabled it, then destroys the window.
    bool DestroyWindow() override;

    bool OnInitDialog() override;
    // Only raises `cancelled`; the dialog stays open.
    void OnCancel() override;
    void OnOK() override {}

    // Defines the dialog resource 504 (done by the first Create).
    static void RegisterTemplate();

    // The percentage text of a position (after the clamp to 0..100 %).
    std::string PercentText(int position) const;

    ui::ProgressCtrl progressBar;
    ui::Window* owner = nullptr;
    bool ownerDisabled = false;
    int titleId;
    int lower = 0;
    int upper = 100;
    int step = 10;
    bool cancelled = false;

protected:
    void DoDataExchange(ui::DataExchange& dx) override;

private:
    using ui::Dialog::Create;
    void ShowPercent(int position);
};

// The texts of the string resources the module's progress titles use; empty
// for an id without text (505 has none).
std::string LoadProgressTitle(int id);
