/*
 * Runs a modeless progress window and mirrors its title, percentage and status to a progress front
 * when one is installed. Range and step live in members, so they can be set before or after the
 * window exists; initialisation copies them into the bar. Each step serves pending messages,
 * advances the bar and refreshes the percentage. Creation may disable the owner, and destruction
 * must undo exactly that.
 */
#include "foundation/controls/progress_dlg.h"

#include <algorithm>
#include <cstdlib>

#include "platform/tramo/tramo.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/message_pump.h"
#include "platform/ui/progress_front.h"

namespace {

constexpr const char* kCategory = "Vomo Eingabe";
constexpr const char* kModule = "morv_i_common";
constexpr const char* kClass = "ProgressDlg";

}  // namespace

void ProgressDlg::RegisterTemplate() {
    ui::DialogTemplate t;
    t.clientSize = {260, 90};
    t.controls = {
        {ui::ControlKind::Progress, ProgressDlg::IDC_PROGRESS, "", {10, 10, 250, 28}, ui::WS_VISIBLE},
        {ui::ControlKind::Static, ProgressDlg::IDC_PERCENT, " 0 %", {10, 34, 60, 48}, ui::WS_VISIBLE},
        {ui::ControlKind::Static, ProgressDlg::IDC_STATUS, "", {64, 34, 250, 48}, ui::WS_VISIBLE},
        {ui::ControlKind::Button,
         ui::IDCANCEL,
         "Abbrechen",
         {95, 58, 165, 82},
         ui::WS_VISIBLE | ui::WS_TABSTOP | ui::BS_PUSHBUTTON},
    };
    ui::DialogTemplates::instance().Define(ProgressDlg::kTemplateId, std::move(t));
}

std::string LoadProgressTitle(int id) {
    switch (id) {
        case 41004:
            return "Fortschrittsanzeige";
        default:
            return "";
    }
}

ProgressDlg::ProgressDlg(int titleIdArg) : titleId(titleIdArg == 0 ? kDefaultTitleId : titleIdArg) {}

ProgressDlg::~ProgressDlg() {
    // The qualified call states which override runs, as virtual dispatch in a destructor goes no
    // further than this class. It also releases the owner while the members still exist.
    if (IsWindow()) ProgressDlg::DestroyWindow();
}

bool ProgressDlg::Create(ui::Window* parent) {
    if (IsWindow()) return false;
    owner = ui::GetSafeOwner(parent);
    // An owner that is already disabled is left alone and not flagged, so closing this dialog does
    // not enable a window that something else had disabled.
    if (owner && owner->IsWindowEnabled()) {
        owner->EnableWindow(false);
        ownerDisabled = true;
    }
    // The static's initialiser runs once per process, so later dialogs reuse the template.
    static const bool registered = (RegisterTemplate(), true);
    (void)registered;
    if (!ui::Dialog::Create(kTemplateId, parent)) {
        if (ownerDisabled && ui::IsWindow(owner)) owner->EnableWindow(true);
        ownerDisabled = false;
        return false;
    }
    // Begin comes after creation because it passes on the title that OnInitDialog sets.
    if (ui::ProgressFront* front = ui::ProgressFront::Current()) front->Begin(GetWindowText());
    return true;
}

void ProgressDlg::DoDataExchange(ui::DataExchange& dx) {
    ui::DDX_Control(dx, IDC_PROGRESS, progressBar);
}

bool ProgressDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    TRAMO_HWNDTranslate(kCategory, kModule, kClass, this);
    // Applies values that SetRange and SetStep may have stored before the bar had a window.
    progressBar.SetRange32(lower, upper);
    progressBar.SetStep(step);
    progressBar.SetPos(lower);
    std::string title = LoadProgressTitle(titleId);
    SetWindowText(title.empty() ? "" : TRAMO_Translate(kCategory, kModule, kClass, title));
    return true;
}

void ProgressDlg::SetRange(int lowerBound, int upperBound) {
    lower = lowerBound;
    upper = upperBound;
    if (progressBar.IsWindow()) progressBar.SetRange32(lower, upper);
}

void ProgressDlg::SetStep(int stepSize) {
    step = stepSize;
    if (progressBar.IsWindow()) progressBar.SetStep(step);
}

int ProgressDlg::StepIt() {
    ui::PumpMessages();
    // Tested after the pump, since a handler run there may have destroyed the dialog.
    if (!progressBar.IsWindow()) return 0;
    int previous = progressBar.StepIt();
    // The bar returns its old position, so the step is added for display: with range 0 to 200 and
    // step 50, a previous 50 shows 100, which is 50%.
    ShowPercent(previous + step);
    return previous;
}

std::string ProgressDlg::PercentText(int position) const {
    // Clamped, so that a step past the upper bound reads 100% rather than
    // starting over at 10%; an empty range counts as done.
    int span = upper - lower;
    // The product is widened to long long because position 30000000 times 100 would overflow an
    // int. Division truncates, so 2 of 3 reads 66%.
    int value = span == 0 ? 100 : static_cast<int>(static_cast<long long>(position - lower) * 100 / span);
    value = std::clamp(value, 0, 100);
    return std::to_string(value) + "%";
}

void ProgressDlg::ShowPercent(int position) {
    std::string text = PercentText(position);
    ui::Window* percent = GetDlgItem(IDC_PERCENT);
    // Updates only when the text changes: with range 0 to 1000 and step 1, positions 10 to 19 all
    // read 1% and cause one update. The template's " 0 %" differs from "0%", so a first result of
    // zero is still shown.
    if (percent && percent->GetWindowText() != text) {
        percent->SetWindowText(text);
        if (ui::ProgressFront* front = ui::ProgressFront::Current())
            front->Update(std::stoi(text), GetDlgItemText(IDC_STATUS));
    }
}

void ProgressDlg::SetText(const std::string& text) {
    SetDlgItemText(IDC_STATUS, text);
    if (ui::ProgressFront* front = ui::ProgressFront::Current()) {
        std::string p = GetDlgItemText(IDC_PERCENT);
        // Unlike stoi, atoi does not throw on text without a number; it skips the leading blank of
        // " 0 %" and yields 0.
        front->Update(std::atoi(p.c_str()), text);
    }
}

void ProgressDlg::OnCancel() {
    cancelled = true;
}

bool ProgressDlg::DestroyWindow() {
    // Done before the window test, so the owner is released even if the window is already gone.
    // Clearing the flag keeps a repeated call from enabling the owner again.
    if (ownerDisabled) {
        if (ui::IsWindow(owner)) owner->EnableWindow(true);
        ownerDisabled = false;
    }
    if (!IsWindow()) return false;
    if (ui::ProgressFront* front = ui::ProgressFront::Current()) front->End();
    return ui::Dialog::DestroyWindow();
}
