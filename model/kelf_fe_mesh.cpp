/*
 * Writes mesh nodes and elements as fixed-size byte records and reads them back. Each AppendBytes
 * puts out the fields in the order whose offsets the matching FromBytes expects, so the two must
 * change together.
 */
#include "model/kelf_bytes.h"
#include "model/kelf_fe_element.h"
#include "model/kelf_fe_knoten.h"

using namespace kelf::bytes;

void CKelfFEKnoten::AppendBytes(std::vector<std::uint8_t>& out) const {
    PutInt32(out, Nummer);
    PutInt32(out, RegionsNummer);
    PutInt32(out, DOFKnoten);
    PutInt32(out, 0);  // reserved
    PutDouble(out, x);
    PutDouble(out, y);
}

CKelfFEKnoten CKelfFEKnoten::FromBytes(const std::uint8_t* in) {
    CKelfFEKnoten k;
    k.Nummer = GetInt32(in);
    k.RegionsNummer = GetInt32(in + 4);
    k.DOFKnoten = GetInt32(in + 8);
    // Bytes 12 to 15 are skipped, so Reserviert keeps its default 0 after reading.
    k.x = GetDouble(in + 16);
    k.y = GetDouble(in + 24);
    return k;
}

void CKelfFEElement::AppendBytes(std::vector<std::uint8_t>& out) const {
    PutInt32(out, Nummer);
    PutInt32(out, RegionsNummer);
    for (std::int32_t k : Knoten) PutInt32(out, k);
    for (std::int32_t c : Kantencode) PutInt32(out, c);
}

CKelfFEElement CKelfFEElement::FromBytes(const std::uint8_t* in) {
    CKelfFEElement e;
    e.Nummer = GetInt32(in);
    e.RegionsNummer = GetInt32(in + 4);
    for (int i = 0; i < 4; ++i) e.Knoten[i] = GetInt32(in + 8 + 4 * i);
    // The codes start at 24 = 8 + 4 * 4, right behind the corner nodes.
    for (int i = 0; i < 4; ++i) e.Kantencode[i] = GetInt32(in + 24 + 4 * i);
    return e;
}
