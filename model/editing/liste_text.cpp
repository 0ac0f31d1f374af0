#include "model/editing/liste_text.h"

#include "model/kelf_liste.h"

namespace kelf {

std::string ListeText(const std::vector<int>& zahlen) {
    std::string text;
    for (const int z : zahlen) {
        if (!text.empty()) text += ',';
        text += std::to_string(z);
    }
    return text;
}

void ListeAnhaengen(std::string& liste, int nummer) {
    while (!liste.empty() && (liste.back() == ' ' || liste.back() == '\t')) liste.pop_back();
    if (!liste.empty() && liste.back() != ',') liste += ',';
    liste += std::to_string(nummer);
}

bool ListeFiltern(std::string& liste, const std::function<bool(int)>& behalten) {
    if (liste.empty()) return false;
    // Items as written; ParseListe reads one number per item, except for the
    // empty rest after a trailing comma.
    std::vector<std::string> teile;
    std::size_t anfang = 0;
    while (true) {
        const std::size_t komma = liste.find(',', anfang);
        teile.push_back(
            liste.substr(anfang, komma == std::string::npos ? std::string::npos : komma - anfang));
        if (komma == std::string::npos) break;
        anfang = komma + 1;
    }
    const std::vector<int> zahlen = ParseListe(liste);
    std::vector<std::string> bleiben;
    for (std::size_t i = 0; i < teile.size(); ++i)
        if (i >= zahlen.size() || behalten(zahlen[i])) bleiben.push_back(teile[i]);
    std::string neu;
    for (std::size_t i = 0; i < bleiben.size(); ++i) neu += (i == 0 ? "" : ",") + bleiben[i];
    if (!neu.empty() && neu.front() == ',') neu.erase(0, 1);
    if (!neu.empty() && neu.back() == ',') neu.pop_back();
    const bool geaendert = neu != liste;
    liste = std::move(neu);
    return geaendert;
}

bool ListeUmbenennen(std::string& liste, int alt, int neu) {
    if (liste.empty() || alt == neu) return false;
    const std::vector<int> zahlen = ParseListe(liste);
    std::string neuText;
    std::size_t anfang = 0;
    for (std::size_t i = 0;; ++i) {
        const std::size_t komma = liste.find(',', anfang);
        const std::string teil =
            liste.substr(anfang, komma == std::string::npos ? std::string::npos : komma - anfang);
        if (i > 0) neuText += ',';
        neuText += i < zahlen.size() && zahlen[i] == alt ? std::to_string(neu) : teil;
        if (komma == std::string::npos) break;
        anfang = komma + 1;
    }
    const bool geaendert = neuText != liste;
    liste = std::move(neuText);
    return geaendert;
}

}  // namespace kelf
