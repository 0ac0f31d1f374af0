#pragma once
// CKelfDlgBase: the base of every dialog that shows or edits the slab model,
// above all the chapter pages of the main input dialog (CKelfDlg).
//
// What a chapter page promises the main dialog:
//  - SetData(model): the page receives the model once, before its window
//    exists, and keeps the pointer (the model is owned by the main dialog and
//    outlives the page). A page may register itself in the model.
//  - StoreChapter(tab): moves everything the page shows into the model
//    (grids, fields). Called for every page but the selected one on a tab
//    switch, and for the active page before the model is written.
//  - LoadChapter(tab): refills the page from the model; called for the page
//    of the newly selected tab. `tab` is the tab being selected, for pages
//    whose exchange differs by tab.
//  - EndEdit(): ends a cell or field edit in progress so that its value
//    reaches the page's own state; StoreChapter then carries it on.
//  - OnKapitelSchritt(step): single steps the tab switch asks of particular
//    chapters (see KapitelSchritt); a page ignores steps that are not its own.
// None of these may show a message box on its own account unless the user
// must answer; none may delete data that the user did not delete.
//
// Services: layout anchors for resizing (subclasses register child windows
// and reposition on resize) and a table of tool-tip texts answered on a
// tool-tip text request. OK and Cancel of a page do nothing, so Enter and
// Escape never close a page; a modal dialog on this base (a selection list,
// plate parameters) calls SetModalBehaviour(true) to keep them.
//
// Chapters join the main dialog through KapitelRegister
// (dialogs/kapitel_register.h) by tab.

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "foundation/controls/layout_anchors.h"
#include "platform/ui/dialog.h"

class CKelfData;

// Steps of the main dialog's tab switch that concern one chapter only.
enum class KapitelSchritt {
    LastkollektiveNeu,          // loads chapter: rebuild its combination table from the model
    DurchstanzAuswahlAufheben,  // punching chapter: no point selected any more
    VerformungsnachweisAus,     // checks chapter: untick "Verformungsnachweis aktivieren"
};

// A tool-tip text request as a control sends it: the tool named by its
// window (byWindow) or by an id; the answer is written into `text`.
struct ToolTipAnfrage {
    bool byWindow = false;
    ui::Window* tool = nullptr;  // the control when byWindow
    int toolId = 0;              // otherwise
    const char* text = nullptr;  // the answer; null when none
};

class CKelfDlgBase : public ui::Dialog {
public:
    CKelfDlgBase(int templateId, ui::Window* parent = nullptr) : ui::Dialog(templateId, parent) {}
    ~CKelfDlgBase() override = default;
    const char* GetRuntimeClassName() const override { return "CKelfDlgBase"; }

    // Receives the model (not owned; null detaches the page).
    virtual void SetData(CKelfData* model) = 0;

    // ---- chapter page protocol (see above) ----
    virtual void StoreChapter(int /*tab*/) {}
    virtual void LoadChapter(int /*tab*/) {}
    virtual void EndEdit() {}
    virtual void OnKapitelSchritt(KapitelSchritt /*step*/) {}
    // Runs at once a check the page holds back for its timer (a table row refused while its edit was
    // still ending, whose message waits). A script's run reaches no timer: without this the refusal
    // would never be said, and the tables would ignore every later edit while it waits.
    virtual void WartendePruefung() {}

    // ---- tool tips ----
    // Adds a text for the control id; the first entry of an id answers.
    void AddToolTip(int controlId, std::string text) { m_toolTips.emplace_back(controlId, std::move(text)); }
    // Answers a request that names its tool by window: true with the text of
    // the first entry of the tool's control id; false (text null) otherwise.
    bool OnToolTipNeedText(ToolTipAnfrage& request) const;

    CLayoutAnchors& Anchors() { return m_anchors; }
    // For a page laid out once for its template: the controls that reach the template's right edge
    // follow the page's right edge where the page is wider, the others keep their place, and grids
    // fit their columns again. Called from OnSize.
    void FolgeRechtemRand(int cx);
    // The same, and where the page is lower than its controls reach (a desktop's large font on a small
    // screen), the scrolling controls of `hoch` (trees, grids) give up height, down to `mindestens` each,
    // and what lies below them moves up by as much: the buttons at the page's bottom stay in sight rather
    // than behind the page's scroll bar. Side by side they give up the same height; one above the other
    // they share what is lacking by the height each can give, and a frame around them shrinks with them.
    // Called from OnSize.
    void FolgeRaendern(int cx, int cy, std::initializer_list<const ui::Window*> hoch, int mindestens);

    // The template of a page: a hidden child window without caption, shown
    // and placed by its container.
    static ui::DialogTemplate SeitenVorlage(std::string caption, ui::Size groesse) {
        ui::DialogTemplate t;
        t.caption = std::move(caption);
        t.hasCaption = false;
        t.child = true;
        t.visible = false;
        t.clientSize = groesse;
        return t;
    }

    // Pages never close on Enter or Escape; modal dialogs on this base keep
    // the dialog's usual OK and Cancel.
    void SetModalBehaviour(bool modal) { m_modalBehaviour = modal; }
    void OnOK() override {
        if (m_modalBehaviour) ui::Dialog::OnOK();
    }
    void OnCancel() override {
        if (m_modalBehaviour) ui::Dialog::OnCancel();
    }

private:
    CLayoutAnchors m_anchors;
    std::vector<std::pair<ui::Window*, ui::Rect>> m_vorlagenLage;  // the controls where the template put them
    std::vector<std::pair<int, std::string>> m_toolTips;
    bool m_modalBehaviour = false;
};
