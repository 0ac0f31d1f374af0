#pragma once
// Texts of the finite-element core: translated with the core's class name and filled. The core
// adds them to the run's list of diagnostics (fem_diagnose.h); what follows is the caller's
// decision.

#include <string>
#include <string_view>

namespace fem {

// The translated text (format strings are translated before they are filled).
std::string FemText(std::string_view text);
// printf-style filling of a translated format with ints and C strings only: the texts of the
// core carry no floating-point values, so no locale enters.
std::string FemFormat(const std::string& format, int a);
std::string FemFormat(const std::string& format, int a, int b);
std::string FemFormat(const std::string& format, const char* s);
std::string FemFormat(const std::string& format, int a, const char* s);
// "FE-Knoten k (x = …, y = … m), Freiheitsgrad w|βx|βy" for a DOF number from 1 of nodes with
// coordinates x, y (m); numbers written locale-independently.
std::string FemFreiheitsgradOrt(int dof, double x, double y);

}  // namespace fem
