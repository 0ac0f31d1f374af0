// Degrees of freedom without stiffness: the driver names the nodes once per run, and leaves out
// the copies split off along a line, whose DOFs are never assembled by design.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "fem/driver/fem_berechnen.h"
#include "platform/ui/message_service.h"
#include "tests/fem/driver/fem_lauf.h"
#include "tests/fem/driver/platten_modell.h"

namespace fem::test {
namespace {

int MeldungenMit(const fem::FemLauf& lauf, const std::string& teil) {
    const auto& r = lauf.Meldungen();
    return static_cast<int>(std::count_if(
        r.begin(), r.end(), [&](const auto& m) { return m.text.find(teil) != std::string::npos; }));
}

// A 4 × 4 plate on line supports with one node that no element uses (node 25) and a copy of node
// 12 split off from it (node 26, DOF node 12) that no element uses either.
void PlatteMitLosemKnoten(CKelfData& model, const Platte& p) {
    BaueRechteckplatte(model, p);
    CKelfFEKnoten lose;
    lose.Nummer = lose.DOFKnoten = 25;
    lose.RegionsNummer = 1;
    lose.x = lose.y = 1.0;
    model.FEKnoten.push_back(lose);
    CKelfFEKnoten kopie = model.FEKnoten[12];
    kopie.Nummer = 26;
    kopie.DOFKnoten = 12;
    model.FEKnoten.push_back(kopie);
    Linienlager(model, "1,2,3,4", -1.0, 0.0, 0.0);
    Flaechenlast(model, 1, 10.0);
}

TEST(OhneSteifigkeit, NodesAreNamedOncePerRunOnBothPaths) {
    for (const bool iterativ : {false, true}) {  // linear path; iterative path with several factorisations
        SCOPED_TRACE(iterativ);
        ui::ScopedScriptedMessages boxes;
        CKelfData model;
        Platte p;
        p.nx = p.ny = 4;
        PlatteMitLosemKnoten(model, p);
        if (iterativ) {
            // Torsion-soft: the corners lift off the edge supports, so the passes meet several
            // support states.
            model.Drillweich = 1;
            model.Kollektive.push_back({"1,35*(1)", "", 1});
        }
        FemLauf lauf;
        EXPECT_EQ(lauf(model), kFemFertig);
        if (iterativ) {
            EXPECT_GT(lauf.Zeiten().Zerlegungen, 1);
        }
        EXPECT_EQ(MeldungenMit(lauf, "ohne Steifigkeit"), 1);
        EXPECT_EQ(MeldungenMit(lauf, "FE-Knoten 25:"),
                  1);  // the loose node alone; its split-off neighbour not
    }
}

TEST(OhneSteifigkeit, ConnectedMeshGivesNoMessage) {
    ui::ScopedScriptedMessages boxes;
    CKelfData model;
    BaueGelagertePlatte(model, 4, 10.0);
    FemLauf lauf;
    EXPECT_EQ(lauf(model), kFemFertig);
    EXPECT_EQ(MeldungenMit(lauf, "ohne Steifigkeit"), 0);
}

}  // namespace
}  // namespace fem::test
