// The slab's load-transfer exports: support reactions per action written into
// "exports" and read back as another position of the project reads them.
//
// Fixture: one line support on line 1 (4 m, three FE nodes 0, 1, 2) and one
// point support on point 3 (FE node 3); three load cases; two actions:
//   action table entry 0 "Q": load cases 2 and 3, variable (group 1)
//   action table entry 1 "G": load case 1, permanent (group 4)
// The Typ entries stand per load case (1: 4, 2: 1, 3: 1), so entry 0 (Q)
// has the permanent group 4: an action's kind must come from its own load
// cases, not from the entry at its index.
// Combinations: 1,35*(1)+1,50*(2), 1,00*(1), 1,35*(1)+1,50*(3), 1,35*(1)+1,50*(2+3).
// Nodal support forces (component 8, kN; negative presses the support):
//   node      0     1     2     3
//   lc 1    -10   -20   -10   -30
//   lc 2     -4    -8    -4    +5
//   lc 3     +2    +4    +2    -6
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/vardef/export_values.h"
#include "common/vardef/import_data.h"
#include "model/document/lastweiterleitung_hinweis.h"
#include "model/kelf_data.h"
#include "platform/qxdom/qxdom.h"
#include "platform/ui/message_service.h"
#include "tests/fem/mesh/test_modell.h"

namespace {

namespace fs = std::filesystem;

constexpr int kAz = 8;

void Fixture(CKelfData& d) {
    testmodell::Rechteck(d, 4.0, 3.0);
    testmodell::Auflager(d, 1, CKelfAuflager::kLinienlager, "1");
    testmodell::Auflager(d, 2, CKelfAuflager::kPunktlager, "3");
    CKelfNetz::SetzeKnoten(d.AuflagerKnoten, 1, 2, "3");
    CKelfLagerLinie l;
    l.LinienNummer = 1;
    l.Knotendaten = {0, 1, 2};
    l.AnzAnfang = l.AnzEnde = 1;
    l.LinienLaenge = 4.0;
    d.LagerLinien = {l};
    d.AnzahlLastfaelle = 3;
    d.Kollektive = {{"", "", 0},
                    {"1,35*(1)+1,50*(2)", "Ed", 1},
                    {"1,00*(1)", "Ed", 1},
                    {"1,35*(1)+1,50*(3)", "Ed", 1},
                    {"1,35*(1)+1,50*(2+3)", "Ed", 1}};
    d.Lastfaelle = {{4, "Q", "2,3"}, {1, "G", "1"}, {1, "", ""}};
    d.FEKnoten.resize(4);
    d.maxNode = 4;
    ASSERT_TRUE(d.Ergebnis.Alloc(4, 3, 5, CKelfData::kErgebnisKomponenten));
    const double az[3][4] = {{-10, -20, -10, -30}, {-4, -8, -4, 5}, {2, 4, 2, -6}};
    for (int lf = 0; lf < 3; ++lf)
        for (int k = 0; k < 4; ++k) d.Ergebnis.Set(k, lf, kAz, az[lf][k]);
}

class Exporte : public ::testing::Test {
protected:
    void SetUp() override {
        // A folder of each test's own: the load-transfer hint remembers the position's file.
        ordner_ =
            fs::temp_directory_path() / ("kelf_exporte_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(ordner_);
    }
    void TearDown() override { fs::remove_all(ordner_); }

    // Writes the model as position P1 of the project; a value of the
    // position's variable definitions sits in the same element.
    void Schreibe(CKelfData& d) {
        const QXDOM_HANDLE doc = QXDOM_CreateDoc((ordner_ / "P1.qxx").string());
        WriteExportValue(QXDOM_AddChildElement(QXDOM_GetRootElement(doc), "exports"), "h", "h", "h", 0.3,
                         "m");
        d.WriteData(doc);
        ASSERT_TRUE(d.LetzterSchreibStatus.Ok());
        ASSERT_EQ(QXDOM_SaveDoc(doc), 1);
        QXDOM_CloseDoc(doc);
    }

    // Every exported value as the taking position lists it: varPath -> record.
    std::map<std::string, ImportData> Liste() {
        const QXDOM_HANDLE doc = QXDOM_OpenDoc((ordner_ / "P1.qxx").string());
        std::vector<std::string> zeilen;
        std::vector<ImportData> werte;
        CollectExportValues(QXDOM_FindFirstChild(QXDOM_GetRootElement(doc), "exports"), "P1", zeilen, werte);
        QXDOM_CloseDoc(doc);
        std::map<std::string, ImportData> m;
        for (const ImportData& w : werte) m[w.varPath] = w;
        return m;
    }

    // One value re-read by another position of the project.
    double Uebernommen(const std::string& varPath) {
        ImportData w;
        w.varPath = varPath;
        w.value = -999.0;
        EXPECT_EQ(w.Update(ordner_), ImportData::kFound) << varPath;
        return w.value;
    }

    fs::path ordner_;
};

// The hints the position was told, in order (it has no sink, so it keeps them); each a hint, shown
// with the information sign.
std::vector<std::string> Hinweise(const CKelfData& d) {
    std::vector<std::string> out;
    for (const PositionsMeldung& m : d.m_meldungen) {
        EXPECT_EQ(m.art, MeldungsArt::Hinweis) << m.text;
        out.push_back(m.text);
    }
    return out;
}

TEST_F(Exporte, ReactionsPerActionAndExtremalValuesAreTakenOverByAnotherPosition) {
    ui::ScopedScriptedMessages meldungen;
    CKelfData d;
    Fixture(d);
    Schreibe(d);
    EXPECT_TRUE(ui::MessageService::instance().records().empty());

    // Line 1, block: a = sum of nodal forces / 4 m: lc1 -10, lc2 -4, lc3 +2 kN/m.
    // Q sums its load cases unfactored per combination holding one of them:
    // -4 (lc2), +2 (lc3), -2 (lc2+3) -> max = 4, min = -2 (sign turned).
    // G: -10 in every combination -> max = min = 10.
    // Extremal: A = 10 + 4 (permanent always, variable when unfavourable),
    // B = 10 - 2, Az(g) = 10, Az(max-g) = 4, Az(min-g) = -2.
    // Point 3: lc1 -30, lc2 +5, lc3 -6: Q +5, -6, -1 -> max 6, min -5; G 30.
    // A = 36, B = 25, g = 30, max-g = 6, min-g = -5.
    struct Wert {
        const char* pfad;
        const char* varName;
        const char* einheit;
        double wert;
    };
    const Wert erwartet[] = {
        {"P1\\Linie 1\\Geometrie (Form: Block)\\Linienlänge", "L1_l1", "m", 4.0},
        {"P1\\Linie 1\\Q\\max", "L1_maxAz_1", "kN/m", 4.0},
        {"P1\\Linie 1\\Q\\min", "L1_minAz_1", "kN/m", -2.0},
        {"P1\\Linie 1\\G\\max", "L1_maxAz_2", "kN/m", 10.0},
        {"P1\\Linie 1\\G\\min", "L1_minAz_2", "kN/m", 10.0},
        {"P1\\Linie 1\\extremal\\max AZ", "L1_maxAz_extr", "kN/m", 14.0},
        {"P1\\Linie 1\\extremal\\min Az", "L1_minAz_extr", "kN/m", 8.0},
        {"P1\\Linie 1\\extremal\\Az (g)", "L1_gAz_extr", "kN/m", 10.0},
        {"P1\\Linie 1\\extremal\\Az (max-g)", "L1_maxgAz_extr", "kN/m", 4.0},
        {"P1\\Linie 1\\extremal\\Az (min-g)", "L1_mingAz_extr", "kN/m", -2.0},
        {"P1\\Punkt 3\\Q\\max", "P3_maxAz_1", "kN", 6.0},
        {"P1\\Punkt 3\\Q\\min", "P3_minAz_1", "kN", -5.0},
        {"P1\\Punkt 3\\G\\max", "P3_maxAz_2", "kN", 30.0},
        {"P1\\Punkt 3\\extremal\\max AZ", "P3_maxAz_extr", "kN", 36.0},
        {"P1\\Punkt 3\\extremal\\min Az", "P3_minAz_extr", "kN", 25.0},
        {"P1\\Punkt 3\\extremal\\Az (g)", "P3_gAz_extr", "kN", 30.0},
        {"P1\\Punkt 3\\extremal\\Az (max-g)", "P3_maxgAz_extr", "kN", 6.0},
        {"P1\\Punkt 3\\extremal\\Az (min-g)", "P3_mingAz_extr", "kN", -5.0},
    };
    const auto liste = Liste();
    for (const Wert& w : erwartet) {
        const auto it = liste.find(w.pfad);
        ASSERT_NE(it, liste.end()) << w.pfad;
        EXPECT_EQ(it->second.varName, w.varName) << w.pfad;
        EXPECT_EQ(it->second.unit, w.einheit) << w.pfad;
        EXPECT_NEAR(it->second.value, w.wert, 1e-12) << w.pfad;
    }
    EXPECT_NEAR(Uebernommen("P1\\Linie 1\\Q\\max"), 4.0, 1e-12);
    EXPECT_NEAR(Uebernommen("P1\\Punkt 3\\extremal\\min Az"), 25.0, 1e-12);
    EXPECT_NEAR(Uebernommen("P1\\h"), 0.3, 1e-12);

    // Writing again refreshes in place: no value twice.
    Schreibe(d);
    EXPECT_EQ(Liste().size(), liste.size());
}

TEST_F(Exporte, OnlyTheSlabsOwnFoldersAreClearedOnWrite) {
    ui::ScopedScriptedMessages meldungen;
    CKelfData d;
    Fixture(d);
    const QXDOM_HANDLE doc = QXDOM_CreateDoc((ordner_ / "P1.qxx").string());
    const QXDOM_HANDLE exports = QXDOM_AddChildElement(QXDOM_GetRootElement(doc), "exports");
    WriteExportValue(exports, "h", "h", "h", 0.3, "m");
    WriteExportValue(exports, "Linien\\x", "x", "x", 1.0, "m");  // not a "Linie n" folder
    d.WriteData(doc);
    // The point support is no longer exported: its values go at the next write.
    d.Auflager.GetTail()->AuflagerExport = 0;
    d.WriteData(doc);
    ASSERT_EQ(QXDOM_SaveDoc(doc), 1);
    QXDOM_CloseDoc(doc);
    auto liste = Liste();
    EXPECT_EQ(liste.count("P1\\Punkt 3\\G\\max"), 0u);
    EXPECT_EQ(liste.count("P1\\Linie 1\\G\\max"), 1u);
    EXPECT_EQ(liste.count("P1\\h"), 1u);
    EXPECT_EQ(liste.count("P1\\Linien\\x"), 1u);

    // Without results nothing of the slab is left to publish.
    d.DeleteErgebnisse();
    Schreibe(d);
    liste = Liste();
    EXPECT_EQ(liste.count("P1\\Linie 1\\G\\max"), 0u);
    EXPECT_EQ(liste.count("P1\\h"), 1u);
    EXPECT_TRUE(ui::MessageService::instance().records().empty());
}

TEST_F(Exporte, ShapesOfTheLineLoad) {
    ui::ScopedScriptedMessages meldungen;
    // The same resultant as a trapezoid (peak 4/3 of the block, written as
    // 1.333333) or a triangle (twice the block); lengths of the shape parts.
    // A shared end node gives each support line meeting there its share.
    struct Fall {
        int form;
        int anzEnde;
        double gMax;
        std::vector<std::pair<const char*, double>> laengen;
    };
    const Fall faelle[] = {
        {2,
         1,
         10.0 * 1.333333,
         {{"Trapez)\\Linienlänge 1", 1.0}, {"Trapez)\\Linienlänge 2", 2.0}, {"Trapez)\\Linienlänge 3", 1.0}}},
        {3, 1, 20.0, {{"Dreieck)\\Linienlänge 1", 2.0}, {"Dreieck)\\Linienlänge 2", 2.0}}},
        {1, 2, (10.0 + 20.0 + 5.0) / 4.0, {{"Block)\\Linienlänge", 4.0}}},
    };
    for (const Fall& f : faelle) {
        CKelfData d;
        Fixture(d);
        d.LagerLinien[0].Mittelungstyp = f.form;
        d.LagerLinien[0].AnzEnde = f.anzEnde;
        Schreibe(d);
        const auto liste = Liste();
        ASSERT_EQ(liste.count("P1\\Linie 1\\G\\max"), 1u) << f.form;
        EXPECT_NEAR(liste.at("P1\\Linie 1\\G\\max").value, f.gMax, 1e-9) << f.form;
        for (const auto& [pfad, laenge] : f.laengen) {
            const std::string voll = std::string("P1\\Linie 1\\Geometrie (Form: ") + pfad;
            ASSERT_EQ(liste.count(voll), 1u) << voll;
            EXPECT_DOUBLE_EQ(liste.at(voll).value, laenge) << voll;
        }
    }
}

TEST_F(Exporte, WithoutCombinationsNothingIsExportedAndTheEngineerIsTold) {
    ui::ScopedScriptedMessages meldungen;
    CKelfData d;
    Fixture(d);
    d.Lastfaelle.pop_back();  // fewer action entries than load cases
    Schreibe(d);
    EXPECT_EQ(Liste().count("P1\\Linie 1\\G\\max"), 0u);
    // The model shows nothing: the hint goes to the position's sink (here none: it is kept).
    EXPECT_TRUE(ui::MessageService::instance().records().empty());
    EXPECT_EQ(Hinweise(d), std::vector<std::string>{
                               "Für die Lastweiterleitung bitte zuerst Einwirkungskombinationen bilden"});
}

// Every tab change and every recalculation writes the model; the hint belongs
// to the state of the actions and is shown again only when that changes.
TEST_F(Exporte, TheLoadTransferHintIsShownOncePerStateOfTheActions) {
    ui::ScopedScriptedMessages meldungen;
    CKelfData d;
    Fixture(d);
    for (CKelfLastfall& f : d.Lastfaelle) f.Titel.clear();
    Schreibe(d);
    Schreibe(d);
    Schreibe(d);
    ASSERT_EQ(Hinweise(d),
              std::vector<std::string>{"Für die Lastweiterleitung bitte die Lastkollektive erneut bilden!"});
    d.Lastfaelle[0].Typ += 1;  // the actions changed: the hint is due again
    Schreibe(d);
    EXPECT_EQ(Hinweise(d).size(), 2u);
    d.Lastfaelle[0].Titel = "G";  // titled: no hint, and a later loss of titles warns anew
    Schreibe(d);
    d.Lastfaelle[0].Titel.clear();
    Schreibe(d);
    EXPECT_EQ(Hinweise(d).size(), 3u);
}

// A calculation writes the position twice, through the dialog's model and through its own; a change of
// chapter writes it without the engineer asking for anything.
TEST_F(Exporte, TheLoadTransferHintBelongsToThePositionAndWaitsWhileAChapterIsEntered) {
    ui::ScopedScriptedMessages meldungen;
    CKelfData dialog, rechnung;
    Fixture(dialog);
    Fixture(rechnung);
    for (CKelfData* d : {&dialog, &rechnung})
        for (CKelfLastfall& f : d->Lastfaelle) f.Titel.clear();
    {
        const kelf::doc::OhneLastweiterleitungHinweis kapitelwechsel;
        Schreibe(dialog);
        Schreibe(rechnung);
    }
    EXPECT_TRUE(Hinweise(dialog).empty());
    EXPECT_TRUE(Hinweise(rechnung).empty());
    Schreibe(dialog);  // a save: the hint is due once
    Schreibe(rechnung);
    Schreibe(dialog);
    EXPECT_EQ(Hinweise(dialog),
              std::vector<std::string>{"Für die Lastweiterleitung bitte die Lastkollektive erneut bilden!"});
    EXPECT_TRUE(Hinweise(rechnung).empty());
}

}  // namespace
