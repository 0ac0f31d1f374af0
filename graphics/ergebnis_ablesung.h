#pragma once
// The read-out of the result preview: the text of the value at the FE node
// under the cursor (model/knoten_am_punkt.h) that the 2D preview shows as tool
// tip (also the results chapter's read-out). The values are those of the
// picture (ergebnis_ansicht.h: the same basic-reinforcement reduction).

#include <optional>
#include <string>

class CKelfData;
class CVistra2D;

namespace kelf::grafik {

struct ErgebnisAnsicht;

// The text for the tool tip at (x, y): "" outside the model's extents (with
// margin; a point on their edge is outside); nothing (leave the tool tip as it
// is) without a node there, for a kind without read-out, a view that cannot be
// drawn, or result labels switched off (SchriftErgebnis). By TypSchriftErgebnis:
// 0, 1 the value; 2 the unit; 3 name=value; 4 name and unit; 5 name=value unit;
// 6 value unit. On the combination extremum the reinforcement and soil-pressure
// names carry the governing combination, "as unten u [LK7]".
std::optional<std::string> ErgebnisTooltip(const CKelfData& model, const ErgebnisAnsicht& ansicht, double x,
                                           double y);

// Sets the preview graph's tool tip to that text; leaves it as it is where the text says nothing.
void ShowErgebnisTooltip(CVistra2D& graph, const CKelfData& model, const ErgebnisAnsicht& ansicht, double x,
                         double y);

}  // namespace kelf::grafik
