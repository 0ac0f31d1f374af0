/*
 * Brings an opened dialog to its end and records how that happened. Run uses the first source it
 * finds, in the order queued script, class script, front end, dialog default, and cancels whatever
 * is still open afterwards.
 */
#include "platform/ui/modal_runner.h"

#include "platform/ui/dialog.h"
#include "platform/ui/front_end.h"

namespace ui {

ModalRunner& ModalRunner::instance() {
    static ModalRunner r;
    return r;
}

void ModalRunner::Clear() {
    scripts_.clear();
    queued_.clear();
    records_.clear();
}

void ModalRunner::Run(Dialog& dlg) {
    ++depth_;
    Record rec;
    rec.className = dlg.GetRuntimeClassName();
    rec.caption = dlg.GetWindowText();
    Script script;
    auto q = queued_.find(rec.className);
    if (q != queued_.end() && !q->second.empty()) {
        // Taken off the queue before it plays, so a nested dialog of the same class gets the next
        // script, not this one again.
        script = std::move(q->second.front());
        q->second.pop_front();
    } else if (auto s = scripts_.find(rec.className); s != scripts_.end()) {
        script = s->second;
    }
    if (script) {
        rec.scripted = true;
        script(dlg);
    } else if (FrontEnd* screen = GetFrontEnd()) {
        screen->RunModal(dlg);
    } else if (dlg.GetModalDefault() == IDOK) {
        dlg.ClickOK();
    } else {
        dlg.ClickCancel();
    }
    if (!dlg.IsEnded()) {
        rec.forcedCancel = true;
        dlg.EndDialog(IDCANCEL);
    }
    rec.result = dlg.GetResult();
    // Nested runs finish first, so their records stand before that of the dialog that opened them.
    records_.push_back(rec);
    --depth_;
}

}  // namespace ui
