#pragma once
// The editor's commands as data: the two toolbars (buttons left to right with
// their tool tips, check buttons and separators), the accelerator table and
// the tool-tip texts. A ToolBar keeps the state of its buttons and fires a
// button's command as a click on the real bar would.

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/ui_types.h"

namespace wemo {

// Command ids of the editor.
enum Command : int {
    kCmdFormatBold = 11503,
    kCmdFormatItalic = 11504,
    kCmdFormatUnderline = 11505,
    kCmdAlignLeft = 11506,
    kCmdAlignCentre = 11507,
    kCmdAlignRight = 11509,
    kCmdFormula = 11525,
    kCmdSubscript = 11526,
    kCmdSuperscript = 11527,
    kCmdJustify = 11528,
    kCmdCut = 11529,
    kCmdLineSpacing = 11530,
    kCmdNumbering = 11531,
    kCmdBullets = 11532,
    kCmdIndent = 11533,
    kCmdOutdent = 11534,
    kCmdCopy = 11535,
    kCmdPaste = 11536,
    kCmdUndo = 11537,
    kCmdRedo = 11538,
    kCmdFind = 11539,
    kCmdReplace = 11540,
    kCmdNewTable = 11541,
    kCmdChangeTable = 11542,
    kCmdRecalculate = 11544,
    kCmdFormulaOverview = 11545,
    kCmdValueTakeOver = 11547,
    kCmdStyleCombo = 11522,
    kCmdSizeCombo = 11524,
    kCmdZoomCombo = 11546,
    kCmdPageBreak = 40001,
    kCmdScript = 40003,
    kCmdSettings = 40011,
    kCmdHelp = 40033,
    kCmdToggleFormula = 40034,
    kCmdFindNext = 40035,
    kCmdStyleStandard = 40036,  // 40036 to 40041: "Standard", "Überschrift 1" to "Überschrift 5"
    kCmdReplaceNext = 40042,
    kCmdDatabaseImport = 40043,
    kCmdCalcAndOpen = 40044,
    kCmdStyleHeading6 = 40045,  // 40045 to 40048: "Überschrift 6" to "Überschrift 9"
    kCmdSymbolFont = 40049,
    kCmdInsertMenu = 40050,
    kCmdSymbolDialog = 40051,
    kCmdInputValues = 40052,
};

struct ToolButton {
    int id = 0;
    const char* tip = "";  // German; translated when shown
    bool check = false;
    bool separatorBefore = false;
    int comboWidth = 0;  // pixels of the combo box that sits on the slot; 0 none
};

const std::vector<ToolButton>& MainToolbarButtons();
const std::vector<ToolButton>& FormatBarButtons();

struct Accelerator {
    int key = 0;  // virtual key
    ui::Modifiers mods;
    int command = 0;
};
const std::vector<Accelerator>& EditorAccelerators();
// The command of a key; 0 when the table has none.
int FindAccelerator(int key, ui::Modifiers mods);

// The tool tip of a control id: its text translated, at most 79 characters
// (cut at a character boundary); empty for an id without text.
std::string ToolTipText(int id);

class ToolBar {
public:
    explicit ToolBar(const std::vector<ToolButton>& buttons);

    // The bar exists once created; until then checking does nothing.
    void Create() { created_ = true; }
    void Destroy() { created_ = false; }
    bool IsCreated() const { return created_; }

    bool HasButton(int id) const;
    bool IsCheckButton(int id) const;
    bool IsChecked(int id) const;
    void CheckButton(int id, bool checked);
    bool IsEnabled(int id) const;
    void EnableButton(int id, bool enabled);
    const std::vector<ToolButton>& Buttons() const { return buttons_; }

    // The user clicks the button: a check button changes its state first;
    // then the command fires (nothing for a disabled button).
    void Press(int id);
    std::function<void(int)> onCommand;

private:
    struct State {
        bool checked = false;
        bool enabled = true;
    };
    int IndexOf(int id) const;

    std::vector<ToolButton> buttons_;
    std::vector<State> states_;
    bool created_ = false;
};

}  // namespace wemo
