// Beam set-up, progress steps and the calculation entry on position documents.
#include "fem/calc/kelf_calc.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "fem/calc/balken_setup.h"
#include "platform/ui/message_service.h"
#include "tests/fem/calc/beispiel_modell.h"
#include "tests/fem/calc/calc_dokument.h"

namespace fem {
namespace {

namespace fs = std::filesystem;
using namespace testmodell;

TEST(KelfCalc, ProgressSteps) {
    struct Fall {
        int lf, lk, k;
        bool iterativ;
        int schritt;
    };
    const Fall faelle[] = {
        {3, 0, 0, false, 10},   // n = 2·3 + 4 = 10
        {60, 10, 4, false, 1},  // n = 4 + 120 + 3 = 127 > 100
        {5, 4, 2, false, 6},    // n = 2 + 10 + 3 = 15 → 100 / 15
        {5, 4, 2, true, 4},     // n = 2 + 2·9 + 3 = 23 → 100 / 23
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(FortschrittsSchritt(f.lf, f.lk, f.k, f.iterativ), f.schritt) << f.lf;
}

// Two elements along line 1 (y = 0) and line 2 (y = 1), 1 m each; node 6 a copy of node 1 split
// off along a line support, used by the second element.
void Streifen(CKelfData& d) {
    Punkt(d, 1, 0, 0);
    Punkt(d, 2, 2, 0);
    Punkt(d, 3, 2, 1);
    Punkt(d, 4, 0, 1);
    Linie(d, 1, 1, 2, 1);
    Linie(d, 2, 3, 4, 1);
    const double xy[7][2] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 0}};
    for (int i = 0; i < 7; ++i) {
        CKelfFEKnoten k;
        k.Nummer = k.DOFKnoten = i;
        k.x = xy[i][0];
        k.y = xy[i][1];
        d.FEKnoten.push_back(k);
    }
    d.FEKnoten[6].DOFKnoten = 1;
    CKelfFEElement e;
    e.Knoten = {0, 1, 4, 3};
    e.Kantencode = {1 - 1024, 0, 2 - 1024, 0};
    d.FEElemente.push_back(e);
    e.Knoten = {6, 2, 5, 4};
    d.FEElemente.push_back(e);
}

TEST(BalkenSetup, OneRecordPerLineWithOrderedUnsplitNodesAndSizedArrays) {
    CKelfData d;
    Streifen(d);
    d.AnzahlLastfaelle = 3;
    d.Kollektive = {{"1", "LK 1", 1}, {"2", "LK 2", 1}};
    CKelfBalken b;
    b.Liste = "2,1";
    b.Breite = 30.0;
    b.Hoehe = 60.0;
    b.Emod = 33000.0;
    b.Gmod = 14000.0;
    b.Lage = CKelfBalken::kUeberzug;
    b.bTorsion = 1;
    d.Balken.AddTail(b);
    b.Liste = "9";  // names no line: dropped
    b.Lage = 1;
    d.Balken.AddTail(b);
    const std::vector<BalkenLinie> linien = RichteBalkenEin(d, d, d);
    ASSERT_EQ(d.BalkenErgebnisse.size(), 2u);
    const CKelfBalkenErgebnis& oben = d.BalkenErgebnisse[0];
    const CKelfBalkenErgebnis& unten = d.BalkenErgebnisse[1];
    EXPECT_EQ(oben.LinienNummer, 2);
    EXPECT_EQ(d.BalkenKnotenAn(2).KnotenArray, (std::vector<std::int32_t>{5, 4, 3}));  // from (2, 1)
    EXPECT_EQ(unten.LinienNummer, 1);
    EXPECT_EQ(d.BalkenKnotenAn(1).KnotenArray, (std::vector<std::int32_t>{0, 1, 2}));  // never node 6
    EXPECT_EQ(d.BalkenKnotenAn(1).AbstandArray, (std::vector<double>{0.5, 1.0, 0.5}));
    EXPECT_EQ(d.BalkenKnoten.size(), 2u);
    EXPECT_EQ(d.AnzahlBalkenElemente, 4);
    EXPECT_DOUBLE_EQ(unten.Breite.GetValue(), 0.30);
    EXPECT_DOUBLE_EQ(unten.Hoehe.GetValue(), 0.60);
    EXPECT_DOUBLE_EQ(unten.Emod, 33e6);
    EXPECT_DOUBLE_EQ(unten.Gmod, 14e6);
    EXPECT_EQ(unten.Ueberzug, 1);
    EXPECT_EQ(unten.Torsion, 1);
    // (3 load cases + 2 combination entries + 2) × 3 nodes
    for (const auto* feld : {&unten.MxArray, &unten.QArray, &unten.AstArray, &unten.VrdmaxArray})
        EXPECT_EQ(*feld, std::vector<double>(21, 0.0));
    // The run's steps get the section the records hold, one line per record in record order.
    ASSERT_EQ(linien.size(), 2u);
    EXPECT_EQ(linien[0].LinienNummer, 2);
    EXPECT_EQ(linien[1].LinienNummer, 1);
    EXPECT_DOUBLE_EQ(linien[1].Breite, 0.30);
    EXPECT_DOUBLE_EQ(linien[1].Querschnitt.Hoehe, 0.60);
    EXPECT_DOUBLE_EQ(linien[1].Querschnitt.Emod, 33e6);
    EXPECT_DOUBLE_EQ(linien[1].Querschnitt.Gmod, 14e6);
    EXPECT_TRUE(linien[1].Torsion);
}

TEST_F(CalcDokument, DocumentGetsItsMeshAndResultsAndNoWorkFileStays) {
    if (std::getenv("KELF_TULVAR") == nullptr) GTEST_SKIP() << "KELF_TULVAR not set";
    CKelfData d;
    Beispiel(d);
    const QXDOM_HANDLE doc = Dokument(d);
    KelfCalcZusammenfassung z;
    EXPECT_EQ(KelfCalc(doc, {}, &z), KelfCalcStatus::Fertig);
    EXPECT_EQ(z.lastfaelle, 2);
    CKelfData gelesen;
    ASSERT_NE(gelesen.ReadData(doc), 0);
    EXPECT_EQ(static_cast<int>(gelesen.FEKnoten.size()), z.knoten);
    EXPECT_EQ(static_cast<int>(gelesen.FEElemente.size()), z.elemente);
    EXPECT_GT(z.elemente, 80);  // 6 × 4 m at 0.5 m: 12 × 8 elements or more
    EXPECT_TRUE(gelesen.HatErgebnisse());
    EXPECT_EQ(gelesen.BalkenErgebnisse.size(), 1u);
    EXPECT_TRUE(fs::is_empty(tmp_ / "work"));
    QXDOM_CloseDoc(doc);
}

// A document whose load-case table lacks the load cases its loads use (as documents written by
// tools do): the results saved hold both load cases, and so must the document read back, or its
// results are read against no load case at all and taken for outdated. The run also designs
// every node from the material database and hands on its summary.
TEST_F(CalcDokument, LoadCaseCountReadBackMatchesTheResults) {
    if (std::getenv("KELF_TULVAR") == nullptr) GTEST_SKIP() << "KELF_TULVAR not set";
    CKelfData d;
    Beispiel(d);
    d.Lastfaelle.clear();
    const QXDOM_HANDLE doc = Dokument(d);
    KelfCalcZusammenfassung z;
    EXPECT_EQ(KelfCalc(doc, {}, &z), KelfCalcStatus::Fertig);
    EXPECT_EQ(z.fehlerKnoten, 0);
    // The point support under the point load is named (its steel follows the mesh), the load on it
    // is not.
    ASSERT_EQ(z.bemessung.size(), 7u);
    EXPECT_EQ(z.bemessung[6].rfind(
                  "Punktlager 2 auf Punkt 7 (x 3.00, y 1.00 m): die Bewehrung dort hängt vom Netz ab", 0),
              0u)
        << z.bemessung[6];
    EXPECT_EQ(z.bemessung[0], "Nicht bemessene Knoten: 0");
    EXPECT_EQ(z.bemessung[1].rfind("As,erf,max unten u = ", 0), 0u) << z.bemessung[1];
    CKelfData gelesen;
    ASSERT_NE(gelesen.ReadData(doc), 0);
    ASSERT_TRUE(gelesen.HatErgebnisse());
    EXPECT_EQ(gelesen.Ergebnis.GetLoadCaseCount(), 2);
    EXPECT_EQ(gelesen.AnzahlLastfaelle, 2);
    EXPECT_EQ(gelesen.ErgebnisVeraltet, 0);
    QXDOM_CloseDoc(doc);
}

// A rerun reads the document's results without their arrays (the run replaces them): it gives the
// first run's node results bit for bit, and the output selection stored beside the results stays.
// A reader that leaves the arrays out still gets the mesh and the counts.
TEST_F(CalcDokument, RerunReplacesTheArraysAndKeepsTheOutputSelection) {
    if (std::getenv("KELF_TULVAR") == nullptr) GTEST_SKIP() << "KELF_TULVAR not set";
    CKelfData d;
    Beispiel(d);
    const QXDOM_HANDLE doc = Dokument(d);
    ASSERT_EQ(KelfCalc(doc, {}, nullptr), KelfCalcStatus::Fertig);
    CKelfData erst;
    ASSERT_NE(erst.ReadData(doc), 0);
    ASSERT_TRUE(erst.HatErgebnisse());
    const std::vector<double> werte(erst.Ergebnis.GetData(),
                                    erst.Ergebnis.GetData() + erst.Ergebnis.GetValueCount());
    erst.AusgabeCodes = {7, 11, 13};
    erst.WriteData(doc);
    ASSERT_TRUE(erst.LetzterSchreibStatus.Ok());

    CKelfData ohne;
    ohne.ErgebnisfelderLesen = false;
    ASSERT_NE(ohne.ReadData(doc), 0);
    EXPECT_FALSE(ohne.Ergebnis.HasData());
    EXPECT_EQ(ohne.maxNode, erst.maxNode);
    EXPECT_EQ(ohne.FEKnoten.size(), erst.FEKnoten.size());
    EXPECT_EQ(ohne.ErgebnisVeraltet, 0);

    ASSERT_EQ(KelfCalc(doc, {}, nullptr), KelfCalcStatus::Fertig);
    CKelfData zweit;
    ASSERT_NE(zweit.ReadData(doc), 0);
    ASSERT_TRUE(zweit.HatErgebnisse());
    ASSERT_EQ(zweit.Ergebnis.GetValueCount(), erst.Ergebnis.GetValueCount());
    EXPECT_EQ(std::memcmp(zweit.Ergebnis.GetData(), werte.data(), werte.size() * sizeof(double)), 0);
    EXPECT_EQ(zweit.AusgabeCodes, (std::vector<std::int32_t>{7, 11, 13}));
    QXDOM_CloseDoc(doc);
}

TEST_F(CalcDokument, FailedSolutionStoresMeshWithoutResults) {
    if (std::getenv("KELF_TULVAR") == nullptr) GTEST_SKIP() << "KELF_TULVAR not set";
    CKelfData d;
    Beispiel(d);
    Last(d, 3, CKelfLast::kFlaechenlast, "1", 5);  // load case 5 raises the count; 3 and 4 stay empty
    const QXDOM_HANDLE doc = Dokument(d);
    KelfCalcZusammenfassung z;
    EXPECT_EQ(KelfCalc(doc, {}, &z), KelfCalcStatus::LastfallOhneLasten);
    EXPECT_EQ(z.lastfaelle, 5);
    CKelfData gelesen;
    ASSERT_NE(gelesen.ReadData(doc), 0);
    EXPECT_EQ(static_cast<int>(gelesen.FEKnoten.size()), z.knoten);
    EXPECT_FALSE(gelesen.HatErgebnisse());
    EXPECT_TRUE(fs::is_empty(tmp_ / "work"));
    QXDOM_CloseDoc(doc);
}

TEST_F(CalcDokument, MeshFailureRemovesTheOldResults) {
    CKelfData d;
    Beispiel(d);
    // An earlier calculation's mesh and results in the document.
    CKelfFEKnoten k;
    for (int i = 0; i < 4; ++i) d.FEKnoten.push_back(k);
    CKelfFEElement e;
    e.Knoten = {0, 1, 2, 3};
    d.FEElemente.push_back(e);
    ASSERT_TRUE(d.Ergebnis.Alloc(4, 2, 0, CKelfData::kErgebnisKomponenten));
    d.maxNode = 4;
    const QXDOM_HANDLE doc = Dokument(d);
    {
        CKelfData vorher;
        ASSERT_NE(vorher.ReadData(doc), 0);
        ASSERT_EQ(vorher.FEKnoten.size(), 4u);
    }
    KelfCalcOptionen o;
    o.mesh.mesher = "/bin/false";
    KelfCalcZusammenfassung z;
    EXPECT_EQ(KelfCalc(doc, o, &z), KelfCalcStatus::NetzFehler);
    CKelfData gelesen;
    ASSERT_NE(gelesen.ReadData(doc), 0);
    EXPECT_TRUE(gelesen.FEKnoten.empty());
    EXPECT_FALSE(gelesen.HatErgebnisse());
    EXPECT_EQ(gelesen.Punkte.GetCount(), 7u);  // the input is kept
    // The mesher's end, then the refusal: returned to the caller, none shown by the calculation (the
    // model's own hints on writing may be).
    ASSERT_EQ(z.meldungen.size(), 2u);
    EXPECT_EQ(z.meldungen[0].schwere, Schwere::Fehler);
    EXPECT_EQ(z.meldungen[0].text, "Der Netzgenerator endete mit dem Code 1.");
    EXPECT_EQ(z.meldungen[1].schwere, Schwere::Warnung);
    EXPECT_EQ(z.meldungen[1].text, "Berechnung kann nicht durchgeführt werden");
    for (const auto& r : ui::MessageService::instance().records())
        for (const Diagnose& m : z.meldungen) EXPECT_NE(r.text, m.text);
    QXDOM_CloseDoc(doc);
}

TEST_F(CalcDokument, UnreadableDocumentIsAStatus) {
    EXPECT_EQ(KelfCalc(0), KelfCalcStatus::DokumentFehler);
}

// The command-line host on every bundled example: each calculates with every node designed, the
// document is saved with its mesh and results, and neither the document's folder nor the
// temporary folder keeps a work file.
TEST_F(CalcDokument, CommandLineCalculatesEveryExample) {
    const char* bin = std::getenv("KELF_BINARY_DIR");
    const char* src = std::getenv("KELF_SOURCE_DIR");
    if (bin == nullptr || src == nullptr) GTEST_SKIP() << "KELF_BINARY_DIR / KELF_SOURCE_DIR not set";
    std::vector<fs::path> beispiele;
    for (const auto& f : fs::directory_iterator(fs::path(src) / "examples"))
        if (f.path().extension() == ".qxx") beispiele.push_back(f.path());
    std::sort(beispiele.begin(), beispiele.end());
    ASSERT_GE(beispiele.size(), 2u);
    for (const fs::path& beispiel : beispiele) {
        SCOPED_TRACE(beispiel.filename().string());
        const fs::path pos = tmp_ / beispiel.filename();
        fs::copy_file(beispiel, pos);
        const std::string befehl = "cd '" + tmp_.string() + "' && '" +
                                   (fs::path(bin) / "tools" / "kelf" / "kelf").string() + "' calc '" +
                                   beispiel.filename().string() + "' > ausgabe.txt 2>&1";
        const int rc = std::system(befehl.c_str());
        ASSERT_TRUE(WIFEXITED(rc));
        std::ifstream in(tmp_ / "ausgabe.txt");
        const std::string ausgabe((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(WEXITSTATUS(rc), 0) << ausgabe;
        EXPECT_NE(ausgabe.find("Knoten:"), std::string::npos) << ausgabe;
        EXPECT_NE(ausgabe.find("Lastfälle:  2"), std::string::npos) << ausgabe;
        EXPECT_NE(ausgabe.find("Nicht bemessene Knoten: 0"), std::string::npos) << ausgabe;
        EXPECT_NE(ausgabe.find("As,erf,max oben v = "), std::string::npos) << ausgabe;
        fs::remove(tmp_ / "ausgabe.txt");
        const QXDOM_HANDLE doc = QXDOM_OpenDoc(pos.string());
        ASSERT_NE(doc, 0u);
        CKelfData gelesen;
        ASSERT_NE(gelesen.ReadData(doc), 0);
        EXPECT_GT(gelesen.FEKnoten.size(), 50u);
        EXPECT_TRUE(gelesen.HatErgebnisse());
        QXDOM_CloseDoc(doc);
        std::vector<std::string> dateien;
        for (const auto& f : fs::directory_iterator(tmp_)) dateien.push_back(f.path().filename().string());
        std::sort(dateien.begin(), dateien.end());
        EXPECT_EQ(dateien, (std::vector<std::string>{beispiel.filename().string(), "work"}));
        EXPECT_TRUE(fs::is_empty(tmp_ / "work"));
        fs::remove(pos);
    }
}

// `kelf calc` never rewrites a file it could not use: another XML file, a position whose references
// name nothing or whose design code the slab does not know, and a document the user may not write
// all stay byte for byte, and the command fails. So does a calculated position whose run fails
// after it started (the mesher finds no working folder): it keeps its previous results (such a run
// once saved the position without them).
TEST_F(CalcDokument, CommandLineLeavesUnusableFilesByteForByte) {
    const char* bin = std::getenv("KELF_BINARY_DIR");
    const char* src = std::getenv("KELF_SOURCE_DIR");
    if (bin == nullptr || src == nullptr) GTEST_SKIP() << "KELF_BINARY_DIR / KELF_SOURCE_DIR not set";
    std::ifstream ein(fs::path(src) / "examples" / "deckenplatte.qxx", std::ios::binary);
    const std::string beispiel((std::istreambuf_iterator<char>(ein)), {});
    auto ersetzt = [&beispiel](const std::string& alt, const std::string& neu) {
        std::string t = beispiel;
        const std::size_t at = t.find(alt);
        EXPECT_NE(at, std::string::npos) << alt;
        return at == std::string::npos ? t : t.replace(at, alt.size(), neu);
    };
    const struct {
        const char* name;
        std::string inhalt;
        fs::perms rechte;
        const char* meldung;
        bool ohneArbeitsordner;
    } faelle[] = {
        {"anderes XML", "<html>\n<body><p>Kein Text für kelf</p></body>\n</html>\n", fs::perms(0644),
         "nicht berechnet und bleibt unverändert", false},
        {"Endpunkt fehlt", ersetzt("StartPunkt=\"1\" EndPunkt=\"2\"", "StartPunkt=\"1\" EndPunkt=\"44\""),
         fs::perms(0644), "Linie 1: Punkt 44", false},
        {"Norm 77", ersetzt("Norm=\"1\" Bildungsart", "Norm=\"77\" Bildungsart"), fs::perms(0644), "Norm 77",
         false},
        {"schreibgeschützt", beispiel, fs::perms(0444), "schreibgeschützt", false},
        {"kein Arbeitsordner", beispiel, fs::perms(0644), "nicht berechnet und bleibt unverändert", true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const fs::path pos = tmp_ / "pos.qxx";
        std::ofstream(pos, std::ios::binary) << f.inhalt;
        fs::permissions(pos, f.rechte);
        // A read-only folder as the temporary folder; root runs without the right to override
        // file permissions.
        const fs::path gesperrt = tmp_ / "gesperrt";
        std::string vorsatz;
        if (f.ohneArbeitsordner) {
            fs::create_directory(gesperrt);
            fs::permissions(gesperrt, fs::perms(0555));
            ::setenv("TMPDIR", gesperrt.c_str(), 1);
            if (::geteuid() == 0) {
                if (!fs::exists("/usr/bin/setpriv")) GTEST_SKIP() << "root without setpriv";
                vorsatz =
                    "/usr/bin/setpriv --bounding-set=-dac_override,-dac_read_search,-fowner "
                    "--inh-caps=-dac_override,-dac_read_search,-fowner ";
            }
        }
        const auto [rc, ausgabe] = KelfCalcImOrdner(bin, vorsatz);
        ::setenv("TMPDIR", (tmp_ / "work").c_str(), 1);
        if (f.ohneArbeitsordner) {
            EXPECT_TRUE(fs::is_empty(gesperrt));
            fs::permissions(gesperrt, fs::perms(0755));
            fs::remove(gesperrt);
        }
        ASSERT_TRUE(WIFEXITED(rc));
        EXPECT_EQ(WEXITSTATUS(rc), 1) << ausgabe;
        EXPECT_NE(ausgabe.find(f.meldung), std::string::npos) << ausgabe;
        std::ifstream zurueck(pos, std::ios::binary);
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(zurueck)), {}), f.inhalt);
        EXPECT_EQ(fs::status(pos).permissions() & fs::perms::all, f.rechte);
        fs::remove(tmp_ / "ausgabe.txt");
        std::vector<std::string> dateien;
        for (const auto& e : fs::directory_iterator(tmp_)) dateien.push_back(e.path().filename().string());
        std::sort(dateien.begin(), dateien.end());
        EXPECT_EQ(dateien, (std::vector<std::string>{"pos.qxx", "work"}));
        EXPECT_TRUE(fs::is_empty(tmp_ / "work"));
        fs::permissions(pos, fs::perms(0644));
        fs::remove(pos);
    }
}

// `kelf calc` writes no input. The example's load-case table lacks the entry of load case 2, which
// its loads use: the input part the calculation saves is the one the document gets when it is
// only read and saved, with a plain entry for load case 2, and the results read back as current.
TEST_F(CalcDokument, CommandLineSavesTheInputAsItWasRead) {
    const char* bin = std::getenv("KELF_BINARY_DIR");
    const char* src = std::getenv("KELF_SOURCE_DIR");
    if (bin == nullptr || src == nullptr) GTEST_SKIP() << "KELF_BINARY_DIR / KELF_SOURCE_DIR not set";
    const fs::path pos = tmp_ / "pos.qxx", gespeichert = tmp_ / "gespeichert.qxx";
    fs::copy_file(fs::path(src) / "examples" / "deckenplatte.qxx", pos);
    QXDOM_HANDLE doc = QXDOM_OpenDoc(pos.string());
    ASSERT_NE(doc, 0u);
    const QXDOM_HANDLE tabelle = QXDOM_FindFirstChild(
        QXDOM_FindFirstChild(QXDOM_FindFirstChild(QXDOM_GetRootElement(doc), "input"), "Belastung"),
        "LastFaelle");
    ASSERT_EQ(QXDOM_GetChildCount(tabelle), 2u);
    QXDOM_DeleteElement(QXDOM_FindNextChild(QXDOM_FindFirstChild(tabelle, "Lastfall"), "Lastfall"));
    ASSERT_NE(QXDOM_SaveDoc(doc), 0);
    QXDOM_CloseDoc(doc);
    fs::copy_file(pos, gespeichert);
    doc = QXDOM_OpenDoc(gespeichert.string());
    {
        CKelfData d;
        ASSERT_NE(d.ReadData(doc), 0);
        d.WriteData(doc);
        ASSERT_TRUE(d.LetzterSchreibStatus.Ok());
    }
    ASSERT_NE(QXDOM_SaveDoc(doc), 0);
    QXDOM_CloseDoc(doc);

    const auto [rc, ausgabe] = KelfCalcImOrdner(bin);
    ASSERT_TRUE(WIFEXITED(rc));
    ASSERT_EQ(WEXITSTATUS(rc), 0) << ausgabe;
    EXPECT_NE(ausgabe.find("Lastfälle:  2"), std::string::npos) << ausgabe;

    const auto eingabe = [](QXDOM_HANDLE d) {
        std::array<unsigned char, 16> md5{};
        QXDOM_GetFingerPrint(QXDOM_FindFirstChild(QXDOM_GetRootElement(d), "input"), md5.data());
        return md5;
    };
    const QXDOM_HANDLE gerechnet = QXDOM_OpenDoc(pos.string());
    const QXDOM_HANDLE gelesen = QXDOM_OpenDoc(gespeichert.string());
    ASSERT_NE(gerechnet, 0u);
    ASSERT_NE(gelesen, 0u);
    EXPECT_EQ(eingabe(gerechnet), eingabe(gelesen));
    CKelfData d;
    ASSERT_NE(d.ReadData(gerechnet), 0);
    ASSERT_EQ(d.Lastfaelle.size(), 2u);
    EXPECT_EQ(d.Lastfaelle[0].Typ, 0);
    EXPECT_FALSE(d.Lastfaelle[0].Titel.empty());
    EXPECT_EQ(d.Lastfaelle[1].Typ, 0);
    EXPECT_TRUE(d.Lastfaelle[1].Titel.empty());
    EXPECT_TRUE(d.HatErgebnisse());
    EXPECT_EQ(d.Ergebnis.GetLoadCaseCount(), 2);
    EXPECT_EQ(d.ErgebnisVeraltet, 0);
    QXDOM_CloseDoc(gerechnet);
    QXDOM_CloseDoc(gelesen);
}

// True when process `pid` has ended (gone, or a zombie nobody reaped yet).
bool Beendet(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string zeile;
    if (!std::getline(stat, zeile)) return true;
    const std::size_t klammer = zeile.rfind(')');
    return klammer != std::string::npos && klammer + 2 < zeile.size() && zeile[klammer + 2] == 'Z';
}

// A calculation ended by a signal while the mesher runs takes the mesher with it and leaves no
// work folder; killed outright (SIGKILL, no handler runs), the mesher still dies with it.
TEST_F(CalcDokument, KilledCalculationTakesTheMesherAlong) {
    const char* bin = std::getenv("KELF_BINARY_DIR");
    const char* src = std::getenv("KELF_SOURCE_DIR");
    if (bin == nullptr || src == nullptr) GTEST_SKIP() << "KELF_BINARY_DIR / KELF_SOURCE_DIR not set";
    const fs::path mesher = tmp_ / "haengt.sh";
    const fs::path pidDatei = tmp_ / "mesher.pid";
    std::ofstream(mesher) << "#!/bin/sh\necho $$ > '" << pidDatei.string() << ".neu'\nmv '"
                          << pidDatei.string() << ".neu' '" << pidDatei.string() << "'\nexec sleep 60\n";
    fs::permissions(mesher, fs::perms::owner_all);
    const fs::path pos = tmp_ / "deckenplatte.qxx";
    fs::copy_file(fs::path(src) / "examples" / "deckenplatte.qxx", pos);
    const std::string kelf = (fs::path(bin) / "tools" / "kelf" / "kelf").string();
    for (const int sig : {SIGTERM, SIGINT, SIGKILL}) {
        SCOPED_TRACE(sig);
        fs::remove(pidDatei);
        const pid_t kind = fork();
        if (kind == 0) {
            ::signal(SIGINT, SIG_DFL);  // as a terminal would start it
            ::signal(SIGTERM, SIG_DFL);
            ::setenv("KELF_TULVAR", mesher.c_str(), 1);
            const int leer = ::open("/dev/null", O_WRONLY);
            ::dup2(leer, STDOUT_FILENO);
            ::dup2(leer, STDERR_FILENO);
            ::execl(kelf.c_str(), "kelf", "calc", pos.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ASSERT_GT(kind, 0);
        for (int i = 0; i < 400 && !fs::exists(pidDatei); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ASSERT_TRUE(fs::exists(pidDatei));
        pid_t meshPid = 0;
        std::ifstream(pidDatei) >> meshPid;
        ASSERT_GT(meshPid, 0);
        EXPECT_FALSE(fs::is_empty(tmp_ / "work"));  // the mesher's work folder
        ::kill(kind, sig);
        int status = 0;
        ASSERT_EQ(::waitpid(kind, &status, 0), kind);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig);
        bool weg = false;
        for (int i = 0; i < 200 && !(weg = Beendet(meshPid)); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        EXPECT_TRUE(weg) << "mesher " << meshPid << " still runs";
        if (!weg) ::kill(meshPid, SIGKILL);
        if (sig != SIGKILL) {
            EXPECT_TRUE(fs::is_empty(tmp_ / "work"));
        }
        for (const auto& e : fs::directory_iterator(tmp_ / "work")) fs::remove_all(e.path());
    }
}

// Writes the example positions into the folder KELF_WRITE_EXAMPLES names (used to refresh
// examples/ after a change of the example models): deckenplatte.qxx anew, platte.qxx from the
// copy already in that folder (its description and texts stay) with the two-field slab.
TEST(Beispiel, WriteExamplesOnRequest) {
    const char* ziel = std::getenv("KELF_WRITE_EXAMPLES");
    if (ziel == nullptr) GTEST_SKIP();
    {
        CKelfData d;
        Beispiel(d);
        d.ProgressDlg = 0;
        const QXDOM_HANDLE doc = QXDOM_CreateDoc((fs::path(ziel) / "deckenplatte.qxx").string());
        d.WriteData(doc);
        ASSERT_TRUE(d.LetzterSchreibStatus.Ok());
        ASSERT_EQ(QXDOM_SaveDoc(doc), 1);
        QXDOM_CloseDoc(doc);
    }
    const QXDOM_HANDLE doc = QXDOM_OpenDoc((fs::path(ziel) / "platte.qxx").string());
    ASSERT_NE(doc, 0u);
    CKelfData d;
    ASSERT_NE(d.ReadData(doc), 0);
    ZweiFelder(d);
    d.WriteData(doc);
    ASSERT_TRUE(d.LetzterSchreibStatus.Ok());
    ASSERT_EQ(QXDOM_SaveDoc(doc), 1);
    QXDOM_CloseDoc(doc);
}

}  // namespace
}  // namespace fem
