#pragma once
// Object ids of the selectable objects in the graph controls:
// id = number × 9 + type, so id mod 9 gives the type and id / 9 the number.

#include <limits>

namespace kelf {

enum KelfObjektTyp : int {
    kObjektPunkt = 0,
    kObjektLinie = 1,
    kObjektRegion = 2,
    kObjektAuflager = 3,
    kObjektLast = 4,
    kObjektSchnittlinie = 5,
    kObjektMasskette = 6,
    kObjektDXFPunkt = 7,
    kObjektBalken = 8,  // a beam's band, numbered by the line it lies on
};

inline constexpr int kObjektTypen = 9;

// The highest record number an id can hold in an int.
inline constexpr int kObjektNummerMax = (std::numeric_limits<int>::max() - (kObjektTypen - 1)) / kObjektTypen;

// -1 (no object) for a number no id can hold: a negative one, or one above kObjektNummerMax that a
// document may state (the reader refuses such a position; until then no id overflows).
constexpr int ObjektId(int nummer, int typ) {
    if (nummer < 0 || nummer > kObjektNummerMax || typ < 0 || typ >= kObjektTypen) return -1;
    return nummer * kObjektTypen + typ;
}
// The type of an id; -1 for a negative id, which names no object.
constexpr int ObjektTyp(int id) {
    return id < 0 ? -1 : id % kObjektTypen;
}
// The record number of an id; 0 for a negative id.
constexpr int ObjektNummer(int id) {
    return id < 0 ? 0 : id / kObjektTypen;
}

}  // namespace kelf
