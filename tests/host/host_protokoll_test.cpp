// The host call protocol: call documents, objects passed by id, and the
// failures that must leave everything as it was.
#include <gtest/gtest.h>

#include "dialogs/kapitel_register.h"
#include "host/host_objekte.h"
#include "host/host_sitzung.h"
#include "host/kelf_dlg.h"
#include "tests/host/host_fixture.h"
#include "tests/host/protokoll_kapitel.h"

namespace {

using hosttest::Aufruf;
using hosttest::Meldungen;
using hosttest::Param;
using hosttest::Wert;

class Protokoll : public ::testing::Test {
protected:
    void SetUp() override {
        dlg_ = sitzung_.Aufruf(Aufruf("CreateInputDlg", 1, {{"0", "CWnd*", 0}}));
        ASSERT_NE(dlg_, 0);
        doc_ = hosttest::BeispielDokument();
        ASSERT_EQ(Ruf("SetData", 2, {{"0", "CWnd*", dlg_}, {"1", "int", Wert(doc_)}}), 1);
        ui::MessageService::instance().clear();
    }
    void TearDown() override { QXDOM_CloseDoc(doc_); }

    int Ruf(const std::string& aktion, int anzahl, const std::vector<Param>& p, int warnung = 0) {
        const QXDOM_HANDLE aufruf = Aufruf(aktion, anzahl, p, warnung);
        const int r = sitzung_.Aufruf(aufruf);
        QXDOM_CloseDoc(aufruf);
        return r;
    }
    std::uint32_t Objekt(std::unique_ptr<HostObjekt> o) { return sitzung_.Objekte().Add(std::move(o)); }

    ui::ScopedScriptedMessages meldungen_;
    ProtokollKapitelRegistrierung kapitel_;
    HostSitzung sitzung_;
    std::int32_t dlg_ = 0;
    QXDOM_HANDLE doc_ = 0;
};

// Every malformed call fails with 0, shows the protocol's message (or none)
// and leaves the position document as it was: GetData would write it.
TEST_F(Protokoll, MalformedCallDocumentsWriteNothing) {
    struct Fall {
        const char* was;
        std::string aktion;
        int anzahl;
        std::vector<Param> parameter;
        int warnung;
        const char* meldung;  // null: none
    };
    const std::int32_t dlg = dlg_, doc = Wert(doc_);
    const Fall faelle[] = {
        {"count too small",
         "GetData",
         1,
         {{"0", "CWnd*", dlg}, {"1", "int", doc}},
         0,
         "Wrong number of parameters!"},
        {"count too large",
         "GetData",
         3,
         {{"0", "CWnd*", dlg}, {"1", "int", doc}},
         0,
         "Wrong number of parameters!"},
        {"wrong type", "GetData", 2, {{"0", "CWnd*", dlg}, {"1", "long", doc}}, 0, "Type mismatch!"},
        {"type case differs", "GetData", 2, {{"0", "cwnd*", dlg}, {"1", "int", doc}}, 0, "Type mismatch!"},
        {"missing parameter", "GetData", 2, {{"0", "CWnd*", dlg}}, 0, "Type mismatch!"},
        {"index not a number", "GetData", 2, {{"0", "CWnd*", dlg}, {"01", "int", doc}}, 0, "Type mismatch!"},
        {"unknown action, warned",
         "Getdata",
         2,
         {{"0", "CWnd*", dlg}, {"1", "int", doc}},
         1,
         "Funktion 'Getdata' nicht implementiert!"},
        {"unknown action, silent", "Getdata", 2, {{"0", "CWnd*", dlg}, {"1", "int", doc}}, 0, nullptr},
        {"dialog handle names a document",
         "GetData",
         2,
         {{"0", "CWnd*", doc}, {"1", "int", doc}},
         0,
         nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        ui::MessageService::instance().clear();
        const auto vorher = hosttest::Abdruck(doc_);
        EXPECT_EQ(Ruf(f.aktion, f.anzahl, f.parameter, f.warnung), 0);
        EXPECT_EQ(hosttest::Abdruck(doc_), vorher);
        if (f.meldung == nullptr)
            EXPECT_TRUE(Meldungen().empty());
        else
            EXPECT_EQ(Meldungen(), std::vector<std::string>{f.meldung});
    }
}

TEST_F(Protokoll, DocumentWithoutRootIsRefusedSilently) {
    const QXDOM_HANDLE geschlossen = Aufruf("SilentCalc", 1, {{"0", "int", Wert(doc_)}});
    QXDOM_CloseDoc(geschlossen);
    EXPECT_EQ(sitzung_.Aufruf(geschlossen), 0);
    EXPECT_EQ(sitzung_.Aufruf(0), 0);
    EXPECT_TRUE(Meldungen().empty());
}

// Parameters are found by their index, not by their place; the count must
// match even when more children are there.
TEST_F(Protokoll, ParametersAreMatchedByIndex) {
    EXPECT_EQ(Ruf("GetData", 2, {{"1", "int", Wert(doc_)}, {"0", "CWnd*", dlg_}}), 1);
    EXPECT_EQ(Ruf("CreatePreviewDlg", 1, {{"0", "CWnd*", 0}, {"1", "CWnd*", dlg_}, {"2", "BOOL", 0}}), 0);
    EXPECT_EQ(Meldungen(), std::vector<std::string>{"Wrong number of parameters!"});
}

TEST_F(Protokoll, TipCallbackIsRegisteredAndReplaced) {
    struct Empfaenger {
        std::vector<std::string> pfade;
        static void Zeige(const char* pfad, void* kontext) {
            static_cast<Empfaenger*>(kontext)->pfade.push_back(pfad);
        }
    } a, b;
    const auto rueckruf = [this](Empfaenger& e) {
        auto r = std::make_unique<HostTipRueckruf>();
        r->funktion = &Empfaenger::Zeige;
        r->kontext = &e;
        return Wert(Objekt(std::move(r)));
    };
    CKelfDlg& dlg = *sitzung_.EingabeDialog(static_cast<std::uint32_t>(dlg_));
    dlg.SelectTab(3, dlg.Tabs());  // before any registration: nothing shown, nothing fails

    EXPECT_EQ(Ruf("RegisterShowRtfTip", 1, {{"0", "TYPE_SHOWRTFTIP", rueckruf(a)}}), 1);
    dlg.SelectTab(2, dlg.Tabs());
    EXPECT_EQ(Ruf("RegisterShowRtfTip", 1, {{"0", "TYPE_SHOWRTFTIP", rueckruf(b)}}), 1);
    dlg.SelectTab(5, dlg.Tabs());
    // An id that is no callback leaves the registered one in place.
    EXPECT_EQ(Ruf("RegisterShowRtfTip", 1, {{"0", "TYPE_SHOWRTFTIP", dlg_}}), 0);
    dlg.SelectTab(1, dlg.Tabs());

    EXPECT_EQ(a.pfade, std::vector<std::string>{"\\..\\rtftip\\kelf_SystemDlg.rtf"});
    EXPECT_EQ(b.pfade, (std::vector<std::string>{"\\..\\rtftip\\kelf_LastDlg.rtf",
                                                 "\\..\\rtftip\\kelf_SteuerwerteDlg.rtf"}));
}

TEST_F(Protokoll, CanExportToEmptiesTheList) {
    auto liste = std::make_unique<HostExportListe>();
    liste->eintraege = {{"DXF", "Zeichnung"}, {"XML", "Daten"}};
    HostExportListe* l = liste.get();
    const std::int32_t id = Wert(Objekt(std::move(liste)));
    EXPECT_EQ(Ruf("CanExportTo", 2, {{"0", "vecExportToStruct*", id}, {"1", "irgendwas", 7}}), 1);
    EXPECT_TRUE(l->eintraege.empty());
    EXPECT_EQ(Ruf("CanExportTo", 2, {{"0", "vecExportToStruct*", dlg_}, {"1", "int", 0}}), 0);
    EXPECT_EQ(
        Ruf("Export", 4, {{"0", "int", 0}, {"1", "CString*", 0}, {"2", "CString*", 0}, {"3", "CString*", 0}}),
        0);
}

// The host's empty document opens as a new position: no message, the system chapter, and the document
// reads as any other position (header, info, an empty slab in the current form). Its saving by kelf
// edit is the screen test's (bildschirm_maus.sh).
TEST_F(Protokoll, TheEmptyDocumentOpensAsANewPosition) {
    const QXDOM_HANDLE neu = static_cast<QXDOM_HANDLE>(Ruf("CreateEmptyDoc", 1, {{"0", "CWnd*", dlg_}}));
    ASSERT_NE(neu, 0u);
    EXPECT_EQ(QXDOM_GetChildCount(QXDOM_GetRootElement(neu)), 0u);
    ASSERT_EQ(Ruf("SetData", 2, {{"0", "CWnd*", dlg_}, {"1", "int", Wert(neu)}}), 1)
        << ::testing::PrintToString(Meldungen());
    EXPECT_TRUE(Meldungen().empty()) << ::testing::PrintToString(Meldungen());
    CKelfDlg* dlg = sitzung_.EingabeDialog(static_cast<std::uint32_t>(dlg_));
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->AktiverTab(), kTabSystem);
    // Nothing of the position loaded before stays.
    EXPECT_TRUE(dlg->Model().Regionen.IsEmpty());
    EXPECT_TRUE(dlg->Model().Punkte.IsEmpty());
    const QXDOM_HANDLE root = QXDOM_GetRootElement(neu);
    EXPECT_EQ(QXDOM_GetString(root, "progname"), "KELF");
    EXPECT_GE(QXDOM_GetDouble(root, "version"), CKelfData::kDatenVersion);
    EXPECT_NE(QXDOM_FindFirstChild(root, "info"), 0u);
    CKelfData gelesen;
    EXPECT_NE(gelesen.ReadData(neu), 0);
    EXPECT_EQ(gelesen.AltesDokument, 0);
    QXDOM_CloseDoc(neu);
}

// Handles of other objects, released objects and other documents are refused
// and never touched.
TEST_F(Protokoll, ForeignHandlesAreRefused) {
    const std::int32_t text = Wert(Objekt(std::make_unique<HostText>()));
    const std::int32_t vorschau =
        Ruf("CreatePreviewDlg", 3, {{"0", "CWnd*", 0}, {"1", "CWnd*", dlg_}, {"2", "BOOL", 0}});
    ASSERT_NE(vorschau, 0);
    const QXDOM_HANDLE anderes = hosttest::BeispielDokument();
    const auto abdruckAnderes = hosttest::Abdruck(anderes);
    const auto abdruck = hosttest::Abdruck(doc_);

    for (const std::int32_t fremd : {text, vorschau, Wert(doc_), 12345, -1}) {
        SCOPED_TRACE(fremd);
        EXPECT_EQ(Ruf("SetData", 2, {{"0", "CWnd*", fremd}, {"1", "int", Wert(anderes)}}), 0);
        EXPECT_EQ(Ruf("GetData", 2, {{"0", "CWnd*", fremd}, {"1", "int", Wert(doc_)}}), 0);
        EXPECT_EQ(Ruf("CreatePreviewDlg", 3, {{"0", "CWnd*", 0}, {"1", "CWnd*", fremd}, {"2", "BOOL", 0}}),
                  0);
        EXPECT_EQ(Ruf("Annotation", 3, {{"0", "CWnd*", fremd}, {"1", "CString*", text}, {"2", "BOOL", 1}}),
                  0);
    }
    // GetData of a document the dialog did not read.
    EXPECT_EQ(Ruf("GetData", 2, {{"0", "CWnd*", dlg_}, {"1", "int", Wert(anderes)}}), 0);
    EXPECT_EQ(hosttest::Abdruck(anderes), abdruckAnderes);
    EXPECT_EQ(hosttest::Abdruck(doc_), abdruck);

    // A released dialog's id stays dead, and its preview keeps no model.
    ASSERT_TRUE(sitzung_.Freigeben(static_cast<std::uint32_t>(dlg_)));
    EXPECT_EQ(sitzung_.Vorschau(static_cast<std::uint32_t>(vorschau))->Model(), nullptr);
    EXPECT_EQ(Ruf("GetData", 2, {{"0", "CWnd*", dlg_}, {"1", "int", Wert(doc_)}}), 0);
    QXDOM_CloseDoc(anderes);
}

TEST_F(Protokoll, AnnotationsPerTabAndPositionText) {
    auto t = std::make_unique<HostText>();
    HostText* text = t.get();
    const std::int32_t id = Wert(Objekt(std::move(t)));
    CKelfDlg& dlg = *sitzung_.EingabeDialog(static_cast<std::uint32_t>(dlg_));
    dlg.SelectTab(3, dlg.Tabs());
    text->text = "Lager geprüft";
    EXPECT_EQ(Ruf("Annotation", 3, {{"0", "CWnd*", dlg_}, {"1", "CString*", id}, {"2", "BOOL", 1}}), 1);
    text->text = "Pos. 12";
    EXPECT_EQ(Ruf("PosAnnotation", 3, {{"0", "CWnd*", dlg_}, {"1", "CString*", id}, {"2", "BOOL", 1}}), 1);
    EXPECT_EQ(dlg.Model().Anmerkungen[3], "Lager geprüft");
    EXPECT_EQ(dlg.Model().m_posDesc, "Pos. 12");
    dlg.SelectTab(2, dlg.Tabs());
    EXPECT_EQ(Ruf("Annotation", 3, {{"0", "CWnd*", dlg_}, {"1", "CString*", id}, {"2", "BOOL", 0}}), 1);
    EXPECT_EQ(text->text, "");
}

TEST_F(Protokoll, KeyMessagesForTheDialog) {
    CKelfDlg& dlg = *sitzung_.EingabeDialog(static_cast<std::uint32_t>(dlg_));
    dlg.ShowWindow(true);
    dlg.SelectTab(1, dlg.Tabs());
    dlg.Seite(1)->GetDlgItem(ProtokollKapitel::kFeldId)->SetFocus();
    const auto nachricht = [this](int taste, std::int32_t fenster) {
        auto n = std::make_unique<HostNachricht>();
        n->taste = taste;
        n->fenster = static_cast<std::uint32_t>(fenster);
        return Wert(Objekt(std::move(n)));
    };
    EXPECT_EQ(Ruf("PreTranslateMessage", 1, {{"0", "MSG*", nachricht(ui::VK_RETURN, dlg_)}}), 1);
    EXPECT_TRUE(dlg.IsWindow());
    EXPECT_EQ(Ruf("PreTranslateMessage", 1, {{"0", "MSG*", nachricht('A', dlg_)}}), 0);
    EXPECT_EQ(Ruf("PreTranslateMessage", 1, {{"0", "MSG*", nachricht(ui::VK_RETURN, 999)}}), 0);
    EXPECT_EQ(Ruf("PreTranslateMessage", 1, {{"0", "MSG*", dlg_}}), 0);
}

// The silent calculation answers with the calculation's outcome; what the position's driver
// reports, the session shows, marked as before.
TEST_F(Protokoll, SilentCalcReturnsTheCalculationsOutcome) {
    SorgeFuerProgrammEintrag();
    hosttest::ErsatzRechnung rechnung;
    rechnung.erfolg = false;
    const QXDOM_HANDLE pos = hosttest::BeispielDokument();
    EXPECT_EQ(Ruf("SilentCalc", 1, {{"0", "int", Wert(pos)}}), 0);
    int gezeigt = 0;
    for (const ui::MessageRecord& r : ui::MessageService::instance().records())
        if (r.text ==
            "Die Berechnung hat keine Ergebnisse geliefert.\nDie bisherigen Ergebnisse bleiben erhalten.") {
            EXPECT_EQ(r.icon, ui::MsgIcon::Error);
            ++gezeigt;
        }
    EXPECT_EQ(gezeigt, 1);
    rechnung.erfolg = true;
    EXPECT_EQ(Ruf("SilentCalc", 1, {{"0", "int", Wert(pos)}}), 1);
    EXPECT_EQ(rechnung.laeufe, 2);
    EXPECT_EQ(Ruf("SilentCalc", 1, {{"0", "int", 0}}), 0);
    QXDOM_CloseDoc(pos);
}

}  // namespace
