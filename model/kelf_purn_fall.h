#pragma once
// IKelfPurnFall: one punching-shear case of the slab as the model sees it. The
// model stores the cases, copies them, binds their formula values to the
// position's variable table and moves them in and out of the position
// document; the record itself (its inputs, results and document form) belongs
// to the punching library, which implements this interface when it joins.
//
// Document form: one element "PurnDaten" per case. WriteData writes the case's
// input (geometry, materials, loads, openings, identifiers) and its result
// text, never calculated values: those exist only while a case is calculated,
// and a case read back is calculated afresh.

#include <memory>

#include "platform/qxdom/qxdom.h"

class CVariableTable;

class IKelfPurnFall {
public:
    virtual ~IKelfPurnFall() = default;
    virtual std::unique_ptr<IKelfPurnFall> Clone() const = 0;
    // Binds every formula value of the case to the table.
    virtual void BindVariables(CVariableTable& table) = 0;
    // Writes the case into its (new, empty) "PurnDaten" element.
    virtual void WriteData(QXDOM_HANDLE element) const = 0;
    // Reads the case from its "PurnDaten" element.
    virtual void ReadData(QXDOM_HANDLE element) = 0;
};
