#pragma once
// CBettung: the elastic bedding of the slab as the engineer enters it: the
// bedding switches and the value sets (document form in
// model/document/bettung_document.cpp). What a calculation makes of it lives
// with the mesh (the node springs, CKelfNetz) and the results (the soil
// pressures, CBettungsErgebnis in CKelfErgebnisse). The calculation on these
// members lives in fem/bedding: the node springs and moduli before the
// assembly, the soil pressure after the solution, the equivalent rectangle,
// the modulus from soil layers and the combination set-up.

#include <cstdint>
#include <string>
#include <vector>

#include "model/bettungs_werte.h"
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
    std::vector<CBettungsWerte> Werte;
    std::vector<std::int32_t> BerichtIndizes;  // work member of the report writer

    // "Bettung" below the input element. Reading needs the document version:
    // below 13.22 a value set holds one unnumbered soil layer. A duplicated
    // "Bettung" or "BettungsDaten" is not read.
    void ReadData(QXDOM_HANDLE input, double version);
    // Without value sets every "Bettung" is removed. False, with nothing
    // written, when "Bettung" occurs twice; the position's writer names the
    // element to the user.
    bool WriteData(QXDOM_HANDLE input) const;

    // The state without bedding: switches 0, display component -1, no value
    // sets.
    void Clear() {
        BettungsID = 0;
        m_id_GZ2 = 0;
        AnzeigeKomponente = -1;
        BerichtIndizes.clear();
        Werte.clear();
    }
};
