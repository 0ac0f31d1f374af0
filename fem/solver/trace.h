#pragma once
// Trace output of the finite-element core: one process-wide file handle and a switch. A
// calculation sets the handle to none at its start, so it writes no trace unless a developer
// opens one. The handle is not owned here.

#include <cstdio>

namespace fem {

std::FILE* TraceDatei();
void SetzeTraceDatei(std::FILE* datei);
bool TraceSchalter();
void SetzeTraceSchalter(bool an);

}  // namespace fem
