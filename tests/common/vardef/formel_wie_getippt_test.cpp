// A refused formula of the preamble kept as typed: never a number in its place, named by the list's
// check, written and read with its text, and a number once the name it lacks is defined above it.

#include "common/vardef/formel_wie_getippt.h"

#include <gtest/gtest.h>

#include "common/vardef/var_def_list.h"
#include "foundation/expr/variable_table.h"
#include "platform/qxdom/qxdom.h"

namespace {

struct Fall {
    const char* getippt;
    const char* ausdruck;  // as held and written: a decimal comma as a point
    double mitZz3;         // the value once zz = 3 stands above it
};

// Hand values with zz = 3: zz*2 = 6, 2*zz = 6, 2,5*zz = 7.5.
constexpr Fall kFaelle[] = {{"zz*2", "zz*2", 6.0}, {"2*zz", "2*zz", 6.0}, {"2,5*zz", "2.5*zz", 7.5}};

CVarDefVariable& Variable(CVarDefList& list, const std::string& name, const CFormulaValue& wert) {
    auto row = std::make_unique<CVarDefVariable>();
    row->varName = name;
    row->value = wert;
    CVarDefVariable& ref = *row;
    list.Add(std::move(row));
    return ref;
}

}  // namespace

TEST(FormelWieGetippt, EinTextDerMitEinerZahlBeginntWirdNichtZuDieserZahl) {
    // The fault the helper avoids: the plain setter keeps only the leading number of a text that does
    // not evaluate.
    CVariableTable tabelle;
    CFormulaValue abgeschnitten;
    abgeschnitten.SetVariableTable(tabelle);
    abgeschnitten.SetText("2*(zz");
    ASSERT_TRUE(abgeschnitten.IsNumber());
    ASSERT_EQ(abgeschnitten.GetValue(), 2.0);

    const CFormulaValue wert = FormelWieGetippt("2*(zz");
    EXPECT_FALSE(wert.IsNumber());
    EXPECT_EQ(wert.GetExpression(), "2*(zz");
}

TEST(FormelWieGetippt, DieVariableBleibtAbgelehntBisDerNameDarueberSteht) {
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.getippt);
        CVarDefList list;
        Variable(list, "b", FormelWieGetippt(f.getippt));
        const std::string erwartet = std::string("Variable b: \"") + f.ausdruck +
                                     "\" lässt sich nicht auswerten ('zz' nicht definiert)";
        std::vector<std::string> fehler = list.NichtAuswertbar();
        ASSERT_EQ(fehler.size(), 1u);
        EXPECT_EQ(fehler[0], erwartet);

        // Written with its text, not as a plain 0, and read back the same.
        const QXDOM_HANDLE doc = QXDOM_CreateDoc("");
        const QXDOM_HANDLE input = QXDOM_AddChildElement(QXDOM_GetRootElement(doc), "input");
        list.WriteData(input);
        const QXDOM_HANDLE entry = QXDOM_FindFirstChild(QXDOM_FindFirstChild(input, "vardef"), "entry");
        const QXDOM_HANDLE formel = QXDOM_FindFirstChild(entry, "val");
        ASSERT_NE(formel, 0u);
        EXPECT_EQ(QXDOM_GetString(formel, "exp"), f.ausdruck);
        CVarDefList gelesen;
        gelesen.ReadData(input);
        QXDOM_CloseDoc(doc);
        fehler = gelesen.NichtAuswertbar();
        ASSERT_EQ(fehler.size(), 1u);
        EXPECT_EQ(fehler[0], erwartet);

        // zz defined above it: the formula as typed gives its number.
        auto zz = std::make_unique<CVarDefVariable>();
        zz->varName = "zz";
        zz->value = 3.0;
        gelesen.InsertAt(0, std::move(zz));
        EXPECT_TRUE(gelesen.NichtAuswertbar().empty());
        const auto* b = dynamic_cast<const CVarDefVariable*>(gelesen.GetAt(1));
        ASSERT_NE(b, nullptr);
        EXPECT_DOUBLE_EQ(b->value.GetValue(), f.mitZz3);
    }
}
