// The main input dialog: what its tab switch stores, loads and asks of the
// chapters, the clean-up before the result tabs, and taking the data back.
#include "host/kelf_dlg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "dialogs/kelf_vorschau.h"
#include "host/host_sitzung.h"
#include "platform/ui/controls.h"
#include "tests/fem/mesh/test_modell.h"
#include "tests/host/host_fixture.h"
#include "tests/host/protokoll_kapitel.h"

namespace {

using testmodell::Auflager;
using testmodell::Last;
using testmodell::Punkt;

class Dialog : public ::testing::Test {
protected:
    void Oeffne(CKelfData& d) {
        doc_ = QXDOM_CreateDoc("");
        d.WriteData(doc_);
        ASSERT_TRUE(dlg_.Create());
        dlg_.ShowWindow(true);  // the host's business
        ASSERT_TRUE(dlg_.SetData(doc_));
        kapitel_.Protokoll().clear();
        ui::MessageService::instance().clear();
    }
    void OeffneBeispiel() {
        CKelfData d;
        testmodell::Beispiel(d);
        Oeffne(d);
    }
    void TearDown() override {
        dlg_.DestroyWindow();
        QXDOM_CloseDoc(doc_);
    }
    void Tab(int t) { dlg_.SelectTab(t, dlg_.Tabs()); }
    // The protocol entries of one kind ("store", "load", "step").
    std::vector<std::string> Eintraege(const std::string& art) const {
        std::vector<std::string> e;
        for (const std::string& z : const_cast<ProtokollKapitelRegistrierung&>(kapitel_).Protokoll())
            if (z.rfind(art + " ", 0) == 0) e.push_back(z.substr(art.size() + 1));
        return e;
    }

    ui::ScopedScriptedMessages meldungen_;
    ui::ScopedModalScripts modal_;
    ProtokollKapitelRegistrierung kapitel_;
    CKelfDlg dlg_;
    QXDOM_HANDLE doc_ = 0;
};

// Which chapters a switch stores, in order, and which one it loads.
TEST_F(Dialog, TabSwitchStoresTheOthersAndLoadsTheSelected) {
    OeffneBeispiel();
    const std::vector<std::string> alle = {"Vortext",      "System",      "Auflager",
                                           "Belastung",    "Ergebnisse",  "Nachweise",
                                           "Durchstanzen", "Steuerwerte", "Ausgabe"};
    const auto ohne = [&alle](std::set<std::string> weg) {
        std::vector<std::string> r;
        for (const std::string& k : alle)
            if (!weg.count(k)) r.push_back(k);
        return r;
    };
    struct Fall {
        int tab;
        std::vector<std::string> gespeichert;
        std::string geladen;
    };
    const Fall faelle[] = {
        {0, ohne({"Vortext"}), "Vortext"},
        {1, ohne({"Steuerwerte"}), "Steuerwerte"},
        {3, ohne({"Auflager"}), "Auflager"},
        {2, ohne({"System"}), "System"},
        {4, alle, "Bettung"},  // the bedding chapter writes the model itself
        {5, ohne({"Belastung"}), "Belastung"},
        {6, ohne({"Ergebnisse"}), "Ergebnisse"},
        {7, ohne({"Nachweise", "Durchstanzen"}), "Nachweise"},
        {8, ohne({"Durchstanzen"}), "Durchstanzen"},
        {9, ohne({"Ausgabe"}), "Ausgabe"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.tab);
        kapitel_.Protokoll().clear();
        Tab(f.tab);
        EXPECT_EQ(Eintraege("store"), f.gespeichert);
        EXPECT_EQ(Eintraege("load"), std::vector<std::string>{f.geladen});
        for (int t = 0; t < kAnzahlTabs; ++t) EXPECT_EQ(dlg_.Seite(t)->IsWindowVisible(), t == f.tab) << t;
        EXPECT_EQ(dlg_.GetDlgItem(CKelfDlg::IDC_LASTUEBERNAHME)->IsWindowVisible(), f.tab == kTabBelastung);
    }
}

// The result tabs run the calculation driver: a run that succeeds clears the
// punching selection (not on the output tab), a position whose results are
// current is not calculated again, and the checks tab unticks the
// deflection check every time.
TEST_F(Dialog, ResultRefreshAfterSilentCalculation) {
    SorgeFuerProgrammEintrag();
    hosttest::ErsatzRechnung rechnung;
    doc_ = hosttest::BeispielDokument();
    HostSitzung sitzung;
    const QXDOM_HANDLE aufruf = hosttest::Aufruf("SilentCalc", 1, {{"0", "int", hosttest::Wert(doc_)}});
    ASSERT_EQ(sitzung.Aufruf(aufruf), 1);
    QXDOM_CloseDoc(aufruf);
    ASSERT_EQ(rechnung.laeufe, 1);

    ASSERT_TRUE(dlg_.Create());
    ASSERT_TRUE(dlg_.SetData(doc_));
    // The module's own positions are not taken for a newer program's.
    for (const ui::MessageRecord& r : ui::MessageService::instance().records())
        EXPECT_EQ(r.text.find("liegt jedoch in Version"), std::string::npos) << r.text;
    kapitel_.Protokoll().clear();
    Tab(6);
    EXPECT_EQ(rechnung.laeufe, 1) << "the silent calculation's results are current";
    EXPECT_TRUE(Eintraege("step").empty());
    EXPECT_EQ(dlg_.Model().ErgebnisKomponente, 0);
    EXPECT_EQ(dlg_.Model().ErgebnisFall, 0);

    // An input change is calculated on the next result tab.
    dlg_.Seite(kTabSteuerwerte)->SetDlgItemText(ProtokollKapitel::kFeldId, "0,4");
    kapitel_.Protokoll().clear();
    Tab(7);
    EXPECT_EQ(rechnung.laeufe, 2);
    EXPECT_EQ(Eintraege("step"), (std::vector<std::string>{"Durchstanzen DurchstanzAuswahlAufheben",
                                                           "Nachweise VerformungsnachweisAus"}));
    EXPECT_EQ(dlg_.Model().NachweisAnsicht, 0);

    dlg_.Seite(kTabSteuerwerte)->SetDlgItemText(ProtokollKapitel::kFeldId, "0,3");
    kapitel_.Protokoll().clear();
    Tab(9);
    EXPECT_EQ(rechnung.laeufe, 3);
    EXPECT_EQ(Eintraege("step"), std::vector<std::string>{"Nachweise VerformungsnachweisAus"});
}

TEST_F(Dialog, PreviewFollowsTheTabs) {
    OeffneBeispiel();
    CKelfVorschau vorschau;
    vorschau.SetData(&dlg_.Model());
    dlg_.SetVorschau(&vorschau);
    Tab(3);
    EXPECT_EQ(vorschau.EingabeModus(), CKelfVorschau::kModusKeine);
    EXPECT_EQ(vorschau.ToolbarZustand(), 0);
    Tab(6);
    EXPECT_EQ(vorschau.EingabeModus(), CKelfVorschau::kModusErgebnisPunkt);
    EXPECT_TRUE(vorschau.HoverTips());
    EXPECT_EQ(vorschau.ToolbarZustand(), 2);
    const auto& s = vorschau.Schritte();
    EXPECT_NE(std::find(s.begin(), s.end(), "mehrfachauswahl ende"), s.end());
    Tab(8);
    EXPECT_FALSE(vorschau.HoverTips());
    // Attached, every redraw of the model reaches the preview's 2D scene; detached, none does.
    vorschau.Grafik2D().Clear();
    dlg_.Model().Redraw2D();
    EXPECT_FALSE(vorschau.Grafik2D().Objects().empty());
    dlg_.SetVorschau(nullptr);
    vorschau.Grafik2D().Clear();
    dlg_.Model().Redraw2D();
    EXPECT_TRUE(vorschau.Grafik2D().Objects().empty());
}

// Switching to the loads tab gives a slab with plates and no loads its self
// weight: 25 kN/m³ over every plate (holes left out) in load case 1.
TEST_F(Dialog, SelfWeightOnTheLoadsTab) {
    CKelfData d;
    testmodell::Beispiel(d);
    d.Lasten.RemoveAll();
    // A hole in the plate: region 2 inside region 1.
    Punkt(d, 20, 2, 1.5);
    Punkt(d, 21, 2.5, 1.5);
    Punkt(d, 22, 2.5, 2.5);
    testmodell::Linie(d, 20, 20, 21, 2);
    testmodell::Linie(d, 21, 21, 22, 2);
    testmodell::Linie(d, 22, 22, 20, 2);
    testmodell::Region(d, 2, {20, 21, 22}, 20.0f, 1);
    Oeffne(d);
    Tab(5);
    ASSERT_EQ(dlg_.Model().Lasten.GetCount(), 1u);
    const CKelfLast& g = *dlg_.Model().Lasten.GetHead();
    EXPECT_EQ(g.LastNummer, 1);
    EXPECT_EQ(g.LastFallnummer, 1);
    EXPECT_EQ(g.LastTyp, CKelfLast::kVolumenlast);
    EXPECT_DOUBLE_EQ(g.Pza.GetValue(), 25.0);
    EXPECT_EQ(g.Liste, "1");
    EXPECT_EQ(g.Lasttext, "Eigengewicht");
    Tab(2);
    Tab(5);
    EXPECT_EQ(dlg_.Model().Lasten.GetCount(), 1u) << "only while there is no load case";
}

TEST_F(Dialog, NoSelfWeightWithoutPlates) {
    CKelfData d;
    Punkt(d, 1, 0, 0);
    Oeffne(d);
    Tab(5);
    EXPECT_TRUE(dlg_.Model().Lasten.IsEmpty());
}

// A slab with the free points the clean-up before the result tabs looks at:
// 8 outside the plate (named by a point load and a point support), 9 on the
// plate's edge x = 6, 10 on point 7 within 1e-6 m, 11 outside but used only by
// a geometric load, and 88 inside, whose number holds the digits of 8.
class Freipunkte : public Dialog {
protected:
    void SetUp() override {
        CKelfData d;
        testmodell::Beispiel(d);
        Punkt(d, 8, 8, 1);
        Punkt(d, 9, 6, 2.5);
        Punkt(d, 10, 3 + 5e-7, 1);
        Punkt(d, 11, 9, 9);
        Punkt(d, 88, 2, 3);
        Last(d, 3, CKelfLast::kPunktlast, "8,88,10", 2);
        Last(d, 4, CKelfLast::kGeomPunktlast, "11", 2);
        Auflager(d, 3, CKelfAuflager::kPunktlager, "8");
        Oeffne(d);
    }
    std::vector<int> Nummern() {
        std::vector<int> n;
        for (const CKelfPunkt& p : dlg_.Model().Punkte) n.push_back(p.PunktNummer);
        return n;
    }
    const CKelfLast& Punktlast() {
        return *dlg_.Model().Lasten.Find([](const CKelfLast& l) { return l.LastNummer == 3; });
    }
};

TEST_F(Freipunkte, OutsidePointsStayUnlessTheUserSaysYes) {
    Tab(6);  // the question's default is No
    const auto& boxen = ui::MessageService::instance().records();
    ASSERT_EQ(std::count_if(boxen.begin(), boxen.end(),
                            [](const ui::MessageRecord& r) { return r.buttons == ui::MsgButtons::YesNo; }),
              1);
    const ui::MessageRecord& frage = boxen[0];
    EXPECT_EQ(frage.buttons, ui::MsgButtons::YesNo);
    EXPECT_EQ(frage.answer, ui::MsgAnswer::No);
    EXPECT_NE(frage.text.find(": 8\n"), std::string::npos) << frage.text;  // only point 8 is outside
    EXPECT_EQ(Nummern(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 88}));
    EXPECT_EQ(Punktlast().Liste, "8,88,7") << "the coincident point 10 is merged into 7";
    EXPECT_EQ(dlg_.Model().Auflager.GetTail()->Liste, "8");
}

TEST_F(Freipunkte, YesDeletesOutsidePointsAndTheirWholeEntries) {
    ui::MessageService::instance().queueAnswer(ui::MsgAnswer::Yes);
    EXPECT_EQ(dlg_.DeletePunkteAusserhalb(), 1);
    EXPECT_EQ(Nummern(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 9, 11, 88}));
    EXPECT_EQ(Punktlast().Liste, "88,7");
    EXPECT_EQ(dlg_.Model().Auflager.GetTail()->Liste, "");
    EXPECT_EQ(dlg_.Model().Lasten.GetCount(), 4u) << "load and support records stay";
}

// Taking the data back ends the edit in the active chapter and stores it:
// a value typed and not yet carried over by a tab switch reaches the document.
TEST_F(Dialog, GetDataStoresTheActiveChapter) {
    OeffneBeispiel();
    Tab(1);
    dynamic_cast<ui::Edit*>(dlg_.Seite(1)->GetDlgItem(ProtokollKapitel::kFeldId))->TypeText("0,35");
    kapitel_.Protokoll().clear();
    ASSERT_TRUE(dlg_.GetData(doc_));
    EXPECT_EQ(kapitel_.Protokoll(),
              (std::vector<std::string>{"endedit Steuerwerte", "store Steuerwerte", "store Vortext"}));
    const QXDOM_HANDLE system =
        QXDOM_FindFirstChild(QXDOM_FindFirstChild(QXDOM_GetRootElement(doc_), "input"), "system");
    EXPECT_DOUBLE_EQ(QXDOM_GetDouble(system, "Netzgroesse"), 0.35);
    // The tab is the start tab of this document the next time.
    EXPECT_EQ(dlg_.Model().GetStartTab(2), 1);
}

// A tool-tip request is answered only for a control of the table, named by
// its window.
TEST(KelfDlgBase, ToolTipRequests) {
    ProtokollKapitel seite("Steuerwerte", nullptr, {});
    ASSERT_TRUE(seite.Create(0, nullptr));
    ui::Window knopf;
    knopf.CreateWindow(&seite, 77, "", {0, 0, 10, 10}, ui::WS_VISIBLE);
    ui::Window anderer;
    anderer.CreateWindow(&seite, 78, "", {0, 0, 10, 10}, ui::WS_VISIBLE);
    seite.AddToolTip(77, "Berechnen");
    ToolTipAnfrage a{true, &knopf};
    EXPECT_TRUE(seite.OnToolTipNeedText(a));
    EXPECT_STREQ(a.text, "Berechnen");
    ToolTipAnfrage ohne{true, &anderer};
    EXPECT_FALSE(seite.OnToolTipNeedText(ohne));
    EXPECT_EQ(ohne.text, nullptr);
    ToolTipAnfrage perId{false, nullptr, 77};
    EXPECT_FALSE(seite.OnToolTipNeedText(perId));
    // Enter does not close a page.
    seite.OnOK();
    EXPECT_TRUE(seite.IsWindow());
    EXPECT_FALSE(seite.IsEnded());
}

// Cancel asks only after a change: the input remembered when the user starts to work is compared with
// the input as it stands; tab switches alone change nothing.
TEST_F(Dialog, ChangedInputIsToldFromUnchanged) {
    OeffneBeispiel();
    dlg_.MerkeEingabe();
    EXPECT_FALSE(dlg_.EingabeGeaendert());
    Tab(2);
    Tab(5);
    Tab(0);
    EXPECT_FALSE(dlg_.EingabeGeaendert());
    dlg_.Model().Punkte.begin()->X = 9.5;
    EXPECT_TRUE(dlg_.EingabeGeaendert());
}

}  // namespace
