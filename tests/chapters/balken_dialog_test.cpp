// The beam design dialog's pieces: its list with combinations of mixed kinds,
// the selection, the picture size, the diagrams on the scene and as PNG, and
// the report piece stored in the position document.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "chapters/balken/balken_ausgabe.h"
#include "chapters/balken/balken_diagramm.h"
#include "chapters/balken/kelf_dlg_balken_bemessung.h"
#include "model/kelf_data.h"
#include "platform/os/folders.h"
#include "platform/qxdom/qxdom.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_service.h"
#include "platform/ui/modal_runner.h"
#include "platform/vistra/label_layout.h"
#include "platform/vistra/scene2d.h"
#include "tests/graphics/ergebnis_fixture.h"
#include "tests/platform/vistra/png_probe.h"

namespace {

using namespace kelf::balken;

TEST(BalkenListe, PositionIsTheCombinationNumberWhateverTheKinds) {
    CKelfData m;
    m.Kollektive = {{"", "Extremum", 0}, {"", "GZT", 1}, {"", "GZG", 3}, {"", "GZT2", 1}};
    const std::vector<ListenEintrag> liste = BalkenListe(m);
    ASSERT_EQ(liste.size(), 4u);
    EXPECT_EQ(liste[0].text, "LK [Extremum]");
    EXPECT_EQ(liste[1].text, "LK [1],GZT");
    EXPECT_TRUE(liste[1].waehlbar);
    EXPECT_EQ(liste[2].text, "");
    EXPECT_FALSE(liste[2].waehlbar);
    EXPECT_EQ(liste[3].text, "LK [3],GZT2");  // listed after a combination of another kind
    EXPECT_TRUE(liste[3].waehlbar);
}

TEST(BalkenListe, SelectionOrderAndTheEmptySelectionDrawsTheExtreme) {
    std::vector<int> auswahl{1};
    AendereAuswahl(auswahl, 3, true);
    AendereAuswahl(auswahl, 0, true);
    EXPECT_EQ(ZuZeichnen(auswahl), 0);
    AendereAuswahl(auswahl, 0, false);
    EXPECT_EQ(ZuZeichnen(auswahl), 3);
    AendereAuswahl(auswahl, 1, false);
    AendereAuswahl(auswahl, 3, false);
    EXPECT_TRUE(auswahl.empty());
    EXPECT_EQ(ZuZeichnen(auswahl), 0);
    // The same choice reported twice stands once, at its latest place; unchosen, it is gone.
    auswahl = {1, 2};
    AendereAuswahl(auswahl, 1, true);
    EXPECT_EQ(auswahl, (std::vector<int>{2, 1}));
    AendereAuswahl(auswahl, 1, false);
    EXPECT_EQ(ZuZeichnen(auswahl), 2);
}

TEST(BalkenListe, PictureSize) {
    const std::pair<std::string, double> tabelle[] = {{"12,5", 12.5}, {"12.5", 12.5}, {"20", 14.0},
                                                      {"-1", 14.0},   {"abc", 14.0},  {"", 14.0},
                                                      {"16", 16.0},   {"0", 0.0}};
    for (const auto& [text, wert] : tabelle) EXPECT_DOUBLE_EQ(Bildgroesse(text), wert) << text;
}

std::vector<const vistra::Object2D*> Flaechen(const vistra::Scene2D& s) {
    std::vector<const vistra::Object2D*> f;
    for (const vistra::Object2D& o : s.Objects())
        if (o.kind == vistra::ObjectKind::Polygon) f.push_back(&o);
    return f;
}

TEST(BalkenDiagramm, FlatValuesDrawNothingOneSignChangeTwoColours) {
    vistra::Scene2D s;
    const double A[] = {1.0, 1.0};
    const double flach[] = {0.0009, -0.0009};
    EXPECT_FALSE(ZeichneVerlauf(s, 2.0, 0.0, A, flach, false));
    EXPECT_TRUE(s.Objects().empty());

    // 2 at x = 0 and −2 at x = 2: the zero point at x = 1 splits one blue and one red piece.
    const double wechsel[] = {2.0, -2.0};
    EXPECT_TRUE(ZeichneVerlauf(s, 2.0, 0.0, A, wechsel, false));
    const auto f = Flaechen(s);
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0]->pen.colour, kFarbePositiv);
    EXPECT_EQ(f[1]->pen.colour, kFarbeNegativ);
    EXPECT_NEAR(f[0]->contours[0][2].x, 1.0, 1e-12);
    EXPECT_NEAR(f[0]->contours[0][2].y, 0.0, 1e-12);
    // s = 2·4/(0.15·2): the value 2 stands 0.075 above the baseline.
    EXPECT_NEAR(f[0]->contours[0][1].y, 0.075, 1e-12);
    int texte = 0;
    for (const vistra::Object2D& o : s.Objects()) texte += o.kind == vistra::ObjectKind::Text;
    EXPECT_EQ(texte, 2);

    // Negated: the same series drawn the other way up, labelled with the values as they are.
    vistra::Scene2D n;
    ZeichneVerlauf(n, 2.0, 0.0, A, wechsel, true);
    EXPECT_EQ(Flaechen(n)[0]->pen.colour, kFarbeNegativ);
    bool label = false;
    for (const vistra::Object2D& o : n.Objects())
        label |= o.kind == vistra::ObjectKind::Text && o.text.text == "2.00";
    EXPECT_TRUE(label);
}

// Nodes at 0, 0.5, 1.5, 2 and 4 m: tributary lengths 0.25, 0.75, 0.75, 1.25, 1.0. Each point stands at
// its distance from the start, not at the running sum of the tributary lengths (0.25, 1.00, …).
TEST(BalkenDiagramm, PointsStandAtTheirDistanceFromTheStart) {
    const double A[] = {0.25, 0.75, 0.75, 1.25, 1.0};
    const std::vector<double> x = Abszissen(A);
    const double soll[] = {0.0, 0.5, 1.5, 2.0, 4.0};
    ASSERT_EQ(x.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(x[i], soll[i], 1e-12) << i;
    EXPECT_TRUE(Abszissen({}).empty());
    EXPECT_EQ(Abszissen(std::vector<double>{0.0}), std::vector<double>{0.0});
}

TEST(BalkenDiagramm, TheDimensionGivesTheBeamsLength) {
    // Spacings 0, 1.5, 1.5, 1: the beam is 0 + 1.5 + 1.5 + 1 = 4 m long.
    CKelfData m;
    CKelfBalkenErgebnis b;
    m.BalkenKnoten.push_back({0, std::vector<std::int32_t>(4, 0), {0.0, 1.5, 1.5, 1.0}});
    vistra::Scene2D s;
    ZeichneBalken(s, m, b, 1);
    std::vector<std::string> masse;
    for (const vistra::Object2D& o : s.Objects())
        if (o.kind == vistra::ObjectKind::Dimension) masse.push_back(o.text.text);
    ASSERT_EQ(masse.size(), 1u);
    EXPECT_EQ(masse[0], "4.00");
}

// A 4 m beam of nine points (0.25 … 4.00 m) whose shear changes sign three times, with values from
// −11.01 to 10.58 and a small one of each sign near the baseline, drawn for combination 1 as the report
// draws it (800 × 800 pixels). The caption names the combination as the list does. Every value's label
// keeps at least a pixel clear of its diagram's baseline: above it for a value drawn above, below
// for one drawn below; none covers another.
TEST(BalkenDiagramm, ValueLabelsKeepClearOfTheBaselineAndTheCaptionNamesTheCombination) {
    CKelfData m;
    m.Ergebnis.Alloc(4, 1, 2, CKelfData::kErgebnisKomponenten);
    m.Kollektive = {{"", "Extremum", 0}, {"", "GZT", 1}};
    CKelfBalkenErgebnis b;
    m.BalkenKnoten.push_back(
        {0, std::vector<std::int32_t>(9, 0), {0.25, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.25}});
    const std::size_t n = 9, fall = 2;  // one load case: combination 1 in slot 1 + 1
    for (auto* a : {&b.QArray, &b.MxArray, &b.MyArray, &b.AsuArray, &b.AsoArray, &b.AssArray})
        a->assign(n * (fall + 1), 0.0);
    const double qz[] = {-11.01, -2.99, 8.09, 9.82, 0.35, -6.11, -7.09, -0.4, 10.58};
    const double my[] = {4.35, 9.88, 7.49, 2.32, -0.64, 1.74, 7.16, 9.39, 4.16};
    for (std::size_t j = 0; j < n; ++j) {
        b.QArray[j + fall * n] = qz[j];
        b.MyArray[j + fall * n] = my[j];
    }
    vistra::Scene2D s;
    s.SetClientArea(0, 0, 800, 800);
    ZeichneBalken(s, m, b, 1);
    const vistra::LabelLayout layout = vistra::LayOutLabels(s, 800, 800);
    const auto texte = vistra::PlacedTexts(s, layout);
    const double L = 4.0;
    std::vector<std::string> titel;
    int werte = 0;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const vistra::Object2D& o = s.Objects()[texte[i].object];
        if (o.text.text.rfind("Darstellung", 0) == 0) titel.push_back(o.text.text);
        if (o.text.pointSize != 10.0) continue;
        double wert = 0.0;
        const std::string& t = o.text.text;
        ASSERT_EQ(std::from_chars(t.data(), t.data() + t.size(), wert).ec, std::errc{}) << t;
        const double x = o.Points()[0].x;
        ASSERT_TRUE(x >= -1e-9 && x <= L + 1e-9) << o.text.text;
        // Its diagram: Qz at −1.2·L, My at −0.8·L.
        const bool quer = std::find(std::begin(qz), std::end(qz), wert) != std::end(qz);
        const double basis = layout.view.ToPixel({0.0, (quer ? -1.2 : -0.8) * L}).y;
        vistra::Box box;
        for (const auto p : texte[i].corners) box.Add(p);
        if (wert > 0.0)
            EXPECT_LE(box.ymax, basis - 1.0) << o.text.text;  // above (pixels grow downwards)
        else
            EXPECT_GE(box.ymin, basis + 1.0) << o.text.text;
        ++werte;
        for (std::size_t j = 0; j < i; ++j) {
            if (s.Objects()[texte[j].object].text.pointSize != 10.0) continue;
            vistra::Box andere;
            for (const auto p : texte[j].corners) andere.Add(p);
            EXPECT_FALSE(std::min(box.xmax, andere.xmax) - std::max(box.xmin, andere.xmin) > 0.5 &&
                         std::min(box.ymax, andere.ymax) - std::max(box.ymin, andere.ymin) > 0.5)
                << o.text.text << " / " << s.Objects()[texte[j].object].text.text;
        }
    }
    EXPECT_EQ(werte, 18);
    EXPECT_EQ(titel, (std::vector<std::string>{"Darstellung für LK [1],GZT"}));
}

TEST(BalkenDiagramm, PngOfADiagramHasItsSizeAndColours) {
    os::PrivateTempFolder ordner("balken-bild");
    ASSERT_TRUE(ordner.valid());
    vistra::Scene2D s;
    s.SetCoordinateSystem(0, 0, 1, 0, 0, -1);
    const double A[] = {1.0, 1.0};
    const double wechsel[] = {2.0, -2.0};
    ASSERT_TRUE(ZeichneVerlauf(s, 2.0, 0.0, A, wechsel, false));
    s.SetViewWindow(0.0, -0.1, 2.0, 0.1);
    vistra::PictureOptions o;
    o.width = 400;
    o.height = 300;
    const std::string pfad = (ordner.path() / "diagramm.png").string();
    ASSERT_TRUE(s.SavePicture(pfad, o).ok);
    const vistra_test::PngProbe png(pfad);
    ASSERT_TRUE(png.Ok());
    EXPECT_EQ(png.Width(), 400);
    EXPECT_EQ(png.Height(), 300);
    // Inside the blue triangle over (0 … 1) and the red one below (1 … 2), away from their outlines.
    EXPECT_TRUE(vistra_test::AtWorld(png, s, o, 0.25, 0.02).Near(vistra_test::FromWin(kFarbePositiv), 8));
    EXPECT_TRUE(vistra_test::AtWorld(png, s, o, 1.75, -0.02).Near(vistra_test::FromWin(kFarbeNegativ), 8));
    EXPECT_TRUE(vistra_test::AtWorld(png, s, o, 0.25, -0.05).Near({255, 255, 255}, 8));
}

void BalkenModell(CKelfData& m) {
    ergebnis_test::Netz(m, 4.0, 2.0, 2, 1);  // lines 1-4, line 1 from (0, 0) to (4, 0)
    m.Ergebnis.Alloc(m.maxNode, 1, 2, CKelfData::kErgebnisKomponenten);
    m.Kollektive = {{"", "Extremum", 0}, {"", "GZT", 1}};
    CKelfBalkenErgebnis b;
    b.LinienNummer = 1;
    b.Breite = 0.3;
    b.Hoehe = 0.5;
    b.Theta = 45.0;
    b.Co = 3.5;
    b.Cu = 3.5;
    m.BalkenKnoten.push_back({1, {0, 1, 2}, {1.0, 2.0, 1.0}});
    const std::size_t n = 3 * 5;
    for (auto* a : {&b.QArray, &b.MxArray, &b.MyArray, &b.vArray, &b.AsuArray, &b.AsoArray, &b.AssArray,
                    &b.AstArray, &b.Eps1bArray, &b.Eps2bArray, &b.VrdctArray, &b.VrdmaxArray})
        a->assign(n, 0.0);
    b.MyArray[1 + 3 * 2] = 45.5;  // combination 1 (slot 2) at the middle point
    b.AsuArray[1 + 3 * 2] = 2.75;
    m.BalkenErgebnisse.push_back(b);
}

TEST(BalkenAusgabe, PieceStoredUnderItsLineAndNothingLeftOnDisk) {
    ui::ScopedScriptedMessages boxen;
    os::PrivateTempFolder ordner("balken-ausgabe");
    ASSERT_TRUE(ordner.valid());
    const std::filesystem::path pos = ordner.path() / "platte.qxx";
    const QXDOM_HANDLE doc = QXDOM_CreateDoc(pos.string());
    CKelfData m;
    BalkenModell(m);

    // Without a document: its message, nothing written.
    AusgabeAuftrag auftrag;
    auftrag.auswahl = {1, 0};
    EXPECT_FALSE(SchreibeBalkenAusgabe(m, auftrag));
    ASSERT_EQ(ui::MessageService::instance().records().size(), 1u);
    EXPECT_EQ(ui::MessageService::instance().records()[0].text, "Balkenausgabe kann nicht erstellt werden");

    m.m_hDoc = doc;
    auftrag.bildgroesse = 12.5;
    // An upstand: its suspension beside the stirrups, 50 kN / (2·0.1·435) = 0.57 cm² at the first point.
    m.BalkenErgebnisse[0].QArray[0 + 3 * 2] = -50.0;
    auftrag.fydAufhaengung = 435.0;
    ASSERT_TRUE(SchreibeBalkenAusgabe(m, auftrag));
    const QXDOM_HANDLE ablage =
        QXDOM_FindFirstChild(QXDOM_FindFirstChild(QXDOM_GetRootElement(doc), "result"), "BalkenAusgabe");
    ASSERT_NE(ablage, 0);
    const std::filesystem::path zurueck = ordner.path() / "zurueck.rtf";
    ASSERT_EQ(QXDOM_LoadFileFromAttr(ablage, "Balken1", zurueck.string()), 1);
    std::ifstream in(zurueck, std::ios::binary);
    const std::string rtf((std::istreambuf_iterator<char>(in)), {});
    in.close();
    std::filesystem::remove(zurueck);
    EXPECT_EQ(rtf.rfind("{\\rtf", 0), 0u);
    EXPECT_NE(rtf.find("Balkendaten Linie1"), std::string::npos);
    EXPECT_NE(rtf.find("Bemessung LK [1],GZT"), std::string::npos);  // as the list names it
    EXPECT_NE(rtf.find("extremale Bemessung"), std::string::npos);
    EXPECT_NE(rtf.find("45.50"), std::string::npos);
    EXPECT_NE(rtf.find("A{\\sub s,Aufh}"), std::string::npos);
    EXPECT_NE(rtf.find("0.57"), std::string::npos);
    EXPECT_NE(rtf.find("2.75"), std::string::npos);
    EXPECT_NE(rtf.find("\\pngblip"), std::string::npos);
    // Only the position's own folder content: no piece, no picture beside it.
    for (const auto& e : std::filesystem::directory_iterator(ordner.path())) ADD_FAILURE() << e.path();
    QXDOM_CloseDoc(doc);
}

// A section design that answers from the forces: bottom area My/10, stirrups |Qz|/10.
struct Rechner : IBalkenRechner {
    int laeufe = 0;
    int Rechne(std::string_view, std::span<const double, 6> k, int, design::BalkenpunktErgebnis& out,
               design::Trace*) override {
        ++laeufe;
        out = {};
        out.werte[6] = std::max(k[4], 0.0) / 10.0;
        out.werte[7] = out.werte[6] * 0.56;
        out.schub[4] = std::fabs(k[2]) / 10.0;
        return 0;
    }
    double Fyd(int, int) override { return 435.0; }
    int Mindestbewehrung(int, int, int, double, double, double, double& as) override {
        as = 0.0;
        return 0;
    }
    std::array<std::string, 2> Baustoffe(int, int, int) override { return {"C30/37", "B500B"}; }
};

TEST(BalkenDialog, ChooseDesignAndStoreThePieceHeadless) {
    ui::ScopedModalScripts scripts;
    ui::ScopedScriptedMessages boxen;
    os::PrivateTempFolder ordner("balken-dialog");
    ASSERT_TRUE(ordner.valid());
    const QXDOM_HANDLE doc = QXDOM_CreateDoc((ordner.path() / "platte.qxx").string());
    CKelfData m;
    BalkenModell(m);
    m.Ergebnis.Alloc(m.maxNode, 1, 4, CKelfData::kErgebnisKomponenten);
    m.Kollektive = {{"", "Extremum", 0}, {"", "GZT", 1}, {"", "GZG", 3}, {"", "GZT2", 1}};
    for (auto* a : {&m.BalkenErgebnisse[0].MyArray, &m.BalkenErgebnisse[0].QArray}) a->assign(3 * 7, 0.0);
    m.BalkenErgebnisse[0].MyArray[1 + 3 * 4] = 30.0;  // combination 3 (slot 4), middle point
    m.BalkenErgebnisse[0].Teff = 5.0;
    m.m_hDoc = doc;
    Rechner rechner;
    CKelfDlgBalkenBemessung dlg(&m, 0);
    dlg.SetRechner(&rechner);
    std::vector<int> auswahl;
    int gezeichnet = -1;
    ui::ModalRunner::instance().QueueScript("CKelfDlgBalkenBemessung", [&](ui::Dialog& d) {
        auto& b = static_cast<CKelfDlgBalkenBemessung&>(d);
        auto* liste = b.GetControl<ui::ListBox>(IDC_BB_LISTE);
        ASSERT_NE(liste, nullptr);
        EXPECT_EQ(liste->GetCount(), 4);
        EXPECT_EQ(liste->GetText(3), "LK [3],GZT2");
        EXPECT_EQ(b.Auswahl(), std::vector<int>{1});  // position 1 chosen at the start
        liste->ClickItem(2);                          // the empty entry of the kind-3 combination
        EXPECT_FALSE(liste->GetSel(2));
        liste->ClickItem(1);  // deselect: nothing chosen draws the extreme
        EXPECT_TRUE(b.Auswahl().empty());
        liste->ClickItem(3);
        EXPECT_EQ(b.Auswahl(), std::vector<int>{3});
        b.SetDlgItemText(IDC_BB_BILDGROESSE, "12,5");
        b.CheckDlgButton(IDC_BB_TORSION, 0);
        b.GetControl<ui::Button>(IDC_BB_BEMESSUNG)->Click();
        auswahl = b.Auswahl();
        gezeichnet = static_cast<int>(b.Grafik().Objects().size());
        b.ClickOK();
    });
    EXPECT_EQ(dlg.DoModal(), ui::IDOK);
    EXPECT_EQ(auswahl, std::vector<int>{3});
    EXPECT_GT(gezeichnet, 0);
    EXPECT_EQ(rechner.laeufe, 6);  // three points, shear and bending, combination 3 only
    EXPECT_DOUBLE_EQ(m.BalkenErgebnisse[0].AsuArray[1 + 3 * 4], 3.0 * 0.56);
    const QXDOM_HANDLE ablage =
        QXDOM_FindFirstChild(QXDOM_FindFirstChild(QXDOM_GetRootElement(doc), "result"), "BalkenAusgabe");
    ASSERT_NE(ablage, 0);
    const std::filesystem::path zurueck = ordner.path() / "zurueck.rtf";
    EXPECT_EQ(QXDOM_LoadFileFromAttr(ablage, "Balken1", zurueck.string()), 1);
    std::filesystem::remove(zurueck);
    EXPECT_TRUE(ui::MessageService::instance().records().empty());
    QXDOM_CloseDoc(doc);
}

}  // namespace
