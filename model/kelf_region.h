#pragma once
// CKelfRegion: a plate, or a hole inside a plate. Thickness and covers in cm
// (single precision, as stored), angles of the reinforcement directions u and v
// in degrees, outline centroid in m and signed outline area in m² (positive
// counter-clockwise; computed by the 2D drawing, never stored).
// A hole refers to its containing plate by list position; a plate holds none.

#include <array>
#include <cstdint>

#include "model/kelf_list.h"

// Material block of a region, in stored order. Moduli in MN/m², strengths in
// N/mm², alfat in 1/K.
struct CKelfMaterial {
    float nue = 0.0f;
    float fck = 0.0f;
    float GammaC = 0.0f;
    float EModulBeton = 0.0f;
    float EModulStahl = 0.0f;
    float GammaS = 0.0f;
    float fyk = 0.0f;
    float alfat = 0.0f;
};

struct CKelfRegion {
    static constexpr int kMaxLinien = 100;

    std::int32_t RegionsNummer = 0;
    std::int32_t RegionsUID = 0;
    std::int32_t RegionMaxLinien = 0;                        // boundary lines in use, at most 100
    std::array<std::int32_t, kMaxLinien> RegLinienNummer{};  // boundary line numbers in order
    float RegionDicke = 0.0f;
    float RegionCox = 0.0f;  // cover top x
    float RegionCoy = 0.0f;  // cover top y
    float RegionCux = 0.0f;  // cover bottom x
    float RegionCuy = 0.0f;  // cover bottom y
    std::int32_t RegionBetonID = 0;
    std::int32_t RegionStahlID = 0;
    std::int32_t RegionGeschlossen = 0;      // 1 when the boundary is closed
    CKelfListPos<CKelfRegion> LochinRegion;  // containing plate of a hole
    std::int32_t RegionHatLoch = 0;          // 1 when the plate contains a hole
    double Winkel_xu = 0.0;
    double Winkel_xv = 0.0;
    double SchwerpunktX = 0.0;  // outline centroid, 0.0 until computed
    double SchwerpunktY = 0.0;
    double Flaeche = 0.0;  // signed outline area, 0.0 until computed
    CKelfMaterial Material;

    bool IstLoch() const { return !LochinRegion.IsNull(); }
    bool NummerGleich(const CKelfRegion& other) const { return RegionsNummer == other.RegionsNummer; }
};
