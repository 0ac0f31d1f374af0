#pragma once
// The pieces of the support diagrams, shared by the 2D and the 3D result views
// so that both show the same values with the same labels.
//
// Per support-line record: kinds 14-16 the averaged shape of the line
// (gemittelte_reaktion.h: one piece for the constant form, two for the
// triangle, three for the trapezoid); kinds 8-13 one piece per pair of
// neighbouring nodes, with the node values. Positions in m; values in kN, kNm,
// kN/m or kNm/m as the kind shows them. Label mode: 1 e1 at P1, 2 e2 at P2,
// 3 both, 4 e2 at the middle, 0 none. Kinds 8-13 label a line's first and last
// node, the nodes where the running length passes the label spacing, and the
// node of the line's largest magnitude. A record whose model line or nodes are
// missing, or that has no valid average, gives no piece.

#include <span>
#include <utility>
#include <vector>

class CKelfData;

namespace kelf::grafik {

struct ErgebnisAnsicht;

struct LagerStueck {
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    double e1 = 0.0, e2 = 0.0;
    int modus = 0;
    bool letztes = false;     // last node-pair piece of its line (kinds 8-13)
    double winkelGrad = 0.0;  // direction of the support line
};

struct LagerStuecke {
    double bezugswert = 0.0;  // largest magnitude drawn (averaged peaks, line values or node extremes)
    // Every value prints as zero with the model's decimals: the reference is 0, so no piece has a height.
    bool null = false;
    std::vector<LagerStueck> stuecke;
};

// The places a support picture has labelled: a node two support lines share (a corner) or a point
// support on a line is labelled once, by the first piece or node that names it.
class LagerBeschriftung {
public:
    // The label mode of a piece less the ends labelled before (4, the middle, stays); marks its ends.
    int Modus(const LagerStueck& stueck, int modus);
    // Whether the place is still free; marks it.
    bool Frei(double x, double y);

private:
    std::vector<std::pair<double, double>> orte_;
};

// `werte`: the kind's value per FE node (ergebnis_ansicht.h Knotenwerte).
LagerStuecke BerechneLagerStuecke(const CKelfData& model, const ErgebnisAnsicht& ansicht,
                                  std::span<const double> werte);

}  // namespace kelf::grafik
