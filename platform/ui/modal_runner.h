#pragma once
// How modal dialogs "run" without a screen.
//
// Dialog::DoModal creates the dialog and hands it to the runner. The runner
// plays the script registered for the dialog's run-time class name: the script
// works the controls (types texts, clicks buttons, opens nested dialogs) and
// ends with OK or Cancel (ClickOK / ClickCancel / EndDialog). Without a script
// (the command line) the runner takes the dialog's default: OK for a dialog
// that only informs, Cancel for one whose OK would change data. A dialog that
// is still open after its script or default (a failed validation) is ended
// with Cancel, so that a run never hangs; the record says so. With a screen
// front end installed (front_end.h) a dialog without a script is shown to the
// user instead of taking its default.

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ui {

class Dialog;

class ModalRunner {
public:
    using Script = std::function<void(Dialog&)>;

    struct Record {
        std::string className;
        std::string caption;
        int result = 0;
        bool scripted = false;
        bool forcedCancel = false;  // still open after its script or default
    };

    static ModalRunner& instance();

    // A script used for every run of the class (until cleared).
    void SetScript(const std::string& className, Script script) { scripts_[className] = std::move(script); }
    // A script used for the next run of the class only; queued scripts go first.
    void QueueScript(const std::string& className, Script script) {
        queued_[className].push_back(std::move(script));
    }
    void Clear();
    // The classes of queued scripts that no dialog has taken yet, one entry a script.
    std::vector<std::string> Unplayed() const {
        std::vector<std::string> klassen;
        for (const auto& [klasse, skripte] : queued_) klassen.insert(klassen.end(), skripte.size(), klasse);
        return klassen;
    }
    const std::vector<Record>& Records() const { return records_; }
    int Depth() const { return depth_; }

    // Runs an open dialog until it ends; called by Dialog::DoModal.
    void Run(Dialog& dlg);

private:
    std::map<std::string, Script> scripts_;
    std::map<std::string, std::deque<Script>> queued_;
    std::vector<Record> records_;
    int depth_ = 0;
};

// Clears the runner's scripts and records for the life of the object; for tests.
class ScopedModalScripts {
public:
    ScopedModalScripts() { ModalRunner::instance().Clear(); }
    ~ScopedModalScripts() { ModalRunner::instance().Clear(); }
    ScopedModalScripts(const ScopedModalScripts&) = delete;
    ScopedModalScripts& operator=(const ScopedModalScripts&) = delete;
};

}  // namespace ui
