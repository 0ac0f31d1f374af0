#include "common/calcdriver/programm_wache.h"

#include <utility>

void ProgrammWache::Beobachte(std::shared_ptr<const util::ProgramEnd> ende, Meldungstext meldung) {
    if (ende != nullptr && meldung) laufend_.push_back({std::move(ende), std::move(meldung)});
}

bool ProgrammWache::Pruefe(const MeldungsSenke& melde) {
    // The ended ones leave the list before any message shows: a message box runs the event loop, and
    // the timer that asks may come again meanwhile.
    std::vector<std::pair<int, Meldungstext>> fehlgeschlagen;
    for (auto it = laufend_.begin(); it != laufend_.end();) {
        const std::optional<int> code = it->ende->ExitCode();
        if (!code) {
            ++it;
            continue;
        }
        if (*code != 0) fehlgeschlagen.emplace_back(*code, std::move(it->meldung));
        it = laufend_.erase(it);
    }
    for (const auto& [code, meldung] : fehlgeschlagen)
        if (melde) melde(meldung(code));
    return !laufend_.empty();
}
