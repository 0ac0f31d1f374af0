#pragma once
// Warning sink of the drawings: a drawing never asks the user anything; what it
// cannot draw it skips and reports once through the caller's sink (the preview
// shows it in its status line, the report collects it). An empty sink drops it.

#include <functional>
#include <string>

namespace kelf::grafik {

using WarnungsSenke = std::function<void(const std::string&)>;

}  // namespace kelf::grafik
