#pragma once
// The material databases as the design library's material source: concretes of
// "Beton" / "Normalbeton", reinforcing steels of "Stahl" / "Betonstahl" and the
// bar list of "Bewehrung" / "Betonstahl" / "DIN 488", read through a CMateHandler.
//
// Lists keep the database's positions (an empty slot stays an empty name), since
// the design library picks materials by list index. A property the database does
// not hold reads as 0, as the design library expects.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design/material/material_kennwerte.h"

class CMateHandler;
class CMateObjekt;

// Fill a design record from a material of the database.
design::BetonKennwerte BetonKennwerteAus(const std::string& name, const CMateObjekt& material);
design::StahlKennwerte StahlKennwerteAus(const std::string& name, const CMateObjekt& material);

class CMateQuelle : public design::MaterialQuelle {
public:
    explicit CMateQuelle(CMateHandler& handler) : handler_(&handler) {}

    std::vector<std::string> BetonNamen(std::string_view listenNorm) const override;
    std::vector<std::string> StahlNamen(std::string_view listenNorm) const override;
    std::optional<design::BetonKennwerte> Beton(std::string_view abrufNorm,
                                                std::string_view name) const override;
    std::optional<design::StahlKennwerte> Stahl(std::string_view abrufNorm,
                                                std::string_view name) const override;
    std::vector<design::StabKennwerte> Stabliste() const override;

private:
    CMateHandler* handler_;
};
