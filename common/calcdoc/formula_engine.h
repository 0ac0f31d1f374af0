#pragma once
// The formula engine of the calculation document. Text in the formula
// colour forms formula lines; each is classified, evaluated top to bottom
// against a variable table (a line sees every variable the lines above it
// defined) and its result written back into the RTF in place of the number
// that stood right of its last "=". Errors get a wavy underline and "[(text)]"
// after the result. Before evaluation "SUMME(n)" / "SUMME" and "@" commands
// (checkmax, checkmin, druckeas, druckeasb, max, min, script functions) are
// expanded in the expression.
//
// Units: druckeas/druckeasb take bar counts, diameters in mm and spacing in
// cm and give cm² and cm²/m. Numbers are read and written in the C locale
// whatever the process locale is.
//
// A document whose colour table lacks the formula colour has no formula
// lines: its text is left byte for byte as it was.

#include <string>
#include <vector>

#include "common/calcdoc/formula_line.h"
#include "common/calcdoc/rtf_data.h"
#include "platform/qxscript/qxscript.h"

class CVariableTable;

// The formula colour of the documents: RGB(7, 14, 255) as red + 256 green + 65536 blue.
inline constexpr long kFormulaColor = 7 + 256 * 14 + 65536 * 255;

// Which errors are marked in the text (the registry values "bGenErrors",
// "bVariableOverwritten" and "bUnknownVar" of the section "Wemo").
struct FormulaMarking {
    bool errors = true;
    bool overwritten = true;
    bool unknownVariable = true;
};

// Evaluates the document in `data` (one block) and writes the results back.
// `lines` receives the lines. Without a table a temporary one is used; a
// parent table becomes the parent of the table used. The editor's text
// window offers it as RichEditCtrl::CalcFormeln.
void CalcFormeln(CRtfData& data, long color, std::vector<FormulaLine>& lines, QXSCRIPT_SESSION session,
                 CVariableTable* parent, CVariableTable* table, const FormulaMarking& marking = {});

// Colours of the "\colortbl" as red + 256 green + 65536 blue, by position.
void ParseColorTable(const std::string& rtf, std::vector<long>& colors);
// The last position with `color`; -1 when the table lacks it.
int FindColorIndex(const std::string& rtf, long color);

void SplitFormulaLines(const std::string& rtf, std::vector<FormulaLine>& lines, long color);
int ClassifyLine(FormulaLine& line);
void ExpandCommands(std::vector<FormulaLine>& lines, std::size_t i, QXSCRIPT_SESSION session,
                    CVariableTable& table);
void EvaluateLine(std::vector<FormulaLine>& lines, std::size_t i, QXSCRIPT_SESSION session,
                  CVariableTable& table, const FormulaMarking& marking = {});
void WriteBackLines(CRtfData& data, const std::vector<FormulaLine>& lines);

void ReadBracketText(FormulaLine& line);
bool IsVariableName(std::string& text);
bool IsExpression(std::string& text);
bool IsNumberFormat(std::string& text);
bool IsNumber(std::string& text);
int CountDecimals(std::string text);

// C-locale number texts: "%.*lf", "%lg" and "%lf".
std::string FormulaFixed(double v, int decimals);
std::string FormulaShort(double v);
