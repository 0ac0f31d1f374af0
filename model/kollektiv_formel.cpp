#include "model/kollektiv_formel.h"

#include <charconv>
#include <limits>
#include <string>
#include <vector>

namespace kelf {
namespace {

struct Gruppe {
    double Faktor = 0.0;
    std::vector<long long> Faelle;
};

// The leading decimal number of the token like C atof ("1.3.5" gives 1.3), 0.0
// when there is none.
double TokenAlsZahl(const std::string& token) {
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
    (void)ptr;
    return ec == std::errc{} ? value : 0.0;
}

// The leading integer of the token like C atoi ("2.5" gives 2); 0 when there is
// none, -1 when it does not fit (a case number that no position has).
long long TokenAlsGanzzahl(const std::string& token) {
    long long value = 0;
    const auto [ptr, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) return -1;
    return ec == std::errc{} ? value : 0;
}

}  // namespace

KollektivFaktoren ParseKollektivFormel(std::string_view formel) {
    KollektivFaktoren result;
    std::vector<Gruppe> gruppen(1);
    std::string token;
    bool negativ = false;
    auto caseAus = [&]() {
        long long fall = TokenAlsGanzzahl(token);
        if (negativ && fall != 0) fall = -1;  // "-3" names no load case
        gruppen.back().Faelle.push_back(fall);
        token.clear();
        negativ = false;
    };

    for (const char c : formel) {
        if ((c >= '0' && c <= '9') || c == '.' || c == ',') {
            token.push_back(c == ',' ? '.' : c);
        } else if (c == '-') {
            if (token.empty()) negativ = !negativ;
        } else if (c == '*') {
            const double f = TokenAlsZahl(token);
            gruppen.back().Faktor = negativ ? -f : f;
            token.clear();
            negativ = false;
        } else if (c == '+') {
            if (!token.empty()) caseAus();
        } else if (c == ')') {
            caseAus();
            gruppen.emplace_back();
        }
    }

    for (const Gruppe& g : gruppen) {
        if (g.Faktor == 0.0) break;
        for (const long long fall : g.Faelle) {
            if (fall == 0) break;
            if (fall < 1 || fall > std::numeric_limits<int>::max()) continue;
            const auto index = static_cast<std::size_t>(fall - 1);
            result.Faktor.Setze(index, g.Faktor);
            result.Flag.Setze(index, static_cast<int>(fall));
            ++result.Anzahl;
        }
    }
    return result;
}

}  // namespace kelf
