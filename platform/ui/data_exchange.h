#pragma once
// Dialog data exchange: binding controls to members in both directions.
//
// Dialog::UpdateData builds a DataExchange and calls the dialog's
// DoDataExchange. With saveAndValidate the DDX_ functions read the controls
// into the members, otherwise they write the members into the controls.
// Numbers are written in the C locale ("%d", shortest round-trip for doubles)
// and read locale-independently; a decimal comma is accepted. A text that is
// no number fails: the framework's message is shown through the message
// service, the focus goes to the control, and the remaining exchange is
// skipped (UpdateData returns false and OnOK keeps the dialog open).

#include <string>

#include "platform/ui/dialog.h"

namespace ui {

// The framework's messages of a failed validation.
inline constexpr const char* kMsgParseInt = "Bitte geben Sie eine ganze Zahl ein.";
inline constexpr const char* kMsgParseReal = "Bitte geben Sie eine Zahl ein.";

class DataExchange {
public:
    DataExchange(Dialog& dlg, bool saveAndValidate) : dlg_(dlg), save_(saveAndValidate) {}
    Dialog& GetDialog() const { return dlg_; }
    bool IsSaving() const { return save_; }
    bool Failed() const { return failed_; }
    // Remembers the control the next validation refers to; null when missing.
    Window* PrepareCtrl(int id);
    // Shows `message`, puts the focus on the prepared control, stops the exchange.
    void Fail(const std::string& message);

private:
    Dialog& dlg_;
    bool save_;
    bool failed_ = false;
    Window* last_ = nullptr;
};

void DDX_Control(DataExchange& dx, int id, Window& member);
void DDX_Text(DataExchange& dx, int id, std::string& value);
void DDX_Text(DataExchange& dx, int id, int& value);
void DDX_Text(DataExchange& dx, int id, double& value);
void DDX_Check(DataExchange& dx, int id, int& value);
// Radio group starting at `firstId` (the buttons up to the next WS_GROUP):
// index of the checked button, -1 for none.
void DDX_Radio(DataExchange& dx, int firstId, int& index);
void DDX_CBIndex(DataExchange& dx, int id, int& index);
void DDX_CBString(DataExchange& dx, int id, std::string& value);
void DDX_LBIndex(DataExchange& dx, int id, int& index);
void DDX_Slider(DataExchange& dx, int id, int& pos);
// Range checks after a DDX_Text of the same control (only when saving).
void DDV_MinMaxInt(DataExchange& dx, int value, int minValue, int maxValue);
void DDV_MinMaxDouble(DataExchange& dx, double value, double minValue, double maxValue);

// Number text helpers of the exchange (C locale; decimal comma accepted).
std::string FormatDouble(double v);
bool ParseDouble(const std::string& text, double& v);
bool ParseInt(const std::string& text, int& v);

}  // namespace ui
