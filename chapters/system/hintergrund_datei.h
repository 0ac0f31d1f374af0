#pragma once
// The exchange file of the background drawing, as the converter writes it
// and the system chapter reads it: binary, little-endian, no header, a
// sequence of records:
//
//   kind     int32    1 closed triangle, 2 closed quadrilateral, 3 polyline;
//                     a value below 1 ends the file
//   count    int32    kind 3 only: number of vertices (3 for kind 1, 4 for kind 2)
//   closed   int16    kind 3 only: not 0 for a closed polyline (kinds 1, 2 are closed)
//   colour   int32    colour of the record's points and lines (red + 256 green + 65536 blue)
//   vertices count × (float32 x, float32 y, float32 z), m in the slab's coordinates; z unused
//
// A record of n vertices gives n points and n - 1 lines (start to end in
// vertex order), a closed one n lines, the last back to its first point.
// Reading is all or nothing: a file that ends inside a record or before its
// end record, a count that the rest of the file cannot hold, or a kind above
// 3 gives an error and no drawing.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace kelf::system {

struct HintergrundPunkt {
    double x = 0.0;  // m
    double y = 0.0;
    std::int32_t farbe = 0;
};

struct HintergrundLinie {
    std::size_t von = 0;  // index into the points
    std::size_t bis = 0;
    std::int32_t farbe = 0;
};

struct Hintergrund {
    std::vector<HintergrundPunkt> punkte;
    std::vector<HintergrundLinie> linien;
};

// One record to write: kind 3 keeps `geschlossen`; kinds 1 and 2 are closed.
struct HintergrundSatz {
    std::int32_t art = 3;
    bool geschlossen = false;
    std::int32_t farbe = 0;
    std::vector<std::array<float, 3>> ecken;
};

// Reads the bytes of an exchange file; false with the reason in `fehler`.
bool LiesHintergrund(const std::vector<unsigned char>& daten, Hintergrund& aus, std::string& fehler);
bool LiesHintergrundDatei(const std::filesystem::path& pfad, Hintergrund& aus, std::string& fehler);

// The bytes of a file of the records, with its end record.
std::vector<unsigned char> SchreibeHintergrund(const std::vector<HintergrundSatz>& saetze);

}  // namespace kelf::system
