#pragma once
// The attribute walkers of the document library (platform/qxdom/attr_fields.h)
// with one more kind: Formel, a CFormulaValue stored with its formula (see
// WriteFormulaValue / CFormulaValue::ReadDom).

#include "foundation/expr/formula_value.h"
#include "platform/qxdom/attr_fields.h"

class FormulaAttrWriter : public qxdom::AttrWriter {
public:
    using AttrWriter::AttrWriter;
    void Formel(const char* name, const CFormulaValue& v) { WriteFormulaValue(element(), name, v); }
};

class FormulaAttrReader : public qxdom::AttrReader {
public:
    using AttrReader::AttrReader;
    void Formel(const char* name, CFormulaValue& v) { v.ReadDom(element(), name); }
};
