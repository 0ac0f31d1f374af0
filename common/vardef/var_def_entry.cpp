/*
 * Copies, reads and writes the content of the preamble table's rows, one class for each kind. Each
 * ReadData and WriteData first runs the base version for the shared attributes and then handles
 * its own under the same attribute names, so the two must be changed together. Copy takes over
 * content only from a row of the same kind. Variable tables are neither copied nor stored here:
 * the list that owns the rows connects and fills them. CreateVarDefEntry turns a stored kind
 * number into an empty row, which ReadData then fills.
 */
#include "common/vardef/var_def_entry.h"

namespace {

// A picture of a variable definition is a file the engineer placed: tens of megabytes are far more
// than a page shows, and a small packed attribute could stand for gigabytes. A larger one is named
// and not unpacked.
constexpr std::size_t kMaxBildBytes = std::size_t{64} << 20;

// Asks for the length before fetching the data, so that an oversized picture is never held in
// memory. Exactly 64 MB is still read. The shift by 20 turns bytes into whole megabytes for the
// message: 104857600 bytes are shown as 100 MB. A refused picture gives an empty vector, just like
// one without data.
std::vector<std::uint8_t> ReadBinary(QXDOM_HANDLE element, std::string_view name,
                                     const MeldungsSenke& melde) {
    if (const std::size_t groesse = QXDOM_GetBinDataLength(element, name); groesse > kMaxBildBytes) {
        melde({MeldungsArt::Warnung, "Das Bild einer Variablendefinition ('" + std::string(name) +
                                         "') ist zu groß (" + std::to_string(groesse >> 20) +
                                         " MB, höchstens " + std::to_string(kMaxBildBytes >> 20) +
                                         " MB) und wird nicht gelesen."});
        return {};
    }
    return QXDOM_GetBinDataVector(element, name);
}

// A copied formula keeps the variable table of the row it is copied into:
// the other row's table belongs to another place in the chain.
void CopyKeepingTable(CFormulaValue& target, const CFormulaValue& source) {
    // The pointer is taken before the assignment and put back after it, so the result does not
    // depend on what the assignment does with the table.
    CVariableTable* table = target.GetVariableTable();
    target = source;
    target.SetVariableTable(table);
}

// data() of an empty vector may or may not be null, so the empty case passes a definite null with
// length 0.
void WriteBinary(QXDOM_HANDLE element, std::string_view name, const std::vector<std::uint8_t>& bytes) {
    QXDOM_SetBinData(element, name, bytes.size(), bytes.empty() ? nullptr : bytes.data(), 1);
}

}  // namespace

// A differing type is only reported. kind_ stays as the class set it, so WriteData later stores
// the row's own kind and not the number found here.
void CVarDefEntry::ReadData(QXDOM_HANDLE element, const MeldungsSenke& melde) {
    if (QXDOM_GetInt(element, "type") != kind_)
        melde({MeldungsArt::Meldung, "Wrong class type in CVarDefEntry::ReadData"});
    format = QXDOM_GetInt(element, "format");
    textHeight = QXDOM_GetInt(element, "textHeight");
    // The default matches that of a new row, so an entry without this attribute shows two decimals
    // and not zero.
    digits = QXDOM_GetIntWithDefault(element, "digits", kVarDefDefaultDigits);
}

void CVarDefEntry::WriteData(QXDOM_HANDLE element) const {
    QXDOM_SetInt(element, "type", kind_);
    QXDOM_SetInt(element, "format", format);
    QXDOM_SetInt(element, "textHeight", textHeight);
    QXDOM_SetInt(element, "digits", digits);
}

// ---- kind 0 ----

void CVarDefVariable::Copy(const CVarDefEntry& other) {
    // The cast gives null for a row of another kind, which leaves this row untouched. The row's
    // own table is not copied; it keeps the old name and value until the list's UpdateVarTable
    // fills it again.
    const auto* row = dynamic_cast<const CVarDefVariable*>(&other);
    if (row == nullptr || row == this) return;
    desc = row->desc;
    varName = row->varName;
    unit = row->unit;
    CopyKeepingTable(value, row->value);
    bExported = row->bExported;
}

void CVarDefVariable::ReadData(QXDOM_HANDLE element, const MeldungsSenke& melde) {
    CVarDefEntry::ReadData(element, melde);
    desc = QXDOM_GetString(element, "desc");
    varName = QXDOM_GetString(element, "varName");
    // Reads the formula only. The table in which its names are looked up is set by the list, so
    // the value should not be asked for before the list has chained its rows.
    value.ReadDom(element, "val");
    unit = QXDOM_GetString(element, "unit");
    bExported = QXDOM_GetInt(element, "bExported");
}

void CVarDefVariable::WriteData(QXDOM_HANDLE element) const {
    CVarDefEntry::WriteData(element);
    QXDOM_SetString(element, "desc", desc);
    QXDOM_SetString(element, "varName", varName);
    WriteFormulaValue(element, "val", value);
    QXDOM_SetString(element, "unit", unit);
    QXDOM_SetInt(element, "bExported", bExported);
}

// ---- kind 1 ----

void CVarDefUeberschrift::Copy(const CVarDefEntry& other) {
    // Needs no check for copying onto itself, since assigning a string to itself changes nothing.
    if (const auto* row = dynamic_cast<const CVarDefUeberschrift*>(&other)) title = row->title;
}

void CVarDefUeberschrift::ReadData(QXDOM_HANDLE element, const MeldungsSenke& melde) {
    CVarDefEntry::ReadData(element, melde);
    title = QXDOM_GetString(element, "title");
}

void CVarDefUeberschrift::WriteData(QXDOM_HANDLE element) const {
    CVarDefEntry::WriteData(element);
    QXDOM_SetString(element, "title", title);
}

// ---- kind 2 ----

void CVarDefBerechnung::Copy(const CVarDefEntry& other) {
    const auto* row = dynamic_cast<const CVarDefBerechnung*>(&other);
    if (row == nullptr || row == this) return;
    desc = row->desc;
    unit = row->unit;
    // Both rows may stand at different places of the list, so this formula goes on looking up
    // names from its own place.
    CopyKeepingTable(value, row->value);
}

void CVarDefBerechnung::ReadData(QXDOM_HANDLE element, const MeldungsSenke& melde) {
    CVarDefEntry::ReadData(element, melde);
    desc = QXDOM_GetString(element, "desc");
    value.ReadDom(element, "val");
    unit = QXDOM_GetString(element, "unit");
}

void CVarDefBerechnung::WriteData(QXDOM_HANDLE element) const {
    CVarDefEntry::WriteData(element);
    QXDOM_SetString(element, "desc", desc);
    WriteFormulaValue(element, "val", value);
    QXDOM_SetString(element, "unit", unit);
}

// ---- kind 3 ----

void CVarDefText::Copy(const CVarDefEntry& other) {
    if (const auto* row = dynamic_cast<const CVarDefText*>(&other)) text = row->text;
}

void CVarDefText::ReadData(QXDOM_HANDLE element, const MeldungsSenke& melde) {
    CVarDefEntry::ReadData(element, melde);
    text = QXDOM_GetString(element, "text");
}

void CVarDefText::WriteData(QXDOM_HANDLE element) const {
    CVarDefEntry::WriteData(element);
    QXDOM_SetString(element, "text", text);
}

// ---- kind 4 ----

void CVarDefAbbildung::Copy(const CVarDefEntry& other) {
    const auto* row = dynamic_cast<const CVarDefAbbildung*>(&other);
    if (row == nullptr || row == this) return;
    fileName = row->fileName;
    // The bytes are duplicated, so each row owns its picture and may outlive the row it was copied
    // from.
    fileBuffer = row->fileBuffer;
    dWidth = row->dWidth;
    dHeight = row->dHeight;
}

void CVarDefAbbildung::ReadData(QXDOM_HANDLE element, const MeldungsSenke& melde) {
    CVarDefEntry::ReadData(element, melde);
    // An empty buffer can also mean that the picture was refused for its size; name and dimensions
    // are read in either case.
    fileBuffer = ReadBinary(element, "fileBuffer", melde);
    fileName = QXDOM_GetString(element, "fileName");
    dWidth = QXDOM_GetDouble(element, "dWidth");
    dHeight = QXDOM_GetDouble(element, "dHeight");
}

void CVarDefAbbildung::WriteData(QXDOM_HANDLE element) const {
    CVarDefEntry::WriteData(element);
    WriteBinary(element, "fileBuffer", fileBuffer);
    QXDOM_SetString(element, "fileName", fileName);
    QXDOM_SetDouble(element, "dWidth", dWidth);
    QXDOM_SetDouble(element, "dHeight", dHeight);
}

// ---- kind 5 ----

void CVarDefSkizze::Copy(const CVarDefEntry& other) {
    const auto* row = dynamic_cast<const CVarDefSkizze*>(&other);
    if (row == nullptr || row == this) return;
    // Unlike the picture row, a sketch has no file name, so the bytes and the two sizes are its
    // whole content.
    fileBuffer = row->fileBuffer;
    dWidth = row->dWidth;
    dHeight = row->dHeight;
}

void CVarDefSkizze::ReadData(QXDOM_HANDLE element, const MeldungsSenke& melde) {
    CVarDefEntry::ReadData(element, melde);
    fileBuffer = ReadBinary(element, "fileBuffer", melde);
    dWidth = QXDOM_GetDouble(element, "dWidth");
    dHeight = QXDOM_GetDouble(element, "dHeight");
}

void CVarDefSkizze::WriteData(QXDOM_HANDLE element) const {
    CVarDefEntry::WriteData(element);
    WriteBinary(element, "fileBuffer", fileBuffer);
    QXDOM_SetDouble(element, "dWidth", dWidth);
    QXDOM_SetDouble(element, "dHeight", dHeight);
}

// ---- kind 6 ----

void CVarDefWertUebernahme::Copy(const CVarDefEntry& other) {
    // The assignment of ImportData leaves the error text out, so GetFehlerText goes on reporting
    // this row's own last update and not that of the source row.
    if (const auto* row = dynamic_cast<const CVarDefWertUebernahme*>(&other)) data = row->data;
}

void CVarDefWertUebernahme::ReadData(QXDOM_HANDLE element, const MeldungsSenke& melde) {
    CVarDefEntry::ReadData(element, melde);
    // Restores the number and unit as last saved. The source position is not opened here; the
    // list's ReadData does that once its rows are in place.
    data.ReadData(element);
}

void CVarDefWertUebernahme::WriteData(QXDOM_HANDLE element) const {
    CVarDefEntry::WriteData(element);
    data.WriteData(element);
}

// ---- kind 7 ----

void CVarDefSummeTabelle::Copy(const CVarDefEntry& other) {
    const auto* row = dynamic_cast<const CVarDefSummeTabelle*>(&other);
    if (row == nullptr || row == this) return;
    desc = row->desc;
    varName = row->varName;
    unit = row->unit;
    bExported = row->bExported;
    // Takes over the last computed sum, which holds only until the next UpdateVarTable: that adds
    // up the rows above this one at its new place.
    value = row->value;
}

void CVarDefSummeTabelle::ReadData(QXDOM_HANDLE element, const MeldungsSenke& melde) {
    CVarDefEntry::ReadData(element, melde);
    desc = QXDOM_GetString(element, "desc");
    varName = QXDOM_GetString(element, "varName");
    unit = QXDOM_GetString(element, "unit");
    // A plain number and not a formula, because the sum is computed from the rows above. The
    // stored one serves until UpdateVarTable runs.
    value = QXDOM_GetDouble(element, "val");
    bExported = QXDOM_GetInt(element, "bExported");
}

void CVarDefSummeTabelle::WriteData(QXDOM_HANDLE element) const {
    CVarDefEntry::WriteData(element);
    QXDOM_SetString(element, "desc", desc);
    QXDOM_SetString(element, "varName", varName);
    QXDOM_SetString(element, "unit", unit);
    QXDOM_SetDouble(element, "val", value);
    QXDOM_SetInt(element, "bExported", bExported);
}

std::unique_ptr<CVarDefEntry> CreateVarDefEntry(int kind) {
    switch (kind) {
        case kVarDefVariable:
            return std::make_unique<CVarDefVariable>();
        case kVarDefUeberschrift:
            return std::make_unique<CVarDefUeberschrift>();
        case kVarDefBerechnung:
            return std::make_unique<CVarDefBerechnung>();
        case kVarDefText:
            return std::make_unique<CVarDefText>();
        case kVarDefAbbildung:
            return std::make_unique<CVarDefAbbildung>();
        case kVarDefSkizze:
            return std::make_unique<CVarDefSkizze>();
        case kVarDefWertUebernahme:
            return std::make_unique<CVarDefWertUebernahme>();
        case kVarDefSummeTabelle:
            return std::make_unique<CVarDefSummeTabelle>();
        // Also reached for kVarDefNone. The list keeps the null as an empty slot, so its code must
        // expect rows that are null.
        default:
            return nullptr;
    }
}
