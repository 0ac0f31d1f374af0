#include "model/kelf_verlegebereich.h"

#include "model/kelf_bytes.h"

using namespace kelf::bytes;

void CKelfVerlegeKnoten::AppendBytes(std::vector<std::uint8_t>& out) const {
    PutInt32(out, Knoten);
    PutInt32(out, 0);  // reserved
    for (double w : Werte) PutDouble(out, w);
    for (std::int32_t i : IntWerte) PutInt32(out, i);
}

CKelfVerlegeKnoten CKelfVerlegeKnoten::FromBytes(const std::uint8_t* in) {
    CKelfVerlegeKnoten k;
    k.Knoten = GetInt32(in);
    for (int i = 0; i < kDoubles; ++i) k.Werte[static_cast<std::size_t>(i)] = GetDouble(in + 8 + 8 * i);
    for (int i = 0; i < kInts; ++i) k.IntWerte[static_cast<std::size_t>(i)] = GetInt32(in + 232 + 4 * i);
    return k;
}
