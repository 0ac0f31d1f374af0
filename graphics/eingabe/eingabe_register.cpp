#include "graphics/eingabe/eingabe_register.h"

namespace kelf::grafik {

EingabeRegister& EingabeRegister::instance() {
    static EingabeRegister r;
    return r;
}

}  // namespace kelf::grafik
