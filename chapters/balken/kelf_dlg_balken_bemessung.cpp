/*
 * Builds the beam design dialog and runs it: the engineer picks list positions, starts the design
 * and sees the diagrams of one position. auswahl_ holds the chosen positions and is shared by the
 * handlers: the design takes all of it, while ZuZeichnen picks from it the one position to draw.
 * waehlbar_ runs parallel to the rows of the list box and guards every change of the choice, so
 * FillListe has to run before OnListe. Results live in the model's beam record, from which Zeichne
 * draws; a report piece is written only after a successful run.
 */
#include "chapters/balken/kelf_dlg_balken_bemessung.h"

#include "chapters/balken/balken_ausgabe.h"
#include "chapters/balken/balken_diagramm.h"
#include "common/materials/mate_handler.h"
#include "common/materials/mate_quelle.h"
#include "dialogs/diagnosen_zeigen.h"
#include "evaluation/ausgabe_text.h"
#include "model/kelf_data.h"
#include "platform/tramo/tramo.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_exchange.h"

namespace kelf::balken {

namespace {

std::string T(std::string_view text) {
    return ausgabe::Tr(text, "CKelfDlgBalkenBemessung");
}

}  // namespace

// The material databases stay open while the dialog designs.
struct CKelfDlgBalkenBemessung::Bibliothek {
    Bibliothek() { handler.melde = kelf::ZeigePositionsMeldung; }
    // The order of these members matters: quelle is built on handler and rechner on quelle, and
    // C++ constructs them as declared and destroys them in reverse.
    CMateHandler handler;
    CMateQuelle quelle{handler};
    StandardBalkenRechner rechner{quelle};
};

void DefineBalkenBemessungTemplate() {
    using ui::ControlKind;
    // The local T is a style and hides the function T in here, so the captions enter the template
    // as untranslated source text; OnInitDialog has the window translated later.
    const unsigned V = ui::WS_VISIBLE, T = ui::WS_VISIBLE | ui::WS_TABSTOP;
    ui::DialogTemplate t;
    t.caption = "Balkenbemessung";
    t.clientSize = {760, 546};
    // Rectangles are left, top, right, bottom, not width and height: the list box {20, 40, 220,
    // 290} is 200 wide and 250 high.
    t.controls = {
        {ControlKind::Button, 0, "Bemessung für", {10, 5, 230, 300}, V | ui::BS_GROUPBOX},
        {ControlKind::Static, 0, "Mehrfachausahl durch Mausklick", {20, 20, 220, 36}, V},
        {ControlKind::ListBox, IDC_BB_LISTE, "", {20, 40, 220, 290}, T | ui::LBS_MULTIPLESEL},
        {ControlKind::Button, 0, "Bemessung mit", {10, 305, 230, 345}, V | ui::BS_GROUPBOX},
        {ControlKind::Button, IDC_BB_TORSION, "Torsionsmoment", {20, 320, 220, 338}, T | ui::BS_AUTOCHECKBOX},
        {ControlKind::Button, IDC_BB_BEMESSUNG, "Bemessung durchführen", {10, 355, 230, 380}, T},
        {ControlKind::Button, 0, "Grafikeinstellungen", {10, 390, 230, 460}, V | ui::BS_GROUPBOX},
        {ControlKind::Button,
         IDC_BB_GRAFIKEN,
         "Grafiken ausgeben",
         {20, 405, 220, 423},
         T | ui::BS_AUTOCHECKBOX},
        {ControlKind::Static, 0, "Bildgröße [cm]:", {20, 430, 120, 448}, V},
        {ControlKind::Edit, IDC_BB_BILDGROESSE, "", {125, 428, 220, 448}, T},
        {ControlKind::Static,
         0,
         "Die grafische Ausgabe erfolgt immer für die zuletzt ausgewählte Einwirkung.\nDie Bemessung erfolgt "
         "immer für alle ausgewählen Einwirkungen.",
         {250, 468, 750, 504},
         V},
        {ControlKind::Custom, IDC_BB_DIAGRAMME, "", {250, 10, 750, 460}, V},
        {ControlKind::Button, ui::IDOK, "Beenden", {560, 512, 650, 536}, T},
        {ControlKind::Button, ui::IDCANCEL, "Abbrechen", {660, 512, 750, 536}, T},
    };
    ui::DialogTemplates::instance().Define(IDD_BALKENBEMESSUNG, std::move(t));
}

CKelfDlgBalkenBemessung::CKelfDlgBalkenBemessung(CKelfData* model, int balkenIndex, ui::Window* parent)
    : ui::Dialog(IDD_BALKENBEMESSUNG, parent), model_(model), index_(balkenIndex) {
    DefineBalkenBemessungTemplate();
    SetModalDefault(ui::IDOK);  // closing changes nothing: the design was stored when it ran
    // The size of the diagram control in the template: 750 − 250 = 500 wide and 460 − 10 = 450
    // high. Change both together.
    graph_.SetClientArea(0, 0, 500, 450);
}

// Defaulted here and not in the header, because unique_ptr can delete a Bibliothek only where that
// type is complete.
CKelfDlgBalkenBemessung::~CKelfDlgBalkenBemessung() = default;

// Bildgroesse stays the typed text here; OnBemessung turns it into a number when it fills the
// report order.
void CKelfDlgBalkenBemessung::DoDataExchange(ui::DataExchange& dx) {
    ui::DDX_Check(dx, IDC_BB_TORSION, Torsion);
    ui::DDX_Check(dx, IDC_BB_GRAFIKEN, Grafiken);
    ui::DDX_Text(dx, IDC_BB_BILDGROESSE, Bildgroesse);
}

bool CKelfDlgBalkenBemessung::OnInitDialog() {
    // The base class goes first, since the calls below look up controls and attach handlers to
    // them.
    const bool ok = ui::Dialog::OnInitDialog();
    TRAMO_HWNDTranslate("Vomo Eingabe", "morv_i_kelf", "CKelfDlgBalkenBemessung", this);
    On(IDC_BB_LISTE, ui::EventType::SelChange, [this](ui::Event& e) { OnListe(e.index); });
    On(IDC_BB_TORSION, ui::EventType::Click, [this](ui::Event&) { OnTorsion(); });
    On(IDC_BB_BEMESSUNG, ui::EventType::Click, [this](ui::Event&) { OnBemessung(); });
    FillListe();
    Zeichne(1);
    if (model_ != nullptr && index_ >= 0 &&
        static_cast<std::size_t>(index_) < model_->BalkenErgebnisse.size())
        SetWindowText(ausgabe::Formatiere(
            T("Balkenbemessung für Balken Linie %d"),
            {std::to_string(model_->BalkenErgebnisse[static_cast<std::size_t>(index_)].LinienNummer)}));
    // Puts the members' start values into the controls: torsion and graphics on, picture size
    // 14.0.
    UpdateData(false);
    return ok;
}

void CKelfDlgBalkenBemessung::FillListe() {
    auto* liste = GetControl<ui::ListBox>(IDC_BB_LISTE);
    if (liste == nullptr || model_ == nullptr) return;
    liste->ResetContent();
    // Cleared together with the list, so that row p of the list and waehlbar_[p] keep describing
    // the same entry.
    waehlbar_.clear();
    for (const ListenEintrag& e : BalkenListe(*model_)) {
        liste->AddString(e.text);
        waehlbar_.push_back(e.waehlbar);
    }
    auswahl_.clear();
    // Position 1 is preselected only if it exists and may be chosen; the count is tested first
    // because waehlbar_[1] would otherwise read past the end. If it fails, the choice starts
    // empty.
    if (liste->GetCount() > 1 && waehlbar_[1]) {
        liste->SetSel(1, true);
        auswahl_.push_back(1);
    }
}

void CKelfDlgBalkenBemessung::OnListe(int position) {
    auto* liste = GetControl<ui::ListBox>(IDC_BB_LISTE);
    if (liste == nullptr || position < 0 || position >= liste->GetCount()) return;
    // An empty entry (a combination of another kind) cannot be chosen.
    if (!waehlbar_[static_cast<std::size_t>(position)]) {
        // Takes the click back in the list box and leaves before auswahl_ or the picture changes.
        liste->SetSel(position, false);
        return;
    }
    AendereAuswahl(auswahl_, position, liste->GetSel(position));
    // Whatever the list no longer selects leaves the order too, so the picture shows a chosen entry.
    std::erase_if(auswahl_, [liste](int p) { return p < 0 || p >= liste->GetCount() || !liste->GetSel(p); });
    Zeichne(ZuZeichnen(auswahl_));
}

// The new flag acts on the next OnBemessung only; the picture redrawn here still comes from the
// stored results.
void CKelfDlgBalkenBemessung::OnTorsion() {
    UpdateData(true);
    auto* liste = GetControl<ui::ListBox>(IDC_BB_LISTE);
    const int k = ZuZeichnen(auswahl_);
    // Position 0, the extreme, is drawn whether or not its row is selected; every other position
    // needs its row selected.
    if (liste != nullptr && (k == 0 || liste->GetSel(k))) Zeichne(k);
}

// A calculator given through SetRechner wins. Otherwise the material databases are opened at the
// first design, not with the dialog, and then kept for later runs until the dialog is destroyed.
IBalkenRechner& CKelfDlgBalkenBemessung::Rechner() {
    if (rechner_ != nullptr) return *rechner_;
    if (!bibliothek_) bibliothek_ = std::make_unique<Bibliothek>();
    return bibliothek_->rechner;
}

void CKelfDlgBalkenBemessung::OnBemessung() {
    if (model_ == nullptr) return;
    // Fetches the check boxes and the picture size first; without it the run would use the values
    // of the last exchange.
    UpdateData(true);
    const BalkenLauf lauf = BemesseBalken(*model_, index_, auswahl_, Torsion != 0, Rechner());
    if (lauf.ok) {
        AusgabeAuftrag a;
        a.index = index_;
        a.auswahl = auswahl_;
        a.grafiken = Grafiken != 0;
        // The qualified name is needed: inside the class, Bildgroesse alone means the text member,
        // which hides the function.
        a.bildgroesse = kelf::balken::Bildgroesse(Bildgroesse);
        // The materials and minimum steel come from the run itself, so the report states what this
        // design worked with.
        a.baustoffe = lauf.baustoffe;
        a.asMinUnten = lauf.asMinUnten;
        a.asMinOben = lauf.asMinOben;
        a.fydAufhaengung = lauf.fydAufhaengung;
        a.fehlgeschlagen = lauf.fehlgeschlagen;
        SchreibeBalkenAusgabe(*model_, a);
    }
    // Runs after a failed design too, so the picture follows the record in whatever state the run
    // left it.
    Zeichne(ZuZeichnen(auswahl_));
}

// A null model or an index outside the beam results draws nothing and leaves the scene as it was.
void CKelfDlgBalkenBemessung::Zeichne(int position) {
    if (model_ == nullptr || index_ < 0 ||
        static_cast<std::size_t>(index_) >= model_->BalkenErgebnisse.size())
        return;
    ZeichneBalken(graph_, *model_, model_->BalkenErgebnisse[static_cast<std::size_t>(index_)], position);
}

}  // namespace kelf::balken
