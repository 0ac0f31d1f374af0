#include "host/bildschirm_probe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "chapters/ausgabe/kelf_dlg_ausgabe.h"
#include "chapters/durchstanz/kelf_dlg_purn.h"
#include "chapters/durchstanz/kelf_dlg_purn_grid.h"
#include "chapters/ergebnisse/kelf_dlg_ergebnisse.h"
#include "chapters/ergebnisse/kelf_dlg_ergebnisse_grid.h"
#include "dialogs/kapitel_register.h"
#include "dialogs/kelf_vorschau.h"
#include "host/auswahl_eingabe.h"
#include "host/bildschirm_dialoge.h"
#include "host/bildschirm_menues.h"
#include "host/kelf_dlg.h"
#include "host/seiten_skript_exports.h"
#include "host/zellen_eingabe.h"
#include "model/kelf_data.h"
#include "model/kelf_norm_tabelle.h"
#include "platform/ui/tab_ctrl.h"
#include "platform/ui/tree_ctrl.h"
#include "platform/ui_qt/graph_widget.h"
#include "platform/ui_qt/host_frame.h"
#include "platform/ui_qt/item_fit.h"
#include "platform/ui_qt/label_check.h"
#include "platform/ui_qt/layout_check.h"
#include "platform/ui_qt/mirror.h"
#include "platform/ui_qt/rtf_view.h"
#include "platform/ui_qt/screen.h"
#include "platform/ui_qt/text_fit.h"

namespace {

// The output page's button that calculates and shows the report.
constexpr int kNeuBerechnen = 10003;

struct Groesse {
    int breite, hoehe;
};

std::vector<Groesse> Groessen() {
    const char* v = std::getenv("KELF_SCREEN_SIZES");
    const std::string text = v != nullptr && *v != '\0' ? v : "1280x800,1920x1080";
    std::vector<Groesse> out;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t ende = std::min(text.find(',', start), text.size());
        const std::string teil = text.substr(start, ende - start);
        const std::size_t x = teil.find('x');
        if (x != std::string::npos) {
            const int b = std::atoi(teil.substr(0, x).c_str()), h = std::atoi(teil.substr(x + 1).c_str());
            if (b > 0 && h > 0) out.push_back({b, h});
        }
        start = ende + 1;
    }
    return out;
}

// The parts of the probe named in KELF_SCREEN_PARTS (default: the chapters).
bool Teil(const char* name) {
    const char* v = std::getenv("KELF_SCREEN_PARTS");
    const std::string text = v != nullptr && *v != '\0' ? v : "kapitel";
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t ende = std::min(text.find(',', start), text.size());
        if (text.compare(start, ende - start, name) == 0) return true;
        start = ende + 1;
    }
    return false;
}

// Lets the window settle: queued layouts, the screen's sync ticks and paints.
void Warte(int ms) {
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// A modal window left open by a state change: closed and reported.
class ModalWache {
public:
    explicit ModalWache(std::vector<QString>& meldungen) : befunde_(meldungen) {
        QObject::connect(&uhr_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || !an) return;
            QString text = modal->windowTitle();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) text += QStringLiteral(": ") + box->text();
            befunde_.push_back(QStringLiteral("%1: modales Fenster geöffnet (%2)").arg(zustand, text));
            if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
        });
        uhr_.start(400);
    }
    QString zustand;
    bool an = true;  // off while the dialogs are walked: they judge and close their own

private:
    std::vector<QString>& befunde_;
    QTimer uhr_;
};

// The 3D page: a scene is drawn (not a blank page), and a drag with the mouse turns it.
void Ziehe3D(QWidget* grafik, const QString& groesse, const std::string& ordner,
             std::vector<QString>& befunde) {
    if (grafik == nullptr) return;
    const QImage vorher = grafik->grab().toImage();
    int farbig = 0;
    for (int y = 0; y < vorher.height(); y += 4)
        for (int x = 0; x < vorher.width(); x += 4)
            if (vorher.pixel(x, y) != qRgb(255, 255, 255) && qGray(vorher.pixel(x, y)) < 200) ++farbig;
    if (farbig * 16 < vorher.width() * vorher.height() / 100)
        befunde.push_back(groesse + QStringLiteral("-vorschau-2: die 3D-Ansicht zeigt keine Szene"));
    const QPointF mitte(grafik->width() / 2.0, grafik->height() / 2.0);
    const auto maus = [grafik](QEvent::Type typ, QPointF an, Qt::MouseButtons knoepfe) {
        QMouseEvent e(typ, an, grafik->mapToGlobal(an), Qt::LeftButton, knoepfe, Qt::NoModifier);
        QApplication::sendEvent(grafik, &e);
    };
    maus(QEvent::MouseButtonPress, mitte, Qt::LeftButton);
    for (int i = 1; i <= 8; ++i) maus(QEvent::MouseMove, mitte + QPointF(10.0 * i, 4.0 * i), Qt::LeftButton);
    maus(QEvent::MouseButtonRelease, mitte + QPointF(80.0, 32.0), Qt::NoButton);
    Warte(100);
    const QImage nachher = grafik->grab().toImage();
    nachher.save(QString::fromStdString(ordner) + QStringLiteral("/") + groesse +
                 QStringLiteral("-vorschau-2-gedreht.png"));
    if (nachher == vorher)
        befunde.push_back(groesse +
                          QStringLiteral("-vorschau-2: die 3D-Ansicht dreht sich beim Ziehen nicht"));
}

// A chapter page wider than the room the dialog gives it: its right part is reached only by scrolling
// sideways, out of sight while the engineer works on the left.
void PruefeBreite(const QWidget* dialog, const QString& name, std::vector<QString>& befunde) {
    if (dialog == nullptr) return;
    for (const QWidget* seite : dialog->findChildren<QWidget*>(QStringLiteral("seite")))
        if (const QWidget* sicht = seite->parentWidget();
            seite->isVisible() && sicht != nullptr && seite->width() > sicht->width())
            befunde.push_back(name +
                              QStringLiteral(": die Seite ist breiter als ihr Platz (seitlich zu schieben)"));
}

// A chapter page taller than the room the dialog gives it: its lower controls (the punching chapter's
// button that checks the points) lie below the fold, reached only by scrolling down.
void PruefeHoehe(const QWidget* dialog, const QString& name, std::vector<QString>& befunde) {
    if (dialog == nullptr) return;
    for (const QWidget* seite : dialog->findChildren<QWidget*>(QStringLiteral("seite")))
        if (const QWidget* sicht = seite->parentWidget();
            seite->isVisible() && sicht != nullptr && seite->height() > sicht->height())
            befunde.push_back(name + QStringLiteral(": die Seite ist %1 px hoch, ihr Platz %2 (nach unten zu "
                                                    "schieben)")
                                         .arg(seite->height())
                                         .arg(sicht->height()));
}

// The punching chapter's combinations each whole in their list, on as many lines as they take: one cut at
// the list's edge ("Lastkollektiv LK [13],Ed,frequ") reads like its neighbour, and scrolling sideways to
// it hides the entries' numbers.
void PruefeKollektivListe(const QWidget* dialog, const QString& name, std::vector<QString>& befunde) {
    if (dialog == nullptr) return;
    const QString id = QStringLiteral("ctl%1").arg(kelf::durchstanz::CKelfDlgPurn::IDC_KOLLEKTIVE);
    for (const QListWidget* liste : dialog->findChildren<QListWidget*>(id)) {
        if (!liste->isVisible()) continue;
        const QFontMetrics fm = liste->fontMetrics();
        const int raum = ui_qt::ListTextRoom(*liste);
        for (int i = 0; i < liste->count(); ++i)
            for (const QString& zeile : liste->item(i)->text().split(u'\n')) {
                const int breite = fm.horizontalAdvance(zeile);
                if (breite + ui_qt::TextReserve(fm, breite) > raum)
                    befunde.push_back(name + QStringLiteral(": Liste %1: \"%2\" braucht %3 px, hat %4")
                                                 .arg(id, zeile)
                                                 .arg(breite + ui_qt::TextReserve(fm, breite))
                                                 .arg(raum));
            }
    }
}

// The preview beside the chapter takes at least a third of the window's width: a slab drawn in a
// sliver is read by guessing.
void PruefeVorschau(const QWidget* rahmen, const QWidget* vorschau, const QString& name,
                    std::vector<QString>& befunde) {
    if (rahmen == nullptr || vorschau == nullptr || !vorschau->isVisible()) return;
    if (vorschau->width() * 3 < rahmen->width())
        befunde.push_back(name + QStringLiteral(": die Vorschau hat %1 von %2 px, weniger als ein Drittel")
                                     .arg(vorschau->width())
                                     .arg(rahmen->width()));
}

// The share of dark pixels (1/1000) in a sample of the picture: a blank page has none.
int Tinte(const QImage& bild) {
    int dunkel = 0, alle = 0;
    for (int y = 0; y < bild.height(); y += 2)
        for (int x = 0; x < bild.width(); x += 2, ++alle)
            if (qGray(bild.pixel(x, y)) < 128) ++dunkel;
    return alle == 0 ? 0 : dunkel * 1000 / alle;
}

// The output page after "Neu berechnen": the report converted into pages and drawn, not a blank page.
// Its text goes to GROESSE-vorschau-ausgabe.txt.
void PruefeAusgabe(QWidget& rahmen, const QString& groesse, const std::string& ordner,
                   std::vector<QString>& befunde) {
    // The view shown; a sync of the window may build it anew.
    const auto ansicht = [&rahmen]() -> ui_qt::RtfView* {
        // The view has no meta-object of its own: findChildren<RtfView*> would take every widget.
        for (QWidget* w : rahmen.findChildren<QWidget*>())
            if (auto* v = dynamic_cast<ui_qt::RtfView*>(w); v != nullptr && v->isVisible()) return v;
        return nullptr;
    };
    const QString name = groesse + QStringLiteral("-neu-berechnet");
    // The office program converts the report (seconds on a loaded machine); the view then draws
    // its pages in the background.
    const auto fertig = [&]() {
        const ui_qt::RtfView* v = ansicht();
        return v != nullptr && !v->Pending() && (v->PageCount() > 0 || !v->Note().isEmpty());
    };
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < 60000 && !fertig()) Warte(100);
    const auto gezeichnet = [&]() {
        ui_qt::RtfView* v = ansicht();
        return v != nullptr && Tinte(v->grab().toImage()) >= 2;
    };
    while (uhr.elapsed() < 70000 && fertig() && ansicht()->PageCount() > 0 && !gezeichnet()) Warte(100);
    ui_qt::RtfView* v = ansicht();
    if (v == nullptr) {
        befunde.push_back(name + QStringLiteral(": die Vorschau Ausgabe ist nicht zu sehen"));
    } else if (v->PageCount() == 0) {
        befunde.push_back(name +
                          QStringLiteral(": die Vorschau Ausgabe zeigt keinen Bericht (%1)").arg(v->Note()));
    } else {
        if (!gezeichnet())
            befunde.push_back(name + QStringLiteral(": die Vorschau Ausgabe zeigt leere Seiten"));
        std::ofstream text(std::filesystem::path(ordner) / (groesse.toStdString() + "-vorschau-ausgabe.txt"),
                           std::ios::binary | std::ios::trunc);
        text << v->PageText().toStdString();
    }
}

// The control values as they open: the picture of the slab's code and no other, the annex list open only
// for the code with an annex, the exposure classes (minimum values of DIN 1045-1) only for that code.
void PruefeSteuerwerte(const QWidget* seite, const CKelfData& modell, const QString& name,
                       std::vector<QString>& befunde) {
    const kelf::NormEintrag* norm = kelf::NormVonModell(modell.Norm);
    if (seite == nullptr || norm == nullptr) return;
    // Ids repeat between chapters: the page's own controls.
    const auto control = [seite](int id) {
        return seite->findChild<QWidget*>(QStringLiteral("ctl%1").arg(id));
    };
    const int bild = norm->option < 3 ? 14244 + norm->option : norm->anhang == 0 ? 14247 : 14248;
    for (int id = 14244; id <= 14248; ++id) {
        const QWidget* w = control(id);
        const bool sichtbar = w != nullptr && w->isVisible();
        if (sichtbar != (id == bild))
            befunde.push_back(
                name + QStringLiteral(": Steuerwerte mit der Norm %1: das Bild %2 ist %3")
                           .arg(QString::fromUtf8(norm->name.data(), static_cast<int>(norm->name.size())))
                           .arg(id)
                           .arg(sichtbar ? QStringLiteral("zu sehen") : QStringLiteral("nicht zu sehen")));
    }
    if (const QWidget* anhang = control(14329);
        anhang != nullptr && anhang->isEnabled() != (norm->option == 3))
        befunde.push_back(
            name + QStringLiteral(": Steuerwerte: die Liste der Anhänge ist %1")
                       .arg(anhang->isEnabled() ? QStringLiteral("offen") : QStringLiteral("gesperrt")));
    if (const QWidget* expo = control(14207); expo != nullptr && expo->isVisible() != (norm->option == 0))
        befunde.push_back(
            name + QStringLiteral(": Steuerwerte: \"Expositionsklassen\" ist %1")
                       .arg(expo->isVisible() ? QStringLiteral("zu sehen") : QStringLiteral("verborgen")));
}

// F1 as the user presses it on a chapter: the focus in the first control of the page shown (else on the
// row of tabs), the key handed to Qt as the keyboard hands it.
void DrueckeF1(ui_qt::HostFrame& rahmen, ui::TabCtrl* tabs) {
    QWidget* reiter = tabs == nullptr ? nullptr : rahmen.View().WidgetOf(tabs);
    if (reiter == nullptr) return;
    QWidget* ziel = nullptr;
    for (QWidget* seite : reiter->findChildren<QWidget*>(QStringLiteral("seite")))
        if (seite->isVisible())
            for (QWidget* w : seite->findChildren<QWidget*>())
                if (w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus) {
                    ziel = w;
                    break;
                }
    if (ziel == nullptr) ziel = reiter->findChild<QTabBar*>();
    if (ziel != nullptr) DrueckeF1Auf(*ziel);
}

// The punching chapter with each kind of reinforcement chosen for its first point, as the user picks it in
// the grid: the controls a kind shows (the stud rails' choice, the bend-up angle) must find their place
// beside the others, which were laid out while they were hidden. The point's own kind is chosen again.
void PruefeBewehrungsarten(ui_qt::HostFrame& frame, CKelfDlg& dlg, const QString& name,
                           const std::function<void(const QString&)>& zustand) {
    CKelfDlgBase* seite = dlg.Seite(kTabDurchstanzen);
    auto* grid = seite == nullptr ? nullptr
                                  : dynamic_cast<kelf::durchstanz::CKelfDlgPurnGrid*>(
                                        seite->GetDlgItem(kelf::durchstanz::CKelfDlgPurn::IDC_PUNKTE));
    const int zeile = grid == nullptr ? -1 : GridZeileAusSkript(*grid, 1);
    if (zeile < 0 || zeile >= grid->GetRowCount() - 1) return;  // no point but the input row
    constexpr int kSpalte = kelf::durchstanz::CKelfDlgPurnGrid::kSpalteTyp;
    const std::string vorher = grid->GetCellText(zeile, kSpalte);
    const std::vector<std::string> arten = grid->Massnahmen();
    const auto waehle = [&](const std::string& art) {
        frame.View().Input(grid, [&](ui::Window&) { (void)ZelleEingeben(*grid, zeile, kSpalte, art); });
    };
    for (std::size_t k = 0; k < arten.size(); ++k) {
        if (arten[k] == vorher) continue;
        waehle(arten[k]);
        zustand(QStringLiteral("%1-bewehrung-%2").arg(name).arg(k + 1));
    }
    waehle(vorher);
}

// The results chapter worked as the engineer reads it: the quantity with the longest names of its tree
// (the shear reinforcement, whose last word tells the longitudinal bars from the stirrups) chosen, the
// read-out of the node in the middle of the slab, and a section line across the slab shown as its
// diagram with the title over it. The section line is taken away again.
void PruefeErgebnisse(ui_qt::HostFrame& frame, CKelfDlg& dlg, const QString& name,
                      const std::function<void(const QString&)>& zustand) {
    auto* seite = dynamic_cast<kelf::ergebnisse::CKelfDlgErgebnisse*>(dlg.Seite(kTabErgebnisse));
    const CKelfData& modell = dlg.Model();
    if (seite == nullptr || modell.Ergebnis.GetData() == nullptr || modell.FEKnoten.empty()) return;
    double xmin = 1e300, xmax = -1e300, ymin = 1e300, ymax = -1e300;
    for (const CKelfFEKnoten& k : modell.FEKnoten) {
        xmin = std::min(xmin, k.x), xmax = std::max(xmax, k.x);
        ymin = std::min(ymin, k.y), ymax = std::max(ymax, k.y);
    }
    std::string grund;
    frame.View().Input(&seite->TypBaum(), [&grund](ui::Window& b) {
        BaumpfadWaehlen(b, "Bewehrung\\Schubbew. Rtg. u [cm²/m] Längseisen", grund);
    });
    frame.View().Input(
        seite, [&](ui::Window&) { seite->ShowWerteAtCursor(0.5 * (xmin + xmax), 0.5 * (ymin + ymax)); });
    zustand(name + QStringLiteral("-ablesung"));

    kelf::ergebnisse::CKelfDlgErgebnisseGrid& grid = seite->Grid();
    const int neu = grid.GetRowCount() - 1;  // the input row
    const double y = 0.5 * (ymin + ymax);
    const auto zahl = [](double v) { return QString::number(v, 'f', 2).toStdString(); };
    frame.View().Input(&grid, [&](ui::Window&) {
        const std::string werte[] = {zahl(xmin), zahl(y), zahl(xmax), zahl(y)};
        for (int c = 2; c <= 5; ++c) (void)ZelleEingeben(grid, neu, c, werte[c - 2]);
        (void)ZelleEingeben(grid, neu, 6, "1");
    });
    zustand(name + QStringLiteral("-schnitt"));
    frame.View().Input(&grid, [&](ui::Window&) {
        (void)ZelleEingeben(grid, neu, 6, "0");
        std::string nicht;
        (void)ZellenMenueWaehlen(grid, neu, 0, "Schnitt löschen", nicht);
    });
}

// The output chapter with every branch of its tree opened, as the engineer opens them to tick the tables
// and pictures of a chapter: the deepest entries must read whole beside their neighbours (opened, the tree
// shows its scroll bar too). The branches are closed again as they were.
void PruefeAusgabebaum(ui_qt::HostFrame& frame, CKelfDlg& dlg, const QString& name,
                       const std::function<void(const QString&)>& zustand) {
    CKelfDlgBase* seite = dlg.Seite(kTabAusgabe);
    auto* baum = seite == nullptr
                     ? nullptr
                     : dynamic_cast<ui::TreeCtrl*>(seite->GetDlgItem(kelf::ausgabe::IDC_AUSGABE_BAUM));
    if (baum == nullptr) return;
    std::vector<ui::HTREEITEM> zu;
    const std::function<void(ui::HTREEITEM)> oeffne = [&](ui::HTREEITEM eltern) {
        for (ui::HTREEITEM h = baum->GetChildItem(eltern); h != 0; h = baum->GetNextSiblingItem(h)) {
            if (!baum->ItemHasChildren(h)) continue;
            if (!baum->IsExpanded(h)) {
                zu.push_back(h);
                baum->Expand(h, ui::TreeExpand::Expand);
            }
            oeffne(h);
        }
    };
    frame.View().Input(baum, [&](ui::Window&) { oeffne(ui::TVI_ROOT); });
    zustand(name + QStringLiteral("-offen"));
    frame.View().Input(baum, [&](ui::Window&) {
        for (auto h = zu.rbegin(); h != zu.rend(); ++h) baum->Expand(*h, ui::TreeExpand::Collapse);
    });
}

// The output chapter as it opens shows no picture of another chapter: the preview draws what will be
// printed for a ticked picture, or the slab alone, never the laying areas of the checks chapter (red and
// blue, read as a check that failed).
void PruefeAusgabeVorschau(const CKelfData& modell, const QString& name, std::vector<QString>& befunde) {
    if (modell.NachweisAnsicht != -1)
        befunde.push_back(name + QStringLiteral(": die Vorschau der Ausgabe zeigt das Bild %1 der Nachweise")
                                     .arg(modell.NachweisAnsicht));
    else if (modell.ErgebnisKomponente >= 0)
        befunde.push_back(name +
                          QStringLiteral(": die Vorschau der Ausgabe zeigt das Ergebnis %1, obwohl kein "
                                         "Bild der Ausgabe gewählt ist")
                              .arg(modell.ErgebnisKomponente));
}

}  // namespace

int BildschirmProbe(ui_qt::Screen& screen, ui_qt::HostFrame& frame, CKelfDlg& dlg, CKelfVorschau* vorschau,
                    const std::string& ordner) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(ordner, ec);
    std::ofstream bericht(fs::path(ordner) / "befunde.txt", std::ios::binary | std::ios::trunc);
    if (!bericht) return -1;
    std::vector<QString> befunde, meldungen;
    ModalWache wache(meldungen);
    // The window as it opens for the user: it takes the room of its screen.
    frame.ShowOnScreen();
    Warte(300);
    if (const QScreen* bildschirm = frame.screen()) {
        const QRect raum = bildschirm->availableGeometry();
        const QRect genutzt = frame.geometry();
        const auto flaeche = [](const QRect& r) { return static_cast<long long>(r.width()) * r.height(); };
        if (flaeche(genutzt) * 10 < flaeche(raum) * 9)
            befunde.push_back(QStringLiteral("%1x%2: das Fenster nutzt nur %3 × %4 des Bildschirms")
                                  .arg(raum.width())
                                  .arg(raum.height())
                                  .arg(genutzt.width())
                                  .arg(genutzt.height()));
    }
    const auto pruefe = [&](QWidget& fenster, const QString& name) {
        for (const ui_qt::LayoutFinding& f : ui_qt::CheckLayout(fenster))
            befunde.push_back(name + ": " + f.what);
        ui_qt::Grab(fenster).save(
            QString::fromStdString((fs::path(ordner) / (name.toStdString() + ".png")).string()));
        // The labels of every drawing as the grab just painted them.
        for (const QWidget* w : fenster.findChildren<QWidget*>())
            if (const auto* grafik = dynamic_cast<const ui_qt::GraphWidget*>(w);
                grafik && grafik->isVisible())
                for (const QString& f : ui_qt::CheckLabels(*grafik))
                    befunde.push_back(name + ": Grafik: " + f);
    };
    const auto zustand = [&](const QString& name) {
        wache.zustand = name;
        screen.SyncAll();
        Warte(150);
        screen.SyncAll();
        Warte(50);
        pruefe(frame, name);
    };
    ui::TabCtrl* tabs = dlg.Tabs();
    const auto kapitel = [&](int i) {
        frame.View().Input(tabs, [i](ui::Window& t) { static_cast<ui::TabCtrl&>(t).ClickTab(i); });
    };
    // "Neu berechnen" on the output page, clicked as the user does.
    const auto neuBerechnen = [&]() {
        if (vorschau == nullptr) return false;
        frame.View().Input(vorschau, [vorschau](ui::Window&) { vorschau->ZeigeTab(2); });
        screen.SyncAll();
        auto* knopf = frame.findChild<QPushButton*>(QStringLiteral("ctl%1").arg(kNeuBerechnen));
        if (knopf == nullptr || !knopf->isVisible()) return false;
        knopf->click();
        return true;
    };
    bool berechnet = false, menuesGewirkt = false;
    for (const Groesse g : Groessen()) {
        frame.setGeometry(0, 0, g.breite, g.hoehe);
        const QString groesse = QStringLiteral("%1x%2").arg(g.breite).arg(g.hoehe);
        if (vorschau != nullptr)
            frame.View().Input(vorschau, [vorschau](ui::Window&) { vorschau->ZeigeTab(0); });
        if (Teil("kapitel")) {
            for (int i = 0; tabs != nullptr && i < tabs->GetItemCount(); ++i) {
                kapitel(i);
                const QString name =
                    QStringLiteral("%1-kapitel-%2").arg(groesse).arg(i + 1, 2, 10, QLatin1Char('0'));
                zustand(name);
                PruefeBreite(frame.View().WidgetOf(&dlg), name, befunde);
                if (vorschau != nullptr)
                    PruefeVorschau(&frame, frame.View().WidgetOf(vorschau), name, befunde);
                if (i == kTabSteuerwerte)
                    PruefeSteuerwerte(frame.View().WidgetOf(dlg.Seite(kTabSteuerwerte)), dlg.Model(), name,
                                      befunde);
                if (i == kTabDurchstanzen) {
                    const auto pruefeSeite = [&](const QString& zustandName) {
                        PruefeHoehe(frame.View().WidgetOf(&dlg), zustandName, befunde);
                        PruefeKollektivListe(frame.View().WidgetOf(&dlg), zustandName, befunde);
                    };
                    pruefeSeite(name);
                    PruefeBewehrungsarten(frame, dlg, name, [&](const QString& art) {
                        zustand(art);
                        pruefeSeite(art);
                    });
                }
                if (i == kTabErgebnisse) PruefeErgebnisse(frame, dlg, name, zustand);
                if (i == kTabAusgabe) {
                    PruefeAusgabeVorschau(dlg.Model(), name, befunde);
                    PruefeAusgabebaum(frame, dlg, name, zustand);
                }
                DrueckeF1(frame, tabs);
            }
            // The output chapter entered straight from the results and from the checks, as the engineer goes
            // to tick what he just looked at.
            for (const int vorher : {kTabErgebnisse, kTabNachweise}) {
                if (tabs == nullptr || tabs->GetItemCount() <= kTabAusgabe) break;
                kapitel(vorher);
                kapitel(kTabAusgabe);
                screen.SyncAll();
                PruefeAusgabeVorschau(
                    dlg.Model(),
                    QStringLiteral("%1-kapitel-%2-10").arg(groesse).arg(vorher + 1, 2, 10, QLatin1Char('0')),
                    befunde);
            }
            for (int t = 1; vorschau != nullptr && t < 3; ++t) {
                frame.View().Input(vorschau, [vorschau, t](ui::Window&) { vorschau->ZeigeTab(t); });
                zustand(QStringLiteral("%1-vorschau-%2").arg(groesse).arg(t + 1));
                if (t == 1) Ziehe3D(frame.View().WidgetOf(vorschau), groesse, ordner, befunde);
            }
        }
        // "Neu berechnen" once: the report is written where the position lives and shown on the output
        // page, which is then judged at every size. A position that selects nothing for its report gets
        // its points ticked in the output chapter first, as the user would, so that the page has
        // something to show.
        if (Teil("ausgabe") && vorschau != nullptr && vorschau->Model() != nullptr) {
            if (!berechnet) {
                berechnet = true;
                if (vorschau->Model()->AusgabeCodes.empty()) {
                    kapitel(kTabAusgabe);
                    screen.SyncAll();
                    CKelfDlgBase* seite = dlg.Seite(kTabAusgabe);
                    // Without a selection the report prints the preset "optimal": the chapter shows it
                    // chosen.
                    const QWidget* seitenWidget = frame.View().WidgetOf(seite);
                    const auto* optimal =
                        seitenWidget == nullptr
                            ? nullptr
                            : seitenWidget->findChild<QAbstractButton*>(
                                  QStringLiteral("ctl%1").arg(kelf::ausgabe::IDC_AUSGABE_OPTIMAL));
                    if (optimal == nullptr || !optimal->isChecked())
                        befunde.push_back(
                            QStringLiteral("%1: Ausgabe ohne Auswahl: \"optimal\" ist nicht gewählt, "
                                           "obwohl der Bericht diese Vorlage druckt")
                                .arg(groesse));
                    auto* baum =
                        seite == nullptr
                            ? nullptr
                            : dynamic_cast<ui::TreeCtrl*>(seite->GetDlgItem(kelf::ausgabe::IDC_AUSGABE_BAUM));
                    std::string grund = baum == nullptr ? "kein Baum der Ausgabe" : std::string();
                    if (baum != nullptr && !Angekreuzt(*baum, "Modelldaten\\Punkte"))
                        frame.View().Input(baum, [&grund](ui::Window& b) {
                            grund = KreuzeAn(static_cast<ui::TreeCtrl&>(b), "Modelldaten\\Punkte");
                        });
                    if (!grund.empty())
                        befunde.push_back(
                            QStringLiteral("%1: Ausgabe \"Modelldaten\\Punkte\" nicht gewählt: %2")
                                .arg(groesse, QString::fromStdString(grund)));
                }
                const std::string rtf = vorschau->Model()->GetRtfFileName();
                wache.zustand = QStringLiteral("%1-neu-berechnet").arg(groesse);
                if (!neuBerechnen()) {
                    befunde.push_back(QStringLiteral("%1: kein Knopf \"Neu berechnen\"").arg(groesse));
                } else {
                    Warte(300);
                    if (!fs::is_regular_file(rtf, ec))
                        befunde.push_back(QStringLiteral("%1: \"Neu berechnen\" schrieb keine Ausgabe %2")
                                              .arg(groesse, QString::fromStdString(rtf)));
                }
            }
            frame.View().Input(vorschau, [vorschau](ui::Window&) { vorschau->ZeigeTab(2); });
            wache.zustand = QStringLiteral("%1-neu-berechnet").arg(groesse);
            screen.SyncAll();
            PruefeAusgabe(frame, groesse, ordner, befunde);
            zustand(QStringLiteral("%1-neu-berechnet").arg(groesse));
        }
        // Every dialog; then the dialogs behind grid buttons and the calculation document and the modeless
        // windows, each with F1 (what it opened is listed by the desktop's opener).
        for (const char* teil : {"dialoge", "fenster"}) {
            if (!Teil(teil)) continue;
            if (vorschau != nullptr)
                frame.View().Input(vorschau, [vorschau](ui::Window&) { vorschau->ZeigeTab(0); });
            wache.an = false;
            BildschirmDialoge(screen, frame, dlg, vorschau, groesse, teil, pruefe, befunde);
            wache.an = true;
        }
        // The grids' menus once (their effect is saved), at the first size.
        if (Teil("menues") && !menuesGewirkt) {
            menuesGewirkt = true;
            wache.an = false;
            BildschirmMenues(screen, frame, dlg, groesse, pruefe, befunde);
            wache.an = true;
        }
        // The log import of the system chapter with the log beside the position: the geometry it made
        // goes to FOLDER/SIZE-import.txt (points "P n x y", lines "L n from to"), the chapter is judged.
        if (Teil("import")) {
            wache.an = false;
            BildschirmDialoge(screen, frame, dlg, vorschau, groesse, "import", pruefe, befunde);
            wache.an = true;
            zustand(QStringLiteral("%1-import-kapitel").arg(groesse));
            std::ofstream geometrie(fs::path(ordner) / (groesse.toStdString() + "-import.txt"),
                                    std::ios::binary | std::ios::trunc);
            for (const CKelfPunkt& p : dlg.Model().Punkte)
                geometrie << QStringLiteral("P %1 %2 %3\n")
                                 .arg(p.PunktNummer)
                                 .arg(p.X.GetValue(), 0, 'f', 3)
                                 .arg(p.Y.GetValue(), 0, 'f', 3)
                                 .toStdString();
            for (const CKelfLinie& l : dlg.Model().Linien)
                geometrie << QStringLiteral("L %1 %2 %3\n")
                                 .arg(l.LinienNummer)
                                 .arg(l.StartPunkt.Get() ? l.StartPunkt.Get()->PunktNummer : 0)
                                 .arg(l.EndPunkt.Get() ? l.EndPunkt.Get()->PunktNummer : 0)
                                 .toStdString();
        }
        // Twice through every chapter, then "Neu berechnen" twice: the message boxes that open are
        // listed under the state they interrupted (hinweis-runde-R-kapitel-NN, hinweis-neu-berechnet-N).
        if (Teil("hinweis")) {
            for (int runde = 1; runde <= 2; ++runde)
                for (int i = 0; tabs != nullptr && i < tabs->GetItemCount(); ++i) {
                    wache.zustand = QStringLiteral("hinweis-runde-%1-kapitel-%2")
                                        .arg(runde)
                                        .arg(i + 1, 2, 10, QLatin1Char('0'));
                    kapitel(i);
                    screen.SyncAll();
                    Warte(150);
                }
            for (int n = 1; n <= 2; ++n) {
                wache.zustand = QStringLiteral("hinweis-neu-berechnet-%1").arg(n);
                if (!neuBerechnen()) befunde.push_back(QStringLiteral("kein Knopf \"Neu berechnen\""));
                Warte(600);
            }
        }
    }
    for (const QString& b : befunde) bericht << b.toStdString() << '\n';
    std::ofstream modal(fs::path(ordner) / "meldungen.txt", std::ios::binary | std::ios::trunc);
    for (const QString& m : meldungen) modal << m.toStdString() << '\n';
    return bericht ? static_cast<int>(befunde.size()) : -1;
}
