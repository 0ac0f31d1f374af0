#include "host/modal_skript_exports.h"

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ui/common_dialogs.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/modal_runner.h"

#define KELF_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

struct Aktion {
    std::string befehl;
    int id = 0;
    std::string text;
};

bool Lies(const std::string& zeilen, std::vector<Aktion>& aus) {
    std::istringstream in(zeilen);
    std::string zeile;
    while (std::getline(in, zeile)) {
        std::istringstream z(zeile);
        Aktion a;
        if (!(z >> a.befehl) || a.befehl[0] == '#') continue;
        if (a.befehl == "set" || a.befehl == "press") {
            if (!(z >> a.id)) return false;
            std::getline(z >> std::ws, a.text);
        } else if (a.befehl == "file") {
            std::getline(z >> std::ws, a.text);
            if (a.text.empty()) return false;
        } else if (a.befehl != "ok" && a.befehl != "cancel") {
            return false;
        }
        aus.push_back(std::move(a));
    }
    return true;
}

// The control of the id in the dialog or, for a property sheet, on its pages.
ui::Window* Steuerelement(const ui::Window& w, int id) {
    if (ui::Window* direkt = w.GetDlgItem(id)) return direkt;
    for (const ui::Window* kind : w.Children())
        if (ui::Window* tief = Steuerelement(*kind, id)) return tief;
    return nullptr;
}

// Carries out one action; false when it cannot be done.
bool Tue(ui::Dialog& d, const Aktion& a) {
    if (a.befehl == "ok") return d.ClickOK(), true;
    if (a.befehl == "cancel") return d.ClickCancel(), true;
    if (a.befehl == "file") {
        // The path the user picks or types in a file dialog.
        auto* datei = dynamic_cast<ui::FileDialog*>(&d);
        if (datei == nullptr) return false;
        datei->SetPathName(a.text);
        return true;
    }
    ui::Window* w = Steuerelement(d, a.id);
    if (w == nullptr) return false;
    if (a.befehl == "press") {
        auto* knopf = dynamic_cast<ui::Button*>(w);
        if (knopf == nullptr) return false;
        knopf->Click();
        return true;
    }
    if (auto* edit = dynamic_cast<ui::Edit*>(w)) {
        edit->TypeText(a.text);
    } else if (auto* liste = dynamic_cast<ui::ComboBox*>(w)) {
        const int i = liste->FindStringExact(-1, a.text);
        if (i < 0) return false;
        liste->SelectByUser(i);
    } else {
        w->SetWindowText(a.text);
    }
    return true;
}

}  // namespace

KELF_EXPORT int kelfModalScript(const char* className, const char* lines) {
    try {
        if (className == nullptr || *className == '\0' || lines == nullptr) return 0;
        std::vector<Aktion> aktionen;
        if (!Lies(lines, aktionen)) return 0;
        ui::ModalRunner::instance().QueueScript(className, [aktionen](ui::Dialog& d) {
            for (const Aktion& a : aktionen) {
                if (d.IsEnded()) return;
                if (!Tue(d, a)) {
                    std::fprintf(stderr,
                                 "kelf: %s: \"%s %d\" ist nicht möglich, der Dialog wird abgebrochen\n",
                                 d.GetRuntimeClassName(), a.befehl.c_str(), a.id);
                    d.EndDialog(ui::IDCANCEL);
                    return;
                }
            }
        });
        return 1;
    } catch (...) {
        return 0;
    }
}
