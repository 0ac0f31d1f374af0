#pragma once
// CKelfDarstellung: the display settings of one picture (what the 2D and 3D
// pictures show, colours, fonts, picture size and view window). The model holds
// the current block; the output keeps one per output picture. Colours are
// red + 256 green + 65536 blue. Picture size in pixels, view window in m.
// Members are in block order (the stored 368-byte layout follows it).
//
// Binary form, 368 bytes little-endian: the 58 int32 from DrawTyp to
// BildHoehe in member order (offsets 0 .. 259), int32 reserved (260), the
// doubles ErgFaktor, Zoom_xmin_2D, Zoom_ymin_2D, Zoom_xmax_2D, Zoom_ymax_2D
// (264 .. 303), the 60-byte 3D view block (304) and int32 reserved (364).

#include <array>
#include <cstdint>
#include <vector>

struct CKelfDarstellung {
    static constexpr int kGrafik3DBytes = 60;
    static constexpr int kByteSize = 368;

    std::int32_t DrawTyp = 0;
    std::int32_t DrawAnzColor = 0;
    std::int32_t DrawAnzIsoSchrift = 0;
    std::int32_t DrawUmriss = 0;
    std::int32_t DrawGray = 0;
    std::int32_t DXFPunkt = 0;

    std::int32_t SymbolPunkt = 0;
    std::int32_t SymbolPurn = 0;
    std::int32_t SymbolLinie = 0;
    std::int32_t SymbolPlatte = 0;
    std::int32_t SymbolAuflager = 0;
    std::int32_t SymbolBalken = 0;
    std::int32_t SymbolLast = 0;

    std::int32_t SchriftPunkt = 0;
    std::int32_t SchriftLinie = 0;
    std::int32_t SchriftPlatte = 0;
    std::int32_t SchriftAuflager = 0;
    std::int32_t SchriftBalken = 0;
    std::int32_t SchriftLast = 0;
    std::int32_t SchriftErgebnis = 0;
    std::int32_t Bemassung = 0;

    std::int32_t SchriftPunkt3d = 0;
    std::int32_t SchriftLinie3d = 0;
    std::int32_t SchriftPlatte3d = 0;
    std::int32_t SchriftAuflager3d = 0;
    std::int32_t SchriftBalken3d = 0;
    std::int32_t SchriftLast3d = 0;
    std::int32_t SchriftErgebnis3d = 0;
    std::int32_t Bemassung3d = 0;

    // Combinations entered by hand (actions dialog). Clear leaves it alone; a
    // block that was never read or set holds 0 (generated combinations).
    std::int32_t LKManuell = 0;

    std::int32_t ColorObjektPlatte = 0;
    std::int32_t ColorObjektLoch = 0;

    std::int32_t ColorSymbolPunkt = 0;
    std::int32_t ColorSymbolPurn = 0;
    std::int32_t ColorSymbolLinie = 0;
    std::int32_t ColorSymbolPlatte = 0;
    std::int32_t ColorSymbolAuflager = 0;
    std::int32_t ColorSymbolBalken = 0;
    std::int32_t ColorSymbolLast = 0;

    std::int32_t ColorSchriftPunkt = 0;
    std::int32_t ColorSchriftLinie = 0;
    std::int32_t ColorSchriftPlatte = 0;
    std::int32_t ColorSchriftAuflager = 0;
    std::int32_t ColorSchriftBalken = 0;
    std::int32_t ColorSchriftLast = 0;
    std::int32_t ColorSchriftErgebnis = 0;
    std::int32_t ColorSchriftBemassung = 0;

    std::int32_t TypSchriftPunkt = 0;
    std::int32_t TypSchriftLinie = 0;
    std::int32_t TypSchriftPlatte = 0;
    std::int32_t TypSchriftAuflager = 0;
    std::int32_t TypSchriftBalken = 0;
    std::int32_t TypSchriftLast = 0;
    std::int32_t TypSchriftErgebnis = 0;

    std::int32_t SchriftGroessePunkt = 0;
    std::int32_t SchriftGroesseLinie = 0;
    std::int32_t SchriftGroessePlatte = 0;
    std::int32_t SchriftGroesseAuflager = 0;
    std::int32_t SchriftGroesseBalken = 0;
    std::int32_t SchriftGroesseLast = 0;
    std::int32_t SchriftGroesseErgebnis = 0;
    std::int32_t SchriftGroesseBemassung = 0;

    std::int32_t ShowMesh = 0;
    std::int32_t BildBreite = 0;
    std::int32_t BildHoehe = 0;
    std::int32_t Reserviert1 = 0;
    double ErgFaktor = 0.0;  // scale of result pictures; not above 0 = automatic
    double Zoom_xmin_2D = 0.0;
    double Zoom_ymin_2D = 0.0;
    double Zoom_xmax_2D = 0.0;
    double Zoom_ymax_2D = 0.0;
    std::array<std::uint8_t, kGrafik3DBytes> Grafik3D{};  // opaque 3D view description
    std::int32_t Reserviert2 = 0;

    static constexpr std::int32_t RGB(int r, int g, int b) { return r + 256 * g + 65536 * b; }

    // The values of a cleared model (LKManuell untouched).
    void Clear();

    void AppendBytes(std::vector<std::uint8_t>& out) const;
    // Reads one block from kByteSize bytes.
    static CKelfDarstellung FromBytes(const std::uint8_t* in);

    bool operator==(const CKelfDarstellung&) const = default;
};
