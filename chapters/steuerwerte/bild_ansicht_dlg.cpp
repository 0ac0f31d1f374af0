#include "chapters/steuerwerte/bild_ansicht_dlg.h"

#include <charconv>
#include <cmath>
#include <span>

#include "platform/tramo/tramo.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/message_service.h"
#include "platform/vistra/view_block.h"

namespace kelf::steuerwerte {
namespace {

constexpr int kMinPixel = 50;
constexpr int kMaxPixel = 5000;

std::string T(const char* klasse, const char* text) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", klasse, text);
}

struct Feld {
    int id;
    const char* text;
};

void Definiere(int idd, const char* titel, std::initializer_list<Feld> felder) {
    if (ui::DialogTemplates::instance().Find(idd) != nullptr) return;
    const unsigned V = ui::WS_VISIBLE, T = ui::WS_VISIBLE | ui::WS_TABSTOP;
    ui::DialogTemplate t;
    t.caption = titel;
    t.clientSize = {300, 40 + 24 * static_cast<int>(felder.size()) + 34};
    int y = 10;
    for (const Feld& f : felder) {
        t.controls.push_back({ui::ControlKind::Static, -1, f.text, {10, y, 170, y + 20}, V});
        t.controls.push_back({ui::ControlKind::Edit, f.id, "", {175, y, 290, y + 20}, T});
        y += 24;
    }
    y += 10;
    t.controls.push_back(
        {ui::ControlKind::Button, ui::IDOK, "OK", {110, y, 195, y + 24}, T | ui::BS_DEFPUSHBUTTON});
    t.controls.push_back({ui::ControlKind::Button, ui::IDCANCEL, "Abbrechen", {205, y, 290, y + 24}, T});
    ui::DialogTemplates::instance().Define(idd, std::move(t));
}

// A value as the field shows it: rounded to `stellen` decimals (millimetres, hundredths of a degree),
// without trailing zeros. The full value stays behind it while the text is not edited (Behalte).
std::string Zahl(double v, int stellen) {
    const double faktor = std::pow(10.0, stellen);
    double r = std::round(v * faktor) / faktor;
    if (r == 0.0) r = 0.0;  // no "-0"
    std::array<char, 64> puffer{};
    const auto [ende, fehler] =
        std::to_chars(puffer.data(), puffer.data() + puffer.size(), r, std::chars_format::fixed, stellen);
    if (fehler != std::errc()) return ui::FormatDouble(v);
    std::string text(puffer.data(), ende);
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return text;
}

// A number of the text (decimal comma accepted); false for anything else.
bool Lies(const std::string& text, double& wert) {
    double v = 0.0;
    if (!ui::ParseDouble(text, v) || !std::isfinite(v)) return false;
    wert = v;
    return true;
}

bool Pixel(const std::string& text, int& wert) {
    double v = 0.0;
    if (!Lies(text, v) || v != std::floor(v) || v < kMinPixel || v > kMaxPixel) return false;
    wert = static_cast<int>(v);
    return true;
}

// The value of a field: the full value behind it while its text is the one shown, else the text read.
bool Behalte(const std::string& text, const std::string& gezeigt, double voll, double& wert) {
    if (text == gezeigt) {
        wert = voll;
        return true;
    }
    return Lies(text, wert);
}

void Melde(const char* klasse, const std::string& text) {
    ui::MessageBox(text, T(klasse, "Ansicht"), ui::MsgButtons::Ok, ui::MsgIcon::Warning);
}

}  // namespace

CBildAnsicht2DDlg::CBildAnsicht2DDlg(int b, int h, const std::array<double, 4>& z, ui::Window* parent)
    : ui::Dialog(IDD, parent), breite(b), hoehe(h), zoom(z) {
    Definiere(IDD, "Größe und Zoombereich der 2D-Ausgabegrafik",
              {{IDC_BREITE, "Breite [Pixel]"},
               {IDC_HOEHE, "Höhe [Pixel]"},
               {IDC_XMIN, "x min [m]"},
               {IDC_YMIN, "y min [m]"},
               {IDC_XMAX, "x max [m]"},
               {IDC_YMAX, "y max [m]"}});
    texte_ = {std::to_string(b), std::to_string(h), Zahl(z[0], 3),
              Zahl(z[1], 3),     Zahl(z[2], 3),     Zahl(z[3], 3)};
    gezeigt_ = texte_;
}

bool CBildAnsicht2DDlg::OnInitDialog() {
    const bool ok = ui::Dialog::OnInitDialog();
    TRAMO_HWNDTranslate("Vomo Eingabe", "morv_i_kelf", "CBildAnsicht2D", this);
    return ok;
}

void CBildAnsicht2DDlg::DoDataExchange(ui::DataExchange& dx) {
    const int ids[] = {IDC_BREITE, IDC_HOEHE, IDC_XMIN, IDC_YMIN, IDC_XMAX, IDC_YMAX};
    for (std::size_t i = 0; i < texte_.size(); ++i) ui::DDX_Text(dx, ids[i], texte_[i]);
}

void CBildAnsicht2DDlg::OnOK() {
    UpdateData(true);
    int b = 0, h = 0;
    std::array<double, 4> z{};
    if (!Pixel(texte_[0], b) || !Pixel(texte_[1], h)) {
        Melde("CBildAnsicht2D", T("CBildAnsicht2D", "Breite und Höhe sind ganze Pixel von 50 bis 5000."));
        return;
    }
    for (std::size_t i = 0; i < 4; ++i)
        if (!Behalte(texte_[i + 2], gezeigt_[i + 2], zoom[i], z[i])) {
            Melde("CBildAnsicht2D", T("CBildAnsicht2D", "Der Zoombereich ist in Metern anzugeben."));
            return;
        }
    if (!(z[2] > z[0]) || !(z[3] > z[1])) {
        Melde("CBildAnsicht2D", T("CBildAnsicht2D",
                                  "Der Zoombereich ist leer: x max und y max müssen "
                                  "größer als x min und y min sein."));
        return;
    }
    breite = b, hoehe = h, zoom = z;
    ui::Dialog::OnOK();
}

CBildAnsicht3DDlg::CBildAnsicht3DDlg(int b, int h, const std::array<std::uint8_t, 60>& a, ui::Window* parent)
    : ui::Dialog(IDD, parent), breite(b), hoehe(h), ansicht(a) {
    Definiere(IDD, "Größe und Ansicht der 3D-Ausgabegrafik",
              {{IDC_BREITE, "Breite [Pixel]"},
               {IDC_HOEHE, "Höhe [Pixel]"},
               {IDC_AZIMUT, "Blickrichtung [°]"},
               {IDC_ELEVATION, "Höhenwinkel [°]"},
               {IDC_ZOOM, "Zoom (1: ganze Platte)"}});
    const vistra::Camera k =
        vistra::ReadViewBlock(std::span<const std::uint8_t, 60>(a)).value_or(vistra::DefaultCamera());
    texte_ = {std::to_string(b), std::to_string(h), Zahl(k.azimuth, 2), Zahl(k.elevation, 2),
              Zahl(k.zoom, 3)};
    gezeigt_ = texte_;
}

bool CBildAnsicht3DDlg::OnInitDialog() {
    const bool ok = ui::Dialog::OnInitDialog();
    TRAMO_HWNDTranslate("Vomo Eingabe", "morv_i_kelf", "CBildAnsicht3D", this);
    return ok;
}

void CBildAnsicht3DDlg::DoDataExchange(ui::DataExchange& dx) {
    const int ids[] = {IDC_BREITE, IDC_HOEHE, IDC_AZIMUT, IDC_ELEVATION, IDC_ZOOM};
    for (std::size_t i = 0; i < texte_.size(); ++i) ui::DDX_Text(dx, ids[i], texte_[i]);
}

void CBildAnsicht3DDlg::OnOK() {
    UpdateData(true);
    int b = 0, h = 0;
    if (!Pixel(texte_[0], b) || !Pixel(texte_[1], h)) {
        Melde("CBildAnsicht3D", T("CBildAnsicht3D", "Breite und Höhe sind ganze Pixel von 50 bis 5000."));
        return;
    }
    // The rest of the camera (pan, projection) stays as the record had it.
    vistra::Camera k =
        vistra::ReadViewBlock(std::span<const std::uint8_t, 60>(ansicht)).value_or(vistra::DefaultCamera());
    if (!Behalte(texte_[2], gezeigt_[2], k.azimuth, k.azimuth) ||
        !Behalte(texte_[3], gezeigt_[3], k.elevation, k.elevation) ||
        !Behalte(texte_[4], gezeigt_[4], k.zoom, k.zoom) || std::abs(k.elevation) > 89.9 || !(k.zoom > 0.0)) {
        Melde("CBildAnsicht3D",
              T("CBildAnsicht3D", "Blickrichtung und Höhenwinkel (-89,9 bis 89,9) in Grad, Zoom über 0."));
        return;
    }
    breite = b, hoehe = h;
    ansicht = vistra::WriteViewBlock(k);
    ui::Dialog::OnOK();
}

}  // namespace kelf::steuerwerte
