#pragma once
// The crack computation of a laying-area node with the design library.
//
// Moments: mxx, myy, mxy of the case (kNm/m, positive puts the bottom face in
// tension) become design moments per reinforcement direction u, v (angles of
// the plate, degrees from x) by the normal-moment rule: the sagging moment
// loads the bottom face, the hogging one the top face.
//
// Per face and direction, with the prescribed bars of the area (bar index into
// the material's bar list, whose names are the diameters in mm, the list the
// reinforcement dialog offers; spacing in mm) and the plate's thickness and
// bar-axis distances (Cux, Cuy bottom, Cox, Coy top; cm):
//  - the crack width (design/crack/rissbreite.h): EN 1992-1-1 7.3.4 for EC2
//    with the recommended values and the French and British annexes; DIN 1045-1
//    11.2.4 and the German annex with their sr,max; fct,eff = fctm of the grade,
//    Ecm of the grade, Es of the steel; allowed 0.2, 0.3, 0.4 mm by class;
//    a face in tension without bars has no finite width and fails;
//  - the crack reinforcement a_s,riss and the largest admissible bar diameter
//    and spacing of the code's tables (the slab design's minimum reinforcement), which
//    the report prints; a face without tension gets 0 there.
// SIA 262 limits cracks by the steel stress of its requirement classes and
// gives no width: its faces compare that crack reinforcement with the
// provided one (both cm²/m).
//
// Both faces are of kind 3 (both directions examined). An area laid with welded
// meshes (type 1), or with a bar that is not in the bar list, is not computed.

#include <memory>
#include <string>
#include <vector>

#include "design/plate/flaechenbemessung.h"
#include "evaluation/riss_nachweis.h"

namespace design {
class MaterialQuelle;
}

namespace kelf::nachweise {

class BibliotheksRissRechner : public IRissRechner {
public:
    explicit BibliotheksRissRechner(const design::MaterialQuelle& material);
    bool Rechne(const RissEingabe& e, std::array<RissSeite, 2>& seiten) override;

private:
    const design::MaterialQuelle& material_;
    // The calculator's own design object and work pool: nothing of another caller's designs.
    std::unique_ptr<design::CFLAECHENBEMESSUNG> platte_;
    std::vector<double> pool_;
};

}  // namespace kelf::nachweise
