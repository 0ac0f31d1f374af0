#include "chapters/system/kelf_dlg_coord.h"

#include <cstdint>

#include "chapters/system/system_text.h"
#include "common/settings/reg_settings.h"
#include "platform/tramo/tramo.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/message_service.h"

namespace kelf::system {

namespace {

constexpr const char* kKlasse = "CKelfDlgCoord";
constexpr const char* kSchluessel = "QX-KELF\\DlgCoord";

void DefiniereVorlage() {
    using P = CKelfDlgCoord;
    if (ui::DialogTemplates::instance().Find(P::IDD) != nullptr) return;
    using ui::ControlKind;
    const unsigned V = ui::WS_VISIBLE, T = ui::WS_VISIBLE | ui::WS_TABSTOP;
    ui::DialogTemplate t;
    t.caption = "Koordinateneingabe";
    t.clientSize = {330, 120};
    t.controls = {
        {ControlKind::Button,
         P::IDC_GLOBAL,
         "Global",
         {10, 5, 100, 21},
         T | ui::WS_GROUP | ui::BS_AUTORADIOBUTTON},
        {ControlKind::Button, P::IDC_DELTA, "Delta", {110, 5, 200, 21}, V | ui::BS_AUTORADIOBUTTON},
        {ControlKind::Button,
         P::IDC_BEZUGSPUNKT,
         "Bezugspunkt",
         {210, 5, 320, 21},
         V | ui::BS_AUTORADIOBUTTON},
        {ControlKind::Static, P::IDC_BEZUG_X_TEXT, "Bezugspunkt: x[m] =", {10, 30, 130, 46}, V},
        {ControlKind::Edit, P::IDC_BEZUG_X, "", {135, 30, 195, 48}, T | ui::WS_GROUP},
        {ControlKind::Static, P::IDC_BEZUG_Y_TEXT, "y[m] =", {200, 30, 250, 46}, V},
        {ControlKind::Edit, P::IDC_BEZUG_Y, "", {255, 30, 315, 48}, T},
        {ControlKind::Static, P::IDC_KOORD_TEXT, "Koordinaten: x[m] = ", {10, 55, 130, 71}, V},
        {ControlKind::Static, P::IDC_DELTA_TEXT, "Delta-Koord.: x[m] = ", {10, 55, 130, 71}, V},
        {ControlKind::Edit, P::IDC_X, "", {135, 55, 195, 73}, T},
        {ControlKind::Static, P::IDC_Y_TEXT, "y[m] = ", {200, 55, 250, 71}, V},
        {ControlKind::Edit, P::IDC_Y, "", {255, 55, 315, 73}, T},
        {ControlKind::Button, P::IDC_SETZEN, "Setzen", {230, 85, 315, 109}, T | ui::BS_DEFPUSHBUTTON},
    };
    ui::DialogTemplates::instance().Define(P::IDD, std::move(t));
}

// The compact form: the choice in a row above the fields, the fields with short labels beside each other
// and "Setzen" at their right, the reference point typed in the coordinates' place. A null text keeps the
// control's own.
struct KompaktPlatz {
    int id;
    ui::Rect rect;
    const char* text;
};
constexpr ui::Size kKompakt{282, 50};
constexpr KompaktPlatz kKompaktPlaetze[] = {
    {CKelfDlgCoord::IDC_GLOBAL, {6, 4, 72, 20}, nullptr},
    {CKelfDlgCoord::IDC_DELTA, {76, 4, 136, 20}, nullptr},
    {CKelfDlgCoord::IDC_BEZUGSPUNKT, {140, 4, 250, 20}, nullptr},
    {CKelfDlgCoord::IDC_KOORD_TEXT, {6, 28, 54, 44}, "x[m] ="},
    {CKelfDlgCoord::IDC_DELTA_TEXT, {6, 28, 54, 44}, "dx[m] ="},
    {CKelfDlgCoord::IDC_BEZUG_X_TEXT, {6, 28, 54, 44}, "x[m] ="},
    {CKelfDlgCoord::IDC_X, {56, 27, 111, 45}, nullptr},
    {CKelfDlgCoord::IDC_BEZUG_X, {56, 27, 111, 45}, nullptr},
    {CKelfDlgCoord::IDC_Y_TEXT, {117, 28, 165, 44}, "y[m] ="},
    {CKelfDlgCoord::IDC_BEZUG_Y_TEXT, {117, 28, 165, 44}, "y[m] ="},
    {CKelfDlgCoord::IDC_Y, {167, 27, 222, 45}, nullptr},
    {CKelfDlgCoord::IDC_BEZUG_Y, {167, 27, 222, 45}, nullptr},
    {CKelfDlgCoord::IDC_SETZEN, {228, 25, 276, 47}, nullptr},
};

}  // namespace

CKelfDlgCoord::CKelfDlgCoord(ui::Window* parent) : ui::Dialog(IDD, parent) {
    DefiniereVorlage();
}

void CKelfDlgCoord::DoDataExchange(ui::DataExchange& dx) {
    ui::DDX_Text(dx, IDC_X, m_x);
    ui::DDX_Text(dx, IDC_Y, m_y);
    ui::DDX_Radio(dx, IDC_GLOBAL, m_modus);
    ui::DDX_Text(dx, IDC_BEZUG_X, m_bezugXText);
    ui::DDX_Text(dx, IDC_BEZUG_Y, m_bezugYText);
}

void CKelfDlgCoord::Zeige(int id, bool sichtbar) {
    if (ui::Window* w = GetDlgItem(id)) w->ShowWindow(sichtbar);
}

bool CKelfDlgCoord::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    TRAMO_HWNDTranslate("Vomo Eingabe", "morv_i_kelf", kKlasse, this);
    std::int32_t x = 0, y = 0;
    settings::theRegSettings().ReadLong(kSchluessel, "winpos_x", &x, 0);
    settings::theRegSettings().ReadLong(kSchluessel, "winpos_y", &y, 0);
    const ui::Rect r = GetWindowRect();
    MoveWindow(ui::Rect{x, y, x + (r.right - r.left), y + (r.bottom - r.top)});
    m_x = m_y = m_bezugXText = m_bezugYText = "0.00";
    m_modus = kGlobal;
    m_bezugX = m_bezugY = 0.0;
    m_kompakt = false;
    ZeigeModus(kGlobal);
    On(IDC_GLOBAL, ui::EventType::Click, [this](ui::Event&) { OnGlobal(); });
    On(IDC_DELTA, ui::EventType::Click, [this](ui::Event&) { OnDelta(); });
    On(IDC_BEZUGSPUNKT, ui::EventType::Click, [this](ui::Event&) { OnBezugspunkt(); });
    On(IDC_SETZEN, ui::EventType::Click, [this](ui::Event&) { OnSetzen(); });
    UpdateData(false);
    return true;
}

bool CKelfDlgCoord::DestroyWindow() {
    if (IsWindow()) {
        const ui::Rect r = GetWindowRect();
        settings::theRegSettings().WriteLong(kSchluessel, "winpos_x", r.left);
        settings::theRegSettings().WriteLong(kSchluessel, "winpos_y", r.top);
    }
    return ui::Dialog::DestroyWindow();
}

bool CKelfDlgCoord::OnNotify(ui::Event& e) {
    if (e.type == ui::EventType::KeyDown && e.key == ui::VK_RETURN) {
        if (const ui::Window* setzen = GetDlgItem(IDC_SETZEN); setzen != nullptr && setzen->IsWindowEnabled())
            OnSetzen();
        return true;
    }
    return ui::Dialog::OnNotify(e);
}

void CKelfDlgCoord::ZeigeModus(int modus) {
    const bool bezug = modus == kBezugspunkt, delta = modus == kDelta;
    if (m_kompakt) {
        // One row: the reference point is typed in the coordinates' place; while Delta is chosen the labels
        // say that the fields hold the distances from it.
        for (const int id : {IDC_BEZUG_X, IDC_BEZUG_Y, IDC_BEZUG_X_TEXT, IDC_BEZUG_Y_TEXT}) Zeige(id, bezug);
        for (const int id : {IDC_X, IDC_Y, IDC_Y_TEXT}) Zeige(id, !bezug);
        Zeige(IDC_KOORD_TEXT, !bezug && !delta);
        SetDlgItemText(IDC_Y_TEXT, Tr(kKlasse, delta ? "dy[m] =" : "y[m] ="));
    } else {
        // The reference point above the coordinates, shown while it counts.
        for (const int id : {IDC_BEZUG_X, IDC_BEZUG_Y, IDC_BEZUG_X_TEXT, IDC_BEZUG_Y_TEXT})
            Zeige(id, bezug || delta);
        for (const int id : {IDC_X, IDC_Y, IDC_Y_TEXT}) Zeige(id, true);
        Zeige(IDC_KOORD_TEXT, !delta);
    }
    Zeige(IDC_DELTA_TEXT, delta);
    // Typed only while it is being set.
    for (const int id : {IDC_BEZUG_X, IDC_BEZUG_Y})
        if (ui::Window* w = GetDlgItem(id)) w->EnableWindow(bezug);
}

void CKelfDlgCoord::ShowCompact(bool kompakt) {
    if (!IsWindow() || kompakt == m_kompakt) return;
    const ui::Rect r = GetRect();
    if (kompakt) {
        m_voll.clear();
        for (const KompaktPlatz& k : kKompaktPlaetze)
            if (const ui::Window* w = GetDlgItem(k.id)) m_voll[k.id] = {w->GetRect(), w->GetWindowText()};
        const ui::Rect fenster = GetWindowRect(), innen = GetClientRect();
        const ui::Point ecke = ClientToScreen({0, 0});
        m_vollGroesse = {r.Width(), r.Height()};
        m_vollRand = {ecke.x - fenster.left, ecke.y - fenster.top, 0, 0};
        m_vollRand.right = fenster.Width() - innen.Width() - m_vollRand.left;
        m_vollRand.bottom = fenster.Height() - innen.Height() - m_vollRand.top;
    }
    m_kompakt = kompakt;
    for (const KompaktPlatz& k : kKompaktPlaetze) {
        ui::Window* w = GetDlgItem(k.id);
        if (w == nullptr) continue;
        if (kompakt) {
            w->MoveWindow(k.rect);
            if (k.text != nullptr) w->SetWindowText(Tr(kKlasse, k.text));
        } else if (const auto it = m_voll.find(k.id); it != m_voll.end()) {
            w->MoveWindow(it->second.first);
            w->SetWindowText(it->second.second);
        }
    }
    // The compact form leaves out the band of the layer's own caption: on the screen the window system
    // draws the window's title above it, and the band stood empty below the fields.
    SetNonClientInsets(kompakt ? ui::Rect{} : m_vollRand);
    const ui::Size g = kompakt ? kKompakt : m_vollGroesse;
    MoveWindow({r.left, r.top, r.left + g.cx, r.top + g.cy});
    ZeigeModus(m_modus);
}

void CKelfDlgCoord::OnGlobal() {
    ZeigeModus(kGlobal);
    UpdateData(true);
    m_bezugXText = m_bezugYText = "0.00";
    m_bezugX = m_bezugY = 0.0;
    UpdateData(false);
}

void CKelfDlgCoord::OnBezugspunkt() {
    ZeigeModus(kBezugspunkt);
    UpdateData(true);
}

void CKelfDlgCoord::OnDelta() {
    ZeigeModus(kDelta);
    UpdateData(true);
}

void CKelfDlgCoord::OnSetzen() {
    const auto keineZahl = [](const std::string& text) {
        ui::MessageBox(text + Tr(kKlasse, " ist keine Zahl. Bitte ändern"));
    };
    if (m_modus != kBezugspunkt && m_seite == nullptr) return;
    UpdateData(true);
    if (m_modus == kBezugspunkt) {
        double x = 0.0, y = 0.0;
        if (!LiesZahl(m_bezugXText, x)) return keineZahl(m_bezugXText);
        if (!LiesZahl(m_bezugYText, y)) return keineZahl(m_bezugYText);
        m_bezugX = x;
        m_bezugY = y;
        m_modus = kDelta;
        UpdateData(false);
        OnDelta();
        return;
    }
    double x = 0.0, y = 0.0;
    if (!LiesZahl(m_x, x)) return keineZahl(m_x);
    if (!LiesZahl(m_y, y)) return keineZahl(m_y);
    if (m_modus == kGlobal) m_bezugX = m_bezugY = 0.0;
    m_seite->OnPunktEingabe(x + m_bezugX, y + m_bezugY, 0, m_modus);
}

}  // namespace kelf::system
