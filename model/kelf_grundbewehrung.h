#pragma once
// CKelfGrundbewehrung: the basic reinforcement of one plate, indexed by plate
// number (entry 0 summarises the others). Layers k = 0 .. 3: bottom u, bottom
// v, top u, top v. Areas in cm²/m, bar spacing in mm.
//
// Binary form, 152 bytes little-endian: uint8 own flag, 3 reserved bytes,
// int32 shear mode, then per layer int32 input kind, bar choice, spacing, mesh
// choice, mesh orientation (each a block of four), then four doubles provided
// and four doubles largest required area.

#include <array>
#include <cstdint>
#include <vector>

struct CKelfGrundbewehrung {
    static constexpr int kByteSize = 152;
    static constexpr int kLagen = 4;

    std::uint8_t Eigene = 0;      // 1 when the plate has its own basic reinforcement
    std::int32_t SchubModus = 0;  // shear-reinforcement choice counted from 1
    std::array<std::int32_t, kLagen> Eingabeart{1, 1, 1, 1};  // 1 area, 2 bars, 3 mesh
    std::array<std::int32_t, kLagen> Durchmesser{};           // bar diameter choice
    std::array<std::int32_t, kLagen> Abstand{100, 100, 100, 100};
    std::array<std::int32_t, kLagen> Mattentyp{};
    std::array<std::int32_t, kLagen> Mattenrichtung{0, 1, 0, 1};  // 0 along, 1 across
    std::array<double, kLagen> AsVorhanden{};
    std::array<double, kLagen> AsErfMax{};

    void Clear() { *this = CKelfGrundbewehrung{}; }

    void AppendBytes(std::vector<std::uint8_t>& out) const;
    static CKelfGrundbewehrung FromBytes(const std::uint8_t* in);

    bool operator==(const CKelfGrundbewehrung&) const = default;
};
