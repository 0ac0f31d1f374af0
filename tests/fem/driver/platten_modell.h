#pragma once
// Test slabs: one rectangular plate a × b (m) with a regular nx × ny quad mesh, boundary lines
// 1 (y = 0), 2 (x = a), 3 (y = b), 4 (x = 0) with their edge codes, nodes numbered row by row.

#include <string>

#include "model/kelf_data.h"

namespace fem::test {

struct Platte {
    double a = 6.0, b = 6.0;
    int nx = 16, ny = 16;
    double E = 30000.0;  // MN/m²
    double nue = 0.3;
    double dickeCm = 20.0;

    // Plate stiffness D = E·h³ / (12·(1 − ν²)) in kNm.
    double D() const {
        const double h = dickeCm * 0.01;
        return E * 1000.0 * h * h * h / (12.0 * (1.0 - nue * nue));
    }
};

// Builds points, lines, the plate record and the mesh; one load case, combination entry 0 only.
void BaueRechteckplatte(CKelfData& model, const Platte& p);
// The same without the mesh, with a free interior point 5 at the centre and the element size
// a / nx, for the mesher.
void BaueRechteckplatteOhneNetz(CKelfData& model, const Platte& p);
// The node at (x, y) within 1e-6 m; −1 when there is none.
int KnotenBei(const CKelfData& model, double x, double y);

int KnotenNummer(const Platte& p, int i, int j);

void Linienlager(CKelfData& model, const std::string& linien, double vz, double rx, double ry);
void Punktlager(CKelfData& model, int knoten, double vz, double rx = 0.0, double ry = 0.0);
void Flaechenlast(CKelfData& model, int lastfall, double q);
void Punktlast(CKelfData& model, int lastfall, int knoten, double P);
// A 6 × 6 m plate of n × n elements, held rigidly along its four edges, under q (kN/m²) in load
// case 1: the smallest slab the driver's paths run through.
void BaueGelagertePlatte(CKelfData& model, int n, double q);
// Bedding kind `id` with modulus ks (kN/m³): node springs ks × tributary area.
void Bettung(CKelfData& model, int id, double ks);

// Σ of component c over the nodes for result slot s.
double Summe(const CKelfData& model, int slot, int komponente);

}  // namespace fem::test
