#include "chapters/system/kelf_linie_teilen.h"

#include <cmath>

#include "chapters/system/system_text.h"
#include "graphics/dialog_bilder.h"
#include "platform/tramo/tramo.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/message_service.h"

namespace kelf::system {

namespace {

constexpr const char* kKlasse = "CKelfLinieTeilen";
constexpr double kAufLinie = 1e-6;  // m, distance of a point from the line that still counts as on it

void DefiniereVorlage() {
    using P = CKelfLinieTeilen;
    if (ui::DialogTemplates::instance().Find(P::IDD) != nullptr) return;
    kelf::grafik::RegistriereDialogBilder();
    using ui::ControlKind;
    const unsigned V = ui::WS_VISIBLE, T = ui::WS_VISIBLE | ui::WS_TABSTOP;
    ui::DialogTemplate t;
    t.caption = "Linie teilen";
    t.clientSize = {420, 300};
    t.controls = {
        {ControlKind::Button, 0, "Linie die geteilt wird", {5, 5, 415, 140}, V | ui::BS_GROUPBOX},
        {ControlKind::Static, P::IDC_NUMMER, "Liniennummer =", {15, 20, 400, 36}, V},
        {ControlKind::Static, P::IDC_START_X, "Startpunkt X-Koord.=", {15, 38, 400, 54}, V},
        {ControlKind::Static, P::IDC_START_Y, "Startpunkt Y-Koord.=", {15, 56, 400, 72}, V},
        {ControlKind::Static, P::IDC_ENDE_X, "Endpunkt X-Koord.=", {15, 74, 400, 90}, V},
        {ControlKind::Static, P::IDC_ENDE_Y, "Endpunkt Y-Koord.=", {15, 92, 400, 108}, V},
        {ControlKind::Static, P::IDC_LAENGE, "Linienlänge =", {15, 110, 400, 126}, V},
        {ControlKind::Button, 0, "Teilungsart", {5, 145, 415, 250}, V | ui::BS_GROUPBOX},
        {ControlKind::Button,
         P::IDC_ABSTAND_ART,
         "Abstand",
         {15, 160, 130, 176},
         T | ui::WS_GROUP | ui::BS_AUTORADIOBUTTON},
        {ControlKind::Button,
         P::IDC_VERHAELTNIS_ART,
         "Verhältnis",
         {15, 180, 130, 196},
         V | ui::BS_AUTORADIOBUTTON},
        {ControlKind::Button,
         P::IDC_KOORDINATEN_ART,
         "Koordinaten",
         {15, 200, 130, 216},
         V | ui::BS_AUTORADIOBUTTON},
        {ControlKind::Static, P::IDC_ABSTAND_TEXT, "Abstand: ", {140, 160, 210, 176}, V},
        {ControlKind::Edit, P::IDC_ABSTAND, "", {215, 160, 275, 178}, T | ui::WS_GROUP},
        {ControlKind::Static, P::IDC_ABSTAND_EINHEIT, "m", {279, 160, 300, 176}, V},
        {ControlKind::Static, P::IDC_VERHAELTNIS_TEXT, "Verhältnis: ", {140, 180, 210, 196}, V},
        {ControlKind::Edit, P::IDC_VERHAELTNIS, "", {215, 180, 260, 198}, T},
        {ControlKind::Static, P::IDC_VERHAELTNIS_EINS, "/ 1", {265, 180, 300, 196}, V},
        {ControlKind::Static, P::IDC_X_TEXT, "X-Koord.=", {140, 200, 210, 216}, V},
        {ControlKind::Edit, P::IDC_X, "", {215, 200, 275, 218}, T},
        {ControlKind::Static, P::IDC_X_EINHEIT, "m", {279, 200, 300, 216}, V},
        {ControlKind::Static, P::IDC_Y_TEXT, "Y-Koord.=", {140, 222, 210, 238}, V},
        {ControlKind::Edit, P::IDC_Y, "", {215, 222, 275, 240}, T},
        {ControlKind::Static, P::IDC_Y_EINHEIT, "m", {279, 222, 300, 238}, V},
        {ControlKind::Picture, 0, "2057", {305, 155, 410, 245}, V},
        {ControlKind::Button, ui::IDOK, "OK", {230, 265, 315, 289}, T | ui::BS_DEFPUSHBUTTON},
        {ControlKind::Button, ui::IDCANCEL, "Abbrechen", {325, 265, 410, 289}, T},
    };
    ui::DialogTemplates::instance().Define(P::IDD, std::move(t));
}

}  // namespace

CKelfLinieTeilen::CKelfLinieTeilen(ui::Window* parent) : ui::Dialog(IDD, parent) {
    DefiniereVorlage();
}

std::string CKelfLinieTeilen::T(std::string_view text) const {
    return Tr(kKlasse, text);
}

void CKelfLinieTeilen::DoDataExchange(ui::DataExchange& dx) {
    ui::DDX_Text(dx, IDC_ABSTAND, m_abstand);
    ui::DDX_Text(dx, IDC_VERHAELTNIS, m_verhaeltnis);
    ui::DDX_Text(dx, IDC_X, m_x);
    ui::DDX_Text(dx, IDC_Y, m_y);
    ui::DDX_Radio(dx, IDC_ABSTAND_ART, m_art);
}

bool CKelfLinieTeilen::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    TRAMO_HWNDTranslate("Vomo Eingabe", "morv_i_kelf", kKlasse, this);
    m_laenge = std::hypot(m_startY - m_endeY, m_startX - m_endeX);
    SetDlgItemText(IDC_NUMMER, FormatZahlen(T("Liniennummer = %d"), {m_linie}));
    const std::pair<int, std::pair<const char*, double>> texte[] = {
        {IDC_START_X, {"Startpunkt X-Koord. = ", m_startX}},
        {IDC_START_Y, {"Startpunkt Y-Koord. = ", m_startY}},
        {IDC_ENDE_X, {"Endpunkt X-Koord. = ", m_endeX}},
        {IDC_ENDE_Y, {"Endpunkt Y-Koord. = ", m_endeY}},
        {IDC_LAENGE, {"Linienlänge = ", m_laenge}}};
    // Coordinates and length in the slab's unit, as the points grid shows them.
    for (const auto& [id, text] : texte)
        SetDlgItemText(id, T(text.first) + ZweiStellen(text.second) + " " + T("m"));
    for (const int art : {0, 1, 2})
        On(IDC_ABSTAND_ART + art, ui::EventType::Click, [this, art](ui::Event&) { OnArt(art); });
    m_art = 0;
    Zeige(0);
    UpdateData(false);
    return true;
}

void CKelfLinieTeilen::Zeige(int art) {
    for (const int id : {IDC_ABSTAND_TEXT, IDC_ABSTAND, IDC_ABSTAND_EINHEIT})
        GetDlgItem(id)->ShowWindow(art == 0);
    for (const int id : {IDC_VERHAELTNIS_TEXT, IDC_VERHAELTNIS, IDC_VERHAELTNIS_EINS})
        GetDlgItem(id)->ShowWindow(art == 1);
    for (const int id : {IDC_X_TEXT, IDC_X, IDC_X_EINHEIT, IDC_Y_TEXT, IDC_Y, IDC_Y_EINHEIT})
        GetDlgItem(id)->ShowWindow(art == 2);
}

void CKelfLinieTeilen::OnArt(int art) {
    UpdateData(true);
    Zeige(art);
    m_art = art;
    UpdateData(false);
}

void CKelfLinieTeilen::OnOK() {
    if (!UpdateData(true)) return;
    const double dx = m_endeX - m_startX;
    const double dy = m_endeY - m_startY;
    const auto nein = [this](std::string_view text) { ui::MessageBox(T(text)); };
    const auto keineZahl = [this](const std::string& text) {
        ui::MessageBox(text + T(" ist keine Zahl. Bitte ändern"));
    };
    double t = 0.0;  // parameter along the line, 0 at the start, 1 at the end
    if (m_art == 0) {
        double abstand = 0.0;
        if (!LiesZahl(m_abstand, abstand)) return keineZahl(m_abstand);
        if (abstand > m_laenge) return nein("Abstand ist größer als Linienlänge. Bitte ändern.");
        if (abstand <= 0.0) return nein("Abstand muß > 0 sein. Bitte ändern.");
        // At the end point the second part would have no length.
        if (abstand >= m_laenge) return nein("Abstand muß kleiner als die Linienlänge sein. Bitte ändern.");
        t = abstand / m_laenge;
    } else if (m_art == 1) {
        int n = 0;
        if (!ui::ParseInt(m_verhaeltnis, n)) return keineZahl(m_verhaeltnis);
        if (n < 1) return nein("Verhältnis muß > 0 sein. Bitte ändern.");
        t = static_cast<double>(n) / (static_cast<double>(n) + 1.0);
    } else {
        double x = 0.0, y = 0.0;
        if (!LiesZahl(m_x, x)) return keineZahl(m_x);
        if (!LiesZahl(m_y, y)) return keineZahl(m_y);
        const double l2 = dx * dx + dy * dy;
        const double tp = l2 > 0.0 ? ((x - m_startX) * dx + (y - m_startY) * dy) / l2 : 0.0;
        const double abstand =
            l2 > 0.0 ? std::fabs((x - m_startX) * dy - (y - m_startY) * dx) / std::sqrt(l2) : 0.0;
        if (!(l2 > 0.0) || abstand > kAufLinie || tp < 0.0 || tp > 1.0)
            return nein("Punktkoordinaten liegen nicht auf der Linie. Bitte ändern.");
        if (std::hypot(x - m_startX, y - m_startY) <= kAufLinie ||
            std::hypot(x - m_endeX, y - m_endeY) <= kAufLinie)
            return nein(
                "Der Punkt ist ein Endpunkt der Linie. Bitte einen Punkt zwischen den Endpunkten eingeben.");
        m_ergebnisX = x;
        m_ergebnisY = y;
        EndDialog(ui::IDOK);
        return;
    }
    m_ergebnisX = m_startX + t * dx;
    m_ergebnisY = m_startY + t * dy;
    EndDialog(ui::IDOK);
}

}  // namespace kelf::system
