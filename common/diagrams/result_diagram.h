#pragma once
// A result diagram: one result curve of a position, values along a station axis, with its
// title, unit and number of label decimals; its extremes, zero crossings, axis ticks and
// its drawing into the 2D graph.
//
// Units: stations and values in the unit the producer wrote (stations are used as drawing x
// coordinates directly). Drawing: a value v stands at y(v) = offset + (max − v) · scale, so
// y(max) = offset and the value axis points to −y; the caller sets offset and scale.
//
// Points by type (floats per point): 0 pairs (station, value); 1 seven floats (not drawn);
// 2 triples (station, value 1, value 2) drawn as a band between the two curves; 3 triples
// (station, max, min) drawn as bars.

#include <string>
#include <vector>

class CVistra2D;

namespace kelf::diagramm {

// Floats per point of a diagram type; 0 for an unknown type.
int FloatsPerPoint(int type);

struct CResultDiagram {
    std::vector<float> data;
    std::vector<float> marks;  // stations with a station label and a vertical grid line
    std::vector<int> poi;      // one flag per point: non-zero labels its value
    float min = 1e10f, max = -1e10f;
    float minX = 0.0f, maxX = 0.0f;  // stations of the smallest and the largest value
    float offset = 0.0f;
    float scale = 1.0f;
    int labelsAtMin = 0;  // station labels and grid on the side of min (1) or of max (0)
    int titleBeside = 0;
    int showTitle = 1;
    int bAbsolut = 0;   // labels show absolute values
    int bNodeData = 0;  // the data length equals the document's node count
    double textAngle = 0.0;
    double mirror = 0.0;  // non-zero: value labels to the other side
    int type = 0;
    int isDefault = 0;  // the "default" attribute
    std::string title, path, unit;
    int lkNr = -1;
    int resType = -1;  // -1: zero crossings are inserted when read
    float textHeight = 0.0f;
    int nDigits = 3;
    int nTicks = 5;
    int fixedHeight = 0;

    int PointCount() const;
    float Station(int i) const;
    float Value(int i, int k = 0) const;  // k-th value of point i

    // min, max and their stations over the values; the range is widened to include zero;
    // minX and maxX join the marks. Type 1 keeps min and max.
    void CalcMinMax();
    // Type 0: zero crossings beyond ±0.0001 become points (with poi flag 0). Type 2: a band
    // whose curves differ on average by less than 1 % of the largest value collapses onto
    // the curve against zero (value 1 := 0 where it is ≥ 0, else value 2 := 0).
    void InsertZeroPoints();
    // Types 0, 2 and 3; a diagram without points draws nothing. Without poi flags the labels
    // at minX and maxX show the curve's own smallest and largest value.
    void Draw(CVistra2D& graph);
};

// Axis ticks between a and b: the step is the power of ten below |b − a|, halved while fewer
// than `count` steps fit; the ticks are the multiples of the step from a − step/2 to
// b + step/2 (they may lie just outside [a, b]). a = b (within 1e-8) gives { a }; b < a
// gives the ticks of [b, a]; non-finite ends give nothing; a count above 1000 counts as 1000.
void CalcAxisTicks(double a, double b, int count, std::vector<double>& out);

}  // namespace kelf::diagramm
