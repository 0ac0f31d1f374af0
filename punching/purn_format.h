#pragma once
// Formats the punching library's printf-style texts locale-independently (a
// decimal point whatever the process locale). Understands %d, %s, %c (an int
// argument), %% and %.Nf / %.Nlf; the arguments are taken in order. Each text passes the
// translation call first, so a translation keeps its placeholders in order.

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

using PurnArg = std::variant<int, double, std::string_view>;

std::string PurnFormat(std::string_view format, std::initializer_list<PurnArg> args);

// The checks' texts: translated (category "Vomo Ausgabe", module
// "morv_o_purn_lib", class tag "Du1045"), then formatted.
std::string PurnText(std::string_view deutsch, std::initializer_list<PurnArg> args = {});
