#pragma once
// Test slabs for the steps after the solution: one rectangular plate [x0, x0 + a] × [y0, y0 + b] with
// a regular nx × ny quad mesh, nodes row by row, boundary lines 1 (bottom), 2 (right), 3 (top),
// 4 (left) with their edge codes, and a result array of the model's cases (all 0.0).

#include <string>
#include <vector>

#include "model/kelf_data.h"

namespace fem::postproc::test {

struct Gitter {
    double x0 = 0.0, y0 = 0.0, a = 4.0, b = 2.0;
    int nx = 4, ny = 2;
    double dickeCm = 20.0;
    double deckungCm = 3.0;  // distance of the reinforcement centroid from each face
    double E = 33000.0;      // MN/m²
    double nue = 0.2;
    int lastfaelle = 1;
    int kollektive = 1;  // combination entries, entry 0 included
};

void BauePlatte(CKelfData& model, const Gitter& g);
int Knoten(const Gitter& g, int i, int j);  // node at column i, row j
// A straight line between two mesh nodes along a grid row or column, with edge codes on every
// element edge on it (both neighbouring elements).
void InnereLinie(CKelfData& model, const Gitter& g, int nummer, int i0, int j0, int i1, int j1);
// Splits the nodes of grid row j as the mesh import does along a supported line: the elements of
// row j (above the line) get copies of their two lower nodes, appended in the order met, sharing the
// original's degrees of freedom. Returns the copies' numbers for columns 0 … nx.
std::vector<int> TeileZeile(CKelfData& model, const Gitter& g, int j);
void Linienlager(CKelfData& model, const std::string& linien);
void Flaechenlast(CKelfData& model, int lastfall, double q);  // kN/m² on plate 1
// Bedding of kind `id` with modulus ks (kN/m³): node springs ks × tributary area.
void Bettung(CKelfData& model, int id, double ks);
// Allocates the result array for the model's node, load-case and combination counts.
void ErgebnisAnlegen(CKelfData& model);

}  // namespace fem::postproc::test
