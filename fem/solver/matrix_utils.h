#pragma once
// Vector and dense-matrix helpers of the finite-element core on the work pools (positions from
// 1, see work_pool.h). Dense matrices lie column by column: entry (r, c), both from 0, of a
// matrix with m rows at S lies at S + r + c·m. Packed element matrices hold the upper triangle
// row by row: (1,1) … (1,n), (2,2) … (n,n). With n DOFs per node, node k (from 0) owns the DOFs
// n·k+1 … n·k+n. Every routine returns 0, or kPoolGrenze when its arrays leave the pools.

#include <cstdio>

#include "fem/solver/work_pool.h"

namespace fem {

// Operation codes of VektorOperation, with a = s · source(k).
enum VektorOp : int {
    kSetzen = 0,        // dest = a
    kTauschen = 1,      // dest = a, source = old dest
    kAddieren = 2,      // dest += a
    kSubtrahieren = 4,  // dest −= a
    kUmkehren = 8,      // dest = a − dest
    kKehrwert = 16,     // dest = s / source
};

// Trace print of an m × n section into `f` (none: nothing): kind 0 ints from the int pool, 1
// doubles from the double pool.
int DruckeMatrix(WorkPools& pools, std::FILE* f, const char* titel, int S, int m, int n, int art);
int VektorOperation(WorkPools& pools, int S, int sStep, int D, int dStep, int n, double s, int op);
int KopiereVektor(WorkPools& pools, int von, int nach, int n);
int FuelleVektor(WorkPools& pools, int start, int step, int n, double wert);
double Skalarprodukt(WorkPools& pools, int a, int aStep, int b, int bStep, int n);
// C (m × p) op= op(A)·B; A is m × k, or k × m read transposed (transponiert 1); B is k × p.
int MatrixProdukt(WorkPools& pools, int A, int B, int C, int m, int p, int k, int op, int transponiert,
                  int scratch);
// K := Tᵀ·K·T, n × n, scratch n·n.
int TransformiereMatrix(WorkPools& pools, int T, int K, int n, int scratch);
int KopiereTeilmatrix(WorkPools& pools, int quelle, int zeilen, int spalten, int ziel, int zielZeilen,
                      int zeilenVersatz, int spaltenVersatz, int op, int vertauscht);
int SetzeEinheitsmatrix(WorkPools& pools, int S, int n);
// E := upper triangle of the full n × n matrix F, row by row.
int PackeElementmatrix(WorkPools& pools, int F, int E, int n);
// L(i·n + j) = n·node(i) + j, j = 1 … n, for the node list at P (int pool).
int RechneLmVektor(WorkPools& pools, int L, int P, int knoten, int n);
// mode ≠ 0: g(L(i)) += b(i); mode 0: b(i) = g(L(i)); i = 1 … n. DOFs ≤ 0 are skipped.
int VerteileLokalGlobal(WorkPools& pools, int L, int b, int n, int g, int mode);
// Principal values of the plane tensor (xx, yy, xy) at i into (first, second, angle in rad) at j;
// the first value acts in the direction rotated by the angle (−π/4 … π/4) from x.
int RechneHauptwerte(WorkPools& pools, int i, int j);
int Vorzeichen(int wert);
int VorzeichenReal(double wert);

}  // namespace fem
