#include <algorithm>

#include "punching/purn_nachweis.h"

void PurnMeldung(CPurnDaten& fall, std::string text) {
    if (text.empty()) return;
    auto& liste = fall.werte.meldungen;
    if (std::find(liste.begin(), liste.end(), text) == liste.end()) liste.push_back(std::move(text));
}
