// The keys the 2D page hands on to the input machine. Coordinates in m.
#include "graphics/eingabe/kelf_punkt_eingabe.h"
#include "platform/vistra/events2d.h"

namespace kelf::grafik {

void CKelfPunktEingabe::OnTaste(int taste) {
    if (!Laeuft()) return;
    if (taste == vistra::kTasteEscape) {
        const int modus = m_modus;
        CancelEingabe();
        // The picks that end in mode 0 end there also when left by the key.
        if (modus == kModusMehrfachLoeschen || modus == kModusDurchstanzpunkt || modus == kModusBalkenAuswahl)
            SetEingabeModus(kModusKeine);
        return;
    }
    if (taste != vistra::kTasteEnter) return;
    const std::vector<EbenenPunkt>& puffer = m_polygon.puffer;
    switch (m_modus) {
        case kModusPolylinieTeilen:
            // As the last point given again: the split along the points so far.
            if (puffer.size() >= 2) OnPunktEingabe(puffer.back().x, puffer.back().y, false);
            return;
        case kModusMasskette:
            // As the last measured point given again; the chain needs its four points first.
            if (puffer.size() >= 4) OnPunktEingabe(puffer.back().x, puffer.back().y, false);
            return;
        case kModusAuflager:
        case kModusLast:
        case kModusMittelungsform:
        case kModusMehrfachLoeschen:
            // As the background pick that ends the collection.
            OnObjektGewaehlt(0);
            return;
        default:
            return;
    }
}

}  // namespace kelf::grafik
