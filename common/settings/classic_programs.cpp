#include "common/settings/classic_programs.h"

#include <array>

namespace settings {

namespace {

constexpr std::array<ClassicProgram, 35> kClassicPrograms{{
    {"DT10", "Durchlaufträger", 108},
    {"EF10", "Einzelfundament", 109},
    {"SF10", "Streifenfundament", 110},
    {"ST10", "Stahlbetonstütze", 111},
    {"KS10", "Kragstütze", 112},
    {"PB10", "Plattenbalken", 113},
    {"RB10", "Rechteckquerschnitt", 114},
    {"TR10", "Treppenlauf", 115},
    {"WS10", "Wandartiger Träger", 116},
    {"KO10", "Konsole", 117},
    {"RA10", "Ebener Rahmen", 118},
    {"FW10", "Fachwerk", 119},
    {"HT10", "Holzträger", 120},
    {"HS10", "Holzstütze", 121},
    {"SS10", "Stahlstütze", 122},
    {"SU10", "Stahlträger", 123},
    {"MW10", "Mauerwerkswand", 124},
    {"SM10", "Stützmauer", 125},
    {"BG10", "Baugrubenwand", 126},
    {"GB10", "Grundbruch", 127},
    {"SE10", "Setzungsberechnung", 128},
    {"PF10", "Pfahlgründung", 129},
    {"DE10", "Einachsig gespannte Decke", 130},
    {"LA10", "Lastaufstellung", 131},
    {"QW10", "Querschnittswerte", 132},
    {"BL10", "Bewehrungsliste", 133},
    {"WL10", "Windlasten", 134},
    {"TRAG/DE", "Deckengleicher Träger", 108},
    {"TRAG/UZ", "Unterzug", 113},
    {"STUE/RU", "Rundstütze", 111},
    {"STUE/EK", "Eckstütze", 112},
    {"FUND/KO", "Köcherfundament", 109},
    {"WAND/AU", "Außenwand", 124},
    {"PLAT/DU", "Durchstanzen", 130},
    {"SN10", "Schneelasten", 134},
}};

constexpr std::array<CompositeCode, 7> kCompositeCodes{{
    {"TRAG/DE", "TRDE"},
    {"TRAG/UZ", "TRUZ"},
    {"STUE/RU", "STRU"},
    {"STUE/EK", "STEK"},
    {"FUND/KO", "FUKO"},
    {"WAND/AU", "WAAU"},
    {"PLAT/DU", "PLDU"},
}};

// The one program whose executable carries "W" alone.
constexpr std::string_view kShortSuffixCode = "TR10";

struct IconName {
    const char* name;
    int id;
};

// Module icons of the suite's module libraries and the classic programs.
constexpr std::array<IconName, 44> kIconNames{{
    {"IDI_KELF", 104}, {"IDI_VORTEXT", 105}, {"IDI_RTFPOS", 106}, {"IDI_PLUGIN", 107}, {"IDI_PURN", 163},
    {"IDI_LAST", 165}, {"IDI_MATE", 169},    {"IDI_PROFIL", 174}, {"IDI_ALLG", 101},   {"IDI_DT10", 108},
    {"IDI_EF10", 109}, {"IDI_SF10", 110},    {"IDI_ST10", 111},   {"IDI_KS10", 112},   {"IDI_PB10", 113},
    {"IDI_RB10", 114}, {"IDI_TR10", 115},    {"IDI_WS10", 116},   {"IDI_KO10", 117},   {"IDI_RA10", 118},
    {"IDI_FW10", 119}, {"IDI_HT10", 120},    {"IDI_HS10", 121},   {"IDI_SS10", 122},   {"IDI_SU10", 123},
    {"IDI_MW10", 124}, {"IDI_SM10", 125},    {"IDI_BG10", 126},   {"IDI_GB10", 127},   {"IDI_SE10", 128},
    {"IDI_PF10", 129}, {"IDI_DE10", 130},    {"IDI_LA10", 131},   {"IDI_QW10", 132},   {"IDI_BL10", 133},
    {"IDI_WL10", 134}, {"IDI_SN10", 134},    {"IDI_TRDE", 108},   {"IDI_TRUZ", 113},   {"IDI_STRU", 111},
    {"IDI_STEK", 112}, {"IDI_FUKO", 109},    {"IDI_WAAU", 124},   {"IDI_PLDU", 130},
}};

}  // namespace

std::span<const ClassicProgram> ClassicPrograms() {
    return kClassicPrograms;
}
std::span<const CompositeCode> CompositeCodes() {
    return kCompositeCodes;
}

std::string ClassicExecutableName(std::string_view code) {
    std::string name(code);
    if (name.size() >= 7) {
        const std::string_view tail = std::string_view(name).substr(name.size() - 7);
        for (const CompositeCode& c : kCompositeCodes)
            if (tail == c.composite) {
                name = c.shortCode;
                break;
            }
    }
    if (name.size() > 4) name.erase(0, name.size() - 4);
    return name + (name == kShortSuffixCode ? "W" : "DW");
}

int GetIconIdByName(std::string_view iconName) {
    for (const IconName& icon : kIconNames)
        if (iconName == icon.name) return icon.id;
    return kUnknownIconId;
}

std::string ZipContainerProgramId(int moduleType) {
    switch (moduleType) {
        case 100:
            return "QZBETON";
        case 101:
            return "QZSTAHL";
        case 102:
            return "QZHOLZ";
        case 200:
            return "QZMAUER";
        case 600:
            return "QZGRUND";
        default:
            return {};
    }
}

}  // namespace settings
