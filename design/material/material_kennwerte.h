#pragma once
// Property records of concretes, reinforcing steels and reinforcing bars as the
// material database holds them, and the source that lists and fetches them.
//
// Units are those of the database: strengths and moduli in N/mm², strains in per
// mille with compressive strains negative, bar areas in cm². A property that the
// database does not hold stays 0; the material functions reject records whose
// missing values would make a design value meaningless (see material_gesetze.h).
//
// `MaterialQuelle` is the seam to the material database: the database adapter
// implements it; `MaterialTabelle` is an in-memory implementation that callers
// and tests fill from published tables.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace design {

// One concrete. DIN 1045 (1988) uses beta_r, E, epsilon_d, epsilon_u; the other
// codes use fck ... gamma_ca; SIA 262 also tau_cd.
struct BetonKennwerte {
    std::string name;
    double beta_r = 0.0;       // "beta_r"  design strength DIN 1045 (1988) [N/mm²]
    double E = 0.0;            // "E"       modulus DIN 1045 (1988) [N/mm²]
    double epsilon_d = 0.0;    // "epsilon_d" peak strain DIN 1045 (1988) [‰, < 0]
    double epsilon_u = 0.0;    // "epsilon_u" ultimate strain DIN 1045 (1988) [‰, < 0]
    double fck = 0.0;          // "fck" [N/mm²]
    double fctm = 0.0;         // "fctm" [N/mm²]
    double Ecm = 0.0;          // "Ecm" [N/mm²]
    double epsilon_c2 = 0.0;   // "epsilon_c2" [‰, < 0]
    double epsilon_c2u = 0.0;  // "epsilon_c2u" [‰, < 0]
    double gamma_cg = 0.0;     // "gamma_cg" partial factor, persistent and transient situation
    double gamma_ca = 0.0;     // "gamma_ca" partial factor, accidental situation
    double tau_cd = 0.0;       // "tau_cd" SIA 262 shear strength [N/mm²]
};

// One reinforcing steel.
struct StahlKennwerte {
    std::string name;
    double beta_s = 0.0;        // "beta_s" yield strength DIN 1045 (1988) [N/mm²]
    double E = 0.0;             // "E" [N/mm²]
    double epsilon_szul = 0.0;  // "epsilon_szul" ultimate design strain [‰, > 0]
    double fyk = 0.0;           // "fyk" [N/mm²]
    double gamma_sg = 0.0;      // "gamma_sg" persistent and transient situation
    double gamma_sa = 0.0;      // "gamma_sa" accidental situation
    double epsilon_yd = 0.0;    // "epsilon_yd" SIA 262 design yield strain [‰, > 0]
};

// One reinforcing bar of the bar list; its name is the diameter in mm ("6", "8", ...).
struct StabKennwerte {
    std::string name;
    double As = 0.0;  // "As" cross-section area [cm²]
};

class MaterialQuelle {
public:
    virtual ~MaterialQuelle() = default;
    // Names in database priority order under a list norm name (NormListenName).
    virtual std::vector<std::string> BetonNamen(std::string_view listenNorm) const = 0;
    virtual std::vector<std::string> StahlNamen(std::string_view listenNorm) const = 0;
    // One record under a fetch norm name (NormAbrufName); nullopt when absent.
    virtual std::optional<BetonKennwerte> Beton(std::string_view abrufNorm, std::string_view name) const = 0;
    virtual std::optional<StahlKennwerte> Stahl(std::string_view abrufNorm, std::string_view name) const = 0;
    // The bar list "DIN 488" (every code), in priority order.
    virtual std::vector<StabKennwerte> Stabliste() const = 0;
};

// In-memory material source. Records are filed under a norm name; the same name
// serves listing and fetching, so a code whose list and fetch names differ
// (DIN 1045-1) is filed under both by the BemNorm overloads.
class MaterialTabelle : public MaterialQuelle {
public:
    void FuegeBetonHinzu(std::string norm, BetonKennwerte beton);
    void FuegeStahlHinzu(std::string norm, StahlKennwerte stahl);
    // Files the record under the list name and, where different, the fetch name of the code.
    void FuegeBetonHinzu(int bemNorm, const BetonKennwerte& beton);
    void FuegeStahlHinzu(int bemNorm, const StahlKennwerte& stahl);
    void FuegeStabHinzu(StabKennwerte stab) { staebe_.push_back(std::move(stab)); }

    std::vector<std::string> BetonNamen(std::string_view listenNorm) const override;
    std::vector<std::string> StahlNamen(std::string_view listenNorm) const override;
    std::optional<BetonKennwerte> Beton(std::string_view abrufNorm, std::string_view name) const override;
    std::optional<StahlKennwerte> Stahl(std::string_view abrufNorm, std::string_view name) const override;
    std::vector<StabKennwerte> Stabliste() const override { return staebe_; }

private:
    std::map<std::string, std::vector<BetonKennwerte>, std::less<>> betone_;
    std::map<std::string, std::vector<StahlKennwerte>, std::less<>> staehle_;
    std::vector<StabKennwerte> staebe_;
};

}  // namespace design
