#include "host/seiten_skript_exports.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "chapters/vortext/dlg_var_def.h"
#include "dialogs/editor/editor_commands.h"
#include "host/host_sitzung.h"
#include "host/kelf_dlg.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/tree_ctrl.h"

#define KELF_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

std::string Text(const char* t) {
    return t == nullptr ? std::string() : std::string(t);
}

// Runs `f`, which returns an empty text when done and the reason otherwise.
template <class F>
int Tue(const char* was, F f) {
    try {
        const std::string grund = f();
        if (grund.empty()) return 1;
        std::fprintf(stderr, "kelf: %s: %s\n", was, grund.c_str());
    } catch (...) {
        std::fprintf(stderr, "kelf: %s: interner Fehler\n", was);
    }
    return 0;
}

std::string_view Getrimmt(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

ui::HTREEITEM FindeItem(const ui::TreeCtrl& baum, const std::string& pfad) {
    ui::HTREEITEM eltern = ui::TVI_ROOT;
    ui::HTREEITEM item = 0;
    std::size_t von = 0;
    while (von <= pfad.size()) {
        const std::size_t bis = std::min(pfad.find('\\', von), pfad.size());
        const std::string_view teil = Getrimmt(std::string_view(pfad).substr(von, bis - von));
        item = 0;
        for (ui::HTREEITEM k = baum.GetChildItem(eltern); k != 0; k = baum.GetNextSiblingItem(k))
            if (Getrimmt(baum.GetItemText(k)) == teil) {
                item = k;
                break;
            }
        if (item == 0) return 0;
        eltern = item;
        von = bis + 1;
    }
    return item;
}

}  // namespace

bool Angekreuzt(const ui::TreeCtrl& baum, const std::string& pfad) {
    const ui::HTREEITEM item = FindeItem(baum, pfad);
    return item != 0 && baum.GetCheck(item);
}

std::string KreuzeAn(ui::TreeCtrl& baum, const std::string& pfad) {
    if ((baum.GetStyle() & ui::TVS_CHECKBOXES) == 0) return "der Baum hat keine Kästchen";
    const ui::HTREEITEM item = FindeItem(baum, pfad);
    if (item == 0) return "kein Eintrag \"" + pfad + "\"";
    baum.EnsureVisible(item);
    ui::Rect r;
    if (!baum.GetItemRect(item, r, true)) return "der Eintrag ist nicht sichtbar";
    const bool vorher = baum.GetCheck(item);
    // The check box lies left of the label.
    baum.SendLButtonDown({r.left - ui::TreeCtrl::kStateIconWidth / 2, (r.top + r.bottom) / 2});
    baum.SendLButtonUp({r.left - ui::TreeCtrl::kStateIconWidth / 2, (r.top + r.bottom) / 2});
    return baum.IsItem(item) && baum.GetCheck(item) == vorher ? "das Kästchen nimmt keine Eingabe an"
                                                              : std::string();
}

namespace {

// The editor of the variable-definition page when the dialog shows it.
std::string Editor(std::uint32_t dialog, SubDlg*& editor) {
    CKelfDlg* dlg = ModulSitzung().EingabeDialog(dialog);
    if (dlg == nullptr) return "kein Eingabedialog";
    auto* seite = dynamic_cast<DlgVarDef*>(dlg->Seite(kTabVortext));
    if (seite == nullptr || dlg->AktiverTab() != kTabVortext)
        return "der Rechendokument-Editor ist nicht gezeigt (tab 0)";
    if (!seite->Editor().IsWindow() || !seite->Editor().IsWindowVisible())
        return "der Rechendokument-Editor ist nicht gezeigt (Einstellung \"bWemo\")";
    editor = &seite->Editor();
    return {};
}

// UTF-8 to code points; false for a broken sequence.
bool CodePoints(const std::string& text, std::vector<char32_t>& aus) {
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        const int laenge = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (laenge == 0 || i + static_cast<std::size_t>(laenge) > text.size()) return false;
        char32_t cp = laenge == 1 ? b : b & (0x7F >> laenge);
        for (int k = 1; k < laenge; ++k) {
            const auto f = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((f & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (f & 0x3F);
        }
        aus.push_back(cp);
        i += static_cast<std::size_t>(laenge);
    }
    return true;
}

// "Shift+F5" into a key and its modifiers; false for an unknown name.
bool Taste(const std::string& name, int& taste, ui::Modifiers& mods) {
    std::string rest = name;
    for (;;) {
        const std::size_t plus = rest.find('+');
        if (plus == std::string::npos || plus + 1 == rest.size()) break;
        const std::string mod = rest.substr(0, plus);
        if (mod == "Shift")
            mods.shift = true;
        else if (mod == "Ctrl")
            mods.ctrl = true;
        else if (mod == "Alt")
            mods.alt = true;
        else
            return false;
        rest = rest.substr(plus + 1);
    }
    static const std::pair<const char*, int> namen[] = {
        {"Enter", ui::VK_RETURN}, {"Tab", ui::VK_TAB},   {"Escape", ui::VK_ESCAPE}, {"Delete", ui::VK_DELETE},
        {"Home", ui::VK_HOME},    {"End", ui::VK_END},   {"Left", ui::VK_LEFT},     {"Right", ui::VK_RIGHT},
        {"Up", ui::VK_UP},        {"Down", ui::VK_DOWN}, {"Back", ui::VK_BACK},     {"Space", ui::VK_SPACE}};
    for (const auto& [n, k] : namen)
        if (rest == n) return taste = k, true;
    if (rest.size() >= 2 && rest[0] == 'F') {
        int f = 0;
        const auto r = std::from_chars(rest.data() + 1, rest.data() + rest.size(), f);
        if (r.ec == std::errc() && r.ptr == rest.data() + rest.size() && f >= 1 && f <= 12)
            return taste = ui::VK_F1 + f - 1, true;
        return false;
    }
    if (rest.size() == 1 && std::isalnum(static_cast<unsigned char>(rest[0])) != 0)
        return taste = std::toupper(static_cast<unsigned char>(rest[0])), true;
    return false;
}

}  // namespace

KELF_EXPORT int kelfDlgCheckTree(std::uint32_t dialog, int controlId, const char* path) {
    return Tue("check", [&]() -> std::string {
        CKelfDlg* dlg = ModulSitzung().EingabeDialog(dialog);
        CKelfDlgBase* seite = dlg == nullptr ? nullptr : dlg->Seite(dlg->AktiverTab());
        auto* baum = seite == nullptr ? nullptr : dynamic_cast<ui::TreeCtrl*>(seite->GetDlgItem(controlId));
        if (baum == nullptr) return "kein Baum " + std::to_string(controlId) + " im gezeigten Kapitel";
        return KreuzeAn(*baum, Text(path));
    });
}

KELF_EXPORT int kelfEditorType(std::uint32_t dialog, const char* text) {
    return Tue("editor type", [&]() -> std::string {
        SubDlg* editor = nullptr;
        if (std::string grund = Editor(dialog, editor); !grund.empty()) return grund;
        std::vector<char32_t> zeichen;
        if (!CodePoints(Text(text), zeichen)) return "kein UTF-8-Text";
        editor->Editor().SetFocus();
        for (const char32_t c : zeichen) editor->Editor().SendChar(static_cast<int>(c));
        return {};
    });
}

KELF_EXPORT int kelfEditorKey(std::uint32_t dialog, const char* name) {
    return Tue("editor key", [&]() -> std::string {
        SubDlg* editor = nullptr;
        if (std::string grund = Editor(dialog, editor); !grund.empty()) return grund;
        int taste = 0;
        ui::Modifiers mods;
        if (!Taste(Text(name), taste, mods)) return "keine Taste \"" + Text(name) + "\"";
        RichEditCtrl& text = editor->Editor();
        text.SetFocus();
        // The key goes through the editor's accelerators; a key no accelerator takes types its
        // character, as the keyboard would.
        if (wemo::FindAccelerator(taste, mods) != 0) {
            text.SendKeyDown(taste, mods);
            return {};
        }
        text.SendKeyDown(taste, mods);
        if (!mods.ctrl && !mods.alt) {
            if (taste == ui::VK_RETURN) text.SendChar('\r');
            if (taste == ui::VK_TAB) text.SendChar('\t');
        }
        return {};
    });
}

KELF_EXPORT int kelfEditorCommand(std::uint32_t dialog, int id) {
    return Tue("editor command", [&]() -> std::string {
        SubDlg* editor = nullptr;
        if (std::string grund = Editor(dialog, editor); !grund.empty()) return grund;
        for (wemo::ToolBar* leiste : {&editor->MainBar(), &editor->FormatBar()}) {
            if (!leiste->HasButton(id)) continue;
            if (!leiste->IsEnabled(id)) return "die Schaltfläche " + std::to_string(id) + " ist gesperrt";
            leiste->Press(id);
            return {};
        }
        for (const wemo::Accelerator& a : wemo::EditorAccelerators())
            if (a.command == id) {
                editor->OnCommand(id);
                return {};
            }
        return "kein Befehl " + std::to_string(id) + " des Editors";
    });
}

KELF_EXPORT int kelfEditorSelect(std::uint32_t dialog, const char* text) {
    return Tue("editor select", [&]() -> std::string {
        SubDlg* editor = nullptr;
        if (std::string grund = Editor(dialog, editor); !grund.empty()) return grund;
        RichEditCtrl& fenster = editor->Editor();
        const std::string t = Text(text);
        const long ende = static_cast<long>(fenster.Document().Length());
        if (t == "*") {
            fenster.SetSelection(0, -1);
        } else if (t == "^") {
            fenster.SetSelection(0, 0);
        } else if (t == "$") {
            // The last paragraph mark stays behind the caret.
            fenster.SetSelection(ende > 0 ? ende - 1 : 0, ende > 0 ? ende - 1 : 0);
        } else {
            fenster.SetSelection(0, 0);
            if (t.empty() || !fenster.FindText(t, true)) return "\"" + t + "\" steht nicht im Dokument";
        }
        editor->UpdateFormatState();
        return {};
    });
}

KELF_EXPORT int kelfEditorMenu(std::uint32_t dialog, const char* choice) {
    return Tue("editor menu", [&]() -> std::string {
        SubDlg* editor = nullptr;
        if (std::string grund = Editor(dialog, editor); !grund.empty()) return grund;
        const std::string wahl = Text(choice);
        int id = 0;
        const auto r = std::from_chars(wahl.data(), wahl.data() + wahl.size(), id);
        ui::MenuService& menues = ui::MenuService::instance();
        if (r.ec == std::errc() && r.ptr == wahl.data() + wahl.size())
            menues.QueueChoice(id);
        else
            menues.QueueChoice(wahl);
        const std::size_t vorher = menues.History().size();
        editor->Editor().SendRButtonDown({10, 10});
        if (menues.History().size() == vorher) {
            menues.Clear();
            return "das Kontextmenü erschien nicht";
        }
        if (menues.History().back().chosen == 0) return "das Kontextmenü bietet \"" + wahl + "\" nicht an";
        return {};
    });
}
