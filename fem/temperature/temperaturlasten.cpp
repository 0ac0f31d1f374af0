/*
 * Scales the unit temperature vectors by each element's difference and adds the result to the
 * caller's load arrays. The arrays are not cleared here, so repeated calls accumulate.
 */
#include "fem/temperature/temperaturlasten.h"

namespace fem {

int SetzeTemperaturlasten(const TemperaturFall& fall, std::span<const double> einheitPlatte,
                          std::span<const BalkenElement> balken, std::span<double> lastPlatte,
                          std::span<double> lastBalken) {
    const std::size_t np = 12 * fall.Platte.size(), nb = 6 * fall.Balken.size();
    // All lengths are checked before the first write, so a failure leaves both load arrays
    // untouched. Two plates and one beam need 24 and 6 values.
    if (einheitPlatte.size() < np || lastPlatte.size() < np || balken.size() < fall.Balken.size() ||
        lastBalken.size() < nb)
        return -1;
    for (std::size_t k = 0; k < fall.Platte.size(); ++k) {
        const double dT = fall.Platte[k];
        if (dT == 0.0) continue;
        for (std::size_t i = 0; i < 12; ++i) lastPlatte[12 * k + i] += dT * einheitPlatte[12 * k + i];
    }
    for (std::size_t m = 0; m < fall.Balken.size(); ++m) {
        const double dT = fall.Balken[m];
        // Inactive beams keep their slot of six values, so the index m stays aligned.
        if (dT == 0.0 || !balken[m].Aktiv) continue;
        for (std::size_t i = 0; i < 6; ++i) lastBalken[6 * m + i] += dT * balken[m].Temperatur[i];
    }
    return 0;
}

double TemperaturElement(const TemperaturFall& fall, std::size_t k) {
    return k < fall.Platte.size() ? fall.Platte[k] : 0.0;
}

double TemperaturBalkenElement(const TemperaturFall& fall, std::size_t m) {
    return m < fall.Balken.size() ? fall.Balken[m] : 0.0;
}

}  // namespace fem
