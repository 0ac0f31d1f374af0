#pragma once
// CKelfAusgabeassistent: the output assistant's dialog. The user describes the
// wanted report in a few choices (tables, load cases, collectives, result
// groups, pictures and their kind); the output chapter turns the answers into
// a template and reads it back as the new selection, which the tree then
// refines. Raster spacings are texts in metres; a decimal comma is accepted.

#include <string>

#include "platform/ui/dialog.h"

namespace kelf::ausgabe {

enum : int {
    IDD_KELF_AUSGABEASSISTENT = 2073,
    IDC_ASS_MODELLDATEN = 14277,
    IDC_ASS_TABELLE_EXTREMUM = 14271,
    IDC_ASS_TABELLE_ALLES = 14270,
    IDC_ASS_TABELLE_PUNKTE = 14273,
    IDC_ASS_KEINE_LF = 14290,
    IDC_ASS_LF_EXTREMUM = 14274,
    IDC_ASS_ALLE_LF = 14295,
    IDC_ASS_KEINE_LK = 14291,
    IDC_ASS_LK_EXTREMUM = 14275,
    IDC_ASS_ALLE_LK = 14296,
    IDC_ASS_SCHNITTKRAEFTE = 14272,
    IDC_ASS_AUFLAGERKRAEFTE = 14279,
    IDC_ASS_AUFLAGERREAKTIONEN = 14280,
    IDC_ASS_GEMITTELTE = 14281,
    IDC_ASS_BEWEHRUNG = 14282,
    IDC_ASS_KEINE_GRAFIK = 14284,
    IDC_ASS_GRAFIK2D = 14278,
    IDC_ASS_GRAFIK3D = 14283,
    IDC_ASS_ISOFLAECHEN = 14285,
    IDC_ASS_ISOLINIEN = 14286,
    IDC_ASS_RASTER = 14287,
    IDC_ASS_RASTER_X = 14288,
    IDC_ASS_RASTER_Y = 14289,
    IDC_ASS_RASTER_X_TEXT = 14292,
    IDC_ASS_RASTER_Y_TEXT = 14293,
    IDC_ASS_RASTER_X_EINHEIT = 14294,
    IDC_ASS_RASTER_Y_EINHEIT = 14187,
    IDC_ASS_SYSTEMGRAFIK = 14335,
};

class CKelfAusgabeassistent : public ui::Dialog {
public:
    explicit CKelfAusgabeassistent(ui::Window* parent = nullptr);
    const char* GetRuntimeClassName() const override { return "CKelfAusgabeassistent"; }
    bool OnInitDialog() override;
    void OnOK() override;
    // true: the controls into the members, then the drawing kinds enabled
    // unless no pictures are chosen and the raster spacings only for "Raster";
    // false: the members into the controls.
    void UpdateControls(bool lesen);

    int ModelldatenWahl = 0;  // 0 set, -1 not set
    int TabellenArt = 0;      // 0 extremum per plate, 1 all node values, 2 output points
    int LastfallWahl = 0;     // 0 none, 1 extremum, 2 all
    int KollektivWahl = 1;    // 0 none, 1 extremum, 2 all
    int MitSchnittkraeften = 0;
    int MitAuflagerkraeften = 0;
    int MitAuflagerreaktionen = 0;
    int MitGemittelten = 1;
    int MitBewehrung = 1;
    int GrafikArt = 1;        // 0 none, 1 2D, 2 3D
    int DarstellungsArt = 2;  // 0 iso areas, 1 iso lines, 2 raster
    std::string RasterX = "1.0";
    std::string RasterY = "1.0";
    int SystemgrafikIndividuell = 0;

protected:
    void DoDataExchange(ui::DataExchange& dx) override;
};

// A raster spacing typed by the user (m): a finite number above 0, a decimal
// comma read as a point; false for anything else.
bool RasterAbstandLesen(const std::string& text, double& wert);

}  // namespace kelf::ausgabe
