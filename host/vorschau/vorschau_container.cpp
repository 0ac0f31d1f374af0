/*
 * Holds three preview pages as children of one tab control and hands the model, the input mode and
 * the layout on to them. OnInitDialog creates the pages, fills the tabs and wires the events;
 * after that ShowTabPage brings the selected page forward and LayoutControls fits the pages to the
 * window. The calls that imitate mouse, keys and menu act on the 2D graphic and return false while
 * the 2D page has no window. The two report buttons start outside programs, which a timer watches
 * until they have ended.
 */
#include "host/vorschau/vorschau_container.h"

#include <algorithm>
#include <tuple>

#include "common/calcdriver/output_file.h"
#include "dialogs/diagnosen_zeigen.h"
#include "evaluation/ausgabe_text.h"
#include "model/kelf_data.h"
#include "platform/tramo/tramo.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/message_service.h"

namespace kelf::vorschau {

namespace {

// The order must match the values of the Tab enumeration, since OnInitDialog inserts the texts by
// index and ShowTabPage compares the selected index with those values.
constexpr const char* kTabTexte[] = {"2D - Ansicht", "3D - Ansicht", "Vorschau Ausgabe"};

// The pictures of the buttons "bearbeiten" (a pencil) and "drucken" (a printer), 16 × 16 on the green the
// buttons take as transparent.
constexpr int kBildBearbeiten = 180;
constexpr int kBildDrucken = 181;
const ui::Colour kDurchsichtig = ui::RGB(0, 255, 0);
// How often the programs handed the report are asked whether they ended (ms).
constexpr int kWacheTimer = 9801;
constexpr int kWacheTakt = 250;

void DefiniereBilder() {
    ui::BitmapResources& bilder = ui::BitmapResources::instance();
    // Both pictures are registered together, so finding the first one is enough to skip both.
    if (bilder.Load(kBildBearbeiten) != nullptr) return;
    ui::Bitmap stift(16, 16, kDurchsichtig);
    // Draws the shaft as a diagonal three pixels wide, yellow in the middle and dark at both
    // sides: i = 3 sets x 3 to 5 in row 12, i = 12 sets x 12 to 14 in row 3. The two black pixels
    // after the loop are the tip at the lower left.
    for (int i = 3; i < 13; ++i)
        for (int d = -1; d <= 1; ++d)
            stift.Set(i + d + 1, 15 - i, d == 0 ? ui::RGB(230, 180, 40) : ui::RGB(60, 60, 60));
    stift.Set(2, 14, ui::RGB(0, 0, 0));
    stift.Set(3, 13, ui::RGB(0, 0, 0));
    bilder.Register(kBildBearbeiten, std::move(stift));
    ui::Bitmap drucker(16, 16, kDurchsichtig);
    for (int y = 1; y < 15; ++y)
        for (int x = 1; x < 15; ++x) {
            // The paper covers columns 4 to 11 above and below the casing, which fills rows 6 to
            // 10 across columns 1 to 14. Pixels in neither keep the transparent green, for example
            // x = 2, y = 3.
            const bool papier = x >= 4 && x <= 11 && (y <= 5 || y >= 11);
            const bool gehaeuse = y >= 6 && y <= 10;
            if (papier)
                drucker.Set(
                    x, y,
                    y == 1 || y == 14 || x == 4 || x == 11 ? ui::RGB(60, 60, 60) : ui::RGB(255, 255, 255));
            else if (gehaeuse)
                drucker.Set(
                    x, y,
                    y == 6 || y == 10 || x == 1 || x == 14 ? ui::RGB(40, 40, 40) : ui::RGB(150, 150, 150));
        }
    bilder.Register(kBildDrucken, std::move(drucker));
}

void DefiniereVorlage() {
    using P = CKelfPreviewDlg;
    if (ui::DialogTemplates::instance().Find(P::IDD) != nullptr) return;
    ui::DialogTemplate t = CKelfDlgBase::SeitenVorlage("", {620, 500});
    const unsigned V = ui::WS_VISIBLE, T = ui::WS_VISIBLE | ui::WS_TABSTOP;
    t.controls = {
        {ui::ControlKind::TabCtrl, P::IDC_TAB, "", {5, 5, 615, 467}, T},
        {ui::ControlKind::Static, P::IDC_ANZEIGE, "", {9, 29, 611, 463}, V},
        // Below the pages, where a narrow preview's row of tabs leaves them room.
        {ui::ControlKind::Button, P::IDC_BEARBEITEN, "bearbeiten", {5, 472, 105, 496}, T},
        {ui::ControlKind::Button, P::IDC_DRUCKEN, "drucken", {110, 472, 210, 496}, T},
    };
    ui::DialogTemplates::instance().Define(P::IDD, std::move(t));
}

}  // namespace

// The pages receive references to the legends, so the legends must stay declared before the pages
// in the class: members are constructed in the order of their declaration.
CKelfPreviewDlg::CKelfPreviewDlg()
    : m_seite2D(Grafik2D(), m_legende2D, Anbindung()), m_seite3D(Grafik3D(), m_legende3D) {
    DefiniereVorlage();
    Anbindung().legende = &m_legende2D;
    Anbindung().legende3D = &m_legende3D;
}

CKelfPreviewDlg::~CKelfPreviewDlg() {
    // Must happen in this destructor, while the pages are still alive: once it has ended the
    // members are gone, and a call from the base class would no longer reach the DestroyWindow
    // below.
    if (IsWindow()) DestroyWindow();
}

// The template number passed in is ignored; this dialog has just the one layout.
bool CKelfPreviewDlg::Create(int /*templateId*/, ui::Window* parent) {
    return CKelfDlgBase::Create(IDD, parent);
}

void CKelfPreviewDlg::SetData(CKelfData* model) {
    m_model = model;
    CKelfVorschau::SetData(model);
    m_seite2D.SetData(model);
    m_seite3D.SetData(model);
    m_ausgabe.SetData(model);
}

bool CKelfPreviewDlg::OnInitDialog() {
    const bool ok = CKelfVorschau::OnInitDialog();
    TRAMO_HWNDTranslate("Vomo Eingabe", "morv_i_kelf", "CKelfPreviewDlg", this);
    // The static control only marks the area for the pages. It stays hidden, but LayoutControls
    // keeps reading its rectangle.
    if (ui::Window* anzeige = GetDlgItem(IDC_ANZEIGE)) anzeige->ShowWindow(false);
    // Flat buttons with a picture, but with their raised border: they stand below a page, not in a bar.
    DefiniereBilder();
    for (auto [id, knopf, bild] : {std::tuple{IDC_BEARBEITEN, &m_bearbeiten, kBildBearbeiten},
                                   std::tuple{IDC_DRUCKEN, &m_drucken, kBildDrucken}}) {
        // Ties the member button to the control the template created, so the picture set next
        // appears on that control.
        SubclassDlgItem(id, *knopf);
        (void)knopf->SetBitmaps(bild, kDurchsichtig);
        knopf->SetFlat(false, true);
    }
    ui::TabCtrl* tabs = Tabs();
    if (tabs == nullptr) return false;
    // The pages lend the main dialog's links on to the 2D page when it needs them.
    m_seite2D.tipAnzeige = [this](const std::string& pfad) {
        if (tipAnzeige) tipAnzeige(pfad);
    };
    m_seite2D.zeigeSystemKapitel = [this] { return zeigeSystemKapitel && zeigeSystemKapitel(); };
    // The averaging-form pick returns to the tab it was asked for from.
    m_seite2D.zurueckZumTab = [this](int tab) {
        ui::TabCtrl* t = Tabs();
        if (t == nullptr || tab < 0 || tab >= t->GetItemCount()) return;
        t->SetCurSel(tab);
        ShowTabPage();
    };
    // The tab control becomes the parent of the pages, which is why LayoutControls converts their
    // area to its coordinates.
    m_seite2D.Create(tabs);
    m_seite3D.Create(tabs);
    m_ausgabe.Create(tabs);
    for (int i = 0; i < 3; ++i)
        tabs->InsertItem(i, TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", "CKelfPreviewDlg", kTabTexte[i]));
    tabs->SetCurSel(kTab2D);
    On(IDC_TAB, ui::EventType::TabChanged, [this](ui::Event&) { ShowTabPage(); });
    On(IDC_BEARBEITEN, ui::EventType::Click, [this](ui::Event&) { OnBearbeiten(); });
    On(IDC_DRUCKEN, ui::EventType::Click, [this](ui::Event&) { OnDrucken(); });
    // Setting the selection in code is followed by an explicit ShowTabPage throughout this class;
    // the TabChanged handler serves the clicks.
    ShowTabPage();
    LayoutControls();
    m_seite2D.LayoutControls(false);
    m_seite3D.LayoutControls(false);
    m_seite2D.SetFocus();
    return ok;
}

bool CKelfPreviewDlg::DestroyWindow() {
    // The window checks let this run again without harm to the pages, as when the destructor
    // follows an earlier call.
    if (m_seite2D.IsWindow()) m_seite2D.DestroyWindow();
    if (m_seite3D.IsWindow()) m_seite3D.DestroyWindow();
    return CKelfVorschau::DestroyWindow();
}

void CKelfPreviewDlg::ShowTabPage() {
    ui::TabCtrl* tabs = Tabs();
    // The first layout and tab events can only be served once the 2D page has a window; before
    // that the call does nothing.
    if (tabs == nullptr || !m_seite2D.IsWindow()) return;
    const int s = tabs->GetCurSel();
    m_seite2D.ShowWindow(s == kTab2D);
    m_seite3D.ShowWindow(s == kTab3D);
    const bool ausgabe = s == kTabAusgabe;
    m_ausgabe.ShowWindow(ausgabe);
    for (const int id : {IDC_BEARBEITEN, IDC_DRUCKEN})
        if (ui::Window* w = GetDlgItem(id)) w->ShowWindow(ausgabe);
    // The text control is shown and enabled along with its page, so that it takes no keyboard
    // input while a graphic tab is in front.
    if (ui::Window* text = m_ausgabe.Text()) {
        text->ShowWindow(ausgabe);
        text->EnableWindow(ausgabe);
    }
    // The page being left hands over its input before the page being entered reads it; the other
    // way round the new page would show old values. The output tab collects from both graphic
    // pages and leaves m_letzterGrafikTab alone, so that ShowGrafikTab knows where to return.
    switch (s) {
        case kTab2D:
            m_seite3D.UpdateData(true);
            m_seite2D.UpdateData(false);
            m_letzterGrafikTab = kTab2D;
            break;
        case kTab3D:
            m_seite2D.UpdateData(true);
            m_seite3D.UpdateData(false);
            m_letzterGrafikTab = kTab3D;
            break;
        case kTabAusgabe:
            m_seite2D.UpdateData(true);
            m_seite3D.UpdateData(true);
            // The report as it is: a calculation runs only on the page's explicit request.
            m_ausgabe.ZeigeAusgabe();
            if (ui::Window* text = m_ausgabe.Text()) text->SetFocus();
            break;
        default:
            break;
    }
}

void CKelfPreviewDlg::ShowGrafikTab() {
    CKelfVorschau::ShowGrafikTab();
    ui::TabCtrl* tabs = Tabs();
    // Does nothing when a graphic tab is already in front, or when none has been shown yet and the
    // remembered tab is still -1.
    if (tabs == nullptr || tabs->GetCurSel() != kTabAusgabe || m_letzterGrafikTab < 0) return;
    tabs->SetCurSel(m_letzterGrafikTab);
    ShowTabPage();
}

void CKelfPreviewDlg::LayoutControls() {
    ui::TabCtrl* tabs = Tabs();
    ui::Window* anzeige = GetDlgItem(IDC_ANZEIGE);
    if (!m_seite2D.IsWindow() || tabs == nullptr || anzeige == nullptr) return;
    CLayoutAnchors& a = Anchors();
    // Offsets are taken from the controls' places at the first layout and kept from then on. At
    // the template's 620 × 500 the tab control gets the offsets 5, 5, -5 and 467 - 500 = -33, the
    // display area 10, 29, -10 and 463 - 500 = -37.
    if (a.GetCount() == 0) {
        const ui::Rect t = tabs->GetRect(), s = anzeige->GetRect();
        const int l = t.left;
        const int unten = GetClientRect().bottom;
        a.Add(tabs, 0, 0, 100, 100, l, l, -l, t.bottom - unten);
        a.Add(anzeige, 0, 0, 100, 100, 2 * l, s.top - t.top + l, -2 * l, s.bottom - unten);
        // The output page's buttons keep their row at the bottom.
        const int boden = CLayoutAnchors::Share(GetClientRect().Height(), 100);
        for (const int id : {IDC_BEARBEITEN, IDC_DRUCKEN})
            if (ui::Window* knopf = GetDlgItem(id)) {
                const ui::Rect k = knopf->GetRect();
                a.Add(knopf, 0, 100, 0, 100, k.left, k.top - boden, k.right, k.bottom - boden);
            }
    }
    a.Reposition(GetClientRect());
    // The display area relative to the tab control, which is the pages' parent.
    ui::Rect bereich = anzeige->GetRect();
    const ui::Rect t = tabs->GetRect();
    // With the template's numbers the area's corner (10, 29) becomes (5, 24) inside the tab
    // control, whose own corner is (5, 5).
    bereich = bereich.Offset(-t.left, -t.top);
    for (ui::Window* seite : {static_cast<ui::Window*>(&m_seite2D), static_cast<ui::Window*>(&m_seite3D),
                              static_cast<ui::Window*>(&m_ausgabe)})
        if (seite->IsWindow()) seite->MoveWindow(bereich);
    m_seite2D.LayoutControls(false);
    m_seite3D.LayoutControls(false);
}

void CKelfPreviewDlg::OnSize(int cx, int cy) {
    CKelfVorschau::OnSize(cx, cy);
    LayoutControls();
}

void CKelfPreviewDlg::SetEingabeModus(int modus) {
    CKelfVorschau::SetEingabeModus(modus);
    m_seite2D.SetEingabeModus(modus);
}

void CKelfPreviewDlg::EnableToolbar(int zustand) {
    CKelfVorschau::EnableToolbar(zustand);
    m_seite2D.EnableToolbar(zustand);
}

void CKelfPreviewDlg::SetHoverTips(bool an, int verzoegerungMs) {
    CKelfVorschau::SetHoverTips(an, verzoegerungMs);
    Grafik2D().EnableToolTips(an, verzoegerungMs);
}

void CKelfPreviewDlg::LayoutSeiten(bool mitLegende) {
    CKelfVorschau::LayoutSeiten(mitLegende);
    // The anchors are dropped first so that the pages work out their places anew, with or without
    // the legend, instead of keeping the offsets of the previous layout.
    m_seite2D.Anchors().RemoveAll();
    m_seite2D.LayoutControls(mitLegende);
    m_seite3D.Anchors().RemoveAll();
    m_seite3D.LayoutControls(mitLegende);
}

void CKelfPreviewDlg::BeendeMehrfachauswahl() {
    CKelfVorschau::BeendeMehrfachauswahl();
    m_seite2D.BeendeMehrfachauswahl();
}

bool CKelfPreviewDlg::Werkzeug(int befehl) {
    return m_seite2D.IsWindow() && m_seite2D.Befehl(befehl);
}

bool CKelfPreviewDlg::Klick2D(double x, double y) {
    if (!m_seite2D.IsWindow()) return false;
    // The pointer is moved first, so that the click, which carries the same point, finds the
    // graphic in the state a real mouse would leave it in.
    Grafik2D().UserMouseMove(x, y);
    Grafik2D().UserClick(x, y);
    return true;
}

bool CKelfPreviewDlg::DoppelKlick2D(double x, double y) {
    // A double click begins with an ordinary click, which also sets the point; UserDoubleClick
    // itself takes none.
    if (!Klick2D(x, y)) return false;
    Grafik2D().UserDoubleClick();
    return true;
}

bool CKelfPreviewDlg::Taste2D(int taste) {
    if (!m_seite2D.IsWindow()) return false;
    Grafik2D().UserKey(taste);
    return true;
}

bool CKelfPreviewDlg::Menue2D(int befehl) {
    if (!m_seite2D.IsWindow()) return false;
    const auto& menue = Grafik2D().Menu();
    // Only a command that the graphic's menu currently lists and has enabled is carried out, as
    // with a real right click.
    const bool angeboten = std::any_of(menue.begin(), menue.end(), [befehl](const vistra::MenuItem& m) {
        return m.command == befehl && m.enabled;
    });
    if (!angeboten) return false;
    Grafik2D().UserMenuCommand(befehl);
    return true;
}

bool CKelfPreviewDlg::ZeigeTab(int tab) {
    ui::TabCtrl* tabs = Tabs();
    if (tabs == nullptr || tab < 0 || tab >= tabs->GetItemCount()) return false;
    // Clicks the tab rather than setting the selection, so the TabChanged handler shows the page.
    // The selection is read again afterwards, and the result is true only if the tab really is in
    // front.
    if (tabs->GetCurSel() != tab) tabs->ClickTab(tab);
    return tabs->GetCurSel() == tab;
}

bool CKelfPreviewDlg::MittelungsformAuswahl() {
    ui::TabCtrl* tabs = Tabs();
    if (tabs == nullptr || !m_seite2D.IsWindow()) return false;
    // The pick returns to this tab when it ends (the 2D page's return link).
    const int vorher = tabs->GetCurSel();
    if (vorher != kTab2D) {
        tabs->SetCurSel(kTab2D);
        ShowTabPage();
    }
    // Asked for on the 3D tab (1), this switches to the 2D page and passes 1 on, which
    // zurueckZumTab later selects again. No selection (-1) becomes 0, because zurueckZumTab
    // ignores negative numbers.
    return m_seite2D.BeginMittelungsformAuswahl(std::max(vorher, 0));
}

void CKelfPreviewDlg::SetEinstellungen(EinstellungenAufruf aufruf) {
    // Copied for the first page and moved into the second; in the reverse order the 2D page would
    // be left without a usable call.
    m_seite2D.einstellungen = aufruf;
    m_seite3D.einstellungen = std::move(aufruf);
}

bool CKelfPreviewDlg::OhneAusgabedatei() const {
    // False also covers a missing model or document, without any message, so the callers still
    // test the model themselves before asking for the file name.
    if (m_model == nullptr || m_model->m_hDoc == 0 || !m_model->GetRtfFileName().empty()) return false;
    ui::MessageBox(ausgabe::OhneDateiKeinAusgabedokument("CKelfPreviewDlg"), "", ui::MsgButtons::Ok,
                   ui::MsgIcon::Information);
    return true;
}

void CKelfPreviewDlg::OnBearbeiten() {
    if (OhneAusgabedatei()) return;
    // The viewer of the settings when it is installed, else the desktop's program for the file; a
    // missing one is named with what to install or set, one that fails later too.
    if (m_model != nullptr && OpenOutputInViewer(m_model->GetRtfFileName(), ZeigePositionsMeldung, &m_wache))
        SetTimer(kWacheTimer, kWacheTakt);
}

void CKelfPreviewDlg::OnDrucken() {
    if (OhneAusgabedatei()) return;
    if (m_model != nullptr && PrintOutputFile(m_model->GetRtfFileName(), ZeigePositionsMeldung, &m_wache))
        SetTimer(kWacheTimer, kWacheTakt);
}

void CKelfPreviewDlg::OnTimer(int timerId) {
    if (timerId != kWacheTimer) return CKelfVorschau::OnTimer(timerId);
    // Pruefe gets the message function so that it can report a program that failed; once it
    // returns false nothing is left to watch and the timer stops.
    if (!m_wache.Pruefe(ZeigePositionsMeldung)) KillTimer(kWacheTimer);
}

}  // namespace kelf::vorschau
