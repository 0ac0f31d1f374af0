/*
 * Moves values between dialog controls and plain variables, in the direction IsSaving() gives, and
 * checks number ranges. The value exchanges find their control through PrepareCtrl, which also
 * remembers it so that Fail can put the focus there. A range check looks up no control of its own,
 * so it must directly follow the exchange of the value it tests. After the first Fail, later value
 * exchanges and range checks return at once, so one pass shows one message.
 */
#include "platform/ui/data_exchange.h"

#include <charconv>
#include <cmath>

#include "platform/ui/controls.h"
#include "platform/ui/message_service.h"

namespace ui {

namespace {

std::string Trim(const std::string& s) {
    std::size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return "";
    std::size_t b = s.find_last_not_of(" \t\r\n");
    // "  12 " gives a = 2 and b = 3, hence the length 2. The blank case has already returned, so b
    // is a valid position.
    return s.substr(a, b - a + 1);
}

// The radio buttons of the group that starts with `first`.
std::vector<Button*> RadioGroup(Window* first) {
    std::vector<Button*> out;
    if (!first || !first->GetParent()) return out;
    const auto& sib = first->GetParent()->Children();
    bool in = false;
    for (Window* w : sib) {
        // The first button is tested before WS_GROUP, since its own group flag must not end the
        // group. Siblings that are not radio buttons are skipped without ending it.
        if (w == first)
            in = true;
        else if (in && (w->GetStyle() & WS_GROUP))
            break;
        if (!in) continue;
        auto* b = dynamic_cast<Button*>(w);
        if (b && (b->GetButtonStyle() == BS_RADIOBUTTON || b->GetButtonStyle() == BS_AUTORADIOBUTTON))
            out.push_back(b);
    }
    return out;
}

}  // namespace

std::string FormatDouble(double v) {
    char buf[64];
    // Without a format, to_chars writes the shortest text that reads back as the same value, with
    // a dot in any locale. That fits well within 64 characters.
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// Comma and dot both count as the decimal sign, so "1,5" gives 1.5, while "1.234,5" becomes
// "1.234.5" and is refused. On failure v stays untouched.
bool ParseDouble(const std::string& text, double& v) {
    std::string t = Trim(text);
    for (char& c : t)
        if (c == ',') c = '.';
    // from_chars accepts no leading plus sign.
    if (!t.empty() && t[0] == '+') t = t.substr(1);
    if (t.empty()) return false;
    double d = 0;
    auto r = std::from_chars(t.data(), t.data() + t.size(), d);
    // Parsing must reach the end of the text, or "12abc" would pass as 12. from_chars also reads
    // "inf" and "nan", which isfinite refuses.
    if (r.ec != std::errc() || r.ptr != t.data() + t.size() || !std::isfinite(d)) return false;
    v = d;
    return true;
}

bool ParseInt(const std::string& text, int& v) {
    std::string t = Trim(text);
    if (!t.empty() && t[0] == '+') t = t.substr(1);
    if (t.empty()) return false;
    int i = 0;
    auto r = std::from_chars(t.data(), t.data() + t.size(), i);
    // "3.5" stops at the dot and is refused; a number too large for int sets ec.
    if (r.ec != std::errc() || r.ptr != t.data() + t.size()) return false;
    v = i;
    return true;
}

Window* DataExchange::PrepareCtrl(int id) {
    last_ = dlg_.GetDlgItem(id);
    return last_;
}

void DataExchange::Fail(const std::string& message) {
    MessageService::instance().show(message, "", MsgButtons::Ok, MsgIcon::Warning);
    // The focus moves after the message, to the control looked up last, if it still exists.
    if (last_ && IsWindow(last_)) last_->SetFocus();
    failed_ = true;
}

void DDX_Control(DataExchange& dx, int id, Window& member) {
    // A member already attached is left alone, so repeated exchanges do not subclass it again.
    if (member.IsWindow()) return;
    dx.GetDialog().SubclassDlgItem(id, member);
}

void DDX_Text(DataExchange& dx, int id, std::string& value) {
    if (dx.Failed()) return;
    Window* w = dx.PrepareCtrl(id);
    if (!w) return;
    // Loading an edit whose text differs sends Change, so handlers may run during the exchange.
    if (dx.IsSaving())
        value = w->GetWindowText();
    else
        w->SetWindowText(value);
}

void DDX_Text(DataExchange& dx, int id, int& value) {
    if (dx.Failed()) return;
    Window* w = dx.PrepareCtrl(id);
    if (!w) return;
    if (!dx.IsSaving()) {
        w->SetWindowText(std::to_string(value));
        return;
    }
    int v = 0;
    // Parsing into a local keeps the caller's old value when the input is bad.
    if (!ParseInt(w->GetWindowText(), v)) return dx.Fail(kMsgParseInt);
    value = v;
}

void DDX_Text(DataExchange& dx, int id, double& value) {
    if (dx.Failed()) return;
    Window* w = dx.PrepareCtrl(id);
    if (!w) return;
    if (!dx.IsSaving()) {
        w->SetWindowText(FormatDouble(value));
        return;
    }
    double v = 0;
    if (!ParseDouble(w->GetWindowText(), v)) return dx.Fail(kMsgParseReal);
    value = v;
}

void DDX_Check(DataExchange& dx, int id, int& value) {
    if (dx.Failed()) return;
    auto* b = dynamic_cast<Button*>(dx.PrepareCtrl(id));
    if (!b) return;
    if (dx.IsSaving())
        value = b->GetCheck();
    else
        b->SetCheck(value);
}

void DDX_Radio(DataExchange& dx, int firstId, int& index) {
    if (dx.Failed()) return;
    std::vector<Button*> group = RadioGroup(dx.PrepareCtrl(firstId));
    if (dx.IsSaving()) {
        // The index is the position within the group, not a control id: the second button checked
        // gives 1, none gives -1.
        index = -1;
        for (std::size_t i = 0; i < group.size(); ++i)
            if (group[i]->GetCheck() == BST_CHECKED) index = static_cast<int>(i);
    } else {
        // An index outside the group, such as -1, unchecks every button.
        for (std::size_t i = 0; i < group.size(); ++i)
            group[i]->SetCheck(static_cast<int>(i) == index ? BST_CHECKED : BST_UNCHECKED);
    }
}

void DDX_CBIndex(DataExchange& dx, int id, int& index) {
    if (dx.Failed()) return;
    auto* c = dynamic_cast<ComboBox*>(dx.PrepareCtrl(id));
    if (!c) return;
    if (dx.IsSaving())
        index = c->GetCurSel();
    else
        c->SetCurSel(index);
}

void DDX_CBString(DataExchange& dx, int id, std::string& value) {
    if (dx.Failed()) return;
    auto* c = dynamic_cast<ComboBox*>(dx.PrepareCtrl(id));
    if (!c) return;
    if (dx.IsSaving()) {
        value = c->GetWindowText();
    } else {
        // Starting at -1 includes entry 0. The search ignores case, so the entry's spelling may
        // replace that of the value. A drop list without a match keeps its selection.
        int i = c->FindStringExact(-1, value);
        if (i >= 0)
            c->SetCurSel(i);
        else if (!c->IsDropList())
            c->Window::SetWindowText(value);
    }
}

void DDX_LBIndex(DataExchange& dx, int id, int& index) {
    if (dx.Failed()) return;
    auto* l = dynamic_cast<ListBox*>(dx.PrepareCtrl(id));
    if (!l) return;
    if (dx.IsSaving())
        index = l->GetCurSel();
    else
        l->SetCurSel(index);
}

void DDX_Slider(DataExchange& dx, int id, int& pos) {
    if (dx.Failed()) return;
    auto* s = dynamic_cast<SliderCtrl*>(dx.PrepareCtrl(id));
    if (!s) return;
    if (dx.IsSaving())
        pos = s->GetPos();
    else
        s->SetPos(pos);
}

void DDV_MinMaxInt(DataExchange& dx, int value, int minValue, int maxValue) {
    if (dx.Failed() || !dx.IsSaving()) return;
    // Both limits are allowed. The exchange has already stored the value, so a refused one remains
    // in the variable.
    if (value < minValue || value > maxValue)
        dx.Fail("Bitte geben Sie eine ganze Zahl zwischen " + std::to_string(minValue) + " und " +
                std::to_string(maxValue) + " ein.");
}

void DDV_MinMaxDouble(DataExchange& dx, double value, double minValue, double maxValue) {
    if (dx.Failed() || !dx.IsSaving()) return;
    if (value < minValue || value > maxValue)
        dx.Fail("Bitte geben Sie eine Zahl zwischen " + FormatDouble(minValue) + " und " +
                FormatDouble(maxValue) + " ein.");
}

}  // namespace ui
