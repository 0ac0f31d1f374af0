// The output chapter driven through its controls: check marks and the
// selection, picture settings through the sheet, clearing, global options,
// presets, templates through the file dialogs and the output document.
#include "chapters/ausgabe/kelf_dlg_ausgabe.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "chapters/ausgabe/ausgabe_vorlage.h"
#include "model/kelf_data.h"
#include "platform/os/folders.h"
#include "platform/qxdom/qxdom.h"
#include "platform/ui/common_dialogs.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_service.h"
#include "platform/ui/modal_runner.h"

namespace {

namespace fs = std::filesystem;
using namespace kelf::ausgabe;
using Codes = std::vector<std::int32_t>;

// Records what the chapter asks of the subsystems around it.
struct Umgebung : IAusgabeUmgebung {
    std::vector<std::string> aufrufe;
    bool EinstellungenBearbeiten(CKelfData& m, bool dreiD) override {
        aufrufe.push_back(dreiD ? "Blatt 3D" : "Blatt 2D");
        return IAusgabeUmgebung::EinstellungenBearbeiten(m,
                                                         dreiD);  // the modal sheet, answered by the script
    }
    void BildVorbereiten(CKelfData&, int kapitel, int nummer, bool kollektiv, bool dreiD) override {
        aufrufe.push_back("Bild " + std::to_string(kapitel) + (kollektiv ? " LK " : " LF ") +
                          std::to_string(nummer) + (dreiD ? " 3D" : " 2D"));
    }
    void VorschauTab(int index) override { aufrufe.push_back("Tab " + std::to_string(index)); }
    double ErgFaktorAktuell(const CKelfData&) override { return 4.0; }
    int AktuellerFall(const CKelfData&) override { return 4; }  // 3 load cases, extremum, entry 1
    std::string ausgabe;
    int ausgabeVeraltet = -1;
    std::string AusgabeErstellen(CKelfData& m) override {
        ausgabeVeraltet = m.IsOutputChanged();
        std::ofstream(ausgabe) << "{\\rtf1}";
        m.StoreOutputFingerprint();
        return ausgabe;
    }
};

class AusgabeKapitel : public ::testing::Test {
protected:
    void SetUp() override {
        d.AnzahlLastfaelle = 3;
        d.Kollektive = {{"", "Extremum", 0}, {"1.35*1", "GZT", 1}};
        d.Bettung.BettungsID = 1;
        pos = (ordner.path() / "Decke.qxx").string();
        d.m_hDoc = QXDOM_CreateDoc(pos);
        QXDOM_AddChildElement(QXDOM_GetRootElement(d.m_hDoc), "info");
        umgebung.ausgabe = (ordner.path() / "Decke.rtf").string();
        dlg.SetData(&d);
        dlg.SetUmgebung(&umgebung);
        ASSERT_TRUE(dlg.Create(nullptr));
        dlg.ExchangeModel(false);
    }
    void TearDown() override { QXDOM_CloseDoc(d.m_hDoc); }

    // A click into the check box of the item of `code`.
    void Klick(std::int32_t code) {
        auto& tree = dlg.Baum();
        const ui::HTREEITEM item = dlg.Item(code);
        ASSERT_NE(item, 0u) << code;
        tree.EnsureVisible(item);
        ui::Rect r;
        ASSERT_TRUE(tree.GetItemRect(item, r, true));
        tree.SendLButtonDown({r.left - 8, r.top + 4});
    }
    bool Markiert(std::int32_t code) { return dlg.Baum().GetCheck(dlg.Item(code)); }
    void Blatt(int antwort) {
        ui::ModalRunner::instance().QueueScript("CKelfEinstellungen",
                                                [antwort](ui::Dialog& s) { s.EndDialog(antwort); });
    }

    ui::ScopedModalScripts scripts;
    ui::ScopedScriptedMessages messages;
    os::PrivateTempFolder ordner{"ausgabe"};
    std::string pos;
    CKelfData d;
    Umgebung umgebung;
    CKelfDlgAusgabe dlg;
};

TEST_F(AusgabeKapitel, CheckingAMarkSelectsItsAncestors) {
    Klick(220010);  // load case 2 under "Moment mxx"
    EXPECT_EQ(d.AusgabeCodes, (Codes{220010, 220005, 220000, 200000, 190000}));
    for (std::int32_t c : {220010, 220005, 220000, 200000, 190000}) EXPECT_TRUE(Markiert(c)) << c;
    EXPECT_FALSE(Markiert(220009));
    // A further mark in the same chapter adds only itself.
    Klick(221001);
    EXPECT_EQ(d.AusgabeCodes, (Codes{220010, 220005, 220000, 200000, 190000, 221001, 220006}));
    EXPECT_TRUE(umgebung.aufrufe.empty());  // no picture item, no sheet
}

TEST_F(AusgabeKapitel, PictureItemsGetTheirSettingsThroughTheSheet) {
    d.Darstellung.DrawTyp = 1;
    Blatt(ui::IDOK);
    Klick(220003);
    // The view is prepared for the case the results view shows (index 4 of 3
    // load cases: collective entry 1), the 2D tab shown, the sheet run.
    EXPECT_EQ(umgebung.aufrufe, (std::vector<std::string>{"Bild 22 LK 1 2D", "Tab 0", "Blatt 2D"}));
    ASSERT_EQ(d.Ausgabe2D.count(220003), 1u);
    EXPECT_DOUBLE_EQ(d.Ausgabe2D.at(220003).ErgFaktor, 4.0);
    EXPECT_EQ(d.Ausgabe2D.at(220003).DrawTyp, 1);
    EXPECT_DOUBLE_EQ(d.Darstellung.ErgFaktor, -1.0);

    // A cancelled sheet keeps the item selected without a record.
    Blatt(ui::IDCANCEL);
    Klick(230004);
    EXPECT_TRUE(Markiert(230004));
    EXPECT_NE(std::find(d.AusgabeCodes.begin(), d.AusgabeCodes.end(), 230004), d.AusgabeCodes.end());
    EXPECT_EQ(d.Ausgabe3D.count(230004), 0u);

    // Clearing the 2D item drops its record; clearing the chapter drops all below it.
    Klick(220003);
    EXPECT_EQ(d.Ausgabe2D.count(220003), 0u);
    EXPECT_TRUE(Markiert(220000));
    Blatt(ui::IDOK);
    Klick(230004);  // cleared by the click
    Klick(230004);  // checked again, with a record now
    ASSERT_EQ(d.Ausgabe3D.count(230004), 1u);
    Klick(230000);
    EXPECT_EQ(d.Ausgabe3D.count(230004), 0u);
    EXPECT_TRUE(std::none_of(d.AusgabeCodes.begin(), d.AusgabeCodes.end(),
                             [](std::int32_t c) { return c >= 230000 && c <= 239999; }));
    EXPECT_FALSE(Markiert(230004));
}

TEST_F(AusgabeKapitel, ClearingAFolderDropsItsMarksOnly) {
    for (std::int32_t c : {220009, 220011, 221001}) Klick(c);
    Klick(220005);
    EXPECT_EQ(d.AusgabeCodes, (Codes{220000, 200000, 190000, 221001, 220006}));
    EXPECT_FALSE(Markiert(220009));
    EXPECT_TRUE(Markiert(221001));
}

TEST(AusgabeAbwahl, ClearingTable) {
    const std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>> faelle{
        {100000, 100000, 189999}, {150000, 150000, 189999}, {200000, 200000, 299999},
        {300000, 300000, 499999}, {390000, 390000, 499999}, {420000, 420000, 499999},
        {310000, 310000, 349999}, {350000, 350000, 389999}, {500000, 500000, 599999},
        {560000, 560000, 599999}, {600000, 600000, 699999}, {630000, 630000, 630001},
        {630001, 630000, 630001}, {650000, 650000, 699999}, {700000, 700000, 799999},
        {710000, 710000, 799999}, {800000, 800000, 809999}, {800003, 800000, 809999},
        {220000, 220000, 229999}, {400000, 400000, 409999}, {510000, 510000, 519999},
        {220005, 220008, 220999}, {150005, 150008, 150999}, {220006, 221000, 228999},
        {110000, 110000, 110000}, {610000, 610000, 610000}, {650003, 650003, 650003},
        {220003, 220003, 220003}, {220010, 220010, 220010}, {229000, 229000, 229000},
    };
    for (const auto& [code, von, bis] : faelle) {
        const auto b = AbwahlBereiche(code);
        ASSERT_EQ(b.size(), 1u) << code;
        EXPECT_EQ(b[0].von, von) << code;
        EXPECT_EQ(b[0].bis, bis) << code;
    }
    // The results take the bedding along, which hangs below them.
    const auto ergebnisse = AbwahlBereiche(190000);
    ASSERT_EQ(ergebnisse.size(), 2u);
    EXPECT_TRUE(ergebnisse[0].enthaelt(599999) && ergebnisse[1].enthaelt(710003));
    EXPECT_FALSE(ergebnisse[0].enthaelt(600000) || ergebnisse[1].enthaelt(600000));
}

TEST_F(AusgabeKapitel, Global2DOptionTouchesTheCheckedResultChaptersOnly) {
    for (std::int32_t c : {220000, 510000, 710000}) Klick(c);
    Blatt(ui::IDOK);
    dlg.GetControl<ui::Button>(IDC_GLOBAL_GRAFIK2D)->Click();
    EXPECT_TRUE(Markiert(220003));
    EXPECT_TRUE(Markiert(510003));
    EXPECT_FALSE(Markiert(230003));  // chapter not checked
    EXPECT_FALSE(Markiert(710003));  // soil pressure lies outside
    EXPECT_EQ(d.Ausgabe2D.size(), 2u);
    EXPECT_DOUBLE_EQ(d.Ausgabe2D.at(510003).ErgFaktor, 4.0);

    dlg.GetControl<ui::Button>(IDC_GLOBAL_GRAFIK2D)->Click();  // off again
    EXPECT_FALSE(Markiert(220003));
    EXPECT_TRUE(d.Ausgabe2D.empty());
    EXPECT_TRUE(Markiert(220000));
}

TEST_F(AusgabeKapitel, PresetReloadsWhenTheSelectionIsEmpty) {
    dlg.GetControl<ui::Button>(IDC_AUSGABE_OPTIMAL)->Click();
    const Codes optimal = d.AusgabeCodes;
    ASSERT_FALSE(optimal.empty());
    EXPECT_TRUE(Markiert(220003));
    EXPECT_EQ(d.Ausgabe2D.count(220003), 1u);
    EXPECT_TRUE(Markiert(710002));
    EXPECT_TRUE(Markiert(150009));
    // Clearing the results takes the bedding along.
    for (std::int32_t c : {100000, 190000}) Klick(c);
    EXPECT_FALSE(Markiert(710002));
    // Clear what is left at the top level.
    for (int runde = 0; runde < 10 && !d.AusgabeCodes.empty(); ++runde) {
        const ui::HTREEITEM top = dlg.Item(d.AusgabeCodes.front());
        ui::HTREEITEM p = top;
        while (dlg.Baum().GetParentItem(p)) p = dlg.Baum().GetParentItem(p);
        Klick(static_cast<std::int32_t>(dlg.Baum().GetItemData(p)));
    }
    dlg.ExchangeModel(false);  // back to the tab
    EXPECT_EQ(d.AusgabeCodes, optimal);
}

// A position whose selection is a preset's opens with that preset chosen; one item more shows none.
TEST_F(AusgabeKapitel, PresetOfTheStoredSelectionIsShown) {
    dlg.GetControl<ui::Button>(IDC_AUSGABE_OPTIMAL)->Click();
    const Codes optimal = d.AusgabeCodes;
    struct Fall {
        Codes codes;
        int umfang;
    };
    Codes mehr = optimal;
    for (const std::int32_t c : dlg.BaumCodes())
        if (std::find(optimal.begin(), optimal.end(), c) == optimal.end()) {
            mehr.push_back(c);
            break;
        }
    ASSERT_GT(mehr.size(), optimal.size());
    for (const Fall& f : {Fall{optimal, 1}, Fall{mehr, -1}, Fall{{}, -1}}) {
        CKelfDlgAusgabe neu;
        d.AusgabeCodes = f.codes;
        neu.SetData(&d);
        neu.SetUmgebung(&umgebung);
        ASSERT_TRUE(neu.Create(nullptr));
        neu.ExchangeModel(false);
        EXPECT_EQ(neu.Umfang, f.umfang) << f.codes.size();
        EXPECT_EQ(neu.GetControl<ui::Button>(IDC_AUSGABE_OPTIMAL)->GetCheck(), f.umfang == 1 ? 1 : 0);
    }
}

TEST_F(AusgabeKapitel, TemplatesThroughTheFileDialogs) {
    const std::vector<std::pair<std::string, std::string>> namen{
        {"/a/meine.vorlage", "/a/meine.KELF.vor"},
        {"/a/meine", "/a/meine.KELF.vor"},
        {"/a.b/c/meine", "/a.b/c/meine.KELF.vor"},
        {"/a.b/c/meine.KELF.vor", "/a.b/c/meine.KELF.vor"},
    };
    for (const auto& [ein, aus] : namen) EXPECT_EQ(MitVorlagenEndung(ein), aus);

    for (std::int32_t c : {220009, 150005}) Klick(c);
    const Codes vorher = d.AusgabeCodes;
    const fs::path unterordner = ordner.path() / "v.1";
    fs::create_directories(unterordner);
    ui::MessageService::instance().queueAnswer(ui::MsgAnswer::No);
    ui::QueueFileChoice((unterordner / "meine.vorlage").string());
    dlg.GetControl<ui::Button>(IDC_VORLAGE_SPEICHERN)->Click();
    ASSERT_TRUE(fs::exists(unterordner / "meine.KELF.vor"));
    EXPECT_EQ(dlg.Bildfuellend, 0);
    EXPECT_EQ(ui::MessageService::instance().records().back().text,
              "Soll die Darstellung des Tragwerks immer bildfüllend sein?");
    Codes sortiert = vorher;
    std::sort(sortiert.begin(), sortiert.end());
    EXPECT_EQ(d.AusgabeCodes, sortiert);

    Klick(100000);
    Klick(190000);
    ASSERT_TRUE(d.AusgabeCodes.empty());
    // The preset "minimal" chosen before the load: the loaded selection is none of the presets, and no
    // radio may still claim one.
    dlg.GetControl<ui::Button>(IDC_AUSGABE_MINIMAL)->Click();
    ASSERT_EQ(dlg.GetControl<ui::Button>(IDC_AUSGABE_MINIMAL)->GetCheck(), 1);
    ui::QueueFileChoice((unterordner / "meine").string());
    dlg.GetControl<ui::Button>(IDC_VORLAGE_LADEN)->Click();
    EXPECT_EQ(d.AusgabeCodes, sortiert);
    EXPECT_TRUE(Markiert(220009));
    for (const int radio : {IDC_AUSGABE_MINIMAL, IDC_AUSGABE_OPTIMAL, IDC_AUSGABE_MAXIMAL})
        EXPECT_EQ(dlg.GetControl<ui::Button>(radio)->GetCheck(), 0) << radio;

    // A template that does not open changes nothing; Cancel neither.
    ui::QueueFileChoice((unterordner / "fehlt").string());
    dlg.GetControl<ui::Button>(IDC_VORLAGE_LADEN)->Click();
    ui::QueueFileChoice(std::nullopt);
    dlg.GetControl<ui::Button>(IDC_VORLAGE_LADEN)->Click();
    EXPECT_EQ(d.AusgabeCodes, sortiert);
}

TEST_F(AusgabeKapitel, OutputDocumentIsWrittenAnewAndShownInTheViewer) {
    // A viewer that notes its arguments, one per line, and is read for a while before it is closed.
    const fs::path viewer = ordner.path() / "viewer";
    const fs::path notiz = ordner.path() / "argumente.txt";
    const fs::path geschlossen = ordner.path() / "geschlossen";
    std::ofstream(viewer) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << notiz.string()
                          << ".teil' && mv '" << notiz.string() << ".teil' '" << notiz.string()
                          << "'\nsleep 5\ntouch '" << geschlossen.string() << "'\n";
    fs::permissions(viewer, fs::perms::owner_all);
    const char* alt = std::getenv("KELF_VIEWER");
    const std::string gespeichert = alt ? alt : "";
    setenv("KELF_VIEWER", viewer.c_str(), 1);

    // Nothing changed since the last output: still written anew.
    std::ofstream(umgebung.ausgabe) << "{\\rtf1}";
    d.StoreOutputFingerprint();
    ASSERT_EQ(d.IsOutputChanged(), 0);
    dlg.GetControl<ui::Button>(IDC_AUSGABEDOKUMENT)->Click();
    EXPECT_EQ(umgebung.ausgabeVeraltet, 1);
    // The dialog went on while the viewer is still open.
    for (int i = 0; i < 200 && !fs::exists(notiz); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(fs::exists(geschlossen)) << "the dialog waited for the viewer";
    std::ifstream in(notiz);
    std::string anzahl, argument;
    std::getline(in, anzahl);
    std::getline(in, argument);
    EXPECT_EQ(anzahl, "1");
    EXPECT_EQ(argument, umgebung.ausgabe);
    if (alt)
        setenv("KELF_VIEWER", gespeichert.c_str(), 1);
    else
        unsetenv("KELF_VIEWER");

    // The standard environment runs the position's calculation driver, which knows no program
    // here: it says so to the position (whose host shows it), and the report left from before is
    // not shown as the new one.
    fs::remove(notiz);
    dlg.SetUmgebung(nullptr);
    dlg.GetControl<ui::Button>(IDC_AUSGABEDOKUMENT)->Click();
    ASSERT_FALSE(d.m_meldungen.empty());
    EXPECT_EQ(d.m_meldungen.back().text, "Unbekannte Programm-Kennung KELF/");
    EXPECT_FALSE(fs::exists(notiz));
}

TEST_F(AusgabeKapitel, CountsBeyondTheRoomAreSaidOnce) {
    d.AnzahlLastfaelle = 1000;
    dlg.ExchangeModel(false);
    dlg.ExchangeModel(false);
    const auto& r = ui::MessageService::instance().records();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_NE(r[0].text.find("991 von 1000"), std::string::npos) << r[0].text;
    EXPECT_NE(dlg.Item(220999), 0u);
}

}  // namespace
