#include "punching/purn_aussparungen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/tramo/tramo.h"
#include "punching/purn_norm.h"

namespace {

constexpr double kGrad = 180.0 / std::numbers::pi;

std::array<PurnPunkt, 4> Ecken(double x1, double y1, double x2, double y2) {
    return {PurnPunkt{x1, y1}, PurnPunkt{x1, y2}, PurnPunkt{x2, y1}, PurnPunkt{x2, y2}};
}

bool AusserhalbStuetze(const PurnPunkt& p, double hx, double hy) {
    return std::fabs(p.x) >= hx || std::fabs(p.y) >= hy;
}

}  // namespace

Halbmasse StuetzenHalbmasse(const CPurnDaten& f) {
    const double dst = f.Dst.GetValue();
    if (purn::KreisStuetze(f.Fall)) return {dst / 2.0, dst / 2.0};
    if (purn::Wand(f.Fall)) return {dst / 2.0, dst};
    return {dst / 2.0, f.Bst.GetValue() / 2.0};
}

double ErsatzRadius(const CPurnDaten& f) {
    if (purn::KreisStuetze(f.Fall)) return 0.5 * f.Dst.GetValue();
    return 0.5 * std::sqrt(f.Bst.GetValue() * f.Dst.GetValue());
}

double MaxEckenWinkel(std::array<double, 2>& xPaar, std::array<double, 2>& yPaar, double x1, double y1,
                      double x2, double y2, double hx, double hy) {
    const std::array<PurnPunkt, 4> ecken = Ecken(x1, y1, x2, y2);
    double best = 0.0;
    bool gefunden = false;
    for (std::size_t i = 0; i < ecken.size(); ++i) {
        const PurnPunkt& a = ecken[i];
        const double la = std::hypot(a.x, a.y);
        if (!AusserhalbStuetze(a, hx, hy) || la == 0.0) continue;
        for (std::size_t j = 0; j < ecken.size(); ++j) {
            const PurnPunkt& b = ecken[j];
            const double lb = std::hypot(b.x, b.y);
            if (j == i || !AusserhalbStuetze(b, hx, hy) || lb == 0.0) continue;
            const double c = std::clamp((a.x * b.x + a.y * b.y) / (la * lb), -1.0, 1.0);
            const double winkel = std::acos(c) * kGrad;
            if (!gefunden || winkel > best) {
                gefunden = true;
                best = winkel;
                xPaar = {a.x, b.x};
                yPaar = {a.y, b.y};
            }
        }
    }
    return best;
}

std::string AussparungUngueltig(const CPurnDaten& f, int i) {
    const PurnAussparung& a = f.Aussparungen[static_cast<std::size_t>(i)];
    const double x = a.Xaus.GetValue(), y = a.Yaus.GetValue();
    const double B = a.Baus.GetValue(), D = a.Daus.GetValue();
    const auto text = [](std::string_view t) {
        return TRAMO_Translate("Vomo Ausgabe", "morv_o_purn_lib", "Du1045", t);
    };
    if (a.Typaus != 0) {
        if (std::hypot(x, y) <= B / 2.0) return text("Die Stütze steht in einer kreisförmigen Aussparung.");
        return {};
    }
    if (std::fabs(x) < B / 2.0 && std::fabs(y) < D / 2.0)
        return text("Die Stütze steht in einer rechteckigen Aussparung.");
    const Halbmasse h = StuetzenHalbmasse(f);
    int aussen = 0;
    for (const PurnPunkt& p : Ecken(x - B / 2.0, y - D / 2.0, x + B / 2.0, y + D / 2.0))
        if (AusserhalbStuetze(p, h.hx, h.hy) && std::hypot(p.x, p.y) > 0.0) ++aussen;
    if (aussen < 2)
        return text("Eine rechteckige Aussparung liegt nicht mit zwei Ecken außerhalb der Stütze.");
    return {};
}

std::string AussparungNeuBestimmen() {
    return TRAMO_Translate(
        "Vomo Ausgabe", "morv_o_purn_lib", "Du1045",
        "Die Aussparungen übernimmt der Punkt aus den Löchern der Platte: bitte die Löcher "
        "prüfen und den Punkt im Kapitel Durchstanzen neu wählen, dann werden seine "
        "Aussparungen neu bestimmt.");
}

PurnStatus RechneAussparungen(CPurnDaten& f, AussparungsSummen& summen) {
    PurnWerte& w = f.werte;
    const Halbmasse h = StuetzenHalbmasse(f);
    const double radius = ErsatzRadius(f);
    const double hm = w.hm;
    const double reichweite = radius + (f.BemV == purn::kDin1045 ? 1.5 : 6.0) * hm;
    w.winkelAus.fill(0.0);
    summen = {};
    PurnStatus status;

    const int n = std::clamp(f.Naus, 0, CPurnDaten::kMaxAussparungen);
    for (int i = 0; i < n; ++i) {
        if (std::string grund = AussparungUngueltig(f, i); !grund.empty()) {
            status = PurnStatus::Fehler(PurnStatusArt::UngueltigeEingabe, std::move(grund));
            break;
        }
        const PurnAussparung& a = f.Aussparungen[static_cast<std::size_t>(i)];
        const double x = a.Xaus.GetValue(), y = a.Yaus.GetValue();
        const double B = a.Baus.GetValue(), D = a.Daus.GetValue();
        double abstand = 0.0, winkel = 0.0, flaeche = 0.0;
        if (a.Typaus == 0) {
            // True distance to the rectangle: 0 along an axis it spans.
            const double dx = std::max(0.0, std::fabs(x) - B / 2.0);
            const double dy = std::max(0.0, std::fabs(y) - D / 2.0);
            abstand = std::hypot(dx, dy);
            std::array<double, 2> xp{}, yp{};
            winkel = MaxEckenWinkel(xp, yp, x - B / 2.0, y - D / 2.0, x + B / 2.0, y + D / 2.0, h.hx, h.hy);
            flaeche = B * D;
        } else {
            const double R = B / 2.0;
            const double r = std::hypot(x, y);
            abstand = r - R;
            winkel = 2.0 * std::asin(R / r) * kGrad;
            flaeche = std::numbers::pi * R * R;
        }
        if (!(abstand < reichweite)) continue;
        w.winkelAus[static_cast<std::size_t>(i)] = winkel;
        summen.winkel += std::fabs(winkel);
        summen.flaeche += flaeche;
    }
    if (!status.Ok()) {
        w.winkelAus.fill(0.0);
        summen = {};
    } else {
        summen.laenge =
            (radius + purn::Abstandsfaktor(f.BemV) * hm) * std::numbers::pi * summen.winkel / 180.0;
    }
    f.Sal = summen.winkel;
    f.Slf = summen.laenge;
    f.Fehlf = summen.flaeche;
    return status;
}
