#include <algorithm>

#include "punching/purn_nachweis.h"

void PurnMeldung(CPurnDaten& fall, PurnSchwere schwere, std::string text) {
    if (text.empty()) return;
    PurnWerte& w = fall.werte;
    if (std::any_of(w.diagnosen.begin(), w.diagnosen.end(),
                    [&](const PurnDiagnose& d) { return d.text == text; }))
        return;
    w.diagnosen.push_back(PurnDiagnose{schwere, std::move(text), fall.ipktnr});
}
