#include "model/document/doppelte_nummern.h"

#include <unordered_map>

#include "model/document/kelf_dom.h"

namespace kelf::doc {

namespace {

struct Liste {
    const char* eltern;   // "system" or "input": where the list element stands
    const char* liste;    // the list element
    const char* eintrag;  // its records
    const char* nummer;   // the number attribute
    const char* benannt;  // how the message names a record
};

constexpr Liste kListen[] = {
    {"system", "PunktDaten", "Punkt", "PunktNummer", "Punkt"},
    {"system", "LinienDaten", "Linie", "LinienNummer", "Linie"},
    {"system", "RegionsDaten", "Region", "RegionsNummer", "Platte"},
    {"system", "DXFPunktDaten", "DXFPunkt", "DXFPunktNummer", "DXF-Punkt"},
    {"system", "DXFLinienDaten", "DXFLinie", "DXFLinienNummer", "DXF-Linie"},
    {"system", "BemassungsDaten", "Masskette", "Nummer", "Maßkette"},
    {"input", "Auflager", "AuflagerDaten", "AuflagerNummer", "Auflager"},
    {"input", "Balken", "BalkenDaten", "Nummer", "Balken"},
    {"input", "Belastung", "LastDaten", "LastNummer", "Last"},
};

// A file of thousands of copies is named by its first repeats, not line by line.
constexpr std::size_t kHoechstens = 20;

}  // namespace

std::vector<std::string> DoppelteNummern(QXDOM_HANDLE input) {
    std::vector<std::string> meldungen;
    const QXDOM_HANDLE system = dom::FindUnique(input, "system");
    for (const Liste& l : kListen) {
        const QXDOM_HANDLE eltern = std::string_view(l.eltern) == "system" ? system : input;
        const QXDOM_HANDLE liste = eltern != 0 ? dom::FindUnique(eltern, l.liste) : 0;
        if (liste == 0) continue;
        std::unordered_map<int, std::size_t> erste;  // number -> its first place (from 1)
        std::size_t stelle = 0, gemeldet = 0;
        for (QXDOM_HANDLE e = QXDOM_FindFirstChild(liste, l.eintrag); e != 0;
             e = QXDOM_FindNextChild(e, l.eintrag)) {
            ++stelle;
            const int nummer = QXDOM_GetInt(e, l.nummer);
            const auto [it, neu] = erste.try_emplace(nummer, stelle);
            if (neu) continue;
            if (++gemeldet > kHoechstens) continue;
            meldungen.push_back(std::string(l.benannt) + " " + std::to_string(nummer) +
                                ": Nummer doppelt vergeben (" + std::to_string(it->second) + ". und " +
                                std::to_string(stelle) + ". " + l.benannt + " der Liste)");
        }
        if (gemeldet > kHoechstens)
            meldungen.push_back(std::string(l.benannt) + ": " + std::to_string(gemeldet - kHoechstens) +
                                " weitere doppelte Nummern");
    }
    return meldungen;
}

}  // namespace kelf::doc
