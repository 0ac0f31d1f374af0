#pragma once
// The read-out of the result preview: the text of the value at the FE node
// under the cursor (model/knoten_am_punkt.h) that the 2D preview shows as tool
// tip (also the results chapter's read-out). The values are those of the
// picture (ergebnis_ansicht.h: the same basic-reinforcement reduction).

#include <string>

class CKelfData;
class CVistra2D;

namespace kelf::grafik {

struct ErgebnisAnsicht;

// The text for the tool tip at (x, y), "" where there is nothing to read there: off the slab (outside the
// model's extents with their margin, a point on their edge outside; outside every plate or in a hole,
// where no element holds the point), for a kind without read-out, a view that cannot be drawn, or result
// labels switched off (SchriftErgebnis). A tip left as it was would show the value of the last place
// read, or of another view, as if it stood here. By TypSchriftErgebnis: 0, 1 the value; 2 the unit;
// 3 name=value; 4 name and unit; 5 name=value unit; 6 value unit. On the combination extremum the
// reinforcement and soil-pressure names carry the governing combination, "as unten u [LK7]".
std::string ErgebnisTooltip(const CKelfData& model, const ErgebnisAnsicht& ansicht, double x, double y);

// Sets the preview graph's tool tip to that text.
void ShowErgebnisTooltip(CVistra2D& graph, const CKelfData& model, const ErgebnisAnsicht& ansicht, double x,
                         double y);

}  // namespace kelf::grafik
