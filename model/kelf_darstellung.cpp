#include "model/kelf_darstellung.h"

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
