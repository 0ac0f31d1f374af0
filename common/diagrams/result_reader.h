#pragma once
// Reads the result diagrams of any module's position document: the root's "result" element
// with "message", "nNode", "nElem" and a tree of result definitions and folders of them.
//
// An element whose int "type" reads -1 is skipped with its children. Any other element is a
// definition when it carries "title", "dataLength" and "data" (or "poi"): its attributes are
// read in document order ("title"; "unit", where "-" means none; "bAbsolut"; "dataLength" n,
// which sizes the data to n points of zeros and, for 0, empties it and ends the reading of
// the element; "data" binary floats; "poi" binary ints, one per point; "lkNr"; "resType";
// "default" and "nDigits", default 2, whatever their place). A definition gets its extremes
// and, with resType -1, its zero crossings. An element that is not a definition is a folder:
// its children are read with its title path ("parent\title") as their parent path.
//
// Binary attributes longer than the data fill it and the rest is dropped; shorter ones leave
// zeros. A "dataLength" below 0 or above 10 million points makes the element a folder.

#include <string>
#include <vector>

#include "common/diagrams/result_diagram.h"
#include "platform/qxdom/qxdom.h"

namespace kelf::diagramm {

struct ResultSet {
    std::string message;
    int nodeCount = 0, elementCount = 0;
    std::vector<CResultDiagram> diagrams;
};

// Empty set when the document has no "result" element.
ResultSet ReadResults(QXDOM_HANDLE doc);

// One element (and, when it is a folder, its children) appended to `out`.
void ReadResultDiagram(QXDOM_HANDLE element, const std::string& parentPath, int nodeCount, int elementCount,
                       std::vector<CResultDiagram>& out);

}  // namespace kelf::diagramm
