// Return on an entry of a list or tree on screen: a double click on it where the program takes double
// clicks there (as in the value take-over's tree, where a double click takes the value), else the
// dialog's key (its default button) as before.
#include "platform/ui_qt/item_keys.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/tree_ctrl.h"
#include "platform/ui_qt/mirror.h"
#include "platform/ui_qt/screen.h"
#include "tests/platform/ui_qt/qt_anwendung.h"

namespace {

// The dialog behind the controls: it counts the Return keys no control took.
class Halter : public QWidget {
public:
    int returns = 0;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) ++returns;
        e->accept();
    }
};

class ReturnOnEntries : public ::testing::Test {
protected:
    void SetUp() override {
        qttest::App();
        screen_ = std::make_unique<ui_qt::Screen>(ui_qt::HostServices{});
        halter_ = std::make_unique<Halter>();
        ASSERT_TRUE(host_.CreateWindow(nullptr, 0, "", {0, 0, 400, 300}, ui::WS_VISIBLE));
        ASSERT_TRUE(
            liste_.CreateWindow(&host_, kListe, "", {5, 5, 120, 100}, ui::WS_VISIBLE | ui::WS_TABSTOP));
        ASSERT_TRUE(
            tabelle_.CreateWindow(&host_, kTabelle, "", {130, 5, 260, 100}, ui::WS_VISIBLE | ui::WS_TABSTOP));
        ASSERT_TRUE(baum_.CreateWindow(&host_, kBaum, "", {5, 110, 260, 290},
                                       ui::WS_VISIBLE | ui::WS_TABSTOP | ui::TVS_HASBUTTONS));
        for (const char* t : {"Eins", "Zwei", "Drei"}) liste_.AddString(t);
        tabelle_.InsertColumn(0, "Position", 0, 100);
        for (int i = 0; i < 3; ++i) tabelle_.InsertItem(i, "Pos " + std::to_string(i + 1));
        const ui::HTREEITEM gruppe = baum_.InsertItem("Lasten");
        for (const char* t : {"Ag", "Amax"}) baum_.InsertItem(t, gruppe);
        baum_.Expand(gruppe, ui::TreeExpand::Expand);
    }
    void TearDown() override {
        if (mirror_ != nullptr) screen_->Forget(*mirror_);
    }
    void Zeige() {
        mirror_ = &screen_->Show(host_, halter_.get());
        halter_->show();
    }
    QAbstractItemView* Ansicht(ui::Window& w) {
        return qobject_cast<QAbstractItemView*>(mirror_->WidgetOf(&w));
    }
    // Down to the entry `n` of the view by the keys, then Return.
    void Return(ui::Window& w, int runter) {
        QAbstractItemView* v = Ansicht(w);
        ASSERT_NE(v, nullptr);
        v->setFocus();
        QTest::keyClick(v, Qt::Key_Home);
        for (int i = 0; i < runter; ++i) QTest::keyClick(v, Qt::Key_Down);
        QTest::keyClick(v, Qt::Key_Return);
        screen_->SyncAll();
    }

    static constexpr int kListe = 10, kTabelle = 11, kBaum = 12;
    std::unique_ptr<ui_qt::Screen> screen_;
    ui::Window host_;
    ui::ListBox liste_;
    ui::ListCtrl tabelle_;
    ui::TreeCtrl baum_;
    std::unique_ptr<Halter> halter_;  // made once the Qt application is
    ui_qt::Mirror* mirror_ = nullptr;
};

TEST_F(ReturnOnEntries, ReturnIsADoubleClickWhereTheProgramTakesDoubleClicks) {
    std::vector<std::string> doppelt;
    host_.On(kListe, ui::EventType::DoubleClick,
             [&](ui::Event&) { doppelt.push_back("Liste " + liste_.GetText(liste_.GetCurSel())); });
    host_.On(kTabelle, ui::EventType::DoubleClick, [&](ui::Event&) {
        doppelt.push_back("Tabelle " + tabelle_.GetItemText(tabelle_.GetNextItem(-1, ui::LVNI_SELECTED), 0));
    });
    host_.On(kBaum, ui::EventType::DoubleClick,
             [&](ui::Event&) { doppelt.push_back("Baum " + baum_.GetItemText(baum_.GetSelectedItem())); });
    Zeige();
    Return(liste_, 1);
    Return(tabelle_, 2);
    Return(baum_, 2);
    // Enter of the number block likewise.
    QTest::keyClick(Ansicht(liste_), Qt::Key_Enter, Qt::KeypadModifier);
    screen_->SyncAll();
    EXPECT_EQ(doppelt, (std::vector<std::string>{"Liste Zwei", "Tabelle Pos 3", "Baum Amax", "Liste Zwei"}));
    EXPECT_EQ(halter_->returns, 0) << "Return went on to the dialog besides the double click";
}

TEST_F(ReturnOnEntries, ReturnStaysTheDialogsKeyWhereDoubleClicksAreNotTaken) {
    int doppelt = 0;
    host_.On(kBaum, ui::EventType::DoubleClick, [&](ui::Event&) { ++doppelt; });
    Zeige();
    Return(liste_, 1);
    Return(tabelle_, 1);
    EXPECT_EQ(halter_->returns, 2) << "Return on a list without double click did not reach the dialog";
    EXPECT_EQ(liste_.GetCurSel(), 1);
    EXPECT_EQ(doppelt, 0);
    // Shift+Return is no double click either.
    QAbstractItemView* baum = Ansicht(baum_);
    baum->setFocus();
    QTest::keyClick(baum, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(doppelt, 0);
}

}  // namespace
