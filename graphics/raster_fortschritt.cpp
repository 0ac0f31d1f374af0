#include "graphics/raster_fortschritt.h"

#include <memory>

#include "graphics/beschriftung.h"
#include "platform/ui/progress_front.h"

namespace kelf::grafik {

RasterFortschritt RasterFortschrittDienst() {
    auto prozent = std::make_shared<int>(-1);
    return [prozent](int erledigt, int gesamt) {
        ui::ProgressFront* front = ui::ProgressFront::Current();
        if (front == nullptr || gesamt <= 0) return;
        if (erledigt <= 1) {
            front->Begin("Fortschrittsanzeige");
            *prozent = -1;
        }
        const int p = static_cast<int>(100LL * erledigt / gesamt);
        if (p != *prozent) {
            *prozent = p;
            front->Update(p, Tx("Raster wird generiert. Bitte warten"));
        }
        if (erledigt >= gesamt) front->End();
    };
}

}  // namespace kelf::grafik
