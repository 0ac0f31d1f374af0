#include "common/materials/mate_namen.h"

void MateConvertNorm(std::string& norm) {
    if (norm == "DIN 1045-I") norm = "DIN 1045-1";
}

void MateConvertStahlName(std::string_view kategorie, std::string_view unterkategorie, std::string_view norm,
                          std::string& name) {
    if (kategorie != "Stahl" || unterkategorie != "Betonstahl") return;
    if (norm != "EC2" && norm != "EC2 NA (DE)") return;
    if (name == "BSt 500 SA" || name == "BSt 500 MA") {
        name = "B500A";
    } else if (name == "BSt 500 SB" || name == "BSt 500 MB") {
        name = "B500B";
    }
}
