#include "host/modal_skript_exports.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "chapters/belastung/kelf_as_setzen.h"
#include "foundation/expr/number_text.h"
#include "foundation/grid/typed_grid_ctrl.h"
#include "host/auswahl_eingabe.h"
#include "host/seiten_skript_exports.h"
#include "host/zellen_eingabe.h"
#include "platform/ui/common_dialogs.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/modal_runner.h"
#include "platform/ui/property_sheet.h"
#include "platform/ui/tree_ctrl.h"

#define KELF_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

struct Aktion {
    std::string befehl;
    int id = 0;
    int zeile = 0;
    int spalte = 0;
    std::string text;
    int zeilennummer = 0;  // within the script's lines, for the host's message
};

// The first action since the host last asked that could not be carried out.
struct Fehlschlag {
    int zeile = 0;
    std::string text;
};
Fehlschlag& ErsterFehlschlag() {
    static Fehlschlag f;
    return f;
}

// The next word of the line as a whole number: "14O14" is no control 14.
bool Ganz(std::istringstream& z, int& wert) {
    std::string wort;
    if (!(z >> wort)) return false;
    const std::optional<int> zahl = ReadTypedInteger(wort);
    if (!zahl) return false;
    wert = *zahl;
    return true;
}

bool Lies(const std::string& zeilen, int ersteZeile, std::vector<Aktion>& aus) {
    std::istringstream in(zeilen);
    std::string zeile;
    int nr = ersteZeile - 1;
    while (std::getline(in, zeile)) {
        ++nr;
        std::istringstream z(zeile);
        Aktion a;
        a.zeilennummer = nr;
        if (!(z >> a.befehl) || a.befehl[0] == '#') continue;
        if (a.befehl == "set" || a.befehl == "press" || a.befehl == "select" || a.befehl == "tree" ||
            a.befehl == "check") {
            if (!Ganz(z, a.id)) return false;
            std::getline(z >> std::ws, a.text);
        } else if (a.befehl == "file") {
            std::getline(z >> std::ws, a.text);
            if (a.text.empty()) return false;
        } else if (a.befehl == "cell") {
            if (!Ganz(z, a.id) || !Ganz(z, a.zeile) || !Ganz(z, a.spalte)) return false;
            std::getline(z >> std::ws, a.text);
        } else if (a.befehl != "ok" && a.befehl != "cancel") {
            return false;
        }
        aus.push_back(std::move(a));
    }
    return true;
}

// The control of the id in the dialog or, for a property sheet, on its pages: the page shown
// first, since pages may use the same ids.
ui::Window* Steuerelement(const ui::Window& w, int id) {
    if (ui::Window* direkt = w.GetDlgItem(id)) return direkt;
    if (const auto* sheet = dynamic_cast<const ui::PropertySheet*>(&w))
        if (const ui::PropertyPage* seite = sheet->GetActivePage(); seite != nullptr && seite->IsWindow())
            if (ui::Window* gezeigt = seite->GetDlgItem(id)) return gezeigt;
    for (const ui::Window* kind : w.Children())
        if (ui::Window* tief = Steuerelement(*kind, id)) return tief;
    return nullptr;
}

// Why a dialog did not take OK, as far as it shows it (a value marked as not enough).
std::string WarumNichtOk(const ui::Dialog& d) {
    if (const auto* bewehrung = dynamic_cast<const CKelfAsSetzen*>(&d)) {
        if (std::string text = bewehrung->FehlendeBewehrung(); !text.empty()) return text;
        if (!bewehrung->AbgelehnteLage().empty()) return bewehrung->AbgelehnteLage();
    }
    return "der Dialog nimmt die Eingabe nicht an";
}

// Carries out one action; false (with the reason) when it cannot be done.
bool Tue(ui::Dialog& d, const Aktion& a, std::string& grund) {
    if (a.befehl == "ok") return d.ClickOK(), true;
    if (a.befehl == "cancel") return d.ClickCancel(), true;
    if (a.befehl == "file") {
        // The path the user picks or types in a file dialog.
        auto* datei = dynamic_cast<ui::FileDialog*>(&d);
        if (datei == nullptr) {
            grund = "kein Dateidialog";
            return false;
        }
        datei->SetPathName(a.text);
        return true;
    }
    ui::Window* w = Steuerelement(d, a.id);
    if (w == nullptr) {
        grund = "kein Steuerelement";
        return false;
    }
    if (a.befehl == "select") return EintragWaehlen(*w, a.text, grund);
    if (a.befehl == "tree") return BaumpfadWaehlen(*w, a.text, grund);
    if (a.befehl == "check") {
        // The entry found as "tree" finds it (by its text, or the one start of a text), then its box clicked.
        auto* baum = dynamic_cast<ui::TreeCtrl*>(w);
        if (baum == nullptr) {
            grund = "kein Baum";
            return false;
        }
        if (!BaumpfadWaehlen(*baum, a.text, grund)) return false;
        std::vector<std::string> teile;
        for (ui::HTREEITEM h = baum->GetSelectedItem(); h != 0; h = baum->GetParentItem(h))
            teile.push_back(baum->GetItemText(h));
        std::string pfad;
        for (auto t = teile.rbegin(); t != teile.rend(); ++t) pfad += (pfad.empty() ? "" : "\\") + *t;
        grund = KreuzeAn(*baum, pfad);
        return grund.empty();
    }
    if (a.befehl == "cell") {
        auto* grid = dynamic_cast<CTypedGridCtrl*>(w);
        if (grid != nullptr && ZelleEingeben(*grid, GridZeileAusSkript(*grid, a.zeile), a.spalte, a.text))
            return true;
        grund = grid == nullptr ? "keine Tabelle" : "keine solche Zelle oder kein Eintrag \"" + a.text + "\"";
        return false;
    }
    if (a.befehl == "press") {
        auto* knopf = dynamic_cast<ui::Button*>(w);
        if (knopf == nullptr) {
            grund = "keine Schaltfläche";
            return false;
        }
        knopf->Click();
        return true;
    }
    return TextEingeben(*w, a.text, grund);
}

}  // namespace

KELF_EXPORT int kelfModalScript(const char* className, const char* lines) {
    return kelfModalScriptAt(className, lines, 1);
}

KELF_EXPORT int kelfModalScriptAt(const char* className, const char* lines, int firstLine) {
    try {
        if (className == nullptr || *className == '\0' || lines == nullptr || firstLine < 1) return 0;
        std::vector<Aktion> aktionen;
        if (!Lies(lines, firstLine, aktionen)) return 0;
        ui::ModalRunner::instance().QueueScript(className, [aktionen](ui::Dialog& d) {
            // An "ok" the dialog did not take (it stays open: OK disabled, a value marked as not
            // enough). The lines after it may mend the input or cancel; a dialog still open at the
            // block's end would be cancelled, and what the script meant lost without a word.
            const Aktion* okAbgelehnt = nullptr;
            std::string okGrund;
            for (const Aktion& a : aktionen) {
                if (d.IsEnded()) return;
                std::string grund;
                const bool getan = Tue(d, a, grund);
                if (getan && a.befehl == "ok" && !d.IsEnded()) {
                    okAbgelehnt = &a;
                    okGrund = WarumNichtOk(d);
                }
                if (!getan) {
                    Fehlschlag& f = ErsterFehlschlag();
                    if (f.zeile == 0) {
                        std::string was = a.befehl;
                        if (a.befehl != "ok" && a.befehl != "cancel" && a.befehl != "file")
                            was.append(" ").append(std::to_string(a.id));
                        if (a.befehl == "cell")
                            was.append(" ")
                                .append(std::to_string(a.zeile))
                                .append(" ")
                                .append(std::to_string(a.spalte));
                        if (!a.text.empty()) was.append(" ").append(a.text);
                        f = {a.zeilennummer, std::string(d.GetRuntimeClassName()) + ": \"" + was +
                                                 "\" ist nicht möglich (" + grund +
                                                 "), der Dialog wurde abgebrochen"};
                    }
                    d.EndDialog(ui::IDCANCEL);
                    return;
                }
            }
            if (okAbgelehnt != nullptr && !d.IsEnded()) {
                if (Fehlschlag& f = ErsterFehlschlag(); f.zeile == 0)
                    f = {okAbgelehnt->zeilennummer, std::string(d.GetRuntimeClassName()) +
                                                        ": \"ok\" ist nicht möglich (" + okGrund +
                                                        "), der Dialog wurde abgebrochen"};
                d.EndDialog(ui::IDCANCEL);
            }
        });
        return 1;
    } catch (...) {
        return 0;
    }
}

namespace {
void Kopiere(const std::string& quelle, char* text, int size) {
    if (text == nullptr || size <= 0) return;
    const auto n = std::min<std::size_t>(quelle.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(text, quelle.data(), n);
    text[n] = '\0';
}
}  // namespace

KELF_EXPORT int kelfModalScriptFailure(char* text, int size) {
    const Fehlschlag f = std::exchange(ErsterFehlschlag(), Fehlschlag{});
    Kopiere(f.text, text, size);
    return f.zeile;
}

KELF_EXPORT int kelfModalScriptUnplayed(char* text, int size) {
    const std::vector<std::string> offen = ui::ModalRunner::instance().Unplayed();
    Kopiere(offen.empty() ? std::string() : offen.front(), text, size);
    return static_cast<int>(offen.size());
}
