// The tables of the system chapter and the loads chapter's tables and list of combinations, read on a
// 1280 × 800 screen in Qt's own font and in a desktop's 11 pt (125 %): every column of the points, lines,
// regions and loads tables shows without scrolling sideways and no cell is cut; the regions table tells each
// row's plate from a hole (and in which plate the hole lies), also for a hole typed in with the keys; a
// combination's formula stands whole in its list, on further lines where it is long, never cut and
// never only in a tooltip, and a click on its second line chooses it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "chapters/belastung/kelf_dlg_lasten.h"
#include "chapters/system/kelf_dlg_system.h"
#include "dialogs/kapitel_register.h"
#include "model/kelf_data.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_service.h"
#include "platform/ui_qt/item_fit.h"
#include "platform/ui_qt/layout_check.h"
#include "platform/ui_qt/text_fit.h"
#include "tests/platform/ui_qt/am_bildschirm.h"
#include "tests/platform/ui_qt/in_schrift.h"
#include "tests/tools/kelf/kelf_aufruf.h"

namespace fs = std::filesystem;

namespace {

using kelf::system::CKelfDlgSystem;
using qttest::Klicke;
using qttest::WennDialogOffen;

class TabellenLesbar : public qttest::InSchrift<qttest::AmBildschirm> {
protected:
    fs::path Daten(const std::string& name) { return Testdaten(fs::path("platform/ui_qt/data") / name); }
    // What the layout walk finds at the control: cut cells and entries, sideways scrolling.
    std::vector<std::string> Befunde(int tab, int id) {
        std::vector<std::string> out;
        const QString name = QString("ctl%1").arg(id);
        for (const ui_qt::LayoutFinding& f : ui_qt::CheckLayout(*frame_))
            if (f.what.contains(name + ":")) out.push_back(f.what.toStdString());
        EXPECT_NE(Control(tab, id), nullptr) << id;
        return out;
    }
    QTableWidget* Tabelle(int id) { return qobject_cast<QTableWidget*>(Control(kTabSystem, id)); }
};

// A typed value in cell (zeile, spalte), ended with the key: a click and a double click open the editor.
void TippeInZelle(QTableWidget& tabelle, int zeile, int spalte, const QString& text, Qt::Key ende) {
    const QPoint p = tabelle.visualRect(tabelle.model()->index(zeile, spalte)).center();
    QTest::mouseClick(tabelle.viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(tabelle.viewport(), Qt::LeftButton, {}, p);
    QApplication::processEvents();
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(editor != nullptr && tabelle.isAncestorOf(editor))
        << "no editor opened in cell " << zeile << "/" << spalte;
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, ende);
}

std::string Art(QTableWidget* t, int zeile) {
    const QTableWidgetItem* item = t == nullptr ? nullptr : t->item(zeile, 2);
    return item == nullptr ? std::string("(keine Spalte 2)") : item->text().toStdString();
}

// The two fields of zwei_felder.qxx: plates 1 and 2, hole 3 (lines 8 to 11) in plate 2.
TEST_P(TabellenLesbar, SystemTablesShowEveryColumnAndTellAHoleFromAPlate) {
    Oeffne(Daten("zwei_felder.qxx"));
    Reiter(kTabSystem);
    for (const int id :
         {CKelfDlgSystem::IDC_GRID_PUNKT, CKelfDlgSystem::IDC_GRID_LINIE, CKelfDlgSystem::IDC_GRID_REGION}) {
        EXPECT_EQ(Befunde(kTabSystem, id), std::vector<std::string>{});
        QTableWidget* t = Tabelle(id);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->horizontalScrollBar()->maximum(), 0) << id << " scrolls sideways";
    }
    QTableWidget* bereiche = Tabelle(CKelfDlgSystem::IDC_GRID_REGION);
    ASSERT_NE(bereiche, nullptr);
    ASSERT_EQ(bereiche->rowCount(), 5);  // titles, three regions, the entry row
    EXPECT_EQ(Art(bereiche, 1), "Platte");
    EXPECT_EQ(Art(bereiche, 2), "Platte");
    EXPECT_EQ(Art(bereiche, 3), "Loch");

    // The hole deleted by the Delete key (answered yes), then typed in again and answered "Loch".
    ui::MessageService::instance().queueAnswer(ui::MsgAnswer::Yes);
    Klicke(bereiche->viewport(), bereiche->visualRect(bereiche->model()->index(3, 0)).center());
    QTest::keyClick(bereiche, Qt::Key_Delete);
    screen_->SyncAll();
    ASSERT_EQ(dlg_->Model().GetRegion(3), nullptr) << Meldungen();
    ASSERT_EQ(bereiche->rowCount(), 4);
    // A click on the check box's square, where the user ticks it.
    QWidget* manuell = Control(kTabSystem, CKelfDlgSystem::IDC_MANUELL);
    ASSERT_NE(manuell, nullptr);
    Klicke(manuell, QPoint(8, manuell->height() / 2));
    ASSERT_TRUE(dynamic_cast<CKelfDlgSystem*>(dlg_->Seite(kTabSystem))->ManuelleEingabe());
    screen_->SyncAll();
    TippeInZelle(*bereiche, 3, 0, "3", Qt::Key_Tab);
    screen_->SyncAll();
    bool gefragt = false;
    WennDialogOffen([&](QDialog& d) {
        for (QPushButton* b : d.findChildren<QPushButton*>())
            if (b->text() == "Loch") {
                gefragt = true;
                return Klicke(b);
            }
        d.reject();
    });
    TippeInZelle(*bereiche, 3, 1, "8,9,10,11", Qt::Key_Return);
    screen_->SyncAll();
    EXPECT_TRUE(gefragt) << "no question plate or hole";
    const CKelfRegion* loch = dlg_->Model().GetRegion(3);
    ASSERT_NE(loch, nullptr) << Meldungen();
    EXPECT_TRUE(loch->IstLoch());
    EXPECT_EQ(Art(bereiche, 3), "Loch");
    EXPECT_EQ(Art(bereiche, 1), "Platte");
    EXPECT_EQ(Befunde(kTabSystem, CKelfDlgSystem::IDC_GRID_REGION), std::vector<std::string>{});
}

// The bundled example's loads, one with a long text ("Nutzlast mit Trennwandzuschlag"): every column
// of the loads table and of the load cases' actions shows without scrolling sideways.
TEST_P(TabellenLesbar, LoadsTableShowsEveryColumn) {
    Oeffne(Kopie("lasten.qxx"));
    Reiter(kTabBelastung);
    for (const int id : {CKelfDlgLasten::IDC_LASTEN_GRID, CKelfDlgLasten::IDC_LASTFALL_GRID}) {
        EXPECT_EQ(Befunde(kTabBelastung, id), std::vector<std::string>{});
        auto* t = qobject_cast<QTableWidget*>(Control(kTabBelastung, id));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->horizontalScrollBar()->maximum(), 0) << id << " scrolls sideways";
    }
}

// mit_einwirkungen.qxx with one more combination of ten load cases, as EC2 forms it for a slab of many
// imposed loads: wider than the list at either font.
TEST_P(TabellenLesbar, CombinationFormulasStandWholeInTheirList) {
    const fs::path pos = Daten("mit_einwirkungen.qxx");
    const std::string lang =
        "1,35*(1)+1,35*(2)+1,50*(3)+1,50*0,70*(4)+1,50*0,70*(5)+1,50*0,70*(6)+1,50*0,70*(7)+1,50*0,50*(8)+"
        "1,50*0,60*(9)+1,50*0,60*(10)";
    {
        CKelfData d;
        ASSERT_TRUE(kelftest::LiesPosition(d, pos));
        ASSERT_GE(d.Kollektive.size(), 4u);
        d.Kollektive.push_back({lang, "Ed", 1});
        ASSERT_TRUE(kelftest::SchreibePosition(d, pos));
    }
    Oeffne(pos);
    Reiter(kTabBelastung);
    auto* liste = qobject_cast<QListWidget*>(Control(kTabBelastung, CKelfDlgLasten::IDC_KOLLEKTIVE));
    auto* modell = dlg_->Seite(kTabBelastung)->GetControl<ui::ListBox>(CKelfDlgLasten::IDC_KOLLEKTIVE);
    ASSERT_NE(liste, nullptr);
    ASSERT_NE(modell, nullptr);
    ASSERT_EQ(liste->count(), modell->GetCount());
    const int letzter = liste->count() - 1;
    ASSERT_EQ(modell->GetText(letzter), "LK[" + std::to_string(letzter) + "],Ed = " + lang);

    EXPECT_EQ(Befunde(kTabBelastung, CKelfDlgLasten::IDC_KOLLEKTIVE), std::vector<std::string>{});
    EXPECT_EQ(liste->horizontalScrollBar()->maximum(), 0) << "the list scrolls sideways";
    const QFontMetrics fm = liste->fontMetrics();
    const int raum = ui_qt::ListTextRoom(*liste);
    for (int i = 0; i < liste->count(); ++i) {
        const QString text = liste->item(i)->text();
        // The entry read line by line is the model's entry: nothing left out, nothing cut.
        QString gelesen;
        for (const QString& zeile : text.split(u'\n')) {
            const int breite = fm.horizontalAdvance(zeile);
            EXPECT_LE(breite + ui_qt::TextReserve(fm, breite), raum) << zeile.toStdString();
            gelesen += zeile.trimmed();
        }
        std::string erwartet = modell->GetText(i);
        if (text.contains(u'\n')) std::erase(erwartet, ' ');
        if (text.contains(u'\n')) gelesen.remove(u' ');
        EXPECT_EQ(gelesen.toStdString(), erwartet);
    }
    // The long entry takes more lines; a click on its last line chooses it.
    const QRect r = liste->visualItemRect(liste->item(letzter));
    EXPECT_TRUE(liste->item(letzter)->text().contains(u'\n'));
    EXPECT_GE(r.height(), 2 * fm.height()) << liste->item(letzter)->text().toStdString();
    liste->scrollToItem(liste->item(letzter));
    const QRect sichtbar = liste->visualItemRect(liste->item(letzter));
    Klicke(liste->viewport(), QPoint(sichtbar.center().x(), sichtbar.bottom() - fm.height() / 2));
    screen_->SyncAll();
    EXPECT_EQ(modell->GetCurSel(), letzter);
}

INSTANTIATE_TEST_SUITE_P(Schrift, TabellenLesbar, ::testing::Values(0, 11), qttest::SchriftName);

}  // namespace
