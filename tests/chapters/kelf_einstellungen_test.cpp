// The display-settings sheet driven through its pages: symbols, labels with the
// global font factor, and the results page with its range, deformation factor,
// raster, mesh size and averaging form.
#include "chapters/steuerwerte/kelf_einstellungen.h"

#include <gtest/gtest.h>

#include <functional>

#include "chapters/steuerwerte/bild_ansicht_dlg.h"
#include "model/kelf_data.h"
#include "platform/os/folders.h"
#include "platform/qxdom/qxdom.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_service.h"
#include "platform/ui/modal_runner.h"
#include "platform/vistra/view_block.h"
#include "tests/tools/kelf/kelf_aufruf.h"

namespace {

using namespace kelf::steuerwerte;

// Keeps the calls that have an effect as texts in call order, so a test can compare the whole list
// at once. Ausdehnung and HauptdialogTab return fixed answers and leave no entry.
struct Umgebung : IEinstellungsUmgebung {
    std::vector<std::string> aufrufe;
    int tab = 6;
    // The box is ordered xmin, ymin, xmax, ymax: the 6.5 at index 2 comes back as Zoom_xmax_2D in
    // the picture-button test.
    bool Ausdehnung(const CKelfData&, std::array<double, 4>& box) override {
        box = {-0.5, -0.5, 6.5, 4.5};
        return true;
    }
    // Logs the right edge of the window as it arrives and leaves zoom unchanged, so a test sees
    // what the page passed in and can expect the same window in the model. std::to_string writes
    // six decimals, hence an entry such as "2D 6.500000".
    bool BildAnsicht2D(CKelfData&, int& breite, int& hoehe, std::array<double, 4>& zoom) override {
        aufrufe.push_back("2D " + std::to_string(zoom[2]));
        breite = 800, hoehe = 600;
        return true;
    }
    void MittelungsformAuswaehlen(CKelfData&) override { aufrufe.push_back("Mittelungsform"); }
    int HauptdialogTab() const override { return tab; }
    void ZumSystemkapitel() override { aufrufe.push_back("System"); }
};

class Einstellungen : public ::testing::Test {
protected:
    void SetUp() override {
        d.Darstellung.Clear();
        // Two nodes, one load case, moments: max 12.5, min -8 kNm/m; the deflection max 0.012 m.
        d.maxNode = 2;
        d.AnzahlLastfaelle = 1;
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs on results
        // that were not allocated.
        ASSERT_TRUE(d.Ergebnis.Alloc(2, 1, 0, 36));
        // The extremes sit behind the node rows: for a component, row n + 1 holds the maximum and
        // row n + 2 the minimum. Rows n + 3 and n + 4 hold the upper and lower limit the user
        // enters, which the range test resets and reads back.
        const int n = 2;
        d.Ergebnis.Set(n + 1, 0, 1, 12.5);
        d.Ergebnis.Set(n + 2, 0, 1, -8.0);
        // Deflections are stored in metres but shown in centimetres, so 0.012 appears on the page
        // as "1.20".
        d.Ergebnis.Set(n + 1, 0, 0, 0.012);
        d.Ergebnis.Set(n + 2, 0, 0, -0.001);
        d.ErgebnisKomponente = 1;
        d.ErgebnisFall = 0;
        d.Netzgroesse = 0.5;
    }
    // Runs the sheet on page `seite`; the script works it and ends it.
    int Lauf(int seite, std::function<void(CKelfEinstellungen&)> skript) {
        // The script has to be queued before DoModal and is matched by the class name given here.
        // The cast is unchecked, so that name and the cast's target type must stay in step.
        ui::ModalRunner::instance().QueueScript("CKelfEinstellungen", [skript](ui::Dialog& dlg) {
            skript(static_cast<CKelfEinstellungen&>(dlg));
        });
        // Every run builds a new sheet on the same model, so a second Lauf in one test opens with
        // whatever the first one left in d. The sheet gets the addresses of d and umgebung, and
        // both outlive it.
        CKelfEinstellungen sheet("Einstellungen", nullptr, seite);
        sheet.SetModel(&d);
        sheet.SetUmgebung(&umgebung);
        sheet.ZeigeBildKnoepfe(zeige2D, false);
        return sheet.DoModal();
    }
    // Empties the field first, so the outcome does not depend on its old content and an empty text
    // leaves it empty. A failed ASSERT in here ends this helper but not the calling script.
    static void Tippe(ui::Dialog& seite, int id, const std::string& text) {
        auto* edit = seite.GetControl<ui::Edit>(id);
        ASSERT_NE(edit, nullptr) << id;
        edit->SetWindowText("");
        edit->TypeText(text);
    }
    // Returns a reference to the service's own records, not a copy, so a test that runs several
    // cases has to clear the service between them if it counts messages.
    const std::vector<ui::MessageRecord>& Meldungen() const {
        return ui::MessageService::instance().records();
    }

    ui::ScopedScriptedMessages meldungen_;
    ui::ScopedModalScripts scripts_;
    CKelfData d;
    Umgebung umgebung;
    // Read by Lauf when it builds the sheet; a test that needs the 2D picture button has to set it
    // before calling Lauf.
    bool zeige2D = false;
};

TEST_F(Einstellungen, F1OnEveryPageAsksForItsHelpTopic) {
    // The help is not installed beside the test: each page names the file it would open.
    for (int seite = 0; seite < 3; ++seite)
        Lauf(seite, [](CKelfEinstellungen& s) {
            s.GetActivePage()->SendHelp();
            s.ClickCancel();
        });
    // Has to be an ASSERT: with no messages at all, the loop below would run zero times and the
    // test would pass without checking anything.
    ASSERT_EQ(Meldungen().size(), 3u);
    for (const auto& m : Meldungen())
        EXPECT_NE(m.text.find("hilfe/kelf/Einstellung_"), std::string::npos) << m.text;
}

TEST_F(Einstellungen, SymbolsReachTheModelOnOkOnly) {
    // A copy taken before the first run. It shows that Cancel changed nothing and later gives the
    // starting values from which the toggled ones are worked out.
    const CKelfDarstellung vorher = d.Darstellung;
    ASSERT_EQ(Lauf(0,
                   [](CKelfEinstellungen& s) {
                       auto& p = s.Darstellung();
                       EXPECT_FALSE(p.GetDlgItem(IDC_BILD_2D)->IsWindowVisible());
                       p.GetControl<ui::Button>(14063)->Click();  // "Lasten"
                       // Sets the colour in the page's array directly, without going through a
                       // colour dialog; the second run does the same at index 8, which is the slot
                       // that ends up in ColorObjektLoch.
                       p.m_farben[1].colour = CKelfDarstellung::RGB(1, 2, 3);
                       s.ClickCancel();
                   }),
              ui::IDCANCEL);
    EXPECT_EQ(d.Darstellung, vorher);

    ASSERT_EQ(Lauf(0,
                   [](CKelfEinstellungen& s) {
                       auto& p = s.Darstellung();
                       p.GetControl<ui::Button>(14063)->Click();
                       p.GetControl<ui::Button>(14306)->Click();  // DXF background
                       p.m_farben[8].colour = CKelfDarstellung::RGB(1, 2, 3);
                       s.ClickOK();
                   }),
              ui::IDOK);
    // One click flips the setting, and the cancelled run before it must not count: a start value
    // of 0 becomes 1, any other becomes 0. Had the first click leaked into the model, two flips
    // would give the old value back.
    EXPECT_EQ(d.Darstellung.SymbolLast, vorher.SymbolLast == 0 ? 1 : 0);
    EXPECT_EQ(d.Darstellung.DXFPunkt, vorher.DXFPunkt == 0 ? 1 : 0);
    EXPECT_EQ(d.Darstellung.ColorObjektLoch, CKelfDarstellung::RGB(1, 2, 3));
    // A colour the script left alone must keep its value, which shows that writing one slot does
    // not shift the others.
    EXPECT_EQ(d.Darstellung.ColorSymbolAuflager, vorher.ColorSymbolAuflager);
}

TEST_F(Einstellungen, PicturButtonStartsFromTheExtentsWithoutAStoredWindow) {
    zeige2D = true;
    ASSERT_EQ(Lauf(0,
                   [](CKelfEinstellungen& s) {
                       ASSERT_TRUE(s.Darstellung().GetDlgItem(IDC_BILD_2D)->IsWindowVisible());
                       s.Darstellung().GetControl<ui::Button>(IDC_BILD_2D)->Click();
                       s.ClickOK();
                   }),
              ui::IDOK);
    // The single entry shows that the environment was asked once and that the window came from the
    // extents, whose right edge is 6.5.
    ASSERT_EQ(umgebung.aufrufe, (std::vector<std::string>{"2D 6.500000"}));
    EXPECT_DOUBLE_EQ(d.Darstellung.Zoom_xmax_2D, 6.5);
    EXPECT_EQ(d.Darstellung.BildBreite, 800);
}

// Font factor 2^((p/100 - 2)/2): position 100 gives 0.71 and 15 -> round(10.6) = 11; the factor applies
// to the sizes the page opened with (an empty size counts as 15), so 400 gives 2 x 15 = 30 however the
// slider got there, back at 200 every size is as it was, and a size typed on the way is scaled from it.
TEST_F(Einstellungen, FontSliderScalesTheSizesItStartedFrom) {
    d.Darstellung.SchriftGroessePunkt = 15;
    d.Darstellung.SchriftGroesseLinie = 15;
    // A stored size of 0 appears as an empty field; that is how the page comes to open with "" in
    // control 14076.
    d.Darstellung.SchriftGroesseBemassung = 0;
    ASSERT_EQ(Lauf(1,
                   [](CKelfEinstellungen& s) {
                       auto& p = s.Beschriftung();
                       auto* slider = p.GetControl<ui::SliderCtrl>(IDC_SCHRIFTFAKTOR);
                       // Position 200 is the neutral one: 2^((200/100 - 2)/2) = 2^0 = 1.
                       EXPECT_EQ(slider->GetPos(), 200);
                       EXPECT_EQ(p.GetDlgItemText(14157), "15");
                       EXPECT_EQ(p.GetDlgItemText(14076), "");
                       slider->SlideTo(100);
                       EXPECT_EQ(p.GetDlgItemText(IDC_SCHRIFTFAKTOR_TEXT), "0.71");
                       EXPECT_EQ(p.GetDlgItemText(14157), "11");
                       EXPECT_EQ(p.GetDlgItemText(14076), "11");                         // "" counts as 15
                       // Thirty separate moves from 110 to 400. Scaling the already rounded text
                       // at each move would pile up rounding errors, so landing exactly on 30
                       // proves that the page works from the opening sizes.
                       for (int pos = 110; pos <= 400; pos += 10) slider->SlideTo(pos);  // a drag
                       EXPECT_EQ(p.GetDlgItemText(IDC_SCHRIFTFAKTOR_TEXT), "2.00");
                       EXPECT_EQ(p.GetDlgItemText(14157), "30");
                       EXPECT_EQ(p.GetDlgItemText(14076), "30");
                       slider->SlideTo(200);
                       EXPECT_EQ(p.GetDlgItemText(14157), "15");
                       // 20 typed at factor 1 is 20 at factor 1: 2 x 20 = 40 at position 400.
                       p.SetDlgItemText(14157, "20");
                       slider->SlideTo(400);
                       EXPECT_EQ(p.GetDlgItemText(14157), "40");
                       s.ClickOK();
                   }),
              ui::IDOK);
    EXPECT_EQ(d.Darstellung.SchriftGroessePunkt, 40);
    // The size was 0 in the model, but moving the slider gave the field a real number, 2 x 15 =
    // 30, and OK stores that number instead of the former 0.
    EXPECT_EQ(d.Darstellung.SchriftGroesseBemassung, 30);
}

TEST_F(Einstellungen, LabelChecksEnableSizeAndTypeAndAnEmptySizeStoresZero) {
    // Size and type are shared by the 2D and the 3D label, so both checks must be off for the two
    // controls to start disabled; ticking either one should be enough to enable them.
    d.Darstellung.SchriftPunkt = 0;
    d.Darstellung.SchriftPunkt3d = 0;
    // A start value other than 0, so the 0 expected at the end can only come from the emptied
    // field.
    d.Darstellung.SchriftGroessePunkt = 12;
    ASSERT_EQ(Lauf(1,
                   [](CKelfEinstellungen& s) {
                       auto& p = s.Beschriftung();
                       EXPECT_FALSE(p.GetDlgItem(14157)->IsWindowEnabled());
                       EXPECT_FALSE(p.GetDlgItem(14160)->IsWindowEnabled());
                       p.GetControl<ui::Button>(14071)->Click();  // 3D "Punkte"
                       EXPECT_TRUE(p.GetDlgItem(14157)->IsWindowEnabled());
                       EXPECT_TRUE(p.GetDlgItem(14160)->IsWindowEnabled());
                       p.GetControl<ui::ComboBox>(14160)->SelectByUser(2);
                       Tippe(p, 14157, "");
                       s.ClickOK();
                   }),
              ui::IDOK);
    EXPECT_EQ(d.Darstellung.SchriftPunkt3d, 1);
    EXPECT_EQ(d.Darstellung.TypSchriftPunkt, 2);
    EXPECT_EQ(d.Darstellung.SchriftGroessePunkt, 0);
}

// Limits beyond the extremes are pulled back to them; both limits 0 keep the automatic range.
TEST_F(Einstellungen, RangeIsClampedToTheExtremes) {
    struct Fall {
        int art;
        const char* oben;
        const char* unten;
        const char* gezeigtOben;
        const char* gezeigtUnten;
        double zeile3, zeile4;  // stored
    };
    // Only a limit that is pulled back is rewritten with two decimals; one within the extremes
    // keeps the text as typed. In the first row 20 exceeds 12.5 and turns into "12.50" while "-3"
    // stays. In the last row -5 cm is -0.05 m, below the minimum of -0.001 m, so "-0.10" is shown.
    const Fall faelle[] = {
        {1, "20", "-3", "12.50", "-3", 12.5, -3.0},
        {1, "10,5", "-12", "10,5", "-8.00", 10.5, -8.0},
        {1, "0", "0", "0", "0", 0.0, 0.0},
        {0, "0,5", "-5", "0,5", "-0.10", 0.005, -0.001},  // deflection shown in cm: stored x 100
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.oben);
        d.ErgebnisKomponente = f.art;
        // Rows 5 and 6 are maxNode + 3 and maxNode + 4, the limits stored by the previous case.
        // Zeroing them restores the automatic range; without this the page would open with old
        // limits and the first check on IDC_VON_MAX would fail.
        d.Ergebnis.Set(5, 0, f.art, 0.0);
        d.Ergebnis.Set(6, 0, f.art, 0.0);
        ASSERT_EQ(Lauf(2,
                       [&](CKelfEinstellungen& s) {
                           auto& p = s.Ergebnis();
                           EXPECT_EQ(p.GetDlgItemText(IDC_VON_MAX), f.art == 0 ? "1.20" : "12.50");
                           Tippe(p, IDC_VON_MAX, f.oben);
                           Tippe(p, IDC_BIS_MIN, f.unten);
                           // Apply runs the correction while the sheet stays open, so the
                           // corrected texts can still be read before OK closes it.
                           ASSERT_TRUE(s.Apply());
                           EXPECT_EQ(p.GetDlgItemText(IDC_VON_MAX), f.gezeigtOben);
                           EXPECT_EQ(p.GetDlgItemText(IDC_BIS_MIN), f.gezeigtUnten);
                           s.ClickOK();
                       }),
                  ui::IDOK);
        EXPECT_DOUBLE_EQ(d.Ergebnis.Get(2 + 3, 0, f.art), f.zeile3);
        EXPECT_DOUBLE_EQ(d.Ergebnis.Get(2 + 4, 0, f.art), f.zeile4);
    }
}

TEST_F(Einstellungen, MeshSizeChangeAsksBeforeTheResultsGo) {
    struct Fall {
        const char* text;
        ui::MsgAnswer antwort;
        bool frage;
        double netz;
        bool ergebnisse;
        const char* gezeigt;
    };
    // The cases share one model, so their order matters: the last deletes the results and changes
    // the mesh size. A change of 0.005 is ignored without a question and the typed text stays,
    // while 0.02 asks; No puts "0.50" back, Yes takes 0.52.
    const Fall faelle[] = {
        {"0,505", ui::MsgAnswer::Yes, false, 0.5, true, "0,505"},
        {"0,52", ui::MsgAnswer::No, true, 0.5, true, "0.50"},
        {"0.52", ui::MsgAnswer::Yes, true, 0.52, false, "0.52"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        // The first case asks nothing and leaves its queued Yes unused, yet the second needs its
        // own No, so the reset comes before the new answer is queued.
        ui::MessageService::instance().clear();
        umgebung.aufrufe.clear();
        ui::MessageService::instance().queueAnswer(f.antwort);
        ASSERT_EQ(Lauf(2,
                       [&](CKelfEinstellungen& s) {
                           Tippe(s.Ergebnis(), IDC_NETZGROESSE, f.text);
                           ASSERT_TRUE(s.Apply());
                           EXPECT_EQ(s.Ergebnis().GetDlgItemText(IDC_NETZGROESSE), f.gezeigt);
                           s.ClickOK();
                       }),
                  ui::IDOK);
        // Counts the questions of Apply and OK together: after Apply has settled the change, OK
        // must not ask again.
        EXPECT_EQ(Meldungen().size(), f.frage ? 1u : 0u);
        EXPECT_DOUBLE_EQ(d.Netzgroesse, f.netz);
        EXPECT_EQ(d.HatErgebnisse(), f.ergebnisse);
        // Deleting the results leaves the result tabs for the system chapter.
        EXPECT_EQ(umgebung.aufrufe,
                  f.ergebnisse ? std::vector<std::string>{} : std::vector<std::string>{"System"});
    }
}

TEST_F(Einstellungen, DeformationFactorFollowsTheSlider) {
    // The scale is logarithmic with 1.0 in the middle: these points fit 50 + 10 * log10(factor),
    // so 10 gives 60 and 0.1 gives 40. Zero has no logarithm and falls back to the middle.
    EXPECT_EQ(CKelfPageErgebnis::SchiebePosition(1.0), 50);
    EXPECT_EQ(CKelfPageErgebnis::SchiebePosition(10.0), 60);
    EXPECT_EQ(CKelfPageErgebnis::SchiebePosition(0.1), 40);
    EXPECT_EQ(CKelfPageErgebnis::SchiebePosition(0.0), 50);
    // Untouched, 1.0 stays 1.0.
    ASSERT_EQ(Lauf(2, [](CKelfEinstellungen& s) { s.ClickOK(); }), ui::IDOK);
    EXPECT_DOUBLE_EQ(d.Verformungsfaktor3D, 1.0);
    // A fixed result scale, set so that its replacement by -1 after the slider moves can be seen.
    d.Darstellung.ErgFaktor = 3.0;
    ASSERT_EQ(Lauf(2,
                   [](CKelfEinstellungen& s) {
                       auto& p = s.Ergebnis();
                       EXPECT_EQ(p.GetDlgItemText(IDC_VERFORMUNG_TEXT), "1.00");
                       p.GetControl<ui::SliderCtrl>(IDC_VERFORMUNG)->SlideTo(60);
                       EXPECT_EQ(p.GetDlgItemText(IDC_VERFORMUNG_TEXT), "10.00");
                       s.ClickCancel();
                   }),
              ui::IDCANCEL);
    // The slider writes at once, and the automatic result scale takes over.
    EXPECT_DOUBLE_EQ(d.Verformungsfaktor3D, 10.0);
    EXPECT_DOUBLE_EQ(d.Darstellung.ErgFaktor, -1.0);
}

// What the page sets is what the position stores.
TEST_F(Einstellungen, ResultSettingsReachTheStoredDisplaySettings) {
    ASSERT_EQ(Lauf(2,
                   [](CKelfEinstellungen& s) {
                       auto& p = s.Ergebnis();
                       EXPECT_EQ(p.GetDlgItemText(IDC_AUSGABE_FUER), "Ausgabe für: Moment mxx Lastfall 1");
                       p.GetControl<ui::Button>(IDC_GRAUSTUFEN)->Click();
                       // Raster and colour display exclude each other: this click brings up the
                       // spacing fields and hides the number of colours.
                       p.GetControl<ui::Button>(IDC_RASTER)->Click();
                       EXPECT_TRUE(p.GetDlgItem(IDC_RASTER_X)->IsWindowVisible());
                       EXPECT_FALSE(p.GetDlgItem(IDC_ANZ_FARBEN)->IsWindowVisible());
                       p.GetControl<ui::Button>(IDC_UMRISS)->Click();
                       Tippe(p, IDC_RASTER_X, "0,05");  // below 0.1: 1.0
                       Tippe(p, IDC_RASTER_Y, "0,75");
                       p.GetControl<ui::ComboBox>(IDC_NACHKOMMA)->SelectByUser(3);
                       // The check runs when the field loses the focus, not while typing, so the
                       // script has to enter the field and leave it again.
                       Tippe(p, IDC_LAGER_SCHRIFT, "1");
                       p.GetDlgItem(IDC_LAGER_SCHRIFT)->SetFocus();
                       p.GetDlgItem(IDC_RASTER_Y)->SetFocus();  // leaving the field corrects it
                       EXPECT_EQ(p.GetDlgItemText(IDC_LAGER_SCHRIFT), "2");
                       s.ClickOK();
                   }),
              ui::IDOK);
    // One message in total: the label count is corrected with a notice, the raster spacing of 0.05
    // silently.
    ASSERT_EQ(Meldungen().size(), 1u);
    EXPECT_EQ(Meldungen()[0].text, "Die minimale Anzahl der Beschriftungen ist 2");
    EXPECT_EQ(d.RasterGueltig, 0);
    EXPECT_EQ(d.Darstellung.DrawTyp, 2);

    // The fixture's results have no mesh behind them; the position is stored without them.
    d.Ergebnis.Free();
    // Goes with freeing the results: the node count must not announce nodes for which no values
    // are left.
    d.maxNode = 0;
    os::PrivateTempFolder ordner("einstellungen");
    const auto pos = ordner.path() / "e.qxx";
    ASSERT_TRUE(kelftest::SchreibePosition(d, pos));
    const QXDOM_HANDLE doc = QXDOM_OpenDoc(pos.string());
    // A second, fresh object, so the values checked below can only have come through the written
    // document and not from d.
    CKelfData g;
    ASSERT_NE(g.ReadData(doc), 0);
    QXDOM_CloseDoc(doc);
    EXPECT_EQ(g.Darstellung.DrawTyp, 2);
    EXPECT_EQ(g.Darstellung.DrawGray, 1);
    EXPECT_EQ(g.Darstellung.DrawUmriss, 1);
    EXPECT_DOUBLE_EQ(g.Raster_x, 1.0);
    EXPECT_DOUBLE_EQ(g.Raster_y, 0.75);
    EXPECT_EQ(g.Nachkommastellen, 3);
    EXPECT_EQ(g.AuflagerSchriftAnz, 2);
}

TEST_F(Einstellungen, AveragingFormIsAssignedThroughThePreview) {
    ASSERT_EQ(Lauf(2,
                   [](CKelfEinstellungen& s) {
                       s.Ergebnis().GetControl<ui::Button>(IDC_MITTELUNG_3)->Click();
                       // Assigning also ends the sheet with OK; the script closes nothing itself,
                       // yet Lauf returns IDOK.
                       s.Ergebnis().GetControl<ui::Button>(IDC_ZUWEISEN)->Click();
                   }),
              ui::IDOK);
    EXPECT_EQ(d.Mittelungstyp, 3);
    EXPECT_EQ(umgebung.aufrufe, (std::vector<std::string>{"Mittelungsform"}));
}

TEST(ErgebnisUeberschrift, KindAndCase) {
    CKelfData m;
    m.AnzahlLastfaelle = 2;
    // Case numbers run through one sequence: 0 and 1 are the load cases, 2 is their extremum, 3
    // and 4 are combinations 1 and 2, and 5 is the extremum of the combinations. The last of these
    // three entries therefore stands for the extremum.
    m.Kollektive.resize(3);
    struct Fall {
        int art, fall;
        const char* text;
    };
    // Kind and case are checked separately: an unknown kind such as 6 still gets its load case
    // appended, while a case of -1 replaces the whole heading.
    const Fall faelle[] = {
        {0, 1, "Ausgabe für: Verschiebung vz Lastfall 2"},
        {17, 2, "Ausgabe für: Bewehrung unten u extremum der Lastfälle"},
        {8, 4, "Ausgabe für: Auflagerkräfte Az Lastkollektiv 2"},
        {1, 5, "Ausgabe für: Moment mxx extremum der Lastkollektive"},
        {6, 0, "Achtung kein Ergebnistyp gewählt Lastfall 1"},
        {1, -1, "  Achtung:Kein Lastfall oder Lastkollektiv gewählt"},
    };
    for (const Fall& f : faelle) {
        m.ErgebnisKomponente = f.art;
        m.ErgebnisFall = f.fall;
        EXPECT_EQ(CKelfPageErgebnis::Ueberschrift(m), f.text);
    }
}

// The picture-view dialogs show metres to the millimetre and degrees to the hundredth (the full
// numbers did not fit their fields); OK on fields left as shown keeps the full values bit for bit, an
// edited field takes its text.
TEST(BildAnsicht, FieldsShowShortNumbersAndKeepTheFullValuesUntilEdited) {
    const double r = 1.118033988749895;  // the extents of a 10 × 5 m slab widened by its diagonal / 10
    const std::array<double, 4> z = {-r, -r, 10.0 + r, 5.0 + r};
    const auto lauf = [](const char* klasse, ui::Dialog& dlg, std::vector<std::pair<int, std::string>> tippe,
                         std::vector<std::string>& gezeigt, std::vector<int> ids) {
        // The script holds gezeigt by reference, which works because DoModal runs it before the
        // caller's vector goes away. It reads the fields before it edits any, so the texts
        // collected are those the dialog opened with.
        ui::ModalRunner::instance().QueueScript(klasse, [&gezeigt, ids, tippe](ui::Dialog& d) {
            for (const int id : ids) gezeigt.push_back(d.GetDlgItemText(id));
            for (const auto& [id, text] : tippe) d.SetDlgItemText(id, text);
            d.ClickOK();
        });
        return dlg.DoModal();
    };
    using D2 = CBildAnsicht2DDlg;
    const std::vector<int> felder2 = {D2::IDC_XMIN, D2::IDC_YMIN, D2::IDC_XMAX, D2::IDC_YMAX};
    std::vector<std::string> gezeigt;
    D2 unveraendert(600, 400, z);
    ASSERT_EQ(lauf("CBildAnsicht2D", unveraendert, {}, gezeigt, felder2), ui::IDOK);
    EXPECT_EQ(gezeigt, (std::vector<std::string>{"-1.118", "-1.118", "11.118", "6.118"}));
    // An exact comparison: reading the shown text back would give -1.118 instead of
    // -1.118033988749895 and fail here.
    EXPECT_EQ(unveraendert.zoom, z);
    // The helper appends, so the texts of the first dialog have to go before the next one is
    // compared.
    gezeigt.clear();
    D2 bearbeitet(600, 400, z);
    ASSERT_EQ(lauf("CBildAnsicht2D", bearbeitet, {{D2::IDC_XMAX, "12,5"}}, gezeigt, felder2), ui::IDOK);
    // Editing one field must not make the dialog reread the other three: they keep all their
    // digits, and only xmax takes the typed 12.5.
    EXPECT_EQ(bearbeitet.zoom, (std::array<double, 4>{-r, -r, 12.5, 5.0 + r}));

    using D3 = CBildAnsicht3DDlg;
    const vistra::ViewBlock iso = vistra::WriteViewBlock(vistra::DefaultCamera());
    gezeigt.clear();
    D3 dreiD(600, 400, iso);
    ASSERT_EQ(lauf("CBildAnsicht3D", dreiD, {}, gezeigt, {D3::IDC_AZIMUT, D3::IDC_ELEVATION, D3::IDC_ZOOM}),
              ui::IDOK);
    // The isometric elevation atan(1/√2) = 35.2643…°.
    EXPECT_EQ(gezeigt, (std::vector<std::string>{"45", "35.26", "1"}));
    EXPECT_EQ(dreiD.ansicht, iso);
}

}  // namespace
