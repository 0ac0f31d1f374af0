#pragma once
// The screen behind the headless layer, when there is one.
//
// A window adapter installs a front end; the layer then hands it what needs a
// person: a modal dialog that no test script answers, a popup menu whose
// choice no script queued, and a message box on the
// command line (not in scripted mode, whose queue keeps answering). Without a
// front end (every test and command-line run) the layer behaves as described
// in modal_runner.h and message_service.h. The front end only shows and asks:
// the dialogs' logic stays in the models.

#include <functional>
#include <string>

#include "platform/ui/message_service.h"
#include "platform/ui/ui_types.h"

namespace ui {

class Dialog;
struct PopupMenu;

class FrontEnd {
public:
    virtual ~FrontEnd() = default;
    // Shows the open dialog and returns once it ended (EndDialog) or the user
    // closed its window; the runner ends a dialog still open with Cancel.
    virtual void RunModal(Dialog& dlg) = 0;
    // Shows the box and returns the button the user chose (one of `buttons`;
    // `defaultAnswer` is the one a closed box gives).
    virtual MsgAnswer ShowMessage(const std::string& text, const std::string& caption, MsgButtons buttons,
                                  MsgIcon icon, MsgAnswer defaultAnswer) = 0;
    // Shows the popup menu where the user asked for it (`screen`: the layer's point) and returns the
    // command the user chose, 0 when the menu was dismissed. A front end without menus dismisses it.
    virtual int TrackPopupMenu(const PopupMenu& /*menu*/, Point /*screen*/) { return 0; }
    // Runs long work (a calculation, a report) and returns when it is done. A screen runs it beside its
    // windows, which keep answering the window system and show the work's progress under `title`, while
    // nothing the user does reaches the layer; message boxes and dialogs the work opens are shown as usual.
    // Without a screen the work runs in place.
    virtual void RunBeside(const std::string& /*title*/, const std::function<void()>& work) { work(); }
};

// The installed front end (null: none). The caller keeps it alive while it is installed.
void SetFrontEnd(FrontEnd* frontEnd);
FrontEnd* GetFrontEnd();

// The work through the installed front end (FrontEnd::RunBeside), in place without one.
void RunBeside(const std::string& title, const std::function<void()>& work);

}  // namespace ui
