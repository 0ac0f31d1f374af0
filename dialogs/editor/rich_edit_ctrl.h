#pragma once
// The text window of the calculation-document editor: the rich-edit control
// with what the formula engine needs from the text. Text in the formula colour
// forms formula lines; "/*" and "*/" hide text (it keeps counting in the
// formulas and prints hidden); "/*S+*/" and "/*S-*/" delimit the lines a bare
// "SUMME" adds up. Generated text carries placeholders that are replaced when
// it is loaded: "$SYMBOL_D$" (the diameter sign of the Symbol font),
// "$FC2$" … "$FC0$" (the text between in the formula colour), "$R$" (its
// paragraph right-aligned). "$C_" commands of the text ("$C_LT(\"P1\\A\",\"a\")")
// are collected for the editor.
//
// Units and positions as in OleRichEditCtrl; colours as red + 256 green +
// 65536 blue.

#include <string>
#include <vector>

#include "common/calcdoc/formula_engine.h"
#include "dialogs/editor/ole_rich_edit_ctrl.h"

class RichEditCtrl : public OleRichEditCtrl {
public:
    RichEditCtrl();

    // The formula engine's entry (see formula_engine.h).
    static void CalcFormeln(CRtfData& data, long color, std::vector<FormulaLine>& lines,
                            QXSCRIPT_SESSION session, CVariableTable* parent, CVariableTable* table,
                            const FormulaMarking& marking = {}) {
        ::CalcFormeln(data, color, lines, session, parent, table, marking);
    }

    long FormulaColor() const { return formulaColor_; }
    // The selection in the formula colour (on) or black.
    void SetFormulaColor(bool on);

    // Wrap the selection in "/*" … "*/" or "/*S+*/" … "/*S-*/" and select it
    // with its markers. An empty selection is refused with a message.
    void HideSelection();
    void MarkSumRange();

    void ReplacePlaceholders() override;

    // Entries "name|argument|argument…" of the "$C_" commands of a plain text
    // (UTF-8 or the model's bytes: the entries keep the text's encoding).
    void CollectCommands(const std::string& text);
    void AddCommand(const std::string& name, const std::vector<std::string>& arguments);
    const std::vector<std::string>& Commands() const { return commands_; }
    // Puts notes[i] (UTF-8; empty for none) right after command i of the last
    // collection as " [(note)]" with a wavy underline, replacing a note that
    // stands there. Valid until the text is edited.
    void SetCommandNotes(const std::vector<std::string>& notes);

private:
    bool WrapSelection(const char* open, const char* close, const char* refusal);
    // Replaces [start, end) by `bytes` (model bytes) in the format of the
    // character at `start`; returns the change of length.
    long ReplaceBytes(std::size_t start, std::size_t end, const std::string& bytes);

    std::vector<std::string> commands_;
    std::vector<std::size_t> commandEnds_;  // positions right after each command's ")"
    long formulaColor_ = kFormulaColor;
};
