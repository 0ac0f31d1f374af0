#pragma once
// What a DXF drawing holds, as the converter lists it ("kelf-dxf2bg --ebenen"),
// and how the chosen part of it is laid under the slab: the layers taken, the
// drawing's unit and an offset in metres, handed to the converter as its
// options.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelf::system {

enum class DxfEinheit { m, cm, mm };

// Metres per drawing unit.
double MeterJe(DxfEinheit einheit);
const char* EinheitText(DxfEinheit einheit);
// The unit of the header's $INSUNITS code when it is one of ours (6 m, 5 cm, 4 mm).
std::optional<DxfEinheit> EinheitAusInsunits(int code);
// The header's unit in words ("Millimeter", "Zoll", ...), empty for an unknown code.
std::string InsunitsText(int code);

struct DxfEbene {
    std::string name;  // UTF-8
    int objekte = 0;   // entities taken (lines, polylines, faces)
    int uebersprungen = 0;
    bool hatBereich = false;  // the box of the taken entities, in drawing units
    double xmin = 0.0, ymin = 0.0, xmax = 0.0, ymax = 0.0;
};

struct DxfInhalt {
    int insunits = -1;  // -1: the header names no unit
    std::vector<DxfEbene> ebenen;
};

// Reads the converter's list; false with the reason when a line is not one of it.
bool LiesDxfInhalt(std::string_view text, DxfInhalt& aus, std::string& fehler);

struct DxfAuswahl {
    std::vector<std::string> ebenen;  // the layers taken
    bool alleEbenen = true;           // every layer: no layer option, so nothing is left out
    DxfEinheit einheit = DxfEinheit::m;
    double versatzX = 0.0;  // m
    double versatzY = 0.0;
};

// The converter's options for the choice (before the drawing and the output file).
std::vector<std::string> KonverterOptionen(const DxfAuswahl& auswahl);

}  // namespace kelf::system
