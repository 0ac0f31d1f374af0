#pragma once
// CBettungsErgebnis: what the calculation of a bedded slab found beside the slab's own results:
// the soil pressure per node and case (4 components, see model/results/ergebnis_komponenten.h;
// the same cases as the slab's results) and the note naming the cases whose tension springs did
// not settle (bedding with exclusion of tension springs). Its document form is "ErgebnisBettung"
// below the result element (model/document/bettung_document.cpp).

#include <string>

#include "model/results/ergebnis_feld.h"
#include "platform/qxdom/qxdom.h"

class CBettungsErgebnis {
public:
    CErgebnisFeld Feld;
    std::string ZugMsg;

    // Reads "ErgebnisBettung"; the array keeps the counts it was calculated with and is dropped
    // when its stored length does not fit them. `mitFeld` false reads everything but the array.
    void ReadData(QXDOM_HANDLE result, bool mitFeld = true);
    void WriteData(QXDOM_HANDLE result) const;

    void Clear() {
        Feld.Free();
        ZugMsg.clear();
    }
};
