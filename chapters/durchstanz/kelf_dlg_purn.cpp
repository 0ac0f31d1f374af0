#include "chapters/durchstanz/kelf_dlg_purn.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "chapters/durchstanz/purn_plausibilitaet.h"
#include "common/materials/mate_handler.h"
#include "common/materials/mate_quelle.h"
#include "common/vardef/text_format.h"
#include "dialogs/diagnosen_zeigen.h"
#include "evaluation/ausgabe_kapitel.h"
#include "evaluation/nachweis_urteile.h"
#include "foundation/expr/number_text.h"
#include "model/kelf_data.h"
#include "platform/tramo/tramo.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/list_box_style.h"
#include "platform/ui/message_service.h"
#include "punching/modell/durchstanz_lage.h"
#include "punching/modell/durchstanz_norm.h"
#include "punching/modell/durchstanz_uebernahme.h"
#include "punching/modell/laengsbewehrung_band.h"
#include "punching/modell/purn_lasten_hinweis.h"
#include "punching/purn_berechnen.h"
#include "punching/purn_daten.h"
#include "punching/purn_urteil.h"

namespace kelf::durchstanz {
namespace {

std::string Tr(std::string_view text) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", "CKelfDlgPurn", text);
}

constexpr const char* kDurchmesser[] = {"10", "12", "14", "16", "20", "25"};
constexpr const char* kAnordnungen[] = {"A8",  "A12", "A16", "A20", "B10", "B14", "B18", "C6", "C8",
                                        "C10", "C12", "C14", "C16", "D5",  "D6",  "D7",  "D8", "E5",
                                        "E6",  "E7",  "E8",  "F3",  "F4",  "F5",  "G3",  "G4", "G5"};

// Stud rails are designed after DIN 1045-1 (code 1) and SIA 262 (code 3).
bool DuebelNachNorm(int bemV) {
    return bemV == 1 || bemV == 3;
}

// The measure the point is shown and checked with: stud rails under a code without them count
// as shear reinforcement.
int WirksamerTyp(const CPurnDaten& f) {
    return f.IbTyp == 3 && !DuebelNachNorm(f.BemV) ? 1 : f.IbTyp;
}

std::string Zahl2(double v) {
    return FormatText("%.2lf", {v});
}

// The page's height as laid out (layer pixels): a taller page gives the points grid the rest.
constexpr int kSeitenHoehe = 430;

// The line of the checks not fulfilled for a point whose check could not be made, with the reason
// on one line.
std::string NichtGefuehrt(int punkt, const std::string& grund) {
    std::string zeile;
    for (const char c : grund) {
        if (c == '\r') continue;
        if (c == '\n') {
            if (!zeile.empty() && zeile.back() != ' ') zeile += ' ';
        } else {
            zeile += c;
        }
    }
    while (!zeile.empty() && zeile.back() == ' ') zeile.pop_back();
    return FormatText(Tr("Durchstanznachweis Plattenpunkt %d: "), {static_cast<long>(punkt)}) +
           Tr("nicht geführt: ") + zeile;
}

}  // namespace

std::vector<std::string> DuebelAnordnungen(int fall, double bst, double dst) {
    int von = 0, bis = 0;
    switch (fall) {
        case 0:
            if (bst > 1.5 * dst || dst > 1.5 * bst)
                von = 4, bis = 7;
            else
                von = 0, bis = 4;
            break;
        case 4:
            von = 7, bis = 13;
            break;
        case 1:
        case 2:
        case 8:
            von = 13, bis = 17;
            break;
        case 5:
            von = 17, bis = 21;
            break;
        case 3:
        case 7:
            von = 21, bis = 24;
            break;
        case 6:
            von = 24, bis = 27;
            break;
        default:
            break;
    }
    return {std::begin(kAnordnungen) + von, std::begin(kAnordnungen) + bis};
}

void DefinePurnTemplate() {
    using ui::ControlKind;
    const unsigned V = ui::WS_VISIBLE, T = ui::WS_VISIBLE | ui::WS_TABSTOP;
    const unsigned G = ui::WS_VISIBLE | ui::WS_TABSTOP | ui::WS_CHILD;
    ui::DialogTemplate t;
    t.child = true;
    t.hasCaption = false;
    t.visible = false;
    t.clientSize = {820, kSeitenHoehe};
    // The points above; below them the current point's geometry, its column head with the stud rails or
    // the bend-up angle in one place (a point takes one or the other, never both), and the combinations
    // with the check's button and the spans: short enough that the button stays in sight on a laptop's
    // screen in a desktop's larger font.
    t.controls = {
        {ControlKind::Custom, CKelfDlgPurn::IDC_PUNKTE, "", {10, 8, 810, 144}, G},
        {ControlKind::Custom, CKelfDlgPurn::IDC_GEOMETRIE, "", {10, 172, 330, 424}, G},
        {ControlKind::Custom, CKelfDlgPurn::IDC_KOPF, "", {340, 172, 560, 290}, G},
        {ControlKind::Static, 0, "Mehrfachauswahl durch Mausklick (max =20)", {570, 150, 810, 182}, V},
        {ControlKind::ListBox,
         CKelfDlgPurn::IDC_KOLLEKTIVE,
         "",
         {570, 184, 810, 330},
         T | ui::WS_BORDER | ui::LBS_MULTIPLESEL | ui::LBS_WRAPENTRIES},
        {ControlKind::Button,
         CKelfDlgPurn::IDC_ALLE_BERECHNEN,
         "Durchstanznachweis für alle Punkte führen",
         {570, 336, 810, 368},
         T},
        {ControlKind::Button,
         CKelfDlgPurn::IDC_DUEBEL_GRUPPE,
         "Dübelauswahl und Anordnung",
         {340, 296, 560, 376},
         V | ui::BS_GROUPBOX},
        {ControlKind::Static, CKelfDlgPurn::IDC_DUEBEL_DM_TEXT, "Durchmesser:", {350, 316, 440, 332}, V},
        {ControlKind::ComboBox,
         CKelfDlgPurn::IDC_DUEBEL_DM,
         "",
         {450, 314, 550, 420},
         T | ui::CBS_DROPDOWNLIST},
        {ControlKind::Static, CKelfDlgPurn::IDC_DUEBEL_BILD_TEXT, "Anordnung:", {350, 344, 440, 360}, V},
        {ControlKind::ComboBox,
         CKelfDlgPurn::IDC_DUEBEL_BILD,
         "",
         {450, 342, 550, 424},
         T | ui::CBS_DROPDOWNLIST},
        {ControlKind::Static,
         CKelfDlgPurn::IDC_AUFBIEGUNG_TEXT,
         "Schubaufbiegung unter:",
         {340, 298, 560, 314},
         V},
        {ControlKind::ComboBox,
         CKelfDlgPurn::IDC_AUFBIEGUNG,
         "",
         {340, 316, 450, 380},
         T | ui::CBS_DROPDOWNLIST},
        {ControlKind::Button,
         CKelfDlgPurn::IDC_SPANN_GRUPPE,
         "Stützweiten",
         {570, 374, 810, 424},
         V | ui::BS_GROUPBOX},
        {ControlKind::Static, CKelfDlgPurn::IDC_LX_TEXT, "lx [m]:", {580, 394, 620, 410}, V},
        {ControlKind::Edit, CKelfDlgPurn::IDC_LX, "", {625, 392, 690, 410}, T | ui::WS_BORDER},
        {ControlKind::Static, CKelfDlgPurn::IDC_LY_TEXT, "ly [m]:", {695, 394, 735, 410}, V},
        {ControlKind::Edit, CKelfDlgPurn::IDC_LY, "", {740, 392, 805, 410}, T | ui::WS_BORDER},
    };
    ui::DialogTemplates::instance().Define(CKelfDlgPurn::IDD, std::move(t));
}

CKelfDlgPurn::CKelfDlgPurn(ui::Window* parent)
    : CKelfDlgBase(IDD, parent), punkte_(*this), geometrie_(*this), kopf_(*this) {
    DefinePurnTemplate();
    anbindung_.kapitel = this;
}

CKelfDlgPurn::~CKelfDlgPurn() {
    if (model_ != nullptr) model_->RemoveAnbindung(&anbindung_);
}

void CKelfDlgPurn::SetData(CKelfData* model) {
    if (model_ != nullptr) model_->RemoveAnbindung(&anbindung_);
    model_ = model;
    if (model_ != nullptr) model_->AddAnbindung(&anbindung_);
    punkte_.SetModel(model);
    geometrie_.SetModel(model);
    kopf_.SetModel(model);
}

CPurnDaten* CKelfDlgPurn::AktuellerFall() const {
    return model_ != nullptr ? PurnFall(*model_, aktuell_) : nullptr;
}

void CKelfDlgPurn::DoDataExchange(ui::DataExchange& dx) {
    ui::DDX_Control(dx, IDC_PUNKTE, punkte_);
    ui::DDX_Control(dx, IDC_GEOMETRIE, geometrie_);
    ui::DDX_Control(dx, IDC_KOPF, kopf_);
    ui::DDX_Text(dx, IDC_LX, LxText);
    ui::DDX_Text(dx, IDC_LY, LyText);
}

bool CKelfDlgPurn::OnInitDialog() {
    const bool ok = CKelfDlgBase::OnInitDialog();
    TRAMO_HWNDTranslate("Vomo Eingabe", "morv_i_kelf", "CKelfDlgPurn", this);
    punkte_.InitGrid();
    geometrie_.InitGrid();
    kopf_.InitGrid();
    aktuell_ = -1;
    Zeigen({IDC_DUEBEL_GRUPPE, IDC_DUEBEL_DM_TEXT, IDC_DUEBEL_DM, IDC_DUEBEL_BILD_TEXT, IDC_DUEBEL_BILD,
            IDC_AUFBIEGUNG_TEXT, IDC_AUFBIEGUNG, IDC_LX, IDC_LY, IDC_LX_TEXT, IDC_LY_TEXT, IDC_SPANN_GRUPPE},
           false);
    On(IDC_ALLE_BERECHNEN, ui::EventType::Click, [this](ui::Event&) { OnAllePunkteBerechnen(); });
    On(IDC_KOLLEKTIVE, ui::EventType::SelChange, [this](ui::Event&) { OnKollektivAuswahl(); });
    for (const int id : {IDC_DUEBEL_DM, IDC_DUEBEL_BILD})
        On(id, ui::EventType::SelChange, [this](ui::Event&) { SaveDuebelAuswahl(); });
    On(IDC_AUFBIEGUNG, ui::EventType::SelChange, [this](ui::Event&) { SaveSchubaufbiegung(); });
    On(IDC_LX, ui::EventType::KillFocus, [this](ui::Event&) { OnLxKillFocus(); });
    On(IDC_LY, ui::EventType::KillFocus, [this](ui::Event&) { OnLyKillFocus(); });
    return ok;
}

void CKelfDlgPurn::OnSize(int cx, int cy) {
    CKelfDlgBase::OnSize(cx, cy);
    if (!punkte_.IsWindow()) return;
    if (Anchors().GetCount() == 0) {
        const struct {
            int id, l, r, ol, or_;
        } anker[] = {
            // The points over the whole width; below them three columns that share it (a little more
            // than a third for the record's geometry, whose long labels take two lines in a large font;
            // the column head and the stud rails as wide as the stud rails' title; the rest for the
            // combinations), so that a page narrower than the template keeps every control in sight.
            {IDC_PUNKTE, 0, 100, 10, -10},
            {IDC_GEOMETRIE, 0, 38, 10, 2},
            {IDC_KOPF, 39, 69, 4, 3},
            {IDC_DUEBEL_GRUPPE, 39, 69, 4, 3},
            {IDC_DUEBEL_DM_TEXT, 39, 54, 14, -6},
            {IDC_DUEBEL_DM, 54, 69, 0, -7},
            {IDC_DUEBEL_BILD_TEXT, 39, 54, 14, -6},
            {IDC_DUEBEL_BILD, 54, 69, 0, -7},
            {IDC_AUFBIEGUNG_TEXT, 39, 69, 4, 3},
            {IDC_AUFBIEGUNG, 39, 54, 4, -6},
            {0, 70, 100, 5, -10},  // the combinations' heading
            {IDC_KOLLEKTIVE, 70, 100, 5, -10},
            {IDC_ALLE_BERECHNEN, 70, 100, 5, -10},
            {IDC_SPANN_GRUPPE, 70, 100, 5, -10},
            {IDC_LX_TEXT, 70, 76, 15, -3},
            {IDC_LX, 76, 84, 4, 0},
            {IDC_LY_TEXT, 84, 90, 6, 0},
            {IDC_LY, 90, 100, 2, -15},
        };
        for (const auto& a : anker) {
            // The heading has no id of its own: it is the static over the combinations.
            ui::Window* w = a.id != 0 ? GetDlgItem(a.id) : nullptr;
            if (a.id == 0)
                for (ui::Window* c : Children())
                    if (dynamic_cast<ui::Static*>(c) != nullptr && c->GetDlgCtrlID() == 0) w = c;
            if (w == nullptr) continue;
            // The points grid takes what a taller page has beyond the template; the rest keeps its place
            // above the page's bottom.
            const ui::Rect r = w->GetRect();
            if (a.id == IDC_PUNKTE)
                Anchors().Add(w, a.l, 0, a.r, 100, a.ol, r.top, a.or_, r.bottom - kSeitenHoehe);
            else
                Anchors().Add(w, a.l, 100, a.r, 100, a.ol, r.top - kSeitenHoehe, a.or_,
                              r.bottom - kSeitenHoehe);
        }
    }
    // A page lower than the template scrolls rather than squeeze the points grid away.
    Anchors().Reposition(ui::Rect{0, 0, cx, std::max(cy, kSeitenHoehe)});
    punkte_.FitColumns();
    geometrie_.FitColumns();
    kopf_.FitColumns();
}

void CKelfDlgPurn::Zeigen(std::initializer_list<int> ids, bool zeigen) {
    for (const int id : ids)
        if (ui::Window* w = GetDlgItem(id)) w->ShowWindow(zeigen);
}

void CKelfDlgPurn::StoreChapter(int /*tab*/) {
    if (!IsWindow()) return;
    EndEdit();
    geometrie_.TransferPunkt(true);
    kopf_.TransferPunkt(true);
}

void CKelfDlgPurn::LoadChapter(int /*tab*/) {
    if (!IsWindow()) return;
    NeuAufbauen();
    UpdateData(false);
}

void CKelfDlgPurn::EndEdit() {
    for (CTypedGridCtrl* g :
         {static_cast<CTypedGridCtrl*>(&punkte_), static_cast<CTypedGridCtrl*>(&geometrie_),
          static_cast<CTypedGridCtrl*>(&kopf_)})
        if (g->IsWindow() && g->IsEditing()) g->EndEditing();
}

void CKelfDlgPurn::OnKapitelSchritt(KapitelSchritt schritt) {
    // Leaving the chapter: no row of the points grid stays selected.
    if (schritt == KapitelSchritt::DurchstanzAuswahlAufheben) punkte_.AuswahlAufheben();
}

void CKelfDlgPurn::NeuAufbauen() {
    punkte_.ExchangeModel(0);
    geometrie_.TransferPunkt(false);
    kopf_.TransferPunkt(false);
}

void CKelfDlgPurn::Auffrischen() {
    FillKollektivListe();
    ShowDuebelAuswahl();
    ShowSchubaufbiegung();
}

void CKelfDlgPurn::Zeige(const std::vector<std::string>& meldungen) {
    std::vector<std::string> gezeigt;
    for (const std::string& m : meldungen) {
        if (std::find(gezeigt.begin(), gezeigt.end(), m) != gezeigt.end()) continue;
        gezeigt.push_back(m);
        ui::MessageBox(m);
    }
}

void CKelfDlgPurn::FillKollektivListe() {
    auto* liste = GetControl<ui::ListBox>(IDC_KOLLEKTIVE);
    if (liste == nullptr || model_ == nullptr) return;
    liste->ResetContent();
    if (model_->PurnDaten.empty()) return;
    for (int i = 0; i < model_->AnzahlKollektive(); ++i)
        liste->InsertString(i, i == 0 ? Tr("Lastkollektiv Extremum")
                                      : FormatText(Tr("Lastkollektiv LK [%d],%s"),
                                                   {static_cast<long>(i),
                                                    model_->Kollektive[static_cast<std::size_t>(i)].Name}));
    if (const CPurnDaten* f = AktuellerFall())
        for (int k = 0; k < std::clamp(f->Lf, 0, CPurnDaten::kMaxLasten); ++k)
            liste->SetSel(f->Lasten[static_cast<std::size_t>(k)].ListenID, true);
}

void CKelfDlgPurn::ShowDuebelAuswahl() {
    CPurnDaten* f = AktuellerFall();
    if (f == nullptr || f->IbTyp != 3 || !DuebelNachNorm(f->BemV)) {
        Zeigen({IDC_DUEBEL_GRUPPE, IDC_DUEBEL_DM_TEXT, IDC_DUEBEL_DM, IDC_DUEBEL_BILD_TEXT, IDC_DUEBEL_BILD},
               false);
        return;
    }
    Zeigen({IDC_DUEBEL_GRUPPE, IDC_DUEBEL_DM_TEXT, IDC_DUEBEL_DM, IDC_DUEBEL_BILD_TEXT, IDC_DUEBEL_BILD},
           true);
    auto* dm = GetControl<ui::ComboBox>(IDC_DUEBEL_DM);
    auto* bild = GetControl<ui::ComboBox>(IDC_DUEBEL_BILD);
    dm->ResetContent();
    for (const char* d : kDurchmesser) dm->AddString(d);
    dm->SetCurSel(f->Bdur);
    bild->ResetContent();
    for (const std::string& a : DuebelAnordnungen(f->Fall, f->Bst.GetValue(), f->Dst.GetValue()))
        bild->AddString(a);
    bild->SetCurSel(f->Bolbild);
    // A strengthened head belongs to interior columns only.
    if (f->Fall == 1 || f->Fall == 2 || f->Fall == 3 || f->Fall == 5 || f->Fall == 6) f->StuV = 0;
}

void CKelfDlgPurn::SaveDuebelAuswahl() {
    CPurnDaten* f = AktuellerFall();
    auto* dm = GetControl<ui::ComboBox>(IDC_DUEBEL_DM);
    // Only what the controls show for this point: hidden controls hold nothing of it.
    if (f == nullptr || dm == nullptr || (dm->GetStyle() & ui::WS_VISIBLE) == 0) return;
    f->Bdur = std::max(dm->GetCurSel(), 0);
    f->Bolbild = std::max(GetControl<ui::ComboBox>(IDC_DUEBEL_BILD)->GetCurSel(), 0);
}

void CKelfDlgPurn::ShowSchubaufbiegung() {
    const CPurnDaten* f = AktuellerFall();
    const bool zeigen = f != nullptr && (WirksamerTyp(*f) == 1 || WirksamerTyp(*f) == 2);
    Zeigen({IDC_AUFBIEGUNG_TEXT, IDC_AUFBIEGUNG}, zeigen);
    if (!zeigen) return;
    auto* c = GetControl<ui::ComboBox>(IDC_AUFBIEGUNG);
    c->ResetContent();
    for (const char* w : {"45°", "60°", "90°"}) c->AddString(w);
    c->SetCurSel(f->Sauf);
}

void CKelfDlgPurn::SaveSchubaufbiegung() {
    CPurnDaten* f = AktuellerFall();
    auto* c = GetControl<ui::ComboBox>(IDC_AUFBIEGUNG);
    if (f == nullptr || c == nullptr || (c->GetStyle() & ui::WS_VISIBLE) == 0) return;
    f->Sauf = std::max(c->GetCurSel(), 0);
}

bool CKelfDlgPurn::StuetzweitenGefragt() const {
    return model_ != nullptr && (model_->Norm == 2 || (model_->Norm != 0 && model_->Bettung.BettungsID > 0));
}

void CKelfDlgPurn::ShowStuetzweiten() {
    const bool zeigen = StuetzweitenGefragt();
    Zeigen({IDC_LX, IDC_LY, IDC_LX_TEXT, IDC_LY_TEXT, IDC_SPANN_GRUPPE}, zeigen);
    if (zeigen && model_->Bettung.BettungsID > 0) SetDlgItemText(IDC_SPANN_GRUPPE, Tr("Fundamentgröße"));
    const CPurnDaten* f = AktuellerFall();
    LxText = f != nullptr ? Zahl2(f->Lx.GetValue()) : "6.00";
    LyText = f != nullptr ? Zahl2(f->Ly.GetValue()) : "6.00";
    SetDlgItemText(IDC_LX, LxText);
    SetDlgItemText(IDC_LY, LyText);
}

void CKelfDlgPurn::OnStuetzweite(bool x) {
    punkte_.ExchangeModel(1);
    geometrie_.TransferPunkt(true);
    kopf_.TransferPunkt(true);
    UpdateData(true);
    const std::optional<double> gelesen = ReadTypedNumber(x ? LxText : LyText);
    const bool zahl = gelesen.has_value();
    const double wert = gelesen.value_or(0.0);
    if (CPurnDaten* f = AktuellerFall()) {
        CFormulaValue& spann = x ? f->Lx : f->Ly;
        // Spans (or the sides of a foundation) in m: positive, and no longer than a slab can span.
        const std::string ausserhalb =
            zahl ? PurnBereichsFehler(x ? "lx" : "ly", wert, {0.0, 100.0, true, "m"}) : std::string();
        if (!zahl) {
            Zeige({Tr("Die Stützweite ist keine Zahl. Der bisherige Wert bleibt erhalten.")});
            (x ? LxText : LyText) = Zahl2(spann.GetValue());
        } else if (!ausserhalb.empty()) {
            Zeige({ausserhalb});
            (x ? LxText : LyText) = Zahl2(spann.GetValue());
        } else if (spann.GetValue() != wert) {
            spann = wert;
            f->ResultText.clear();
        }
    }
    NeuAufbauen();
    UpdateData(false);
}

int CKelfDlgPurn::SelectOrAddPunkt(int nr, int punktNummer) {
    Meldungen meldungen;
    const PunktWahl r = kelf::durchstanz::SelectOrAddPunkt(*model_, aktuell_, nr, punktNummer, meldungen);
    Zeige(meldungen);
    // A ticked punching chapter (or the checks it hangs below) holds its points: a new point is
    // selected with it, else the report would print the chapter's heading without it, or leave out
    // the first point of a selection made before there was one.
    if (r == PunktWahl::Neu) {
        auto& codes = model_->AusgabeCodes;
        const auto hat = [&](std::int32_t c) {
            return std::find(codes.begin(), codes.end(), c) != codes.end();
        };
        if (hat(ausgabe::KapDurchstanznachweis) || hat(ausgabe::KapNachweise)) {
            for (const std::int32_t c :
                 {ausgabe::KapDurchstanznachweis, ausgabe::KapDurchstanznachweis + 1 + aktuell_})
                if (!hat(c)) codes.push_back(c);
        }
    }
    return static_cast<int>(r);
}

void CKelfDlgPurn::AussparungenNeuSuchen(const CKelfPunkt& punkt) {
    CPurnDaten* f = AktuellerFall();
    if (f == nullptr) return;
    Meldungen meldungen;
    kelf::durchstanz::AussparungenNeuSuchen(*model_, *model_, *f, punkt, meldungen);
    Zeige(meldungen);
}

void CKelfDlgPurn::UpdatePunktFromModel(bool neu, bool punktGeaendert, const CKelfPunkt* punkt, int ibTyp,
                                        int fall) {
    CPurnDaten* f = AktuellerFall();
    if (f == nullptr) return;
    Meldungen meldungen;
    kelf::durchstanz::UpdatePunktFromModel(*model_, *model_, *model_, *f, neu, punktGeaendert, punkt, ibTyp,
                                           fall, meldungen);
    Zeige(meldungen);
    if (!neu && punktGeaendert) FillKollektivListe();
    ShowDuebelAuswahl();
    ShowSchubaufbiegung();
    ShowStuetzweiten();
}

void CKelfDlgPurn::ApplyKollektivAuswahl() {
    CPurnDaten* f = AktuellerFall();
    auto* liste = GetControl<ui::ListBox>(IDC_KOLLEKTIVE);
    if (f == nullptr || liste == nullptr) return;
    std::vector<int> auswahl = liste->GetSelItems();
    std::sort(auswahl.begin(), auswahl.end());
    Meldungen meldungen;
    kelf::durchstanz::ApplyKollektivAuswahl(*model_, *model_, *f, auswahl, meldungen);
    Zeige(meldungen);
}

void CKelfDlgPurn::OnAllePunkteBerechnen() {
    if (model_ == nullptr) return;
    EndEdit();
    if (AktuellerFall() != nullptr) {
        ApplyKollektivAuswahl();
        SaveDuebelAuswahl();
    }
    CMateHandler datenbank;
    datenbank.melde = kelf::ZeigePositionsMeldung;
    const CMateQuelle material(datenbank);
    std::vector<std::string> nichtErfuellt;
    for (int i = 0; i < AnzahlPurnFaelle(*model_); ++i) {
        CPurnDaten* f = PurnFall(*model_, i);
        if (f == nullptr) continue;
        CPurnDaten arbeit;
        arbeit.Reset();
        arbeit.Copy(*f);
        std::string hinweis = kelf::durchstanz::NormDerPlatteSetzen(*model_, arbeit);
        kelf::durchstanz::LaengsbewehrungFuerNachweis(*model_, arbeit);
        std::string text = CheckEingaben(arbeit);
        if (text.empty()) text = kelf::durchstanz::TypPasstNichtZurLage(*model_, arbeit);
        NenneLastenHerkunft(text, *model_, arbeit);
        if (!text.empty()) {
            f->ResultText = text;
            // A point not checked is no point that passed: kelf input names it as kelf punch does.
            nichtErfuellt.push_back(NichtGefuehrt(f->ipktnr, text));
            continue;
        }
        if (arbeit.IbTyp != WirksamerTyp(arbeit)) {
            if (!hinweis.empty()) hinweis += "\r\n";
            arbeit.IbTyp = WirksamerTyp(arbeit);
            hinweis +=
                Tr("Dübelleisten sind nach dieser Norm nicht vorgesehen; der Punkt wird mit Schubbewehrung "
                   "nachgewiesen.");
        }
        const PurnErgebnis ergebnis = PurnBerechnen(arbeit, material);
        if (ergebnis.ausgang == PurnAusgang::UngueltigeEingabe)
            nichtErfuellt.push_back(NichtGefuehrt(f->ipktnr, arbeit.ResultText));
        else if (const std::string urteil = PurnUrteilLesen(arbeit).nichtErfuellt; !urteil.empty())
            nichtErfuellt.push_back(
                FormatText(Tr("Durchstanznachweis Plattenpunkt %d: "), {static_cast<long>(f->ipktnr)}) +
                urteil);
        text = arbeit.ResultText;
        // What the check reported stays with the point, and is shown once for it.
        std::string meldung;
        for (const PurnDiagnose& d : ergebnis.diagnosen) {
            if (text.find(d.text) == std::string::npos) text += d.text + "\r\n";
            meldung += "\n" + d.text;
        }
        if (!hinweis.empty()) text += hinweis + "\r\n";
        f->ResultText = text;
        if (!meldung.empty())
            ui::MessageBox(
                FormatText(Tr("Durchstanznachweis für Punkt Nr. %d:"), {static_cast<long>(f->ipktnr)}) +
                meldung);
    }
    kelf::nachweise::ProtokolliereNachweis(kelf::nachweise::UrteilArt::Durchstanzen,
                                           std::move(nichtErfuellt));
    NeuAufbauen();
    // The list the point's result names is where its loads are chosen.
    if (const CPurnDaten* f = AktuellerFall(); f != nullptr && f->Lf <= 0)
        if (ui::Window* liste = GetDlgItem(IDC_KOLLEKTIVE)) liste->SetFocus();
}

}  // namespace kelf::durchstanz
