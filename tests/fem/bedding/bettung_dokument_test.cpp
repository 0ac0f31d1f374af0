// Document form of the bedding: "Bettung" below the input element and
// "ErgebnisBettung" below the result element.

#include <gtest/gtest.h>

#include "model/bettung.h"
#include "model/bettungs_ergebnis.h"
#include "platform/qxdom/qxdom.h"
#include "platform/ui/message_service.h"

namespace {

// Owns one document handle with an "input" and a "result" element under its root. The destructor
// closes the document, so copying is deleted: a copy would close the same handle a second time.
class Dokument {
public:
    Dokument() : doc_(QXDOM_CreateDoc("")) {
        input_ = QXDOM_AddChildElement(QXDOM_GetRootElement(doc_), "input");
        result_ = QXDOM_AddChildElement(QXDOM_GetRootElement(doc_), "result");
    }
    ~Dokument() { QXDOM_CloseDoc(doc_); }
    Dokument(const Dokument&) = delete;
    Dokument& operator=(const Dokument&) = delete;
    QXDOM_HANDLE input() const { return input_; }
    QXDOM_HANDLE result() const { return result_; }

private:
    QXDOM_HANDLE doc_, input_, result_;
};

// Fills a set in which only BodenID and Nummer depend on the argument: Satz(1) has soil ids from
// 10, Satz(2) from 20. Two sets read back in the wrong order therefore show up in these fields.
CBettungsWerte Satz(int nummer) {
    CBettungsWerte w;
    // An expression instead of a plain number, because the round trip has to keep the formula text
    // as well as its value.
    w.Bettungsziffer.SetText("5000*2");
    w.Bettungsziffer.GetValue();
    for (int i = 0; i < CBettungsWerte::kSchichten; ++i) {
        const auto k = static_cast<std::size_t>(i);
        w.BodenID[k] = 10 * nummer + i;
        // The fractions used here are exact in binary (layer 0 gives 1000.25), so the comparison
        // after reading can ask for equality without a tolerance.
        w.Steifeziffer[k] = 1000.0 * (i + 1) + 0.25;
        w.Tiefe[k] = 0.5 * (i + 1);
    }
    // Quotes and angle brackets are markup characters and ü lies outside ASCII; the name survives
    // only if writing and reading treat them alike.
    w.BodenName = "Sand, mitteldicht \"S2\" <ü>";
    w.Bsteife = 1;
    w.ErsatzBreite = 2.5;
    w.ErsatzFlaeche = 20.0;
    w.ErsatzLaenge = 8.0;
    w.Nummer = nummer;
    w.RegionsListe = "1,3";
    w.xs = 1.125;
    w.ys = -4.75;
    return w;
}

// Compares doubles exactly, so rounding on the way through the document fails the test. EXPECT
// instead of ASSERT lets one run report each field that differs.
void ErwarteGleich(const CBettungsWerte& a, const CBettungsWerte& b) {
    CFormulaValue fa = a.Bettungsziffer, fb = b.Bettungsziffer;
    EXPECT_EQ(fa.GetText(), fb.GetText());
    EXPECT_EQ(fa.GetValue(), fb.GetValue());
    EXPECT_EQ(a.BodenID, b.BodenID);
    EXPECT_EQ(a.Steifeziffer, b.Steifeziffer);
    EXPECT_EQ(a.Tiefe, b.Tiefe);
    EXPECT_EQ(a.BodenName, b.BodenName);
    EXPECT_EQ(a.Bsteife, b.Bsteife);
    EXPECT_EQ(a.ErsatzBreite, b.ErsatzBreite);
    EXPECT_EQ(a.ErsatzFlaeche, b.ErsatzFlaeche);
    EXPECT_EQ(a.ErsatzLaenge, b.ErsatzLaenge);
    EXPECT_EQ(a.Nummer, b.Nummer);
    EXPECT_EQ(a.RegionsListe, b.RegionsListe);
    EXPECT_EQ(a.xs, b.xs);
    EXPECT_EQ(a.ys, b.ys);
}

}  // namespace

TEST(BettungDokument, InputAndResultRoundTrip) {
    Dokument d;
    CBettung a;
    a.BettungsID = 2;
    a.m_id_GZ2 = 1;
    a.Werte = {Satz(1), Satz(2)};
    CBettungsErgebnis ea;
    ea.ZugMsg = "Zugfedern ausgeschaltet";
    // Three nodes, two load cases and two combinations, checked again after reading. The Set calls
    // below need the array, hence ASSERT.
    ASSERT_TRUE(ea.Feld.Alloc(3, 2, 2, 4));
    ea.Feld.Set(1, 3, 2, 37.5);
    ea.Feld.Set(4, 0, 0, -1.25);
    ASSERT_TRUE(a.WriteData(d.input()));
    ea.WriteData(d.result());
    // All ten numbered layers are written.
    const QXDOM_HANDLE e = QXDOM_FindFirstChild(
        QXDOM_FindFirstChild(QXDOM_FindFirstChild(d.input(), "Bettung"), "BettungsDaten"), "BettungsWerte");
    // Layers count from 0, so Tiefe9 belongs to the tenth.
    EXPECT_TRUE(QXDOM_HasAttr(e, "Tiefe9"));

    CBettung b;
    b.Clear();
    // The second argument is the document version; 13.64 lies above 13.22, so the numbered layers
    // are read.
    b.ReadData(d.input(), 13.64);
    CBettungsErgebnis eb;
    eb.ReadData(d.result());
    EXPECT_EQ(b.BettungsID, 2);
    EXPECT_EQ(b.m_id_GZ2, 1);
    ASSERT_EQ(b.Werte.size(), 2u);
    ErwarteGleich(a.Werte[0], b.Werte[0]);
    ErwarteGleich(a.Werte[1], b.Werte[1]);
    EXPECT_EQ(eb.ZugMsg, ea.ZugMsg);
    ASSERT_TRUE(eb.Feld.HasData());
    EXPECT_EQ(eb.Feld.GetNodeCount(), 3);
    EXPECT_EQ(eb.Feld.GetLoadCaseCount(), 2);
    EXPECT_EQ(eb.Feld.GetCombinationCount(), 2);
    EXPECT_EQ(eb.Feld.Get(1, 3, 2), 37.5);
    EXPECT_EQ(eb.Feld.Get(4, 0, 0), -1.25);
}

TEST(BettungDokument, SingleLayerFormOfOlderVersionsFillsLayerZero) {
    Dokument d;
    const QXDOM_HANDLE bettung = QXDOM_AddChildElement(d.input(), "Bettung");
    QXDOM_SetInt(bettung, "BettungsID", 1);
    const QXDOM_HANDLE w =
        QXDOM_AddChildElement(QXDOM_AddChildElement(bettung, "BettungsDaten"), "BettungsWerte");
    // Stored as a number, not as formula text; reading must still give 12000 from GetValue.
    QXDOM_SetDouble(w, "Bettungsziffer", 12000.0);
    QXDOM_SetInt(w, "BodenID", 4);
    QXDOM_SetDouble(w, "Steifeziffer", 15000.0);
    QXDOM_SetDouble(w, "Tiefe", 3.5);
    QXDOM_SetDouble(w, "Tiefe1", 99.0);  // numbered layers are not read before 13.22
    QXDOM_SetString(w, "RegionsListe", "2");

    CBettung b;
    b.ReadData(d.input(), 13.21);
    ASSERT_EQ(b.Werte.size(), 1u);
    const CBettungsWerte& s = b.Werte[0];
    EXPECT_EQ(s.Bettungsziffer.GetValue(), 12000.0);
    EXPECT_EQ(s.BodenID[0], 4);
    EXPECT_EQ(s.Steifeziffer[0], 15000.0);
    EXPECT_EQ(s.Tiefe[0], 3.5);
    // Tiefe1 is present with 99, yet layer 1 stays 0 because only the unnumbered attributes count
    // at 13.21.
    EXPECT_EQ(s.Tiefe[1], 0.0);
    EXPECT_EQ(s.RegionsListe, "2");

    // Written again, the set carries all ten numbered layers and reads back equal.
    Dokument d2;
    ASSERT_TRUE(b.WriteData(d2.input()));
    CBettung c;
    // 13.22 is the first version that reads numbered layers, so together with 13.21 above both
    // sides of the limit are tested.
    c.ReadData(d2.input(), 13.22);
    ASSERT_EQ(c.Werte.size(), 1u);
    ErwarteGleich(s, c.Werte[0]);
}

// The steps build on each other in one document: the first write creates the element that the
// second must remove, and only after that removal do the two elements added by hand make exactly
// two.
TEST(BettungDokument, EmptyAndDuplicatedElements) {
    ui::ScopedScriptedMessages msgs;
    Dokument d;
    CBettung a;
    a.BettungsID = 1;
    a.Werte = {Satz(1)};
    ASSERT_TRUE(a.WriteData(d.input()));
    // Without value sets the element is removed; the result is written without array.
    a.Werte.clear();
    // Feld is never allocated here, so the counts are written as 0 while the message is still
    // kept.
    CBettungsErgebnis ea;
    ea.ZugMsg = "Zugfeder an Knoten 4";
    ASSERT_TRUE(a.WriteData(d.input()));
    // A handle of 0 means that no such child was found.
    EXPECT_EQ(QXDOM_FindFirstChild(d.input(), "Bettung"), 0u);
    ea.WriteData(d.result());
    const QXDOM_HANDLE e = QXDOM_FindFirstChild(d.result(), "ErgebnisBettung");
    EXPECT_EQ(QXDOM_GetInt(e, "maxNode"), 0);
    EXPECT_EQ(QXDOM_GetInt(e, "maxLF"), 0);
    EXPECT_FALSE(QXDOM_HasAttr(e, "Ergebnis"));
    EXPECT_EQ(QXDOM_GetString(e, "ZugMsg"), "Zugfeder an Knoten 4");

    // Reading an empty result frees the array.
    CBettungsErgebnis eb;
    // Allocated beforehand so that HasData turning false shows that ReadData released the array.
    eb.Feld.Alloc(1, 1, 1, 4);
    eb.ReadData(d.result());
    EXPECT_FALSE(eb.Feld.HasData());
    EXPECT_EQ(eb.ZugMsg, "Zugfeder an Knoten 4");

    // Two "Bettung" elements: nothing written, nothing read (the position's writer names the element
    // to the user).
    QXDOM_AddChildElement(d.input(), "Bettung");
    QXDOM_AddChildElement(d.input(), "Bettung");
    // The set must not be empty, otherwise the call would test removal instead of the refusal of
    // duplicates.
    a.Werte = {Satz(2)};
    EXPECT_FALSE(a.WriteData(d.input()));
    EXPECT_EQ(QXDOM_FindFirstChild(QXDOM_FindFirstChild(d.input(), "Bettung"), "BettungsDaten"), 0u);
    CBettung c;
    // Number 7 occurs nowhere in the document, so finding it afterwards shows that the refused
    // read left the old sets in place.
    c.Werte = {Satz(7)};
    c.ReadData(d.input(), 13.64);
    ASSERT_EQ(c.Werte.size(), 1u);
    EXPECT_EQ(c.Werte[0].Nummer, 7);
}
