#include "common/loadcomb/lk_kategorien.h"

#include <array>

namespace lk {
namespace {

constexpr int kCodes = 6;
constexpr int kSia = 2;
constexpr int kDin18800 = 1;
constexpr int no = -1;
// SIA 260 sorts snow by the site's altitude, not by category.
constexpr double kSchneeGrenze = 1000.0;

struct Zeile {
    Bedeutung bedeutung;
    // Category per code: DIN 1055-100, DIN 18800, SIA 260, EN 1990, EN 1990 with the German and
    // with the French annex.
    std::array<int, kCodes> kategorie;
};

// Where a code lists two meanings under one category (DIN 1055-100 and SIA 260: "A, B" and
// "C, D"), the first row of that category is the one a change to EN 1990 takes; the factors of
// the two are the same in every code.
constexpr std::array<Zeile, 20> kTabelle{{
    {Bedeutung::Buero, {0, no, 0, 1, 0, 0}},
    {Bedeutung::Wohnen, {0, no, 0, 0, 0, 0}},
    {Bedeutung::Verkauf, {1, no, 1, 3, 1, 1}},
    {Bedeutung::Versammlung, {1, no, 1, 2, 1, 1}},
    {Bedeutung::Lager, {2, no, 2, 4, 2, 2}},
    {Bedeutung::VerkehrLeicht, {3, no, 3, 5, 3, 3}},
    {Bedeutung::VerkehrSchwer, {4, no, 4, 6, 4, 4}},
    {Bedeutung::Dach, {5, no, 5, 7, 5, 5}},
    {Bedeutung::SchneeBis1000, {6, no, 6, 8, 6, 6}},
    {Bedeutung::SchneeUeber1000, {8, no, 6, 10, 8, 8}},
    {Bedeutung::SchneeNordeuropa, {no, no, no, 9, no, no}},
    {Bedeutung::Wind, {7, no, 7, 11, 7, 7}},
    {Bedeutung::Temperatur, {9, no, 8, 12, 9, 9}},
    {Bedeutung::Kran, {no, no, no, 13, 12, 12}},
    {Bedeutung::OhneAbminderung, {no, no, no, 14, no, no}},
    {Bedeutung::Setzungen, {10, no, no, 15, 10, 10}},
    {Bedeutung::Sonstige, {11, no, no, 16, 11, 11}},
    {Bedeutung::Erddruck, {no, no, 9, no, no, no}},
    {Bedeutung::Wasserdruck, {no, no, 10, no, no, no}},
    {Bedeutung::Veraenderlich, {no, 0, no, no, no, no}},
}};

bool Gueltig(int code) {
    return code >= 0 && code < kCodes;
}

bool IstSchnee(Bedeutung b) {
    return b == Bedeutung::SchneeBis1000 || b == Bedeutung::SchneeUeber1000;
}

// Snow of SIA 260 means the altitude band the site lies in.
bool PasstZurHoehe(Bedeutung b, double hoehe) {
    return b == (hoehe > kSchneeGrenze ? Bedeutung::SchneeUeber1000 : Bedeutung::SchneeBis1000);
}

}  // namespace

std::optional<Bedeutung> BedeutungDerKategorie(int code, int kategorie, double hoehe) {
    if (!Gueltig(code) || kategorie < 0) return std::nullopt;
    for (const Zeile& z : kTabelle) {
        if (z.kategorie[static_cast<std::size_t>(code)] != kategorie) continue;
        if (code == kSia && IstSchnee(z.bedeutung) && !PasstZurHoehe(z.bedeutung, hoehe)) continue;
        return z.bedeutung;
    }
    return std::nullopt;
}

std::optional<int> KategorieDerBedeutung(int code, Bedeutung b, double hoehe) {
    if (!Gueltig(code)) return std::nullopt;
    if (code == kDin18800) return 0;
    if (code == kSia && IstSchnee(b) && !PasstZurHoehe(b, hoehe)) return std::nullopt;
    for (const Zeile& z : kTabelle)
        if (z.bedeutung == b) {
            const int k = z.kategorie[static_cast<std::size_t>(code)];
            return k >= 0 ? std::optional<int>(k) : std::nullopt;
        }
    return std::nullopt;
}

std::string NormText(int code) {
    static constexpr std::array<const char*, kCodes> kNamen = {"DIN 1055-100",
                                                               "DIN 18800",
                                                               "SIA 260",
                                                               "EN 1990",
                                                               "EN 1990 mit deutschem Anhang",
                                                               "EN 1990 mit französischem Anhang"};
    return Gueltig(code) ? kNamen[static_cast<std::size_t>(code)] : "Norm " + std::to_string(code);
}

}  // namespace lk
