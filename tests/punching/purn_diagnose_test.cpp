// The punching calculation returns what it has to report (severity, text, the
// point) with its outcome and shows nothing itself: the message service stays
// silent however many warnings and failures a run collects.
// Materials: C30/37 (γc 1.5) and B500 (fyd 434.78) of the design tests;
// slab 25 cm, covers 5 cm, hm = 20 cm; column 40 × 40 cm.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/material/material_gesetze.h"
#include "platform/ui/message_service.h"
#include "punching/purn_berechnen.h"
#include "punching/purn_norm.h"
#include "purn_fixture.h"
#include "tests/design/plate/knoten_fixture.h"

namespace {

const design::MaterialTabelle& Material() {
    static const design::MaterialTabelle t = design::test::TestMaterialien();
    return t;
}

CPurnDaten Punkt(int bemV, std::initializer_list<double> lasten, int fall = 0) {
    CPurnDaten f = purntest::Belastet(bemV, lasten, fall);
    f.ipktnr = 17;
    return f;
}

std::vector<std::string> Texte(const std::vector<PurnDiagnose>& d) {
    std::vector<std::string> t;
    for (const PurnDiagnose& x : d) t.push_back(x.text);
    return t;
}

TEST(PurnDiagnose, WarningsAndFailuresComeBackWithTheOutcome) {
    ui::ScopedScriptedMessages boxen;

    // An edge column with a column head: the head is refused (a warning, the
    // check goes on without it). vEd,0 = β·V/(u0·d) with β = 1.4 and
    // u0 = c2 + min(3d, 2c1) = 40 + 60 = 100 cm: 1.4·1500/(1.00·0.20) =
    // 10 500 kN/m² > vRd,max = 0.4·0.6·(1 − 30/250)·20 = 4.224 MN/m²: a failure.
    CPurnDaten f = Punkt(purn::kEc2, {1500.0}, 1);
    f.StuV = 1;
    f.Hs = 10.0;
    f.Lsx = 20.0;
    f.Lsy = 20.0;
    const PurnErgebnis e = PurnBerechnen(f, Material());
    EXPECT_EQ(e.ausgang, PurnAusgang::GrenzeUeberschritten);
    ASSERT_EQ(e.diagnosen.size(), 2u);
    EXPECT_EQ(e.diagnosen[0].schwere, PurnSchwere::Warnung);
    EXPECT_EQ(e.diagnosen[0].text, f.werte.kopfStatus.meldung);
    EXPECT_EQ(e.diagnosen[1].schwere, PurnSchwere::Fehler);
    EXPECT_NE(e.diagnosen[1].text.find("vsd = 10500.00 kN/m² > vRdmax(2%) = 4224.00 kN/m²"),
              std::string::npos)
        << e.diagnosen[1].text;
    for (const PurnDiagnose& d : e.diagnosen) EXPECT_EQ(d.punkt, 17);
    // The record keeps the same list.
    EXPECT_EQ(Texte(e.diagnosen), Texte(f.werte.diagnosen));

    // Invalid input: the reason, as a failure.
    CPurnDaten g = Punkt(purn::kEc2, {});
    const PurnErgebnis u = PurnBerechnen(g, Material());
    EXPECT_EQ(u.ausgang, PurnAusgang::UngueltigeEingabe);
    ASSERT_EQ(u.diagnosen.size(), 1u);
    EXPECT_EQ(u.diagnosen[0].schwere, PurnSchwere::Fehler);
    EXPECT_EQ(u.diagnosen[0].text, "Keine Lasten vorhanden.");

    // A point that passes reports nothing; a second run starts empty.
    CPurnDaten h = Punkt(purn::kEc2, {300.0});
    EXPECT_TRUE(PurnBerechnen(h, Material()).diagnosen.empty());
    EXPECT_EQ(PurnBerechnen(f, Material()).diagnosen.size(), 2u);

    EXPECT_TRUE(ui::MessageService::instance().records().empty());
}

TEST(PurnDiagnose, EveryCodeReportsItsFailure) {
    // Far beyond the upper limit under every code, and (EC2, IbTyp 0) a ratio
    // at its cap of 2 % that raising cannot help: vEd = 1.15·700/0.822655 =
    // 978.5 > vRd,c = 938.3 kN/m². One failure each, in the code's own words.
    ui::ScopedScriptedMessages boxen;
    const struct {
        int bemV;
        double v, as;
        PurnAusgang ausgang;
        const char* text;
    } faelle[] = {
        {purn::kDin1045_1, 3000.0, 20.0, PurnAusgang::GrenzeUeberschritten, "Achtung: vSd = "},
        {purn::kSia262, 3000.0, 20.0, PurnAusgang::GrenzeUeberschritten, " vSd = "},
        {purn::kEc2, 3000.0, 20.0, PurnAusgang::GrenzeUeberschritten, "Achtung: vsd = "},
        {purn::kEc2De, 3000.0, 20.0, PurnAusgang::GrenzeUeberschritten,
         "Achtung im krit. Rundschnitt: vsd = "},
        {purn::kEc2Fr, 3000.0, 20.0, PurnAusgang::GrenzeUeberschritten, "Achtung: vsd = "},
        {purn::kEc2, 700.0, 50.0, PurnAusgang::ErhoehungReichtNicht,
         "Achtung: nur Erhöhung der Längsbewehrung reicht nicht aus"},
    };
    for (const auto& c : faelle) {
        CPurnDaten f = Punkt(c.bemV, {c.v});
        f.Asx = c.as;
        f.Asy = c.as;
        const PurnErgebnis e = PurnBerechnen(f, Material());
        EXPECT_EQ(e.ausgang, c.ausgang) << c.bemV;
        ASSERT_EQ(e.diagnosen.size(), 1u) << c.bemV;
        EXPECT_EQ(e.diagnosen[0].schwere, PurnSchwere::Fehler);
        EXPECT_EQ(e.diagnosen[0].text.rfind(c.text, 0), 0u) << e.diagnosen[0].text;
    }
    EXPECT_TRUE(ui::MessageService::instance().records().empty());
}

}  // namespace
