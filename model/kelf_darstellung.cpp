#include "model/kelf_darstellung.h"

#include "model/kelf_bytes.h"

void CKelfDarstellung::Clear() {
    DrawTyp = 0;
    DrawAnzColor = 10;
    DrawAnzIsoSchrift = 5;
    DrawUmriss = 0;
    DrawGray = 0;
    DXFPunkt = 0;

    SymbolPunkt = 1;
    SymbolPurn = 1;
    SymbolLinie = 1;
    SymbolPlatte = 0;
    SymbolAuflager = 1;
    SymbolBalken = 1;
    SymbolLast = 1;

    SchriftPunkt = SchriftLinie = SchriftPlatte = SchriftAuflager = 1;
    SchriftBalken = SchriftLast = SchriftErgebnis = 1;
    Bemassung = 0;
    SchriftPunkt3d = SchriftLinie3d = SchriftPlatte3d = SchriftAuflager3d = 1;
    SchriftBalken3d = SchriftLast3d = SchriftErgebnis3d = 1;
    Bemassung3d = 0;

    ColorObjektPlatte = RGB(192, 192, 192);
    ColorObjektLoch = RGB(255, 255, 255);

    ColorSymbolPunkt = 0;
    ColorSymbolPurn = RGB(128, 128, 128);
    ColorSymbolLinie = 0;
    ColorSymbolPlatte = 0;
    ColorSymbolAuflager = RGB(128, 128, 64);
    ColorSymbolBalken = RGB(128, 128, 128);
    ColorSymbolLast = RGB(90, 90, 255);

    ColorSchriftPunkt = ColorSchriftLinie = ColorSchriftPlatte = ColorSchriftAuflager = 0;
    ColorSchriftBalken = ColorSchriftLast = ColorSchriftErgebnis = ColorSchriftBemassung = 0;

    TypSchriftPunkt = 1;
    TypSchriftLinie = 1;
    TypSchriftPlatte = 1;
    TypSchriftAuflager = 0;
    TypSchriftBalken = 0;
    TypSchriftLast = 5;
    TypSchriftErgebnis = 5;

    SchriftGroessePunkt = SchriftGroesseLinie = SchriftGroessePlatte = SchriftGroesseAuflager = 15;
    SchriftGroesseBalken = SchriftGroesseLast = SchriftGroesseErgebnis = SchriftGroesseBemassung = 15;

    ShowMesh = 0;
    BildBreite = 600;
    BildHoehe = 400;
    ErgFaktor = -1.0;
    Zoom_xmin_2D = Zoom_ymin_2D = Zoom_xmax_2D = Zoom_ymax_2D = 0.0;
    Grafik3D.fill(0);
}

namespace {

// The int32 settings at the head of the block, in block order.
template <class Block>
auto IntFelder(Block& d) {
    return std::array{&d.DrawTyp,
                      &d.DrawAnzColor,
                      &d.DrawAnzIsoSchrift,
                      &d.DrawUmriss,
                      &d.DrawGray,
                      &d.DXFPunkt,
                      &d.SymbolPunkt,
                      &d.SymbolPurn,
                      &d.SymbolLinie,
                      &d.SymbolPlatte,
                      &d.SymbolAuflager,
                      &d.SymbolBalken,
                      &d.SymbolLast,
                      &d.SchriftPunkt,
                      &d.SchriftLinie,
                      &d.SchriftPlatte,
                      &d.SchriftAuflager,
                      &d.SchriftBalken,
                      &d.SchriftLast,
                      &d.SchriftErgebnis,
                      &d.Bemassung,
                      &d.SchriftPunkt3d,
                      &d.SchriftLinie3d,
                      &d.SchriftPlatte3d,
                      &d.SchriftAuflager3d,
                      &d.SchriftBalken3d,
                      &d.SchriftLast3d,
                      &d.SchriftErgebnis3d,
                      &d.Bemassung3d,
                      &d.LKManuell,
                      &d.ColorObjektPlatte,
                      &d.ColorObjektLoch,
                      &d.ColorSymbolPunkt,
                      &d.ColorSymbolPurn,
                      &d.ColorSymbolLinie,
                      &d.ColorSymbolPlatte,
                      &d.ColorSymbolAuflager,
                      &d.ColorSymbolBalken,
                      &d.ColorSymbolLast,
                      &d.ColorSchriftPunkt,
                      &d.ColorSchriftLinie,
                      &d.ColorSchriftPlatte,
                      &d.ColorSchriftAuflager,
                      &d.ColorSchriftBalken,
                      &d.ColorSchriftLast,
                      &d.ColorSchriftErgebnis,
                      &d.ColorSchriftBemassung,
                      &d.TypSchriftPunkt,
                      &d.TypSchriftLinie,
                      &d.TypSchriftPlatte,
                      &d.TypSchriftAuflager,
                      &d.TypSchriftBalken,
                      &d.TypSchriftLast,
                      &d.TypSchriftErgebnis,
                      &d.SchriftGroessePunkt,
                      &d.SchriftGroesseLinie,
                      &d.SchriftGroessePlatte,
                      &d.SchriftGroesseAuflager,
                      &d.SchriftGroesseBalken,
                      &d.SchriftGroesseLast,
                      &d.SchriftGroesseErgebnis,
                      &d.SchriftGroesseBemassung,
                      &d.ShowMesh,
                      &d.BildBreite,
                      &d.BildHoehe,
                      &d.Reserviert1};
}

template <class Block>
auto DoubleFelder(Block& d) {
    return std::array{&d.ErgFaktor, &d.Zoom_xmin_2D, &d.Zoom_ymin_2D, &d.Zoom_xmax_2D, &d.Zoom_ymax_2D};
}

}  // namespace

void CKelfDarstellung::AppendBytes(std::vector<std::uint8_t>& out) const {
    for (const std::int32_t* v : IntFelder(*this)) kelf::bytes::PutInt32(out, *v);
    for (const double* v : DoubleFelder(*this)) kelf::bytes::PutDouble(out, *v);
    out.insert(out.end(), Grafik3D.begin(), Grafik3D.end());
    kelf::bytes::PutInt32(out, Reserviert2);
}

CKelfDarstellung CKelfDarstellung::FromBytes(const std::uint8_t* in) {
    CKelfDarstellung d;
    int offset = 0;
    for (std::int32_t* v : IntFelder(d)) {
        *v = kelf::bytes::GetInt32(in + offset);
        offset += 4;
    }
    for (double* v : DoubleFelder(d)) {
        *v = kelf::bytes::GetDouble(in + offset);
        offset += 8;
    }
    for (auto& b : d.Grafik3D) b = in[offset++];
    d.Reserviert2 = kelf::bytes::GetInt32(in + offset);
    return d;
}
