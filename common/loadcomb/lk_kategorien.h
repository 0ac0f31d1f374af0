#pragma once
// The categories of variable actions of every combination code, by meaning: which category of
// each code's list stands for residential floors, offices, snow at a given altitude, wind and so
// on. Changing the code of the settings carries each action to the category of the same meaning;
// a meaning a code does not know has no counterpart there, and the change is refused.
//
// Codes as CLKData (0 "DIN 1055-100", 1 "DIN 18800", 2 "SIA 260:2003", 3 "EC", 4 "EC_NAD",
// 5 "EC_NAF"); the category numbers are those of the generator's catalogue (common/tesmo).

#include <optional>
#include <string>

namespace lk {

enum class Bedeutung {
    Buero,             // category B: offices
    Wohnen,            // category A: residential
    Verkauf,           // category D: shopping
    Versammlung,       // category C: congregation
    Lager,             // category E: storage
    VerkehrLeicht,     // category F: traffic, vehicles up to 30 kN
    VerkehrSchwer,     // category G: traffic, 30 kN to 160 kN
    Dach,              // category H: roofs
    SchneeBis1000,     // snow at sites up to 1000 m above sea level
    SchneeUeber1000,   // snow at sites above 1000 m
    SchneeNordeuropa,  // snow in Finland, Iceland, Norway and Sweden
    Wind,
    Temperatur,       // temperature (not fire)
    Kran,             // crane loads
    OhneAbminderung,  // actions taken without any reduction
    Setzungen,        // settlements of the subsoil
    Sonstige,         // other variable actions
    Erddruck,         // earth pressure
    Wasserdruck,      // water pressure
    Veraenderlich,    // a variable action of no stated kind (the one category of DIN 18800)
};

// The meaning of category `kategorie` of a variable action under `code`; none for a category the
// code does not list. SIA 260 files snow under one category whose values follow the site's
// altitude `hoehe` (m above sea level).
std::optional<Bedeutung> BedeutungDerKategorie(int code, int kategorie, double hoehe);

// The category of `code` for a meaning; none when the code has no such category (snow under
// SIA 260 only when `hoehe` lies on the meaning's side of 1000 m). DIN 18800 takes every
// variable action as its one category.
std::optional<int> KategorieDerBedeutung(int code, Bedeutung b, double hoehe);

// The code's name as the user reads it in messages ("EN 1990", "SIA 260" ...).
std::string NormText(int code);

}  // namespace lk
