// The punching case record: reset values, document form, copies.
#include "punching/purn_daten.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/expr/variable_table.h"
#include "platform/qxdom/qxdom.h"
#include "punching/purn_eingabe.h"
#include "punching/purn_rundschnitt.h"
#include "purn_fixture.h"

namespace {

// Owns one document handle for the length of a test. Copying is deleted because two owners would
// close the same handle twice. Element handles obtained from Neu belong to this document, so they
// must not be used after it goes out of scope.
class Dokument {
public:
    Dokument() : doc_(QXDOM_CreateDoc("")) {}
    ~Dokument() { QXDOM_CloseDoc(doc_); }
    Dokument(const Dokument&) = delete;
    Dokument& operator=(const Dokument&) = delete;
    // Each call adds another child under the root, so one document can hold both the element first
    // written and the one written back, ready to be compared.
    QXDOM_HANDLE Neu(const char* name = "PurnDaten") const {
        return QXDOM_AddChildElement(QXDOM_GetRootElement(doc_), name);
    }

private:
    QXDOM_HANDLE doc_;
};

// Collects the names in the order the handles are walked, ending at handle 0. Comparing the
// resulting vectors therefore checks the order of the attributes as well as their presence.
std::vector<std::string> Attribute(QXDOM_HANDLE e) {
    std::vector<std::string> namen;
    for (QXDOM_HANDLE a = QXDOM_GetFirstAttrHandle(e); a != 0; a = QXDOM_GetNextAttrHandle(a))
        namen.push_back(QXDOM_GetAttrNameByHandle(a));
    return namen;
}

std::string Abdruck(QXDOM_HANDLE e) {
    // The buffer needs its 16 bytes before the call, which writes through the raw pointer. As a
    // std::string it compares over its full length, even if the fingerprint contains zero bytes.
    std::string d(16, '\0');
    QXDOM_GetFingerPrint(e, d.data());
    return d;
}

void ErwarteZurueckgesetzt(const CPurnDaten& f) {
    // These two are the exceptions: their reset values are 2 and 1, whereas the integers in the
    // list below reset to 0.
    EXPECT_EQ(f.Btg, 2);
    EXPECT_EQ(f.BemV, 1);
    for (const int v : {f.Fall, f.Stg,     f.Ischub, f.IbTyp,    f.Lf,     f.Bdur,       f.StuV,
                        f.Lage, f.Neubem,  f.Sauf,   f.Bolbild,  f.Svout,  f.PlattenTyp, f.Naus,
                        f.Fund, f.LastPkt, f.iNode,  f.iUebDiff, f.ipktid, f.ipktnr,     f.ipos})
        EXPECT_EQ(v, 0);
    for (const CFormulaValue* v :
         {&f.D, &f.Dboksi, &f.Dboeta, &f.Bst, &f.Dst, &f.Hs, &f.Lsx, &f.Lsy, &f.Asx, &f.Asy, &f.Slf, &f.Sal,
          &f.Rd, &f.Rb, &f.Fehlf, &f.X, &f.Y, &f.Lx, &f.Ly}) {
        EXPECT_EQ(v->GetValue(), 0.0);
        // A value of 0.0 alone would also fit a leftover expression that evaluates to zero, so the
        // number state is checked separately.
        EXPECT_TRUE(v->IsNumber());
    }
    // Walks the whole array, not just the first Lf entries, so stale data in an unused slot is
    // noticed too.
    for (const PurnLast& l : f.Lasten) {
        EXPECT_EQ(l.Aufla.GetValue(), 0.0);
        EXPECT_TRUE(l.Aufla.IsNumber());
        EXPECT_EQ(l.LfNeuBem, 0);
        EXPECT_EQ(l.ListenID, 0);
        EXPECT_TRUE(l.LastText.empty());
    }
    for (const PurnAussparung& a : f.Aussparungen) {
        EXPECT_EQ(a.Baus.GetValue(), 0.0);
        EXPECT_EQ(a.Typaus, 0);
    }
    EXPECT_TRUE(f.ResultText.empty());
    EXPECT_TRUE(f.Lesefehler().empty());
}

// Calculation values of a run, as they would stand after a check.
void SetzeRechenwerte(PurnWerte& w) {
    // Each value here differs from the one ErwarteKeineRechenwerte expects, so a field that a
    // reset or copy misses shows up.
    w.VEd = 1.0;
    w.VRdct = 2.0;
    w.lw = 35.0;
    w.nw = 3;
    w.aussen.Asw = 4.0;
    w.schnitte.resize(3);
    w.ausgang = PurnAusgang::Schubbewehrung;
    w.diagnosen.push_back({PurnSchwere::Warnung, "alt", 1});
    w.LaengsErhoeht = 1;
    w.nic[1] = 6;
    w.Zugseite = 'o';
}

void ErwarteKeineRechenwerte(const PurnWerte& w) {
    EXPECT_EQ(w.VEd, 0.0);
    EXPECT_EQ(w.VRdct, 0.0);
    EXPECT_EQ(w.lw, 0.0);
    EXPECT_EQ(w.nw, 0);
    EXPECT_EQ(w.aussen.Asw, 0.0);
    EXPECT_TRUE(w.schnitte.empty());
    // A record that has not been calculated reads as invalid input, not as a passed check.
    EXPECT_EQ(w.ausgang, PurnAusgang::UngueltigeEingabe);
    EXPECT_TRUE(w.diagnosen.empty());
    EXPECT_EQ(w.LaengsErhoeht, 0);
    EXPECT_EQ(w.nic[1], 0);
    EXPECT_EQ(w.Zugseite, 0);
    // From here on the fields are not set by SetzeRechenwerte. They only say something about a
    // reset if a real perimeter calculation has filled them first.
    EXPECT_EQ(w.umf, 0.0);
    EXPECT_EQ(w.hm, 0.0);
    EXPECT_EQ(w.ukr.anzahlStuecke, 0);
    EXPECT_EQ(w.ukr.radius, 0.0);
    EXPECT_EQ(w.winkelAus[0], 0.0);
    EXPECT_TRUE(w.kopfStatus.Ok());
}

// A case with three loads (one an expression), two openings and texts.
CPurnDaten Voll() {
    CPurnDaten f = purntest::Stuetze(11, 35.0, 45.0, 3);
    f.Lage = 2;
    f.StuV = 1;
    f.Hs = 12.5;
    f.Lsx = 30.0;
    f.Asx = 12.57;
    f.X = 3.25;
    f.Lx = 6.0;
    f.ipktnr = 7;
    f.iUebDiff = -1;
    f.Lf = 3;
    // Gives loads 100, 200, 300 with Mx 0, -12.5, -25, LfNeuBem 0, 1, 0 and ListenID 40 to 42, so
    // swapped or shifted entries are told apart.
    for (int i = 0; i < 3; ++i) {
        PurnLast& l = f.Lasten[static_cast<std::size_t>(i)];
        l.Aufla = 100.0 * (i + 1);
        l.Mx = -12.5 * i;
        l.Lfakt = 15.0;
        l.LfNeuBem = i % 2;
        l.ListenID = 40 + i;
        l.LastText = "LF " + std::to_string(i + 1) + " Nutzlast ä";
    }
    // Must follow the loop, which has put the number 200 here. The expression with its decimal
    // comma evaluates to 301.
    f.Lasten[1].Aufla.SetText("2*150,5");
    purntest::Aussparung(f, 0, 20.0, 30.0, 60.0, -10.0);
    // The second size is 0 here, and the tests expect this opening to carry Typaus 1. They also
    // expect Naus to be 2 after the two calls.
    purntest::Aussparung(f, 1, 25.0, 0.0, -70.0, 5.0);
    // Quotes, a less-than sign, braces, an umlaut and a line break have to survive being stored as
    // an attribute.
    f.ResultText = "VEd < VRd,ct: \"keine\" Schubbewehrung {nötig}\n";
    return f;
}

TEST(PurnDaten, FreshAndResetRecordsHoldTheResetValues) {
    CPurnDaten f;
    ErwarteZurueckgesetzt(f);
    ErwarteKeineRechenwerte(f.werte);

    f = Voll();
    SetzeRechenwerte(f.werte);
    f.Reset();
    ErwarteZurueckgesetzt(f);
    ErwarteKeineRechenwerte(f.werte);
}

TEST(PurnDaten, ResetAfterARunClearsEveryCalculationValue) {
    CPurnDaten f = purntest::Stuetze(1);
    purntest::Aussparung(f, 0, 20.0, 20.0, 60.0, 0.0);
    // A real run fills fields that SetzeRechenwerte leaves out. The two assertions after it prove
    // they are nonzero, otherwise the check after Reset would pass without testing anything.
    ASSERT_TRUE(KritRundschnitt(f, 0.0, 0.0, true).status.Ok());
    ASSERT_GT(f.werte.umf, 0.0);
    ASSERT_GT(f.werte.winkelAus[0], 0.0);
    SetzeRechenwerte(f.werte);
    f.Reset();
    ErwarteKeineRechenwerte(f.werte);
    EXPECT_EQ(f.werte.Acrit, 0.0);
    EXPECT_EQ(f.werte.Aload, 0.0);
}

TEST(PurnDaten, CopyTakesInputsAndTextButNoCalculationValues) {
    CPurnDaten quelle = Voll();
    SetzeRechenwerte(quelle.werte);
    CPurnDaten ziel;
    // The source has umf at 0, so 77 would be lost both if Copy transferred the calculation values
    // and if it cleared them.
    ziel.werte.umf = 77.0;
    ziel.Copy(quelle);
    EXPECT_EQ(ziel.Fall, 3);
    EXPECT_EQ(ziel.BemV, 11);
    EXPECT_EQ(ziel.Lf, 3);
    // Copy keeps the text as typed, with the comma; only the document form turns it into a point.
    EXPECT_EQ(ziel.Lasten[1].Aufla.GetExpression(), "2*150,5");
    EXPECT_EQ(ziel.Naus, 2);
    EXPECT_EQ(ziel.Aussparungen[1].Typaus, 1);
    EXPECT_EQ(ziel.ResultText, quelle.ResultText);
    EXPECT_EQ(ziel.werte.umf, 77.0) << "Copy leaves the target's calculation values alone";
    // The opposite direction: the source holds 35 and 3, and neither may arrive in the target.
    EXPECT_EQ(ziel.werte.lw, 0.0);
    EXPECT_EQ(ziel.werte.nw, 0);

    const auto klon = quelle.Clone();
    // The cast to a reference throws if Clone returns another type, which fails the test. The
    // reference is valid only while klon lives.
    const auto& k = dynamic_cast<const CPurnDaten&>(*klon);
    EXPECT_EQ(k.ipktnr, 7);
    EXPECT_EQ(k.werte.lw, 0.0) << "a model copy carries no calculation values";
}

TEST(PurnDaten, WritesExactlyTheDocumentFormAndReadsItBack) {
    Dokument doc;
    CPurnDaten f = Voll();
    // Set before writing so that a calculation value leaking into the document would appear as an
    // extra attribute in the exact comparison below.
    SetzeRechenwerte(f.werte);
    const QXDOM_HANDLE e = doc.Neu();
    f.WriteData(e);

    const std::vector<std::string> erwartet = {
        "Fund", "LastPkt", "iNode", "iUebDiff",   "ipktid", "ipktnr", "ipos",      "Fall",   "Btg",
        "Stg",  "Ischub",  "IbTyp", "Lf",         "Bdur",   "BemV",   "StuV",      "Lage",   "Neubem",
        "Sauf", "Bolbild", "Svout", "PlattenTyp", "Naus",   "D",      "Dboksi",    "Dboeta", "Bst",
        "Dst",  "Hs",      "Lsx",   "Lsy",        "Asx",    "Asy",    "Slf",       "Sal",    "Rd",
        "Rb",   "Fehlf",   "X",     "Y",          "Lx",     "Ly",     "ResultText"};
    EXPECT_EQ(Attribute(e), erwartet);
    std::vector<std::string> kinder;
    for (QXDOM_HANDLE c = QXDOM_FindFirstChild(e, ""); c != 0; c = QXDOM_FindNextChild(c, ""))
        kinder.push_back(QXDOM_GetElementName(c));
    // Only the entries in use are written, three loads and two openings, with the loads ahead of
    // the openings.
    EXPECT_EQ(kinder, (std::vector<std::string>{"Lasten", "Lasten", "Lasten", "Aussparung", "Aussparung"}));
    const QXDOM_HANDLE last2 = QXDOM_FindNextChild(QXDOM_FindFirstChild(e, "Lasten"), "Lasten");
    EXPECT_EQ(Attribute(last2), (std::vector<std::string>{"Mx", "My", "Mxy", "Aufla", "Adyn", "Lfakt",
                                                          "Pressung", "LfNeuBem", "ListenID", "LastText"}));
    // A formula is stored twice: its text as "exp" in a child named after the field, and its
    // evaluated value, 2 · 150.5 = 301, as the attribute.
    EXPECT_EQ(QXDOM_GetString(QXDOM_FindFirstChild(last2, "Aufla"), "exp"), "2*150.5");
    EXPECT_EQ(QXDOM_GetDouble(last2, "Aufla"), 301.0);
    EXPECT_EQ(Attribute(QXDOM_FindFirstChild(e, "Aussparung")),
              (std::vector<std::string>{"Baus", "Daus", "Xaus", "Yaus", "Typaus"}));

    CPurnDaten g;
    g.ReadData(e);
    EXPECT_EQ(g.Fall, 3);
    EXPECT_EQ(g.Lage, 2);
    EXPECT_EQ(g.BemV, 11);
    EXPECT_EQ(g.iUebDiff, -1);
    EXPECT_EQ(g.Hs.GetValue(), 12.5);
    EXPECT_EQ(g.Asx.GetValue(), 12.57);
    EXPECT_EQ(g.X.GetValue(), 3.25);
    ASSERT_EQ(g.Lf, 3);
    for (int i = 0; i < 3; ++i) {
        const PurnLast& a = f.Lasten[static_cast<std::size_t>(i)];
        const PurnLast& b = g.Lasten[static_cast<std::size_t>(i)];
        EXPECT_EQ(b.Aufla.GetValue(), a.Aufla.GetValue());
        EXPECT_EQ(b.Mx.GetValue(), a.Mx.GetValue());
        EXPECT_EQ(b.LfNeuBem, a.LfNeuBem);
        EXPECT_EQ(b.ListenID, a.ListenID);
        EXPECT_EQ(b.LastText, a.LastText);
    }
    // The reader must restore the formula, not just the number 301, or later changes to its
    // variables would have no effect.
    EXPECT_FALSE(g.Lasten[1].Aufla.IsNumber());
    EXPECT_EQ(g.Lasten[1].Aufla.GetExpression(), "2*150.5");
    ASSERT_EQ(g.Naus, 2);
    EXPECT_EQ(g.Aussparungen[0].Daus.GetValue(), 30.0);
    EXPECT_EQ(g.Aussparungen[0].Yaus.GetValue(), -10.0);
    EXPECT_EQ(g.Aussparungen[1].Typaus, 1);
    EXPECT_EQ(g.Aussparungen[1].Xaus.GetValue(), -70.0);
    EXPECT_EQ(g.ResultText, f.ResultText);
    EXPECT_TRUE(g.Lesefehler().empty());

    // Written again, the element is the same.
    const QXDOM_HANDLE e2 = doc.Neu();
    g.WriteData(e2);
    // f holds the expression with a comma and g with a point, yet both must produce the same
    // element.
    EXPECT_EQ(Abdruck(e2), Abdruck(e));
}

TEST(PurnDaten, ReadingCountsTheChildrenAndMissingAttributesReadAsResetValues) {
    Dokument doc;
    const QXDOM_HANDLE e = doc.Neu();
    // Both counts contradict the content on purpose: two loads follow and no opening, so the
    // result shows which source the reader relies on.
    QXDOM_SetInt(e, "Lf", 3);
    QXDOM_SetInt(e, "Naus", 4);
    QXDOM_SetDouble(QXDOM_AddChildElement(e, "Lasten"), "Aufla", 10.0);
    QXDOM_SetDouble(QXDOM_AddChildElement(e, "Lasten"), "Aufla", 20.0);
    CPurnDaten f;
    // A stale count in the record, so the 0 expected below proves that reading overwrites it.
    f.Naus = 3;
    f.ReadData(e);
    EXPECT_EQ(f.Lf, 2) << "the attribute said 3";
    EXPECT_EQ(f.Lasten[1].Aufla.GetValue(), 20.0);
    EXPECT_EQ(f.Naus, 0) << "no \"Aussparung\" child";
    EXPECT_EQ(f.Btg, 2);
    EXPECT_EQ(f.BemV, 1);
    EXPECT_EQ(f.D.GetValue(), 0.0);
}

TEST(PurnDaten, TooManyLoadsOrOpeningsKeepTheElementAndMarkThePointInvalid) {
    // Both counts lie beyond what the record can hold; each kind is tried alone, in its own
    // document.
    for (const auto& [kind, anzahl] : {std::pair{"Lasten", 21}, std::pair{"Aussparung", 6}}) {
        SCOPED_TRACE(kind);
        Dokument doc;
        const QXDOM_HANDLE e = doc.Neu();
        QXDOM_SetInt(e, "Fall", 4);
        QXDOM_SetInt(e, "Lf", 21);
        WriteFormulaValue(e, "D", CFormulaValue(30.0));
        // The record has no field for this attribute, so it can only come back if the element
        // itself was kept.
        QXDOM_SetString(e, "Fremd", "bleibt");
        for (int i = 0; i < anzahl; ++i) {
            const QXDOM_HANDLE c = QXDOM_AddChildElement(e, kind);
            // The values differ from child to child, so a lost or reordered one changes the
            // fingerprint. kind is a character pointer, hence the std::string for comparing
            // content instead of addresses.
            QXDOM_SetDouble(c, kind == std::string("Lasten") ? "Aufla" : "Baus", 10.0 + i);
        }
        CPurnDaten f;
        f.ReadData(e);
        EXPECT_FALSE(f.Lesefehler().empty());
        EXPECT_LE(f.Lf, CPurnDaten::kMaxLasten);
        EXPECT_LE(f.Naus, CPurnDaten::kMaxAussparungen);
        const PurnStatus s = PruefeEingaben(f);
        EXPECT_EQ(s.art, PurnStatusArt::UngueltigeEingabe);
        // The read error is what the input check reports, so the reason reaches the caller
        // unchanged.
        EXPECT_EQ(s.meldung, f.Lesefehler());
        EXPECT_EQ(KritRundschnitt(f, 0.0, 0.0, false).u, 0.0);

        CPurnDaten kopie;
        // Writing goes through a copy, so the kept element has to travel with Copy and not only
        // stay in the record that read it.
        kopie.Copy(f);
        const QXDOM_HANDLE zurueck = doc.Neu();
        kopie.WriteData(zurueck);
        EXPECT_EQ(Abdruck(zurueck), Abdruck(e)) << "written back unchanged";
    }
}

TEST(PurnDaten, BindVariablesPointsEveryFormulaValueAtTheTable) {
    // Declared before the record so that it outlives the pointers the formula values hold to it.
    CVariableTable tabelle;
    CPurnDaten f = Voll();
    f.BindVariables(tabelle);
    EXPECT_EQ(f.D.GetVariableTable(), &tabelle);
    // Voll uses three loads and two openings, so these slots are unused. Binding has to reach them
    // as well, so that an entry filled later can resolve its variables.
    EXPECT_EQ(f.Lasten[19].Pressung.GetVariableTable(), &tabelle);
    EXPECT_EQ(f.Aussparungen[4].Yaus.GetVariableTable(), &tabelle);
}

}  // namespace
