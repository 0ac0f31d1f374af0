#include "evaluation/ausgabe_text.h"

#include "platform/tramo/tramo.h"

namespace kelf::ausgabe {

std::string Tr(std::string_view text, std::string_view klasse) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", klasse, text);
}

std::string Formatiere(std::string_view format, std::initializer_list<std::string_view> werte) {
    std::string out;
    auto it = werte.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size() && (format[i + 1] == 'd' || format[i + 1] == 's')) {
            if (it != werte.end()) out += *it++;
            ++i;
            continue;
        }
        out += format[i];
    }
    return out;
}

std::string OhneDateiKeinAusgabedokument(std::string_view klasse) {
    return Tr(
        "Die Position ist neu und noch nicht gespeichert. Das Ausgabedokument wird neben der "
        "Positionsdatei angelegt, die es noch nicht gibt.\n\nBitte speichern Sie die Position zuerst "
        "(mit \"OK\" unten im Fenster), öffnen Sie sie wieder und wählen Sie dann erneut "
        "\"Ausgabedokument erstellen\". Ihre Eingaben bleiben bis dahin im Dialog erhalten.",
        klasse);
}

}  // namespace kelf::ausgabe
