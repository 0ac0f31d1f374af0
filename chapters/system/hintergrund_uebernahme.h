#pragma once
// The background drawing read from its exchange file goes into the model.

#include "chapters/system/hintergrund_datei.h"

class CKelfData;

namespace kelf::system {

// Replaces the model's background points and lines by the drawing: numbers
// 1, 2, ... in file order, object ids of the background point type, the
// colour of each record. Coordinates in m.
void UebernimmHintergrund(CKelfData& model, const Hintergrund& zeichnung);

}  // namespace kelf::system
