// "Einstellungen": the display settings of the slab and its ten remarks.

#include <array>
#include <string>
#include <utility>

#include "model/document/kelf_document_parts.h"
#include "model/document/kelf_dom.h"
#include "model/kelf_data.h"

namespace {

using IntFeld = std::pair<const char*, std::int32_t CKelfDarstellung::*>;

// The int settings of the block from "DrawTyp" to "SchriftGroesseBemassung",
// in the order they are written.
constexpr std::array kIntFelder{
    IntFeld{"DrawTyp", &CKelfDarstellung::DrawTyp},
    IntFeld{"DrawAnzColor", &CKelfDarstellung::DrawAnzColor},
    IntFeld{"DrawAnzIsoSchrift", &CKelfDarstellung::DrawAnzIsoSchrift},
    IntFeld{"DrawUmriss", &CKelfDarstellung::DrawUmriss},
    IntFeld{"DrawGray", &CKelfDarstellung::DrawGray},
    IntFeld{"DXFPunkt", &CKelfDarstellung::DXFPunkt},
    IntFeld{"SymbolPunkt", &CKelfDarstellung::SymbolPunkt},
    IntFeld{"SymbolPurn", &CKelfDarstellung::SymbolPurn},
    IntFeld{"SymbolLinie", &CKelfDarstellung::SymbolLinie},
    IntFeld{"SymbolPlatte", &CKelfDarstellung::SymbolPlatte},
    IntFeld{"SymbolAuflager", &CKelfDarstellung::SymbolAuflager},
    IntFeld{"SymbolBalken", &CKelfDarstellung::SymbolBalken},
    IntFeld{"SymbolLast", &CKelfDarstellung::SymbolLast},
    IntFeld{"SchriftPunkt", &CKelfDarstellung::SchriftPunkt},
    IntFeld{"SchriftLinie", &CKelfDarstellung::SchriftLinie},
    IntFeld{"SchriftPlatte", &CKelfDarstellung::SchriftPlatte},
    IntFeld{"SchriftAuflager", &CKelfDarstellung::SchriftAuflager},
    IntFeld{"SchriftBalken", &CKelfDarstellung::SchriftBalken},
    IntFeld{"SchriftLast", &CKelfDarstellung::SchriftLast},
    IntFeld{"SchriftErgebnis", &CKelfDarstellung::SchriftErgebnis},
    IntFeld{"Bemassung", &CKelfDarstellung::Bemassung},
    IntFeld{"LKManuell", &CKelfDarstellung::LKManuell},
    IntFeld{"SchriftPunkt3d", &CKelfDarstellung::SchriftPunkt3d},
    IntFeld{"SchriftLinie3d", &CKelfDarstellung::SchriftLinie3d},
    IntFeld{"SchriftPlatte3d", &CKelfDarstellung::SchriftPlatte3d},
    IntFeld{"SchriftAuflager3d", &CKelfDarstellung::SchriftAuflager3d},
    IntFeld{"SchriftBalken3d", &CKelfDarstellung::SchriftBalken3d},
    IntFeld{"SchriftLast3d", &CKelfDarstellung::SchriftLast3d},
    IntFeld{"SchriftErgebnis3d", &CKelfDarstellung::SchriftErgebnis3d},
    IntFeld{"Bemassung3d", &CKelfDarstellung::Bemassung3d},
    IntFeld{"ShowMesh", &CKelfDarstellung::ShowMesh},
    IntFeld{"ColorObjektPlatte", &CKelfDarstellung::ColorObjektPlatte},
    IntFeld{"ColorObjektLoch", &CKelfDarstellung::ColorObjektLoch},
    IntFeld{"ColorSymbolPunkt", &CKelfDarstellung::ColorSymbolPunkt},
    IntFeld{"ColorSymbolPurn", &CKelfDarstellung::ColorSymbolPurn},
    IntFeld{"ColorSymbolLinie", &CKelfDarstellung::ColorSymbolLinie},
    IntFeld{"ColorSymbolPlatte", &CKelfDarstellung::ColorSymbolPlatte},
    IntFeld{"ColorSymbolAuflager", &CKelfDarstellung::ColorSymbolAuflager},
    IntFeld{"ColorSymbolBalken", &CKelfDarstellung::ColorSymbolBalken},
    IntFeld{"ColorSymbolLast", &CKelfDarstellung::ColorSymbolLast},
    IntFeld{"ColorSchriftPunkt", &CKelfDarstellung::ColorSchriftPunkt},
    IntFeld{"ColorSchriftLinie", &CKelfDarstellung::ColorSchriftLinie},
    IntFeld{"ColorSchriftPlatte", &CKelfDarstellung::ColorSchriftPlatte},
    IntFeld{"ColorSchriftAuflager", &CKelfDarstellung::ColorSchriftAuflager},
    IntFeld{"ColorSchriftBalken", &CKelfDarstellung::ColorSchriftBalken},
    IntFeld{"ColorSchriftLast", &CKelfDarstellung::ColorSchriftLast},
    IntFeld{"ColorSchriftErgebnis", &CKelfDarstellung::ColorSchriftErgebnis},
    IntFeld{"ColorSchriftBemassung", &CKelfDarstellung::ColorSchriftBemassung},
    IntFeld{"TypSchriftPunkt", &CKelfDarstellung::TypSchriftPunkt},
    IntFeld{"TypSchriftLinie", &CKelfDarstellung::TypSchriftLinie},
    IntFeld{"TypSchriftPlatte", &CKelfDarstellung::TypSchriftPlatte},
    IntFeld{"TypSchriftAuflager", &CKelfDarstellung::TypSchriftAuflager},
    IntFeld{"TypSchriftBalken", &CKelfDarstellung::TypSchriftBalken},
    IntFeld{"TypSchriftLast", &CKelfDarstellung::TypSchriftLast},
    IntFeld{"TypSchriftErgebnis", &CKelfDarstellung::TypSchriftErgebnis},
    IntFeld{"SchriftGroessePunkt", &CKelfDarstellung::SchriftGroessePunkt},
    IntFeld{"SchriftGroesseLinie", &CKelfDarstellung::SchriftGroesseLinie},
    IntFeld{"SchriftGroessePlatte", &CKelfDarstellung::SchriftGroessePlatte},
    IntFeld{"SchriftGroesseAuflager", &CKelfDarstellung::SchriftGroesseAuflager},
    IntFeld{"SchriftGroesseBalken", &CKelfDarstellung::SchriftGroesseBalken},
    IntFeld{"SchriftGroesseLast", &CKelfDarstellung::SchriftGroesseLast},
    IntFeld{"SchriftGroesseErgebnis", &CKelfDarstellung::SchriftGroesseErgebnis},
    IntFeld{"SchriftGroesseBemassung", &CKelfDarstellung::SchriftGroesseBemassung},
};

std::string AnmerkungName(int i) {
    return "Anmerkung_" + std::to_string(i);
}

}  // namespace

namespace kelf::doc {

void SchreibeEinstellungen(const CKelfData& model, QXDOM_HANDLE e) {
    for (int i = 0; i < CKelfData::kAnmerkungen; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        QXDOM_SetString(e, AnmerkungName(i),
                        k < model.Anmerkungen.size() ? model.Anmerkungen[k] : std::string());
    }
    QXDOM_SetInt(e, "Nachkommastellen", model.Nachkommastellen);
    QXDOM_SetInt(e, "AuflagerSchriftAnz", model.AuflagerSchriftAnz);
    const CKelfDarstellung& d = model.Darstellung;
    for (const auto& [name, feld] : kIntFelder) QXDOM_SetInt(e, name, d.*feld);
    // Written too, so that a fixed scale of the result pictures survives.
    QXDOM_SetDouble(e, "ErgFaktor", d.ErgFaktor);
    QXDOM_SetInt(e, "BildBreite", d.BildBreite);
    QXDOM_SetInt(e, "BildHoehe", d.BildHoehe);
    QXDOM_SetDouble(e, "Zoom_xmax_2D", d.Zoom_xmax_2D);
    QXDOM_SetDouble(e, "Zoom_xmin_2D", d.Zoom_xmin_2D);
    QXDOM_SetDouble(e, "Zoom_ymax_2D", d.Zoom_ymax_2D);
    QXDOM_SetDouble(e, "Zoom_ymin_2D", d.Zoom_ymin_2D);
    QXDOM_SetBinData(e, "Grafik3D", d.Grafik3D.size(), d.Grafik3D.data(), 1);
    QXDOM_SetInt(e, "Lastverhaeltnisfaktor", model.Lastverhaeltnisfaktor);
}

void LeseAnmerkungen(CKelfEingabe& model, QXDOM_HANDLE element) {
    model.Anmerkungen.assign(CKelfData::kAnmerkungen, std::string());
    for (int i = 0; i < CKelfData::kAnmerkungen; ++i)
        model.Anmerkungen[static_cast<std::size_t>(i)] = QXDOM_GetString(element, AnmerkungName(i));
}

void LeseEinstellungen(CKelfData& model, QXDOM_HANDLE e, bool mitAnmerkungen) {
    if (mitAnmerkungen) LeseAnmerkungen(model, e);
    model.Nachkommastellen = QXDOM_GetInt(e, "Nachkommastellen");
    model.AuflagerSchriftAnz = QXDOM_GetInt(e, "AuflagerSchriftAnz");
    if (model.AuflagerSchriftAnz < 1) model.AuflagerSchriftAnz = 3;
    CKelfDarstellung& d = model.Darstellung;
    for (const auto& [name, feld] : kIntFelder) d.*feld = QXDOM_GetInt(e, name);
    d.ErgFaktor = QXDOM_GetDouble(e, "ErgFaktor");
    d.BildBreite = QXDOM_GetInt(e, "BildBreite");
    d.BildHoehe = QXDOM_GetInt(e, "BildHoehe");
    d.Zoom_xmax_2D = QXDOM_GetDouble(e, "Zoom_xmax_2D");
    d.Zoom_xmin_2D = QXDOM_GetDouble(e, "Zoom_xmin_2D");
    d.Zoom_ymax_2D = QXDOM_GetDouble(e, "Zoom_ymax_2D");
    d.Zoom_ymin_2D = QXDOM_GetDouble(e, "Zoom_ymin_2D");
    if (QXDOM_GetBinDataLength(e, "Grafik3D") == d.Grafik3D.size())
        QXDOM_GetBinData(e, "Grafik3D", d.Grafik3D.data(), d.Grafik3D.size());
    model.Lastverhaeltnisfaktor = QXDOM_GetInt(e, "Lastverhaeltnisfaktor");
    if (model.Lastverhaeltnisfaktor == 0) model.Lastverhaeltnisfaktor = 1;
}

}  // namespace kelf::doc
