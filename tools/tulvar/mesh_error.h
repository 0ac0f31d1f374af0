// Error of the mesher as the calculation reads it from "mesh.err": the
// mesher's error number and a message text in German. Number 0 means no error.
#pragma once

#include <string>
#include <string_view>

namespace kelf::tulvar {

// Error numbers of the mesher that this program reports. The texts are fixed by
// the error-number table the calculation translates; the calculation shows the
// message line of "mesh.err" as it is.
namespace err {
inline constexpr int kNodeOnEdge = 1;          // interior point on an input line
inline constexpr int kTooManyNodes = 4;        // element size too small for the slab
inline constexpr int kNodeExists = 5;          // two points at one position, point number twice
inline constexpr int kEdgeExists = 8;          // line number twice
inline constexpr int kSameNodeBothEnds = 10;   // line from a point to itself
inline constexpr int kRegionExists = 12;       // region or hole number twice
inline constexpr int kWrongRegionIndex = 15;   // unknown plate number
inline constexpr int kWrongEdgeIndex = 16;     // unknown line, or a line number without an edge code
inline constexpr int kEdgeTwiceInRegion = 17;  // boundary lists a line twice
inline constexpr int kEdgeInManyRegions = 18;  // line on more than two region boundaries
inline constexpr int kFewerThanThree = 20;     // boundary with fewer than 3 lines
inline constexpr int kEdgeWithNode = 21;       // line names an unknown point
inline constexpr int kEdgeInRegionWrong = 24;  // overlapping regions, hole outside its plate
inline constexpr int kNotCounterClockwise = 26;
inline constexpr int kEdgesCross = 27;
inline constexpr int kRegionNotClosed = 28;
inline constexpr int kLinkListsWrong = 30;  // mesh failed its own conformity check
inline constexpr int kUserInput = 39;       // element size, interior point outside every plate
inline constexpr int kInputFile = 41;       // malformed file
inline constexpr int kCannotOpenFile = 45;
inline constexpr int kNoRegion = 46;
inline constexpr int kWrongKeyLetter = 47;
inline constexpr int kEdgeNotInRegion = 53;  // interior line outside its plate or in a hole
inline constexpr int kBadAngle = 64;         // no strictly convex quadrilateral mesh found
inline constexpr int kInternal = 100;        // mesh generation failed or the program stopped
}  // namespace err

struct MeshError {
    int number = 0;
    std::string detail;  // what and where, appended to the table text

    bool failed() const { return number != 0; }
    static MeshError none() { return {}; }
};

// Table text of an error number; empty for numbers this program never reports.
std::string_view meshErrorText(int number);

// Contents of "mesh.err": "Fehler <number>\n<table text>[: <detail>]\n".
std::string formatErrorFile(const MeshError& error);

}  // namespace kelf::tulvar
