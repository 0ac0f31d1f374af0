#pragma once
// CBettung: the elastic bedding of the slab: the bedding switches, the value
// sets, the per-node work arrays of the calculation (modulus in kN/m³, lumped
// spring in kN/m) and the soil-pressure result (4 components, see
// model/results/ergebnis_komponenten.h).
//
// This is the part of the bedding that the slab model owns, clears, reads and
// writes (document form in model/document/bettung_document.cpp). The
// calculation on these members lives in fem/bedding: the node springs and
// moduli before the assembly, the soil pressure after the solution, the
// equivalent rectangle, the modulus from soil layers and the combination
// set-up.
//
// KnotenBettungsziffer is the modulus that a node's spring stands for (spring
// divided by its bedded tributary area), so that KnotenBettungsziffer · w is
// the soil pressure under the force that the spring carries.

#include <cstdint>
#include <string>
#include <vector>

#include "model/bettungs_werte.h"
#include "model/results/ergebnis_feld.h"
#include "platform/qxdom/qxdom.h"

class CBettung {
public:
    CBettung() = default;
    virtual ~CBettung() = default;

    // 0 no bedding, 1 bedding, 2 bedding with exclusion of tension springs.
    std::int32_t BettungsID = 0;
    // Limit state the combinations of the bedded slab follow: 0 "GZ 2",
    // 1 "STR/GEO 1".
    std::int32_t m_id_GZ2 = 0;
    std::int32_t AnzeigeKomponente = -1;
    std::string ZugMsg;
    std::vector<double> KnotenBettungsziffer;
    std::vector<double> KnotenFedern;
    std::vector<CBettungsWerte> Werte;
    CErgebnisFeld Ergebnis;
    std::vector<std::int32_t> BerichtIndizes;  // work member of the report writer

    // "Bettung" below the input element. Reading needs the document version:
    // below 13.22 a value set holds one unnumbered soil layer. A duplicated
    // "Bettung" or "BettungsDaten" is not read.
    void ReadData(QXDOM_HANDLE input, double version);
    // Without value sets every "Bettung" is removed. False (with the message,
    // nothing written) when "Bettung" occurs twice.
    bool WriteData(QXDOM_HANDLE input) const;
    // "ErgebnisBettung" below the result element, read only while value sets
    // exist; the result keeps the counts it was calculated with.
    // `mitFeld` false reads everything but the array of soil pressures.
    void ReadErgebnis(QXDOM_HANDLE result, bool mitFeld = true);
    void WriteErgebnis(QXDOM_HANDLE result) const;

    // The state without bedding: switches 0, display component -1, no message,
    // no result storage, no node values, no value sets.
    void Clear() {
        BettungsID = 0;
        m_id_GZ2 = 0;
        AnzeigeKomponente = -1;
        ZugMsg.clear();
        Ergebnis.Free();
        BerichtIndizes.clear();
        KnotenBettungsziffer.clear();
        KnotenFedern.clear();
        Werte.clear();
    }
};
