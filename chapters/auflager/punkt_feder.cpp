#include "chapters/auflager/punkt_feder.h"

namespace kelf::auflager {
namespace {

IPunktFeder* gPunktFeder = nullptr;

}  // namespace

IPunktFeder* PunktFeder() {
    return gPunktFeder;
}

void SetPunktFeder(IPunktFeder* feder) {
    gPunktFeder = feder;
}

}  // namespace kelf::auflager
