#pragma once
// CKelfSchnittlinie: a result section line the engineer entered, from (StartX,
// StartY) to (EndeX, EndeY) in m (clipped to the meshed slab when it was
// entered), with its number. Where it crosses the mesh is the mesh's
// (CKelfNetz::SchnittlinienKreuzungen), the values along it are the results'
// (CKelfErgebnisse::SchnittlinienWerte); both are kept for the line as it
// stands, so an edited line is never shown what was made for it before.

#include <cstdint>

struct CKelfSchnittlinie {
    std::int32_t Nummer = 0;
    std::int32_t UID = 0;
    double StartX = 0.0;
    double StartY = 0.0;
    double EndeX = 0.0;
    double EndeY = 0.0;

    void Clear() { *this = CKelfSchnittlinie{}; }
    bool operator==(const CKelfSchnittlinie&) const = default;
};
