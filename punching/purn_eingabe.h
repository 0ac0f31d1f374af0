#pragma once
// PruefeEingaben: whether a punching case can be calculated at all. Refuses,
// naming the field: a case stored with more loads or openings than the record
// holds; `Fall` outside 0 to 8, `Lage` outside 0 to 3, `BemV` outside its list;
// a non-finite value; a negative size (thickness, covers, column, head,
// reinforcement, edge distances, spans, opening extents); a column without
// width (Dst), a rectangular column without thickness (Bst); a mean effective
// depth hm = D − (Dboksi + Dboeta)/2 of 0 or less; an opening without a
// defined angle (see RechneAussparungen).

#include "punching/purn_daten.h"
#include "punching/purn_status.h"

PurnStatus PruefeEingaben(const CPurnDaten& fall);
