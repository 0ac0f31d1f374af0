#include "host/bildschirm_dialoge.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <string>
#include <string_view>

#include "chapters/auflager/kelf_balken_auswahl.h"
#include "chapters/auflager/kelf_dlg_auflager_grid.h"
#include "chapters/auflager/kelf_dlg_balken_grid.h"
#include "chapters/ausgabe/kelf_dlg_ausgabe.h"
#include "chapters/balken/kelf_dlg_balken_bemessung.h"
#include "chapters/belastung/kelf_dlg_lasten.h"
#include "chapters/belastung/kelf_dlg_lasten_grid.h"
#include "chapters/bettung/kelf_dlg_bettung_grid.h"
#include "chapters/durchstanz/kelf_dlg_purn.h"
#include "chapters/durchstanz/kelf_dlg_purn_grid.h"
#include "chapters/ergebnisse/kelf_dlg_ergebnisse.h"
#include "chapters/nachweise/kelf_dlg_nachweise.h"
#include "chapters/steuerwerte/kelf_einstellungen.h"
#include "chapters/system/kelf_dlg_coord.h"
#include "chapters/system/kelf_dlg_system.h"
#include "chapters/vortext/dlg_var_def.h"
#include "dialogs/editor/editor_commands.h"
#include "dialogs/editor/sub_dlg.h"
#include "dialogs/kapitel_register.h"
#include "dialogs/kelf_vorschau.h"
#include "foundation/controls/color_button.h"
#include "foundation/grid/typed_grid_ctrl.h"
#include "host/bildschirm_menues.h"
#include "host/kelf_dlg.h"
#include "host/vorschau/vorschau_container.h"
#include "host/zellen_eingabe.h"
#include "model/kelf_data.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/tab_ctrl.h"
#include "platform/ui_qt/host_frame.h"
#include "platform/ui_qt/mirror.h"
#include "platform/ui_qt/screen.h"
#include "platform/ui_qt/text_fit.h"

namespace {

// The preview's tools and the controls inside dialogs, as the user finds them.
constexpr int kVorschauAbbrechen = 44031;  // leaves a running input of the preview
constexpr int kTabsDerEinstellungen = 12320;
constexpr int kRegelnAnsehen = 11054;     // LKDlg: the generated combinations
constexpr int kMehrfachLoeschen = 44023;  // picks objects until a click on the background deletes them

void Warte(int ms) {
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// F1 as the user presses it in a window: the focus in its first control that takes one.
void DrueckeF1(QWidget& fenster) {
    QWidget* ziel = &fenster;
    for (QWidget* w : fenster.findChildren<QWidget*>())
        if (w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus) {
            ziel = w;
            break;
        }
    fenster.activateWindow();
    DrueckeF1Auf(*ziel);
}

ui::Window* Finde(ui::Window& w, int id) {
    for (ui::Window* kind : w.Children())
        if (kind->GetDlgCtrlID() == id) return kind;
    for (ui::Window* kind : w.Children())
        if (ui::Window* tief = Finde(*kind, id)) return tief;
    return nullptr;
}

ui::TabCtrl* TabsVon(ui::Window& w) {
    for (ui::Window* kind : w.Children())
        if (auto* t = dynamic_cast<ui::TabCtrl*>(kind)) return t;
    for (ui::Window* kind : w.Children())
        if (ui::TabCtrl* t = TabsVon(*kind)) return t;
    return nullptr;
}

// A colour button the user can click on the page shown.
CColorButton* FarbKnopf(ui::Window& w) {
    for (ui::Window* kind : w.Children()) {
        if (auto* b = dynamic_cast<CColorButton*>(kind);
            b != nullptr && b->IsWindowVisible() && b->IsWindowEnabled())
            return b;
        if (kind->IsWindowVisible())
            if (CColorButton* tief = FarbKnopf(*kind)) return tief;
    }
    return nullptr;
}

// How a row reaches its dialog: false when the control that opens it is
// missing.
using Oeffner = std::function<bool(CKelfDlg&, CKelfVorschau*, int kapitel)>;

Oeffner Knopf(int id) {
    return [id](CKelfDlg& dlg, CKelfVorschau*, int kapitel) {
        ui::Window* seite = kapitel < 0 ? static_cast<ui::Window*>(&dlg) : dlg.Seite(kapitel);
        auto* b = seite == nullptr ? nullptr : dynamic_cast<ui::Button*>(Finde(*seite, id));
        if (b == nullptr) return false;
        b->Click();
        return true;
    };
}

struct Zelle {
    int grid, zeile, spalte;
    const char* text;  // "" clicks the cell's button
};

// Cells worked in turn; the last one opens the dialog.
Oeffner Zellen(std::vector<Zelle> zellen) {
    return [zellen](CKelfDlg& dlg, CKelfVorschau*, int kapitel) {
        CKelfDlgBase* seite = dlg.Seite(kapitel);
        for (const Zelle& z : zellen) {
            auto* grid = seite == nullptr ? nullptr : dynamic_cast<CTypedGridCtrl*>(Finde(*seite, z.grid));
            if (grid == nullptr || !ZelleEingeben(*grid, z.zeile, z.spalte, z.text)) return false;
        }
        return true;
    };
}

Oeffner Werkzeug(int befehl) {
    return [befehl](CKelfDlg&, CKelfVorschau* v, int) {
        if (v == nullptr || !v->Werkzeug(befehl)) return false;
        v->Werkzeug(kVorschauAbbrechen);
        return true;
    };
}

// A button of the main window beside the chapters (shown with some chapters only).
Oeffner HauptKnopf(int id) {
    return [id](CKelfDlg& dlg, CKelfVorschau*, int) {
        auto* b = dynamic_cast<ui::Button*>(dlg.GetDlgItem(id));
        if (b == nullptr || !b->IsWindowVisible()) return false;
        b->Click();
        return true;
    };
}

// The first button of the column that is not greyed (a load of its own weight has none to choose).
Oeffner ErsterKnopf(int gridId, int spalte) {
    return [gridId, spalte](CKelfDlg& dlg, CKelfVorschau*, int kapitel) {
        CKelfDlgBase* seite = dlg.Seite(kapitel);
        auto* grid = seite == nullptr ? nullptr : dynamic_cast<CTypedGridCtrl*>(Finde(*seite, gridId));
        for (int zeile = 1; grid != nullptr && zeile < grid->GetRowCount(); ++zeile) {
            const CGridCellBase* zelle = grid->GetCell(zeile, spalte);
            if (zelle != nullptr && grid->GetCellType(zeile, spalte) == GRIDCELL_BUTTON &&
                zelle->GetTextClr() != kGridGrey)
                return ZelleEingeben(*grid, zeile, spalte, "");
        }
        return false;
    };
}

// The laying area of the checks: an existing one by its button, otherwise a new one typed into the input
// row (insertion point and size), which asks for its reinforcement.
Oeffner Verlegebereich() {
    return [](CKelfDlg& dlg, CKelfVorschau*, int kapitel) {
        CKelfDlgBase* seite = dlg.Seite(kapitel);
        auto* grid = seite == nullptr
                         ? nullptr
                         : dynamic_cast<CTypedGridCtrl*>(Finde(*seite, kelf::nachweise::IDC_NW_GRID));
        if (grid == nullptr) return false;
        if (dlg.Model().Verlegebereiche.GetCount() > 0) return ZelleEingeben(*grid, 1, 1, "");
        const int zeile = grid->GetRowCount() - 1;
        return ZelleEingeben(*grid, zeile, 2, "1") && ZelleEingeben(*grid, zeile, 3, "1") &&
               ZelleEingeben(*grid, zeile, 4, "2") && ZelleEingeben(*grid, zeile, 5, "2");
    };
}

// A new row of the variable definitions of the kind named, then its button (the
// file, the sketch, the take-over of values), in the grid's input row as the
// user makes it.
Oeffner NeueVariable(const char* art, int knopfSpalte) {
    return [art, knopfSpalte](CKelfDlg& dlg, CKelfVorschau*, int kapitel) {
        CKelfDlgBase* seite = dlg.Seite(kapitel);
        auto* grid =
            seite == nullptr ? nullptr : dynamic_cast<CTypedGridCtrl*>(Finde(*seite, DlgVarDef::IDC_GRID));
        if (grid == nullptr || grid->GetRowCount() < 2) return false;
        const int zeile = grid->GetRowCount() - 1;
        return ZelleEingeben(*grid, zeile, 0, art) && ZelleEingeben(*grid, zeile, knopfSpalte, "");
    };
}

// The multi-selection of the preview's 2D page: a point of the slab picked,
// then the background.
Oeffner Loeschauswahl() {
    return [](CKelfDlg&, CKelfVorschau* v, int) {
        if (v == nullptr || v->Model() == nullptr || v->Model()->Punkte.GetCount() == 0 ||
            !v->Werkzeug(kMehrfachLoeschen))
            return false;
        const CKelfPunkt& p = *v->Model()->Punkte.begin();
        v->Klick2D(p.X.GetValue(), p.Y.GetValue());
        return v->Klick2D(p.X.GetValue() - 1000.0, p.Y.GetValue() - 1000.0);
    };
}

struct Zeile {
    const char* name;  // of the pictures: GROESSE-dialog-NAME-N-KLASSE.png
    int kapitel;       // shown first
    Oeffner oeffne;
    const char* klasse;            // the dialog that must open ("Meldung": a message box)
    const char* teil = "dialoge";  // the part of the probe that walks the row
};

// The log import of the system chapter: the tables opened for editing (the check box), then its
// button, which only then is shown.
Oeffner LogImport() {
    return [](CKelfDlg& dlg, CKelfVorschau*, int kapitel) {
        CKelfDlgBase* seite = dlg.Seite(kapitel);
        auto* manuell =
            seite == nullptr
                ? nullptr
                : dynamic_cast<ui::Button*>(Finde(*seite, kelf::system::CKelfDlgSystem::IDC_MANUELL));
        if (manuell == nullptr) return false;
        if (manuell->GetCheck() != ui::BST_CHECKED) manuell->Click();
        auto* knopf = dynamic_cast<ui::Button*>(Finde(*seite, kelf::system::CKelfDlgSystem::IDC_LOG_IMPORT));
        if (knopf == nullptr || !knopf->IsWindowVisible()) return false;
        knopf->Click();
        return true;
    };
}

// A command of the calculation-document editor (shown in chapter 0 when it is switched on).
Oeffner Rechendokument(std::function<void(SubDlg&)> befehl) {
    return [befehl](CKelfDlg& dlg, CKelfVorschau*, int) {
        auto* seite = dynamic_cast<DlgVarDef*>(dlg.Seite(kTabVortext));
        if (seite == nullptr || !seite->Editor().IsWindow()) return false;
        befehl(seite->Editor());
        return true;
    };
}

// Every dialog the user reaches, with the control that opens it.
std::vector<Zeile> Tabelle() {
    using A = kelf::auflager::CKelfDlgAuflagerGrid;
    using B = kelf::auflager::CKelfDlgBalkenGrid;
    using Bt = kelf::bettung::CKelfDlgBettungGrid;
    return {
        // The exposure classes belong to DIN 1045-1: its button shows under that code alone. The code the
        // position had is chosen again once the dialog is closed.
        {"expositionsklassen", kTabSteuerwerte,
         [](CKelfDlg& dlg, CKelfVorschau* v, int kapitel) {
             ui::Window* seite = dlg.Seite(kapitel);
             auto* din = seite == nullptr ? nullptr : dynamic_cast<ui::Button*>(Finde(*seite, 14238));
             if (din == nullptr) return false;
             int vorher = 0;
             for (const int id : {14238, 14240, 14239, 14328})
                 if (auto* r = dynamic_cast<ui::Button*>(Finde(*seite, id));
                     r != nullptr && r->GetCheck() != 0)
                     vorher = id;
             din->Click();
             const bool offen = Knopf(14207)(dlg, v, kapitel);
             if (auto* r = vorher == 0 ? nullptr : dynamic_cast<ui::Button*>(Finde(*seite, vorher)))
                 r->Click();
             return offen;
         },
         "ExpoDlg"},
        {"allgemeines", kTabSteuerwerte, Knopf(14208), "dlgAllg"},
        {"plattenparameter", kTabSystem, Knopf(14156), "CPlattenParameter"},
        {"auflager-auswahl", kTabAuflager, Zellen({{14057, 1, A::kAuswahl, ""}}), "CKelfAuflagerListe"},
        {"auflager-feder", kTabAuflager, Zellen({{14057, 1, A::kVzArt, "[Feder]"}}), nullptr},
        {"balken-querschnitt", kTabAuflager, Zellen({{14058, 1, B::kQuerschnitt, ""}}), "CBalkenQuerdef"},
        {"balken-auswahl", kTabAuflager, Zellen({{14058, 1, B::kAuswahl, ""}}), nullptr},
        {"bettung-boden", kTabBettung,
         Zellen(
             {{14296, 1, Bt::kName, "Boden"}, {14296, 1, Bt::kUmrechnung, "1"}, {14296, 1, Bt::kBoden, ""}}),
         "CKelfSteifeBettung"},
        {"bettung-auswahl", kTabBettung, Zellen({{14296, 1, Bt::kAuswahl, ""}}), "CKelfAuflagerListe"},
        {"einwirkungskombinationen", kTabBelastung, Knopf(14075), "LKKollektivDlg"},
        {"grundbewehrung", kTabErgebnisse, Knopf(14156), "CGrundbewehrung"},
        {"balkenbemessung", kTabErgebnisse, Knopf(14314), nullptr},
        {"durchstanz-ergebnis", kTabDurchstanzen,
         Zellen({{14308, 1, kelf::durchstanz::CKelfDlgPurnGrid::kSpalteText, ""}}), nullptr},
        {"ausgabeassistent", kTabAusgabe, Knopf(14158), "CKelfAusgabeassistent"},
        {"darstellung", kTabSystem, Werkzeug(44030), "CKelfEinstellungen"},
        // The colour dialog of a colour button on the same sheet (see Bearbeite).
        {"farbe", kTabSystem, Werkzeug(44030), "CColorDialog"},
        {"rasterfang", kTabSystem, Werkzeug(44033), "CKelfRasterFang"},
        {"rechteckplatte", kTabSystem, Werkzeug(44009), "CKelfRechteckEingabe"},
        {"lastuebernahme", kTabBelastung, HauptKnopf(CKelfDlg::IDC_LASTUEBERNAHME), "DlgImportVal"},
        {"lasten-auswahl", kTabBelastung,
         ErsterKnopf(CKelfDlgLasten::IDC_LASTEN_GRID, CKelfDlgLastenGrid::kAuswahl), "CKelfAuflagerListe"},
        {"verlegebereich", kTabNachweise, Verlegebereich(), "CKelfAsSetzen"},
        {"mehrfach-loeschen", kTabSystem, Loeschauswahl(), "CKelfDlgLoeschen"},
        {"dxf-import", kTabSystem, Knopf(kelf::system::CKelfDlgSystem::IDC_DXF), "CFileDialog"},
        {"zusammenstellung-laden", kTabAusgabe, Knopf(kelf::ausgabe::IDC_VORLAGE_LADEN), "CFileDialog"},
        {"zusammenstellung-speichern", kTabAusgabe, Knopf(kelf::ausgabe::IDC_VORLAGE_SPEICHERN),
         "CFileDialog"},
        {"variable-abbildung", kTabVortext, NeueVariable("Abbildung", 2), "CFileDialog"},
        {"variable-skizze", kTabVortext, NeueVariable("Skizze", 2), "Meldung"},
        {"variable-uebernahme", kTabVortext, NeueVariable("Wert Übernahme", 5), "DlgImportVal"},
        {"grafik-2d", kTabAusgabe, Knopf(kelf::ausgabe::IDC_GLOBAL_GRAFIK2D), "CBildAnsicht2D"},
        {"grafik-3d", kTabAusgabe, Knopf(kelf::ausgabe::IDC_GLOBAL_GRAFIK3D), "CBildAnsicht3D"},
        // Chooses the log beside the position (POSITION.ld) and confirms the replacement.
        {"log-import", kTabSystem, LogImport(), "CFileDialog", "import"},
        // The dialogs reached through grid buttons and the calculation document, each with F1 (the
        // modeless ones are in Modelos).
        {"balken-definieren", kTabAuflager, Zellen({{14058, 1, B::kQuerschnitt, ""}}), "CBalkenQuerdef",
         "fenster"},
        // The points' results are shown once the check has run for them.
        {"durchstanz-anzeigen", kTabDurchstanzen,
         [](CKelfDlg& dlg, CKelfVorschau* v, int kapitel) {
             return Knopf(kelf::durchstanz::CKelfDlgPurn::IDC_ALLE_BERECHNEN)(dlg, v, kapitel) &&
                    Zellen({{14308, 1, kelf::durchstanz::CKelfDlgPurnGrid::kSpalteText, ""}})(dlg, v,
                                                                                              kapitel);
         },
         "CKelfPurnErgText", "fenster"},
        {"balkenbemessung", kTabErgebnisse, Knopf(kelf::ergebnisse::IDC_ERG_BALKEN),
         "CKelfDlgBalkenBemessung", "fenster"},
        {"tabelle", kTabVortext, Rechendokument([](SubDlg& e) { e.NewTable(); }), "GridDlg", "fenster"},
        // The positions of the project to insert from, with the chosen one's text below them.
        {"dokument-einfuegen", kTabVortext, Rechendokument([](SubDlg& e) { e.InsertDocument(0); }),
         "CWemoDlgImportDoc", "fenster"},
        // The macro files' paths, each read to its file name.
        {"skript", kTabVortext, Rechendokument([](SubDlg& e) { e.OnCommand(wemo::kCmdScript); }), "DlgVBS",
         "fenster"},
    };
}

// The modeless windows of part "fenster": opened through their own control, shown beside the main
// window, judged, F1 pressed in them, then left again.
struct Modelos {
    const char* name;
    int kapitel;
    std::function<ui::Dialog*(CKelfDlg&, CKelfVorschau*)> oeffne;
    std::function<void(CKelfDlg&, CKelfVorschau*)> schliesse;
    bool nebenKapitel = false;  // must leave the chapter's controls free (it belongs to the preview)
};

std::vector<Modelos> ModeloseFenster() {
    const auto seite2D = [](CKelfVorschau* v) {
        auto* c = dynamic_cast<kelf::vorschau::CKelfPreviewDlg*>(v);
        return c == nullptr ? nullptr : &c->Seite2D();
    };
    const auto editor = [](CKelfDlg& dlg) -> SubDlg* {
        auto* seite = dynamic_cast<DlgVarDef*>(dlg.Seite(kTabVortext));
        return seite == nullptr || !seite->Editor().IsWindow() ? nullptr : &seite->Editor();
    };
    return {
        // The plate tool of the preview asks for its corners in the coordinate input.
        {"koordinaten", kTabSystem,
         [seite2D](CKelfDlg&, CKelfVorschau* v) -> ui::Dialog* {
             auto* s = seite2D(v);
             if (s == nullptr || !v->Werkzeug(kelf::vorschau::kBefehlPolygon)) return nullptr;
             return s->KoordinatenDialog();
         },
         [](CKelfDlg&, CKelfVorschau* v) { v->Werkzeug(kVorschauAbbrechen); }, true},
        {"sonderzeichen", kTabVortext,
         [editor](CKelfDlg& dlg, CKelfVorschau*) -> ui::Dialog* {
             SubDlg* e = editor(dlg);
             if (e == nullptr) return nullptr;
             e->ShowSymbolDialog();
             return &e->SymbolDialog();
         },
         [editor](CKelfDlg& dlg, CKelfVorschau*) {
             if (SubDlg* e = editor(dlg); e != nullptr && ui::IsWindow(&e->SymbolDialog()))
                 e->SymbolDialog().ClickCancel();
         }},
    };
}

// Judges and leaves every modal window that opens while a row runs.
class Wache {
public:
    Wache(ui_qt::Screen& screen, const PruefeFenster& pruefe, std::vector<QString>& befunde)
        : screen_(screen), pruefe_(pruefe), befunde_(befunde) {
        Tick();
    }
    QString zeile;
    QStringList gesehen;
    int nummer = 0;
    QString logDatei;    // what the log import row chooses
    bool hilfe = false;  // F1 in every dialog judged, and the beam chooser goes on to the design

private:
    struct Erledigt {
        QPointer<QWidget> fenster;
        QElapsedTimer seit;
    };

    void Tick() {
        QTimer::singleShot(100, &kontext_, [this] { Tick(); });
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) return;
        for (Erledigt& e : erledigt_)
            if (e.fenster == modal) {
                // A window that refuses to end would hold the walk for ever.
                if (e.seit.elapsed() > 5000) {
                    befunde_.push_back(zeile +
                                       QStringLiteral(": das Fenster \"%1\" lässt sich nicht schließen")
                                           .arg(modal->windowTitle()));
                    if (ui::Dialog* d = screen_.ModalDialog(modal)) d->EndDialog(ui::IDCANCEL);
                    if (auto* q = qobject_cast<QDialog*>(modal)) q->done(QDialog::Rejected);
                    screen_.SyncAll();
                    e.seit.restart();
                }
                return;
            }
        erledigt_.push_back({modal, {}});
        erledigt_.back().seit.start();
        Bearbeite(*modal);
    }

    void Pruefe(QWidget& fenster, const QString& name) {
        screen_.SyncAll();
        Warte(150);
        screen_.SyncAll();
        Warte(50);
        pruefe_(fenster, name);
    }

    void Bearbeite(QWidget& fenster) {
        QPointer<QWidget> halt(&fenster);
        ui::Dialog* d = screen_.ModalDialog(&fenster);
        const QString klasse = d != nullptr ? QString(d->GetRuntimeClassName())
                               : qobject_cast<QMessageBox*>(&fenster) != nullptr ? QStringLiteral("Meldung")
                                                                                 : QStringLiteral("Fenster");
        gesehen.push_back(klasse);
        const QString name = QStringLiteral("%1-%2-%3").arg(zeile).arg(++nummer).arg(klasse);
        Pruefe(fenster, name);
        if (hilfe && halt) DrueckeF1(fenster);
        if (!halt) return;
        const bool logImport = zeile.endsWith(QLatin1String("-log-import"));
        if (d == nullptr) {
            auto* box = qobject_cast<QMessageBox*>(&fenster);
            // The import asks before it replaces the geometry.
            if (QAbstractButton* ok = box == nullptr ? nullptr : box->button(QMessageBox::Ok);
                logImport && ok != nullptr)
                ok->click();
            else if (box != nullptr && box->defaultButton() != nullptr)
                box->defaultButton()->click();
            else if (auto* q = qobject_cast<QDialog*>(&fenster))
                q->reject();
            return;
        }
        // Every page of a property sheet.
        if (ui::TabCtrl* tabs = TabsVon(*d); tabs != nullptr && tabs->GetDlgCtrlID() == kTabsDerEinstellungen)
            for (int i = 1; i < tabs->GetItemCount() && halt; ++i) {
                tabs->ClickTab(i);
                Pruefe(fenster, QStringLiteral("%1-seite-%2").arg(name).arg(i + 1));
            }
        if (!halt || !ui::IsWindow(d) || d->IsEnded()) return;
        // The grids: the take-over dialog's with the values of the position "quelle" beside the walked
        // one (where there is one), then each grid's menu on its first row.
        if (FuelleUebernahme(*d, "quelle")) Pruefe(fenster, name + QStringLiteral("-gefuellt"));
        if (halt && ui::IsWindow(d) && !d->IsEnded())
            PruefeDialogGitter(screen_, *d, fenster, name, befunde_);
        if (!halt || !ui::IsWindow(d) || d->IsEnded()) return;
        // The dialogs that lead on: the choice of verifications to the actions, the
        // actions to the combinations they generate.
        if (auto* datei = qobject_cast<QFileDialog*>(&fenster); logImport && datei != nullptr) {
            // Typed into the name field, then "Öffnen", as the user does.
            auto* name = datei->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            auto* knoepfe = datei->findChild<QDialogButtonBox*>();
            QPushButton* oeffnen = knoepfe == nullptr ? nullptr : knoepfe->button(QDialogButtonBox::Open);
            if (name != nullptr && oeffnen != nullptr) {
                name->setText(logDatei);
                oeffnen->click();
            }
        } else if (hilfe && klasse == QLatin1String("CKelfBalkenAuswahl")) {
            // The first beam of the list, clicked as the user chooses it, goes on to its design.
            if (auto* liste =
                    dynamic_cast<ui::ListBox*>(Finde(*d, kelf::auflager::CKelfBalkenAuswahl::IDC_LISTE));
                liste != nullptr && liste->GetCount() > 0)
                liste->ClickItem(0);
            if (ui::IsWindow(d) && !d->IsEnded()) d->ClickOK();
        } else if (hilfe && klasse == QLatin1String("CKelfDlgBalkenBemessung")) {
            // Designed, as the user does next: the diagrams then show the steel beside the forces.
            if (auto* b = dynamic_cast<ui::Button*>(Finde(*d, kelf::balken::IDC_BB_BEMESSUNG));
                b != nullptr && b->IsWindowVisible()) {
                b->Click();
                if (halt && ui::IsWindow(d) && !d->IsEnded())
                    Pruefe(fenster, name + QStringLiteral("-bemessen"));
            }
            if (halt && ui::IsWindow(d) && !d->IsEnded()) d->ClickCancel();
        } else if (klasse == QLatin1String("RupaDlgEinwirkung")) {
            d->ClickOK();
        } else if (klasse == QLatin1String("CKelfEinstellungen") && zeile.endsWith(QLatin1String("-farbe"))) {
            // The first page with a colour button; its click opens the colour dialog.
            ui::TabCtrl* tabs = TabsVon(*d);
            for (int i = 0; tabs != nullptr && i < tabs->GetItemCount() && halt && !d->IsEnded(); ++i) {
                tabs->ClickTab(i);
                screen_.SyncAll();
                if (CColorButton* b = FarbKnopf(*d)) {
                    b->Click();
                    break;
                }
            }
            if (halt && ui::IsWindow(d) && !d->IsEnded()) d->ClickCancel();
        } else if (klasse == QLatin1String("CKelfEinstellungen")) {
            // Opened for the report's pictures, the sheet offers their size and view
            // on its first page.
            if (ui::TabCtrl* tabs = TabsVon(*d)) tabs->ClickTab(0);
            for (const int id : {kelf::steuerwerte::IDC_BILD_2D, kelf::steuerwerte::IDC_BILD_3D})
                if (auto* b = dynamic_cast<ui::Button*>(Finde(*d, id));
                    b != nullptr && b->IsWindowVisible()) {
                    screen_.SyncAll();
                    b->Click();
                }
            if (halt && ui::IsWindow(d) && !d->IsEnded()) d->ClickCancel();
        } else if (klasse == QLatin1String("LKDlg")) {
            if (auto* b = dynamic_cast<ui::Button*>(Finde(*d, kRegelnAnsehen))) b->Click();
            if (ui::IsWindow(d) && !d->IsEnded()) d->ClickCancel();
        } else if (auto* q = qobject_cast<QDialog*>(&fenster)) {
            q->reject();
        }
        screen_.SyncAll();
    }

    ui_qt::Screen& screen_;
    const PruefeFenster& pruefe_;
    std::vector<QString>& befunde_;
    std::vector<Erledigt> erledigt_;
    QObject kontext_;
};

}  // namespace

void DrueckeF1Auf(QWidget& ziel) {
    ziel.setFocus(Qt::TabFocusReason);
    Warte(50);
    QWidget* fokus = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &ziel;
    QKeyEvent druck(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(fokus, &druck);
    QKeyEvent los(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(fokus, &los);
    Warte(50);
}

std::string LogDateiDerPosition(const CKelfData& model) {
    std::string pfad = model.GetRtfFileName();
    if (pfad.size() > 4 && pfad.compare(pfad.size() - 4, 4, ".rtf") == 0)
        pfad.replace(pfad.size() - 4, 4, ".ld");
    return pfad;
}

void BildschirmDialoge(ui_qt::Screen& screen, ui_qt::HostFrame& frame, CKelfDlg& dlg, CKelfVorschau* vorschau,
                       const QString& groesse, const char* teil, const PruefeFenster& pruefe,
                       std::vector<QString>& befunde) {
    Wache wache(screen, pruefe, befunde);
    wache.logDatei = QString::fromStdString(LogDateiDerPosition(dlg.Model()));
    wache.hilfe = std::string_view(teil) == "fenster";
    ui::TabCtrl* tabs = dlg.Tabs();
    for (const Zeile& z : Tabelle()) {
        if (std::string_view(z.teil) != teil) continue;
        if (z.kapitel >= 0 && tabs != nullptr)
            frame.View().Input(tabs,
                               [&z](ui::Window& t) { static_cast<ui::TabCtrl&>(t).ClickTab(z.kapitel); });
        Warte(100);
        wache.zeile = QStringLiteral("%1-dialog-%2").arg(groesse, QString::fromLatin1(z.name));
        wache.gesehen.clear();
        wache.nummer = 0;
        bool geoeffnet = false;
        frame.View().Input(&dlg, [&](ui::Window&) { geoeffnet = z.oeffne(dlg, vorschau, z.kapitel); });
        Warte(200);
        if (!geoeffnet)
            befunde.push_back(wache.zeile +
                              QStringLiteral(": das Steuerelement, das den Dialog öffnet, fehlt"));
        else if (wache.gesehen.empty())
            befunde.push_back(wache.zeile + QStringLiteral(": kein Dialog geöffnet"));
        else if (z.klasse != nullptr && std::find(wache.gesehen.begin(), wache.gesehen.end(),
                                                  QString::fromLatin1(z.klasse)) == wache.gesehen.end())
            befunde.push_back(wache.zeile +
                              QStringLiteral(": der Dialog %1 wurde nicht geöffnet (nur %2)")
                                  .arg(QString::fromLatin1(z.klasse), wache.gesehen.join(u' ')));
    }
    if (!wache.hilfe) return;
    for (const Modelos& z : ModeloseFenster()) {
        if (tabs != nullptr)
            frame.View().Input(tabs,
                               [&z](ui::Window& t) { static_cast<ui::TabCtrl&>(t).ClickTab(z.kapitel); });
        Warte(100);
        const QString name = QStringLiteral("%1-fenster-%2").arg(groesse, QString::fromLatin1(z.name));
        ui::Dialog* d = nullptr;
        frame.View().Input(&dlg, [&](ui::Window&) { d = z.oeffne(dlg, vorschau); });
        screen.SyncAll();
        Warte(200);
        QWidget* fenster = d == nullptr ? nullptr : screen.ModelessWindow(*d);
        if (fenster == nullptr || !fenster->isVisible()) {
            befunde.push_back(name + QStringLiteral(": das Fenster wurde nicht gezeigt"));
        } else {
            if (fenster->windowModality() != Qt::NonModal || QApplication::activeModalWidget() != nullptr)
                befunde.push_back(name + QStringLiteral(": das Fenster sperrt das Hauptfenster"));
            pruefe(*fenster, name + QStringLiteral("-") + QString(d->GetRuntimeClassName()));
            // Beside the chapter it belongs to, not over its controls: the preview beside it may be
            // covered, the chapter's fields and buttons must stay within reach.
            const QWidget* vorschauWidget = vorschau == nullptr ? nullptr : frame.View().WidgetOf(vorschau);
            const QRect ueber = fenster->frameGeometry();
            for (const QWidget* w : frame.findChildren<QWidget*>()) {
                if (!z.nebenKapitel || !w->isVisible() || w->window() != &frame || !ui_qt::IsControl(*w) ||
                    (vorschauWidget != nullptr && (w == vorschauWidget || vorschauWidget->isAncestorOf(w) ||
                                                   w->isAncestorOf(vorschauWidget))))
                    continue;
                if (QRect(w->mapToGlobal(QPoint(0, 0)), w->size()).intersects(ueber))
                    befunde.push_back(name + QStringLiteral(": das Fenster überdeckt %1 \"%2\"")
                                                 .arg(w->objectName(), w->property("text").toString()));
            }
            DrueckeF1(*fenster);
        }
        frame.View().Input(&dlg, [&](ui::Window&) { z.schliesse(dlg, vorschau); });
        screen.SyncAll();
        Warte(100);
    }
}
