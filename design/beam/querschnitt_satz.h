#pragma once
// CQUERSCHNITT: the input record of the beam section design, and its reader and writer.
//
// Units as in the exchange file: lengths in cm, areas in cm², relative humidity in %, ages in
// days. y runs across the section, z = 0 at the bottom edge and negative upward.
//
// The exchange file is a text of numbers separated by blanks or line ends, read without regard to
// line breaks in this order:
//   1 five ints: design code, section type, n, reserved (0 after reading), a further int
//   2 three ints: concrete grade, second material, steel grade
//   3 the contour: n values (section types up to 5) or n pairs y, z (types above 5)
//   4 the further partial sections: count, then per entry its kind; kinds 0 and 1 four values,
//     kinds 2 and 3 a point count c and c pairs (kind 3 one pair more: the reference point)
//   5 torsion polygon count, tef, member type, int, restraint kind, crack-width class, cot theta,
//     double, int; then the polygon's points
//   6 edge-definition count and an int; per definition six ints and five doubles
//   7 single-bar count; per bar three doubles, three ints, two doubles
//   8 creep-row count and cement class; per row an int and five doubles
// Every count is checked against its room before anything is read into it; a file with a count
// above the room, a number that does not scan, or fewer numbers than the counts ask for is refused
// and the record is left as it was.

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "design/section/querschnitt_formen.h"
#include "design/section/zusatzpolygon.h"

namespace design {

// Reinforcement along one outline edge: definition k lies along the edge from corner k to k + 1.
struct Randbewehrung {
    int stahl = 0;                    // steel index of the code's list
    int frei = 0;                     // kept, not used by the design
    int lage = 0;                     // 1 bottom, 2 top
    int durchmesser = 0;              // index of the bar list
    int fall = 0;                     // placement case 0 ... 4
    int umkehren = 0;                 // non-zero: row mirrored to the other side of the edge
    double s = 0.0;                   // bar spacing [cm]
    double as = 0.0;                  // area [cm²]
    double g = 0.0;                   // distance of the bar axis from the edge [cm]
    double wert1 = 0.0, wert2 = 0.0;  // kept, not used by the design
};

struct Einzelstab {
    double y = 0.0, z = 0.0;  // [cm]
    double as = 0.0;          // [cm²]
    int stahl = 0;
    int lage = 0;  // 1 bottom, 2 top
    int frei = 0;
    double wert1 = 0.0, wert2 = 0.0;
};

// One creep row: relative humidity [%] and ages [days].
struct Kriechzeile {
    int RH = 0;
    double tks = 0.0;  // age at the time considered
    double wert1 = 0.0, wert2 = 0.0;
    double t0 = 0.0;  // age at loading
    double ts = 0.0;  // age at the start of drying
};

// Status of the reader.
enum QuerschnittLeseStatus : int {
    QLESE_OK = 0,
    QLESE_KEINE_DATEI = -1,      // no file
    QLESE_ABGESCHNITTEN = -2,    // the file ends before the record
    QLESE_UNGUELTIGE_ZAHL = -3,  // a field that does not scan as its number
    QLESE_ZU_VIELE = -4,         // a count outside 0 ... its room
};

const char* QuerschnittLeseText(int status);

struct CQUERSCHNITT {
    static constexpr int kMaxKontur = 100;
    static constexpr int kMaxTeile = 5;
    static constexpr int kMaxTeilPunkte = 9;  // point pairs of kinds 2 and 3 (the 10th is the reference)
    static constexpr int kMaxRand = 20;
    static constexpr int kMaxEinzel = 20;
    static constexpr int kMaxKriech = 20;

    std::string NAME;  // up to 24 characters; not part of the file
    int norm = 2;      // BemNorm
    int qtyp = 1;      // 1 rectangle, 2 and 5 flanged shapes, 3 circle, 6 or negative polygon
    int n = 0;         // shape values (types up to 5) or corner points (above 5)
    int reserviert = 0;
    int weiterer = 0;
    int beton = 0, material2 = 0, stahl = 0;
    std::array<double, kMaxKontur> werte{};   // shape values (types up to 5)
    std::array<double, kMaxKontur> y{}, z{};  // corner points (types above 5)
    int teilAnzahl = 0;
    std::array<TeilPolygon, kMaxTeile> teile{};
    Zusatzpolygon torsion;  // torsion polygon with tef, member type, restraint, iwk, cot theta
    int torsionFrei1 = 0;
    double torsionFrei2 = 0.0;
    int torsionFrei3 = 0;
    int randAnzahl = 0;
    int randWeiterer = 0;
    std::array<Randbewehrung, kMaxRand> rand{};
    int einzelAnzahl = 0;
    std::array<Einzelstab, kMaxEinzel> einzel{};
    int kriechAnzahl = 0;
    int zement = 0;  // cement class 0, 1, 2
    std::array<Kriechzeile, kMaxKriech> kriech{};

    // Mode 1 reads the record from the file's current position; n1 and n2 receive the number of
    // edge definitions of layer 1 and of layer 2 (1 and 1 for section type 7). Any other mode
    // leaves the record unchanged and gives 0 and 0 (1 and 1 for type 7). A null file returns
    // QLESE_KEINE_DATEI without touching the outputs. A refused file leaves record and counts
    // unchanged.
    int LeseSchreibe(std::FILE* datei, int modus, int& n1, int& n2);
    // Reads the record from text (the exchange file's content); same rules.
    int Lese(std::string_view text, int& n1, int& n2);
    // The record as exchange-file text, in the order above, doubles with six decimals.
    std::string Text() const;
};

}  // namespace design
