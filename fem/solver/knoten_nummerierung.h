#pragma once
// Node renumbering for a small profile of the stiffness matrix (reverse Cuthill–McKee trials),
// on the int pool of the caller's work pools.
//
// Neighbour table of N nodes at T: T+i holds the neighbour count of node i (from 0), T+i+k·N
// (k = 1 …) its k-th neighbour. The renumbering needs T + (D+5)·N positions (D = largest count).
// Result of NummeriereKnoten: T+o holds the new number of old node o, T+N+l the old node of new
// number l. A graph of several parts is numbered part by part (each trial continues from the next
// unnumbered node with the fewest neighbours); nodes without neighbours get the numbers after
// all others, in their order. When no trial beats the incoming numbering, it is kept.

#include <vector>

#include "fem/solver/work_pool.h"

namespace fem {

// Adds the node pairs of `anzahlElemente` elements (node table at K, `knotenJeElement` entries
// per element, node numbers from 0) to the table at T. A start maximum ≤ 0 clears the counts
// first. Returns the largest count (at least the start maximum), −2 / −3 when the earlier /
// later node of a pair lies outside 0 … N−1, kPoolGrenze when the table does not fit.
int RechneNachbarn(WorkPools& pools, int N, int K, int anzahlElemente, int knotenJeElement, int T,
                   int startMaximum);

// Column order of the renumbering for the neighbour counts `anzahl` (each 0 … D): the nodes with
// neighbours in ascending count, then those without. It is the order of a selection sort that
// exchanges the first column of the smallest count into each slot and swaps a column without
// neighbours with the last column of the range still open; O(N log N).
std::vector<int> SpaltenOrdnung(const std::vector<int>& anzahl, int D);

// New numbering from the table at T with largest count D; `versuche` breadth-first trials,
// criterion > 0 minimises the profile, ≤ 0 the band. The trials run on up to `threads` threads
// (0: every core); the numbering is the same for any count. Returns 0 or kPoolGrenze.
int NummeriereKnoten(WorkPools& pools, int T, int D, int N, int versuche, int kriterium, int threads = 0);

}  // namespace fem
