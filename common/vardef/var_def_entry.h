#pragma once
// The rows of a position's preamble table ("Vortexttabelle").
//
// CVarDefEntry is the base of the eight row kinds; its kind is fixed by the
// class (a bare base has kind -1 and is never used alone). Every row carries a
// format (bit flags: 1 bold, 2 italic, 4 underlined, 8 centred, 16 right,
// 32 justified), the decimals shown for its value (0..6, default 2) and a text
// height in points (0 = standard).
//
// A row is written as the attributes of one "entry" element: the base
// attributes "type", "format", "textHeight", "digits", then its own. Values
// carry the unit their unit text names; picture sizes are in cm.
//
// The variable and sum rows each own a variable table that holds exactly their
// own variable; the list (CVarDefList::UpdateVarTable) chains these tables so
// that a row sees the variables of the rows above it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/position/positions_meldung.h"
#include "common/vardef/import_data.h"
#include "foundation/expr/formula_value.h"
#include "foundation/expr/variable_table.h"
#include "platform/qxdom/qxdom.h"

enum VarDefKind : int {
    kVarDefNone = -1,
    kVarDefVariable = 0,
    kVarDefUeberschrift = 1,
    kVarDefBerechnung = 2,
    kVarDefText = 3,
    kVarDefAbbildung = 4,
    kVarDefSkizze = 5,
    kVarDefWertUebernahme = 6,
    kVarDefSummeTabelle = 7,
};

inline constexpr std::int32_t kVarDefDefaultDigits = 2;

class CVarDefEntry {
public:
    virtual ~CVarDefEntry() = default;
    CVarDefEntry(const CVarDefEntry&) = delete;
    CVarDefEntry& operator=(const CVarDefEntry&) = delete;

    int GetKind() const { return kind_; }

    // Copies the kind-specific content of a row of the same kind; a row of
    // another kind changes nothing. Format, digits and text height stay.
    virtual void Copy(const CVarDefEntry& other) { (void)other; }
    // The base attributes, then the row's own. A "type" other than the row's
    // kind is told to `melde` ("Wrong class type in CVarDefEntry::ReadData")
    // and reading goes on with the attributes found.
    virtual void ReadData(QXDOM_HANDLE element, const MeldungsSenke& melde);
    virtual void WriteData(QXDOM_HANDLE element) const;
    // The error text of the row's last re-validation; empty for every kind but
    // the take-over row.
    virtual std::string GetFehlerText() const { return {}; }

    std::int32_t format = 0;
    std::int32_t digits = kVarDefDefaultDigits;
    std::int32_t textHeight = 0;

protected:
    explicit CVarDefEntry(int kind) : kind_(kind) {}

private:
    int kind_;
};

// Kind 0: a named variable defined by a formula.
class CVarDefVariable : public CVarDefEntry {
public:
    CVarDefVariable() : CVarDefEntry(kVarDefVariable) {}
    void Copy(const CVarDefEntry& other) override;
    void ReadData(QXDOM_HANDLE element, const MeldungsSenke& melde) override;
    void WriteData(QXDOM_HANDLE element) const override;

    std::string desc;
    std::string varName;
    std::string unit;
    CFormulaValue value;
    CVariableTable table;
    std::int32_t bExported = 0;
};

// Kind 1: a heading; it ends a group of summed rows.
class CVarDefUeberschrift : public CVarDefEntry {
public:
    CVarDefUeberschrift() : CVarDefEntry(kVarDefUeberschrift) {}
    void Copy(const CVarDefEntry& other) override;
    void ReadData(QXDOM_HANDLE element, const MeldungsSenke& melde) override;
    void WriteData(QXDOM_HANDLE element) const override;

    std::string title;
};

// Kind 2: a calculation shown with its result; it defines no variable.
class CVarDefBerechnung : public CVarDefEntry {
public:
    CVarDefBerechnung() : CVarDefEntry(kVarDefBerechnung) {}
    void Copy(const CVarDefEntry& other) override;
    void ReadData(QXDOM_HANDLE element, const MeldungsSenke& melde) override;
    void WriteData(QXDOM_HANDLE element) const override;

    std::string desc;
    std::string unit;
    CFormulaValue value;
};

// Kind 3: free text.
class CVarDefText : public CVarDefEntry {
public:
    CVarDefText() : CVarDefEntry(kVarDefText) {}
    void Copy(const CVarDefEntry& other) override;
    void ReadData(QXDOM_HANDLE element, const MeldungsSenke& melde) override;
    void WriteData(QXDOM_HANDLE element) const override;

    std::string text;
};

// Kind 4: a picture file kept in the document; width and height in cm.
class CVarDefAbbildung : public CVarDefEntry {
public:
    CVarDefAbbildung() : CVarDefEntry(kVarDefAbbildung) {}
    void Copy(const CVarDefEntry& other) override;
    void ReadData(QXDOM_HANDLE element, const MeldungsSenke& melde) override;
    void WriteData(QXDOM_HANDLE element) const override;

    std::string fileName;
    std::vector<std::uint8_t> fileBuffer;
    double dWidth = 0.0;
    double dHeight = 0.0;
};

// Kind 5: a sketch (an EMF picture) kept in the document; sizes in cm.
class CVarDefSkizze : public CVarDefEntry {
public:
    CVarDefSkizze() : CVarDefEntry(kVarDefSkizze) {}
    void Copy(const CVarDefEntry& other) override;
    void ReadData(QXDOM_HANDLE element, const MeldungsSenke& melde) override;
    void WriteData(QXDOM_HANDLE element) const override;

    std::vector<std::uint8_t> fileBuffer;
    double dWidth = 0.0;
    double dHeight = 0.0;
};

// Kind 6: a value taken over from another position. Reading the row does not
// re-read the source; the list does that with its project folder.
class CVarDefWertUebernahme : public CVarDefEntry {
public:
    CVarDefWertUebernahme() : CVarDefEntry(kVarDefWertUebernahme) {}
    void Copy(const CVarDefEntry& other) override;
    void ReadData(QXDOM_HANDLE element, const MeldungsSenke& melde) override;
    void WriteData(QXDOM_HANDLE element) const override;
    std::string GetFehlerText() const override { return data.error; }

    ImportData data;
};

// Kind 7: the running sum of the variable, calculation and take-over rows
// since the last heading, text, picture or sketch row.
class CVarDefSummeTabelle : public CVarDefEntry {
public:
    CVarDefSummeTabelle() : CVarDefEntry(kVarDefSummeTabelle) {}
    void Copy(const CVarDefEntry& other) override;
    void ReadData(QXDOM_HANDLE element, const MeldungsSenke& melde) override;
    void WriteData(QXDOM_HANDLE element) const override;

    std::string desc;
    std::string varName;
    std::string unit;
    std::int32_t bExported = 0;
    double value = 0.0;  // the last computed sum
    CVariableTable table;
};

// A new row of the kind with default fields; null for any other kind.
std::unique_ptr<CVarDefEntry> CreateVarDefEntry(int kind);
