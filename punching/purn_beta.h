#pragma once
// The default load-increase factor β of a punching point by design code
// (`BemV`) and column type (`Fall`): the one table every check and the
// geometry grid use, so a load with `Lfakt` 0 and the grid show one value.
//
// EC2 6.4.3(6) Fig. 6.21N, French and British annex: interior 1.15 (walls with
// the interior columns), edge 1.4, corner 1.5. German annex (NA.6.4.3(6)):
// interior 1.10, edge 1.4, corner 1.5, wall corner 1.20, wall end 1.35.
// DIN 1045-1 10.5.3: 1.05 / 1.4 / 1.5 / 1.20 / 1.35. SIA 262 4.3.6.2 reduces the
// perimeter by ke = 0.90 / 0.70 / 0.65, taken here as β = 1/ke rounded up:
// 1.11 / 1.43 / 1.54, walls as DIN 1045-1. DIN 1045 (1988) 22.5: 1.0 for
// columns, 1.5 for walls. NaN for an unknown code or column type.

namespace purn {

double BetaStandard(int bemV, int fall);

// The same as the grid's load factor in percent: (β − 1)·100.
double LastErhoehungProzent(int bemV, int fall);

// The default load factor a point is given (percent): LastErhoehungProzent without the residue of
// binary fractions (1.15 gives 14.999…), 0 for an unknown pair.
double StandardErhoehung(int bemV, int fall);

}  // namespace purn
