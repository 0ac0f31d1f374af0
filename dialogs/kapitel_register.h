#pragma once
// The chapters of the main input dialog, by tab, and where they come from.
//
// The main dialog (CKelfDlg) shows ten pages on ten tabs. A chapter built in
// another part of the module registers a factory for its tab here (usually
// through a ScopedKapitel that lives as long as the library); the main dialog
// asks the register for each tab when it is constructed (a tab without a
// chapter is a fault of the build). Registration is by tab index, which is
// also the index of the chapter's annotation, help topic and tip file.

#include <functional>
#include <map>
#include <memory>

#include "dialogs/kelf_dlg_base.h"

// Tab indices of the main dialog.
enum KelfTab : int {
    kTabVortext = 0,  // variable definitions (preamble)
    kTabSteuerwerte = 1,
    kTabSystem = 2,
    kTabAuflager = 3,
    kTabBettung = 4,
    kTabBelastung = 5,
    kTabErgebnisse = 6,
    kTabNachweise = 7,
    kTabDurchstanzen = 8,
    kTabAusgabe = 9,
    kAnzahlTabs = 10,
};

using KapitelFabrik = std::function<std::unique_ptr<CKelfDlgBase>()>;

class KapitelRegister {
public:
    static KapitelRegister& instance();

    // Replaces the factory of the tab; an index outside 0..9 is ignored.
    void Register(int tab, KapitelFabrik fabrik);
    void Unregister(int tab) { m_fabriken.erase(tab); }
    // A new page for the tab, or null when none is registered.
    std::unique_ptr<CKelfDlgBase> Erzeuge(int tab) const;

private:
    std::map<int, KapitelFabrik> m_fabriken;
};

// Registers a chapter for the life of the object.
class ScopedKapitel {
public:
    ScopedKapitel(int tab, KapitelFabrik fabrik) : m_tab(tab) {
        KapitelRegister::instance().Register(tab, std::move(fabrik));
    }
    ~ScopedKapitel() { KapitelRegister::instance().Unregister(m_tab); }
    ScopedKapitel(const ScopedKapitel&) = delete;
    ScopedKapitel& operator=(const ScopedKapitel&) = delete;

private:
    int m_tab;
};
