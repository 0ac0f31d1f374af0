#include "graphics/eingabe/eingabe_register.h"

namespace kelf::grafik {

EingabeRegister& EingabeRegister::instance() {
    static EingabeRegister r;
    return r;
}

bool AufEingabeSeite(const EingabeSchritt& schritt) {
    // A copy: the step may end the page's life (and its registration) only after it ran.
    const SeitenZugang seite = EingabeRegister::instance().seite;
    return seite && seite(schritt);
}

}  // namespace kelf::grafik
