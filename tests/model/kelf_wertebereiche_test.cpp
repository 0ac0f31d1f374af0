#include "model/kelf_wertebereiche.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "model/kelf_data.h"

namespace {

// One load of each kind out of its range: the message names the load, the kind and the unit the
// loads chapter shows for it, never a list of possible units.
TEST(Wertebereiche, EachLoadKindIsNamedWithItsUnit) {
    struct Fall {
        std::int32_t typ;
        const char* text;
    };
    const Fall faelle[] = {
        {CKelfLast::kPunktlast, "Last 1 Wert (Punktlast): 2e+06 kN liegt nicht zwischen -1e+06 und 1e+06 kN"},
        {CKelfLast::kGeomPunktlast,
         "Last 1 Wert (Punktlast): 2e+06 kN liegt nicht zwischen -1e+06 und 1e+06 kN"},
        {CKelfLast::kLinienlast,
         "Last 1 Wert (Linienlast): 2e+06 kN/m liegt nicht zwischen -1e+06 und 1e+06 kN/m"},
        {CKelfLast::kGeomLinienlast,
         "Last 1 Wert (Linienlast): 2e+06 kN/m liegt nicht zwischen -1e+06 und 1e+06 kN/m"},
        {CKelfLast::kFlaechenlast,
         "Last 1 Wert (Flächenlast): 2e+06 kN/m² liegt nicht zwischen -1e+06 und 1e+06 kN/m²"},
        {CKelfLast::kVolumenlast,
         "Last 1 Wert (Eigengewicht): 2e+06 kN/m³ liegt nicht zwischen -1e+06 und 1e+06 kN/m³"},
        {CKelfLast::kTemperaturlast,
         "Last 1 Wert (Temperaturlast): 2e+06 °C liegt nicht zwischen -1e+06 und 1e+06 °C"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.typ);
        CKelfData d;
        CKelfLast l;
        l.LastNummer = 1;
        l.LastFallnummer = 1;
        l.LastTyp = f.typ;
        l.Pza = 2e6;
        d.Lasten.AddTail(l);
        const std::vector<std::string> p = kelf::PruefeWertebereiche(d);
        ASSERT_EQ(p.size(), 1u);
        EXPECT_EQ(p[0], f.text);
    }
}

// The other fields: their units, a load case without a unit (written whole, no trailing blank), a value
// that is no finite number, and the end value of a line load.
TEST(Wertebereiche, OtherFieldsAndNonFiniteValues) {
    CKelfData d;
    CKelfPunkt pt;
    pt.PunktNummer = 4;
    pt.X = 2e5;
    pt.Y = 0.0;
    d.Punkte.AddTail(pt);
    CKelfRegion r;
    r.RegionsNummer = 2;
    r.RegionDicke = 0.5f;
    d.Regionen.AddTail(r);
    CKelfLast l;
    l.LastNummer = 3;
    l.LastFallnummer = 2147483647;
    l.LastTyp = CKelfLast::kLinienlast;
    l.Pza = 1.0;
    l.Pze = std::numeric_limits<double>::quiet_NaN();
    d.Lasten.AddTail(l);
    const std::vector<std::string> p = kelf::PruefeWertebereiche(d);
    const std::vector<std::string> erwartet{
        "Punkt 4 X (Koordinate): 200000 m liegt nicht zwischen -100000 und 100000 m",
        "Platte 2 Dicke (Plattendicke): 0.5 cm liegt nicht zwischen 1 und 1000 cm",
        "Last 3 Lastfall (Lastfall): 2147483647 liegt nicht zwischen 1 und 991",
        "Last 3 Endwert (Linienlast): keine endliche Zahl liegt nicht zwischen -1e+06 und 1e+06 kN/m",
    };
    EXPECT_EQ(p, erwartet);
}

}  // namespace
