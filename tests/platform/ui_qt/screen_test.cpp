// The Qt front end without the module: message boxes asked on screen, timers
// run by the clock, a control's state both ways, and read-only rich text.
#include "platform/ui_qt/screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <stdexcept>
#include <thread>

#include "platform/gridkit/grid_ctrl.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_service.h"
#include "platform/ui/progress_front.h"
#include "platform/ui/tab_ctrl.h"
#include "platform/ui_qt/grid_table.h"
#include "platform/ui_qt/layout_check.h"
#include "platform/ui_qt/mirror.h"
#include "platform/ui_qt/rtf_view.h"
#include "platform/ui_qt/tab_rows.h"
#include "tests/platform/ui_qt/qt_anwendung.h"

namespace {

using qttest::App;

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        App();
        screen_ = std::make_unique<ui_qt::Screen>(ui_qt::HostServices{});
    }
    std::unique_ptr<ui_qt::Screen> screen_;
};

TEST_F(ScreenTest, AMessageBoxTakesTheButtonTheUserClicks) {
    ui::MessageService::instance().clear();
    QTimer::singleShot(50, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box != nullptr && box->isVisible())
                QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
    });
    EXPECT_EQ(ui::MessageBox("Punkte löschen?", "kelf", ui::MsgButtons::YesNoCancel), ui::MsgAnswer::No);
    ASSERT_EQ(ui::MessageService::instance().records().size(), 1u);
    EXPECT_EQ(ui::MessageService::instance().records()[0].answer, ui::MsgAnswer::No);
    ui::MessageService::instance().clear();
}

// Work beside the screen: its window is covered while it runs and comes back after; a box the work asks
// is shown by the screen's thread and its answer reaches the work; its progress shows in the box; a
// failure of the work reaches the caller.
TEST_F(ScreenTest, WorkBesideTheScreenAsksThroughTheScreenAndHandsBackItsFailure) {
    ui::MessageService::instance().clear();
    ui::Window host;
    ASSERT_TRUE(host.CreateWindow(nullptr, 0, "", {0, 0, 200, 100}, ui::WS_VISIBLE));
    ui::Edit edit;
    ASSERT_TRUE(edit.CreateWindow(&host, 10, "a", {5, 5, 100, 25}, ui::WS_VISIBLE));
    QWidget holder;
    ui_qt::Mirror& mirror = screen_->Show(host, &holder);
    holder.show();
    QWidget* qedit = mirror.WidgetOf(&edit);
    ASSERT_NE(qedit, nullptr);
    QTimer::singleShot(50, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box != nullptr && box->isVisible())
                QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
    });
    std::thread::id worker;
    ui::MsgAnswer answer = ui::MsgAnswer::Cancel;
    bool covered = false;
    QString shown;
    screen_->RunBeside("Rechnen", [&] {
        worker = std::this_thread::get_id();
        answer = ui::MessageBox("Weiter?", "kelf", ui::MsgButtons::YesNo);
        ui::ProgressFront::Current()->Update(40, "Schritt 2");
        // Seen from the screen's thread while the work still runs.
        QMetaObject::invokeMethod(
            qApp,
            [&] {
                covered = screen_->Busy() && !qedit->isVisible();
                if (QWidget* box = screen_->WorkBox())
                    for (const QLabel* l : box->findChildren<QLabel*>()) shown += l->text() + "|";
            },
            Qt::BlockingQueuedConnection);
    });
    EXPECT_NE(worker, std::this_thread::get_id());
    EXPECT_EQ(answer, ui::MsgAnswer::Yes);
    EXPECT_TRUE(covered);
    EXPECT_TRUE(shown.contains("Rechnen") && shown.contains("Schritt 2")) << shown.toStdString();
    EXPECT_FALSE(screen_->Busy());
    EXPECT_TRUE(qedit->isVisible());
    EXPECT_EQ(screen_->WorkBox(), nullptr);
    EXPECT_THROW(screen_->RunBeside("Rechnen", [] { throw std::runtime_error("kaputt"); }),
                 std::runtime_error);
    EXPECT_TRUE(qedit->isVisible());
    ui::MessageService::instance().clear();
}

TEST_F(ScreenTest, ControlsShowTheirWindowsAndClicksAndTypingReachThem) {
    ui::Window host;
    ASSERT_TRUE(host.CreateWindow(nullptr, 0, "", {0, 0, 200, 100}, ui::WS_VISIBLE));
    ui::Edit edit;
    ui::Button check;
    ASSERT_TRUE(edit.CreateWindow(&host, 10, "0,20", {5, 5, 100, 25}, ui::WS_VISIBLE | ui::WS_TABSTOP));
    ASSERT_TRUE(check.CreateWindow(&host, 11, "mit", {5, 30, 100, 50}, ui::WS_VISIBLE | ui::BS_AUTOCHECKBOX));
    std::string changed;
    int clicks = 0;
    host.On(10, ui::EventType::Change, [&](ui::Event&) { changed = edit.GetWindowText(); });
    host.On(11, ui::EventType::Click, [&](ui::Event&) { ++clicks; });
    QWidget holder;
    ui_qt::Mirror& mirror = screen_->Show(host, &holder);
    holder.show();
    auto* qedit = qobject_cast<QLineEdit*>(mirror.WidgetOf(&edit));
    auto* qcheck = qobject_cast<QCheckBox*>(mirror.WidgetOf(&check));
    ASSERT_NE(qedit, nullptr);
    ASSERT_NE(qcheck, nullptr);
    EXPECT_EQ(qedit->text(), "0,20");
    // The layer's rectangle, stretched edge by edge from the layer's text metric to the screen font's.
    EXPECT_EQ(qedit->geometry(), mirror.Scale().ToScreen({5, 5, 100, 25}));
    EXPECT_GE(qedit->height(), qedit->fontMetrics().height());
    qedit->selectAll();
    QTest::keyClicks(qedit, "0,25");
    EXPECT_EQ(edit.GetWindowText(), "0,25");
    EXPECT_EQ(changed, "0,25");
    QTest::mouseClick(qcheck, Qt::LeftButton, {}, QPoint(6, qcheck->height() / 2));  // on its box
    EXPECT_EQ(check.GetCheck(), ui::BST_CHECKED);
    EXPECT_EQ(clicks, 1);
    // The program's changes reach the screen; a window that is gone loses its widget.
    edit.SetWindowText("0,30");
    check.ShowWindow(false);
    screen_->SyncAll();
    EXPECT_EQ(qedit->text(), "0,30");
    EXPECT_FALSE(qcheck->isVisible());
    check.DestroyWindow();
    screen_->SyncAll();
    EXPECT_EQ(mirror.WidgetOf(&check), nullptr);
    screen_->Forget(mirror);
}

// A window the main window owns (a modal dialog, a message) is a window of its own: no copy of it is
// painted inside its owner, and a combo box stands one line high though its rectangle holds its list.
TEST_F(ScreenTest, AnOwnedWindowLeavesNoGhostInItsOwnerAndACombosListIsNotDrawn) {
    ui::Window host;
    ASSERT_TRUE(host.CreateWindow(nullptr, 0, "", {0, 0, 300, 200}, ui::WS_VISIBLE));
    ui::Window owned;
    ASSERT_TRUE(owned.CreateWindow(&host, 20, "Frage", {10, 10, 200, 150}, ui::WS_VISIBLE | ui::WS_POPUP));
    ui::Button inOwned;
    ASSERT_TRUE(inOwned.CreateWindow(&owned, 21, "OK", {5, 5, 80, 30}, ui::WS_VISIBLE));
    ui::ComboBox combo;
    ASSERT_TRUE(
        combo.CreateWindow(&host, 22, "", {10, 160, 150, 260}, ui::WS_VISIBLE | ui::CBS_DROPDOWNLIST));
    combo.AddString("Deutschland");
    QWidget holder;
    ui_qt::Mirror& mirror = screen_->Show(host, &holder);
    holder.show();
    EXPECT_EQ(mirror.WidgetOf(&owned), nullptr);
    EXPECT_EQ(mirror.WidgetOf(&inOwned), nullptr);
    EXPECT_TRUE(holder.findChildren<QPushButton*>().isEmpty());
    QWidget* qcombo = mirror.WidgetOf(&combo);
    ASSERT_NE(qcombo, nullptr);
    EXPECT_LT(qcombo->height(), mirror.Scale().ScreenY(100));
    EXPECT_EQ(qcombo->height(), qcombo->sizeHint().height());
    screen_->Forget(mirror);
}

// A button that paints itself: the screen shows what its paint hook draws, and a click reaches it.
class Farbknopf : public ui::Button {
public:
    ui::Colour farbe = ui::RGB(200, 30, 30);

protected:
    void DrawItem(ui::PaintDC& dc, const ui::DrawItemStruct& dis) override {
        dc.FillSolidRect(dis.rect, farbe);
    }
};

TEST_F(ScreenTest, AnOwnerDrawnButtonShowsWhatItsPaintHookDraws) {
    ui::Window host;
    ASSERT_TRUE(host.CreateWindow(nullptr, 0, "", {0, 0, 200, 100}, ui::WS_VISIBLE));
    Farbknopf knopf;
    ASSERT_TRUE(knopf.CreateWindow(&host, 30, "", {10, 10, 60, 40}, ui::WS_VISIBLE | ui::BS_OWNERDRAW));
    int clicks = 0;
    host.On(30, ui::EventType::Click, [&](ui::Event&) { ++clicks; });
    QWidget holder;
    ui_qt::Mirror& mirror = screen_->Show(host, &holder);
    holder.show();
    QWidget* q = mirror.WidgetOf(&knopf);
    ASSERT_NE(q, nullptr);
    const QPoint mitte(q->width() / 2, q->height() / 2);
    EXPECT_EQ(q->grab().toImage().pixel(mitte), qRgb(200, 30, 30));
    knopf.farbe = ui::RGB(20, 160, 40);
    screen_->SyncAll();
    EXPECT_EQ(q->grab().toImage().pixel(mitte), qRgb(20, 160, 40));
    QTest::mouseClick(q, Qt::LeftButton, {}, mitte);
    EXPECT_EQ(clicks, 1);
    screen_->Forget(mirror);
}

class Ticker : public ui::Window {
public:
    int fired = 0;

protected:
    void OnTimer(int) override { ++fired; }
};

TEST_F(ScreenTest, TimersFireByTheClock) {
    Ticker t;
    ASSERT_TRUE(t.CreateWindow(nullptr, 0, "", {0, 0, 10, 10}, ui::WS_VISIBLE));
    t.SetTimer(1, 100);
    QElapsedTimer clock;
    clock.start();
    while (t.fired < 2 && clock.elapsed() < 5000) QTest::qWait(20);
    EXPECT_GE(t.fired, 2);
    EXPECT_GE(clock.elapsed(), 150);  // not before its period, twice
    t.KillTimer(1);
}

TEST_F(ScreenTest, RichTextWithoutAConverterSaysWhy) {
    ui_qt::RtfView view(nullptr, [](const std::string&, std::string& error) {
        error = "LibreOffice (soffice) ist nicht installiert; kein PDF.";
        return std::string();
    });
    view.resize(300, 200);
    view.show();
    view.SetRtf("{\\rtf1 Bericht}");
    // The conversion runs beside the window.
    for (int i = 0; i < 250 && (i < 3 || view.Pending()); ++i) QTest::qWait(20);
#ifdef KELF_UI_QT_PDF
    EXPECT_EQ(view.Note(), "LibreOffice (soffice) ist nicht installiert; kein PDF.");
#else
    EXPECT_TRUE(view.Note().contains("qt6-pdf-dev"));
#endif
}

}  // namespace

namespace {

int Ueberdeckungen(const QWidget& fenster) {
    int n = 0;
    for (const ui_qt::LayoutFinding& f : ui_qt::CheckLayout(fenster))
        if (f.what.contains(QStringLiteral("überdeckt"))) ++n;
    return n;
}

}  // namespace

// A property page lies on its tab control's page area as a sibling of the control: that is no overlap,
// while a button over the control's tabs is.
TEST(LayoutCheck, APageOnTheTabControlsPageAreaIsNoOverlapButAControlOverItsTabsIs) {
    App();
    QWidget fenster;
    fenster.resize(400, 300);
    QWidget reiter(&fenster);
    reiter.setObjectName(QStringLiteral("ctl100"));
    reiter.setGeometry(6, 6, 380, 280);
    QTabBar leiste(&reiter);
    leiste.addTab(QStringLiteral("Seite 1"));
    leiste.addTab(QStringLiteral("Seite 2"));
    leiste.setGeometry(0, 0, 380, 26);
    QWidget seite(&fenster);
    seite.setObjectName(QStringLiteral("ctl101"));
    seite.setGeometry(11, 6 + 26 + 4, 370, 240);
    fenster.show();
    EXPECT_EQ(Ueberdeckungen(fenster), 0);

    QPushButton knopf(QStringLiteral("X"), &fenster);
    knopf.setObjectName(QStringLiteral("ctl102"));
    knopf.setGeometry(20, 8, 30, 20);  // over the first tab
    knopf.show();
    EXPECT_GE(Ueberdeckungen(fenster), 1);
}

namespace {

int Abgeschnitten(const QWidget& fenster) {
    int n = 0;
    for (const ui_qt::LayoutFinding& f : ui_qt::CheckLayout(fenster))
        if (f.what.contains(QStringLiteral("braucht"))) ++n;
    return n;
}

}  // namespace

// Texts the check let through though a desktop showed them cut: each made exactly as wide as the old
// measure asked (no room for glyphs reaching past their advance, nor for a desktop's hinting), a button
// narrower than the style's own margins, a wrapped label with a word longer than its line, and grid
// cells and headings that the table shortens with an ellipsis. With room to spare none is cut.
TEST(LayoutCheck, ATextWithoutItsReserveOrElidedInAGridCellIsCut) {
    App();
    enum class Art { Label, Button, CheckBox, WrappedLabel, Cell, Heading };
    const struct {
        Art art;
        const char* text;
    } faelle[] = {
        {Art::Label, "Lastfall darstellen:"},
        {Art::Button, "DWG/DFX Import"},
        {Art::Button, "Erste Schritte.pdf öffnen"},
        {Art::CheckBox, "Geometrie in Tabelle manuell eingeben/ändern"},
        {Art::WrappedLabel, "Bewehrungsquerschnittsberechnungsergebnisse"},
        {Art::Cell, "10.00 [kN/m²]"},
        {Art::Heading, "Punktdefinition"},
    };
    for (const auto& f : faelle)
        for (const bool reichlich : {false, true}) {
            SCOPED_TRACE(std::string(f.text) + (reichlich ? " (reichlich)" : " (knapp)"));
            QWidget fenster;
            fenster.resize(700, 200);
            const QString text = QString::fromUtf8(f.text);
            const int vorrat = reichlich ? 40 : 0;
            const int vorschub = fenster.fontMetrics().horizontalAdvance(text);
            std::unique_ptr<QWidget> w;
            switch (f.art) {
                case Art::Label:
                    w = std::make_unique<QLabel>(text, &fenster);
                    w->setGeometry(10, 10, vorschub + vorrat, 20);
                    break;
                case Art::Button:
                    w = std::make_unique<QPushButton>(text, &fenster);
                    w->setGeometry(10, 10, vorschub + 8 + vorrat, 24);
                    break;
                case Art::CheckBox: {
                    auto box = std::make_unique<QCheckBox>(text, &fenster);
                    const QStyle* st = box->style();
                    const int kasten = st->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box.get()) +
                                       st->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box.get()) +
                                       4;
                    box->setGeometry(10, 10, vorschub + kasten + vorrat, 20);
                    w = std::move(box);
                    break;
                }
                case Art::WrappedLabel: {
                    auto l = std::make_unique<QLabel>(
                        reichlich ? QStringLiteral("Bewehrung unten") : QStringLiteral("für ") + text,
                        &fenster);
                    l->setWordWrap(true);
                    l->setGeometry(10, 10, vorschub / 2, 80);
                    w = std::move(l);
                    break;
                }
                case Art::Cell:
                case Art::Heading: {
                    auto t = std::make_unique<QTableWidget>(2, 2, &fenster);
                    const int zeile = f.art == Art::Heading ? 0 : 1;
                    t->setItem(zeile, 0, new QTableWidgetItem(text));
                    t->setGeometry(10, 10, 600, 120);
                    t->setColumnWidth(0, vorschub + 6 + vorrat);
                    w = std::move(t);
                    break;
                }
            }
            w->setObjectName(QStringLiteral("ctl1"));
            fenster.show();
            EXPECT_EQ(Abgeschnitten(fenster), reichlich ? 0 : 1);
        }
}

// A grid's columns take the width their texts need (the layer made them far too narrow); the grid then
// scrolls sideways, and the group header above spans its groups, widens them for its titles and scrolls
// with it.
TEST_F(ScreenTest, GridColumnsAreAsWideAsTheirTextsAndTheGroupHeaderFollows) {
    ui::Window host;
    ASSERT_TRUE(host.CreateWindow(nullptr, 0, "", {0, 0, 300, 200}, ui::WS_VISIBLE));
    CGridCtrl kopf, grid;
    ASSERT_TRUE(kopf.Create({5, 5, 150, 24}, &host, 20));
    ASSERT_TRUE(grid.Create({5, 25, 150, 150}, &host, 21));
    kopf.SetRowCount(1);
    kopf.SetFixedRowCount(1);
    kopf.SetColumnCount(2);
    kopf.SetItemText(0, 0, "Bodenschichten unter dem Bauwerk (max. 10)");
    kopf.SetItemText(0, 1, "Geometrie");
    grid.SetRowCount(3);
    grid.SetFixedRowCount(1);
    grid.SetColumnCount(3);
    const char* titel[] = {"Nr.", "Schichttiefe [z]", "Steifeziffer Es"};
    for (int c = 0; c < 3; ++c) {
        grid.SetColumnWidth(c, 20);
        grid.SetItemText(0, c, titel[c]);
    }
    grid.SetItemText(1, 1, "10.00 [kN/m²]");
    kopf.SetColumnWidth(0, 40);  // over the first two columns
    kopf.SetColumnWidth(1, 20);
    kopf.SetGroupedGrid(&grid);
    QWidget holder;
    ui_qt::Mirror& mirror = screen_->Show(host, &holder);
    holder.show();
    QTest::qWait(20);
    screen_->SyncAll();
    auto* tkopf = qobject_cast<QTableWidget*>(mirror.WidgetOf(&kopf));
    auto* tgrid = qobject_cast<QTableWidget*>(mirror.WidgetOf(&grid));
    ASSERT_NE(tkopf, nullptr);
    ASSERT_NE(tgrid, nullptr);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_GE(tgrid->columnWidth(c), ui_qt::CellNeed(*tgrid, r, c)) << r << c;
    EXPECT_EQ(tkopf->columnWidth(0), tgrid->columnWidth(0) + tgrid->columnWidth(1));
    EXPECT_GE(tkopf->columnWidth(0), ui_qt::CellNeed(*tkopf, 0, 0));
    EXPECT_EQ(Abgeschnitten(holder), 0);
    ASSERT_GT(tgrid->horizontalScrollBar()->maximum(), 0);  // wider than its viewport: it scrolls
    tgrid->horizontalScrollBar()->setValue(tgrid->horizontalScrollBar()->maximum());
    EXPECT_EQ(tkopf->horizontalScrollBar()->value(), tgrid->horizontalScrollBar()->value());
}

// Rows of whole tab titles: the fewest rows of consecutive tabs that fit, balanced so that the widest is
// as narrow as can be; one tab a row where even that does not fit.
TEST(TabRows, SplitGivesTheFewestBalancedRows) {
    struct Fall {
        std::vector<int> breiten;
        int platz;
        std::vector<int> zeilen;
    };
    const Fall faelle[] = {
        {{100, 100, 100}, 300, {3}},
        {{100, 100, 100}, 299, {2, 1}},
        {{50, 50, 50, 50, 50, 50}, 200, {3, 3}},  // not 4 + 2
        {{120, 40, 40, 40, 100}, 200, {2, 3}},    // 160 and 180, not 200 and 140
        {{300, 50}, 200, {1, 1}},
        {{}, 100, {}},
    };
    for (const Fall& f : faelle) EXPECT_EQ(ui_qt::TabRows::Split(f.breiten, f.platz), f.zeilen) << f.platz;
}

// A chapter row too long for its control breaks into rows of whole titles; the pages move below the
// last row, a click on a tab of the second row selects that chapter, and only its tab shows selected.
TEST_F(ScreenTest, TabsTooManyForOneRowBreakIntoRowsOfWholeTitlesAboveThePages) {
    ui::Window host;
    ASSERT_TRUE(host.CreateWindow(nullptr, 0, "", {0, 0, 330, 220}, ui::WS_VISIBLE));
    ui::TabCtrl tabs;
    ASSERT_TRUE(tabs.CreateWindow(&host, 30, "", {5, 5, 325, 215}, ui::WS_VISIBLE));
    for (const char* t : {"Vortexttabelle", "Steuerwerte", "System", "Auflager/Balken", "Bettung",
                          "Belastung", "Ergebnisse", "Nachweise", "Durchstanzen", "Ausgabe"})
        tabs.InsertItem(tabs.GetItemCount(), t);
    ui::Window seite;
    ASSERT_TRUE(seite.CreateWindow(&tabs, 31, "", {4, ui::TabCtrl::kTabHeight + 4, 316, 206},
                                   ui::WS_VISIBLE | ui::WS_CHILD));
    int gewaehlt = -1;
    host.On(30, ui::EventType::TabChanged, [&](ui::Event& e) { gewaehlt = e.index; });
    QWidget holder;
    ui_qt::Mirror& mirror = screen_->Show(host, &holder);
    holder.resize(mirror.Scale().ToScreen(host.GetRect()).size());
    holder.show();
    screen_->SyncAll();
    QWidget* reiter = mirror.WidgetOf(&tabs);
    ASSERT_NE(reiter, nullptr);
    const QList<QTabBar*> zeilen = reiter->findChildren<QTabBar*>();
    ASSERT_GE(zeilen.size(), 2);
    int unten = 0, anzahl = 0;
    for (const QTabBar* z : zeilen) {
        EXPECT_LE(z->sizeHint().width(), reiter->width()) << "a row wider than its control";
        unten = std::max(unten, z->y() + z->height());
        anzahl += z->count();
    }
    EXPECT_EQ(anzahl, tabs.GetItemCount());
    EXPECT_EQ(ui_qt::CheckLayout(holder).size(), 0u);  // no cut title, no tab outside its row, no overlap
    QWidget* qseite = mirror.WidgetOf(&seite);
    ASSERT_NE(qseite, nullptr);
    EXPECT_GE(qseite->y(), unten);
    EXPECT_EQ(qseite->geometry().bottom(), mirror.Scale().ToScreen(seite.GetRect()).bottom());

    QTabBar* letzte = zeilen.back();
    const int index = tabs.GetItemCount() - 1;
    ASSERT_EQ(letzte->tabText(letzte->count() - 1), "Ausgabe");
    QTest::mouseClick(letzte, Qt::LeftButton, {}, letzte->tabRect(letzte->count() - 1).center());
    screen_->SyncAll();
    EXPECT_EQ(tabs.GetCurSel(), index);
    EXPECT_EQ(gewaehlt, index);
    // The first row's own current tab is no longer drawn selected.
    const QImage bild = zeilen.front()->grab().toImage();
    const QImage andere = [&] {
        QTest::mouseClick(zeilen.front(), Qt::LeftButton, {}, zeilen.front()->tabRect(0).center());
        screen_->SyncAll();
        return zeilen.front()->grab().toImage();
    }();
    EXPECT_EQ(tabs.GetCurSel(), 0);
    EXPECT_NE(bild, andere);
}
