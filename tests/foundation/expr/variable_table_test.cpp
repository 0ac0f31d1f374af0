// Variables, their parent table, overwrite messages and the pick list.
#include "foundation/expr/variable_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/foundation/expr/formula_error_print.h"

namespace {

// The result starts as NaN, which compares unequal to any number. If an evaluation fails and
// leaves it untouched, the caller's comparison fails as well, since EXPECT_TRUE reports but does
// not stop.
double Eval(CVariableTable& table, const std::string& expression) {
    double result = std::nan("");
    EXPECT_TRUE(table.Evaluate(expression, result)) << expression;
    return result;
}

TEST(VariableTableTest, OverwritingWithAnotherValueIsReported) {
    CVariableTable table;
    table.SetVariable("Vortext\\b", "", "m", 2.0);
    table.SetVariable("Position\\b", "", "m", 2.000000001);  // within 1e-8: silent
    EXPECT_TRUE(table.GetErrors().empty());
    // The step from 2.000000001 to 3.0 is far above the tolerance, so a message appears. It quotes
    // the new value with two decimals.
    table.SetVariable("Position\\b", "", "m", 3.0);
    EXPECT_EQ(table.GetErrors(), (std::vector<CFormulaError>{{1, "b wird überschrieben mit 3.00"}}));
    // Replaced whatever its folder: one variable b with the last full name.
    ASSERT_EQ(table.GetVariables().size(), 1u);
    // The map is keyed by the short name, which is why two folders cannot both hold a b in one
    // table.
    EXPECT_EQ(table.GetVariables().at("b").fullName, "Position\\b");
    EXPECT_DOUBLE_EQ(Eval(table, "b"), 3.0);
    // An evaluation starts the list afresh; RemoveAll leaves it alone.
    table.SetVariable("b", "", "", -1.5);
    table.RemoveAll();
    EXPECT_EQ(table.GetErrors(), (std::vector<CFormulaError>{{1, "b wird überschrieben mit -1.50"}}));
    EXPECT_TRUE(table.GetVariables().empty());
}

// Nearness in the chain does not decide which x is meant. "B\\x" sorts after "A\\x", so the own
// table wins in the first half and the parent in the second, with the values swapped to tell the
// two apart.
TEST(VariableTableTest, TheVariableThatSortsLastWins) {
    CVariableTable parent, own;
    own.SetParent(&parent);
    parent.SetVariable("A\\x", "", "", 1.0);
    own.SetVariable("B\\x", "", "", 2.0);
    EXPECT_DOUBLE_EQ(Eval(own, "x"), 2.0);

    CVariableTable parent2, own2;
    own2.SetParent(&parent2);
    parent2.SetVariable("B\\x", "", "", 1.0);
    own2.SetVariable("A\\x", "", "", 2.0);
    EXPECT_DOUBLE_EQ(Eval(own2, "x"), 1.0);
}

// Over a chain of three tables, a name means the last variable of that short
// name in the sorted list, whichever table holds it and whatever part of the
// key decides.
TEST(VariableTableTest, ANameMeansTheLastOfItsNameInTheSortedList) {
    CVariableTable root, middle, own;
    middle.SetParent(&root);
    own.SetParent(&middle);
    root.SetVariable("Z\\a", "", "", 1.0);  // folder decides: the root's wins
    middle.SetVariable("M\\a", "", "", 2.0);
    own.SetVariable("A\\a", "", "", 3.0);
    root.SetVariable("P\\u", "", "m", 4.0);  // same full name: the unit decides
    own.SetVariable("P\\u", "", "cm", 5.0);
    middle.SetVariable("P\\v", "", "m", 7.0);  // same name and unit: the value decides
    own.SetVariable("P\\v", "", "m", 6.0);
    // The first difference is "|" (0x7C) against "\\" (0x5C). The bar is the greater byte, so the
    // root's 8.0 sorts last and wins.
    root.SetVariable("P|\\w", "", "", 8.0);  // a bar in the folder sorts as a byte
    own.SetVariable("P\\w", "", "", 9.0);

    std::vector<std::string> full, brief, unit;
    std::vector<double> value;
    own.GetSortedVariables(full, brief, unit, value);
    // The reference result is found by scanning the sorted list and letting later hits replace
    // earlier ones. That ties the evaluator's lookup to the order GetSortedVariables returns;
    // changing one without the other fails here.
    for (const std::string name : {"a", "u", "v", "w"}) {
        double last = std::nan("");
        for (size_t i = 0; i < brief.size(); ++i) {
            if (brief[i] == name) last = value[i];
        }
        EXPECT_DOUBLE_EQ(Eval(own, name), last) << name;
    }
    EXPECT_DOUBLE_EQ(Eval(own, "a*100 + u*10 + v"), 100.0 + 40.0 + 7.0);
    EXPECT_DOUBLE_EQ(Eval(own, "w"), 8.0);
}

TEST(VariableTableTest, VariablesHideTheConstants) {
    CVariableTable table;
    EXPECT_DOUBLE_EQ(Eval(table, "pi*2"), 6.283185307179586);
    table.SetVariable("pi", "", "", 3.0);
    EXPECT_DOUBLE_EQ(Eval(table, "pi*2"), 6.0);
    // A variable inside a folder hides a constant as well, because the expression names it by its
    // short name e.
    table.SetVariable("Werte\\e", "", "", 1.0);
    EXPECT_DOUBLE_EQ(Eval(table, "e"), 1.0);
}

TEST(VariableTableTest, CollectsParentSortedThenOwn) {
    CVariableTable parent, own;
    own.SetParent(&parent);
    parent.SetVariable("Z\\p2", "", "", 2.0);
    parent.SetVariable("A\\p1", "", "", 1.0);
    own.SetVariable("M\\o", "", "kN", 3.0);
    std::vector<std::string> full, brief, units;
    std::vector<double> values;
    // The parent's variables come first, sorted among themselves, although "M\\o" would fall
    // between them. GetSortedVariables below merges both tables into one order instead.
    EXPECT_EQ(own.CollectVariables(full, brief, units, values), 3);
    EXPECT_EQ(full, (std::vector<std::string>{"A\\p1", "Z\\p2", "M\\o"}));
    EXPECT_EQ(brief, (std::vector<std::string>{"p1", "p2", "o"}));
    EXPECT_EQ(units, (std::vector<std::string>{"", "", "kN"}));
    EXPECT_EQ(values, (std::vector<double>{1.0, 2.0, 3.0}));

    // Emptied so that the second call is compared on its own, whether it appends or replaces.
    full.clear(), brief.clear(), units.clear(), values.clear();
    EXPECT_EQ(own.GetSortedVariables(full, brief, units, values), 3);
    EXPECT_EQ(full, (std::vector<std::string>{"A\\p1", "M\\o", "Z\\p2"}));
    EXPECT_EQ(values, (std::vector<double>{1.0, 3.0, 2.0}));
}

// The unit "a|b" contains the very character that separates the parts of the key. It has to come
// back whole, so a key must not simply be cut at its bars to recover the unit.
TEST(VariableTableTest, SortsByTheWholeKeyAndKeepsABarInAUnit) {
    CVariableTable table;
    // The key "full|short|unit|value" compares " " (0x20) before "|" (0x7C):
    // "x y" sorts before "x".
    table.SetVariable("x", "", "a|b", 1.0);
    table.SetVariable("x y", "", "", 2.0);
    std::vector<std::string> full, brief, units;
    std::vector<double> values;
    table.GetSortedVariables(full, brief, units, values);
    EXPECT_EQ(full, (std::vector<std::string>{"x y", "x"}));
    EXPECT_EQ(units, (std::vector<std::string>{"", "a|b"}));
    EXPECT_EQ(values, (std::vector<double>{2.0, 1.0}));
}

TEST(VariableTableTest, PickListSkipsNamesAlreadyGiven) {
    CVariableTable parent, own;
    own.SetParent(&parent);
    parent.SetVariable("Vortext\\l", "Spannweite", "m", 2.5);
    parent.SetVariable("Vortext\\b", "", "m", 1.0);
    own.SetVariable("Lasten\\q", "", "kN/m²", 0.1234567);
    std::vector<std::string> lines, names{"b"};
    own.GetVariableList(lines, names);
    EXPECT_EQ(names, (std::vector<std::string>{"b", "q", "l"}));
    EXPECT_EQ(lines, (std::vector<std::string>{"Lasten\\q\t(q=0.123457 kN/m²)", "Vortext\\l\t(l=2.5 m)"}));
}

// Each table is the other's parent, so a walk that simply followed the parents would not end. Both
// variables must still be found, and each listed once.
TEST(VariableTableTest, AParentChainThatLoopsIsReadOnce) {
    CVariableTable a, b;
    a.SetParent(&b);
    b.SetParent(&a);
    a.SetVariable("x", "", "", 1.0);
    b.SetVariable("y", "", "", 2.0);
    EXPECT_DOUBLE_EQ(Eval(a, "x+y"), 3.0);
    std::vector<std::string> lines, names;
    a.GetVariableList(lines, names);
    EXPECT_EQ(names, (std::vector<std::string>{"x", "y"}));
}

}  // namespace
