#pragma once
// The exports of the module library that a command-line host of the input
// dialog uses, bound by name, and one call of the host protocol.

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "tools/kelf/modul_bibliothek.h"

namespace kelf {

using U32 = std::uint32_t;

// The exports of the module that a host uses here.
struct Modul {
    U32 (*docOpen)(const char*) = nullptr;
    int (*docSave)(U32) = nullptr;
    int (*docSaveAs)(U32, const char*) = nullptr;
    int (*docClose)(U32) = nullptr;
    int (*interfaceFunc)(U32) = nullptr;
    U32 (*docNew)() = nullptr;
    U32 (*docRoot)(U32) = nullptr;
    U32 (*elementAdd)(U32, const char*) = nullptr;
    int (*setText)(U32, const char*, const char*) = nullptr;
    int (*setInt)(U32, const char*, int) = nullptr;
    U32 (*hostWindowNew)() = nullptr;
    int (*release)(U32) = nullptr;
    int (*windowShow)(U32, int) = nullptr;
    int (*selectTab)(U32, int) = nullptr;
    int (*currentTab)(U32) = nullptr;
    int (*setProjectFolder)(U32, const char*) = nullptr;
    int (*dlgSetText)(U32, int, const char*) = nullptr;
    int (*dlgClick)(U32, int) = nullptr;
    int (*dlgSetCell)(U32, int, int, int, const char*) = nullptr;
    int (*dlgCellMenu)(U32, int, int, int, const char*) = nullptr;
    int (*dlgPendingChecks)(U32) = nullptr;
    int (*dlgSelect)(U32, int, const char*) = nullptr;
    int (*dlgSelectTree)(U32, int, const char*) = nullptr;
    int (*messageAnswer)(const char*) = nullptr;
    int (*messageUnanswered)(char*, int) = nullptr;
    int (*modalScript)(const char*, const char*, int) = nullptr;
    int (*modalScriptFailure)(char*, int) = nullptr;
    int (*modalScriptUnplayed)(char*, int) = nullptr;
    int (*previewCommand)(U32, int) = nullptr;
    int (*previewClick)(U32, double, double) = nullptr;
    int (*previewDoubleClick)(U32, double, double) = nullptr;
    int (*previewKey)(U32, int) = nullptr;
    int (*previewMenu)(U32, int) = nullptr;
    int (*previewTab)(U32, int) = nullptr;
    int (*previewCurrentTab)(U32) = nullptr;
    U32 (*tipCallbackNew)(void (*)(const char*, void*), void*) = nullptr;
    int (*checkTree)(U32, int, const char*) = nullptr;
    int (*editorType)(U32, const char*) = nullptr;
    int (*editorKey)(U32, const char*) = nullptr;
    int (*editorCommand)(U32, int) = nullptr;
    int (*editorSelect)(U32, const char*) = nullptr;
    int (*editorMenu)(U32, const char*) = nullptr;
    // Optional: the checks run in the dialog that were not fulfilled (one line each).
    const char* (*checksNotFulfilled)() = nullptr;

    bool Binden(const ModulBibliothek& lib) {
        const auto f = [&lib](auto& ziel, const char* name) {
            ziel = lib.Funktion<std::remove_reference_t<decltype(ziel)>>(name);
            return ziel != nullptr;
        };
        f(checksNotFulfilled, "kelfChecksNotFulfilled");
        return f(docOpen, "kelfDocOpen") && f(docSave, "kelfDocSave") && f(docSaveAs, "kelfDocSaveAs") &&
               f(docClose, "kelfDocClose") && f(interfaceFunc, "interfaceFunc") && f(docNew, "kelfDocNew") &&
               f(docRoot, "kelfDocRoot") && f(elementAdd, "kelfElementAdd") &&
               f(setText, "kelfElementSetText") && f(setInt, "kelfElementSetInt") &&
               f(hostWindowNew, "kelfHostWindowNew") && f(release, "kelfObjectRelease") &&
               f(windowShow, "kelfWindowShow") && f(selectTab, "kelfDlgSelectTab") &&
               f(currentTab, "kelfDlgCurrentTab") && f(setProjectFolder, "kelfDlgSetProjectFolder") &&
               f(dlgSetText, "kelfDlgSetText") && f(dlgClick, "kelfDlgClick") &&
               f(dlgSetCell, "kelfDlgSetCell") && f(dlgCellMenu, "kelfDlgCellMenu") &&
               f(dlgPendingChecks, "kelfDlgPendingChecks") && f(dlgSelect, "kelfDlgSelect") &&
               f(dlgSelectTree, "kelfDlgSelectTree") && f(messageAnswer, "kelfMessageAnswer") &&
               f(messageUnanswered, "kelfMessageUnanswered") && f(modalScript, "kelfModalScriptAt") &&
               f(modalScriptFailure, "kelfModalScriptFailure") &&
               f(modalScriptUnplayed, "kelfModalScriptUnplayed") && f(previewCommand, "kelfPreviewCommand") &&
               f(previewClick, "kelfPreviewClick") && f(previewDoubleClick, "kelfPreviewDoubleClick") &&
               f(previewKey, "kelfPreviewKey") && f(previewMenu, "kelfPreviewMenu") &&
               f(previewTab, "kelfPreviewTab") && f(previewCurrentTab, "kelfPreviewCurrentTab") &&
               f(tipCallbackNew, "kelfTipCallbackNew") && f(checkTree, "kelfDlgCheckTree") &&
               f(editorType, "kelfEditorType") && f(editorKey, "kelfEditorKey") &&
               f(editorCommand, "kelfEditorCommand") && f(editorSelect, "kelfEditorSelect") &&
               f(editorMenu, "kelfEditorMenu");
    }

    // One call of the protocol: the action with its (type, value) parameters.
    int Ruf(const char* aktion, const std::vector<std::pair<const char*, U32>>& parameter) const {
        const U32 doc = docNew();
        const U32 root = docRoot(doc);
        setText(root, "action", aktion);
        setInt(root, "numOfParams", static_cast<int>(parameter.size()));
        for (std::size_t i = 0; i < parameter.size(); ++i) {
            const U32 p = elementAdd(root, "param");
            setText(p, "num", std::to_string(i).c_str());
            setText(p, "type", parameter[i].first);
            setInt(p, "value", static_cast<int>(parameter[i].second));
        }
        const int r = interfaceFunc(doc);
        docClose(doc);
        return r;
    }
};

// OhneOk: a script ended without saying "ok" or "cancel" (exit code kOhneOk).
enum class Ausgang { Ok, Abbruch, OhneOk, Fehler };
inline constexpr int kOhneOk = 4;

// Whether a position that does not exist yet may be started: `kelf edit` starts it empty, as the
// host's new document, and writes it only on Ok; the other hosts need an existing position.
enum class NeuePosition { Nein, Erlaubt };

// What every command-line host of the input dialog does around its work: opens the position (with
// NeuePosition::Erlaubt a path where no file is starts a new, empty one), makes the input dialog and
// its preview in a host window, shows the dialog and sets the data; runs `arbeit` (host window,
// dialog, preview); on Ok takes the data back and saves the position; releases everything. Returns
// the exit code: 0 saved on Ok or left unchanged on Abbruch (a new position is then not written), 1
// failed (the reason on `err`; nothing saved). With MeldungenBeimSpeichern::Pruefen (a script) a
// box with only an OK button that taking the data back showed (a field that refused, as it lost the
// focus, what the script typed last) fails the run as a line would: nothing is saved.
enum class MeldungenBeimSpeichern { Zeigen, Pruefen };
int BearbeitePosition(const Modul& m, const std::string& path, std::ostream& err,
                      const std::function<Ausgang(U32 host, U32 dlg, U32 vorschau)>& arbeit,
                      NeuePosition neu = NeuePosition::Nein,
                      MeldungenBeimSpeichern meldungen = MeldungenBeimSpeichern::Zeigen);
// The same for a script (`kelf input`): an existing position, its boxes checked on taking the data back.
inline int BearbeitePositionPerSkript(const Modul& m, const std::string& path, std::ostream& err,
                                      const std::function<Ausgang(U32 host, U32 dlg, U32 vorschau)>& arbeit) {
    return BearbeitePosition(m, path, err, arbeit, NeuePosition::Nein, MeldungenBeimSpeichern::Pruefen);
}

}  // namespace kelf
