#pragma once
// CKelfVerlegebereich: a rectangular reinforcement laying area (corner StartX,
// StartY and extent DeltaX, DeltaY in m) with the required and chosen
// reinforcement top (aso), bottom (asu) and shear (ass) in the directions u and
// v (cm²/m), the bar spacing and diameter choices (-1 = none) and one entry per
// FE node inside the area.
//
// CKelfVerlegeKnoten: one node of an area; its 28 doubles and 4 ints are check
// values owned by the crack-width check. Binary form, 248 bytes little-endian:
// int32 node, 4 reserved bytes, 28 doubles, 4 int32.

#include <array>
#include <cstdint>
#include <vector>

struct CKelfVerlegeKnoten {
    static constexpr int kByteSize = 248;
    static constexpr int kDoubles = 28;
    static constexpr int kInts = 4;

    std::int32_t Knoten = 0;
    std::array<double, kDoubles> Werte{};
    std::array<std::int32_t, kInts> IntWerte{};

    // Node, the four ints and the doubles but those at byte offsets 104 .. 135
    // (indices 12 .. 15) become 0.
    void Clear() {
        Knoten = 0;
        IntWerte.fill(0);
        for (int i = 0; i < kDoubles; ++i)
            if (i < 12 || i > 15) Werte[static_cast<std::size_t>(i)] = 0.0;
    }

    void AppendBytes(std::vector<std::uint8_t>& out) const;
    static CKelfVerlegeKnoten FromBytes(const std::uint8_t* in);
};

struct CKelfVerlegebereich {
    std::int32_t Nummer = 0, LKNummer = 0, wkid = 0, UID = 0, Typ = 0, Draw = 0, Fertig = 0, Gerechnet = 0,
                 Nachweis = 0, Risstext = 0;
    double StartX = 0.0, StartY = 0.0, DeltaX = 0.0, DeltaY = 0.0;
    double aso_req_u = 0.0, aso_req_v = 0.0, asu_req_u = 0.0, asu_req_v = 0.0, ass_req_u = 0.0,
           ass_req_v = 0.0;
    double aso_gew_u = 0.0, aso_gew_v = 0.0, asu_gew_u = 0.0, asu_gew_v = 0.0, ass_gew_u = 0.0,
           ass_gew_v = 0.0;
    std::int32_t aso_abst_u = -1, aso_abst_v = -1, aso_idDurch_u = -1, aso_idDurch_v = -1;
    std::int32_t asu_abst_u = -1, asu_abst_v = -1, asu_idDurch_u = -1, asu_idDurch_v = -1;
    std::int32_t ass_abst_u = -1, ass_abst_v = -1, ass_idDurch_u = -1, ass_idDurch_v = -1;
    std::vector<CKelfVerlegeKnoten> Knotendaten;

    void Clear() { *this = CKelfVerlegebereich{}; }
};
