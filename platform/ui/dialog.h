#pragma once
// Dialogs built from a control list.
//
// A DialogTemplate stands for a dialog resource: caption, client size, style
// and its controls with their resource ids, texts, rectangles (dialog client
// pixels) and styles. Templates are registered by id (DialogTemplates); the
// code that owns a dialog registers its template once.
//
// Dialog::Create makes the window modeless; DoModal runs it through the
// ModalRunner (modal_runner.h), which plays the test's script for the dialog's
// run-time class or takes the command-line default, and returns the result.
// While a modal dialog runs its owner is disabled.
//
// The dialog owns the controls it made from the template. A control member of
// a derived dialog takes over the template's control with DDX_Control (or
// SubclassDlgItem), keeping its place in the tab order.
//
// Control notifications go to handlers registered with On(id, type); a Click of
// IDOK or IDCANCEL without a handler runs OnOK or OnCancel. OnOK exchanges the
// data (UpdateData(true)) and ends the dialog only when that succeeded.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/window.h"

namespace ui {

class DataExchange;

enum class ControlKind {
    Static,
    Picture,
    Edit,
    Button,  // push, default push, check box, radio, group box: by style
    ComboBox,
    ListBox,
    ListCtrl,
    TreeCtrl,
    TabCtrl,
    Spin,
    Slider,
    Progress,
    RichEdit,
    Custom,  // a window of a registered class (a grid, a graph view): a plain window until taken over
};

struct ControlSpec {
    ControlKind kind = ControlKind::Static;
    int id = 0;
    std::string text;
    Rect rect;
    unsigned style = WS_VISIBLE;
    unsigned exStyle = 0;
};

struct DialogTemplate {
    std::string caption;
    Size clientSize{200, 100};
    bool hasCaption = true;
    bool child = false;  // a child dialog (a page); otherwise a popup owned by its parent
    bool visible = true;
    FontPtr font;
    std::vector<ControlSpec> controls;
};

class DialogTemplates {
public:
    static DialogTemplates& instance();
    void Define(int id, DialogTemplate t) { templates_[id] = std::move(t); }
    void Remove(int id) { templates_.erase(id); }
    const DialogTemplate* Find(int id) const;

private:
    std::map<int, DialogTemplate> templates_;
};

class Dialog : public Window {
public:
    explicit Dialog(int templateId = 0, Window* parent = nullptr);
    ~Dialog() override;
    const char* GetRuntimeClassName() const override { return "CDialog"; }

    int TemplateId() const { return templateId_; }
    // Creates the modeless dialog from its template (id 0: an empty dialog).
    // False when the template is not defined or the window exists already.
    virtual bool Create(int templateId, Window* parent = nullptr);
    bool Create(Window* parent) { return Create(templateId_, parent); }
    bool CreateIndirect(const DialogTemplate& t, Window* parent);
    bool DestroyWindow() override;

    // Runs the dialog modally; returns the result passed to EndDialog, or -1
    // when the dialog could not be created.
    virtual int DoModal();
    void EndDialog(int result);
    bool IsEnded() const { return ended_; }
    bool IsModal() const { return modal_; }
    int GetResult() const { return result_; }
    // The answer of a command-line run: IDOK for a dialog that only informs,
    // IDCANCEL (the default) for one whose OK would change data.
    void SetModalDefault(int result) { modalDefault_ = result; }
    int GetModalDefault() const { return modalDefault_; }

    // What the user's OK and Cancel do: the button's click when the dialog has
    // one, else OnOK / OnCancel.
    void ClickOK();
    void ClickCancel();

    // Data exchange in both directions; false when a validation failed (its
    // message was shown and the focus put on the control).
    bool UpdateData(bool saveAndValidate = true);

    template <class T>
    T* GetControl(int id) const {
        return dynamic_cast<T*>(GetDlgItem(id));
    }
    // The member takes over the control `id` made from the template.
    bool SubclassDlgItem(int id, Window& member);

    void SetDlgItemText(int id, const std::string& text);
    std::string GetDlgItemText(int id) const;
    void SetDlgItemInt(int id, int value);
    int GetDlgItemInt(int id, bool* ok = nullptr) const;
    void CheckDlgButton(int id, int state);
    int IsDlgButtonChecked(int id) const;
    void CheckRadioButton(int firstId, int lastId, int checkId);
    // The checked radio button between the ids; 0 when none.
    int GetCheckedRadioButton(int firstId, int lastId) const;
    // Gives the focus to the next (previous) tab stop after the focused control.
    void NextDlgCtrl();
    void PrevDlgCtrl();
    void GotoDlgCtrl(Window* ctl);

    bool OnNotify(Event& e) override;

    // Handlers a derived dialog overrides; public so that the layer's runner,
    // property sheets and tests can drive them as the system would.
    virtual bool OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

protected:
    virtual void DoDataExchange(DataExchange& /*dx*/) {}
    // Enter runs the default button (OnOK), Escape OnCancel, Tab moves the focus.
    void OnKeyDown(int key, Modifiers mods) override;
    void OnDestroy() override;

private:
    bool Build(const DialogTemplate& t, Window* parent);

    int templateId_;
    Window* parentArg_;
    std::vector<std::unique_ptr<Window>> owned_;
    int result_ = 0;
    bool ended_ = false;
    bool modal_ = false;
    int modalDefault_ = IDCANCEL;
};

// The control object made for a template entry of the kind.
std::unique_ptr<Window> MakeControl(ControlKind kind);

}  // namespace ui
