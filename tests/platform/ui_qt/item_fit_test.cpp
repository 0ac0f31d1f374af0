// Entries of lists, list controls and drop lists that are wider than their control: the check finds the
// ones nobody can read whole, and the adapter gives every cut entry its whole text as tooltip.
#include "platform/ui_qt/item_fit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QListWidget>
#include <QTreeWidget>

#include "platform/ui/controls.h"
#include "platform/ui_qt/layout_check.h"
#include "platform/ui_qt/mirror.h"
#include "platform/ui_qt/screen.h"
#include "tests/platform/ui_qt/qt_anwendung.h"

namespace {

constexpr char kLang[] = "LK[12],Ed,perm = 1,00*(1)+0,30*(2)+0,30*(3)";

int Unlesbar(const QWidget& fenster) {
    int n = 0;
    for (const ui_qt::LayoutFinding& f : ui_qt::CheckLayout(fenster))
        if (f.what.contains(QStringLiteral("ohne Schiebeleiste und Tooltip"))) ++n;
    return n;
}

// Qt's own widgets, without the adapter: a cut entry is a finding until it scrolls sideways or has its
// whole text as tooltip; a short entry never is.
TEST(ItemFit, ACutEntryIsUnreadableWithoutSidewaysScrollingOrTooltip) {
    qttest::App();
    QWidget fenster;
    fenster.resize(400, 300);
    QListWidget liste(&fenster);
    liste.setObjectName(QStringLiteral("ctl1"));
    liste.setGeometry(5, 5, 120, 100);
    liste.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liste.addItems({QStringLiteral("LK[1]"), QString::fromUtf8(kLang)});
    QComboBox box(&fenster);
    box.setObjectName(QStringLiteral("ctl2"));
    box.setGeometry(5, 120, 120, 24);
    box.addItems({QStringLiteral("alle"), QString::fromUtf8(kLang)});
    QTreeWidget spalten(&fenster);
    spalten.setObjectName(QStringLiteral("ctl3"));
    spalten.setGeometry(5, 150, 300, 100);
    spalten.setColumnCount(2);
    spalten.setColumnWidth(0, 80);
    spalten.setRootIsDecorated(false);
    auto* zeile = new QTreeWidgetItem(&spalten);
    zeile->setText(0, QString::fromUtf8(kLang));  // elided by its column
    zeile->setText(1, QStringLiteral("kN"));
    fenster.show();
    EXPECT_EQ(Unlesbar(fenster), 3);

    liste.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    liste.doItemsLayout();
    EXPECT_EQ(Unlesbar(fenster), 2);
    ui_qt::TipCutItems(box);
    ui_qt::TipCutItems(spalten);
    EXPECT_EQ(Unlesbar(fenster), 0);
    EXPECT_EQ(zeile->toolTip(0), QString::fromUtf8(kLang));
    EXPECT_TRUE(zeile->toolTip(1).isEmpty());
    EXPECT_TRUE(box.itemData(0, Qt::ToolTipRole).toString().isEmpty());
}

// A tree of one column without a header (as the adapter shows a tree control): a cut entry stays a finding
// with its tooltip, since such a tree can show it whole by scrolling sideways.
TEST(ItemFit, ACutEntryOfATreeIsUnreadableEvenWithItsTooltip) {
    qttest::App();
    QWidget fenster;
    fenster.resize(400, 300);
    QTreeWidget baum(&fenster);
    baum.setObjectName(QStringLiteral("ctl4"));
    baum.setGeometry(5, 5, 120, 100);
    baum.setHeaderHidden(true);
    baum.setColumnWidth(0, 100);
    auto* eintrag = new QTreeWidgetItem(&baum);
    eintrag->setText(0, QString::fromUtf8(kLang));
    fenster.show();
    ui_qt::TipCutItems(baum);
    ASSERT_EQ(eintrag->toolTip(0), QString::fromUtf8(kLang));
    EXPECT_EQ(Unlesbar(fenster), 1);
    baum.header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    baum.header()->setStretchLastSection(false);
    baum.doItemsLayout();
    QApplication::processEvents();
    EXPECT_EQ(Unlesbar(fenster), 0);
    // Whole once scrolled sideways, but cut where the engineer reads it beside its neighbours.
    const auto seitlich = [&fenster] {
        int n = 0;
        for (const ui_qt::LayoutFinding& f : ui_qt::CheckLayout(fenster))
            if (f.what.contains(QStringLiteral("der Baum zeigt"))) ++n;
        return n;
    };
    EXPECT_EQ(seitlich(), 1);
    baum.resize(400, 100);
    QApplication::processEvents();
    EXPECT_EQ(seitlich(), 0);
}

// A tree of items to tick (the output selection's): an entry deep inside a closed branch is judged as it
// shows once the branch is opened, check box and indentation taken, and told once however often it repeats.
TEST(ItemFit, ACutEntryToTickInAClosedBranchIsAFindingOnce) {
    qttest::App();
    QWidget fenster;
    fenster.resize(600, 300);
    QTreeWidget baum(&fenster);
    baum.setObjectName(QStringLiteral("ctl5"));
    baum.setGeometry(5, 5, 200, 200);
    baum.setHeaderHidden(true);
    baum.header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    baum.header()->setStretchLastSection(false);
    const QString tief = QStringLiteral("Rissnachweis Tabelle extremum pro Bereich");
    for (const char* kapitel : {"Nachweise", "Bewehrung"}) {
        auto* ast = new QTreeWidgetItem(&baum, {QString::fromUtf8(kapitel)});
        ast->setCheckState(0, Qt::Checked);
        auto* zweig = new QTreeWidgetItem(ast, {QStringLiteral("Rissnachweis")});
        zweig->setCheckState(0, Qt::Unchecked);
        auto* blatt = new QTreeWidgetItem(zweig, {tief});
        blatt->setCheckState(0, Qt::Unchecked);
    }
    fenster.show();
    QApplication::processEvents();
    const auto befunde = [&fenster, &tief] {
        int n = 0;
        for (const ui_qt::LayoutFinding& f : ui_qt::CheckLayout(fenster))
            if (f.what.contains(tief) && f.what.contains(QStringLiteral("der Baum zeigt"))) ++n;
        return n;
    };
    EXPECT_EQ(befunde(), 1);
    // Wide enough for the text beside three indentations and the check box.
    baum.resize(baum.fontMetrics().horizontalAdvance(tief) + 4 * baum.indentation() + 60, 200);
    QApplication::processEvents();
    EXPECT_EQ(befunde(), 0);
}

// Through the adapter: a narrow list box of the layer shows its long entry with the whole text as
// tooltip, and drops the tooltip once the list is wide enough.
TEST(ItemFit, TheAdaptersListGivesACutEntryItsWholeTextAsTooltip) {
    qttest::App();
    ui_qt::Screen screen{ui_qt::HostServices{}};
    ui::Window host;
    ASSERT_TRUE(host.CreateWindow(nullptr, 0, "", {0, 0, 400, 200}, ui::WS_VISIBLE));
    ui::ListBox liste;
    ASSERT_TRUE(liste.CreateWindow(&host, 10, "", {5, 5, 80, 120}, ui::WS_VISIBLE));
    liste.AddString("LK[1]");
    liste.AddString(kLang);
    QWidget holder;
    ui_qt::Mirror& mirror = screen.Show(host, &holder);
    holder.show();
    auto* qliste = qobject_cast<QListWidget*>(mirror.WidgetOf(&liste));
    ASSERT_NE(qliste, nullptr);
    EXPECT_EQ(qliste->item(1)->toolTip(), QString::fromUtf8(kLang));
    EXPECT_TRUE(qliste->item(0)->toolTip().isEmpty());
    EXPECT_EQ(Unlesbar(holder), 0);

    liste.MoveWindow({5, 5, 395, 120});
    screen.SyncAll();
    EXPECT_TRUE(qliste->item(1)->toolTip().isEmpty());
    screen.Forget(mirror);
}

}  // namespace
