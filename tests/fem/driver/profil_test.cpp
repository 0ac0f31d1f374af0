// A profile the assembly cannot fill stops the run with its message: the plate is never solved
// with elements left out of the stiffness.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <span>
#include <string>

#include "fem/driver/fem_berechnen.h"
#include "platform/ui/message_service.h"
#include "tests/fem/driver/fem_lauf.h"
#include "tests/fem/driver/platten_modell.h"

namespace fem::test {
namespace {

bool Gemeldet(const FemLauf& lauf, const std::string& teil) {
    const auto& r = lauf.Meldungen();
    return std::any_of(r.begin(), r.end(),
                       [&](const auto& m) { return m.text.find(teil) != std::string::npos; });
}

TEST(Profil, DamagedProfileStopsTheRunWithItsMessage) {
    struct Fall {
        const char* name;
        std::function<void(std::span<std::int32_t>)> schaden;  // on MAXA(1) … MAXA(NEQ + 1)
        std::string meldung;                                   // "" = the element of the last node
    };
    const Fall faelle[] = {
        // Still a well-formed profile, but the last column holds its diagonal only: the element of
        // the last node couples rows above it and must be refused, not dropped.
        {"Spalte gekuerzt", [](std::span<std::int32_t> m) { m[m.size() - 1] = m[m.size() - 2] + 1; }, ""},
        // Column 1 without its diagonal: the whole-profile check catches it before any element.
        {"Profil fehlerhaft", [](std::span<std::int32_t> m) { m[1] = m[0]; },
         "Das Profil der Steifigkeitsmatrix ist fehlerhaft"},
    };
    for (const bool iterativ : {false, true}) {
        for (const auto& fall : faelle) {
            SCOPED_TRACE(std::string(fall.name) + (iterativ ? " iterativ" : " linear"));
            ui::ScopedScriptedMessages boxes;
            CKelfData model;
            BaueGelagertePlatte(model, 2, 10.0);
            if (iterativ) model.Drillweich = 1;
            bool bemessen = false;
            FemNachlauf nachlauf;
            nachlauf.BemessungLinear = [&](const FemTeile&, Diagnosen&) { bemessen = true; };
            nachlauf.BemessungIterativ = [&](const FemTeile&, const FemUngueltig&, Diagnosen&) {
                bemessen = true;
            };
            FemLauf lauf;
            lauf.Kontext().ProfilHaken = fall.schaden;

            EXPECT_EQ(lauf(model, nachlauf), kFemAbbruch);
            const std::string erwartet =
                fall.meldung.empty() ? "Das FE-Element " + std::to_string(model.FEElemente.back().Nummer) +
                                           " (Platte 1) passt nicht in das Profil"
                                     : fall.meldung;
            EXPECT_TRUE(Gemeldet(lauf, erwartet)) << erwartet;
            EXPECT_FALSE(bemessen);
            EXPECT_EQ(Summe(model, 0, 0), 0.0);  // no deflection stored
        }
    }
}

// The element matrices are computed side by side and the first refused element in element order is
// named, whichever thread met it, on either solver: here two elements in different blocks of work
// are turned clockwise.
TEST(Profil, TheFirstDegenerateElementInItsOrderIsNamed) {
    for (const FemLoeser loeser : {FemLoeser::Profil, FemLoeser::Sparse}) {
        for (const bool iterativ : {false, true}) {
            SCOPED_TRACE(std::string(loeser == FemLoeser::Sparse ? "sparse" : "profil") +
                         (iterativ ? " iterativ" : " linear"));
            ui::ScopedScriptedMessages boxes;
            CKelfData model;
            BaueGelagertePlatte(model, 24, 10.0);
            if (iterativ) model.Drillweich = 1;
            for (const std::size_t k : {std::size_t{500}, std::size_t{10}})
                for (auto* liste : {&model.FEElemente, &model.FEElementeVernetzt})
                    std::reverse((*liste)[k].Knoten.begin(), (*liste)[k].Knoten.end());
            FemOptionen optionen;
            optionen.Loeser = loeser;

            FemLauf lauf;
            EXPECT_EQ(lauf(model, FemNachlauf{}, optionen), kFemAbbruch);
            const auto element = [&](std::size_t k) {
                return "Das FE-Element " + std::to_string(model.FEElemente[k].Nummer) +
                       " (Platte 1) ist entartet";
            };
            EXPECT_TRUE(Gemeldet(lauf, element(10))) << element(10);
            EXPECT_FALSE(Gemeldet(lauf, element(500)));
            EXPECT_EQ(Summe(model, 0, 0), 0.0);
        }
    }
}

}  // namespace
}  // namespace fem::test
