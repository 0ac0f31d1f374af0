// Entry, edit and delete of loads as the loads grid stores them, on the example
// slab (plate 1, points 1–7, lines 1–5; load 1 area load in load case 1 on
// plate 1, load 2 point load in load case 2 on point 7).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "dialogs/rueckfrage_zeigen.h"
#include "model/belastung/lasten_bearbeitung.h"
#include "platform/os/folders.h"
#include "platform/ui/message_service.h"
#include "tests/fem/calc/beispiel_modell.h"

namespace {

namespace fs = std::filesystem;
using namespace kelf::belastung;

class Lasten : public ::testing::Test {
protected:
    void SetUp() override { testmodell::Beispiel(d); }

    // Results as a calculation leaves them.
    void MitErgebnissen() {
        d.maxNode = 4;
        ASSERT_TRUE(d.Ergebnis.Alloc(4, d.AnzahlLastfaelle, 0, CKelfData::kErgebnisKomponenten));
    }
    void MitKollektiven() { d.Kollektive.assign(3, CKelfKollektiv{"1.35*LF1+1.5*LF2", "Ed", 1}); }
    const CKelfLast* Last(int nr) const {
        return d.Lasten.Find([nr](const CKelfLast& l) { return l.LastNummer == nr; });
    }
    std::vector<std::string> Meldungen() const {
        std::vector<std::string> t;
        for (const auto& r : ui::MessageService::instance().records()) t.push_back(r.text);
        return t;
    }

    ui::ScopedScriptedMessages boxen;
    // The grid's road: messages and questions as boxes.
    const Rueckmeldung an = kelf::BildschirmRueckmeldung();
    CKelfData d;
};

LastEingabe Zeile(int nummer, int fall, int typ, std::string pza, std::string liste, std::string pze = "") {
    LastEingabe z;
    z.nummer = nummer;
    z.lastfall = fall;
    z.typ = typ;
    z.text = "Nutzlast";
    z.pza = std::move(pza);
    z.pze = std::move(pze);
    z.liste = std::move(liste);
    return z;
}

TEST_F(Lasten, EntryRowCreatesTheNextLoad) {
    EXPECT_EQ(SpeichereLast(d, Zeile(99, 2, CKelfLast::kLinienlast, "5,5", "5", "7.5"), an),
              SpeicherErgebnis::Neu);
    const CKelfLast* l = Last(3);  // the highest number + 1, whatever the row showed
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->LastFallnummer, 2);
    EXPECT_DOUBLE_EQ(l->Pza.GetValue(), 5.5);  // decimal comma
    EXPECT_DOUBLE_EQ(l->Pze.GetValue(), 7.5);
    EXPECT_EQ(l->Liste, "5");
    EXPECT_EQ(d.AnzahlLastfaelle, 2);
    EXPECT_TRUE(Meldungen().empty());

    // The "Auswahl" list "3,7,12" of points is taken as it is when all exist.
    testmodell::Punkt(d, 12, 2, 3);
    EXPECT_EQ(SpeichereLast(d, Zeile(0, 1, CKelfLast::kPunktlast, "10", "3,7,12"), an),
              SpeicherErgebnis::Neu);
    EXPECT_EQ(Last(4)->Liste, "3,7,12");
    // Self weight always covers every plate and is named so.
    EXPECT_EQ(SpeichereLast(d, Zeile(0, 1, CKelfLast::kVolumenlast, "25", ""), an), SpeicherErgebnis::Neu);
    EXPECT_EQ(Last(5)->Liste, "1");
    EXPECT_EQ(Last(5)->Lasttext, "Eigengewicht");
}

TEST_F(Lasten, BadRowsAreRefusedAndStoreNothing) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Fall {
        LastEingabe zeile;
        const char* meldung;  // the beginning of the message
    };
    const Fall faelle[] = {
        {Zeile(1, 1, CKelfLast::kFlaechenlast, "nan", "1"), "Der Lastwert"},
        {Zeile(1, 1, CKelfLast::kFlaechenlast, "q_unbekannt*2", "1"), "Der Lastwert"},
        {Zeile(1, 1, CKelfLast::kFlaechenlast, "", "1"), "Der Lastwert"},
        {Zeile(1, 1, CKelfLast::kFlaechenlast, "1e400", "1"), "Der Lastwert"},
        {Zeile(1, 1, CKelfLast::kFlaechenlast, std::to_string(inf), "1"), "Der Lastwert"},
        {Zeile(1, 1, CKelfLast::kLinienlast, "1", "1", "inf"), "Der Lastwert"},
        {Zeile(1, 1, CKelfLast::kFlaechenlast, "2", "1,2"), "Die Platte 2 existiert nicht."},
        {Zeile(0, 1, CKelfLast::kTemperaturlast, "-5", "4", "5"), "Die Platte 4 existiert nicht."},
        {Zeile(0, 1, CKelfLast::kLinienlast, "5", "6", "5"), "Die Linie 6 existiert nicht."},
        {Zeile(0, 1, CKelfLast::kGeomPunktlast, "5", "7,8"), "Der Punkt 8 existiert nicht."},
        {Zeile(1, 0, CKelfLast::kFlaechenlast, "2", "1"), "Lastfallnummern beginnen bei 1."},
        {Zeile(1, 1, 8, "2", "1"), "Unbekannte Lastart."},
    };
    for (const Fall& f : faelle) {
        ui::MessageService::instance().clear();
        EXPECT_EQ(SpeichereLast(d, f.zeile, an), SpeicherErgebnis::Abgelehnt)
            << f.zeile.pza << " " << f.zeile.liste;
        const auto m = Meldungen();
        ASSERT_EQ(m.size(), 1u) << f.zeile.liste;
        EXPECT_EQ(m[0].rfind(f.meldung, 0), 0u) << m[0];
    }
    EXPECT_EQ(d.Lasten.GetCount(), 2u);
    EXPECT_DOUBLE_EQ(Last(1)->Pza.GetValue(), 10.0);
    EXPECT_EQ(Last(1)->Liste, "1");

    // Without a list the row is not stored, and nothing is said.
    ui::MessageService::instance().clear();
    EXPECT_EQ(SpeichereLast(d, Zeile(0, 1, CKelfLast::kFlaechenlast, "2", ""), an),
              SpeicherErgebnis::OhneListe);
    EXPECT_TRUE(Meldungen().empty());
    EXPECT_EQ(d.Lasten.GetCount(), 2u);
}

TEST_F(Lasten, EditKeepsIdentityAndUid) {
    d.Lasten.GetHead()->LastUID = 77;
    EXPECT_EQ(SpeichereLast(d, Zeile(1, 1, CKelfLast::kFlaechenlast, "4.25", "1"), an),
              SpeicherErgebnis::Geaendert);
    EXPECT_EQ(d.Lasten.GetCount(), 2u);
    EXPECT_DOUBLE_EQ(Last(1)->Pza.GetValue(), 4.25);
    EXPECT_EQ(Last(1)->LastUID, 77);
    EXPECT_TRUE(Meldungen().empty());
}

// Moving the only load of the highest load case (load 2, load case 2) into load case 1 empties
// load case 2: the engineer is asked first when results exist; the load takes the number typed
// and load 1 keeps its load case.
TEST_F(Lasten, EditThatEmptiesTheHighestLoadCaseAsksAndKeepsTheOthers) {
    MitErgebnissen();
    MitKollektiven();
    ui::MessageService::instance().queueAnswer(ui::MsgAnswer::Cancel);
    EXPECT_EQ(SpeichereLast(d, Zeile(2, 1, CKelfLast::kPunktlast, "10", "7"), an),
              SpeicherErgebnis::Abgebrochen);
    EXPECT_EQ(Last(2)->LastFallnummer, 2);
    EXPECT_TRUE(d.HatErgebnisse());
    EXPECT_EQ(d.AnzahlKollektive(), 3);

    ui::MessageService::instance().queueAnswer(ui::MsgAnswer::Ok);
    EXPECT_EQ(SpeichereLast(d, Zeile(2, 1, CKelfLast::kPunktlast, "10", "7"), an),
              SpeicherErgebnis::Geaendert);
    EXPECT_FALSE(d.HatErgebnisse());
    EXPECT_EQ(d.AnzahlKollektive(), 0);
    EXPECT_EQ(Last(1)->LastFallnummer, 1);
    EXPECT_EQ(Last(2)->LastFallnummer, 1);
    EXPECT_EQ(d.AnzahlLastfaelle, 1);
    const auto m = Meldungen();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(
        m[1],
        "Sie haben die Anzahl der Lastfälle reduziert.\nBitte die Einwirkungskombinationen neu bilden.\n"
        "Die alten Ergbnissdaten werden gelöscht!");
}

// A typed load-case number is stored as typed or refused with the load cases it would leave
// without loads; a refusal changes no load, keeps the results and asks nothing. Load 1 is the
// only load of load case 1, load 2 the only one of load case 2.
TEST_F(Lasten, TypedLoadCaseThatLeavesAGapIsRefusedWithTheGapNamed) {
    MitErgebnissen();
    const struct {
        LastEingabe zeile;
        const char* meldung;  // "" when stored
    } faelle[] = {
        {Zeile(1, 7, CKelfLast::kFlaechenlast, "10", "1"),
         "Lastfall 7 ohne Lastfälle 1, 3 bis 6: die Lastfälle sind lückenlos ab 1 zu nummerieren."},
        {Zeile(1, 2, CKelfLast::kFlaechenlast, "10", "1"), "Lastfall 2 ohne Lastfall 1: "},
        {Zeile(2, 3, CKelfLast::kPunktlast, "10", "7"), "Lastfall 3 ohne Lastfall 2: "},
        {Zeile(0, 4, CKelfLast::kPunktlast, "10", "7"), "Lastfall 4 ohne Lastfall 3: "},
        {Zeile(0, 5, CKelfLast::kPunktlast, "10", "7"), "Lastfall 5 ohne Lastfälle 3, 4: "},
        {Zeile(0, 2147483647, CKelfLast::kPunktlast, "10", "7"),
         "Lastfall 2147483647 ohne Lastfälle 3 bis 2147483646: "},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zeile.lastfall);
        ui::MessageService::instance().clear();
        EXPECT_EQ(SpeichereLast(d, f.zeile, an), SpeicherErgebnis::Abgelehnt);
        const auto m = Meldungen();
        ASSERT_EQ(m.size(), 1u);
        EXPECT_EQ(m[0].rfind(f.meldung, 0), 0u) << m[0];
        ASSERT_EQ(d.Lasten.GetCount(), 2u);
        EXPECT_EQ(Last(1)->LastFallnummer, 1);
        EXPECT_EQ(Last(2)->LastFallnummer, 2);
        EXPECT_TRUE(d.HatErgebnisse());
    }
    // The next free number is taken as typed, and so is a move within the numbers in use.
    ui::MessageService::instance().clear();
    EXPECT_EQ(SpeichereLast(d, Zeile(0, 3, CKelfLast::kPunktlast, "10", "7"), an), SpeicherErgebnis::Neu);
    EXPECT_EQ(Last(3)->LastFallnummer, 3);
    EXPECT_EQ(SpeichereLast(d, Zeile(1, 3, CKelfLast::kFlaechenlast, "10", "1"), an),
              SpeicherErgebnis::Abgelehnt);                         // load case 1 would be empty
    ui::MessageService::instance().queueAnswer(ui::MsgAnswer::Ok);  // the results go with load case 3
    EXPECT_EQ(SpeichereLast(d, Zeile(3, 2, CKelfLast::kPunktlast, "10", "7"), an),
              SpeicherErgebnis::Geaendert);
    EXPECT_EQ(Last(3)->LastFallnummer, 2);
    EXPECT_EQ(Last(2)->LastFallnummer, 2);
    EXPECT_EQ(d.AnzahlLastfaelle, 2);
}

TEST_F(Lasten, DeleteKeepingTheLoadCaseChangesNothingElse) {
    SpeichereLast(d, Zeile(0, 2, CKelfLast::kPunktlast, "3", "5"), an);
    MitErgebnissen();
    MitKollektiven();
    EXPECT_EQ(LoescheLast(d, 2, {}, an), LoeschErgebnis::Geloescht);
    EXPECT_EQ(d.Lasten.GetCount(), 2u);
    EXPECT_EQ(Last(3)->LastFallnummer, 2);
    EXPECT_TRUE(d.HatErgebnisse());
    EXPECT_EQ(d.AnzahlKollektive(), 3);
    EXPECT_TRUE(Meldungen().empty());
    EXPECT_EQ(LoescheLast(d, 42, {}, an), LoeschErgebnis::NichtGefunden);
}

TEST_F(Lasten, DeleteEmptyingALoadCaseRenumbersAndDropsStaleData) {
    // Load cases 1, 2, 3.
    SpeichereLast(d, Zeile(0, 3, CKelfLast::kPunktlast, "3", "5"), an);
    MitErgebnissen();
    MitKollektiven();
    // A folder of this run alone: suites running side by side do not share it.
    const os::PrivateTempFolder temp{"kelf-belastung-loeschen"};
    ASSERT_TRUE(temp.valid()) << temp.error();
    const fs::path ordner = temp.path();
    const fs::path pos = ordner / "decke.QXX";
    std::ofstream(pos) << "pos";
    std::ofstream(ordner / "decke.bdtr") << "bettung";

    // Declining keeps everything.
    ui::MessageService::instance().queueAnswer(ui::MsgAnswer::Cancel);
    EXPECT_EQ(LoescheLast(d, 2, pos, an), LoeschErgebnis::Abgebrochen);
    EXPECT_EQ(d.Lasten.GetCount(), 3u);
    EXPECT_TRUE(d.HatErgebnisse());
    EXPECT_TRUE(fs::exists(ordner / "decke.bdtr"));

    ui::MessageService::instance().clear();
    ui::MessageService::instance().queueAnswer(ui::MsgAnswer::Ok);
    EXPECT_EQ(LoescheLast(d, 2, pos, an), LoeschErgebnis::Geloescht);
    EXPECT_EQ(Meldungen(),
              (std::vector<std::string>{"Alte Ergebnisdaten werden gelöscht!",
                                        "Lastfallnummern bitte anpassen und Lastkollektive bitte "
                                        "erneut bilden da die Anzahl der Lastfälle geändert wurde"}));
    EXPECT_EQ(Last(3)->LastFallnummer, 2);  // no gap
    EXPECT_EQ(d.AnzahlLastfaelle, 2);
    EXPECT_FALSE(d.HatErgebnisse());
    EXPECT_EQ(d.AnzahlKollektive(), 0);
    EXPECT_FALSE(fs::exists(ordner / "decke.bdtr"));
    EXPECT_TRUE(fs::exists(pos));
    fs::remove_all(ordner);
}

TEST_F(Lasten, DeleteWithoutCollectivesStillDropsResultsThatNoLongerFit) {
    MitErgebnissen();
    ui::MessageService::instance().queueAnswer(ui::MsgAnswer::Ok);
    EXPECT_EQ(LoescheLast(d, 1, {}, an), LoeschErgebnis::Geloescht);
    EXPECT_FALSE(d.HatErgebnisse());
    EXPECT_EQ(Last(2)->LastFallnummer, 1);
    EXPECT_EQ(Meldungen(), std::vector<std::string>{"Alte Ergebnisdaten werden gelöscht!"});
    // Deleting the last load leaves no load case.
    EXPECT_EQ(LoescheLast(d, 2, {}, an), LoeschErgebnis::Geloescht);
    EXPECT_EQ(d.AnzahlLastfaelle, 0);
}

// The editing itself shows nothing: its refusals reach the caller's sink as warnings, its questions
// the caller's answerer as OK/Cancel, in the order they arise.
TEST_F(Lasten, TellsAndAsksOnlyItsCaller) {
    std::vector<PositionsMeldung> gesagt;
    std::vector<Rueckfrage> gefragt;
    const Rueckmeldung still{[&](const PositionsMeldung& m) { gesagt.push_back(m); },
                             [&](const Rueckfrage& f) {
                                 gefragt.push_back(f);
                                 return true;
                             }};
    EXPECT_EQ(SpeichereLast(d, Zeile(1, 1, CKelfLast::kFlaechenlast, "2", "1,2"), still),
              SpeicherErgebnis::Abgelehnt);
    MitErgebnissen();
    MitKollektiven();
    EXPECT_EQ(LoescheLast(d, 1, {}, still), LoeschErgebnis::Geloescht);

    EXPECT_TRUE(ui::MessageService::instance().records().empty());
    ASSERT_EQ(gesagt.size(), 2u);
    EXPECT_EQ(gesagt[0].art, MeldungsArt::Warnung);
    EXPECT_EQ(gesagt[0].text, "Die Platte 2 existiert nicht.");
    EXPECT_EQ(gesagt[1].art, MeldungsArt::Warnung);
    EXPECT_EQ(gesagt[1].text.rfind("Lastfallnummern bitte anpassen", 0), 0u);
    ASSERT_EQ(gefragt.size(), 1u);
    EXPECT_EQ(gefragt[0].art, FrageArt::OkAbbrechen);
    EXPECT_EQ(gefragt[0].text, "Alte Ergebnisdaten werden gelöscht!");
}

TEST_F(Lasten, LoadCasesInOrderOfFirstUse) {
    CKelfData leer;
    EXPECT_TRUE(LastfaelleInReihenfolge(leer).empty());
    d.Lasten.GetHead()->LastFallnummer = 2;
    d.Lasten.GetTail()->LastFallnummer = 1;
    SpeichereLast(d, Zeile(0, 2, CKelfLast::kPunktlast, "1", "7"), an);
    EXPECT_EQ(LastfaelleInReihenfolge(d), (std::vector<int>{2, 1}));
}

}  // namespace
