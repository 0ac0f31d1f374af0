#pragma once
// CKelfAuflager: a point support (type 1) on input points or a line support
// (type 2) on input lines. vz (deflection), rx and ry (rotations about x and y):
// -1 rigid, 0 free, a positive value the spring stiffness. The FE nodes a
// calculation lays a point support onto live with the mesh (CKelfNetz).

#include <cstdint>
#include <string>

struct CKelfAuflager {
    static constexpr std::int32_t kPunktlager = 1;
    static constexpr std::int32_t kLinienlager = 2;

    std::int32_t AuflagerTyp = 0;
    std::int32_t AuflagerNummer = 0;
    std::int32_t AuflagerUID = 0;
    double vz = 0.0;
    double rx = 0.0;
    double ry = 0.0;
    std::int32_t AuflagerExport = 1;  // reactions exported for the load transfer
    std::string Liste;                // supported point or line numbers, comma-separated
};
