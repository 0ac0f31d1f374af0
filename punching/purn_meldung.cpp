#include <algorithm>

#include "punching/purn_nachweis.h"

void PurnMeldung(CPurnDaten& fall, PurnSchwere schwere, std::string text) {
    if (text.empty()) return;
    PurnWerte& w = fall.werte;
    if (std::find(w.meldungen.begin(), w.meldungen.end(), text) != w.meldungen.end()) return;
    w.meldungen.push_back(text);
    w.diagnosen.push_back(PurnDiagnose{schwere, std::move(text), fall.ipktnr});
}
