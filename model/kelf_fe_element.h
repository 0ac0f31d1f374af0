#pragma once
// CKelfFEElement: a quadrilateral element of the FE mesh. Corner node numbers
// are 0-based positions in the node array. Edge codes of the edges 1-2, 2-3,
// 3-4, 4-1: a negative code c marks an edge on input line c + 1024, a code of 0
// or above an edge on no input line.
//
// Binary form, 40 bytes little-endian: int32 number, int32 region, four int32
// corner nodes, four int32 edge codes.

#include <array>
#include <cstdint>
#include <vector>

struct CKelfFEElement {
    static constexpr int kByteSize = 40;
    static constexpr std::int32_t kLinienOffset = 1024;

    std::int32_t Nummer = 0;  // as delivered by the mesh generator
    std::int32_t RegionsNummer = 0;
    std::array<std::int32_t, 4> Knoten{};
    std::array<std::int32_t, 4> Kantencode{};

    // The input line an edge lies on, 0 when none.
    static std::int32_t LinieAusKantencode(std::int32_t code) { return code < 0 ? code + kLinienOffset : 0; }
    static std::int32_t KantencodeAusLinie(std::int32_t linie) { return linie - kLinienOffset; }

    void AppendBytes(std::vector<std::uint8_t>& out) const;
    static CKelfFEElement FromBytes(const std::uint8_t* in);
};
