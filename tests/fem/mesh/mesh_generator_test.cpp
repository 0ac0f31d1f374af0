// Mesh.geo, the element size, mesh.err, Mesh.qua and runs of the mesher program.
#include "fem/mesh/mesh_generator.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "fem/mesh/mesh_fehlertext.h"
#include "fem/mesh/mesh_import.h"
#include "fem/mesh/mesher_start.h"
#include "platform/ui/message_service.h"
#include "tests/fem/mesh/test_modell.h"

namespace fem {
namespace {

namespace fs = std::filesystem;
using namespace testmodell;

// Plate 1 with its boundary listed clockwise, hole 2 listed counter-clockwise, interior line 9,
// a free point 11, a point 12 carrying only a geometric point load and a point support at 13.
void PlatteMitLoch(CKelfData& d, double linie9EndeX = 5.0, double linie9EndeY = 3.0) {
    // Points 1 to 4 are the corners of a 6 × 4 plate, 5 to 8 the corners of a 1 × 1 hole in it,
    // and 9 and 10 the ends of the interior line.
    Punkt(d, 1, 0, 0);
    Punkt(d, 2, 6, 0);
    Punkt(d, 3, 6, 4);
    Punkt(d, 4, 0, 4);
    Punkt(d, 5, 1, 1);
    Punkt(d, 6, 2, 1);
    Punkt(d, 7, 2, 2);
    Punkt(d, 8, 1, 2);
    Punkt(d, 9, 3, 1);
    Punkt(d, 10, linie9EndeX, linie9EndeY);
    Punkt(d, 11, 4, 1);
    Punkt(d, 12, 3, 3);
    Punkt(d, 13, 5, 1);
    Linie(d, 1, 1, 4, 1);
    Linie(d, 2, 4, 3, 1);
    Linie(d, 3, 3, 2, 1);
    Linie(d, 4, 2, 1, 1);
    Linie(d, 5, 5, 6, 2);
    Linie(d, 6, 6, 7, 2);
    Linie(d, 7, 7, 8, 2);
    Linie(d, 8, 8, 5, 2);
    Linie(d, 9, 9, 10);
    Region(d, 1, {1, 2, 3, 4}, 24.0f);
    Region(d, 2, {5, 6, 7, 8}, 24.0f, 1);
    Last(d, 1, CKelfLast::kGeomPunktlast, "12");
    Auflager(d, 1, CKelfAuflager::kPunktlager, "13");
}

TEST(MeshGeo, GoldenFileOfAClockwisePlateWithHoleInteriorLineAndPoint) {
    CKelfData d;
    PlatteMitLoch(d);
    std::string text, meldung;
    MeshGeoInfo info;
    ASSERT_EQ(SchreibeMeshGeo(d, text, info, meldung), MeshStatus::Ok);
    // The text is compared byte for byte, so record order and number format count too. The plate's
    // lines come out with their ends swapped and in reverse order: b 4, 3, 2, 1 then runs 1→2,
    // 2→3, 3→4, 4→1, a closed counter-clockwise loop. The hole's lines keep their ends and only
    // their order is reversed. Point 12 carries nothing but a load and gets neither a c nor a p
    // record, while the support point 13 gets both.
    EXPECT_EQ(text,
              "c 1 0.000000 0.000000 0.00\n"
              "c 2 6.000000 0.000000 0.00\n"
              "c 3 6.000000 4.000000 0.00\n"
              "c 4 0.000000 4.000000 0.00\n"
              "c 5 1.000000 1.000000 0.00\n"
              "c 6 2.000000 1.000000 0.00\n"
              "c 7 2.000000 2.000000 0.00\n"
              "c 8 1.000000 2.000000 0.00\n"
              "c 9 3.000000 1.000000 0.00\n"
              "c 10 5.000000 3.000000 0.00\n"
              "c 11 4.000000 1.000000 0.00\n"
              "c 13 5.000000 1.000000 0.00\n"
              // plate lines turned round, hole and interior lines as entered
              "e 1 4 1 1 0 0\n"
              "e 2 3 4 2 0 0\n"
              "e 3 2 3 3 0 0\n"
              "e 4 1 2 4 0 0\n"
              "e 5 5 6 5 0 0\n"
              "e 6 6 7 6 0 0\n"
              "e 7 7 8 7 0 0\n"
              "e 8 8 5 8 0 0\n"
              "e 9 9 10 9 0 0\n"
              "r 1 1\nb 4\nb 3\nb 2\nb 1\n"
              "h 2 1\nb 8\nb 7\nb 6\nb 5\n"
              "l 1 1\nb 9\n"
              "p 11 1\np 13 1\n");
    EXPECT_DOUBLE_EQ(info.kuerzesteLinie, 1.0);
    EXPECT_DOUBLE_EQ(info.duennstePlatte, 24.0);
}

TEST(MeshGeo, InteriorLineEndingOnTheBoundaryStops) {
    CKelfData d;
    PlatteMitLoch(d, 6.0, 2.0);
    std::string text, meldung;
    MeshGeoInfo info;
    EXPECT_EQ(SchreibeMeshGeo(d, text, info, meldung), MeshStatus::InnenlinieAmRand);
    // With start position 0, rfind can match only at the very beginning, which makes this a prefix
    // test. The rest of the message is left open.
    EXPECT_EQ(meldung.rfind("Linie 9 liegt in Region 1 und hat als\n", 0), 0u) << meldung;
}

TEST(MeshGeo, ElementSizeAndItsQuestion) {
    struct Fall {
        double netzgroesse, kuerzeste, duennste;
        bool frage;
        bool antwort;
        const char* tulvarIn;
    };
    const Fall faelle[] = {
        {0.5, 0.3, 20.0, true, true, "Mesh\n1\n0.3\n0.3\n3\n"},
        {0.5, 0.3, 20.0, true, false, "Mesh\n1\n0.5\n0.5\n3\n"},
        // automatic: 0.03 m per cm of the thinnest plate, 0.03 × 18 = 0.54 (as the double it is)
        {-1.0, 0.54, 18.0, false, true, "Mesh\n1\n0.54\n0.54\n3\n"},
        // sizes are passed at full precision: neither rounded to another mesh nor written as 0
        {0.125, 1.0, 20.0, false, true, "Mesh\n1\n0.125\n0.125\n3\n"},
        {0.004, 1.0, 20.0, false, true, "Mesh\n1\n0.004\n0.004\n3\n"},
    };
    for (const Fall& f : faelle) {
        std::vector<std::string> rec;
        MeshGeoInfo info;
        info.kuerzesteLinie = f.kuerzeste;
        info.duennstePlatte = f.duennste;
        // The callback stands in for the user. It records the question, so that the number of
        // calls can be checked as well as the text, and gives the row's answer.
        const double groesse = BestimmeElementgroesse(f.netzgroesse, info, [&](const std::string& frage) {
            rec.push_back(frage);
            return f.antwort;
        });
        EXPECT_EQ(TulvarIn(groesse), f.tulvarIn);
        // The highest point number rides along on a sixth line.
        EXPECT_EQ(TulvarIn(groesse, 57), std::string(f.tulvarIn) + "57\n");
        // This has to be an ASSERT, because rec[0] is read below and does not exist if no question
        // was asked.
        ASSERT_EQ(rec.size(), f.frage ? 1u : 0u);
        if (f.frage) {
            // Both asking rows use 0.5 and 0.3, so one fixed text serves them. The question shows
            // two decimals, unlike the size handed to the mesher.
            EXPECT_EQ(
                rec[0],
                "Die max. Elementseitenlänge ist mit 0.50 [m]\ngrößer als die kürzeste Linien mit 0.30 [m].\n"
                "Soll als min. Seitenlänge 0.30 verwendet werden?");
        }
    }
    // Without anybody to ask the shorter size is taken.
    MeshGeoInfo info;
    info.kuerzesteLinie = 0.3;
    // 0.5 is larger than 0.3 and no callback is passed, so the result is the same as after a yes.
    EXPECT_DOUBLE_EQ(BestimmeElementgroesse(0.5, info), 0.3);
}

fs::path Datei(const std::string& name, const std::string& inhalt) {
    // The process number keeps test programs running at the same time apart. Within one process
    // the same name gives the same path, and a second call overwrites the first file.
    const fs::path p =
        fs::temp_directory_path() / ("kelf_mesh_test_" + std::to_string(::getpid()) + "_" + name);
    // The stream is a temporary and is closed at the end of this statement, so the content is on
    // file before the path is returned. Binary mode keeps the line feeds exactly as given.
    std::ofstream(p, std::ios::binary) << inhalt;
    return p;
}

TEST(MeshErr, MessageFromTheTableWithHintOrFromTheFile) {
    int nummer = 0;
    // Only the number is followed by an empty line here, so the text has to come from the table.
    // File b below brings its own text after the head, and that text is returned instead.
    const fs::path a = Datei("a.err", "Fehler 26\n\n");
    EXPECT_EQ(MeshErrMeldung(a, nummer),
              "Kantenfolge ist nicht im Gegenuhrzeigersinn definiert\n"
              "Netzgröße bitte über die Schaltfläche Einstellungen Karteikarte Ergebnis verkleinern.");
    EXPECT_EQ(nummer, 26);
    const fs::path b =
        Datei("b.err", "Fehler 27\nKanten ueberschneiden sich: Linie 3 und 5");  // no line feed
    EXPECT_EQ(MeshErrMeldung(b, nummer), "Kanten ueberschneiden sich: Linie 3 und 5");
    // A head without a number, or nothing at all, is still a mesher error with a message.
    for (const char* inhalt : {"Fehler ", "Fehler \n", "Fehler", "", "Fehler x\n"}) {
        const fs::path c = Datei("c.err", inhalt);
        // Starting from -1 shows that the call itself sets the number to 0 when it can read none.
        nummer = -1;
        EXPECT_EQ(MeshErrMeldung(c, nummer), "Der Netzgenerator meldet einen Fehler ohne Beschreibung.")
            << inhalt;
        EXPECT_EQ(nummer, 0);
        fs::remove(c);
    }
    fs::remove(a);
    fs::remove(b);
    std::string text = "unverändert";
    // The text is passed in and out: number 80 leaves the caller's string as it was, while 120
    // replaces it.
    GetMeshErrorText(80, text);
    EXPECT_EQ(text, "unverändert");
    GetMeshErrorText(120, text);
    EXPECT_EQ(text, "Knoten in RegionFehler bei Koordinatentransformation");
}

// A printf format with two places, first the node count and then the element count. The counts for
// e and r are fixed.
const char* kKopf =
    "tulvar Vierecksnetz Format 1 0\nEinheit Meter 2D\nAnzahl c %d\nAnzahl e 0\nAnzahl r 1\n"
    "Anzahl q %d\nKnoten Nummer x y z\nDaten folgen\n";

// The counts are written as given and not derived from any records, so a test can announce a
// number that does not match what follows.
std::string Kopf(int knoten, int elemente) {
    char puffer[256];
    // The header stays below 150 characters even with the longest int values. If it grew past the
    // buffer, snprintf would cut it off without an error.
    std::snprintf(puffer, sizeof puffer, kKopf, knoten, elemente);
    return puffer;
}

TEST(MeshQua, RecordsAreCheckedAndBadFilesRefused) {
    // The numbers 1, 2, 5, 6 leave a gap on purpose, so that number and reading position differ.
    // Each record is 10 characters long, which is why substr(0, 20) below keeps exactly the first
    // two nodes.
    const std::string knoten = "c 1 0 0 0\nc 2 1 0 0\nc 5 1 1 0\nc 6 0 1 0\n";
    struct Fall {
        const char* name;
        std::string inhalt;
        MeshStatus status;
    };
    // Each refused row changes the good file: a count of 3 before four nodes, a corner naming the
    // unused number 3, number 2 given twice, an element record that ends after its third corner,
    // and a word of 5000 digits. The last row announces no nodes and no elements, which counts as
    // an error and not as an empty mesh.
    const Fall faelle[] = {
        {"good", Kopf(4, 1) + knoten + "q 1 1 1 2 5 6 -1023 -1022 -1021 -1020 0\n", MeshStatus::Ok},
        {"more nodes than counted", Kopf(3, 1) + knoten + "q 1 1 1 2 5 6 0 0 0 0 0\n",
         MeshStatus::NetzFehler},
        {"corner of no node", Kopf(4, 1) + knoten + "q 1 1 1 2 3 6 0 0 0 0 0\n", MeshStatus::NetzFehler},
        {"node twice", Kopf(4, 1) + knoten.substr(0, 20) + "c 2 1 1 0\nc 6 0 1 0\nq 1 1 1 2 5 6 0 0 0 0 0\n",
         MeshStatus::NetzFehler},
        {"cut short", Kopf(4, 1) + knoten + "q 1 1 1 2 5", MeshStatus::NetzFehler},
        {"long word", Kopf(4, 1) + knoten + std::string(5000, '7'), MeshStatus::NetzFehler},
        {"empty", Kopf(0, 0), MeshStatus::NetzFehler},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const fs::path p = Datei("m.qua", f.inhalt);
        CKelfData d;
        int n = -1, e = -1;
        MeshRohdaten roh;
        std::string meldung;
        EXPECT_EQ(LiesMeshQua(p, d, n, e, roh, meldung), f.status) << meldung;
        if (f.status == MeshStatus::Ok) {
            EXPECT_EQ(n, 4);
            EXPECT_EQ(e, 1);
            // After reading, a corner holds the node number minus one, so 1, 2, 5, 6 become 0, 1,
            // 4, 5. These are not yet positions in FEKnoten, which has only four entries here; the
            // import translates them.
            EXPECT_EQ(d.FEElemente[0].Knoten, (std::array<std::int32_t, 4>{0, 1, 4, 5}));
            EXPECT_EQ(d.FEElemente[0].Kantencode[0], -1023);
            EXPECT_EQ(roh.hoechsteNummer, 6);
        } else {
            // Most of the bad files begin with valid nodes, so this shows that a refused file
            // leaves no half-read mesh behind.
            EXPECT_TRUE(d.FEKnoten.empty());
            EXPECT_FALSE(meldung.empty());
        }
        fs::remove(p);
    }
    CKelfData d;
    int n = 0, e = 0;
    MeshRohdaten roh;
    std::string meldung;
    // A file that cannot be opened gives the same status as one with bad content.
    EXPECT_EQ(LiesMeshQua("/nonexistent/Mesh.qua", d, n, e, roh, meldung), MeshStatus::NetzFehler);
}

// Node numbers far beyond the count (kept apart from the table by number) are found and checked
// as the small ones: a corner naming one, a number twice.
TEST(MeshQua, LargeNodeNumbersAreFoundAndCheckedToo) {
    const std::string knoten = "c 1 0 0 0\nc 2000000000 1 0 0\nc 5 1 1 0\nc 70000 0 1 0\n";
    struct Fall {
        std::string inhalt;
        MeshStatus status;
    };
    // The second row names 2000000001, one above an existing node. The third announces five nodes
    // and delivers five, so the count is right and the repeated number alone must cause the
    // refusal.
    const Fall faelle[] = {
        {Kopf(4, 1) + knoten + "q 1 1 1 2000000000 5 70000 0 0 0 0 0\n", MeshStatus::Ok},
        {Kopf(4, 1) + knoten + "q 1 1 1 2000000001 5 70000 0 0 0 0 0\n", MeshStatus::NetzFehler},
        {Kopf(5, 1) + knoten + "c 2000000000 2 2 0\nq 1 1 1 2000000000 5 70000 0 0 0 0 0\n",
         MeshStatus::NetzFehler},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.inhalt);
        const fs::path p = Datei("gross.qua", f.inhalt);
        CKelfData d;
        int n = -1, e = -1;
        MeshRohdaten roh;
        std::string meldung;
        EXPECT_EQ(LiesMeshQua(p, d, n, e, roh, meldung), f.status) << meldung;
        if (f.status == MeshStatus::Ok) {
            // Again the number minus one: 2000000000 is stored as 1999999999, which still fits
            // into 32 bits with a sign.
            EXPECT_EQ(d.FEElemente[0].Knoten, (std::array<std::int32_t, 4>{0, 1999999999, 4, 69999}));
            EXPECT_EQ(roh.hoechsteNummer, 2000000000);
            // The import closes the gaps: the corners become the nodes' reading positions.
            MeshImportBericht bericht;
            // The same object is both source and target of the import.
            ASSERT_EQ(ImportiereMesh(d, d, roh, bericht, meldung), MeshStatus::Ok) << meldung;
            EXPECT_EQ(d.FEKnoten.size(), 4u);
        }
        fs::remove(p);
    }
}

// Runs of the mesher program in a private work folder under a test temporary folder.
class MesherLauf : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder's path must be formed before TMPDIR is changed, because temp_directory_path()
        // reads that variable.
        tmp_ = fs::temp_directory_path() / ("kelf_mesher_lauf_" + std::to_string(::getpid()));
        fs::create_directories(tmp_);
        // The old value is copied into a string, since the pointer from getenv may no longer be
        // valid after setenv. An empty string stands for a variable that was not set.
        alt_ = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
        ::setenv("TMPDIR", tmp_.c_str(), 1);
    }
    void TearDown() override {
        if (alt_.empty())
            ::unsetenv("TMPDIR");
        else
            ::setenv("TMPDIR", alt_.c_str(), 1);
        // Removes whatever a failed test left behind, so that the next one starts with an empty
        // folder.
        fs::remove_all(tmp_);
    }
    // Counts every entry in the folder, so a test that puts its own script there has to delete it
    // before asking.
    bool NichtsUebrig() const { return fs::is_empty(tmp_); }

    fs::path tmp_;
    std::string alt_;
    // Messages pile up over several calls within one test. A test that wants to judge a single
    // call clears them first or looks at the last one.
    Diagnosen meldungen_;
};

TEST_F(MesherLauf, RectangleIsMeshedIntoTheMeshGivenAndNoWorkFileStays) {
    if (std::getenv("KELF_TULVAR") == nullptr) GTEST_SKIP() << "KELF_TULVAR not set";
    CKelfData d;
    Rechteck(d, 4.0, 2.0);
    d.Netzgroesse = 0.5;
    testmodell::Auflager(d, 1, CKelfAuflager::kPunktlager, "3");
    // The model goes in through a const reference and the mesh comes out in a separate object,
    // unlike the tests that pass d for both.
    const CKelfEingabe& eingabe = d;
    CKelfNetz netz;
    int n = 0, e = 0;
    ASSERT_EQ(GenerateMesh(eingabe, netz, n, e, meldungen_), MeshStatus::Ok);
    EXPECT_GE(e, 32);  // 4 × 2 m at 0.5 m: at least 8 × 4 elements
    EXPECT_EQ(static_cast<int>(netz.FEElemente.size()), e);
    EXPECT_EQ(static_cast<int>(netz.FEKnoten.size()), n);
    // The point support at the corner (4, 2) lies on the node there.
    const std::string& knoten = netz.AuflagerFEKnoten(0, 1);
    // std::stoi throws on an empty string, so the test must stop here if the support found no
    // node.
    ASSERT_FALSE(knoten.empty());
    // The number in the text is used directly as an index into FEKnoten, and at() throws if it is
    // out of range.
    const CKelfFEKnoten& ecke = netz.FEKnoten.at(static_cast<std::size_t>(std::stoi(knoten)));
    EXPECT_DOUBLE_EQ(ecke.x, 4.0);
    EXPECT_DOUBLE_EQ(ecke.y, 2.0);
    // The model's own mesh is not the one made.
    EXPECT_TRUE(d.FEKnoten.empty());
    EXPECT_TRUE(NichtsUebrig());
}

TEST_F(MesherLauf, FailuresOfTheProgramAreReportedNotTakenForAMesh) {
    CKelfData d;
    Rechteck(d, 4.0, 2.0);
    d.Netzgroesse = 0.5;
    struct Fall {
        const char* programm;
        MeshStatus status;
    };
    // /bin/false starts but ends with an error code, and the second path cannot be started at all.
    // /bin/true ends with success without writing a mesh, so the failure shows only when the
    // result is read, hence the other status.
    for (const Fall f : {Fall{"/bin/false", MeshStatus::ProgrammFehler},
                         Fall{"/nonexistent/tulvar", MeshStatus::ProgrammFehler},
                         Fall{"/bin/true", MeshStatus::NetzFehler}}) {
        SCOPED_TRACE(f.programm);
        MeshOptionen o;
        o.mesher = f.programm;
        int n = -1, e = -1;
        d.FEKnoten.resize(3);  // an earlier mesh must not survive as the new one
        EXPECT_EQ(GenerateMesh(d, d, n, e, meldungen_, o), f.status);
        EXPECT_EQ(n, 0);
        // After a NetzFehler the three old nodes must be gone. After a ProgrammFehler they may
        // still be there, and only the count n has to be 0.
        EXPECT_TRUE(d.FEKnoten.empty() || f.status == MeshStatus::ProgrammFehler);
        EXPECT_FALSE(meldungen_.empty());
        EXPECT_TRUE(NichtsUebrig());
    }
}

TEST_F(MesherLauf, AMesherThatHangsIsStoppedAtTheTimeLimit) {
    const fs::path skript = tmp_ / "haengt.sh";
    // The script writes an error file before it hangs, yet ProgrammFehler is expected and not
    // MesherFehler: running out of time outweighs what the file says. exec replaces the shell with
    // sleep, so there is one process to stop and no child that lives on.
    std::ofstream(skript) << "#!/bin/sh\necho Fehler 100 > mesh.err\nexec sleep 30\n";
    fs::permissions(skript, fs::perms::owner_all);
    CKelfData d;
    Rechteck(d, 4.0, 2.0);
    d.Netzgroesse = 0.5;
    MeshOptionen o;
    o.mesher = skript;
    // 300 ms against a sleep of 30 s: without the limit the call would still be waiting long
    // afterwards.
    o.zeitLimit = std::chrono::milliseconds(300);
    int n = -1, e = -1;
    EXPECT_EQ(GenerateMesh(d, d, n, e, meldungen_, o), MeshStatus::ProgrammFehler);
    ASSERT_FALSE(meldungen_.empty());
    EXPECT_NE(meldungen_.back().text.find("Zeitgrenze"), std::string::npos);
    // The script lies in the watched folder itself and would otherwise count as a leftover.
    fs::remove(skript);
    EXPECT_TRUE(NichtsUebrig());
}

// The mesher started ahead meshes as one started at once, in its own work folder, which goes
// with the step; a step with another mesher leaves it for a later one, and one never used goes
// with the next start ahead.
TEST_F(MesherLauf, AMesherStartedAheadGivesTheSameMesh) {
    const char* tulvar = std::getenv("KELF_TULVAR");
    if (tulvar == nullptr) GTEST_SKIP() << "KELF_TULVAR not set";
    CKelfData d;
    Rechteck(d, 4.0, 2.0);
    d.Netzgroesse = 0.5;
    const CKelfEingabe& eingabe = d;
    CKelfNetz sofort, voraus;
    int n = 0, e = 0;
    // This mesh, made without a start ahead, is what the later ones are compared with.
    ASSERT_EQ(GenerateMesh(eingabe, sofort, n, e, meldungen_), MeshStatus::Ok);
    MesherVorstarten(tulvar);
    // The work folder exists as soon as the mesher is started ahead, before any model is known.
    EXPECT_FALSE(NichtsUebrig());
    MeshOptionen anderer;
    anderer.mesher = "/bin/false";
    EXPECT_EQ(GenerateMesh(eingabe, voraus, n, e, meldungen_, anderer), MeshStatus::ProgrammFehler);
    // The failed step with the other mesher left a message, which must go so that the check after
    // the next step speaks for that step alone.
    meldungen_.clear();
    ASSERT_EQ(GenerateMesh(eingabe, voraus, n, e, meldungen_), MeshStatus::Ok);
    EXPECT_TRUE(meldungen_.empty());
    EXPECT_TRUE(NichtsUebrig());
    // The sizes are asserted first because the loops below index both meshes with the same i.
    ASSERT_EQ(voraus.FEKnoten.size(), sofort.FEKnoten.size());
    ASSERT_EQ(voraus.FEElemente.size(), sofort.FEElemente.size());
    for (std::size_t i = 0; i < sofort.FEKnoten.size(); ++i) {
        // Compared exactly and without a tolerance: the same program with the same input must give
        // the same coordinates.
        EXPECT_EQ(voraus.FEKnoten[i].x, sofort.FEKnoten[i].x);
        EXPECT_EQ(voraus.FEKnoten[i].y, sofort.FEKnoten[i].y);
    }
    for (std::size_t i = 0; i < sofort.FEElemente.size(); ++i)
        EXPECT_EQ(voraus.FEElemente[i].Knoten, sofort.FEElemente[i].Knoten);
    // Handed over by another owner in this process, as the command-line host does.
    MesherVorstarten(tulvar);
    {
        // Taking the waiting mesher moves it into vor, which from then on owns both the running
        // program and its work folder.
        std::optional<VorgestarteterMesher> vor = VorgestartetenMesherNehmen(tulvar);
        ASSERT_TRUE(vor && vor->programm.running());
        VorgestartetenMesherUebernehmen(vor->mesher, vor->ordner.path(), vor->programm.handles());
        // Both parts are released only after the handover and before vor is destroyed at the end
        // of the block. The new holder needs the program and the folder, and the check after the
        // block expects the folder to be there still.
        vor->programm.Release();
        vor->ordner.Release();
    }
    EXPECT_FALSE(NichtsUebrig());
    CKelfNetz uebergeben;
    ASSERT_EQ(GenerateMesh(eingabe, uebergeben, n, e, meldungen_), MeshStatus::Ok);
    EXPECT_TRUE(meldungen_.empty());
    EXPECT_EQ(uebergeben.FEElemente.size(), sofort.FEElemente.size());
    EXPECT_TRUE(NichtsUebrig());
    MesherVorstarten(tulvar);
    // The second start ahead displaces the first, so afterwards nothing is waiting for tulvar.
    MesherVorstarten("/bin/false");
    EXPECT_FALSE(VorgestartetenMesherNehmen(tulvar));
    // The returned object is a temporary and is destroyed at the end of this statement, taking its
    // work folder with it, so the next line can expect an empty folder.
    EXPECT_TRUE(VorgestartetenMesherNehmen("/bin/false"));
    EXPECT_TRUE(NichtsUebrig());
}

// A mesher started ahead that fails is reported as one started at once: before its start line,
// after it, when it hangs or cannot start.
TEST_F(MesherLauf, FailuresOfAMesherStartedAheadAreReported) {
    struct Fall {
        const char* name;
        std::string skript;  // empty: no such program
        const char* meldung;
    };
    // "read z" waits for the line that starts the work, which separates failures before it from
    // those after it. The second script kills its own shell with a signal instead of returning a
    // code, so another message is expected. The third outlasts the time limit of 300 ms.
    const Fall faelle[] = {
        {"ends before the start", "exit 3", "Code 3"},
        {"crashes after the start", "read z; kill -SEGV $$", "abgebrochen"},
        {"hangs", "read z; exec sleep 30", "Zeitgrenze"},
        {"missing", "", "kann nicht gestartet"},
    };
    CKelfData d;
    Rechteck(d, 4.0, 2.0);
    d.Netzgroesse = 0.5;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const fs::path skript = tmp_ / "mesher.sh";
        // In the "missing" case no file is written, so the start ahead is given a path that does
        // not exist.
        if (!f.skript.empty()) {
            std::ofstream(skript) << "#!/bin/sh\n" << f.skript << "\n";
            fs::permissions(skript, fs::perms::owner_all);
        }
        // A failed start is not checked here; the message is expected from the GenerateMesh call
        // below.
        MesherVorstarten(skript);
        MeshOptionen o;
        o.mesher = skript;
        o.zeitLimit = std::chrono::milliseconds(300);
        int n = -1, e = -1;
        // Without this, back() could return the message of the previous case.
        meldungen_.clear();
        EXPECT_EQ(GenerateMesh(d, d, n, e, meldungen_, o), MeshStatus::ProgrammFehler);
        EXPECT_EQ(n, 0);
        ASSERT_FALSE(meldungen_.empty());
        EXPECT_NE(meldungen_.back().text.find(f.meldung), std::string::npos) << meldungen_.back().text;
        // Each case uses the same path, so the script must be gone before the "missing" case as
        // well as before the folder is checked.
        fs::remove(skript);
        EXPECT_TRUE(NichtsUebrig());
    }
}

TEST_F(MesherLauf, MesherErrorFileIsShown) {
    if (std::getenv("KELF_TULVAR") == nullptr) GTEST_SKIP() << "KELF_TULVAR not set";
    CKelfData d;
    Rechteck(d, 4.0, 2.0);
    d.Netzgroesse = -0.5;  // automatic from the thickness: 0.03 × 0 cm = 0 → the mesher refuses size 0
    d.GetRegion(1)->RegionDicke = 0.0f;
    int n = 0, e = 0;
    // Here the mesher itself rejects its input and says so in its error file, which is kept apart
    // from a program that crashes, hangs or cannot start.
    EXPECT_EQ(GenerateMesh(d, d, n, e, meldungen_), MeshStatus::MesherFehler);
    ASSERT_FALSE(meldungen_.empty());
    EXPECT_NE(meldungen_.back().text.find("Fehlerhafte Benutzereingabe"), std::string::npos)
        << meldungen_.back().text;
    EXPECT_TRUE(NichtsUebrig());
}

}  // namespace
}  // namespace fem
