#pragma once
// How a typed grid tells the user that a number cell refused what was typed ("1O ist keine Zahl.
// Bitte ändern"): the grids show nothing themselves; the module installs a display (a message box)
// once as it is loaded. Without one the cell still refuses the text and keeps its value.

#include <functional>
#include <string>

void SetTypedCellRefusalDisplay(std::function<void(const std::string& text)> display);
