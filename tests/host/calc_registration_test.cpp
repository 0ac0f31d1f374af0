#include <gtest/gtest.h>

#include "common/calcdriver/calc_function_table.h"
#include "platform/qxdom/qxdom.h"

// The position driver binds the slab's calculation by the name its program-info
// document gives; the module registers it when loaded.
TEST(CalcRegistration, KelfCalcIsBoundByName) {
    int gemeldet = 0;
    const CalcDLL dll("DlgKelf", "kelfCalc", [&gemeldet](const PositionsMeldung&) { ++gemeldet; });
    EXPECT_TRUE(dll.IsBound());
    EXPECT_EQ(gemeldet, 0);
}

// A run that does not calculate must not leave a "result" the driver would take
// as current: an empty slab cannot be meshed, and the result says so.
TEST(CalcRegistration, FailedRunIsMarkedAborted) {
    const CalcFunction* f = CalcFunctionTable::instance().Find("kelfCalc");
    ASSERT_NE(f, nullptr);
    const QXDOM_HANDLE doc = QXDOM_CreateDoc("");
    const QXDOM_HANDLE root = QXDOM_GetRootElement(doc);
    QXDOM_SetString(root, "progname", "KELF");
    EXPECT_NE((*f)(doc, 0), 0);
    const QXDOM_HANDLE result = QXDOM_FindFirstChild(root, "result");
    if (result != 0) {
        EXPECT_NE(QXDOM_GetInt(result, "abbruch"), 0);
    }
    QXDOM_CloseDoc(doc);
}
