/*
 * Works grid context menus with synthetic Qt events, a right click on a cell and then keys to the
 * popup, and collects what went wrong as texts in `befunde`. The right click returns only once its
 * menu has closed, so whatever answers the menu or a dialog behind it must run from a timer armed
 * beforehand: MenueWahl for the menu, DialogWache for modal windows. BildschirmMenues plays a
 * fixed list of steps on the position, where a step builds on the rows the earlier ones left.
 * PruefeDialogGitter opens menus only to compare their entries with the grid's own list, and
 * FuelleUebernahme fills the take-over dialog without any mouse or key events.
 */
#include "host/bildschirm_menues.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QStringList>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "chapters/belastung/kelf_dlg_lasten.h"
#include "chapters/belastung/kelf_dlg_lasten_grid.h"
#include "chapters/vortext/dlg_import_val.h"
#include "chapters/vortext/dlg_var_def.h"
#include "dialogs/kapitel_register.h"
#include "foundation/grid/typed_grid_ctrl.h"
#include "host/kelf_dlg.h"
#include "platform/ui/dialog.h"
#include "platform/ui/tab_ctrl.h"
#include "platform/ui_qt/host_frame.h"
#include "platform/ui_qt/mirror.h"
#include "platform/ui_qt/screen.h"

namespace {

// Waits by processing events instead of sleeping, so the timers of MenueWahl and DialogWache keep
// ticking and pending paints get done. A handler that runs a loop of its own can make the wait
// longer than `ms`.
void Warte(int ms) {
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Depth first: a child is tested before its own descendants and the first match wins; `w` itself
// is not tested. Ids repeat between chapters, so pass the chapter's page, not the whole dialog.
ui::Window* Finde(ui::Window& w, int id) {
    for (ui::Window* kind : w.Children()) {
        if (kind->GetDlgCtrlID() == id) return kind;
        if (ui::Window* tief = Finde(*kind, id)) return tief;
    }
    return nullptr;
}

struct Schritt {
    int kapitel, grid, zeile, spalte;
    const char* eintrag;  // "Format\\Fett": the submenu, then its entry; "!Text": the menu must not offer it
    const char* dialog;   // the dialog the entry opens (left with Cancel), or none
};

// On variables [Erste (a), Zweite (b), Dritte (heading)] every entry of the variable grid once; the rows
// end as [Zweite, the copy of Erste (bold, 12 pt, 3 decimals), Erste]. Then the loads grid's take-over: not
// offered on the self weight (its value is not for input), offered and opening its dialog on the next load.
std::vector<Schritt> Schritte() {
    constexpr int V = DlgVarDef::IDC_GRID;
    // Row numbers count the header as row 0 and refer to the order left by the step above, shown
    // in the trailing comments (E' is the copy of E). Moving, dropping or adding a step therefore
    // shifts the target of those after it.
    return {
        {kTabVortext, V, 1, 1, "Zeile kopieren", nullptr},                // E E' Z D
        {kTabVortext, V, 2, 1, "Format\\Fett", nullptr},                  // E' bold
        {kTabVortext, V, 2, 1, "Schriftgrad\\12", nullptr},               // E' 12 pt
        {kTabVortext, V, 2, 3, "Nachkommastellen\\3", nullptr},           // E' 3 decimals
        {kTabVortext, V, 3, 1, "Zeile nach oben schieben", nullptr},      // E Z E' D
        {kTabVortext, V, 4, 1, "Zeile an den Anfang schieben", nullptr},  // D E Z E'
        {kTabVortext, V, 1, 1, "Zeile nach unten schieben", nullptr},     // E D Z E'
        {kTabVortext, V, 1, 1, "Zeile ans Ende schieben", nullptr},       // D Z E' E
        {kTabVortext, V, 1, 0, "Zeile löschen", nullptr},                 // Z E' E
        {kTabBelastung, CKelfDlgLasten::IDC_LASTEN_GRID, 1, CKelfDlgLastenGrid::kPza, "!Lastübernahme",
         nullptr},
        {kTabBelastung, CKelfDlgLasten::IDC_LASTEN_GRID, 2, CKelfDlgLastenGrid::kPza, "Lastübernahme",
         "DlgSimpleImportVal"},
    };
}

// Picks the entry of the menu that opens next by the keyboard, level by level; closes the menu when an
// entry is missing.
class MenueWahl {
public:
    // An empty path closes the menu without a choice.
    explicit MenueWahl(const QString& pfad) : teile_(pfad.isEmpty() ? QStringList() : pfad.split(u'\\')) {
        QObject::connect(&uhr_, &QTimer::timeout, [this] { Tick(); });
        uhr_.start(30);
    }
    // Set before the deciding key is sent: the key may start a nested event loop in which the
    // timer ticks on, and the choice must not be made twice.
    bool gewaehlt = false;
    // Stays false when no menu came up, which callers report as a finding of its own.
    bool geoeffnet = false;
    QString fehlt;                 // the part of the path the menu did not offer
    QStringList angeboten;         // the entries of the menu's top level
    QStringList angebotenZuletzt;  // those of the level where an entry was missing

private:
    void Taste(QWidget* an, int taste) {
        QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier);
        QApplication::sendEvent(an, &druck);
        QKeyEvent los(QEvent::KeyRelease, taste, Qt::NoModifier);
        QApplication::sendEvent(an, &los);
    }
    // Makes one move per tick. For "Format\Fett" a tick activates "Format"; a later one sees the
    // submenu titled "Format" in front, raises stufe_ to 1 and activates "Fett"; the next presses
    // Return.
    void Tick() {
        auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menue == nullptr || gewaehlt || !fehlt.isEmpty()) return;
        // A submenu opens by itself once its entry is active.
        if (stufe_ + 1 < teile_.size() && menue->title() == teile_.value(stufe_)) ++stufe_;
        // Only the first menu seen is the top level; a submenu reached later must not add to the
        // list.
        if (!geoeffnet)
            for (const QAction* a : menue->actions())
                if (!a->isSeparator()) angeboten.push_back(a->text());
        geoeffnet = true;
        if (teile_.isEmpty()) {
            gewaehlt = true;
            Taste(menue, Qt::Key_Escape);
            return;
        }
        QAction* ziel = nullptr;
        for (QAction* a : menue->actions())
            if (!a->isSeparator() && a->text() == teile_.value(stufe_)) ziel = a;
        // The popups must be closed here, or the right click that opened the menu would never
        // return. They go from the innermost outwards, with five attempts at most, so that a popup
        // that stays open cannot trap the loop.
        if (ziel == nullptr) {
            fehlt = teile_.value(stufe_);
            for (const QAction* a : menue->actions())
                if (!a->isSeparator()) angebotenZuletzt.push_back(a->text());
            for (int i = 0; i < 5 && QApplication::activePopupWidget() != nullptr; ++i)
                QApplication::activePopupWidget()->close();
            return;
        }
        // Right and Return act on the menu's active entry, so the entry is activated first and the
        // key waits for a later tick.
        if (menue->activeAction() != ziel) {
            menue->setActiveAction(ziel);
            return;
        }
        if (stufe_ + 1 < teile_.size()) {
            // Into the submenu, which then is the active popup.
            if (ziel->menu() != nullptr && !ziel->menu()->isVisible()) Taste(menue, Qt::Key_Right);
            return;
        }
        gewaehlt = true;
        Taste(menue, Qt::Key_Return);
    }

    QStringList teile_;
    // Index into teile_ of the part looked for in the menu in front; 0 is the top level.
    int stufe_ = 0;
    QTimer uhr_;
};

// A desktop's right click on a cell of a grid's table: the press, then the context-menu event the window
// system sends with it (it returns when the menu closed), then the release.
void Rechtsklick(QTableWidget& tabelle, int zeile, int spalte) {
    // Scrolled into view first, because the cell's rectangle is in viewport coordinates and the
    // click must land inside the viewport.
    tabelle.scrollTo(tabelle.model()->index(zeile, spalte));
    const QPoint bei = tabelle.visualRect(tabelle.model()->index(zeile, spalte)).center();
    QWidget* flaeche = tabelle.viewport();
    const QPoint global = flaeche->mapToGlobal(bei);
    QMouseEvent druck(QEvent::MouseButtonPress, bei, global, Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(flaeche, &druck);
    QContextMenuEvent rechts(QContextMenuEvent::Mouse, bei, global);
    QApplication::sendEvent(flaeche, &rechts);
    // By the time of a release the button is no longer held, hence NoButton as the button state.
    QMouseEvent los(QEvent::MouseButtonRelease, bei, global, Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(flaeche, &los);
}

// Judges every modal window that opens while a step runs and leaves it with Cancel (a message box with
// its default).
class DialogWache {
public:
    // `pruefe` is kept by reference, so it must be a std::function that outlives this object; a
    // lambda passed directly would become a temporary that is gone after the constructor.
    DialogWache(ui_qt::Screen& screen, const std::function<void(QWidget&, const QString&)>& pruefe)
        : screen_(screen), pruefe_(pruefe) {
        QObject::connect(&uhr_, &QTimer::timeout, [this] { Tick(); });
        uhr_.start(100);
    }
    QString name;
    QStringList gesehen;  // dialog classes, "Meldung: TEXT" for message boxes

private:
    void Tick() {
        QWidget* modal = QApplication::activeModalWidget();
        // Warte below lets this timer tick again while the same window is still open; zuletzt_
        // keeps it from being handled twice. As a QPointer it turns null when the window is
        // destroyed, so a new window at the same address still counts as new.
        if (modal == nullptr || !modal->isVisible() || modal == zuletzt_) return;
        zuletzt_ = modal;
        ui::Dialog* d = screen_.ModalDialog(modal);
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            gesehen.push_back(QStringLiteral("Meldung: ") + box->text());
            if (box->defaultButton() != nullptr)
                box->defaultButton()->click();
            else
                box->reject();
            return;
        }
        // This name is compared with Schritt::dialog and ends the picture's name, as in
        // "1280x800-menue-11-DlgSimpleImportVal".
        const QString klasse =
            d != nullptr ? QString::fromLatin1(d->GetRuntimeClassName()) : QStringLiteral("Fenster");
        gesehen.push_back(klasse);
        screen_.SyncAll();
        Warte(150);
        screen_.SyncAll();
        pruefe_(*modal, name + QStringLiteral("-") + klasse);
        // The dialog may have ended while events were processed above, so it is asked again before
        // Cancel is clicked.
        if (d != nullptr && ui::IsWindow(d) && !d->IsEnded())
            d->ClickCancel();
        else if (auto* q = qobject_cast<QDialog*>(modal))
            q->reject();
        screen_.SyncAll();
    }

    ui_qt::Screen& screen_;
    const std::function<void(QWidget&, const QString&)>& pruefe_;
    QPointer<QWidget> zuletzt_;
    QTimer uhr_;
};

}  // namespace

// Parts are compared whole and without trimming: "kapitel,menues" counts, "kapitel, menues" does
// not. Unset means false.
bool BildschirmMenuesSpeichern() {
    const char* v = std::getenv("KELF_SCREEN_PARTS");
    const QStringList teile = QString::fromUtf8(v == nullptr ? "" : v).split(u',');
    return teile.contains(QStringLiteral("menues"));
}

void BildschirmMenues(ui_qt::Screen& screen, ui_qt::HostFrame& frame, CKelfDlg& dlg, const QString& groesse,
                      const std::function<void(QWidget&, const QString&)>& pruefe,
                      std::vector<QString>& befunde) {
    ui::TabCtrl* tabs = dlg.Tabs();
    DialogWache wache(screen, pruefe);
    // Counts skipped steps too, so a step keeps its number in names and findings whatever happened
    // before it.
    int nummer = 0;
    for (const Schritt& s : Schritte()) {
        const QString eintrag = QString::fromUtf8(s.eintrag);
        const QString name =
            QStringLiteral("%1-menue-%2").arg(groesse).arg(++nummer, 2, 10, QLatin1Char('0'));
        const QString wer = QStringLiteral("%1 (Kapitel %2, Tabelle %3, Zeile %4, Spalte %5, \"%6\")")
                                .arg(name)
                                .arg(s.kapitel)
                                .arg(s.grid)
                                .arg(s.zeile)
                                .arg(s.spalte)
                                .arg(eintrag);
        if (tabs != nullptr)
            frame.View().Input(tabs,
                               [&s](ui::Window& t) { static_cast<ui::TabCtrl&>(t).ClickTab(s.kapitel); });
        screen.SyncAll();
        Warte(100);
        CKelfDlgBase* seite = dlg.Seite(s.kapitel);
        auto* grid = seite == nullptr ? nullptr : dynamic_cast<CTypedGridCtrl*>(Finde(*seite, s.grid));
        auto* tabelle = grid == nullptr ? nullptr : qobject_cast<QTableWidget*>(frame.View().WidgetOf(grid));
        // A null page, grid or widget from the lookups above ends here as one finding. Skipping a
        // step also leaves the rows of later steps on the same grid different from what they count
        // on.
        if (tabelle == nullptr || !tabelle->isVisible() || s.zeile >= tabelle->rowCount()) {
            befunde.push_back(wer + QStringLiteral(": die Tabelle oder ihre Zeile ist nicht zu sehen"));
            continue;
        }
        wache.name = name;
        wache.gesehen.clear();
        // For a "!" step the empty path makes MenueWahl open the menu, note its entries and close
        // it with Escape; the text after "!" must then be absent from them.
        const bool verboten = eintrag.startsWith(u'!');
        // Must exist before the right click, which blocks until this object's timer has closed the
        // menu.
        MenueWahl wahl(verboten ? QString() : eintrag);
        Rechtsklick(*tabelle, s.zeile, s.spalte);
        screen.SyncAll();
        // Gives DialogWache, which looks every 100 ms, time to find and leave a window that opens
        // only after the menu has closed.
        Warte(300);
        screen.SyncAll();
        if (!wahl.geoeffnet)
            befunde.push_back(wer + QStringLiteral(": kein Menü geöffnet"));
        else if (verboten && wahl.angeboten.contains(eintrag.mid(1)))
            befunde.push_back(wer +
                              QStringLiteral(": das Menü bietet den Eintrag an, wo er nichts tun kann"));
        else if (!wahl.fehlt.isEmpty())
            befunde.push_back(wer + QStringLiteral(": das Menü bietet \"%1\" nicht an (nur %2)")
                                        .arg(wahl.fehlt, wahl.angebotenZuletzt.join(QStringLiteral(", "))));
        for (const QString& g : wache.gesehen)
            if (g.startsWith(QLatin1String("Meldung: "))) befunde.push_back(wer + QStringLiteral(": ") + g);
        if (s.dialog != nullptr && !wache.gesehen.contains(QString::fromLatin1(s.dialog)))
            befunde.push_back(
                wer + QStringLiteral(": der Dialog %1 wurde nicht geöffnet (nur %2)")
                          .arg(QString::fromLatin1(s.dialog), wache.gesehen.join(QStringLiteral(", "))));
        if (tabelle->rowCount() != grid->GetRowCount())
            befunde.push_back(wer + QStringLiteral(": die Tabelle zeigt %1 Zeilen, ihr Gitter hat %2")
                                        .arg(tabelle->rowCount())
                                        .arg(grid->GetRowCount()));
        pruefe(frame, name);
    }
}

void PruefeDialogGitter(ui_qt::Screen& screen, ui::Dialog& dialog, QWidget& fenster, const QString& name,
                        std::vector<QString>& befunde) {
    for (QTableWidget* tabelle : fenster.findChildren<QTableWidget*>()) {
        if (!tabelle->isVisible() || !tabelle->objectName().startsWith(QLatin1String("ctl"))) continue;
        auto* grid = dynamic_cast<CTypedGridCtrl*>(Finde(dialog, tabelle->objectName().mid(3).toInt()));
        if (grid == nullptr || grid->GetRowCount() <= grid->GetFixedRowCount()) continue;
        const int zeile = grid->GetFixedRowCount();
        // The first column that is not fixed, or the last one when all are: with 2 fixed of 2
        // columns, min(2, 1) gives 1.
        const int spalte = std::min(grid->GetFixedColumnCount(), grid->GetColumnCount() - 1);
        QStringList erwartet;
        for (const CCellMenuEntry& e : grid->GetContextMenuItems()) {
            // Reduces an entry to its top level, since only that is visible without opening
            // submenus: "Format\Fett" becomes "Format", and a text without a backslash stays
            // whole. Several entries of one submenu count once.
            const QString oben = QString::fromStdString(e.text.substr(0, e.text.find('\\')));
            if (e.Contains(zeile, spalte) && !oben.contains(QLatin1String("Separator")) &&
                !erwartet.contains(oben))
                erwartet.push_back(oben);
        }
        if (erwartet.isEmpty()) continue;
        // The braces matter: with QString() this line would declare a function instead of creating
        // the object.
        MenueWahl wahl(QString{});
        Rechtsklick(*tabelle, zeile, spalte);
        screen.SyncAll();
        const QString wer = QStringLiteral("%1: %2 Zeile %3").arg(name, tabelle->objectName()).arg(zeile);
        if (!wahl.geoeffnet) {
            befunde.push_back(wer + QStringLiteral(": kein Menü auf einen Rechtsklick"));
            continue;
        }
        // Compares in one direction: a missing entry is a finding, an extra one is not.
        for (const QString& e : erwartet)
            if (!wahl.angeboten.contains(e))
                befunde.push_back(wer + QStringLiteral(": das Menü bietet \"%1\" nicht an (nur %2)")
                                            .arg(e, wahl.angeboten.join(QStringLiteral(", "))));
    }
}

bool FuelleUebernahme(ui::Dialog& dialog, const std::string& quelle) {
    auto* d = dynamic_cast<DlgImportVal*>(&dialog);
    if (d == nullptr) return false;
    bool da = false;
    for (int i = 0; i < d->Liste().GetItemCount(); ++i) da = da || d->Liste().GetItemText(i, 0) == quelle;
    // An unknown name returns before anything in the dialog is changed.
    if (!da) return false;
    d->SelectPosition(quelle);
    bool genommen = false;
    for (ui::HTREEITEM h = d->Tree().GetChildItem(ui::TVI_ROOT); h != 0;
         h = d->Tree().GetNextSiblingItem(h)) {
        d->Tree().SelectItem(h);
        d->OnNehmen();
        genommen = true;
    }
    // Needs both a top item that was taken and records in the dialog's grid; an empty tree gives
    // false.
    return genommen && !d->Grid().records.empty();
}
