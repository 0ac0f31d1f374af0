#include "model/kollektiv_formel.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

namespace kelf {
namespace {

constexpr std::size_t kMaxZeichen = 199;  // the formula buffer holds 200 characters
constexpr std::size_t kMaxToken = 19;
constexpr std::size_t kMaxGruppen = 100;
constexpr std::size_t kMaxFaelle = 100;

struct Gruppe {
    double Faktor = 0.0;
    std::vector<int> Faelle;
};

// The leading decimal number of the token like C atof ("1.3.5" gives 1.3), 0.0
// when there is none.
double TokenAlsZahl(const std::string& token) {
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
    (void)ptr;
    return ec == std::errc{} ? value : 0.0;
}

// The leading integer of the token like C atoi ("2.5" gives 2), 0 when none.
int TokenAlsGanzzahl(const std::string& token) {
    int value = 0;
    const auto [ptr, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
    (void)ptr;
    return ec == std::errc{} ? value : 0;
}

}  // namespace

KollektivFaktoren ParseKollektivFormel(std::string_view formel) {
    KollektivFaktoren result;
    formel = formel.substr(0, std::min(formel.size(), kMaxZeichen));

    std::vector<Gruppe> gruppen(kMaxGruppen);
    std::size_t aktuell = 0;
    std::string token;
    auto addCase = [&](int fall) {
        if (aktuell < kMaxGruppen && gruppen[aktuell].Faelle.size() < kMaxFaelle)
            gruppen[aktuell].Faelle.push_back(fall);
    };

    for (const char c : formel) {
        if ((c >= '0' && c <= '9') || c == '.' || c == ',') {
            if (token.size() < kMaxToken) token.push_back(c == ',' ? '.' : c);
        } else if (c == '*') {
            if (aktuell < kMaxGruppen) gruppen[aktuell].Faktor = TokenAlsZahl(token);
            token.clear();
        } else if (c == '+') {
            if (!token.empty()) {
                addCase(TokenAlsGanzzahl(token));
                token.clear();
            }
        } else if (c == ')') {
            addCase(TokenAlsGanzzahl(token));
            token.clear();
            ++aktuell;
        }
    }

    for (const Gruppe& g : gruppen) {
        if (g.Faktor == 0.0) break;
        for (const int fall : g.Faelle) {
            if (fall == 0) break;
            if (fall < 1 || fall > KollektivFaktoren::kMaxLastfaelle) continue;
            result.Faktor[static_cast<std::size_t>(fall - 1)] = g.Faktor;
            result.Flag[static_cast<std::size_t>(fall - 1)] = fall;
            ++result.Anzahl;
        }
    }
    return result;
}

}  // namespace kelf
