#include "host/bildschirm_werkzeug_bilder.h"

#include <cmath>
#include <map>
#include <numbers>
#include <vector>

#include "platform/vistra/scene2d.h"

namespace {

// Colours as the graph takes them (0x00BBGGRR).
constexpr std::int32_t kSchwarz = 0x202020;
constexpr std::int32_t kPlatte = 0xE8C8A0;  // the plate's light blue
constexpr std::int32_t kRand = 0x804020;    // its outline
constexpr std::int32_t kRot = 0x2020D0;     // deleting, splitting, cancelling
constexpr std::int32_t kGruen = 0x208020;   // the support
constexpr std::int32_t kLast = 0x2060C0;    // loads, as the plan draws them
constexpr std::int32_t kGrau = 0x808080;
constexpr std::int32_t kWeiss = 0xFFFFFF;

// The ids of the wide strokes (outlines, lines, arrows) from here on: at 16 units a picture is small,
// so they are drawn twice as wide as a plan's line.
constexpr std::int32_t kStrich = 100;

class Bild {
public:
    Bild() : s_(std::make_shared<vistra::Scene2D>()) {
        s_->SetCoordinateSystem(0, 0, 1, 0, 0, 1);
        s_->SetViewWindow(0, 0, 16, 16);
        s_->SetInteractive(false);
    }
    std::shared_ptr<const vistra::Scene2D> Fertig() { return s_; }

    void Flaeche(std::vector<double> x, std::vector<double> y, std::int32_t farbe = kPlatte,
                 std::int32_t rand = kRand) {
        s_->SetPen(farbe, 0, 0, false);
        s_->DrawPolygon(x, y);
        Breit(rand);
        s_->DrawPolygon(x, y);
        Schmal();
    }
    void Rechteck(double x1, double y1, double x2, double y2, std::int32_t farbe = kPlatte,
                  std::int32_t rand = kRand) {
        Flaeche({x1, x2, x2, x1}, {y1, y1, y2, y2}, farbe, rand);
    }
    void Linie(double x1, double y1, double x2, double y2, std::int32_t farbe = kSchwarz, int stil = 0) {
        Breit(farbe, stil);
        s_->DrawLine(x1, y1, x2, y2);
        Schmal();
    }
    void Duenn(double x1, double y1, double x2, double y2, std::int32_t farbe = kSchwarz) {
        s_->SetPen(farbe, 0, 3, true);
        s_->DrawLine(x1, y1, x2, y2);
    }
    void Punkt(double x, double y, double r = 1.6, std::int32_t farbe = kSchwarz) {
        s_->SetPen(farbe, 0, 0, true);
        s_->DrawCircle(x, y, r);
    }
    void Kreis(double x, double y, double r, std::int32_t farbe) {
        Breit(farbe);
        s_->DrawArc(x, y, x + r, y, x + r, y);
        Schmal();
    }
    void Pfeil(double x1, double y1, double x2, double y2, std::int32_t farbe, double kopf = 3.0) {
        Breit(farbe);
        s_->DrawArrow(x1, y1, x2, y2, kopf);
        Schmal();
    }
    // The cross of the delete commands, over the lower right.
    void Kreuz() {
        Linie(9, 9, 15, 15, kRot);
        Linie(15, 9, 9, 15, kRot);
    }
    void Auflager(double x, double y, double b) {
        Flaeche({x, x - b / 2, x + b / 2}, {y, y + b * 0.8, y + b * 0.8}, kGruen, kGruen);
        Duenn(x - b * 0.7, y + b * 0.8 + 1.2, x + b * 0.7, y + b * 0.8 + 1.2, kGruen);
    }
    void Masslinie(double x1, double x2, double y) {
        Duenn(x1, y, x2, y);
        for (const double x : {x1, x2}) {
            Duenn(x, y - 3, x, y + 3);
            Linie(x - 1.5, y + 1.5, x + 1.5, y - 1.5);
        }
    }

private:
    // A wide stroke: the graph draws a highlighted object twice as wide, in the highlight's pen; each
    // stroke has an id of its own, so that marking it leaves the others as they are.
    void Breit(std::int32_t farbe, int stil = 0) {
        s_->SetPickId(kStrich + strich_, 0);
        s_->SetPen(farbe, stil, 3, true);
        farbe_ = farbe;
        stil_ = stil;
    }
    void Schmal() {
        s_->HighlightObject(kStrich + strich_, farbe_, stil_, 3);
        s_->SetPickId(0, 0);
        ++strich_;
    }

    std::shared_ptr<vistra::Scene2D> s_;
    std::int32_t farbe_ = kSchwarz;
    int stil_ = 0;
    int strich_ = 0;
};

std::shared_ptr<const vistra::Scene2D> Zeichne(int id) {
    Bild b;
    switch (id) {
        case 44001:  // polygonal plate
            b.Flaeche({2, 4, 10, 14, 12}, {13, 3, 2, 7, 14});
            for (const auto& [x, y] :
                 {std::pair{2.0, 13.0}, {4.0, 3.0}, {10.0, 2.0}, {14.0, 7.0}, {12.0, 14.0}})
                b.Punkt(x, y, 1.1, kRand);
            break;
        case 44009:  // rectangular plate
            b.Rechteck(2, 4, 14, 12);
            b.Punkt(2, 12, 1.4, kRot);
            break;
        case 44010:  // hole in a plate
            b.Rechteck(1, 2, 15, 14);
            b.Flaeche({5, 11, 11, 5}, {5, 5, 11, 11}, kWeiss, kRand);
            break;
        case 44011:  // line in a plate
            b.Rechteck(1, 2, 15, 14, kPlatte, kGrau);
            b.Linie(4, 11, 12, 5);
            b.Punkt(4, 11, 1.4);
            b.Punkt(12, 5, 1.4);
            break;
        case 44012:  // point in a plate
            b.Rechteck(1, 2, 15, 14, kPlatte, kGrau);
            b.Punkt(8, 8, 2.2);
            break;
        case 44013:  // point or line support
            b.Linie(1, 5, 15, 5, kRand);
            b.Auflager(8, 5.6, 7);
            break;
        case 44014:  // point, line or area load
            b.Linie(1, 14, 15, 14, kRand);
            for (const double x : {3.5, 8.0, 12.5}) b.Pfeil(x, 2, x, 12.5, kLast, 3.5);
            b.Duenn(3.5, 2, 12.5, 2, kLast);
            break;
        case 44015:  // dimension chain
            b.Masslinie(2, 8, 9);
            b.Masslinie(8, 14, 9);
            break;
        case 44016:  // move a plate point
            b.Punkt(8, 8, 2.0);
            b.Pfeil(8, 8, 8, 1, kSchwarz, 3);
            b.Pfeil(8, 8, 8, 15, kSchwarz, 3);
            b.Pfeil(8, 8, 1, 8, kSchwarz, 3);
            b.Pfeil(8, 8, 15, 8, kSchwarz, 3);
            break;
        case 44017:  // move a plate line
            b.Linie(2, 12, 9, 3);
            b.Linie(7, 14, 14, 5, kGrau, 1);
            b.Pfeil(5.5, 7.5, 11, 10.5, kSchwarz, 3);
            break;
        case 44018:  // split a line
            b.Linie(1, 8, 15, 8);
            b.Punkt(1.5, 8, 1.4);
            b.Punkt(14.5, 8, 1.4);
            b.Linie(8, 3, 8, 13, kRot);
            break;
        case 44019:  // split a plate by a polyline
            b.Rechteck(1, 2, 15, 14);
            b.Linie(5, 2, 7, 8, kRot);
            b.Linie(7, 8, 10, 14, kRot);
            b.Punkt(7, 8, 1.2, kRot);
            break;
        case 44021:  // plate parameters: a plate with a pencil
            b.Rechteck(1, 5, 12, 14);
            b.Flaeche({8, 14, 15.5, 9.5}, {9.5, 3.5, 5, 11}, 0x40C0F0, kSchwarz);
            b.Flaeche({8, 9.5, 7}, {9.5, 11, 12.5}, kSchwarz, kSchwarz);
            break;
        case 44023:  // delete a multi-selection
            b.Rechteck(1, 1, 7, 6, kPlatte, kRand);
            b.Punkt(11, 3.5, 1.6);
            b.Linie(2, 10, 7, 14);
            b.Kreuz();
            break;
        case 44024:  // delete a point
            b.Punkt(6, 6, 2.4);
            b.Kreuz();
            break;
        case 44025:  // delete a line
            b.Linie(1, 10, 10, 1);
            b.Kreuz();
            break;
        case 44026:  // delete a plate or hole
            b.Rechteck(1, 1, 11, 9);
            b.Kreuz();
            break;
        case 44027:  // delete a support
            b.Auflager(6, 1.5, 7);
            b.Kreuz();
            break;
        case 44028:  // delete a load
            b.Pfeil(5, 1, 5, 11, kLast, 3.5);
            b.Kreuz();
            break;
        case 44029:  // delete a dimension chain
            b.Masslinie(2, 11, 5);
            b.Kreuz();
            break;
        case 44030: {  // settings: a cog wheel
            std::vector<double> x, y;
            for (int i = 0; i < 32; ++i) {
                const double w = (i + 0.5) * std::numbers::pi / 16.0;
                const double r = (i / 2) % 2 == 0 ? 7.0 : 5.2;
                x.push_back(8 + r * std::cos(w));
                y.push_back(8 + r * std::sin(w));
            }
            b.Flaeche(x, y, kGrau, kSchwarz);
            b.Flaeche({6, 10, 10, 6}, {6, 6, 10, 10}, kWeiss, kSchwarz);
            break;
        }
        case 44033:  // raster and snap radius
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j < 4; ++j) b.Punkt(2.5 + 3.7 * i, 2.5 + 3.7 * j, 0.8, kGrau);
            b.Kreis(9.9, 6.2, 3.3, kRot);
            b.Punkt(9.9, 6.2, 1.2, kRot);
            break;
        case 44031:  // cancel the input
            b.Kreis(8, 8, 6.3, kRot);
            b.Linie(4.5, 4.5, 11.5, 11.5, kRot);
            b.Linie(11.5, 4.5, 4.5, 11.5, kRot);
            break;
        default:
            return nullptr;
    }
    return b.Fertig();
}

}  // namespace

std::shared_ptr<const vistra::Scene2D> WerkzeugBild(int id) {
    static std::map<int, std::shared_ptr<const vistra::Scene2D>> bilder;
    auto [it, neu] = bilder.try_emplace(id);
    if (neu) it->second = Zeichne(id);
    return it->second;
}
