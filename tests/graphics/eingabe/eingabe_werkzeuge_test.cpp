// The input tool bar: enabling states, tool tips, and the state an input sets.
#include "graphics/eingabe/eingabe_werkzeuge.h"

#include <gtest/gtest.h>

#include "dialogs/rueckfrage_zeigen.h"
#include "graphics/eingabe/kelf_punkt_eingabe.h"
#include "model/kelf_data.h"

namespace {

using namespace kelf::grafik;

std::vector<int> AktiveIds(int zustand) {
    std::vector<int> ids;
    const std::vector<bool> aktiv = WerkzeugeAktiv(zustand);
    for (std::size_t i = 0; i < aktiv.size(); ++i)
        if (aktiv[i]) ids.push_back(Werkzeuge()[i].id);
    return ids;
}

TEST(Werkzeuge, EnablingStates) {
    EXPECT_EQ(AktiveIds(0).size(), Werkzeuge().size());
    EXPECT_EQ(AktiveIds(1), (std::vector<int>{44030, 0, 44033, 0, 44031}));
    EXPECT_EQ(AktiveIds(2), (std::vector<int>{44030}));

    CKelfData m;
    CKelfPunktEingabe e{m};
    e.rueckmeldung = kelf::BildschirmRueckmeldung();  // the preview page's road
    e.Starte(kModusPolygon);
    EXPECT_EQ(e.WerkzeugZustand(), 1);
    e.CancelEingabe();
    EXPECT_EQ(e.WerkzeugZustand(), 0);
}

TEST(Werkzeuge, ToolTipsAreCutTo79Characters) {
    EXPECT_EQ(WerkzeugTipp(44014), "Punkt-, Linien- oder Flächenlast eingeben");
    EXPECT_EQ(WerkzeugTipp(0), "");
    EXPECT_EQ(WerkzeugTipp(12345), "");
    const std::string lang = std::string(78, 'a').append("äöü");  // 81 characters, 84 bytes
    EXPECT_EQ(TippText(lang), std::string(78, 'a').append("ä"));
    EXPECT_EQ(TippText(std::string(79, 'b')), std::string(79, 'b'));
}

}  // namespace
