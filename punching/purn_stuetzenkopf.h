#pragma once
// RechneDma: the depths over the column and, with a column-head strengthening,
// the critical sections outside and inside it (cm). Reads the inputs of the
// working record and writes its calculation values (hm, hmi, hma, dri, dra, Dx,
// Dy, Dxbem, Dybem, Dxnutz, Dynutz, Rkopf1, Rkopf2, Abstandsfaktor, FallPruef,
// kopfStatus); gives the same values on every run for the same inputs. A
// strengthening with Hs ≤ 0 is dropped (StuV becomes 0 in the working record).
// A strengthening on a column type other than a rectangular or circular
// interior column is refused: the status says so (also kept in
// werte.kopfStatus) and the values stand as without a strengthening; the caller
// reports it once per point. With an open trace it writes the sections it
// found there (numbers with two decimals, decimal point).

#include "punching/purn_daten.h"
#include "punching/purn_hilfen.h"
#include "punching/purn_status.h"

PurnStatus RechneDma(CPurnDaten& fall, PurnTrace* trace = nullptr);
