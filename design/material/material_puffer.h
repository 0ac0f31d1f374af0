#pragma once
// A material source read once: every concrete and steel a design code lists, every record those
// lists name and the bar list are fetched from the underlying source when the buffer is built,
// and answered from memory afterwards. The node design asks for the same few records millions of
// times per calculation; the database behind the source rebuilds them on every question.
//
// After construction the buffer is not changed, so any number of threads may read it at once. A
// question the buffer cannot answer (a code it was not built for) goes to the underlying source,
// one caller at a time, and is not remembered. Units are those of the records
// (material_kennwerte.h).

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "design/material/material_kennwerte.h"

namespace design {

class MaterialPuffer : public MaterialQuelle {
public:
    // Reads the lists and records of the design codes `normen` (BemNorm values; unassigned codes
    // are skipped) and the bar list from `quelle`, which must outlive the buffer.
    MaterialPuffer(const MaterialQuelle& quelle, std::span<const int> normen);

    std::vector<std::string> BetonNamen(std::string_view listenNorm) const override;
    std::vector<std::string> StahlNamen(std::string_view listenNorm) const override;
    std::optional<BetonKennwerte> Beton(std::string_view abrufNorm, std::string_view name) const override;
    std::optional<StahlKennwerte> Stahl(std::string_view abrufNorm, std::string_view name) const override;
    std::vector<StabKennwerte> Stabliste() const override { return staebe_; }

    // Questions that went to the underlying source after construction, for tests.
    int Durchgereicht() const;

    // Number of this buffer, never given to another one in the process (from 1 on). The buffer
    // does not change after construction, so values derived from it may be kept under it.
    std::uint64_t Kennung() const { return kennung_; }

private:
    using Schluessel = std::pair<std::string, std::string>;  // norm name, material name
    // Orders keys and (norm, name) pairs of string views alike, so that a question builds no key.
    struct Vergleich {
        using is_transparent = void;
        bool operator()(const auto& a, const auto& b) const {
            const std::string_view a1 = a.first, a2 = a.second, b1 = b.first, b2 = b.second;
            return a1 < b1 || (a1 == b1 && a2 < b2);
        }
    };

    const MaterialQuelle& quelle_;
    std::map<std::string, std::vector<std::string>, std::less<>> betonNamen_, stahlNamen_;
    std::map<Schluessel, std::optional<BetonKennwerte>, Vergleich> betone_;
    std::map<Schluessel, std::optional<StahlKennwerte>, Vergleich> staehle_;
    std::vector<StabKennwerte> staebe_;
    std::uint64_t kennung_ = 0;
    mutable std::mutex durchreichen_;
    mutable int durchgereicht_ = 0;
};

}  // namespace design
