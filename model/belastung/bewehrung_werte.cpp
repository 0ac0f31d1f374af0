#include "model/belastung/bewehrung_werte.h"

namespace kelf::belastung {

std::optional<double> AsAusStababstand(double asStab, int abstandMm) {
    if (abstandMm < 1) return std::nullopt;
    return asStab * 1000.0 / abstandMm;
}

std::optional<int> MaxStababstand(int norm, int rissFlag) {
    switch (norm) {
        case 2:
            return 300;
        case 0:
        case 1:
        case 10:
        case 11:
        case 12:
            return rissFlag != 0 ? 300 : 200;
        default:
            return std::nullopt;
    }
}

bool AsReicht(double vorhanden, double erforderlich) {
    return vorhanden + 0.01 > erforderlich;
}

}  // namespace kelf::belastung
