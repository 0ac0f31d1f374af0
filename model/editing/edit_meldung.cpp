#include "model/editing/edit_meldung.h"

#include <charconv>
#include <cstdio>
#include <vector>

#include "model/document/kelf_dom.h"

namespace kelf {

std::string EditText(std::string_view deutsch) {
    return dom::Text(deutsch);
}

std::string EditText(std::string_view format, int nummer) {
    const std::string f = dom::Text(format);
    const int n = std::snprintf(nullptr, 0, f.c_str(), nummer);
    if (n <= 0) return f;
    std::vector<char> puffer(static_cast<std::size_t>(n) + 1);
    std::snprintf(puffer.data(), puffer.size(), f.c_str(), nummer);
    return std::string(puffer.data(), static_cast<std::size_t>(n));
}

std::string EditTextZahlen(std::string_view format, std::initializer_list<double> werte) {
    static constexpr std::string_view kFeld = "%.2lf";
    std::string text = dom::Text(format);
    std::size_t ab = 0;
    for (const double w : werte) {
        const std::size_t stelle = text.find(kFeld, ab);
        if (stelle == std::string::npos) break;
        char puffer[64];
        const auto [ende, fehler] =
            std::to_chars(puffer, puffer + sizeof puffer, w, std::chars_format::fixed, 2);
        const std::string zahl = fehler == std::errc{} ? std::string(puffer, ende) : std::string("?");
        text.replace(stelle, kFeld.size(), zahl);
        ab = stelle + zahl.size();
    }
    return text;
}

EditErgebnis Ablehnung(const std::string& text) {
    EditErgebnis e;
    e.ok = false;
    e.meldung = text;
    e.meldungen.push_back({MeldungsArt::Meldung, text});
    return e;
}

void Vermerke(EditErgebnis& ziel, const std::string& text) {
    ziel.meldung = text;
    ziel.meldungen.push_back({MeldungsArt::Meldung, text});
}

void Uebernimm(EditErgebnis& ziel, const EditErgebnis& schritt) {
    ziel.meldungen.insert(ziel.meldungen.end(), schritt.meldungen.begin(), schritt.meldungen.end());
}

EditErgebnis Abgelehnt(std::string_view deutsch) {
    return Ablehnung(EditText(deutsch));
}

}  // namespace kelf
