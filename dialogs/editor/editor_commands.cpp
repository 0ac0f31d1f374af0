#include "dialogs/editor/editor_commands.h"

#include <algorithm>
#include <map>

#include "platform/tramo/tramo.h"

namespace wemo {
namespace {

constexpr int kF1 = 0x70, kF3 = 0x72, kF5 = 0x74, kF9 = 0x78;
constexpr std::size_t kMaxTip = 79;

const ui::Modifiers kNone{};
const ui::Modifiers kAlt{false, false, true};
const ui::Modifiers kShift{true, false, false};
const ui::Modifiers kCtrl{false, true, false};

const std::map<int, const char*>& Texts() {
    static const std::map<int, const char*> texts = [] {
        std::map<int, const char*> m;
        for (const auto* bar : {&MainToolbarButtons(), &FormatBarButtons()})
            for (const ToolButton& b : *bar) m[b.id] = b.tip;
        return m;
    }();
    return texts;
}

}  // namespace

const std::vector<ToolButton>& MainToolbarButtons() {
    static const std::vector<ToolButton> buttons = {
        {kCmdCut, "[Strg-X] Ausschneiden", false, true},
        {kCmdCopy, "[Strg-C] Kopieren Zwischenablage"},
        {kCmdPaste, "[Strg-V] Einfügen Zwischenablage"},
        {kCmdUndo, "[Strg-Z] Zurück"},
        {kCmdRedo, "Wiederherstellen"},
        {kCmdFind, "Suchen", false, true},
        {kCmdReplace, "Suchen und Ersetzen"},
        {kCmdNewTable, "Neue Tabelle einfügen", false, true},
        {kCmdChangeTable, "Markierte Tabelle ändern"},
        {kCmdSettings, "Einstellungen", false, true},
        {kCmdFormulaOverview, "Übersicht aller Formeln"},
        {kCmdRecalculate, "[F5] Dokument berechnen", false, true},
        {kCmdFormula, "[F9] Markierung Formel", true, true},
        {kCmdFormatBold, "[Strg-F] Markierung Fett", true},
        {kCmdFormatItalic, "[Strg-K] Markierung Kursiv", true},
        {kCmdFormatUnderline, "[Strg-U] Markierung unterstrichen", true},
        {kCmdSubscript, "[Strg-+] Markierung tiefgestellt", true},
        {kCmdSuperscript, "[Strg-*] Markierung hochgestellt", true},
        {kCmdSymbolFont, "Sonderzeichen", true},
        {kCmdInsertMenu, "Einfügen", false, true},
        {kCmdHelp, "Öffnet die Onlinehilfe", false, true},
    };
    return buttons;
}

const std::vector<ToolButton>& FormatBarButtons() {
    static const std::vector<ToolButton> buttons = {
        {kCmdStyleCombo, "Formatvorlage", false, true, 90},
        {kCmdSizeCombo, "Texthöhe", false, true, 40},
        {kCmdAlignLeft, "[Strg-L] Absatz linksbündig", true, true},
        {kCmdAlignCentre, "[Strg-E] Absatz zentrisch", true},
        {kCmdAlignRight, "[Strg-R] Absatz rechtsbündig", true},
        {kCmdJustify, "Blocksatz", true},
        {kCmdLineSpacing, "Zeilenabstand", false, true},
        {kCmdNumbering, "Aufzählung"},
        {kCmdBullets, "Stichpunkte"},
        {kCmdIndent, "Einrücken"},
        {kCmdOutdent, "Ausrücken"},
        {kCmdZoomCombo, "Ansicht zoomen", false, true, 90},
        {kCmdScript, "Öffnet den Dialog 'Visual Basic Scripting'", false, true},
        {kCmdValueTakeOver, "Lastübernahme"},
        {kCmdCalcAndOpen, "Dokument berechnen und Ergebnisdokument öffnen"},
    };
    return buttons;
}

const std::vector<Accelerator>& EditorAccelerators() {
    static const std::vector<Accelerator> table = [] {
        std::vector<Accelerator> t;
        for (int k = 0; k <= 5; ++k) t.push_back({'0' + k, kAlt, kCmdStyleStandard + k});
        for (int k = 6; k <= 9; ++k) t.push_back({'0' + k, kAlt, kCmdStyleHeading6 + k - 6});
        t.push_back({'M', kAlt, kCmdDatabaseImport});
        t.push_back({'S', kAlt, kCmdSymbolDialog});
        t.push_back({kF1, kNone, kCmdHelp});
        t.push_back({kF3, kNone, kCmdFindNext});
        t.push_back({kF3, kAlt, kCmdReplaceNext});
        t.push_back({kF5, kNone, kCmdRecalculate});
        t.push_back({kF5, kShift, kCmdInputValues});
        t.push_back({kF9, kNone, kCmdToggleFormula});
        t.push_back({ui::VK_RETURN, kCtrl, kCmdPageBreak});
        return t;
    }();
    return table;
}

int FindAccelerator(int key, ui::Modifiers mods) {
    for (const Accelerator& a : EditorAccelerators())
        if (a.key == key && a.mods == mods) return a.command;
    return 0;
}

std::string ToolTipText(int id) {
    const auto it = Texts().find(id);
    if (it == Texts().end()) return {};
    std::string text = TRAMO_Translate("Vomo Eingabe", "morv_i_Wemo", "SubDlg", it->second);
    if (text.size() > kMaxTip) {
        std::size_t cut = kMaxTip;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        text.resize(cut);
    }
    return text;
}

ToolBar::ToolBar(const std::vector<ToolButton>& buttons) : buttons_(buttons), states_(buttons.size()) {}

int ToolBar::IndexOf(int id) const {
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        if (buttons_[i].id == id) return static_cast<int>(i);
    return -1;
}

bool ToolBar::HasButton(int id) const {
    return IndexOf(id) >= 0;
}

bool ToolBar::IsCheckButton(int id) const {
    const int i = IndexOf(id);
    return i >= 0 && buttons_[static_cast<std::size_t>(i)].check;
}

bool ToolBar::IsChecked(int id) const {
    const int i = IndexOf(id);
    return i >= 0 && states_[static_cast<std::size_t>(i)].checked;
}

void ToolBar::CheckButton(int id, bool checked) {
    const int i = IndexOf(id);
    if (i >= 0 && created_) states_[static_cast<std::size_t>(i)].checked = checked;
}

bool ToolBar::IsEnabled(int id) const {
    const int i = IndexOf(id);
    return i >= 0 && states_[static_cast<std::size_t>(i)].enabled;
}

void ToolBar::EnableButton(int id, bool enabled) {
    const int i = IndexOf(id);
    if (i >= 0) states_[static_cast<std::size_t>(i)].enabled = enabled;
}

void ToolBar::Press(int id) {
    const int i = IndexOf(id);
    if (i < 0 || !created_) return;
    State& s = states_[static_cast<std::size_t>(i)];
    if (!s.enabled) return;
    if (buttons_[static_cast<std::size_t>(i)].check) s.checked = !s.checked;
    if (onCommand) onCommand(id);
}

}  // namespace wemo
