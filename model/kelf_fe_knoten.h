#pragma once
// CKelfFEKnoten: a node of the FE mesh, at its 0-based position in the model's
// node array; coordinates in m. A node split off along a line support uses the
// degrees of freedom of the node it copies (DOFKnoten); otherwise DOFKnoten is
// the node itself.
//
// Binary form, 32 bytes little-endian: int32 number, int32 region, int32 DOF
// node, 4 reserved bytes (written as 0), double x, double y.

#include <cstdint>
#include <vector>

struct CKelfFEKnoten {
    static constexpr int kByteSize = 32;

    std::int32_t Nummer = 0;
    std::int32_t RegionsNummer = 0;  // region of the last element (element order) using the node
    std::int32_t DOFKnoten = 0;
    std::int32_t Reserviert = 0;  // never set by the mesh import, never read
    double x = 0.0;
    double y = 0.0;

    void AppendBytes(std::vector<std::uint8_t>& out) const;
    // Reads one record from kByteSize bytes.
    static CKelfFEKnoten FromBytes(const std::uint8_t* in);
};
