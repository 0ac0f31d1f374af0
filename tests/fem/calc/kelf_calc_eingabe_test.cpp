// Input the calculation must refuse before it meshes, sizes or writes anything: numbers that are
// not finite, load-case numbers out of range, a design code the slab does not know, a mesh far too
// fine for memory, and references that name nothing. Each is refused with a message that names
// it, and the document stays as it was read.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "fem/calc/eingabe_pruefung.h"
#include "fem/calc/kelf_calc.h"
#include "platform/ui/message_service.h"
#include "tests/fem/calc/beispiel_modell.h"

namespace fem {
namespace {

using namespace testmodell;
using Digest = std::array<std::uint8_t, 16>;

QXDOM_HANDLE Pfad(QXDOM_HANDLE e, std::initializer_list<const char*> namen) {
    for (const char* n : namen) e = QXDOM_FindFirstChild(e, n);
    return e;
}

Digest Fingerabdruck(QXDOM_HANDLE doc) {
    Digest d{};
    QXDOM_GetFingerPrint(QXDOM_GetRootElement(doc), d.data());
    return d;
}

struct Fall {
    const char* name;
    std::function<void(CKelfData&)> modell;      // changes before the document is written
    std::function<void(QXDOM_HANDLE)> dokument;  // changes of the written document
    const char* meldung;                         // part of the refusal
};

void Kein(QXDOM_HANDLE) {}
void Nichts(CKelfData&) {}

CKelfLast& ErsteLast(CKelfData& d) {
    return *d.Lasten.begin();
}

TEST(KelfCalcEingabe, UnusableInputIsRefusedBeforeAnythingIsAllocatedOrWritten) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Fall faelle[] = {
        {"Last NaN", [nan](CKelfData& d) { ErsteLast(d).Pza = nan; }, Kein,
         "Last 1 Pza (Flächenlast): keine endliche Zahl"},
        {"Last unendlich", [inf](CKelfData& d) { ErsteLast(d).Pze = -inf; }, Kein,
         "Last 1 Pze (Flächenlast): keine endliche Zahl"},
        {"Lastformel läuft über", Nichts,
         [](QXDOM_HANDLE root) {
             const QXDOM_HANDLE last = Pfad(root, {"input", "Belastung", "LastDaten"});
             QXDOM_SetString(QXDOM_AddChildElement(last, "Pza"), "exp", "2^2000");
         },
         "Last 1 Pza: \"2^2000\" ergibt keine endliche Zahl"},
        {"Dicke NaN", [nan](CKelfData& d) { d.Regionen.begin()->RegionDicke = static_cast<float>(nan); },
         Kein, "Platte 1 RegionDicke (Plattendicke): keine endliche Zahl"},
        {"Punkt NaN", [nan](CKelfData& d) { d.GetPunkt(7)->X = nan; }, Kein,
         "Punkt 7 XKoord (Koordinate): keine endliche Zahl"},
        {"Lastfall riesig", [](CKelfData& d) { ErsteLast(d).LastFallnummer = 2147483647; }, Kein,
         "Last 1 LastFallnummer (Lastfall): 2147483647 liegt nicht zwischen 1 und 100"},
        {"Lastfall 0", [](CKelfData& d) { ErsteLast(d).LastFallnummer = 0; }, Kein,
         "LastFallnummer (Lastfall): 0 liegt nicht"},
        {"Lastfall negativ", [](CKelfData& d) { ErsteLast(d).LastFallnummer = -3; }, Kein,
         "LastFallnummer (Lastfall): -3 liegt nicht"},
        {"Norm 77", [](CKelfData& d) { d.Norm = 77; }, Kein, "Norm 77 ist für die Platte nicht bekannt"},
        // 24 m² at 1 mm: 24 million nodes, far more than half the memory of any machine holds.
        {"Netz zu fein", [](CKelfData& d) { d.Netzgroesse = 0.001; }, Kein,
         "Netz zu fein: etwa 24000000 Knoten bei 24 m² Plattenfläche und 0.001 m Elementgröße"},
        // 24 m² at 1.25 cm with 100 load cases: 153,600 estimated nodes whose results (153,600 · 101
        // cases · 40 values · 8 B = 4734 MiB) the document could not hold (4 GiB of binary data, less
        // 256 MiB for the mesh), however much memory the machine has (any of 4 GiB or more).
        {"Ergebnisse größer als das Dokument",
         [](CKelfData& d) {
             d.Netzgroesse = 0.0125;
             d.Lastfaelle.resize(100);
         },
         Kein, "Ergebnisse zu groß: etwa 4734 MiB für 153600 Knoten und 101 Fälle, höchstens "},
        {"Netzgröße NaN", [nan](CKelfData& d) { d.Netzgroesse = nan; }, Kein,
         "Netzgröße: keine endliche Zahl"},
        {"Endpunkt fehlt", Nichts,
         [](QXDOM_HANDLE root) {
             QXDOM_HANDLE linie = Pfad(root, {"input", "system", "LinienDaten", "Linie"});
             linie = QXDOM_FindNextChild(linie, "Linie");
             QXDOM_SetInt(linie, "EndPunkt", 44);
         },
         "Verweis auf nichts: Linie 2: Punkt 44"},
        {"Platte des Lochs fehlt",
         [](CKelfData& d) {
             Punkt(d, 8, 2, 2.5);
             Punkt(d, 9, 3, 2.5);
             Punkt(d, 10, 3, 3.5);
             Linie(d, 6, 8, 9, 2);
             Linie(d, 7, 9, 10, 2);
             Linie(d, 8, 10, 8, 2);
             Region(d, 2, {6, 7, 8}, 0.0f, 1);
         },
         [](QXDOM_HANDLE root) {
             QXDOM_HANDLE loch = Pfad(root, {"input", "system", "RegionsDaten", "Region"});
             loch = QXDOM_FindNextChild(loch, "Region");
             QXDOM_SetInt(loch, "LochinRegion", 7);
         },
         "Verweis auf nichts: Loch 2: Platte 7"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ui::ScopedScriptedMessages boxen;
        CKelfData d;
        Beispiel(d);
        f.modell(d);
        const QXDOM_HANDLE doc = QXDOM_CreateDoc("/nirgends/pos.qxx");
        d.WriteData(doc);
        ASSERT_TRUE(d.LetzterSchreibStatus.Ok());
        f.dokument(QXDOM_GetRootElement(doc));
        const Digest vorher = Fingerabdruck(doc);
        ui::MessageService::instance().clear();
        const auto start = std::chrono::steady_clock::now();
        KelfCalcZusammenfassung z;
        EXPECT_EQ(KelfCalc(doc, {}, &z), KelfCalcStatus::EingabeAbgewiesen);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        EXPECT_EQ(z.knoten, 0);
        EXPECT_EQ(Fingerabdruck(doc), vorher);
        for (const auto& r : ui::MessageService::instance().records())
            for (const Diagnose& m : z.meldungen) EXPECT_NE(r.text, m.text);
        const auto& boxes = z.meldungen;
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes.back().text.rfind("Die Position kann nicht berechnet werden:", 0), 0u)
            << boxes.back().text;
        EXPECT_NE(boxes.back().text.find(f.meldung), std::string::npos) << boxes.back().text;
        QXDOM_CloseDoc(doc);
    }
}

// The node estimate from the plate area (less the holes) and the element size, checked by hand:
// the 6 × 4 m example with a 1 × 1 m hole holds 23 m²; automatic size 3 % of 20 cm = 0.6 m, not
// above the shortest line.
TEST(KelfCalcEingabe, PlateAreaAndElementSizeOfTheEstimate) {
    CKelfData d;
    Beispiel(d);
    EXPECT_DOUBLE_EQ(Plattenflaeche(d), 24.0);
    Punkt(d, 8, 2, 2.5);
    Punkt(d, 9, 3, 2.5);
    Punkt(d, 10, 3, 3.5);
    Punkt(d, 11, 2, 3.5);
    Linie(d, 6, 8, 9, 2);
    Linie(d, 7, 10, 9, 2);  // a boundary line may run either way
    Linie(d, 8, 10, 11, 2);
    Linie(d, 9, 11, 8, 2);
    Region(d, 2, {6, 7, 8, 9}, 0.0f, 1);
    EXPECT_NEAR(Plattenflaeche(d), 23.0, 1e-12);
    EXPECT_DOUBLE_EQ(EffektiveElementgroesse(d), 0.5);
    d.Netzgroesse = -1.0;
    EXPECT_NEAR(EffektiveElementgroesse(d), 0.6, 1e-6);
    d.Netzgroesse = 2.0;
    EXPECT_DOUBLE_EQ(EffektiveElementgroesse(d), 1.0);  // the hole's 1 m lines
    EXPECT_TRUE(PruefeEingabe(d).empty());
}

}  // namespace
}  // namespace fem
