// The result, check and output chapters worked with the mouse on an X server of the test's own: what
// the screen shows is what the calculation holds. The legend reads as `kelf draw --legend` draws it and a
// clicked point's reading lies in the band of its colour; the checks chapter draws its own views; a beam
// picked in the drawing opens that beam's design; the crack check's results show; the 3D factor scales
// the drawing; the output page shows a report and hands it to the desktop's programs.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "chapters/balken/kelf_dlg_balken_bemessung.h"
#include "chapters/ergebnisse/kelf_dlg_ergebnisse.h"
#include "chapters/nachweise/kelf_dlg_nachweise.h"
#include "common/settings/reg_settings.h"
#include "dialogs/editor/editor_commands.h"
#include "graphics/ergebnis_ansicht.h"
#include "graphics/farbskala.h"
#include "host/vorschau/vorschau_ausgabe.h"
#include "host/vorschau/vorschau_seite2d.h"
#include "host/vorschau/vorschau_seite3d.h"
#include "model/kelf_data.h"
#include "model/kelf_objekt_id.h"
#include "platform/ui_qt/rtf_view.h"
#include "platform/vistra/render3d.h"
#include "platform/vistra/scene2d.h"
#include "platform/vistra/scene3d.h"
#include "platform/vistra/text_box.h"
#include "tests/fem/mesh/test_modell.h"
#include "tests/platform/ui_qt/am_bildschirm.h"
#include "tests/platform/ui_qt/xvfb_schirm.h"
#include "tests/tools/kelf/kelf_aufruf.h"

namespace fs = std::filesystem;

namespace {

// The test's own X server, up before the Qt application connects to it.
qttest::XvfbSchirm& Schirm() {
    static qttest::XvfbSchirm schirm;
    return schirm;
}
const bool kSchirmDa = !Schirm().Anzeige().empty();

using kelf::ergebnisse::IDC_ERG_ABLESUNG;
using kelf::ergebnisse::IDC_ERG_BALKEN;
using kelf::ergebnisse::IDC_ERG_FAKTORSPUR;
using kelf::ergebnisse::IDC_ERG_FALLBAUM;
using kelf::ergebnisse::IDC_ERG_TYPBAUM;
using qttest::Klicke;
using qttest::Lies;
using qttest::WennDialogOffen;

class ErgebnisseAmBildschirm : public qttest::AmBildschirm {
protected:
    void SetUp() override {
        ASSERT_TRUE(kSchirmDa) << "Xvfb did not start";
        AmBildschirm::SetUp();
        Schirm().Verbunden();
    }

    // The preview's tab (0 2D, 1 3D, 2 output), clicked.
    void VorschauReiter(int i) {
        ASSERT_TRUE(qttest::KlickeReiter(Widget(vorschau_->Tabs()), i));
        screen_->SyncAll();
        ASSERT_EQ(vorschau_->AktuellerTab(), i);
    }
    QImage Bild(QWidget* w) {
        QApplication::processEvents();
        return w->grab().toImage();
    }
    ui_qt::GraphWidget* Legende() {
        return dynamic_cast<ui_qt::GraphWidget*>(
            Widget(vorschau_->Seite2D().GetDlgItem(kelf::vorschau::CKelfPreviewDlg2D::IDC_LEGENDE)));
    }
    // The read-out field's text as the screen shows it.
    std::string Ablesung() {
        QWidget* w = Control(kTabErgebnisse, IDC_ERG_ABLESUNG);
        if (auto* t = qobject_cast<QTextEdit*>(w)) return t->toPlainText().toStdString();
        if (auto* t = qobject_cast<QPlainTextEdit*>(w)) return t->toPlainText().toStdString();
        if (auto* l = qobject_cast<QLineEdit*>(w)) return l->text().toStdString();
        if (auto* l = qobject_cast<QLabel*>(w)) return l->text().toStdString();
        return w == nullptr ? "(no widget)" : std::string("(") + w->metaObject()->className() + ")";
    }
};

// The colour most pixels around the point show (lines and labels aside).
QRgb FarbeUm(const QImage& bild, QPoint p) {
    std::map<QRgb, int> anzahl;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (bild.rect().contains(p + QPoint(dx, dy))) ++anzahl[bild.pixel(p + QPoint(dx, dy))];
    return std::max_element(anzahl.begin(), anzahl.end(),
                            [](auto& a, auto& b) { return a.second < b.second; })
        ->first;
}

// The columns from the first to the last one holding a dark pixel (text ink) within `bereich`.
int Tintenbreite(const QImage& bild, const QRect& bereich) {
    int links = bild.width(), rechts = -1;
    const QRect r = bereich.intersected(bild.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(bild.pixel(x, y)) < 110) links = std::min(links, x), rechts = std::max(rechts, x);
    return rechts < links ? 0 : rechts - links + 1;
}

int Abstand(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// The legend of mxx in load case 1 of the example, whose field has negative and positive values: its
// labels rise from the bottom to the top beside their bands, with the unit, as `kelf draw --legend`
// draws them; at a node clicked in the drawing the read-out value lies in the band whose colour the node
// shows.
TEST_F(ErgebnisseAmBildschirm, TheLegendReadsAsPrintedAndAClickedReadingLiesInItsBand) {
    Oeffne(Kopie("legende.qxx"));
    Reiter(kTabErgebnisse);
    ASSERT_TRUE(dlg_->Model().HatErgebnisse());
    Waehle(kTabErgebnisse, IDC_ERG_TYPBAUM, {"Schnittgr", "Moment mxx"});
    Waehle(kTabErgebnisse, IDC_ERG_FALLBAUM, {"Lastf", "Lastfall [1]"});
    const CKelfData& m = dlg_->Model();
    ASSERT_EQ(m.ErgebnisKomponente, 1);
    const int fall = m.ErgebnisFall;
    ui_qt::GraphWidget* legende = Legende();
    ASSERT_NE(legende, nullptr);
    ASSERT_TRUE(legende->isVisible());
    const vistra::Scene2D& s = *legende->Scene();
    // The labels bottom to top (y up in the legend's pixels), the unit above them.
    std::vector<std::pair<double, std::string>> beschriftung;
    bool einheit = false;
    for (const vistra::Object2D& o : s.Objects()) {
        if (o.kind != vistra::ObjectKind::Text) continue;
        if (o.text.text == "[kNm/m]")
            einheit = true;
        else if (!o.text.text.empty())
            beschriftung.emplace_back(o.Points()[0].y, o.text.text);
    }
    EXPECT_TRUE(einheit) << "the legend has no unit";
    std::sort(beschriftung.begin(), beschriftung.end());
    ASSERT_GE(beschriftung.size(), 3u);
    for (std::size_t i = 1; i < beschriftung.size(); ++i)
        EXPECT_LT(std::stod(beschriftung[i - 1].second), std::stod(beschriftung[i].second))
            << beschriftung[i - 1].second << " below " << beschriftung[i].second;
    // As printed: the same labels as the picture's legend of `kelf draw --legend`.
    vistra::Scene2D druck;
    const kelf::grafik::LegendenMass mass = kelf::grafik::BildschirmLegende(const_cast<vistra::Scene2D&>(s));
    druck.SetClientArea(0, 0, mass.breitePx, mass.hoehePx);
    kelf::grafik::ErgebnisAnsicht ansicht;
    ansicht.ErgebnisTyp = 1;
    ansicht.ErgebnisFall = fall;
    const kelf::grafik::Wertebereich b =
        kelf::grafik::Farbbereich(m, ansicht, kelf::grafik::Knotenwerte(m, ansicht, 1));
    ASSERT_LT(b.vMin, 0.0);
    ASSERT_GT(b.vMax, 0.0);
    kelf::grafik::DrawDruckLegende(druck, m, 1, b.vMax, b.vMin, mass);
    ASSERT_EQ(druck.Objects().size(), s.Objects().size());
    for (std::size_t i = 0; i < s.Objects().size(); ++i)
        EXPECT_EQ(druck.Objects()[i].text.text, s.Objects()[i].text.text) << i;

    // A node inside the slab whose value lies well inside a band, clicked.
    const int n = std::max(m.Darstellung.DrawAnzColor, 1);
    const double band = (b.vMax - b.vMin) / n;
    int knoten = -1;
    double bester = 0.0;
    for (std::size_t k = 0; k < m.FEKnoten.size(); ++k) {
        const double v = m.Ergebnis.Get(static_cast<int>(k), fall, 1);
        const double lage = (v - b.vMin) / band, mitte = std::abs(lage - std::floor(lage) - 0.5);
        if (v > 0.5 && (knoten < 0 || mitte < bester)) knoten = static_cast<int>(k), bester = mitte;
    }
    ASSERT_GE(knoten, 0) << "no positive moment";
    const CKelfFEKnoten& p = m.FEKnoten[static_cast<std::size_t>(knoten)];
    const QPoint stelle = Grafik()->PixelOf(p.x, p.y);
    const QImage bild = Bild(Grafik());
    KlickeInsBild(p.x, p.y);
    const double wert = m.Ergebnis.Get(knoten, fall, 1);
    EXPECT_NE(Ablesung().find(kelf::grafik::Zahl(wert, m.Nachkommastellen)), std::string::npos)
        << Ablesung() << " / " << wert;
    // The legend's band of the node's colour: sampled in the middle of each band of the bar.
    const QRgb farbe = FarbeUm(bild, stelle);
    const QImage leiste = Bild(legende);
    int gefunden = -1, naechste = 1 << 20;
    double unten = 1e300, oben = -1e300;
    // The bar's outline is the legend's one rectangle.
    double links = 1e300;
    for (const vistra::Object2D& o : s.Objects())
        if (o.kind == vistra::ObjectKind::Polygon)
            for (const vistra::Pt& q : o.Points()) {
                unten = std::min(unten, q.y), oben = std::max(oben, q.y);
                links = std::min(links, q.x);
            }
    ASSERT_LT(unten, oben);
    for (int i = 0; i < n; ++i) {
        const double y = unten + (oben - unten) * (i + 0.5) / n;
        const int d = Abstand(FarbeUm(leiste, legende->PixelOf(links + 4.0, y)), farbe);
        if (d < naechste) naechste = d, gefunden = i;
    }
    ASSERT_LT(naechste, 30) << "the node's colour is in no band of the legend";
    EXPECT_GE(wert, b.vMin + gefunden * band - 1e-9) << "band " << gefunden;
    EXPECT_LE(wert, b.vMin + (gefunden + 1) * band + 1e-9) << "band " << gefunden;
}

// The number after "name\t= " in the read-out field, or NaN when the line is not there.
double AbgelesenerWert(const std::string& ablesung, const std::string& name) {
    const std::string suche = "\n" + name + "\t= ";
    const std::size_t i = ablesung.find(suche);
    if (i == std::string::npos) return std::nan("");
    return std::stod(ablesung.substr(i + suche.size()));
}

// The number of the hover tip ("as unten v=1.12 [cm²/m]", "1.12 [cm²/m]" or "1.12"), or NaN.
double TipWert(const std::string& tip) {
    const std::size_t gleich = tip.rfind('=');
    const std::string zahl = gleich == std::string::npos ? tip : tip.substr(gleich + 1);
    try {
        return std::stod(zahl);
    } catch (const std::exception&) {
        return std::nan("");
    }
}

// Where the mouse rests the hover tip shows the same number as a click there puts into the read-out:
// each reinforcement view, in a load case, a combination and the extremum over the combinations (where
// the longitudinal shear follows its governing combination), at points between the nodes of the slab.
TEST_F(ErgebnisseAmBildschirm, TheHoverTipAndTheClickedReadingGiveOneNumber) {
    Oeffne(Kopie("ablesung.qxx"));
    Reiter(kTabErgebnisse);
    ASSERT_TRUE(dlg_->Model().HatErgebnisse());
    ASSERT_GE(dlg_->Model().Kollektive.size(), 2u);
    struct Ansicht {
        QString typ;
        std::string zeile;
    };
    const std::vector<Ansicht> ansichten{{"Biegebew. unten Rtg. u", "unten u"},
                                         {"Biegebew. unten Rtg. v", "unten v"},
                                         {"Biegebew. oben Rtg. u", "oben u"},
                                         {"Biegebew. oben Rtg. v", "oben v"},
                                         {"Schubbew. Rtg. u [cm²/m] L", "schub u,l"}};
    const std::vector<std::vector<QString>> faelle{
        {"Lastf", "Lastfall [1]"}, {"Lastkoll", "LK [1]"}, {"Lastkoll", "Extremum"}};
    ui_qt::GraphWidget* g = Grafik();
    ASSERT_NE(g, nullptr);
    const CKelfData& m = dlg_->Model();
    // Points off the nodes, spread over the slab: a fifth of the way from an element's centre to its
    // first corner, where a snap to the raster or to a corner would land on another node.
    std::vector<std::pair<double, double>> punkte;
    const std::size_t schritt = std::max<std::size_t>(m.FEElemente.size() / 6, 1);
    for (std::size_t i = schritt / 2; i < m.FEElemente.size() && punkte.size() < 6; i += schritt) {
        const CKelfFEElement& e = m.FEElemente[i];
        double cx = 0.0, cy = 0.0;
        for (int k = 0; k < 4; ++k) {
            cx += 0.25 * m.FEKnoten[static_cast<std::size_t>(e.Knoten[k])].x;
            cy += 0.25 * m.FEKnoten[static_cast<std::size_t>(e.Knoten[k])].y;
        }
        const CKelfFEKnoten& ecke = m.FEKnoten[static_cast<std::size_t>(e.Knoten[0])];
        punkte.emplace_back(0.8 * cx + 0.2 * ecke.x, 0.8 * cy + 0.2 * ecke.y);
    }
    ASSERT_GE(punkte.size(), 5u);
    int verglichen = 0;
    for (const std::vector<QString>& fall : faelle) {
        for (const Ansicht& a : ansichten) {
            Waehle(kTabErgebnisse, IDC_ERG_TYPBAUM, {"Bewehrung", a.typ});
            Waehle(kTabErgebnisse, IDC_ERG_FALLBAUM, fall);
            for (const auto& [x, y] : punkte) {
                const QPoint p = g->PixelOf(x, y);
                ASSERT_TRUE(g->rect().contains(p)) << x << " " << y;
                // The mouse rests there until the tip shows, over whichever widget is on top there.
                QPoint dort;
                QWidget* ziel = qttest::Oben(g, p, dort);
                QToolTip::hideText();
                QTest::mouseMove(ziel, dort);
                for (int i = 0; i < 200 && !QToolTip::isVisible(); ++i) QTest::qWait(20);
                const std::string tip = QToolTip::text().toStdString();
                QToolTip::hideText();
                Klicke(g, p);
                screen_->SyncAll();
                const double gelesen = AbgelesenerWert(Ablesung(), a.zeile);
                const double gezeigt = TipWert(tip);
                ASSERT_FALSE(std::isnan(gelesen)) << Ablesung();
                ASSERT_FALSE(std::isnan(gezeigt)) << "tip: " << tip;
                ++verglichen;
                EXPECT_EQ(gelesen, gezeigt) << a.zeile << " in " << fall.back().toStdString() << " at " << x
                                            << ", " << y << ": tip " << tip << ", read-out\n"
                                            << Ablesung();
            }
        }
    }
    EXPECT_EQ(verglichen, static_cast<int>(faelle.size() * ansichten.size() * punkte.size()));
}

// After the deflection check's second step the 3D page shows a coloured field: its legend stands beside
// it, as in the results chapter.
TEST_F(ErgebnisseAmBildschirm, TheDeflectionChecksFieldKeepsItsLegendIn3D) {
    Oeffne(Kopie("verformung3d.qxx"));
    Reiter(kTabErgebnisse);
    ASSERT_TRUE(dlg_->Model().HatErgebnisse());
    Waehle(kTabErgebnisse, IDC_ERG_TYPBAUM, {"Schnittgr", "Moment mxx"});
    Waehle(kTabErgebnisse, IDC_ERG_FALLBAUM, {"Lastf", "Lastfall [1]"});
    Reiter(kTabNachweise);
    auto* aktiv = qobject_cast<QAbstractButton*>(Control(kTabNachweise, kelf::nachweise::IDC_NW_AKTIV));
    ASSERT_NE(aktiv, nullptr);
    if (!aktiv->isChecked()) Klicke(aktiv);
    Klicke(Control(kTabNachweise, kelf::nachweise::IDC_NW_SCHRITT1));
    screen_->SyncAll();
    Klicke(Control(kTabNachweise, kelf::nachweise::IDC_NW_SCHRITT2));
    screen_->SyncAll();
    VorschauReiter(1);
    auto* legende = dynamic_cast<ui_qt::GraphWidget*>(
        Widget(vorschau_->Seite3D().GetDlgItem(kelf::vorschau::CKelfPreviewDlg3D::IDC_LEGENDE)));
    ASSERT_NE(legende, nullptr);
    EXPECT_TRUE(legende->isVisible()) << "the 3D page shows a field without its legend";
    EXPECT_GT(legende->width(), 10);
    ASSERT_NE(legende->Scene(), nullptr);
    int texte = 0;
    for (const vistra::Object2D& o : legende->Scene()->Objects())
        texte += o.kind == vistra::ObjectKind::Text && !o.text.text.empty() ? 1 : 0;
    EXPECT_GT(texte, 0) << "the 3D legend is empty";
}

// The checks chapter's laying-area picture shows where the extremum over the combinations needs
// reinforcement, whichever case the results chapter showed last; the deflection check's first step
// shows the zero lines of the principal moments.
TEST_F(ErgebnisseAmBildschirm, TheChecksChapterDrawsItsOwnViews) {
    Oeffne(Kopie("nachweise.qxx"));
    Reiter(kTabErgebnisse);
    ASSERT_TRUE(dlg_->Model().HatErgebnisse());
    Waehle(kTabErgebnisse, IDC_ERG_TYPBAUM, {"Bewehrung", "Biegebew. unten Rtg. u"});
    std::vector<QImage> bilder;
    for (const std::vector<QString>& fall :
         {std::vector<QString>{"Lastkoll", "LK [5]"}, std::vector<QString>{"Lastkoll", "Extremum"},
          std::vector<QString>{"Lastf", "Lastfall [2]"}}) {
        Reiter(kTabErgebnisse);
        Waehle(kTabErgebnisse, IDC_ERG_FALLBAUM, fall);
        Reiter(kTabNachweise);
        ASSERT_EQ(dlg_->Model().NachweisAnsicht, 0);
        bilder.push_back(Bild(Grafik()));
        EXPECT_EQ(vorschau_->Grafik2D().StatusText(), "Extremum LK Rot: as >0.0 / Blau: as=0.0");
    }
    EXPECT_EQ(bilder[0], bilder[1]) << "the laying-area picture follows the results chapter's case";
    EXPECT_EQ(bilder[0], bilder[2]) << "the laying-area picture follows the results chapter's case";
    // Red where reinforcement is needed: the example needs some.
    int rot = 0;
    for (int y = 0; y < bilder[0].height(); ++y)
        for (int x = 0; x < bilder[0].width(); ++x) {
            const QColor c(bilder[0].pixel(x, y));
            rot += c.red() > 180 && c.green() < 90 && c.blue() < 90 ? 1 : 0;
        }
    EXPECT_GT(rot, 500) << "no laying area is needed in the picture";

    auto* aktiv = qobject_cast<QAbstractButton*>(Control(kTabNachweise, kelf::nachweise::IDC_NW_AKTIV));
    ASSERT_NE(aktiv, nullptr);
    if (!aktiv->isChecked()) Klicke(aktiv);
    Klicke(Control(kTabNachweise, kelf::nachweise::IDC_NW_SCHRITT1));
    screen_->SyncAll();
    EXPECT_EQ(dlg_->Model().NachweisAnsicht, 1);
    EXPECT_EQ(vorschau_->Grafik2D().StatusText(), "Übergang ROT/BLAU Hauptmomentennullinie");
    // The zero lines: closed black outlines among the drawing's polygons.
    int nulllinien = 0;
    for (const vistra::Object2D& o : vorschau_->Grafik2D().Objects())
        if (o.kind == vistra::ObjectKind::Polygon && o.pen.colour == 0 && o.Points().size() > 8) ++nulllinien;
    EXPECT_GT(nulllinien, 0) << "step 1 draws no zero line";
    EXPECT_NE(Bild(Grafik()), bilder[0]) << "step 1 shows the laying-area picture";
}

// "Balkenbemessung", "Grafische Auswahl…" and a click on the beam's band in the drawing: the example's
// beam 1 lies on line 5, and its design opens.
TEST_F(ErgebnisseAmBildschirm, ABeamPickedInTheDrawingOpensThatBeamsDesign) {
    Oeffne(Kopie("balken.qxx"));
    Reiter(kTabErgebnisse);
    const CKelfData& m = dlg_->Model();
    ASSERT_EQ(m.Balken.GetCount(), 1u);
    ASSERT_EQ(m.Balken.begin()->Nummer, 1);
    ASSERT_EQ(m.Balken.begin()->Liste, "5");
    ASSERT_FALSE(m.BalkenErgebnisse.empty());
    WennDialogOffen([](QDialog& auswahl) {
        auto* grafisch = auswahl.findChild<QPushButton*>(QString("ctl%1").arg(14156));
        if (grafisch == nullptr) return auswahl.reject();
        QTest::mouseClick(grafisch, Qt::LeftButton);
    });
    Klicke(Control(kTabErgebnisse, IDC_ERG_BALKEN));
    screen_->SyncAll();
    // A point of the band's outline, away from its line: a pick of the band, not of the line.
    const vistra::Scene2D& s = *Grafik()->Scene();
    std::optional<vistra::Pt> rand;
    for (const vistra::Object2D& o : s.Objects())
        if (o.kind == vistra::ObjectKind::Line && o.pickId > 0 &&
            kelf::ObjektTyp(o.pickId) == kelf::kObjektBalken) {
            rand = vistra::Pt{0.5 * (o.Points()[0].x + o.Points()[1].x),
                              0.5 * (o.Points()[0].y + o.Points()[1].y)};
            break;
        }
    ASSERT_TRUE(rand.has_value()) << "the beam's band is not pickable";
    int index = -1;
    WennDialogOffen([&](QDialog& d) {
        if (auto* bemessung = dynamic_cast<kelf::balken::CKelfDlgBalkenBemessung*>(screen_->ModalDialog(&d)))
            index = bemessung->BalkenIndex();
        d.reject();
    });
    KlickeInsBild(rand->x, rand->y);
    ASSERT_GE(index, 0) << "no beam design opened; " << Meldungen();
    EXPECT_EQ(m.BalkenErgebnisse[static_cast<std::size_t>(index)].LinienNummer, 5);
    EXPECT_EQ(Meldungen().find("kein Balkenquerschnitt"), std::string::npos) << Meldungen();
}

// The crack check's column "OK" shows each laying area's result though it cannot be ticked.
TEST_F(ErgebnisseAmBildschirm, TheCrackChecksResultsShowInTheirColumn) {
    Oeffne(Kopie("riss.qxx"));
    Reiter(kTabNachweise);
    const CKelfData& m = dlg_->Model();
    ASSERT_FALSE(m.Verlegebereiche.IsEmpty());
    auto* tabelle = qobject_cast<QTableWidget*>(Control(kTabNachweise, kelf::nachweise::IDC_NW_GRID));
    ASSERT_NE(tabelle, nullptr);
    constexpr int kOk = 7;
    int zeile = tabelle->rowCount() - static_cast<int>(m.Verlegebereiche.GetCount()) - 1;
    for (const CKelfVerlegebereich& b : m.Verlegebereiche) {
        const QTableWidgetItem* zelle = tabelle->item(zeile++, kOk);
        ASSERT_NE(zelle, nullptr);
        ASSERT_TRUE(zelle->data(Qt::CheckStateRole).isValid())
            << "the OK cell of area " << b.Nummer << " is blank";
        EXPECT_EQ(zelle->checkState() == Qt::Checked, b.Fertig != 0 && b.Gerechnet != 0) << b.Nummer;
        EXPECT_FALSE(zelle->flags() & Qt::ItemIsUserCheckable) << "a result can be ticked";
    }
    // Drawn: the check boxes show in the column's cells.
    const QRect r = tabelle->visualItemRect(tabelle->item(1, kOk));
    EXPECT_GT(qttest::Tinte(Bild(tabelle->viewport()).copy(r)), 5) << "the OK cell is drawn empty";
}

// The result and its load case chosen by the keys, as a keyboard user works the trees: Down in the case
// tree shows the next load case and Up the first again, Down in the result tree the next result; each time
// the selection, the calculation's chosen result and the drawing follow, not only the focus frame.
TEST_F(ErgebnisseAmBildschirm, TheArrowKeysChooseTheResultAndTheCase) {
    Oeffne(Kopie("nachweise.qxx"));
    Reiter(kTabErgebnisse);
    const CKelfData& m = dlg_->Model();
    ASSERT_TRUE(m.HatErgebnisse());
    Waehle(kTabErgebnisse, IDC_ERG_TYPBAUM, {"Verformungen", "Verschiebung vz"});
    Waehle(kTabErgebnisse, IDC_ERG_FALLBAUM, {"Lastf", "Lastfall [1]"});
    auto* faelle = qobject_cast<QTreeWidget*>(Control(kTabErgebnisse, IDC_ERG_FALLBAUM));
    ASSERT_NE(faelle, nullptr);
    const auto fall = m.ErgebnisFall;
    const QImage erstes = Bild(Grafik());

    QTest::keyClick(faelle, Qt::Key_Down);
    screen_->SyncAll();
    faelle = qobject_cast<QTreeWidget*>(Control(kTabErgebnisse, IDC_ERG_FALLBAUM));
    QTreeWidgetItem* zweiter = qttest::Eintrag(faelle, {"Lastf", "Lastfall [2]"});
    ASSERT_NE(zweiter, nullptr);
    EXPECT_TRUE(zweiter->isSelected()) << "Down left the selection on the first load case";
    EXPECT_NE(m.ErgebnisFall, fall) << "Down moved only the focus frame";
    const QImage nachDown = Bild(Grafik());
    EXPECT_NE(nachDown, erstes) << "Down left the drawing of the first load case";

    QTest::keyClick(faelle, Qt::Key_Up);
    screen_->SyncAll();
    EXPECT_EQ(m.ErgebnisFall, fall) << "Up did not go back to the first load case";
    EXPECT_NE(Bild(Grafik()), nachDown) << "Up left the drawing of the second load case";

    Waehle(kTabErgebnisse, IDC_ERG_TYPBAUM, {"Bewehrung", "Biegebew. unten Rtg. u"});
    auto* arten = qobject_cast<QTreeWidget*>(Control(kTabErgebnisse, IDC_ERG_TYPBAUM));
    ASSERT_NE(arten, nullptr);
    const auto komponente = m.ErgebnisKomponente;
    const QImage vorArt = Bild(Grafik());
    QTest::keyClick(arten, Qt::Key_Down);
    screen_->SyncAll();
    arten = qobject_cast<QTreeWidget*>(Control(kTabErgebnisse, IDC_ERG_TYPBAUM));
    QTreeWidgetItem* v = qttest::Eintrag(arten, {"Bewehrung", "Biegebew. unten Rtg. v"});
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isSelected()) << "Down left the selection on direction u";
    EXPECT_EQ(m.ErgebnisKomponente, komponente + 1) << "Down moved only the focus frame";
    EXPECT_NE(Bild(Grafik()), vorArt) << "Down left the drawing of direction u";
}

// The results chapter's 3D deflection factor scales the 3D drawing: two factors, two drawings.
TEST_F(ErgebnisseAmBildschirm, TwoDeflectionFactorsGiveTwoDrawings) {
    Oeffne(Kopie("faktor.qxx"));
    Reiter(kTabErgebnisse);
    Waehle(kTabErgebnisse, IDC_ERG_TYPBAUM, {"Verformungen", "Verschiebung vz"});
    Waehle(kTabErgebnisse, IDC_ERG_FALLBAUM, {"Lastf", "Lastfall [1]"});
    VorschauReiter(1);
    const QImage vorher = Bild(Grafik());
    const double faktorVorher = dlg_->Model().Verformungsfaktor3D;
    auto* spur = qobject_cast<QSlider*>(Control(kTabErgebnisse, IDC_ERG_FAKTORSPUR));
    ASSERT_NE(spur, nullptr);
    Klicke(spur, QPoint(spur->width() - 3, spur->height() / 2));
    for (int i = 0; i < 3; ++i) QTest::keyClick(spur, Qt::Key_PageUp);
    screen_->SyncAll();
    EXPECT_GT(dlg_->Model().Verformungsfaktor3D, faktorVorher);
    EXPECT_NE(Bild(Grafik()), vorher) << "the factor changed the number, not the drawing";
}

// The 3D picture's title in the narrow preview reads as the dialogs' text does: no line of it smaller
// than their font (which follows the desktop's font setting), none running past the picture's edge.
TEST_F(ErgebnisseAmBildschirm, TheThreeDTitleReadsAtTheDialogsSize) {
    Oeffne(Kopie("titel.qxx"));
    Reiter(kTabErgebnisse);
    Waehle(kTabErgebnisse, IDC_ERG_TYPBAUM, {"Schnittgr", "Moment mxx"});
    Waehle(kTabErgebnisse, IDC_ERG_FALLBAUM, {"Lastf", "Lastfall [1]"});
    VorschauReiter(1);
    ui_qt::GraphWidget* g = Grafik();
    ASSERT_NE(g, nullptr);
    const vistra::Scene3D* s = g->Scene3D();
    ASSERT_NE(s, nullptr);
    ASSERT_FALSE(s->Titles().empty());
    const double dialogschrift = QFontInfo(QApplication::font()).pixelSize();
    const double breite = g->DrawingArea().width();
    const auto zeilen = [&](double schrift) {
        const vistra::ScopedMinimumTextPixels mindestens(schrift);
        return vistra::PlacedTitles3D(*s, breite, 1.0);
    };
    std::string titel;
    for (const auto& [linie, text] : s->Titles()) titel += text;
    for (const double schrift : {dialogschrift, 1.5 * dialogschrift}) {
        std::string gezeigt;
        for (const vistra::PlacedTitle3D& z : zeilen(schrift)) {
            EXPECT_GE(z.size, schrift) << z.text;
            EXPECT_LE(z.box.xmax, breite) << z.text;
            gezeigt += z.text;
        }
        gezeigt.erase(std::remove(gezeigt.begin(), gezeigt.end(), ' '), gezeigt.end());
        std::string ganz = titel;
        ganz.erase(std::remove(ganz.begin(), ganz.end(), ' '), ganz.end());
        EXPECT_EQ(gezeigt, ganz) << "the title lost words";
    }
}

// A position that selects nothing: "Neu berechnen" on the output page shows the report of the preset
// "optimal" and says so; "bearbeiten" and "drucken" hand it to the desktop's programs (stand-ins on
// PATH), and where there are none a German message names the file and what to install.
TEST_F(ErgebnisseAmBildschirm, TheOutputPageShowsAReportAndHandsItOn) {
    const fs::path pos = ordner_.path() / "ohne_auswahl.qxx";
    fs::copy_file(fs::path(src_) / "tests/platform/ui_qt/data/mit_einwirkungen.qxx", pos);
    const fs::path programme = ordner_.path() / "bin", aufrufe = ordner_.path() / "aufrufe.txt";
    fs::create_directories(programme);
    for (const char* name : {"xdg-open", "lp"}) {
        std::ofstream(programme / name)
            << "#!/bin/sh\necho \"" << name << " $*\" >> '" << aufrufe.string() << "'\n";
        fs::permissions(programme / name, fs::perms::owner_all);
    }
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
    Oeffne(pos);
    ASSERT_TRUE(dlg_->Model().AusgabeCodes.empty());
    VorschauReiter(2);
    kelf::vorschau::CKelfPreviewDlgAusgabe& seite = vorschau_->SeiteAusgabe();
    Klicke(Widget(seite.GetDlgItem(kelf::vorschau::CKelfPreviewDlgAusgabe::IDC_NEU_BERECHNEN)));
    screen_->SyncAll();
    const fs::path rtf = dlg_->Model().GetRtfFileName();
    ASSERT_TRUE(fs::is_regular_file(rtf)) << Meldungen();
    EXPECT_NE(Lies(rtf).find("Punkte"), std::string::npos) << "the report holds its header alone";
    auto* hinweis =
        qobject_cast<QLabel*>(Widget(seite.GetDlgItem(kelf::vorschau::CKelfPreviewDlgAusgabe::IDC_HINWEIS)));
    ASSERT_NE(hinweis, nullptr);
    EXPECT_TRUE(hinweis->text().contains("optimal")) << hinweis->text().toStdString();
    EXPECT_TRUE(hinweis->isVisible());

    ASSERT_EQ(setenv("PATH", programme.c_str(), 1), 0);
    Klicke(Widget(vorschau_->GetDlgItem(kelf::vorschau::CKelfPreviewDlg::IDC_BEARBEITEN)));
    Klicke(Widget(vorschau_->GetDlgItem(kelf::vorschau::CKelfPreviewDlg::IDC_DRUCKEN)));
    // Both programs run on their own; on a busy machine either may write last.
    for (int i = 0; i < 1000 && (Lies(aufrufe).find("lp ") == std::string::npos ||
                                 Lies(aufrufe).find("xdg-open ") == std::string::npos);
         ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_NE(Lies(aufrufe).find("xdg-open " + rtf.string()), std::string::npos) << Lies(aufrufe);
    EXPECT_NE(Lies(aufrufe).find("lp " + rtf.string()), std::string::npos) << Lies(aufrufe);
    EXPECT_EQ(Meldungen(), "");
    // The button shows its whole text.
    auto* drucken = qobject_cast<QPushButton*>(
        Widget(vorschau_->GetDlgItem(kelf::vorschau::CKelfPreviewDlg::IDC_DRUCKEN)));
    ASSERT_NE(drucken, nullptr);
    EXPECT_GE(drucken->width(), drucken->sizeHint().width()) << "the button cuts \"drucken\"";
    // Its letters as the button's font sets them, none cut: the ink right of the printer picture (a
    // quarter of the button), inside the focus frame, is as wide as the word's own.
    QImage wort(drucken->size(), QImage::Format_RGB32);
    wort.fill(Qt::white);
    {
        QPainter maler(&wort);
        maler.setFont(drucken->font());
        maler.setPen(Qt::black);
        maler.drawText(wort.rect(), Qt::AlignCenter, "drucken");
    }
    const int w = drucken->width(), h = drucken->height();
    EXPECT_NEAR(Tintenbreite(Bild(drucken), QRect(w / 4, h / 4, w - 8 - w / 4, h / 2)),
                Tintenbreite(wort, wort.rect()), 1)
        << "the button shows \"drucken\" cut";

    ASSERT_EQ(setenv("PATH", (ordner_.path() / "leer").c_str(), 1), 0);
    Klicke(Widget(vorschau_->GetDlgItem(kelf::vorschau::CKelfPreviewDlg::IDC_BEARBEITEN)));
    Klicke(Widget(vorschau_->GetDlgItem(kelf::vorschau::CKelfPreviewDlg::IDC_DRUCKEN)));
    setenv("PATH", path.c_str(), 1);
    const std::vector<ui::MessageRecord>& boxen = ui::MessageService::instance().records();
    ASSERT_EQ(boxen.size(), 2u) << Meldungen();
    EXPECT_NE(boxen[0].text.find(rtf.string()), std::string::npos) << boxen[0].text;
    EXPECT_NE(boxen[0].text.find("xdg-utils"), std::string::npos) << boxen[0].text;
    EXPECT_NE(boxen[1].text.find(rtf.string()), std::string::npos) << boxen[1].text;
    EXPECT_NE(boxen[1].text.find("CUPS"), std::string::npos) << boxen[1].text;
    for (const ui::MessageRecord& r : boxen) {
        EXPECT_EQ(r.text.find("No such file"), std::string::npos) << r.text;
        EXPECT_NE(r.caption, "Error");
    }

    // Programs that start but fail (xdg-open without a program for the file, lp without a printer) end
    // with a code; the page watches them without waiting and says so in German, as for a missing one.
    for (const char* name : {"xdg-open", "lp"}) {
        std::ofstream(programme / name, std::ios::trunc) << "#!/bin/sh\nexit 1\n";
        fs::permissions(programme / name, fs::perms::owner_all);
    }
    ui::MessageService::instance().clear();
    ASSERT_EQ(setenv("PATH", programme.c_str(), 1), 0);
    Klicke(Widget(vorschau_->GetDlgItem(kelf::vorschau::CKelfPreviewDlg::IDC_BEARBEITEN)));
    Klicke(Widget(vorschau_->GetDlgItem(kelf::vorschau::CKelfPreviewDlg::IDC_DRUCKEN)));
    setenv("PATH", path.c_str(), 1);
    EXPECT_TRUE(boxen.empty()) << "the click waited for the program: " << Meldungen();
    for (int i = 0; i < 2000 && boxen.size() < 2; ++i) {
        QApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(boxen.size(), 2u) << "a failed viewer or print command goes untold: " << Meldungen();
    // Each program's message, in whichever order they ended.
    for (const auto& [programm, abhilfe] :
         {std::pair{"\"xdg-open\"", "LibreOffice"}, std::pair{"\"lp\"", "CUPS"}}) {
        const auto r = std::find_if(boxen.begin(), boxen.end(), [programm](const ui::MessageRecord& m) {
            return m.text.find(std::string(programm) + " endete mit dem Fehlercode 1") != std::string::npos;
        });
        ASSERT_NE(r, boxen.end()) << programm << ": " << Meldungen();
        EXPECT_NE(r->text.find(rtf.string()), std::string::npos) << r->text;
        EXPECT_NE(r->text.find(abhilfe), std::string::npos) << r->text;
        EXPECT_EQ(r->icon, ui::MsgIcon::Warning);
    }
    EXPECT_TRUE(vorschau_->Wache().Leer());
}

// A formula calling a function of the document's script, after OK in the script dialog: evaluated on
// screen as `kelf wemo` evaluates it, the shipped macro file loaded beside the script.
TEST_F(ErgebnisseAmBildschirm, AScriptFunctionEvaluatesOnScreen) {
    settings::theRegSettings().WriteLong("", "bWemo", 1);
    const fs::path pos = ordner_.path() / "skript.qxx";
    {
        CKelfData d;
        testmodell::Rechteck(d, 4.0, 3.0);
        testmodell::BetonC30(*d.GetRegion(1));
        const std::string rtf =
            "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}"
            "{\\colortbl ;\\red7\\green14\\blue255;\\red0\\green0\\blue0;}"
            "\\pard\\f0\\fs20 Vortext\\par\\cf1 c = @Doppelt(3) = 0.00\\par\\cf0 Ende\\par}";
        d.m_calcDoc.rtfData.RemoveAll();
        d.m_calcDoc.rtfData.AddCopy(rtf.c_str(), rtf.size() + 1);
        d.m_calcDoc.isEmpty = 0;
        d.m_calcDoc.VBScript = "Function Doppelt(x)\n Doppelt = 2 * x\nEnd Function\n";
        ASSERT_TRUE(kelftest::SchreibePosition(d, pos));
    }
    Oeffne(pos);
    Reiter(kTabVortext);
    // The script dialog is closed with OK; any window after it (the macro editor offered at an error)
    // is counted and closed.
    int dialoge = 0;
    QTimer wache;
    wache.setInterval(30);
    QObject::connect(&wache, &QTimer::timeout, [&dialoge] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* d = qobject_cast<QDialog*>(w);
            if (d == nullptr || !d->isVisible() || !d->isModal()) continue;
            ++dialoge;
            auto* ok = d->findChild<QPushButton*>(QString("ctl%1").arg(ui::IDOK));
            if (dialoge == 1 && ok != nullptr)
                QTest::mouseClick(ok, Qt::LeftButton);
            else
                d->reject();
            return;
        }
    });
    wache.start();
    const auto knopf = [this](int id) {
        return frame_->findChild<QToolButton*>(QString("werkzeug%1").arg(id));
    };
    Klicke(knopf(wemo::kCmdScript));
    wache.stop();
    EXPECT_EQ(dialoge, 1) << "the script dialog did not close with OK; " << Meldungen();
    Klicke(knopf(wemo::kCmdRecalculate));
    screen_->SyncAll();
    settings::theRegSettings().WriteLong("", "bWemo", 0);
    QString text;
    for (QTextEdit* t : frame_->findChildren<QTextEdit*>())
        if (t->isVisible() && t->toPlainText().contains("Doppelt")) text = t->toPlainText();
    EXPECT_TRUE(text.contains("c = @Doppelt(3) = 6.00")) << text.toStdString();
    EXPECT_FALSE(text.contains("unknown")) << text.toStdString();
    EXPECT_EQ(Meldungen().find("macro file"), std::string::npos) << Meldungen();
}

}  // namespace
