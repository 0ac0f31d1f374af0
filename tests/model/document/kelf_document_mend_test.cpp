// Repaired behaviours of the slab document and the edge cases of its readers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/settings/reg_settings.h"
#include "model/document/balken_class_daten.h"
#include "model/document/kelf_document_parts.h"
#include "model/document/kelf_purn_roh.h"
#include "platform/ui/message_service.h"
#include "tests/model/document/kelf_document_fixture.h"

using kelftest::Dokument;
using kelftest::Meldungen;

namespace {

// Starting point for the tests that need a filled document. The constructor writes a complete
// model into doc and lets that model go, so whatever a test reads back comes from the document
// alone. Models read through Lies receive the address of the anbindung member, which is why the
// tests declare their models after the Volles object they read from.
struct Volles {
    kelftest::TestAnbindung anbindung;
    Dokument doc;
    Volles() {
        CKelfData m;
        m.SetAnbindung(&anbindung);
        kelftest::FuelleModell(m);
        // EXPECT rather than ASSERT, because GoogleTest's fatal assertions return from the
        // function and cannot be used in a constructor. A failed write is reported but the test
        // body still runs.
        EXPECT_TRUE(m.WriteDokument(doc.handle()).Ok());
    }
    // The Anbindung has to be set before ReadData, since the reader asks it for new punching
    // cases. A model read without it holds CKelfPurnFallRoh records instead of TestPurnFall.
    void Lies(CKelfData& m) {
        m.SetAnbindung(&anbindung);
        m.ReadData(doc.handle());
    }
};

// Writes an emptied model over the document it was read from. The writer therefore has to remove
// elements left by the earlier write. Merely not writing empty lists would bring the old plates
// and loads back at the next read.
TEST(KelfDocumentMend, DeletingTheLastPlateOrLoadClearsTheDocument) {
    ui::ScopedScriptedMessages messages;
    Volles v;
    CKelfData m;
    v.Lies(m);
    m.Regionen.RemoveAll();
    m.Lasten.RemoveAll();
    m.Lastfaelle.clear();
    m.Kollektive.clear();
    // The result array is dimensioned by the combinations among other things, so it is released
    // together with the load cases and combinations it was calculated for.
    m.Ergebnis.Free();
    ASSERT_TRUE(m.WriteDokument(v.doc.handle()).Ok());
    // Element returns handle 0 when a step of the path is missing, so this checks that the whole
    // container element is gone and not just its children.
    EXPECT_EQ(v.doc.Element("input/system/RegionsDaten"), 0u);
    EXPECT_EQ(v.doc.Element("input/Belastung/LastDaten"), 0u);
    EXPECT_EQ(v.doc.Element("input/Belastung/LastFaelle"), 0u);
    EXPECT_EQ(v.doc.Element("input/Belastung/LastKollektive"), 0u);

    CKelfData gelesen;
    v.Lies(gelesen);
    EXPECT_TRUE(gelesen.Regionen.IsEmpty());
    EXPECT_TRUE(gelesen.Lasten.IsEmpty());
    EXPECT_TRUE(gelesen.Kollektive.empty());
    EXPECT_EQ(gelesen.AnzahlLastfaelle, 0);
    // The points were not deleted, so finding them shows that the writer cleared only the emptied
    // parts of the input.
    EXPECT_FALSE(gelesen.Punkte.IsEmpty());
}

// Checks the attribute in the document as well as the value read back, so an error in the writer
// can be told from one in the reader. 2.5 has an exact binary form, which allows the comparison
// without a tolerance.
TEST(KelfDocumentMend, ResultScaleFactorIsWritten) {
    ui::ScopedScriptedMessages messages;
    CKelfData m;
    m.Darstellung.ErgFaktor = 2.5;
    Dokument doc;
    ASSERT_TRUE(m.WriteDokument(doc.handle()).Ok());
    EXPECT_EQ(QXDOM_GetDouble(doc.Element("Einstellungen"), "ErgFaktor"), 2.5);
    CKelfData gelesen;
    gelesen.ReadData(doc.handle());
    EXPECT_EQ(gelesen.Darstellung.ErgFaktor, 2.5);
}

// Each row writes a model with Norm 12, marks the document as a template and reads it under
// another default setting. Reading must then take the design code and the combination code from
// the setting and not from the document: with "SIA" the stored 12 becomes 2, and lknorm becomes 2
// as well.
TEST(KelfDocumentMend, TemplateTakesTheHostsDefaultNorm) {
    struct Fall {
        const char* vorgabe;
        int norm;
        int lkNorm;
    };
    // EC2 with the German annex is design code 10, combination code 4.
    const Fall faelle[] = {{"DIN", 0, 0}, {"EC", 1, 3}, {"SIA", 2, 2}, {"ECNA", 10, 4}, {"USA", 12, 3}};
    settings::CRegSettings& reg = settings::theRegSettings();
    // The loop overwrites defaultNorm in a settings object that it only holds by reference, so a
    // copy of the earlier value is kept for the last line of the test.
    const std::string alt = reg.defaultNorm;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.vorgabe);
        ui::ScopedScriptedMessages messages;
        CKelfData m;
        m.Norm = 12;
        Dokument doc;
        ASSERT_TRUE(m.WriteDokument(doc.handle()).Ok());
        // The flag is set directly in the finished document, after the write, so that the model
        // written is an ordinary one and only the reader sees a template.
        QXDOM_SetInt(doc.Element("info"), "bIsTemplate", 1);
        // Changed after the write and before the read, so the setting can influence nothing but
        // ReadData.
        reg.defaultNorm = f.vorgabe;
        CKelfData gelesen;
        gelesen.ReadData(doc.handle());
        EXPECT_EQ(gelesen.Norm, f.norm);
        EXPECT_EQ(gelesen.m_lkData.lknorm, f.lkNorm);
    }
    reg.defaultNorm = alt;
}

// The number of combinations in the input and the number stored with the results may differ. With
// the stored count "maxLK" the array can still be read by its own dimensions, so the results are
// kept and flagged through ErgebnisVeraltet. Without it the length cannot be explained and the
// results are dropped.
TEST(KelfDocumentMend, ResultsOfOtherCombinationCountsAreKeptAndMarkedStale) {
    ui::ScopedScriptedMessages messages;
    Volles v;
    // One combination deleted after the calculation.
    const QXDOM_HANDLE kollektive = v.doc.Element("input/Belastung/LastKollektive");
    // The filled model has three combinations. Removing one from the input leaves two, while the
    // stored result array still covers three.
    QXDOM_DeleteElement(QXDOM_FindFirstChild(kollektive, "Kollektiv"));
    const std::vector<std::uint8_t> abdruck(16, 7);
    // A fingerprint that is not zero, so that its clearing by the read can be seen further down.
    QXDOM_SetBinData(v.doc.Element("info"), "input_fingerprint", 16, abdruck.data(), 0);

    CKelfData m;
    v.Lies(m);
    EXPECT_EQ(m.AnzahlKollektive(), 2);
    ASSERT_TRUE(m.Ergebnis.HasData());
    EXPECT_EQ(m.Ergebnis.GetCombinationCount(), 3);
    // A value from the array still has its old place, which shows that it was read with three
    // combinations and not cut down or shifted to two.
    EXPECT_EQ(m.Ergebnis.Get(2, 2, 4), 202.5);
    EXPECT_EQ(m.ErgebnisVeraltet, 1);
    EXPECT_TRUE(Meldungen(m).empty());
    // ReadData changes the document it reads: the sixteen sevens have become zeros. A test that
    // reads one document twice has to reckon with this.
    EXPECT_EQ(QXDOM_GetBinDataVector(v.doc.Element("info"), "input_fingerprint"),
              std::vector<std::uint8_t>(16, 0))
        << "the next calculation request must recalculate";

    // A document of an older writer has no stored count: the input's count is
    // used, and a wrong length is refused with the message.
    QXDOM_DeleteAttr(v.doc.Element("result/Ergebnisdaten"), "maxLK");
    // Read from the same document, now without "maxLK". The reader falls back on the two
    // combinations of the input, and an array stored for three has the wrong length for them.
    CKelfData alt;
    v.Lies(alt);
    EXPECT_FALSE(alt.Ergebnis.HasData());
    EXPECT_EQ(Meldungen(alt),
              std::vector<std::string>{
                  "Ergebnisdaten können nicht gelesen werden.\n Ergebnisdaten werden gelöscht."});
}

// Covers both ways of reading a punching case: as the type supplied by the Anbindung, with its
// values accessible, and as a raw record that only has to survive a read and a write.
TEST(KelfDocumentMend, PunchingCasesKeepTheirNumericResults) {
    ui::ScopedScriptedMessages messages;
    Volles v;
    CKelfData m;
    v.Lies(m);
    ASSERT_EQ(m.PurnDaten.size(), 1u);
    // The cast to a reference throws std::bad_cast if the record is of another type, so the test
    // fails here instead of reading foreign fields.
    const auto& fall = dynamic_cast<const kelftest::TestPurnFall&>(*m.PurnDaten[0]);
    EXPECT_EQ(fall.vRd, 0.612);
    EXPECT_EQ(fall.text, "Nachweis erfüllt");

    // Without the punching library the stored cases are kept as they stand and
    // written back unchanged.
    const std::string vorher = v.doc.Fingerabdruck(v.doc.Element("result/Durchstanznachweis"));
    // Read without SetAnbindung, so nothing can create a TestPurnFall and the raw record type
    // takes its place.
    CKelfData ohne;
    ohne.ReadData(v.doc.handle());
    ASSERT_EQ(ohne.PurnDaten.size(), 1u);
    EXPECT_NE(dynamic_cast<const CKelfPurnFallRoh*>(ohne.PurnDaten[0].get()), nullptr);
    // Written into a new document and not over the old one. An equal fingerprint can then only
    // come from the records the model carried, not from an element left in place.
    Dokument neu;
    ASSERT_TRUE(ohne.WriteDokument(neu.handle()).Ok());
    EXPECT_EQ(neu.Fingerabdruck(neu.Element("result/Durchstanznachweis")), vorher);
}

// SortKnoten orders the nodes along the line from its start point and gives each node half of the
// distance to each neighbour. Nodes at x = 0, 1, 2 get 0.5, 0.5 + 0.5 = 1.0 and 0.5, and the sum
// is the line length 2.0. Support lines and beams are held to the same expectations.
TEST(KelfDocumentMend, SupportLineNodesInStableOrder) {
    struct Fall {
        const char* was;
        std::vector<std::int32_t> knoten;
        std::vector<std::int32_t> geordnet;
        std::vector<double> laengen;
    };
    // Line 1 runs from (0, 0) to (2, 0); nodes 0 .. 3 at x = 0, 1, 2, 1.
    const Fall faelle[] = {
        {"start and end", {0, 2}, {0, 2}, {1.0, 1.0}},
        {"three equally spaced", {0, 1, 2}, {0, 1, 2}, {0.5, 1.0, 0.5}},
        {"reverse order", {2, 1, 0}, {0, 1, 2}, {0.5, 1.0, 0.5}},
        {"two nodes at one place", {2, 3, 1, 0}, {0, 3, 1, 2}, {0.5, 0.5, 0.5, 0.5}},
    };
    CKelfData m;
    // The points have to be in the list before the line is built, because the line stores their
    // list positions and not their numbers.
    for (const auto& [nr, x] : {std::pair{1, 0.0}, std::pair{2, 2.0}}) {
        CKelfPunkt p;
        p.PunktNummer = nr;
        p.X = x;
        m.Punkte.AddTail(p);
    }
    CKelfLinie l;
    l.LinienNummer = 1;
    l.StartPunkt = m.Punkte.PosOf(m.GetPunkt(1));
    l.EndPunkt = m.Punkte.PosOf(m.GetPunkt(2));
    m.Linien.AddTail(l);
    // Node 3 gets the x of node 1, which makes the tie for the last row. Given as 2, 3, 1, 0 the
    // nodes come out as 0, 3, 1, 2: 3 stays ahead of 1 as in the input. The spacings are 1, 0 and
    // 1, so each of the four nodes receives 0.5.
    for (int i = 0; i < 4; ++i)
        m.FEKnoten.push_back({i, 1, i, 0, i == 3 ? 1.0 : static_cast<double>(i), 0.0});

    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        CKelfLagerLinie ll;
        ll.LinienNummer = 1;
        ll.Knotendaten = f.knoten;
        // The return value is 1 when the line was found and the nodes were put in order, and 0
        // when the model has no such line. The model is passed for both arguments.
        EXPECT_EQ(ll.SortKnoten(m, m), 1);
        EXPECT_EQ(ll.Knotendaten, f.geordnet);
        EXPECT_EQ(ll.Laengendaten, f.laengen);
        EXPECT_EQ(ll.LinienLaenge, 2.0);

        CKelfBalkenKnoten b;
        b.LinienNummer = 1;
        b.KnotenArray = f.knoten;
        // Reset for each row so that the count checked below stems from this row's call alone. It
        // is one less than the number of nodes, also when two nodes coincide: four nodes give
        // three elements.
        m.AnzahlBalkenElemente = 0;
        EXPECT_EQ(b.SortKnoten(m, m), 1);
        EXPECT_EQ(b.KnotenArray, f.geordnet);
        EXPECT_EQ(b.AbstandArray, f.laengen);
        EXPECT_EQ(m.AnzahlBalkenElemente, static_cast<int>(f.knoten.size()) - 1);
    }
    CKelfLagerLinie ohneLinie;
    ohneLinie.LinienNummer = 9;
    ohneLinie.Knotendaten = {2, 0};
    EXPECT_EQ(ohneLinie.SortKnoten(m, m), 0);
    EXPECT_EQ(ohneLinie.Knotendaten, (std::vector<std::int32_t>{2, 0}));
}

// An array with a zero among its dimensions still counts as holding data: Alloc accepts it, and
// the value has to come back through a write and a read. Taking the zero for "no result" would
// lose the soil pressure.
TEST(KelfDocumentMend, SoilPressureOfASlabWithoutCombinationsIsKept) {
    ui::ScopedScriptedMessages messages;
    CKelfData m;
    m.Bettung.Werte.resize(1);
    ASSERT_TRUE(m.BettungsErgebnis.Feld.Alloc(3, 1, 0, 4));
    m.BettungsErgebnis.Feld.Set(1, 0, 0, 12.5);
    Dokument doc;
    ASSERT_TRUE(m.WriteDokument(doc.handle()).Ok());
    CKelfData gelesen;
    gelesen.ReadData(doc.handle());
    ASSERT_TRUE(gelesen.BettungsErgebnis.Feld.HasData());
    EXPECT_EQ(gelesen.BettungsErgebnis.Feld.Get(1, 0, 0), 12.5);
}

// ---- bad input ----

TEST(KelfDocumentBadInput, BinaryLengthsThatAreNoWholeNumberOfRecords) {
    ui::ScopedScriptedMessages messages;
    Volles v;
    // One buffer serves both damaged attributes. 33 bytes are one node record of 32 and one byte
    // more, 151 bytes are one byte short of a single record of 152, so both an overlong and a
    // truncated length are covered.
    const std::vector<std::uint8_t> kaputt(151, 1);
    QXDOM_SetBinData(v.doc.Element("result/Netzdaten"), "Knotendaten", 33, kaputt.data(), 1);
    QXDOM_SetBinData(v.doc.Element("result/Grundbewehrung"), "Grundbewehrung", 151, kaputt.data(), 1);
    const std::vector<std::uint8_t> abdruck(16, 7);
    // Set to something other than zero so that the check at the end can show that the read cleared
    // it.
    QXDOM_SetBinData(v.doc.Element("info"), "input_fingerprint", 16, abdruck.data(), 0);
    CKelfData m;
    v.Lies(m);
    // The nodes are unreadable, so the elements and the result array that number
    // them are no result either: all of it goes, and the position is not calculated.
    EXPECT_TRUE(m.FEKnoten.empty());
    EXPECT_TRUE(m.FEElemente.empty());
    EXPECT_FALSE(m.Ergebnis.HasData());
    EXPECT_EQ(m.maxNode, 0);
    EXPECT_EQ(m.NachweiseVorhanden, 0);
    // Stale means that results exist but no longer match the input. Here none are left, so the
    // flag stays 0, unlike in the test with the deleted combination.
    EXPECT_EQ(m.ErgebnisVeraltet, 0);
    EXPECT_TRUE(m.Grundbewehrung.empty());  // unreadable itself
    // The punching points are input, readable on their own: they stay.
    EXPECT_FALSE(m.PurnDaten.empty());
    EXPECT_FALSE(m.BettungsErgebnis.Feld.HasData());
    // Each unreadable attribute reports its own name, length and record size, and the loss of the
    // results follows as one message at the end. The comparison covers the order too.
    EXPECT_EQ(
        Meldungen(m),
        (std::vector<std::string>{
            "Die Daten 'Knotendaten' sind beschädigt (33 Bytes sind kein Vielfaches von 32) und werden nicht "
            "gelesen.",
            "Die Daten 'Grundbewehrung' sind beschädigt (151 Bytes sind kein Vielfaches von 152) und werden "
            "nicht gelesen.",
            "Ergebnisdaten können nicht gelesen werden.\n Ergebnisdaten werden gelöscht."}));
    EXPECT_EQ(QXDOM_GetBinDataVector(v.doc.Element("info"), "input_fingerprint"),
              std::vector<std::uint8_t>(16, 0))
        << "the next calculation request must recalculate";
}

// The counts stored beside the array are checked before they are used. 2000000000 still fits a
// 32-bit int, but twice that does not, so a size calculated from it in 32 bits would wrap. The
// other rows give a negative load case count and one that does not match the stored length.
TEST(KelfDocumentBadInput, ResultCountsThatDoNotFitTheStoredArray) {
    const int faelle[][2] = {{2000000000, 2}, {4, -1}, {4, 3}};  // maxNode, maxLF
    for (const auto& f : faelle) {
        SCOPED_TRACE(f[0]);
        ui::ScopedScriptedMessages messages;
        // A new document for every row, because the test alters its counts and reading may alter
        // the document as well.
        Volles v;
        QXDOM_SetInt(v.doc.Element("result/Ergebnisdaten"), "maxNode", f[0]);
        QXDOM_SetInt(v.doc.Element("result/Ergebnisdaten"), "maxLF", f[1]);
        CKelfData m;
        v.Lies(m);
        EXPECT_FALSE(m.Ergebnis.HasData());
        // The mesh itself was readable here, yet it goes together with the results.
        EXPECT_TRUE(m.FEKnoten.empty());
        EXPECT_TRUE(m.FEElemente.empty());
        EXPECT_EQ(Meldungen(m),
                  std::vector<std::string>{
                      "Ergebnisdaten können nicht gelesen werden.\n Ergebnisdaten werden gelöscht."});
    }
    // An array of more nodes than the stored mesh holds addresses nodes that do not exist.
    ui::ScopedScriptedMessages messages;
    Volles v;
    // 96 bytes are exactly three node records of 32, so the check for whole records passes. The
    // read has to fail on the comparison of the array's node count with the mesh, which is why
    // only the general message appears.
    QXDOM_SetBinData(v.doc.Element("result/Netzdaten"), "Knotendaten", 96,
                     QXDOM_GetBinDataVector(v.doc.Element("result/Netzdaten"), "Knotendaten").data(), 1);
    CKelfData m;
    v.Lies(m);
    EXPECT_FALSE(m.Ergebnis.HasData());
    EXPECT_TRUE(m.FEKnoten.empty());
    EXPECT_EQ(Meldungen(m),
              std::vector<std::string>{
                  "Ergebnisdaten können nicht gelesen werden.\n Ergebnisdaten werden gelöscht."});
}

// A newer version is no reason to refuse the document: the data are read and one message names the
// document's version and the program's own. What has been warned about is remembered for the
// document and not for the model, as the second model on the same document shows.
TEST(KelfDocumentBadInput, DocumentOfANewerVersionIsReadWithAWarning) {
    ui::ScopedScriptedMessages messages;
    Volles v;
    QXDOM_SetString(v.doc.root(), "version", "14.50");
    CKelfData m;
    v.Lies(m);
    EXPECT_EQ(m.Punkte.GetCount(), 5u);
    // ASSERT, because the next lines index the first message and must not run on an empty list.
    ASSERT_EQ(Meldungen(m).size(), 1u);
    EXPECT_NE(Meldungen(m)[0].find("14.50"), std::string::npos);
    EXPECT_NE(Meldungen(m)[0].find("13.64"), std::string::npos);
    // Once per document: reading it again, into this model or another, says nothing more.
    v.Lies(m);
    CKelfData zweites;
    v.Lies(zweites);
    EXPECT_EQ(Meldungen(m).size(), 1u);
    EXPECT_TRUE(Meldungen(zweites).empty());
    // Another document of a newer version is warned about in its turn.
    Volles w;
    QXDOM_SetString(w.doc.root(), "version", "14.50");
    CKelfData drittes;
    w.Lies(drittes);
    EXPECT_EQ(Meldungen(drittes).size(), 1u);
}

// The document names a line's end points by number, while the model holds list positions. An
// unknown number leaves that position null. The line itself is kept with its other end intact, so
// code that walks the lines has to expect a null end point.
TEST(KelfDocumentBadInput, LineNamingAPointThatDoesNotExist) {
    ui::ScopedScriptedMessages messages;
    Volles v;
    QXDOM_SetInt(v.doc.Element("input/system/LinienDaten/Linie"), "StartPunkt", 99);
    CKelfData m;
    v.Lies(m);
    ASSERT_EQ(m.Linien.GetCount(), 4u);
    EXPECT_TRUE(m.Linien.GetHead()->StartPunkt.IsNull());
    EXPECT_FALSE(m.Linien.GetHead()->EndPunkt.IsNull());
    ASSERT_EQ(Meldungen(m).size(), 1u);
    EXPECT_NE(Meldungen(m)[0].find("Linie 1: Punkt 99"), std::string::npos);
}

// ---- edge cases of the readers ----

TEST(KelfDocumentEdges, SettingsDefaults) {
    struct Fall {
        const char* attr;
        int gespeichert;  // below -100: attribute missing
        int gelesen;
    };
    // The two attributes follow different rules. AuflagerSchriftAnz is replaced by 3 when it is
    // zero or negative, so -2 is read as 3. Lastverhaeltnisfaktor becomes 1 only when it is zero
    // or missing, and a negative value such as -3 is kept.
    const Fall faelle[] = {
        {"AuflagerSchriftAnz", 0, 3},       {"AuflagerSchriftAnz", -2, 3},
        {"AuflagerSchriftAnz", 1, 1},       {"Lastverhaeltnisfaktor", 0, 1},
        {"Lastverhaeltnisfaktor", -999, 1}, {"Lastverhaeltnisfaktor", -3, -3},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.attr) + " " + std::to_string(f.gespeichert));
        CKelfData m;
        Dokument doc;
        ASSERT_TRUE(m.WriteDokument(doc.handle()).Ok());
        const QXDOM_HANDLE e = doc.Element("Einstellungen");
        // Real negative values occur in the table, so "missing" is marked by a number far below
        // them.
        if (f.gespeichert < -100)
            QXDOM_DeleteAttr(e, f.attr);
        else
            QXDOM_SetInt(e, f.attr, f.gespeichert);
        CKelfData gelesen;
        gelesen.ReadData(doc.handle());
        // Every attribute name other than "AuflagerSchriftAnz" is taken as Lastverhaeltnisfaktor,
        // so a row for a third attribute needs a branch of its own here.
        const int wert = std::string(f.attr) == "AuflagerSchriftAnz" ? gelesen.AuflagerSchriftAnz
                                                                     : gelesen.Lastverhaeltnisfaktor;
        EXPECT_EQ(wert, f.gelesen);
    }

    // Without "Einstellungen" the cleared values stay.
    CKelfData m;
    // Values that differ from the cleared ones are written first and their element is then
    // deleted, so the read has nothing to take them from.
    m.Darstellung.BildBreite = 1;
    m.Darstellung.ErgFaktor = 3.0;
    Dokument doc;
    ASSERT_TRUE(m.WriteDokument(doc.handle()).Ok());
    QXDOM_DeleteElement(doc.Element("Einstellungen"));
    CKelfData gelesen;
    gelesen.ReadData(doc.handle());
    CKelfDarstellung leer;
    leer.Clear();
    EXPECT_EQ(gelesen.Darstellung, leer);
    EXPECT_EQ(gelesen.Darstellung.ErgFaktor, -1.0);
}

TEST(KelfDocumentEdges, InputReaders) {
    ui::ScopedScriptedMessages messages;
    Volles v;
    // All changes in this test go into one document that is read once. They touch separate
    // elements, so each check further down belongs to one change.
    const QXDOM_HANDLE dxf = v.doc.Element("input/system/DXFPunktDaten/DXFPunkt");
    QXDOM_DeleteAttr(dxf, "DXFPunktUID");
    QXDOM_SetInt(dxf, "DXFPunktNummer", 3);
    QXDOM_DeleteAttr(v.doc.Element("input/Belastung/LastFaelle/Lastfall"), "Titel");
    // The hole moved in front of its plate.
    const QXDOM_HANDLE regionen = v.doc.Element("input/system/RegionsDaten");
    const QXDOM_HANDLE platte = QXDOM_FindFirstChild(regionen, "Region");
    // The elements stay where they are and their numbers are exchanged in meaning: the second
    // region becomes number 3 and no hole, the first becomes a hole in region 3. The hole now
    // refers to a plate that follows it in the document.
    QXDOM_SetInt(QXDOM_FindNextChild(platte, "Region"), "RegionsNummer", 3);
    QXDOM_SetInt(platte, "LochinRegion", 3);
    QXDOM_SetInt(QXDOM_FindNextChild(platte, "Region"), "LochinRegion", 0);

    // A region holds at most 100 boundary lines.
    const QXDOM_HANDLE linien = QXDOM_FindFirstChild(platte, "RegionsLinien");
    // The 101 entries are appended to the boundary lines already there, so the limit is exceeded
    // whatever their number. The reader stops at 100 and keeps the region.
    for (int i = 0; i < 101; ++i)
        QXDOM_SetInt(QXDOM_AddChildElement(linien, "LinienNr"), "RegLinienNummer", 5);

    CKelfData m;
    v.Lies(m);
    EXPECT_EQ(m.DXFPunkte.GetHead()->DXFPunktUID, 34);
    EXPECT_EQ(m.Regionen.GetHead()->RegionMaxLinien, 100);
    ASSERT_EQ(m.Lastfaelle.size(), 2u);
    EXPECT_TRUE(m.Lastfaelle[0].Titel.empty());
    EXPECT_EQ(m.AnzahlLastfaelle, 2);
    EXPECT_FALSE(m.Regionen.GetHead()->IstLoch()) << "a hole stored before its plate has none";
}

// The load-case table is read with an entry for every load case a load uses, so that results sized
// by the highest of them read back as current; the document's entries keep their values and the
// added ones are plain. A load case no calculation takes (outside 1 … 100) adds none, however large.
TEST(KelfDocumentEdges, TheLoadCaseTableHasAnEntryForEveryLoadCaseALoadUses) {
    ui::ScopedScriptedMessages messages;
    struct Fall {
        int lastfall;  // of the first load; the others use 1 and 2
        bool ohneTabelle;
        std::size_t eintraege;
    };
    // The table grows to the highest usable load case: 4 adds entries 3 and 4 to the stored two,
    // and 100 is the last number that counts. 101, 2147483647, 0 and -3 leave the table at two.
    // Without a stored table the loads alone decide, and since the others use 1 and 2 there are at
    // least two entries.
    for (const Fall& f : {Fall{2, false, 2}, Fall{4, false, 4}, Fall{100, false, 100}, Fall{101, false, 2},
                          Fall{2147483647, false, 2}, Fall{0, false, 2}, Fall{-3, false, 2}, Fall{2, true, 2},
                          Fall{3, true, 3}}) {
        SCOPED_TRACE(std::to_string(f.lastfall) + (f.ohneTabelle ? " without a table" : ""));
        Volles v;
        QXDOM_SetInt(v.doc.Element("input/Belastung/LastDaten"), "LastFallnummer", f.lastfall);
        if (f.ohneTabelle) QXDOM_DeleteElement(v.doc.Element("input/Belastung/LastFaelle"));
        CKelfData m;
        v.Lies(m);
        ASSERT_EQ(m.Lastfaelle.size(), f.eintraege);
        EXPECT_EQ(m.AnzahlLastfaelle, static_cast<int>(f.eintraege));
        for (std::size_t i = 0; i < f.eintraege; ++i) {
            // Only the first two entries can come from the document, and only if its table was
            // left in. The others were added by the reader and must have type 0 and empty texts.
            const bool gespeichert = !f.ohneTabelle && i < 2;
            EXPECT_EQ(m.Lastfaelle[i].Typ, gespeichert ? static_cast<int>(i) + 1 : 0) << i;
            EXPECT_EQ(m.Lastfaelle[i].Titel, gespeichert ? (i == 0 ? "Eigengewicht" : "Nutzlast") : "") << i;
            EXPECT_EQ(m.Lastfaelle[i].Text, gespeichert ? std::to_string(i + 1) : "") << i;
        }
    }
}

TEST(KelfDocumentEdges, ResultReaders) {
    ui::ScopedScriptedMessages messages;
    Volles v;
    // Two settings blocks with one key (the second wins), one with length 0
    // and one of the wrong size (both skipped).
    const QXDOM_HANDLE zwei = v.doc.Element("result/Ausgabe2Ddaten");
    const QXDOM_HANDLE erste = QXDOM_FindFirstChild(zwei, "Ausgabe2D");
    const std::vector<std::uint8_t> werte = QXDOM_GetBinDataVector(erste, "Werte");
    // The copy differs from the first block in its first byte alone, so the DrawTyp read later
    // tells which of the two blocks with number 7 was taken.
    std::vector<std::uint8_t> anders = werte;
    anders[0] = 9;  // DrawTyp 9
    QXDOM_SetInt(erste, "Nummer", 7);
    const QXDOM_HANDLE zweite = QXDOM_AddChildElement(zwei, "Ausgabe2D");
    QXDOM_SetInt(zweite, "Nummer", 7);
    QXDOM_SetInt(zweite, "Laenge", 368);
    QXDOM_SetBinData(zweite, "Werte", anders.size(), anders.data(), 1);
    const QXDOM_HANDLE null = QXDOM_AddChildElement(zwei, "Ausgabe2D");
    QXDOM_SetInt(null, "Nummer", 8);
    QXDOM_SetInt(null, "Laenge", 0);
    QXDOM_SetBinData(null, "Werte", werte.size(), werte.data(), 1);
    const QXDOM_HANDLE kurz = QXDOM_AddChildElement(zwei, "Ausgabe2D");
    QXDOM_SetInt(kurz, "Nummer", 9);
    QXDOM_SetInt(kurz, "Laenge", 368);
    // One byte less than the 368 that "Laenge" announces, so the two statements about the size
    // contradict each other and the block is skipped.
    QXDOM_SetBinData(kurz, "Werte", 367, werte.data(), 1);

    CKelfData m;
    v.Lies(m);
    // Four blocks are in the document and one entry remains: the two with number 7 fall together,
    // 8 and 9 are skipped.
    ASSERT_EQ(m.Ausgabe2D.size(), 1u);
    EXPECT_EQ(m.Ausgabe2D[7].DrawTyp, 9);
    // A support without its "Knoten" child keeps an empty node list.
    EXPECT_EQ(m.AuflagerFEKnoten(0, 1), "3");

    // "maxNode" 0 frees the result array without looking at "Ergebnis".
    QXDOM_SetInt(v.doc.Element("result/Ergebnisdaten"), "maxNode", 0);
    // Support 1 still has its node list "3" in the model read above. Only the second model is read
    // without the element.
    QXDOM_DeleteElement(
        QXDOM_FindFirstChildWithAttr(v.doc.Element("result/Lagerkraefte"), "AuflagerNummer", "1"));
    CKelfData ohne;
    v.Lies(ohne);
    EXPECT_FALSE(ohne.Ergebnis.HasData());
    EXPECT_TRUE(ohne.AuflagerFEKnoten(0, 1).empty());
    EXPECT_TRUE(Meldungen(m).empty());
    // A "maxNode" of 0 is the regular state of a slab without results, so the array is left out
    // silently, in contrast to counts that do not fit.
    EXPECT_TRUE(Meldungen(ohne).empty());
}

// Writes an almost empty model over a full document, which shows for each result element whether
// the writer keeps it, empties it or removes it.
TEST(KelfDocumentEdges, ResultWriters) {
    ui::ScopedScriptedMessages messages;
    Volles v;
    // A model without mesh keeps the older node list, drops the mesh; with
    // supports but no support lines "Lagerkraefte" holds only "Knoten".
    CKelfData m;
    CKelfAuflager a;
    a.AuflagerNummer = 4;
    m.Auflager.AddTail(a);
    // The node list is stored apart from the support and found by its number, here 4. Without this
    // entry the support would have no nodes to write.
    CKelfNetz::SetzeKnoten(m.AuflagerKnoten, 0, 4, "8");
    ASSERT_TRUE(m.WriteDokument(v.doc.handle()).Ok());
    const QXDOM_HANDLE netz = v.doc.Element("result/Netzdaten");
    EXPECT_EQ(QXDOM_GetString(netz, "ListeAusKnoten"), "1,3");
    EXPECT_EQ(QXDOM_GetBinDataLength(netz, "Knotendaten"), 0u);
    EXPECT_EQ(QXDOM_GetBinDataLength(netz, "Elementdaten"), 0u);
    const QXDOM_HANDLE lager = v.doc.Element("result/Lagerkraefte");
    EXPECT_EQ(QXDOM_FindFirstChild(lager, "Linie"), 0u);
    EXPECT_EQ(QXDOM_GetString(QXDOM_FindFirstChild(lager, "Knoten"), "Liste"), "8");
    const QXDOM_HANDLE erg = v.doc.Element("result/Ergebnisdaten");
    EXPECT_EQ(QXDOM_GetInt(erg, "maxNode"), 0);
    EXPECT_EQ(QXDOM_GetInt(erg, "maxLF"), 0);
    EXPECT_EQ(QXDOM_GetBinDataLength(erg, "Ergebnis"), 0u);
    // These elements have to disappear completely, whereas "Ergebnisdaten" above stays in place
    // with zero counts and no array.
    for (const char* weg :
         {"BalkenClass", "Schnittlinien", "Verlegebereiche", "NachweisVerformung", "NachweisRobustheit",
          "Ausgabedaten", "Ausgabe2Ddaten", "Ausgabe3Ddaten", "Grundbewehrung", "Durchstanznachweis"})
        EXPECT_EQ(v.doc.Element(std::string("result/") + weg), 0u) << weg;
    // No value sets: no "Bettung"; the bedding result is still written, empty.
    EXPECT_EQ(v.doc.Element("input/Bettung"), 0u);
    EXPECT_EQ(QXDOM_GetInt(v.doc.Element("result/ErgebnisBettung"), "maxNode"), 0);
}

// Empty arrays are not stored as binary attributes of length 0 but left out, and the reader turns
// the missing attributes back into empty arrays.
TEST(KelfDocumentEdges, BeamResultRecordWithoutNodesOrDefaults) {
    Dokument doc;
    const QXDOM_HANDLE e = QXDOM_AddChildElement(doc.root(), "BalkenClassDaten");
    kelf::doc::SchreibeBalkenClassDaten(e, CKelfBalkenKnoten{}, CKelfBalkenErgebnis{});
    for (QXDOM_HANDLE a = QXDOM_GetFirstAttrHandle(e); a != 0; a = QXDOM_GetNextAttrHandle(a))
        EXPECT_NE(QXDOM_GetAttrKindByHandle(a), QXDOM_ATTR_BINARY) << QXDOM_GetAttrNameByHandle(a);
    CKelfBalkenKnoten knoten;
    CKelfBalkenErgebnis gelesen;
    kelf::doc::LeseBalkenClassDaten(e, knoten, gelesen, {});
    EXPECT_TRUE(knoten.KnotenArray.empty());
    EXPECT_TRUE(gelesen.MxArray.empty());
    // The 100 was stored in the record by the writer. The element without attributes further down
    // gives 0 for the same field, so the reader does not supply it.
    EXPECT_EQ(gelesen.IyFakt.GetValue(), 100.0);

    // Reading does not apply the defaults.
    const QXDOM_HANDLE ohne = QXDOM_AddChildElement(doc.root(), "BalkenClassDaten");
    CKelfBalkenErgebnis b;
    kelf::doc::LeseBalkenClassDaten(ohne, knoten, b, {});
    EXPECT_EQ(b.IyFakt.GetValue(), 0.0);
    EXPECT_EQ(b.alfat, 0.0);
}

// The beam record of the document holds the line's nodes of the mesh between the section and the
// result arrays. Written from the two parts it keeps that order of attributes, and read back each
// part gets its values; a second beam on the same line shares the line's nodes.
TEST(KelfDocumentEdges, BeamRecordIsWrittenFromTheMeshAndTheResultsAndReadBackIntoBoth) {
    CKelfData m;
    CKelfBalkenErgebnis b;
    b.LinienNummer = 4;
    b.Hoehe = 0.5;
    b.Teff = 9.375;
    b.MyArray = {1.5, -2.0, 0.25};
    b.AsuArray = {0.0, 3.0, 0.0};
    m.BalkenErgebnisse = {b, b};
    m.BalkenErgebnisse[1].Hoehe = 0.6;
    // The node numbers are deliberately not ascending: writing and reading must keep their order,
    // because the distances and the result arrays are matched to the nodes by position.
    m.BalkenKnoten.push_back({4, {7, 3, 9}, {0.5, 1.0, 0.5}});
    m.BalkenKnoten.push_back({5, {1, 2}, {1.0, 1.0}});  // no beam of the results on it: not written

    Dokument doc;
    const QXDOM_HANDLE result = QXDOM_AddChildElement(doc.root(), "result");
    kelf::doc::SchreibeErgebnisse(m, result);
    const QXDOM_HANDLE balken = QXDOM_FindFirstChild(result, "BalkenClass");
    ASSERT_NE(balken, 0u);
    std::vector<std::string> namen;
    for (QXDOM_HANDLE a = QXDOM_GetFirstAttrHandle(QXDOM_FindFirstChild(balken, "BalkenClassDaten")); a != 0;
         a = QXDOM_GetNextAttrHandle(a))
        namen.push_back(QXDOM_GetAttrNameByHandle(a));
    // Of the result arrays only the two that were filled appear, after the nodes and distances
    // taken from the mesh part. The comparison is exact, so a new attribute in the record has to
    // be added here at its place.
    EXPECT_EQ(namen, (std::vector<std::string>{
                         "LinienNummer", "BetonID", "StahlID", "Ueberzug", "Breite",  "Hoehe",
                         "IyFakt",       "Co",      "Cu",      "Theta",    "Teff",    "Emod",
                         "alfat",        "Gmod",    "Iz",      "It",       "Torsion", "KnotenArray",
                         "AbstandArray", "MyArray", "AsuArray"}));

    CKelfData g;
    g.BalkenKnoten.push_back({8, {1}, {1.0}});  // from an earlier document: replaced
    kelf::doc::LeseErgebnisse(g, result, 13.64);
    ASSERT_EQ(g.BalkenErgebnisse.size(), 2u);
    EXPECT_EQ(g.BalkenErgebnisse[0].MyArray, b.MyArray);
    EXPECT_EQ(g.BalkenErgebnisse[0].AsuArray, b.AsuArray);
    EXPECT_EQ(g.BalkenErgebnisse[0].Teff.GetValue(), 9.375);
    EXPECT_EQ(g.BalkenErgebnisse[1].Hoehe.GetValue(), 0.6);
    ASSERT_EQ(g.BalkenKnoten.size(), 1u);
    EXPECT_EQ(g.BalkenKnotenAn(4).KnotenArray, (std::vector<std::int32_t>{7, 3, 9}));
    EXPECT_EQ(g.BalkenKnotenAn(4).AbstandArray, (std::vector<double>{0.5, 1.0, 0.5}));
    EXPECT_TRUE(g.BalkenKnotenAn(8).KnotenArray.empty());
}

}  // namespace
