#include "chapters/system/kelf_dxf_import.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "chapters/system/system_text.h"
#include "platform/tramo/tramo.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/message_service.h"

namespace kelf::system {

namespace {

constexpr const char* kKlasse = "CKelfDxfImport";

void DefiniereVorlage() {
    using P = CKelfDxfImport;
    if (ui::DialogTemplates::instance().Find(P::IDD) != nullptr) return;
    using ui::ControlKind;
    const unsigned V = ui::WS_VISIBLE, T = ui::WS_VISIBLE | ui::WS_TABSTOP;
    ui::DialogTemplate t;
    t.caption = "DXF-Import";
    t.clientSize = {580, 484};
    t.controls = {
        {ControlKind::Static, P::IDC_DATEI, "Zeichnung:", {10, 8, 570, 24}, V},
        {ControlKind::Button,
         0,
         "Ebenen (nur angekreuzte werden übernommen)",
         {5, 30, 575, 250},
         V | ui::BS_GROUPBOX},
        {ControlKind::TreeCtrl,
         P::IDC_EBENEN,
         "",
         {15, 50, 565, 212},
         T | ui::WS_BORDER | ui::TVS_CHECKBOXES},
        {ControlKind::Button, P::IDC_ALLE, "alle", {15, 218, 105, 242}, T},
        {ControlKind::Button, P::IDC_KEINE, "keine", {115, 218, 205, 242}, T},
        {ControlKind::Button, 0, "Einheit der Zeichnung", {5, 258, 575, 330}, V | ui::BS_GROUPBOX},
        {ControlKind::Button, P::IDC_M, "m", {15, 278, 85, 296}, T | ui::WS_GROUP | ui::BS_AUTORADIOBUTTON},
        {ControlKind::Button, P::IDC_CM, "cm", {95, 278, 165, 296}, V | ui::BS_AUTORADIOBUTTON},
        {ControlKind::Button, P::IDC_MM, "mm", {175, 278, 245, 296}, V | ui::BS_AUTORADIOBUTTON},
        {ControlKind::Static, P::IDC_EINHEIT_HINWEIS, "", {15, 302, 565, 320}, V},
        {ControlKind::Button, 0, "Verschiebung nach dem Umrechnen", {5, 338, 575, 394}, V | ui::BS_GROUPBOX},
        {ControlKind::Static, 0, "X [m] =", {15, 364, 75, 380}, V},
        {ControlKind::Edit, P::IDC_VERSATZ_X, "", {80, 362, 180, 382}, T | ui::WS_GROUP},
        {ControlKind::Static, 0, "Y [m] =", {200, 364, 260, 380}, V},
        {ControlKind::Edit, P::IDC_VERSATZ_Y, "", {265, 362, 365, 382}, T},
        {ControlKind::Static, P::IDC_LAGE, "", {10, 402, 570, 444}, V},
        {ControlKind::Button, ui::IDOK, "OK", {390, 452, 475, 476}, T | ui::BS_DEFPUSHBUTTON},
        {ControlKind::Button, ui::IDCANCEL, "Abbrechen", {485, 452, 570, 476}, T},
    };
    ui::DialogTemplates::instance().Define(P::IDD, std::move(t));
}

constexpr DxfEinheit kEinheiten[] = {DxfEinheit::m, DxfEinheit::cm, DxfEinheit::mm};

// A layer's name as the list shows it: a name of more than 28 characters loses its middle, so that the
// entry with its counts is read without scrolling sideways; its start (by which a script names it) and
// its end stay.
std::string Kurzname(const std::string& name) {
    std::vector<std::size_t> zeichen;  // where each UTF-8 character starts
    for (std::size_t i = 0; i < name.size(); ++i)
        if ((static_cast<unsigned char>(name[i]) & 0xC0) != 0x80) zeichen.push_back(i);
    if (zeichen.size() <= 28) return name;
    return name.substr(0, zeichen[17]) + "\u2026" + name.substr(zeichen[zeichen.size() - 10]);
}

}  // namespace

CKelfDxfImport::CKelfDxfImport(ui::Window* parent) : ui::Dialog(IDD, parent) {
    DefiniereVorlage();
}

std::string CKelfDxfImport::T(std::string_view text) const {
    return Tr(kKlasse, text);
}

ui::TreeCtrl& CKelfDxfImport::Ebenen() {
    return *GetControl<ui::TreeCtrl>(IDC_EBENEN);
}

void CKelfDxfImport::DoDataExchange(ui::DataExchange& dx) {
    ui::DDX_Radio(dx, IDC_M, m_einheit);
    ui::DDX_Text(dx, IDC_VERSATZ_X, m_versatzX);
    ui::DDX_Text(dx, IDC_VERSATZ_Y, m_versatzY);
}

bool CKelfDxfImport::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    TRAMO_HWNDTranslate("Vomo Eingabe", "morv_i_kelf", kKlasse, this);
    SetDlgItemText(IDC_DATEI, T("Zeichnung: ") + std::filesystem::path(m_datei).filename().string());
    ui::TreeCtrl& baum = Ebenen();
    eintraege_.clear();
    for (const DxfEbene& e : m_inhalt.ebenen) {
        std::string text = Kurzname(e.name) + "  (" + std::to_string(e.objekte) + T(" Objekte");
        if (e.uebersprungen > 0) text += ", " + std::to_string(e.uebersprungen) + T(" nicht übernehmbar");
        const ui::HTREEITEM h = baum.InsertItem(text + ")");
        baum.SetCheck(h, true);
        eintraege_.push_back(h);
    }
    // The unit the drawing names, or m; what was assumed stays in view, so that a plan a thousand times
    // too big is seen before it is imported.
    const std::optional<DxfEinheit> einheit = EinheitAusInsunits(m_inhalt.insunits);
    m_einheit = static_cast<int>(
        std::find(std::begin(kEinheiten), std::end(kEinheiten), einheit.value_or(DxfEinheit::m)) -
        std::begin(kEinheiten));
    const std::string name = InsunitsText(m_inhalt.insunits);
    std::string hinweis;
    if (einheit)
        hinweis = T("Die Zeichnung gibt ") + name + T(" an.");
    else if (m_inhalt.insunits < 0 || m_inhalt.insunits == 0)
        hinweis = T("Die Zeichnung gibt keine Einheit an; angenommen: m.");
    else
        hinweis = T("Die Zeichnung gibt ") + (name.empty() ? T("eine unbekannte Einheit") : name) +
                  T(" an, die hier nicht wählbar ist; angenommen: m.");
    SetDlgItemText(IDC_EINHEIT_HINWEIS, hinweis);
    On(IDC_ALLE, ui::EventType::Click, [this](ui::Event&) { AlleEbenen(true); });
    On(IDC_KEINE, ui::EventType::Click, [this](ui::Event&) { AlleEbenen(false); });
    On(IDC_EBENEN, ui::EventType::ItemChecked, [this](ui::Event&) { ZeigeLage(); });
    for (const int id : {IDC_M, IDC_CM, IDC_MM})
        On(id, ui::EventType::Click, [this](ui::Event&) { ZeigeLage(); });
    for (const int id : {IDC_VERSATZ_X, IDC_VERSATZ_Y})
        On(id, ui::EventType::Change, [this](ui::Event&) { ZeigeLage(); });
    UpdateData(false);
    ZeigeLage();
    return true;
}

void CKelfDxfImport::AlleEbenen(bool an) {
    for (const ui::HTREEITEM h : eintraege_) Ebenen().SetCheck(h, an);
    ZeigeLage();
}

void CKelfDxfImport::ZeigeLage() {
    const auto wert = [this](int id) {
        double v = 0.0;
        return LiesZahl(GetDlgItemText(id), v) ? std::optional<double>(v) : std::nullopt;
    };
    int einheit = 0;
    for (int i = 0; i < 3; ++i)
        if (ui::Button* b = GetControl<ui::Button>(IDC_M + i);
            b != nullptr && b->GetCheck() == ui::BST_CHECKED)
            einheit = i;
    const double f = MeterJe(kEinheiten[einheit]);
    const std::optional<double> dx = wert(IDC_VERSATZ_X), dy = wert(IDC_VERSATZ_Y);
    bool hat = false;
    int angekreuzt = 0;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (std::size_t i = 0; i < eintraege_.size() && i < m_inhalt.ebenen.size(); ++i) {
        if (!Ebenen().GetCheck(eintraege_[i])) continue;
        ++angekreuzt;
        const DxfEbene& e = m_inhalt.ebenen[i];
        if (!e.hatBereich) continue;
        x0 = hat ? std::min(x0, e.xmin) : e.xmin, x1 = hat ? std::max(x1, e.xmax) : e.xmax;
        y0 = hat ? std::min(y0, e.ymin) : e.ymin, y1 = hat ? std::max(y1, e.ymax) : e.ymax;
        hat = true;
    }
    std::string text;
    if (angekreuzt == 0)
        text = T("Keine Ebene angekreuzt.");
    else if (!hat)
        text = T("Die angekreuzten Ebenen enthalten keine Linien.");
    else if (!dx || !dy)
        text = T("Die Verschiebung ist keine Zahl.");
    else
        text = T("Die angekreuzten Ebenen liegen nach dem Import bei\nx = ") + ZweiStellen(x0 * f + *dx) +
               T(" bis ") + ZweiStellen(x1 * f + *dx) + T(" m, y = ") + ZweiStellen(y0 * f + *dy) +
               T(" bis ") + ZweiStellen(y1 * f + *dy) + " m.";
    SetDlgItemText(IDC_LAGE, text);
}

void CKelfDxfImport::OnOK() {
    if (!UpdateData(true)) return;
    double x = 0.0, y = 0.0;
    const auto keineZahl = [this](std::string_view achse, const std::string& text) {
        ui::MessageBox(T("Verschiebung ") + std::string(achse) + ": \"" + text + "\"" +
                       T(" ist keine Zahl. Bitte ändern."));
    };
    if (!LiesZahl(m_versatzX, x)) return keineZahl("X", m_versatzX);
    if (!LiesZahl(m_versatzY, y)) return keineZahl("Y", m_versatzY);
    DxfAuswahl auswahl;
    auswahl.einheit = kEinheiten[std::clamp(m_einheit, 0, 2)];
    auswahl.versatzX = x;
    auswahl.versatzY = y;
    int mitLinien = 0;
    for (std::size_t i = 0; i < eintraege_.size() && i < m_inhalt.ebenen.size(); ++i) {
        if (Ebenen().GetCheck(eintraege_[i])) {
            auswahl.ebenen.push_back(m_inhalt.ebenen[i].name);
            if (m_inhalt.ebenen[i].objekte > 0) ++mitLinien;
        } else {
            auswahl.alleEbenen = false;
        }
    }
    if (auswahl.ebenen.empty()) {
        ui::MessageBox(T("Es ist keine Ebene angekreuzt. Bitte mindestens eine Ebene ankreuzen."));
        return;
    }
    if (mitLinien == 0) {
        ui::MessageBox(
            T("Die angekreuzten Ebenen enthalten keine Linien, Polylinien oder Flächen. Bitte eine Ebene mit "
              "Objekten ankreuzen."));
        return;
    }
    m_auswahl = std::move(auswahl);
    EndDialog(ui::IDOK);
}

}  // namespace kelf::system
