#pragma once
// CKelfAnsicht: how the slab is shown and edited: the display settings of the
// pictures and the output (stored with the position, read by no calculation)
// and the interactive state of the input dialog (picks, drags, the chosen
// result view). Values after Clear are those given here, unless CKelfData::Clear
// says otherwise.

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "model/kelf_darstellung.h"

class CKelfAnsicht {
public:
    // ---- display settings ----
    CKelfDarstellung Darstellung;
    double Raster_x = 1.0;
    double Raster_y = 1.0;
    std::array<double, 4> RasterBereich{};  // max x, max y, min x, min y
    std::int32_t SystemGrafikFrei = 0;
    std::int32_t Nachkommastellen = 2;
    std::int32_t AuflagerSchriftAnz = 3;
    std::int32_t BildBreiteSetzen = 0;
    std::int32_t AusgabeSchubMitVed = 0;
    std::int32_t AusgabeRasterUV = 0;
    double BildBreite = 10.0;  // cm, picture width in the report
    std::vector<std::int32_t> AusgabeCodes;
    std::map<std::int32_t, CKelfDarstellung> Ausgabe2D;
    std::map<std::int32_t, CKelfDarstellung> Ausgabe3D;
    std::vector<double> RasterWerteX;
    std::vector<double> RasterWerteY;
    std::int32_t PlattenFilter = 0;   // result graphics; below 1 = all plates
    std::int32_t BewehrungsText = 0;  // 0 "as,max.req.", otherwise "as,riss"
    double ZeichenFaktor = 1.0;
    double Verformungsfaktor3D = 1.0;  // scale of the 3D deformed shape, 1e-5 .. 1e5
    double ZeichenGroesse = 5.0;
    double ZeichenTeiler = 1.0;
    std::int32_t LastfallAnzeige = 0;  // load case the drawings show; 0 = every load case

    // ---- interactive state ----
    std::int32_t RasterGueltig = 0;
    std::int32_t Mittelungstyp = 1;  // averaging type of new support lines
    std::vector<std::int32_t> MultiSelektion;
    std::vector<std::int32_t> GrafikSelektion;
    std::int32_t ErgebnisKomponente = -1;
    std::int32_t ErgebnisFall = -1;
    std::int32_t ErgebnisObjekt = -1;
    std::int32_t PickId = 0;
    std::array<double, 4> Ziehen{};  // drag remainder x, y and applied offset x, y (m)
    std::int32_t ZiehenBewegt = 0;   // 1 once the current drag had a mouse offset
    std::int32_t EditModus = 0;
    std::int32_t AuswahlEintrag = 0;
    std::int32_t ErgebnisDarstellung = -1;
    // View state the main dialog's tab switch keeps: a second result kind shown
    // with the first (-1 none), the section line whose diagram is shown (0
    // none), the results chapter showing the values at a picked point (0 off)
    // and the checks chapter's view (-1 plain results, 0 deflection check ready).
    std::int32_t ErgebnisTyp2 = -1;
    std::int32_t SchnittlinieAnsicht = 0;
    std::int32_t PunktWerteAnzeige = 0;
    std::int32_t NachweisAnsicht = -1;
    // The chapter shown works with results (results, checks, punching, output): only its plan says
    // why it shows none when they were put aside; an input chapter's plan is the plain input.
    bool ErgebnisKapitel = false;
};
