/*
 * Turns a template into a live window with child controls, then routes clicks, keys and data
 * exchange until a result is recorded. Create and CreateIndirect both end in Build, which resets
 * the result state, makes the window and its controls, and only then calls OnInitDialog, so an
 * override finds every control in place. DoModal wraps that path with disabling the owner, running
 * the loop and tearing down. Closing converges on EndDialog, which sets the result and the ended
 * flag but destroys nothing.
 */
#include "platform/ui/dialog.h"

#include <algorithm>
#include <charconv>

#include "platform/ui/controls.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/modal_runner.h"
#include "platform/ui/tab_ctrl.h"
#include "platform/ui/tree_ctrl.h"

namespace ui {

namespace {
// Frame and caption of a dialog with a caption bar.
constexpr Rect kCaptionInsets{3, 26, 3, 3};
}  // namespace

DialogTemplates& DialogTemplates::instance() {
    static DialogTemplates t;
    return t;
}

const DialogTemplate* DialogTemplates::Find(int id) const {
    auto it = templates_.find(id);
    return it == templates_.end() ? nullptr : &it->second;
}

std::unique_ptr<Window> MakeControl(ControlKind kind) {
    switch (kind) {
        case ControlKind::Static:
        case ControlKind::Picture:
            return std::make_unique<Static>();
        case ControlKind::Edit:
            return std::make_unique<Edit>();
        case ControlKind::Button:
            return std::make_unique<Button>();
        case ControlKind::ComboBox:
            return std::make_unique<ComboBox>();
        case ControlKind::ListBox:
            return std::make_unique<ListBox>();
        case ControlKind::ListCtrl:
            return std::make_unique<ListCtrl>();
        case ControlKind::TreeCtrl:
            return std::make_unique<TreeCtrl>();
        case ControlKind::TabCtrl:
            return std::make_unique<TabCtrl>();
        case ControlKind::Spin:
            return std::make_unique<SpinButtonCtrl>();
        case ControlKind::Slider:
            return std::make_unique<SliderCtrl>();
        case ControlKind::Progress:
            return std::make_unique<ProgressCtrl>();
        case ControlKind::RichEdit:
            return std::make_unique<RichEditCtrl>();
        case ControlKind::Custom:
            return std::make_unique<Window>();
    }
    return std::make_unique<Window>();
}

Dialog::Dialog(int templateId, Window* parent) : templateId_(templateId), parentArg_(parent) {}

// The qualified call is deliberate: derived parts are already gone here, so no override can run.
// The controls in owned_ still exist at this point, because members are destroyed after this body.
Dialog::~Dialog() {
    if (IsWindow()) Dialog::DestroyWindow();
}

bool Dialog::Create(int templateId, Window* parent) {
    templateId_ = templateId;
    // A null parent keeps the one given earlier, for example to the constructor.
    if (parent) parentArg_ = parent;
    if (templateId == 0) return Build(DialogTemplate{}, parentArg_);
    const DialogTemplate* t = DialogTemplates::instance().Find(templateId);
    if (!t) return false;
    return Build(*t, parentArg_);
}

bool Dialog::CreateIndirect(const DialogTemplate& t, Window* parent) {
    if (parent) parentArg_ = parent;
    return Build(t, parentArg_);
}

bool Dialog::Build(const DialogTemplate& t, Window* parent) {
    if (IsWindow()) return false;
    // Controls left from an earlier creation are released only here, after the check that no
    // window exists. The result and the ended flag are also reset, so one object can be shown
    // repeatedly.
    owned_.clear();
    ended_ = false;
    result_ = 0;
    Rect insets = t.hasCaption ? kCaptionInsets : Rect{};
    SetNonClientInsets(insets);
    // The template gives the client size, so the insets are added: a 200 by 100 client with a
    // caption becomes 206 by 129 outside (3 + 3 across, 26 + 3 down).
    Rect r{0, 0, t.clientSize.cx + insets.left + insets.right, t.clientSize.cy + insets.top + insets.bottom};
    unsigned style = (t.visible ? WS_VISIBLE : 0u) | (t.child ? 0u : WS_POPUP);
    if (!CreateWindow(parent, 0, t.caption, r, style)) return false;
    SetFont(t.font ? t.font : DefaultGuiFont(), false);
    for (const ControlSpec& spec : t.controls) {
        std::unique_ptr<Window> c = MakeControl(spec.kind);
        c->CreateWindow(this, spec.id, spec.text, spec.rect, spec.style, spec.exStyle);
        // A picture names its bitmap resource by the id as its text; one not registered shows nothing.
        if (spec.kind == ControlKind::Picture && !spec.text.empty()) {
            int id = 0;
            const auto [ende, fehler] =
                std::from_chars(spec.text.data(), spec.text.data() + spec.text.size(), id);
            // The whole text must be a number: "12" loads bitmap 12 and the text is cleared, while
            // "12a" stops early and stays as text.
            if (fehler == std::errc() && ende == spec.text.data() + spec.text.size()) {
                static_cast<Static*>(c.get())->SetBitmap(BitmapResources::instance().Load(id));
                c->SetWindowText("");
            }
        }
        owned_.push_back(std::move(c));
    }
    // An override that returns false keeps the focus it set itself; true hands it to the first tab
    // stop.
    if (OnInitDialog()) {
        if (Window* first = GetNextDlgTabItem(nullptr)) first->SetFocus();
    }
    return true;
}

bool Dialog::DestroyWindow() {
    return Window::DestroyWindow();
}

void Dialog::OnDestroy() {}

int Dialog::DoModal() {
    Window* owner = GetSafeOwner(parentArg_);
    bool disabledOwner = false;
    // Only an owner that this call disabled is enabled again, so an owner already disabled by
    // someone else stays that way.
    if (owner && owner->IsWindowEnabled()) {
        owner->EnableWindow(false);
        disabledOwner = true;
    }
    // Set before Create because OnInitDialog may already call EndDialog, which hides the window
    // unless the dialog is modal.
    modal_ = true;
    if (!Create(templateId_, parentArg_)) {
        modal_ = false;
        if (disabledOwner) owner->EnableWindow(true);
        return -1;
    }
    ModalRunner::instance().Run(*this);
    // Copied before the teardown, so nothing that runs during destruction can change the returned
    // value.
    int r = result_;
    DestroyWindow();
    modal_ = false;
    // The owner may have been destroyed while the dialog ran, so its pointer is checked before
    // use.
    if (disabledOwner && ui::IsWindow(owner)) owner->EnableWindow(true);
    return r;
}

// A modal dialog is destroyed later by DoModal; a modeless one is just hidden and its window goes
// on existing.
void Dialog::EndDialog(int result) {
    result_ = result;
    ended_ = true;
    if (!modal_) ShowWindow(false);
}

void Dialog::ClickOK() {
    auto* b = GetControl<Button>(IDOK);
    if (!b) {
        OnOK();
        return;
    }
    b->Click();
}

void Dialog::ClickCancel() {
    auto* b = GetControl<Button>(IDCANCEL);
    if (!b || !b->IsWindowEnabled()) {
        OnCancel();  // Escape works without an enabled Cancel button
        return;
    }
    b->Click();
}

bool Dialog::UpdateData(bool saveAndValidate) {
    DataExchange dx(*this, saveAndValidate);
    DoDataExchange(dx);
    return !dx.Failed();
}

bool Dialog::SubclassDlgItem(int id, Window& member) {
    Window* old = nullptr;
    for (Window* c : Children())
        if (c->GetDlgCtrlID() == id) {
            old = c;
            break;
        }
    if (!old) return false;
    // Already taken over: repeated exchanges of the same member succeed without doing anything.
    if (old == &member) return true;
    if (!member.SubclassWindow(*old)) return false;
    // The template's control object is deleted only after the member has taken its place. The
    // member itself never enters owned_, so its lifetime stays with whoever declared it.
    std::erase_if(owned_, [&](const std::unique_ptr<Window>& w) { return w.get() == old; });
    return true;
}

void Dialog::SetDlgItemText(int id, const std::string& text) {
    if (Window* w = GetDlgItem(id)) w->SetWindowText(text);
}

std::string Dialog::GetDlgItemText(int id) const {
    Window* w = GetDlgItem(id);
    return w ? w->GetWindowText() : "";
}

void Dialog::SetDlgItemInt(int id, int value) {
    SetDlgItemText(id, std::to_string(value));
}

// A missing control or unreadable text gives 0, which only `ok` tells apart from a real 0.
int Dialog::GetDlgItemInt(int id, bool* ok) const {
    int v = 0;
    bool good = ParseInt(GetDlgItemText(id), v);
    if (ok) *ok = good;
    return good ? v : 0;
}

void Dialog::CheckDlgButton(int id, int state) {
    if (auto* b = GetControl<Button>(id)) b->SetCheck(state);
}

int Dialog::IsDlgButtonChecked(int id) const {
    auto* b = GetControl<Button>(id);
    return b ? b->GetCheck() : 0;
}

// Both ends are inclusive and ids without a button are skipped: with 10, 12 and 11, button 11 is
// checked and 10 and 12 are cleared.
void Dialog::CheckRadioButton(int firstId, int lastId, int checkId) {
    for (int id = firstId; id <= lastId; ++id)
        CheckDlgButton(id, id == checkId ? BST_CHECKED : BST_UNCHECKED);
}

int Dialog::GetCheckedRadioButton(int firstId, int lastId) const {
    for (int id = firstId; id <= lastId; ++id)
        if (IsDlgButtonChecked(id) == BST_CHECKED) return id;
    return 0;
}

void Dialog::NextDlgCtrl() {
    Window* f = GetFocus();
    // A focus that is not on a direct child counts as none, so the search starts without a current
    // control.
    if (Window* n = GetNextDlgTabItem(f && f->GetParent() == this ? f : nullptr, false)) n->SetFocus();
}

void Dialog::PrevDlgCtrl() {
    Window* f = GetFocus();
    if (Window* n = GetNextDlgTabItem(f && f->GetParent() == this ? f : nullptr, true)) n->SetFocus();
}

void Dialog::GotoDlgCtrl(Window* ctl) {
    if (ctl) ctl->SetFocus();
}

bool Dialog::OnNotify(Event& e) {
    // Registered handlers come first; one that takes the click suppresses the built-in OK or
    // Cancel action.
    if (Dispatch(e)) return true;
    if (e.type == EventType::Click && e.id == IDOK) {
        OnOK();
        return true;
    }
    if (e.type == EventType::Click && e.id == IDCANCEL) {
        OnCancel();
        return true;
    }
    return false;
}

bool Dialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void Dialog::OnOK() {
    // A failed exchange returns before EndDialog, leaving the result and the ended flag untouched.
    if (!UpdateData(true)) return;
    EndDialog(IDOK);
}

void Dialog::OnCancel() {
    EndDialog(IDCANCEL);
}

// Enter tries the focused push button, then the first enabled default button, then OnOK directly.
// Escape goes straight to OnCancel without clicking a Cancel button, unlike ClickCancel.
void Dialog::OnKeyDown(int key, Modifiers mods) {
    switch (key) {
        case VK_RETURN: {
            Window* f = GetFocus();
            auto* fb = dynamic_cast<Button*>(f);
            // The style test excludes check boxes, radio buttons and group boxes, so Enter on
            // those falls through to the default button.
            if (fb && fb->GetParent() == this &&
                (fb->GetButtonStyle() == BS_PUSHBUTTON || fb->GetButtonStyle() == BS_DEFPUSHBUTTON)) {
                fb->Click();
                return;
            }
            for (Window* c : Children()) {
                auto* b = dynamic_cast<Button*>(c);
                if (b && b->GetButtonStyle() == BS_DEFPUSHBUTTON && b->IsWindowEnabled()) {
                    b->Click();
                    return;
                }
            }
            OnOK();
            return;
        }
        case VK_ESCAPE:
            OnCancel();
            return;
        case VK_TAB:
            mods.shift ? PrevDlgCtrl() : NextDlgCtrl();
            return;
        default:
            Window::OnKeyDown(key, mods);
    }
}

}  // namespace ui
