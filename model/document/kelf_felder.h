#pragma once
// Attribute lists of the slab's records, walked in both directions (internal
// to model/document): the attribute walkers of the document library with
// formulas (foundation/expr/formula_fields.h) and the kinds of the slab's
// document added.
// A record's attributes are named once, in a function template
// `XFelder(Io&& io, R& record)`; writing walks it with a FeldSchreiber over a
// const record, reading with a FeldLeser over a record to fill.
//
// Added kinds: Doubles / Int32s (binary arrays; the ...WennDa forms write an
// empty array not at all, as the result elements do).

#include <cstdint>
#include <vector>

#include "foundation/expr/formula_fields.h"
#include "model/document/kelf_dom.h"

namespace kelf::doc {

class FeldSchreiber : public FormulaAttrWriter {
public:
    using FormulaAttrWriter::FormulaAttrWriter;
    void Doubles(const char* name, const std::vector<double>& v) { dom::SetDoubleArray(element(), name, v); }
    void Int32s(const char* name, const std::vector<std::int32_t>& v) {
        dom::SetInt32Array(element(), name, v);
    }
    void DoublesWennDa(const char* name, const std::vector<double>& v) {
        if (!v.empty()) Doubles(name, v);
    }
    void Int32sWennDa(const char* name, const std::vector<std::int32_t>& v) {
        if (!v.empty()) Int32s(name, v);
    }
};

// Reads with the sink of the position being read: a binary array with a broken length is reported
// there.
class FeldLeser : public FormulaAttrReader {
public:
    FeldLeser(QXDOM_HANDLE e, const MeldungsSenke& melde) : FormulaAttrReader(e), melde_(melde) {}
    void Doubles(const char* name, std::vector<double>& v) {
        v = dom::GetDoubleArray(element(), name, melde_);
    }
    void Int32s(const char* name, std::vector<std::int32_t>& v) {
        v = dom::GetInt32Array(element(), name, melde_);
    }
    void DoublesWennDa(const char* name, std::vector<double>& v) { Doubles(name, v); }
    void Int32sWennDa(const char* name, std::vector<std::int32_t>& v) { Int32s(name, v); }

private:
    const MeldungsSenke& melde_;
};

}  // namespace kelf::doc
