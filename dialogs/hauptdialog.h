#pragma once
// The main input dialog as its chapter pages and sheets see it: which tab is
// shown, the switch to another chapter as the user would make it, the preview
// beside the dialog and the host's tip. A page finds it among its parent
// windows (Von); a page shown on its own has none and then does without.

#include <string>

#include "platform/ui/window.h"

class CKelfVorschau;

class IKelfHauptdialog {
public:
    virtual ~IKelfHauptdialog() = default;

    // The tab shown (KelfTab); -1 without tabs.
    virtual int AktiverTab() const = 0;
    // Shows the chapter of the tab, with the tab switch's storing and loading of the pages.
    virtual void ZeigeKapitel(int tab) = 0;
    // The preview the tab switch drives; null without one.
    virtual CKelfVorschau* Vorschau() const = 0;
    // Hands a chapter's tip file to the host; nothing while the host shows none.
    virtual void ZeigeTipp(const std::string& pfad) const = 0;

    // The main dialog among the window's parents; null when it has none.
    static IKelfHauptdialog* Von(const ui::Window* fenster) {
        for (ui::Window* w = fenster != nullptr ? fenster->GetParent() : nullptr; w != nullptr;
             w = w->GetParent())
            if (auto* dialog = dynamic_cast<IKelfHauptdialog*>(w)) return dialog;
        return nullptr;
    }
};
