/*
 * Offers the module's one session to a host as plain C functions that exchange numbers and
 * zero-terminated texts. A host builds a call document, passes it to interfaceFunc, uses the id it
 * gets back with the dialog functions and finally gives that id to kelfObjectRelease. Another
 * group of functions works the dialog as a user would, by control id, so that a script can fill it
 * in. Each function runs its body through Geschuetzt, which keeps C++ exceptions from crossing the
 * C boundary. Answers to message boxes are queued, so they must be given before the step that
 * raises the box.
 */
#include "host/interface_exports.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "dialogs/kapitel_register.h"
#include "foundation/grid/typed_grid_ctrl.h"
#include "host/auswahl_eingabe.h"
#include "host/host_objekte.h"
#include "host/host_sitzung.h"
#include "host/unbeantwortete_meldungen.h"
#include "host/zellen_eingabe.h"
#include "platform/qxdom/qxdom.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_service.h"

// C linkage keeps the names unmangled, so a host can look them up by name; the attribute exports
// them even if the library is built with hidden symbols.
#define KELF_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// The type of `fehler` fixes the result type: 0u for ids and handles, 0 or -1 for int results.
// Choose a value the caller can tell from success, because the exception itself is dropped without
// a message.
template <class F, class R>
R Geschuetzt(F f, R fehler) {
    try {
        return f();
    } catch (...) {
        return fehler;
    }
}

// Building a std::string from a null pointer is undefined, so null is turned into an empty text
// here.
std::string Text(const char* t) {
    return t == nullptr ? std::string() : std::string(t);
}

// Moves the object to the heap and gives it to the session's table; the host holds only the id and
// must release it with kelfObjectRelease.
template <class T>
std::uint32_t Neu(T objekt) {
    return ModulSitzung().Objekte().Add(std::make_unique<T>(std::move(objekt)));
}

// The control of the id in the shown page of the dialog, else the dialog's own.
ui::Window* Steuerelement(CKelfDlg& dlg, int id) {
    // The shown page comes first, so its control wins if the dialog has one with the same id.
    // Controls on other pages are not found: a script has to call kelfDlgSelectTab before it
    // addresses them.
    if (CKelfDlgBase* seite = dlg.Seite(dlg.AktiverTab()))
        if (ui::Window* w = seite->GetDlgItem(id)) return w;
    return dlg.GetDlgItem(id);
}

}  // namespace

// An exception gives 0, the same answer as a refused call.
KELF_EXPORT int interfaceFunc(std::uint32_t callDoc) {
    return Geschuetzt([&] { return ModulSitzung().Aufruf(callDoc); }, 0);
}

// The result is a document handle, not an id of the session's table, so kelfObjectRelease is not
// the function for it.
KELF_EXPORT std::uint32_t kelfDocNew(void) {
    return Geschuetzt([] { return QXDOM_CreateDoc(""); }, 0u);
}

KELF_EXPORT std::uint32_t kelfDocRoot(std::uint32_t doc) {
    return Geschuetzt([&] { return QXDOM_GetRootElement(doc); }, 0u);
}

KELF_EXPORT std::uint32_t kelfElementAdd(std::uint32_t parent, const char* name) {
    return Geschuetzt([&] { return name == nullptr ? 0u : QXDOM_AddChildElement(parent, name); }, 0u);
}

// A null text is written as an empty one, while a null attribute name is refused with 0.
KELF_EXPORT int kelfElementSetText(std::uint32_t element, const char* attr, const char* text) {
    return Geschuetzt([&] { return attr == nullptr ? 0 : QXDOM_SetString(element, attr, Text(text)); }, 0);
}

KELF_EXPORT int kelfElementSetInt(std::uint32_t element, const char* attr, int value) {
    return Geschuetzt([&] { return attr == nullptr ? 0 : QXDOM_SetInt(element, attr, value); }, 0);
}

KELF_EXPORT std::uint32_t kelfHostWindowNew(void) {
    return Geschuetzt(
        [] {
            // The window is created inside its final heap object. Moving the pointer into the
            // table leaves its address unchanged, which matters because module windows take it as
            // their parent.
            auto f = std::make_unique<HostFenster>();
            f->fenster.CreateWindow(nullptr, 0, "Host", {0, 0, 1024, 768}, ui::WS_VISIBLE);
            return ModulSitzung().Objekte().Add(std::move(f));
        },
        0u);
}

// The text is copied, so the caller may free its buffer after the call.
KELF_EXPORT std::uint32_t kelfTextNew(const char* text) {
    return Geschuetzt(
        [&] {
            HostText t;
            t.text = Text(text);
            return Neu(std::move(t));
        },
        0u);
}

KELF_EXPORT int kelfTextSet(std::uint32_t text, const char* value) {
    return Geschuetzt(
        [&] {
            auto* t = ModulSitzung().Objekte().Finde<HostText>(text);
            if (t == nullptr) return 0;
            t->text = Text(value);
            return 1;
        },
        0);
}

// Returns the full length in bytes without the terminating zero, even if the copy was cut, and -1
// for an unknown id. A caller can ask with a null buffer first and then provide the length plus
// one.
KELF_EXPORT int kelfTextGet(std::uint32_t text, char* buffer, int capacity) {
    return Geschuetzt(
        [&] {
            const auto* t = ModulSitzung().Objekte().Finde<HostText>(text);
            if (t == nullptr) return -1;
            if (buffer != nullptr && capacity > 0) {
                // One byte is kept for the terminating zero: a text of 10 bytes with a capacity of
                // 4 copies 3 bytes, puts the zero at index 3 and still returns 10.
                const std::size_t n = std::min(t->text.size(), static_cast<std::size_t>(capacity - 1));
                std::memcpy(buffer, t->text.data(), n);
                buffer[n] = '\0';
            }
            return static_cast<int>(t->text.size());
        },
        -1);
}

KELF_EXPORT std::uint32_t kelfExportListNew(void) {
    return Geschuetzt([] { return Neu(HostExportListe{}); }, 0u);
}

KELF_EXPORT int kelfExportListAdd(std::uint32_t list, const char* first, const char* second) {
    return Geschuetzt(
        [&] {
            auto* l = ModulSitzung().Objekte().Finde<HostExportListe>(list);
            if (l == nullptr) return 0;
            l->eintraege.emplace_back(Text(first), Text(second));
            return 1;
        },
        0);
}

// -1 marks an unknown id, so that it differs from the 0 of an empty list, which is what
// "CanExportTo" leaves behind.
KELF_EXPORT int kelfExportListCount(std::uint32_t list) {
    return Geschuetzt(
        [&] {
            const auto* l = ModulSitzung().Objekte().Finde<HostExportListe>(list);
            return l == nullptr ? -1 : static_cast<int>(l->eintraege.size());
        },
        -1);
}

// This only creates the object; tips reach the function once the id was passed to
// "RegisterShowRtfTip". The context is handed back unchanged, so whatever it points to must live
// as long as the callback can be called.
KELF_EXPORT std::uint32_t kelfTipCallbackNew(void (*function)(const char* path, void* context),
                                             void* context) {
    return Geschuetzt(
        [&] {
            if (function == nullptr) return 0u;
            HostTipRueckruf r;
            r.funktion = function;
            r.kontext = context;
            return Neu(std::move(r));
        },
        0u);
}

// The window id is stored unchecked; "PreTranslateMessage" looks it up as an input dialog, then as
// a preview. The message stays in the table until it is released, so one object can be sent
// repeatedly.
KELF_EXPORT std::uint32_t kelfKeyMessageNew(int key, std::uint32_t window) {
    return Geschuetzt(
        [&] {
            HostNachricht n;
            n.taste = key;
            n.fenster = window;
            return Neu(std::move(n));
        },
        0u);
}

// Serves every kind of object in the table. Releasing an input dialog leaves its previews alive
// but without a model; a second release of the same id gives 0.
KELF_EXPORT int kelfObjectRelease(std::uint32_t id) {
    return Geschuetzt([&] { return ModulSitzung().Freigeben(id) ? 1 : 0; }, 0);
}

KELF_EXPORT int kelfWindowShow(std::uint32_t window, int show) {
    return Geschuetzt(
        [&] {
            // Only input dialogs and previews are looked up, so the id of a host window gives 0.
            ui::Window* w = ModulSitzung().EingabeDialog(window);
            if (w == nullptr) w = ModulSitzung().Vorschau(window);
            if (w == nullptr || !w->IsWindow()) return 0;
            w->ShowWindow(show != 0);
            return 1;
        },
        0);
}

KELF_EXPORT int kelfDlgSelectTab(std::uint32_t dialog, int tab) {
    return Geschuetzt(
        [&] {
            CKelfDlg* dlg = ModulSitzung().EingabeDialog(dialog);
            // Valid tabs run from 0 to the item count minus one: with five tabs, 4 selects the
            // last and 5 is refused.
            if (dlg == nullptr || dlg->Tabs() == nullptr || tab < 0 || tab >= dlg->Tabs()->GetItemCount())
                return 0;
            dlg->SelectTab(tab, dlg->Tabs());
            return 1;
        },
        0);
}

KELF_EXPORT int kelfDlgCurrentTab(std::uint32_t dialog) {
    return Geschuetzt(
        [&] {
            CKelfDlg* dlg = ModulSitzung().EingabeDialog(dialog);
            // 0 is the first tab, so a missing dialog is reported as -1.
            return dlg == nullptr ? -1 : dlg->AktiverTab();
        },
        -1);
}

KELF_EXPORT int kelfDlgSetProjectFolder(std::uint32_t dialog, const char* folder) {
    return Geschuetzt(
        [&] {
            CKelfDlg* dlg = ModulSitzung().EingabeDialog(dialog);
            // An empty folder is refused like a null one, so a folder already set cannot be
            // cleared this way.
            if (dlg == nullptr || folder == nullptr || *folder == '\0') return 0;
            dlg->Model().SetProjectFolder(folder);
            return 1;
        },
        0);
}

KELF_EXPORT int kelfDlgSetText(std::uint32_t dialog, int controlId, const char* text) {
    return Geschuetzt(
        [&] {
            CKelfDlg* dlg = ModulSitzung().EingabeDialog(dialog);
            ui::Window* w = dlg == nullptr ? nullptr : Steuerelement(*dlg, controlId);
            // An unknown dialog or control ends with 0 and no line on standard error; only a text
            // the control refused gets its reason printed.
            if (w == nullptr) return 0;
            std::string grund;
            if (TextEingeben(*w, Text(text), grund)) return 1;
            std::fprintf(stderr, "kelf: %d: %s\n", controlId, grund.c_str());
            return 0;
        },
        0);
}

KELF_EXPORT int kelfDlgClick(std::uint32_t dialog, int controlId) {
    return Geschuetzt(
        [&] {
            CKelfDlg* dlg = ModulSitzung().EingabeDialog(dialog);
            auto* knopf =
                dlg == nullptr ? nullptr : dynamic_cast<ui::Button*>(Steuerelement(*dlg, controlId));
            // Null for an unknown dialog, an unknown control and a control that is no button
            // alike, since the cast fails for the last.
            if (knopf == nullptr) return 0;
            knopf->Click();
            return 1;
        },
        0);
}

KELF_EXPORT int kelfDlgSetCell(std::uint32_t dialog, int controlId, int row, int col, const char* text) {
    return Geschuetzt(
        [&] {
            CKelfDlg* dlg = ModulSitzung().EingabeDialog(dialog);
            auto* grid =
                dlg == nullptr ? nullptr : dynamic_cast<CTypedGridCtrl*>(Steuerelement(*dlg, controlId));
            // The script's row number is translated for this grid first, the column is passed on
            // as given. A control that is not a typed grid gives 0.
            return grid != nullptr && ZelleEingeben(*grid, GridZeileAusSkript(*grid, row), col, Text(text))
                       ? 1
                       : 0;
        },
        0);
}

// The checks the chapters hold back for their timers, run now: a script runs it after every line, as
// the timer would fire while a user moves on.
KELF_EXPORT int kelfDlgPendingChecks(std::uint32_t dialog) {
    return Geschuetzt(
        [&] {
            CKelfDlg* dlg = ModulSitzung().EingabeDialog(dialog);
            if (dlg == nullptr) return 0;
            // Goes through all chapters, not just the shown one, because a check may still be
            // waiting on a page the script has left; tabs without a page are skipped.
            for (int tab = 0; tab < kAnzahlTabs; ++tab)
                if (CKelfDlgBase* seite = dlg->Seite(tab)) seite->WartendePruefung();
            return 1;
        },
        0);
}

// A context-menu item of a grid cell, by its text or command id; the reason a choice was refused goes to
// standard error.
KELF_EXPORT int kelfDlgCellMenu(std::uint32_t dialog, int controlId, int row, int col, const char* item) {
    return Geschuetzt(
        [&] {
            CKelfDlg* dlg = ModulSitzung().EingabeDialog(dialog);
            auto* grid =
                dlg == nullptr ? nullptr : dynamic_cast<CTypedGridCtrl*>(Steuerelement(*dlg, controlId));
            // This text is printed if no grid was found; otherwise ZellenMenueWaehlen receives it
            // by reference and can put its own reason there.
            std::string grund = "keine Tabelle";
            if (grid != nullptr &&
                ZellenMenueWaehlen(*grid, GridZeileAusSkript(*grid, row), col, Text(item), grund))
                return 1;
            std::fprintf(stderr, "kelf: %d: %s\n", controlId, grund.c_str());
            return 0;
        },
        0);
}

// The reason a choice was refused goes to standard error, as the modal scripts' reasons do.
KELF_EXPORT int kelfDlgSelect(std::uint32_t dialog, int controlId, const char* text) {
    return Geschuetzt(
        [&] {
            CKelfDlg* dlg = ModulSitzung().EingabeDialog(dialog);
            ui::Window* w = dlg == nullptr ? nullptr : Steuerelement(*dlg, controlId);
            // Stands as the reason when the dialog or control is missing; EintragWaehlen can
            // replace it when it refuses the choice.
            std::string grund = "kein Steuerelement";
            if (w != nullptr && EintragWaehlen(*w, Text(text), grund)) return 1;
            std::fprintf(stderr, "kelf: %d: %s\n", controlId, grund.c_str());
            return 0;
        },
        0);
}

// Works like kelfDlgSelect, but `path` names an entry of a tree; a refusal returns 0 and prints
// its reason.
KELF_EXPORT int kelfDlgSelectTree(std::uint32_t dialog, int controlId, const char* path) {
    return Geschuetzt(
        [&] {
            CKelfDlg* dlg = ModulSitzung().EingabeDialog(dialog);
            ui::Window* w = dlg == nullptr ? nullptr : Steuerelement(*dlg, controlId);
            std::string grund = "kein Steuerelement";
            if (w != nullptr && BaumpfadWaehlen(*w, Text(path), grund)) return 1;
            std::fprintf(stderr, "kelf: %d: %s\n", controlId, grund.c_str());
            return 0;
        },
        0);
}

KELF_EXPORT int kelfMessageAnswer(const char* answer) {
    return Geschuetzt(
        [&] {
            // The comparison is exact and in lower case: "yes" is accepted, "Yes" returns 0 and
            // queues nothing.
            static const std::pair<const char*, ui::MsgAnswer> antworten[] = {
                {"yes", ui::MsgAnswer::Yes},      {"no", ui::MsgAnswer::No},
                {"ok", ui::MsgAnswer::Ok},        {"cancel", ui::MsgAnswer::Cancel},
                {"retry", ui::MsgAnswer::Retry},  {"abort", ui::MsgAnswer::Abort},
                {"ignore", ui::MsgAnswer::Ignore}};
            const std::string a = Text(answer);
            for (const auto& [name, wert] : antworten) {
                if (a != name) continue;
                ui::MessageService& s = ui::MessageService::instance();
                // The first accepted answer switches the message service to scripted mode; later
                // calls find it switched and only queue. The observer is set before the mode, so
                // the first scripted box is already recorded and printed with its answer.
                if (s.mode() != ui::MessageService::Mode::Scripted) {
                    s.setObserver([](const ui::MessageRecord& r) {
                        kelf::MeldungGezeigt(r);
                        std::fprintf(stderr, "%s\n[%s]\n", r.text.c_str(), ui::ToString(r.answer));
                    });
                    s.setMode(ui::MessageService::Mode::Scripted);
                }
                // Each call queues one answer, so a step that raises two boxes needs two calls
                // beforehand, in the order of the boxes.
                s.queueAnswer(wert);
                kelf::AntwortVorgemerkt();
                return 1;
            }
            return 0;
        },
        0);
}

// How many boxes with only an OK button, hints aside, nobody answered since the last call; the first one's
// text in `text` (cut to `size` bytes with its terminating zero).
KELF_EXPORT int kelfMessageUnanswered(char* text, int size) {
    return Geschuetzt(
        [&] {
            const std::vector<std::string> offen = kelf::UnbeantworteteMeldungen();
            if (text != nullptr && size > 0) {
                const std::string erste = offen.empty() ? std::string() : offen.front();
                // With a size of 8 and a first text of 20 bytes, 7 bytes and the zero are written.
                // The result still counts all unanswered boxes, and with none the buffer gets an
                // empty text.
                const auto n = std::min<std::size_t>(erste.size(), static_cast<std::size_t>(size - 1));
                std::memcpy(text, erste.data(), n);
                text[n] = '\0';
            }
            return static_cast<int>(offen.size());
        },
        0);
}
