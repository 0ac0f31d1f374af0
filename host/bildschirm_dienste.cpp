#include "host/bildschirm_dienste.h"

#include <algorithm>

#include "chapters/auflager/balken_querdef.h"
#include "chapters/balken/kelf_dlg_balken_bemessung.h"
#include "dialogs/editor/editor_commands.h"
#include "dialogs/editor/grid_dlg.h"
#include "dialogs/editor/ole_rich_edit_ctrl.h"
#include "dialogs/editor/sub_dlg.h"
#include "dialogs/kelf_vorschau.h"
#include "foundation/grid/grid_cell_check.h"
#include "foundation/grid/grid_cell_type.h"
#include "foundation/grid/typed_grid_ctrl.h"
#include "host/bildschirm_werkzeuge.h"
#include "host/vorschau/vorschau_container.h"
#include "host/vorschau/vorschau_seite2d.h"
#include "host/vorschau/vorschau_seite3d.h"
#include "host/zellen_eingabe.h"
#include "platform/ui/dialog.h"
#include "platform/ui/tab_ctrl.h"
#include "report/pdf_wandlung.h"

namespace {

// The short face of each button of the editor's toolbars (its tool tip says the rest).
std::string Beschriftung(int id) {
    using namespace wemo;
    switch (id) {
        case kCmdCut:
            return "\u2702";
        case kCmdCopy:
            return "Ko";
        case kCmdPaste:
            return "Ei";
        case kCmdUndo:
            return "\u21B6";
        case kCmdRedo:
            return "\u21B7";
        case kCmdFind:
            return "Su";
        case kCmdReplace:
            return "Er";
        case kCmdNewTable:
            return "T+";
        case kCmdChangeTable:
            return "T";
        case kCmdSettings:
            return "\u2699";
        case kCmdFormulaOverview:
            return "\u03A3";
        case kCmdRecalculate:
            return "F5";
        case kCmdFormula:
            return "f";
        case kCmdFormatBold:
            return "F";
        case kCmdFormatItalic:
            return "K";
        case kCmdFormatUnderline:
            return "U";
        case kCmdSubscript:
            return "x\u2082";
        case kCmdSuperscript:
            return "x\u00B2";
        case kCmdSymbolFont:
            return "\u03A9";
        case kCmdInsertMenu:
            return "+";
        case kCmdHelp:
            return "?";
        case kCmdAlignLeft:
            return "L";
        case kCmdAlignCentre:
            return "Z";
        case kCmdAlignRight:
            return "R";
        case kCmdJustify:
            return "B";
        case kCmdLineSpacing:
            return "\u2195";
        case kCmdNumbering:
            return "1.";
        case kCmdBullets:
            return "\u2022";
        case kCmdIndent:
            return "\u2192";
        case kCmdOutdent:
            return "\u2190";
        case kCmdScript:
            return "S";
        case kCmdValueTakeOver:
            return "L\u00DC";
        case kCmdCalcAndOpen:
            return "F5+";
        default:
            return "\u00B7";
    }
}

// The editor page's two toolbars laid out above its text, in the page's pixels: the format bar in the
// row of its combo boxes (which sit at the combos' slots), the main toolbar in the row below.
void WerkzeugKnoepfe(SubDlg& seite, std::vector<ui_qt::HostServices::ToolButton>& knoepfe) {
    constexpr int kBreite = 22, kAbstand = 4, kZeile1 = 2, kZeile2 = 26, kHoehe = 22;
    const auto reihe = [&](wemo::ToolBar& leiste, int x, int y) {
        for (const wemo::ToolButton& b : leiste.Buttons()) {
            if (b.separatorBefore) x += kAbstand;
            if (b.comboWidth > 0) {
                // The combo box of the slot stands where the page put it.
                if (ui::Window* combo = seite.GetDlgItem(b.id); combo != nullptr)
                    x = std::max(x, combo->GetRect().right);
                continue;
            }
            ui_qt::HostServices::ToolButton k;
            k.id = b.id;
            k.label = Beschriftung(b.id);
            k.tip = seite.GetToolTip(b.id);
            k.left = x;
            k.top = y;
            k.right = x + kBreite;
            k.bottom = y + kHoehe;
            k.check = b.check;
            k.checked = leiste.IsChecked(b.id);
            k.enabled = leiste.IsEnabled(b.id);
            knoepfe.push_back(std::move(k));
            x += kBreite;
        }
    };
    reihe(seite.FormatBar(), 0, kZeile1);
    reihe(seite.MainBar(), 5, kZeile2);
}

// The 2D scene a window shows: the preview's, or that of a graph control a dialog owns (the beam's section
// and design diagrams, the table dialog's column sketch).
vistra::Scene2D* GrafikDesFensters(ui::Window& w) {
    if (auto* v = dynamic_cast<CKelfVorschau*>(&w)) return &v->Grafik2D();
    ui::Window* dialog = w.GetParent();
    if (dialog == nullptr || (w.GetStyle() & ui::WS_CHILD) == 0) return nullptr;
    const int id = w.GetDlgCtrlID();
    if (auto* d = dynamic_cast<kelf::auflager::CBalkenQuerdef*>(dialog);
        d != nullptr && id == kelf::auflager::CBalkenQuerdef::IDC_GRAFIK)
        return &d->Grafik();
    if (auto* d = dynamic_cast<kelf::balken::CKelfDlgBalkenBemessung*>(dialog);
        d != nullptr && id == kelf::balken::IDC_BB_DIAGRAMME)
        return &d->Grafik();
    if (auto* d = dynamic_cast<GridDlg*>(dialog); d != nullptr && id == GridDlg::IDC_GRAPH)
        return &d->Sketch();
    // The preview pages' legends: a graph of their own beside the drawing, shown with a result view.
    if (auto* d = dynamic_cast<kelf::vorschau::CKelfPreviewDlg2D*>(dialog);
        d != nullptr && id == kelf::vorschau::CKelfPreviewDlg2D::IDC_LEGENDE)
        return &d->Legende();
    if (auto* d = dynamic_cast<kelf::vorschau::CKelfPreviewDlg3D*>(dialog);
        d != nullptr && id == kelf::vorschau::CKelfPreviewDlg3D::IDC_LEGENDE)
        return &d->Legende();
    return nullptr;
}

// Where the preview draws its scene: in the place of the shown page's drawing control, which leaves the
// legend its room beside it and the tool bar its row above it.
ui::Window* ZeichenflaecheDesFensters(ui::Window& w) {
    auto* v = dynamic_cast<kelf::vorschau::CKelfPreviewDlg*>(&w);
    if (v == nullptr) return nullptr;
    switch (v->AktuellerTab()) {
        case kelf::vorschau::CKelfPreviewDlg::kTab2D:
            return v->Seite2D().IsWindow()
                       ? v->Seite2D().GetDlgItem(kelf::vorschau::CKelfPreviewDlg2D::IDC_GRAFIK)
                       : nullptr;
        case kelf::vorschau::CKelfPreviewDlg::kTab3D:
            return v->Seite3D().IsWindow()
                       ? v->Seite3D().GetDlgItem(kelf::vorschau::CKelfPreviewDlg3D::IDC_GRAFIK)
                       : nullptr;
        default:
            return nullptr;
    }
}

}  // namespace

ui_qt::HostServices BildschirmDienste() {
    ui_qt::HostServices d;
    d.scene = GrafikDesFensters;
    d.drawingArea = ZeichenflaecheDesFensters;
    // The preview shows its 2D scene on its first tab, its 3D scene on the second; the output page draws
    // itself.
    d.shown = [](ui::Window& w) {
        using S = ui_qt::HostServices::Shown;
        for (ui::Window* c : w.Children())
            if (auto* tabs = dynamic_cast<ui::TabCtrl*>(c); tabs != nullptr && ui::IsWindow(tabs))
                return tabs->GetCurSel() == 1 ? S::Scene3D : tabs->GetCurSel() == 2 ? S::Neither : S::Scene2D;
        return S::Scene2D;
    };
    d.scene3d = [](ui::Window& w) -> vistra::Scene3D* {
        auto* v = dynamic_cast<CKelfVorschau*>(&w);
        return v == nullptr ? nullptr : &v->Grafik3D();
    };
    d.cell = [](ui::Window& w, int row, int col) {
        ui_qt::CellInfo info;
        auto* grid = dynamic_cast<CTypedGridCtrl*>(&w);
        if (grid == nullptr) return info;
        info.entry = grid->IsEntryRow(row);
        if (grid->IsCellFixed(row, col)) return info;
        if (const ui::Colour c = grid->GetItemBkColour(row, col); c != ui::kDefaultColour && c != kGridWhite)
            info.background = static_cast<std::int64_t>(c);
        using K = ui_qt::CellInfo::Kind;
        const int typ = grid->GetCellType(row, col);
        // A check or radio cell shows its state whatever may be done with it: a disabled or read-only one
        // (a check's result) is shown locked, never blank.
        if (typ == GRIDCELL_CHECK || typ == GRIDCELL_RADIO) {
            const auto* check = dynamic_cast<const CGridCellCheck*>(grid->GetCell(row, col));
            if (check == nullptr) return info;
            info.kind = K::Check;
            info.radio = typ == GRIDCELL_RADIO;
            info.checked = (info.radio ? grid->GetCellRadio(row, col) : grid->GetCellCheck(row, col)) != 0;
            info.locked = !grid->IsEditable() || check->IsDisabled() != 0;
            return info;
        }
        if (!grid->IsEditable()) return info;
        // Button cells are read-only to the grid's own editing: a click is what works them, so they count as
        // usable.
        if (typ == GRIDCELL_BUTTON) {
            info.kind = K::Button;
            return info;
        }
        if (!grid->IsCellEditable(row, col)) return info;
        switch (typ) {
            case GRIDCELL_DROPLIST:
            case GRIDCELL_COMBO:
                info.kind = K::List;
                grid->GetCellComboOptions(row, col, info.options);
                break;
            default:
                info.kind = K::Text;
        }
        return info;
    };
    d.cellInput = [](ui::Window& w, int row, int col, const std::string& text) {
        auto* grid = dynamic_cast<CTypedGridCtrl*>(&w);
        return grid != nullptr && ZelleEingeben(*grid, row, col, text);
    };
    d.pdf = [](const std::string& rtf, std::string& fehler) {
        const kelf::bericht::PdfErgebnis e = kelf::bericht::WandleInPdf(rtf);
        if (!e.ok) fehler = e.fehler;
        return e.ok ? e.datei : std::string();
    };
    // The calculation-document editor's text window is edited on screen; its model is the one the page
    // saves into the position.
    d.richEdit.document = [](ui::Window& w) -> const richtext::RichDocument* {
        auto* text = dynamic_cast<OleRichEditCtrl*>(&w);
        return text == nullptr ? nullptr : &text->Document();
    };
    d.richEdit.selection = [](ui::Window& w, long& anker, long& marke) {
        if (auto* text = dynamic_cast<OleRichEditCtrl*>(&w)) text->GetSelection(anker, marke);
    };
    d.richEdit.select = [](ui::Window& w, long anker, long marke) {
        if (auto* text = dynamic_cast<OleRichEditCtrl*>(&w)) text->SetSelection(anker, marke);
    };
    d.richEdit.key = [](ui::Window& w, int taste, bool shift, bool ctrl, bool alt, char32_t zeichen) {
        auto* text = dynamic_cast<OleRichEditCtrl*>(&w);
        if (text == nullptr) return;
        const ui::Modifiers mods{shift, ctrl, alt};
        if (taste != 0) {
            text->SendKeyDown(taste, mods);
            // A key the editor page's accelerators took types nothing.
            if (dynamic_cast<SubDlg*>(text->GetParent()) != nullptr &&
                wemo::FindAccelerator(taste, mods) != 0)
                return;
        }
        if (zeichen != 0 && ui::IsWindow(text)) text->SendChar(static_cast<int>(zeichen));
    };
    d.richEdit.picture = [](ui::Window& w, const std::vector<std::uint8_t>& png, int breite, int hoehe) {
        auto* text = dynamic_cast<OleRichEditCtrl*>(&w);
        return text != nullptr && !text->IsReadOnly() && text->InsertPicture(png, breite, hoehe);
    };
    d.richEdit.zoom = [](ui::Window& w) {
        auto* text = dynamic_cast<OleRichEditCtrl*>(&w);
        return text == nullptr ? 100 : text->GetZoom();
    };
    d.toolButtons = [](ui::Window& w) {
        std::vector<ui_qt::HostServices::ToolButton> knoepfe;
        if (auto* seite = dynamic_cast<SubDlg*>(&w); seite != nullptr && seite->MainBar().IsCreated())
            WerkzeugKnoepfe(*seite, knoepfe);
        if (auto* seite = dynamic_cast<kelf::vorschau::CKelfPreviewDlg2D*>(&w))
            knoepfe = VorschauWerkzeugKnoepfe(*seite);
        return knoepfe;
    };
    d.pressTool = [](ui::Window& w, int id) {
        if (auto* seite = dynamic_cast<kelf::vorschau::CKelfPreviewDlg2D*>(&w)) {
            seite->Befehl(id);
            return;
        }
        auto* seite = dynamic_cast<SubDlg*>(&w);
        if (seite == nullptr) return;
        for (wemo::ToolBar* leiste : {&seite->MainBar(), &seite->FormatBar()})
            if (leiste->HasButton(id)) return leiste->Press(id);
    };
    d.arrange = OrdneHostFensterAn;
    d.designedWidth = EntworfeneDialogBreite;
    return d;
}

namespace {

// The size a dialog was designed for (its template), else its size now.
ui::Size Entworfen(const ui::Window& w) {
    if (const auto* d = dynamic_cast<const ui::Dialog*>(&w))
        if (const ui::DialogTemplate* t = ui::DialogTemplates::instance().Find(d->TemplateId()))
            return t->clientSize;
    return {w.GetRect().Width(), w.GetRect().Height()};
}

// The input dialog and the preview among the host window's children.
std::pair<ui::Window*, ui::Window*> DialogUndVorschau(ui::Window& host) {
    ui::Window* dialog = nullptr;
    ui::Window* vorschau = nullptr;
    for (ui::Window* c : host.Children()) {
        if (!ui::IsWindow(c) || (c->GetStyle() & ui::WS_POPUP) != 0) continue;
        if (dynamic_cast<CKelfVorschau*>(c) != nullptr)
            vorschau = c;
        else if (dialog == nullptr && dynamic_cast<ui::Dialog*>(c) != nullptr)
            dialog = c;
    }
    return {dialog, vorschau};
}

}  // namespace

int EntworfeneDialogBreite(ui::Window& host) {
    ui::Window* dialog = DialogUndVorschau(host).first;
    return dialog == nullptr ? 0 : Entworfen(*dialog).cx;
}

void OrdneHostFensterAn(ui::Window& host, int breite, int hoehe, int mehr) {
    const auto [dialog, vorschau] = DialogUndVorschau(host);
    if (dialog == nullptr) return;
    const int entworfen = Entworfen(*dialog).cx;
    const int dBreite = std::max(entworfen / 2, entworfen + mehr);
    const int h = std::max(hoehe, kMindestHoehe);
    const int vBreite = vorschau == nullptr ? 0 : std::max(breite - dBreite, dBreite / 3);
    dialog->MoveWindow({0, 0, dBreite, h});
    if (vorschau != nullptr) vorschau->MoveWindow({dBreite, 0, dBreite + vBreite, h});
    const ui::Rect r = host.GetRect();
    host.MoveWindow({r.left, r.top, r.left + dBreite + vBreite, r.top + h});
}

void LegeHostFensterAus(ui::Window& host, ui::Window& dialog, ui::Window* vorschau) {
    const ui::Rect d = dialog.GetRect();
    dialog.MoveWindow({0, 0, d.Width(), d.Height()});
    int breite = d.Width(), hoehe = d.Height();
    if (vorschau != nullptr) {
        const ui::Rect v = vorschau->GetRect();
        vorschau->MoveWindow({breite, 0, breite + v.Width(), std::max(v.Height(), d.Height())});
        breite += v.Width();
        hoehe = std::max(hoehe, v.Height());
    }
    const ui::Rect h = host.GetRect();
    host.MoveWindow({h.left, h.top, h.left + breite, h.top + hoehe});
}
