#include "fem/solver/gleichungsloeser.h"

namespace fem {

std::vector<double> Loesung::InverseAuf(std::span<const std::int64_t>) const {
    return {};
}

std::unique_ptr<Loesung> Gleichungsloeser::KopieDerZerlegung() const {
    return nullptr;
}

std::int64_t Gleichungsloeser::GeschaetzterBedarf() const {
    return 0;
}

void Gleichungsloeser::MatrixOhneLagerMerken() {}

void Gleichungsloeser::MatrixOhneLagerHerstellen() {}

void Gleichungsloeser::ZerlegungFreigeben() {}

}  // namespace fem
