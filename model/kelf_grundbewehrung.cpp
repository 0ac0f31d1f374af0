/*
 * Turns the basic reinforcement of one plate into a fixed-size byte record and back. Writer and
 * reader walk the blocks in the same order, so a block moved in one must be moved in the other.
 */
#include "model/kelf_grundbewehrung.h"

#include "model/kelf_bytes.h"

using namespace kelf::bytes;

void CKelfGrundbewehrung::AppendBytes(std::vector<std::uint8_t>& out) const {
    out.push_back(Eigene);
    out.insert(out.end(), 3, 0);  // reserved
    PutInt32(out, SchubModus);
    for (const auto* block : {&Eingabeart, &Durchmesser, &Abstand, &Mattentyp, &Mattenrichtung})
        for (std::int32_t v : *block) PutInt32(out, v);
    for (double v : AsVorhanden) PutDouble(out, v);
    for (double v : AsErfMax) PutDouble(out, v);
}

CKelfGrundbewehrung CKelfGrundbewehrung::FromBytes(const std::uint8_t* in) {
    CKelfGrundbewehrung g;
    g.Eigene = in[0];
    g.SchubModus = GetInt32(in + 4);
    // Five blocks of four int32 take the offset from 8 to 88, the provided areas to 120 and the
    // required ones to 152, which is kByteSize.
    int offset = 8;
    for (auto* block : {&g.Eingabeart, &g.Durchmesser, &g.Abstand, &g.Mattentyp, &g.Mattenrichtung}) {
        for (auto& v : *block) {
            v = GetInt32(in + offset);
            offset += 4;
        }
    }
    for (auto& v : g.AsVorhanden) {
        v = GetDouble(in + offset);
        offset += 8;
    }
    for (auto& v : g.AsErfMax) {
        v = GetDouble(in + offset);
        offset += 8;
    }
    return g;
}
