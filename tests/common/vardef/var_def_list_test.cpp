// The preamble table: document form in both layouts, chained visibility of
// variables, running sums, and row kinds.

#include "common/vardef/var_def_list.h"

#include <gtest/gtest.h>

#include "platform/qxdom/qxdom.h"
#include "platform/ui/message_service.h"

namespace {

// Owns one document with an "input" element, the parent the list reads from and writes to. Copying
// is deleted because two owners would close the same handle twice.
class Doc {
public:
    Doc() : doc_(QXDOM_CreateDoc("")) { input = QXDOM_AddChildElement(QXDOM_GetRootElement(doc_), "input"); }
    ~Doc() { QXDOM_CloseDoc(doc_); }
    Doc(const Doc&) = delete;
    Doc& operator=(const Doc&) = delete;
    QXDOM_HANDLE input = 0;

private:
    QXDOM_HANDLE doc_;
};

// Appends a row of the given class and returns it for filling in. The list owns the row; the
// reference holds only until that row is removed or replaced.
template <class Row>
Row& Add(CVarDefList& list) {
    auto row = std::make_unique<Row>();
    // Taken before the move, since the pointer is empty afterwards while the object itself stays
    // where it is.
    Row& ref = *row;
    list.Add(std::move(row));
    return ref;
}

// Sets the formula as text, so even "1" goes through the same path as "a+1". The unit is "m" and
// the description follows from the name.
CVarDefVariable& AddVariable(CVarDefList& list, const std::string& name, const std::string& formula) {
    auto& row = Add<CVarDefVariable>(list);
    row.varName = name;
    row.desc = "Größe " + name;
    row.unit = "m";
    row.value.SetText(formula);
    return row;
}

int CountChildren(QXDOM_HANDLE parent, const char* name) {
    int n = 0;
    for (QXDOM_HANDLE c = QXDOM_FindFirstChild(parent, name); c != 0; c = QXDOM_FindNextChild(c, name)) ++n;
    return n;
}

}  // namespace

// One row of each of the eight kinds plus an empty slot, written and read into a second list. The
// rows carry values that differ from the defaults, so that a field dropped on the way shows up.
TEST(VarDefList, EveryKindAndAnEmptySlotSurviveAWriteAndARead) {
    ui::ScopedScriptedMessages messages;
    CVarDefList list;
    // The decimal comma is accepted in a formula: 2,5*2 gives the 5.0 checked after reading.
    auto& a = AddVariable(list, "a", "2,5*2");
    a.bExported = 1;
    // Two flags at once, 1 + 8 = 9, so that a reader keeping only one of them would fail.
    a.format = 1 | 8;
    a.digits = 3;
    a.textHeight = 14;
    Add<CVarDefUeberschrift>(list).title = "Lasten";
    auto& calc = Add<CVarDefBerechnung>(list);
    calc.desc = "Fläche";
    calc.unit = "m²";
    calc.value.SetText("a*2");
    // The null row takes up index 3, and the text added next gets index 4. Positions have to
    // survive, so the gap may not be closed when writing or reading.
    list.Add(nullptr);
    Add<CVarDefText>(list).text = "Hinweis";
    auto& picture = Add<CVarDefAbbildung>(list);
    picture.fileName = "bild.png";
    // The zero byte and 0xFF in the middle of picture data would be cut or altered if the buffer
    // were handled as a string.
    picture.fileBuffer = {0x89, 0x50, 0x00, 0xFF};
    picture.dWidth = 12.5;
    picture.dHeight = 7.25;
    auto& sketch = Add<CVarDefSkizze>(list);
    sketch.fileBuffer = {1, 2, 3};
    sketch.dWidth = 4;
    auto& taken = Add<CVarDefWertUebernahme>(list);
    taken.data.varPath = "P1\\Auflager\\A1";
    taken.data.varName = "P1_A1";
    taken.data.value = 12.5;
    taken.data.unit = "kN";
    auto& sum = Add<CVarDefSummeTabelle>(list);
    sum.varName = "S";
    sum.bExported = 1;
    list.bPageBreak = 1;
    // Brings the chained tables and the sum up to date before the rows are written.
    list.UpdateVarTable();

    Doc doc;
    list.WriteData(doc.input);
    const QXDOM_HANDLE vardef = QXDOM_FindFirstChild(doc.input, "vardef");
    ASSERT_NE(vardef, 0u);
    EXPECT_DOUBLE_EQ(QXDOM_GetDouble(vardef, "version"), 1.1);
    EXPECT_EQ(QXDOM_GetInt(vardef, "numOfEntries"), 9);  // the empty slot counts
    EXPECT_EQ(CountChildren(vardef, "entry"), 8);        // but has no entry

    CVarDefList back;  // no project folder: the taken value cannot be re-read
    back.ReadData(doc.input);
    ASSERT_EQ(back.GetSize(), 9);
    EXPECT_EQ(back.GetAt(3), nullptr);
    EXPECT_EQ(back.bPageBreak, 1);
    const auto* a2 = dynamic_cast<CVarDefVariable*>(back.GetAt(0));
    ASSERT_NE(a2, nullptr);
    EXPECT_EQ(a2->varName, "a");
    EXPECT_EQ(a2->desc, "Größe a");
    EXPECT_EQ(a2->bExported, 1);
    EXPECT_EQ(a2->format, 9);
    EXPECT_EQ(a2->digits, 3);
    EXPECT_EQ(a2->textHeight, 14);
    // The formula survives as a formula; had only its result 5.0 been stored, IsNumber would be
    // true.
    EXPECT_FALSE(a2->value.IsNumber());
    EXPECT_DOUBLE_EQ(a2->value.GetValue(), 5.0);
    EXPECT_EQ(dynamic_cast<CVarDefUeberschrift*>(back.GetAt(1))->title, "Lasten");
    EXPECT_EQ(dynamic_cast<CVarDefBerechnung*>(back.GetAt(2))->unit, "m²");
    EXPECT_EQ(dynamic_cast<CVarDefText*>(back.GetAt(4))->text, "Hinweis");
    const auto* picture2 = dynamic_cast<CVarDefAbbildung*>(back.GetAt(5));
    EXPECT_EQ(picture2->fileBuffer, picture.fileBuffer);
    EXPECT_EQ(picture2->fileName, "bild.png");
    EXPECT_DOUBLE_EQ(picture2->dHeight, 7.25);
    EXPECT_EQ(dynamic_cast<CVarDefSkizze*>(back.GetAt(6))->fileBuffer, sketch.fileBuffer);
    const auto* taken2 = dynamic_cast<CVarDefWertUebernahme*>(back.GetAt(7));
    EXPECT_EQ(taken2->data.varPath, "P1\\Auflager\\A1");
    EXPECT_DOUBLE_EQ(taken2->data.value, 12.5);  // the old number stays
    EXPECT_FALSE(taken2->data.IsCurrent());
    // The sum of the group since the text row: the taken value 12.5 (picture and sketch reset it first).
    EXPECT_DOUBLE_EQ(dynamic_cast<CVarDefSummeTabelle*>(back.GetAt(8))->value, 12.5);
    EXPECT_TRUE(ui::MessageService::instance()
                    .records()
                    .empty());  // reading re-validates silently; the report is separate
}

TEST(VarDefList, EmptyListWritesNoElementAndRemovesAnOldOne) {
    Doc doc;
    CVarDefList list;
    AddVariable(list, "a", "1");
    list.WriteData(doc.input);
    ASSERT_NE(QXDOM_FindFirstChild(doc.input, "vardef"), 0u);
    // Writing an emptied list has to remove the element of the earlier save, or the deleted rows
    // would come back on the next read.
    list.RemoveAll();
    list.WriteData(doc.input);
    EXPECT_EQ(QXDOM_FindFirstChild(doc.input, "vardef"), 0u);
    CVarDefList back;
    // A document without the element is no error and reads as an empty list.
    back.ReadData(doc.input);
    EXPECT_EQ(back.GetSize(), 0);
}

// The older layout has no "version" and uses "numOfVars" and "var" in place of "numOfEntries" and
// "entry". The rows carry no type; the flag "bHeader" separates headings from variables.
TEST(VarDefList, OldLayoutWithoutVersionIsRead) {
    Doc doc;
    const QXDOM_HANDLE vardef = QXDOM_AddChildElement(doc.input, "vardef");
    // Three slots are announced but only indices 0 and 2 are filled, so index 1 has to come back
    // as an empty slot.
    QXDOM_SetInt(vardef, "numOfVars", 3);
    const QXDOM_HANDLE heading = QXDOM_AddChildElement(vardef, "var");
    QXDOM_SetInt(heading, "idx", 0);
    QXDOM_SetInt(heading, "bHeader", 1);
    QXDOM_SetString(heading, "name", "Abmessungen");
    const QXDOM_HANDLE var = QXDOM_AddChildElement(vardef, "var");
    QXDOM_SetInt(var, "idx", 2);
    // In this layout "name" is the description and "shortName" the variable's name; for a heading,
    // "name" is the title.
    QXDOM_SetString(var, "name", "Spannweite");
    QXDOM_SetString(var, "shortName", "l");
    QXDOM_SetDouble(var, "val", 6.0);
    QXDOM_SetString(var, "unit", "m");
    const QXDOM_HANDLE outOfRange = QXDOM_AddChildElement(vardef, "var");
    // Index 7 lies outside the slots 0 to 2. The row is dropped and does not enlarge the list.
    QXDOM_SetInt(outOfRange, "idx", 7);

    CVarDefList list;
    list.ReadData(doc.input);
    ASSERT_EQ(list.GetSize(), 3);
    EXPECT_EQ(dynamic_cast<CVarDefUeberschrift*>(list.GetAt(0))->title, "Abmessungen");
    EXPECT_EQ(list.GetAt(1), nullptr);
    const auto* l = dynamic_cast<CVarDefVariable*>(list.GetAt(2));
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->desc, "Spannweite");
    EXPECT_EQ(l->varName, "l");
    EXPECT_DOUBLE_EQ(l->value.GetValue(), 6.0);
}

TEST(VarDefList, CorruptSlotCountIsNotBelievedBeyondTheStoredRows) {
    Doc doc;
    const QXDOM_HANDLE vardef = QXDOM_AddChildElement(doc.input, "vardef");
    QXDOM_SetDouble(vardef, "version", 1.1);
    // Sizing the list by this number would ask for two billion slots. The stored rows set the
    // limit instead: the highest index is 3, so the list gets 4 slots.
    QXDOM_SetInt(vardef, "numOfEntries", 2000000000);
    const QXDOM_HANDLE entry = QXDOM_AddChildElement(vardef, "entry");
    QXDOM_SetInt(entry, "idx", 3);
    QXDOM_SetInt(entry, "type", kVarDefText);
    QXDOM_SetString(entry, "text", "bleibt");
    CVarDefList list;
    list.ReadData(doc.input);
    ASSERT_EQ(list.GetSize(), 4);
    EXPECT_EQ(dynamic_cast<CVarDefText*>(list.GetAt(3))->text, "bleibt");
}

TEST(VarDefList, DuplicatedElementReadsTheFirstWithAWarningAndKeepsTheOthers) {
    ui::ScopedScriptedMessages messages;
    Doc doc;
    CVarDefList first;
    AddVariable(first, "a", "1");
    first.WriteData(doc.input);
    const QXDOM_HANDLE second = QXDOM_AddChildElement(doc.input, "vardef");
    QXDOM_SetDouble(second, "version", 1.1);
    QXDOM_SetInt(second, "numOfEntries", 0);
    // An attribute the list knows nothing about. It can only survive if the second element is left
    // untouched, which the end of the test checks.
    QXDOM_SetString(second, "marker", "zweite");

    CVarDefList list;
    list.ReadData(doc.input);
    ASSERT_EQ(list.GetSize(), 1);
    EXPECT_EQ(dynamic_cast<CVarDefVariable*>(list.GetAt(0))->varName, "a");
    // Without the position's sink the warning waits in the list; the list shows nothing itself.
    EXPECT_TRUE(ui::MessageService::instance().records().empty());
    ASSERT_EQ(list.meldungen.size(), 1u);
    EXPECT_EQ(list.meldungen[0].art, MeldungsArt::Warnung);
    EXPECT_NE(list.meldungen[0].text.find("mehrfach"), std::string::npos);
    std::vector<PositionsMeldung> gesagt;
    CVarDefList withSink;
    // The sink has to be set before reading. A message then goes to it at once and is not
    // collected in the list as well.
    withSink.melde = [&gesagt](const PositionsMeldung& m) { gesagt.push_back(m); };
    withSink.ReadData(doc.input);
    EXPECT_TRUE(withSink.meldungen.empty());
    ASSERT_EQ(gesagt.size(), 1u);
    EXPECT_EQ(gesagt[0].text, list.meldungen[0].text);

    // Writing replaces only what was read; even an emptied list keeps the
    // first place, so the untouched duplicate never becomes the one read.
    AddVariable(list, "b", "2");
    // The first element now holds a and b; the second write, from the emptied list, replaces it
    // again.
    list.WriteData(doc.input);
    list.RemoveAll();
    list.WriteData(doc.input);
    ASSERT_EQ(CountChildren(doc.input, "vardef"), 2);
    const QXDOM_HANDLE firstNow = QXDOM_FindFirstChild(doc.input, "vardef");
    // Without a duplicate an empty list removes its element. Here it stays with zero entries,
    // because removing it would move the second element to the front.
    EXPECT_EQ(QXDOM_GetInt(firstNow, "numOfEntries"), 0);
    EXPECT_EQ(QXDOM_GetString(QXDOM_FindNextChild(firstNow, "vardef"), "marker"), "zweite");
}

TEST(VarDefList, RowOfTheWrongClassIsReportedAndStillRead) {
    ui::ScopedScriptedMessages messages;
    // The row is a text while the element's type says heading. The row's own class decides which
    // attributes are read, so "text" is still found.
    auto row = CreateVarDefEntry(kVarDefText);
    Doc doc;
    const QXDOM_HANDLE entry = QXDOM_AddChildElement(doc.input, "entry");
    QXDOM_SetInt(entry, "type", kVarDefUeberschrift);
    QXDOM_SetString(entry, "text", "trotzdem");
    std::vector<PositionsMeldung> gesagt;
    // For a single row the sink is passed as an argument; the message arrives there and no box is
    // shown.
    row->ReadData(entry, [&gesagt](const PositionsMeldung& m) { gesagt.push_back(m); });
    EXPECT_EQ(static_cast<CVarDefText&>(*row).text, "trotzdem");
    EXPECT_EQ(row->digits, 2);  // missing "digits" reads as 2
    ASSERT_EQ(gesagt.size(), 1u);
    EXPECT_EQ(gesagt[0].text, "Wrong class type in CVarDefEntry::ReadData");
    EXPECT_EQ(gesagt[0].art, MeldungsArt::Meldung);
    EXPECT_TRUE(ui::MessageService::instance().records().empty());
    // The kinds run from 0 to 7. Any other number gives null instead of a row, so a caller has to
    // check before using the result.
    EXPECT_EQ(CreateVarDefEntry(8), nullptr);
    EXPECT_EQ(CreateVarDefEntry(-1), nullptr);
}

// Rows in order: a = 2, a*3 = 6, heading, b = 3, s1, s2, c, d, later. A formula sees the names
// above it, and a sum counts the rows since the last heading.
TEST(VarDefList, FormulasSeeTheRowsAboveAndSumsRestartAfterHeadings) {
    CVarDefList list;
    AddVariable(list, "a", "2");
    Add<CVarDefBerechnung>(list).value.SetText("a*3");
    Add<CVarDefUeberschrift>(list);
    auto& b = AddVariable(list, "b", "a+1");
    auto& s1 = Add<CVarDefSummeTabelle>(list);
    s1.varName = "s1";
    auto& s2 = Add<CVarDefSummeTabelle>(list);
    s2.varName = "s2";
    // A sum row defines a variable under its name like any other row, so c = s1*10 = 3*10 = 30.
    auto& uses = AddVariable(list, "c", "s1*10");
    auto& ahead = AddVariable(list, "d", "later+1");  // "later" is defined below: not visible
    AddVariable(list, "later", "100");

    std::vector<std::string> names, descriptions, units;
    std::vector<double> values;
    // The last argument is false, so every named row is listed and not just the exported ones. The
    // four vectors run in parallel: index i is the same row in each.
    list.GetVariables(names, descriptions, units, values, false);

    EXPECT_DOUBLE_EQ(b.value.GetValue(), 3.0);  // a + 1, a seen through the chain
    // The heading reset the sum after a (2) and a*3 (6): only b = 3 counts.
    EXPECT_DOUBLE_EQ(s1.value, 3.0);
    EXPECT_DOUBLE_EQ(s2.value, 3.0);  // sum rows are not added to each other
    EXPECT_DOUBLE_EQ(uses.value.GetValue(), 30.0);
    // The parent of a row's table holds what is defined above that row; "later" comes afterwards
    // and is missing there.
    EXPECT_FALSE(ahead.table.GetParent()->GetVariables().contains("later"));
    // The unknown name does not stop the evaluation of the list; it is recorded as an error in the
    // table the formula belongs to.
    EXPECT_TRUE(ahead.value.GetVariableTable()->GetErrors().size() > 0);

    // The calculation and the heading have no name and are left out, which puts s1 at index 2.
    const std::vector<std::string> expectedNames = {"a", "b", "s1", "s2", "c", "d", "later"};
    EXPECT_EQ(names, expectedNames);
    EXPECT_DOUBLE_EQ(values[2], 3.0);
}

// Each row has its own table, chained to that of the row above. When a row goes, its table goes
// with it, so the rows below have to be linked anew.
TEST(VarDefList, RemovingARowLeavesNoFormulaPointingAtItsTable) {
    CVarDefList list;
    AddVariable(list, "a", "2");
    auto& b = AddVariable(list, "b", "a+1");
    list.UpdateVarTable();
    // After this b is the first row: its formula and its table's parent both have to point at the
    // list's own table, no longer at the table of the deleted a.
    list.RemoveAt(0);
    EXPECT_EQ(b.value.GetVariableTable(), &list.GetVarTable());
    EXPECT_EQ(b.table.GetParent(), &list.GetVarTable());
    Doc doc;
    list.WriteData(doc.input);  // writing evaluates the formula against the table it points at
    // Puts a new row object in place of b, so the reference must not be used from here on.
    list.SetEntryType(0, kVarDefText);
    list.SetSize(0);
}

TEST(VarDefList, TakenValueDefinesAVariableUnderItsPathUsedByItsShortName) {
    CVarDefList list;
    auto& taken = Add<CVarDefWertUebernahme>(list);
    // The full name is this path with its last part replaced by the variable's name:
    // "P1\Auflager\A1" and "P1_Ay" give "P1\Auflager\P1_Ay".
    taken.data.varPath = "P1\\Auflager\\A1";
    taken.data.varName = "P1_Ay";
    taken.data.desc = "Auflagerkraft";
    taken.data.unit = "kN";
    taken.data.value = 40.0;
    // Formulas use the short name: 40/4 = 10.
    auto& q = AddVariable(list, "q", "P1_Ay/4");

    std::vector<std::string> names, descriptions, units;
    std::vector<double> values;
    // With true only exported rows and taken values are listed; the taken value appears although
    // the test never marks it as exported.
    list.GetVariables(names, descriptions, units, values, true);
    EXPECT_DOUBLE_EQ(q.value.GetValue(), 10.0);
    ASSERT_EQ(names.size(), 1u);  // only the take-over row: q is not exported
    EXPECT_EQ(names[0], "P1\\Auflager\\P1_Ay");
    EXPECT_EQ(units[0], "kN");
    const auto& variables = list.GetVarTable().GetVariables();
    // The table's key is the short name, which is what formulas look up; the full name is kept in
    // the entry beside it.
    ASSERT_TRUE(variables.contains("P1_Ay"));
    EXPECT_EQ(variables.at("P1_Ay").fullName, "P1\\Auflager\\P1_Ay");
}

TEST(VarDefList, ChangingTheKindOfARowAndCopyingBetweenKinds) {
    CVarDefList list;
    AddVariable(list, "a", "2");
    // Asking for the kind the row already has must not replace it, or its contents would be lost.
    // The name "a" proves that it is still there.
    list.SetEntryType(0, kVarDefVariable);
    EXPECT_EQ(dynamic_cast<CVarDefVariable*>(list.GetAt(0))->varName, "a");
    // A real change of kind creates an empty row; nothing of the variable is carried into the
    // text.
    list.SetEntryType(0, kVarDefText);
    EXPECT_EQ(dynamic_cast<CVarDefText*>(list.GetAt(0))->text, "");
    list.SetEntryType(5, kVarDefText);  // out of range: nothing
    EXPECT_EQ(list.GetSize(), 1);

    CVarDefText text;
    text.text = "bleibt";
    CVarDefUeberschrift heading;
    heading.title = "anders";
    // Copying from a row of another kind leaves the text as it was instead of failing.
    text.Copy(heading);
    EXPECT_EQ(text.text, "bleibt");
    CVarDefText other;
    other.text = "neu";
    other.format = 4;
    text.Copy(other);
    EXPECT_EQ(text.text, "neu");
    EXPECT_EQ(text.format, 0);  // format is not copied
}

TEST(VarDefList, ExportsOfARepeatedSaveReplaceTheirEarlierValues) {
    Doc doc;
    const QXDOM_HANDLE exports = QXDOM_AddChildElement(doc.input, "exports");
    CVarDefList list;
    auto& a = AddVariable(list, "a", "2");
    a.bExported = 1;
    // Not exported, so it gets no value of its own, but it still counts in the sum: 2 + 5 = 7 at
    // the first save.
    AddVariable(list, "hidden", "5");
    auto& sum = Add<CVarDefSummeTabelle>(list);
    sum.varName = "S";
    sum.desc = "Summe";
    sum.bExported = 1;
    // Needed before each export: the sum row exports the number it holds, and that is recalculated
    // here.
    list.UpdateVarTable();
    list.WriteExports(exports);
    a.value.SetText("3");
    list.UpdateVarTable();
    // The second save finds the values of the first by their desc and overwrites them, which
    // leaves two values and not four.
    list.WriteExports(exports);

    ASSERT_EQ(CountChildren(exports, "value"), 2);
    const QXDOM_HANDLE first = QXDOM_FindFirstChild(exports, "value");
    EXPECT_EQ(QXDOM_GetString(first, "varName"), "a");
    EXPECT_DOUBLE_EQ(QXDOM_GetDouble(first, "val"), 3.0);
    EXPECT_DOUBLE_EQ(QXDOM_GetDouble(QXDOM_FindNextChild(first, "value"), "val"), 8.0);  // 3 + 5
}
