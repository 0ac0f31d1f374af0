// Formulas of a position as the user types them into `kelf input`: the trigonometric functions take
// their angles in the user's unit (the suite-wide setting "angleUnit": 0 radians, 1 degrees,
// 2 gon), and the saved position holds the number that unit gives.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "platform/qxdom/qxdom.h"
#include "platform/registry/registry.h"
#include "tests/tools/kelf/kelf_programm.h"

namespace {

constexpr const char* kSuiteKey = "Software\\Vomo\\morv2005";

// The stored number of the preamble variable `name` of the position file; NAN when there is none.
double GespeicherterWert(const std::filesystem::path& pos, const std::string& name) {
    const QXDOM_HANDLE doc = QXDOM_OpenDoc(pos.string());
    if (doc == 0) return NAN;
    double wert = NAN;
    const QXDOM_HANDLE vardef =
        QXDOM_FindFirstChild(QXDOM_FindFirstChild(QXDOM_GetRootElement(doc), "input"), "vardef");
    for (QXDOM_HANDLE e = QXDOM_FindFirstChild(vardef, "entry"); vardef != 0 && e != 0;
         e = QXDOM_FindNextChild(e, "entry"))
        if (QXDOM_GetString(e, "varName") == name) wert = QXDOM_GetDouble(e, "val");
    QXDOM_CloseDoc(doc);
    return wert;
}

class Formeln : public kelftest::KelfProgramm {
protected:
    void TearDown() override { registry::DeleteValue(kSuiteKey, "angleUnit"); }
};

TEST_F(Formeln, SinusRechnetInDerWinkeleinheitDesBenutzers) {
    const struct {
        const char* einheit;  // the registry's text; null: not set
        double erwartet;      // 10·sin(30) with 30 in that unit
    } faelle[] = {
        {"1", 5.0},                                               // 30° : sin = 1/2
        {"2", 10.0 * std::sin(30.0 * std::numbers::pi / 200.0)},  // 30 gon = 27°
        {"0", 10.0 * std::sin(30.0)},                             // 30 rad
        {nullptr, 10.0 * std::sin(30.0)},                         // missing: radians
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.einheit != nullptr ? f.einheit : "(nicht gesetzt)");
        if (f.einheit != nullptr)
            ASSERT_EQ(registry::WriteText(kSuiteKey, "angleUnit", f.einheit), registry::Status::Ok);
        else
            ASSERT_EQ(registry::DeleteValue(kSuiteKey, "angleUnit"), registry::Status::Ok);
        const auto pos = Beispiel("deckenplatte.qxx", "winkel.qxx");
        const kelftest::Lauf l = Skript(pos,
                                        "tab 0\n"
                                        "cell 11050 1 0 Variable\n"
                                        "cell 11050 1 1 Winkelprobe\n"
                                        "cell 11050 1 2 w\n"
                                        "cell 11050 1 3 10*sin(30)\n"
                                        "ok\n");
        ASSERT_EQ(l.rc, 0) << l.err;
        EXPECT_NEAR(GespeicherterWert(pos, "w"), f.erwartet, 1e-12);
    }
}

}  // namespace
