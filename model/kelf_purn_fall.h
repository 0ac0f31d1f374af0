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
#include <optional>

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

    // Where the case's point lies (x, y in m) and the slab thickness there (cm), for the drawings;
    // nothing when the record holds no finite position. The column's cross-section when the case
    // knows it (a wall's end, a column of no size: none), so that the pictures draw it as it is.
    enum class Stuetze { Unbekannt, Rechteck, Kreis };
    struct Ort {
        double x = 0.0;
        double y = 0.0;
        double dickeCm = 0.0;
        Stuetze stuetze = Stuetze::Unbekannt;
        double breiteXCm = 0.0;  // the rectangle's side along x, the circle's diameter
        double breiteYCm = 0.0;  // the rectangle's side along y
    };
    virtual std::optional<Ort> Zeichenort() const { return std::nullopt; }

    // The case takes the slab's design code (the design library's index, `bemNorm`), as a new point
    // does; true when that changed it. A case kept as stored has no code of its own to change.
    virtual bool FolgeNorm(int bemNorm) {
        (void)bemNorm;
        return false;
    }
};
