#include "graphics/dialog_bilder.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/ui/bitmap.h"
#include "platform/vistra/render2d.h"
#include "platform/vistra/scene2d.h"

namespace kelf::grafik {

namespace {

// Colours as the graph takes them (0x00BBGGRR).
constexpr std::int32_t kSchwarz = 0x000000;
constexpr std::int32_t kGrau = 0x808080;
constexpr std::int32_t kHellgrau = 0xE0E0E0;
constexpr std::int32_t kPlatte = 0xE8C8A0;
constexpr std::int32_t kRand = 0x804020;
constexpr std::int32_t kRot = 0x2020D0;
constexpr std::int32_t kCyan = 0xFFFF00;  // RGB(0, 255, 255), the averaging forms' fill
constexpr std::int32_t kBlau = 0xA04000;

// Pictures are drawn at twice the size of their control, so that a larger screen font, which
// stretches the control, still shows them sharp.
constexpr double kAufloesung = 2.0;

// A sketch of w × h units (the control's pixels), y pointing down.
class Skizze {
public:
    Skizze(double w, double h) : w_(w), h_(h) {
        s_.SetCoordinateSystem(0, 0, 1, 0, 0, 1);
        s_.SetViewWindow(0, 0, w, h);
    }

    void Flaeche(std::vector<double> x, std::vector<double> y, std::int32_t farbe,
                 std::int32_t rand = kSchwarz) {
        s_.SetPen(farbe, 0, 0, false);
        s_.DrawPolygon(x, y);
        s_.SetPen(rand, 0, 3, true);
        s_.DrawPolygon(x, y);
    }
    void Rechteck(double x1, double y1, double x2, double y2, std::int32_t farbe,
                  std::int32_t rand = kSchwarz) {
        Flaeche({x1, x2, x2, x1}, {y1, y1, y2, y2}, farbe, rand);
    }
    void Linie(double x1, double y1, double x2, double y2, std::int32_t farbe = kSchwarz, int stil = 0) {
        s_.SetPen(farbe, stil, 3, true);
        s_.DrawLine(x1, y1, x2, y2);
    }
    void Punkt(double x, double y, double r, std::int32_t farbe = kSchwarz) {
        s_.SetPen(farbe, 0, 0, true);
        s_.DrawCircle(x, y, r);
    }
    // Text of `hoehe` units with its baseline's left end at (x, y).
    void Text(double x, double y, const std::string& text, double hoehe = 9.0,
              std::int32_t farbe = kSchwarz) {
        s_.SetPen(farbe, 0, 3, true);
        s_.DrawScaledText(x, y, 0.0, hoehe, text);
    }
    // A dimension between two points along the x or y axis, its line at `lage`, with end ticks and a
    // text beside its middle.
    void MassX(double x1, double x2, double lage, const std::string& text, double hoehe = 8.0) {
        Linie(x1, lage, x2, lage);
        for (const double x : {x1, x2}) {
            Linie(x, lage - 3, x, lage + 3);
            Linie(x - 2, lage + 2, x + 2, lage - 2);
        }
        Text((x1 + x2) / 2 - 0.3 * hoehe * static_cast<double>(text.size()), lage - 2, text, hoehe);
    }
    void MassY(double y1, double y2, double lage, const std::string& text, double hoehe = 8.0) {
        Linie(lage, y1, lage, y2);
        for (const double y : {y1, y2}) {
            Linie(lage - 3, y, lage + 3, y);
            Linie(lage - 2, y + 2, lage + 2, y - 2);
        }
        Text(lage + 3, (y1 + y2) / 2 + hoehe / 3, text, hoehe);
    }

    ui::Bitmap Bitmap() const {
        const int bw = static_cast<int>(std::lround(w_ * kAufloesung));
        const int bh = static_cast<int>(std::lround(h_ * kAufloesung));
        cairo_surface_t* flaeche = cairo_image_surface_create(CAIRO_FORMAT_RGB24, bw, bh);
        cairo_t* cr = cairo_create(flaeche);
        cairo_scale(cr, kAufloesung, kAufloesung);
        vistra::Render2D(s_, cr, s_.View(w_, h_), 1.0);
        cairo_destroy(cr);
        cairo_surface_flush(flaeche);
        ui::Bitmap b(bw, bh);
        const unsigned char* daten = cairo_image_surface_get_data(flaeche);
        const int schritt = cairo_image_surface_get_stride(flaeche);
        for (int y = 0; y < bh; ++y)
            for (int x = 0; x < bw; ++x) {
                std::uint32_t p = 0;
                std::memcpy(&p, daten + y * schritt + 4 * x, sizeof p);
                b.Set(x, y, ui::RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF));
            }
        cairo_surface_destroy(flaeche);
        return b;
    }

private:
    double w_, h_;
    vistra::Scene2D s_;
};

// The averaging forms over the length L of a support line: a shape in cyan on a dimension line.
ui::Bitmap Mittelungsform(int form) {
    Skizze s(36, 26);
    const double x0 = 3, x1 = 33, unten = 17, oben = 4;
    const double l = x1 - x0;
    switch (form) {
        case 1:
            s.Rechteck(x0, oben, x1, unten, kCyan);
            break;
        case 2:
            s.Flaeche({x0, x0 + l / 4, x1 - l / 4, x1}, {unten, oben, oben, unten}, kCyan);
            break;
        default:
            s.Flaeche({x0, (x0 + x1) / 2, x1}, {unten, oben, unten}, kCyan);
            break;
    }
    s.Linie(x0, 22, x1, 22);
    std::vector<double> striche{x0, x1};
    if (form == 2) striche = {x0, x0 + l / 4, x1 - l / 4, x1};
    if (form == 3) striche = {x0, (x0 + x1) / 2, x1};
    for (const double x : striche) s.Linie(x, 20, x, 24);
    return s.Bitmap();
}

// The design code's card: its name, the annex's flags where it has one.
ui::Bitmap Norm(const std::string& zeile1, const std::string& zeile2, int flaggen) {
    Skizze s(110, 100);
    s.Rechteck(8, 6, 102, 94, 0xFFFFFF, kGrau);
    s.Linie(16, 20, 94, 20, kBlau);
    s.Text(16, 42, zeile1, 13.0, kBlau);
    s.Text(16, 60, zeile2, 11.0);
    // The flags of the annexes: Germany (black, red, gold), France (blue, white, red), Great Britain
    // (a red cross on blue).
    const double y = 70, h = 16, b = 24;
    if (flaggen == 1) {
        s.Rechteck(16, y, 16 + b, y + h / 3, 0x000000, kGrau);
        s.Rechteck(16, y + h / 3, 16 + b, y + 2 * h / 3, 0x0000DD, kGrau);
        s.Rechteck(16, y + 2 * h / 3, 16 + b, y + h, 0x00CEFF, kGrau);
    } else if (flaggen == 2) {
        s.Rechteck(16, y, 16 + b / 3, y + h, 0xA45500, kGrau);
        s.Rechteck(16 + b / 3, y, 16 + 2 * b / 3, y + h, 0xFFFFFF, kGrau);
        s.Rechteck(16 + 2 * b / 3, y, 16 + b, y + h, 0x3541EF, kGrau);
        const double x = 48;
        s.Rechteck(x, y, x + b, y + h, 0x7D2400, kGrau);
        s.Linie(x, y, x + b, y + h, 0xFFFFFF);
        s.Linie(x, y + h, x + b, y, 0xFFFFFF);
        s.Rechteck(x + b / 2 - 2.5, y, x + b / 2 + 2.5, y + h, 0x2E10C8, 0xFFFFFF);
        s.Rechteck(x, y + h / 2 - 2.5, x + b, y + h / 2 + 2.5, 0x2E10C8, 0xFFFFFF);
    }
    return s.Bitmap();
}

// The split of a line: by the distance a from its start, by the ratio n : 1, or at the point (x, y).
ui::Bitmap LinieTeilen() {
    Skizze s(105, 90);
    const double ya = 40, xa = 10, xe = 95, xt = 66;
    s.Linie(xa, ya, xe, ya);
    s.Punkt(xa, ya, 2.5);
    s.Punkt(xe, ya, 2.5);
    s.Punkt(xt, ya, 3.0, kRot);
    s.MassX(xa, xt, 24, "a");
    s.MassX(xa, xt, 56, "n", 8.0);
    s.MassX(xt, xe, 56, "1", 8.0);
    // The coordinates of the point, from the axes at the lower left.
    s.Linie(4, 84, 20, 84, kGrau);
    s.Linie(4, 84, 4, 68, kGrau);
    s.Linie(xt, ya, xt, 84, kRot, 1);
    s.Text(xt + 2, 82, "x", 8.0, kRot);
    s.Text(22, 87, "x", 7.0, kGrau);
    s.Text(1, 66, "y", 7.0, kGrau);
    return s.Bitmap();
}

// The rectangular plate with its width b, its height h and its four insertion corners.
ui::Bitmap Rechteck() {
    Skizze s(130, 110);
    const double x1 = 22, y1 = 16, x2 = 104, y2 = 82;
    s.Rechteck(x1, y1, x2, y2, kPlatte, kRand);
    for (const double x : {x1, x2})
        for (const double y : {y1, y2}) s.Punkt(x, y, 3.0, kRot);
    s.MassX(x1, x2, 98, "b");
    s.MassY(y1, y2, 116, "h");
    return s.Bitmap();
}

// The equivalent rectangle of the foundation in plan, l × b.
ui::Bitmap BettungGrundriss() {
    Skizze s(125, 100);
    const double x1 = 20, y1 = 12, x2 = 100, y2 = 70;
    s.Rechteck(x1, y1, x2, y2, kHellgrau, kSchwarz);
    // Hatched as a section through the foundation: lines x = y + c, cut to the rectangle.
    for (double c = x1 - y2 + 6; c < x2 - y1; c += 8) {
        const double von = std::max(y1, x1 - c), bis = std::min(y2, x2 - c);
        if (von < bis) s.Linie(von + c, von, bis + c, bis, kGrau);
    }
    s.MassX(x1, x2, 86, "l");
    s.MassY(y1, y2, 110, "b");
    return s.Bitmap();
}

// The soil below the foundation: layers down to their depths, each with its stiffness modulus.
ui::Bitmap BettungSchichten() {
    Skizze s(125, 100);
    s.Rechteck(30, 8, 90, 20, kHellgrau, kSchwarz);
    const std::int32_t boden[] = {0x70B0D0, 0x5090B0, 0x8CB4C8};
    const double tiefen[] = {20, 44, 68, 92};
    for (int i = 0; i < 3; ++i) {
        s.Rechteck(8, tiefen[i], 92, tiefen[i + 1], boden[i], kGrau);
        s.Text(14, (tiefen[i] + tiefen[i + 1]) / 2 + 3, "Es" + std::to_string(i + 1), 8.0);
    }
    // The depths of the layers' lower faces, from the foundation's base.
    for (int i = 1; i < 4; ++i) {
        const double x = 96 + 8 * (i - 1);
        s.Linie(x, 20, x, tiefen[i]);
        s.Linie(x - 2, tiefen[i], x + 2, tiefen[i]);
    }
    s.Linie(94, 20, 122, 20);
    s.Text(100, 16, "z", 8.0);
    return s.Bitmap();
}

// A wall under the slab (and one over it): the slab's edge in section, the wall's height and thickness.
ui::Bitmap Wand(bool oben) {
    Skizze s(80, 50);
    s.Rechteck(4, 20, 76, 28, kPlatte, kRand);
    s.Rechteck(30, 28, 42, 46, kHellgrau);
    s.Linie(22, 46, 50, 46);
    if (oben) s.Rechteck(30, 2, 42, 20, kHellgrau);
    s.Text(46, 41, "h", 7.0);
    s.Text(44, oben ? 12 : 16, oben ? "h oben" : "", 7.0);
    return s.Bitmap();
}

// The column under the point support (and over it): in elevation with its height, its section beside.
ui::Bitmap Stuetze(int querschnitt, bool oben) {
    Skizze s(190, 260);
    const double xl = 95, xr = 125;
    s.Rechteck(10, 112, 180, 130, kPlatte, kRand);
    s.Rechteck(xl, 130, xr, 236, kHellgrau);
    for (double x = xl - 14; x < xr + 14; x += 6) s.Linie(x, 242, x + 5, 236, kGrau);
    s.Linie(xl - 16, 236, xr + 16, 236);
    s.MassY(130, 236, 150, "h");
    if (oben) {
        s.Rechteck(xl, 8, xr, 112, kHellgrau);
        s.MassY(8, 112, 150, "h oben");
        // The restraint of the slab by the columns: a turning arrow at the joint.
        s.Linie(xl - 20, 100, xl - 8, 92, kRot);
        s.Linie(xl - 8, 92, xl - 10, 98, kRot);
        s.Linie(xl - 8, 92, xl - 14, 92, kRot);
    }
    // The section, upper left.
    const double cx = 40, cy = 60;
    switch (querschnitt) {
        case 0:
            s.Rechteck(cx - 22, cy - 16, cx + 22, cy + 16, kHellgrau);
            s.MassX(cx - 22, cx + 22, cy + 28, "b");
            s.MassY(cy - 16, cy + 16, cx + 30, "d");
            break;
        case 1: {
            std::vector<double> x, y;
            for (int i = 0; i < 36; ++i) {
                x.push_back(cx + 20 * std::cos(i * 3.14159265358979 / 18));
                y.push_back(cy + 20 * std::sin(i * 3.14159265358979 / 18));
            }
            s.Flaeche(x, y, kHellgrau);
            s.MassX(cx - 20, cx + 20, cy + 30, "d");
            break;
        }
        default: {
            // An I profile; the second direction turned by a quarter.
            const bool quer = querschnitt == 3;
            const auto p = [&](double u, double v) {
                return quer ? std::pair{cx + v, cy + u} : std::pair{cx + u, cy + v};
            };
            std::vector<double> x, y;
            for (const auto& [u, v] : {std::pair{-18.0, -20.0},
                                       {18.0, -20.0},
                                       {18.0, -15.0},
                                       {3.0, -15.0},
                                       {3.0, 15.0},
                                       {18.0, 15.0},
                                       {18.0, 20.0},
                                       {-18.0, 20.0},
                                       {-18.0, 15.0},
                                       {-3.0, 15.0},
                                       {-3.0, -15.0},
                                       {-18.0, -15.0}}) {
                const auto [px, py] = p(u, v);
                x.push_back(px);
                y.push_back(py);
            }
            s.Flaeche(x, y, kGrau);
            s.Text(cx - 6, cy + 38, quer ? "y" : "x", 9.0);
            break;
        }
    }
    return s.Bitmap();
}

}  // namespace

const std::vector<int>& DialogBildIds() {
    static const std::vector<int> ids{
        kBildSia262,        kBildDin1045_1,        kBildNaDeutschland,    kBildNaFrankreichGb,
        kBildEc2,           kBildRechteck,         kBildMittelKonstant,   kBildMittelTrapez,
        kBildMittelDreieck, kBildLinieTeilen,      kBildBettungGrundriss, kBildBettungSchichten,
        kBildWandOhne,      kBildWandMit,          kBildStuetzeRechteck,  kBildStuetzeRechteckDreh,
        kBildStuetzeKreis,  kBildStuetzeKreisDreh, kBildStuetzeStahl0,    kBildStuetzeStahl0Dreh,
        kBildStuetzeStahl1, kBildStuetzeStahl1Dreh};
    return ids;
}

void RegistriereDialogBilder() {
    ui::BitmapResources& r = ui::BitmapResources::instance();
    if (r.Load(kBildLinieTeilen) != nullptr) return;
    r.Register(kBildSia262, Norm("SIA 262", "", 0));
    r.Register(kBildDin1045_1, Norm("DIN 1045-1", "", 0));
    r.Register(kBildEc2, Norm("DIN EN 1992", "Eurocode 2", 0));
    r.Register(kBildNaDeutschland, Norm("DIN EN 1992", "NA Deutschland", 1));
    r.Register(kBildNaFrankreichGb, Norm("EN 1992", "NA F / GB", 2));
    r.Register(kBildRechteck, Rechteck());
    r.Register(kBildMittelKonstant, Mittelungsform(1));
    r.Register(kBildMittelTrapez, Mittelungsform(2));
    r.Register(kBildMittelDreieck, Mittelungsform(3));
    r.Register(kBildLinieTeilen, LinieTeilen());
    r.Register(kBildBettungGrundriss, BettungGrundriss());
    r.Register(kBildBettungSchichten, BettungSchichten());
    r.Register(kBildWandOhne, Wand(false));
    r.Register(kBildWandMit, Wand(true));
    r.Register(kBildStuetzeRechteck, Stuetze(0, false));
    r.Register(kBildStuetzeRechteckDreh, Stuetze(0, true));
    r.Register(kBildStuetzeKreis, Stuetze(1, false));
    r.Register(kBildStuetzeKreisDreh, Stuetze(1, true));
    r.Register(kBildStuetzeStahl0, Stuetze(2, false));
    r.Register(kBildStuetzeStahl0Dreh, Stuetze(2, true));
    r.Register(kBildStuetzeStahl1, Stuetze(3, false));
    r.Register(kBildStuetzeStahl1Dreh, Stuetze(3, true));
}

}  // namespace kelf::grafik
