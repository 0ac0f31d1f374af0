#pragma once
// One annotation of a position: a text attribute of the "annotations"
// element that a module asks to be kept. The integer's meaning is the module's.

#include <string>

struct CAnnotation {
    int id = 0;
    std::string name;
    std::string value;
};
