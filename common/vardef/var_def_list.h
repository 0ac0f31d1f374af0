#pragma once
// The preamble table of one position: an ordered list of owned rows
// (CVarDefEntry), some slots possibly empty, with the list's own variable table
// for the taken-over values.
//
// Visibility: UpdateVarTable chains the rows' tables so that a formula sees,
// through parents, every variable and sum defined above its row, the
// taken-over values and the global variables, and never a variable defined
// below. A sum row holds the sum of the variable, calculation and take-over
// rows since the last heading, text, picture or sketch row (or the top); sum
// rows themselves are not added.
//
// Document form: the element "vardef" below the position's "input" element
// (current layout version 1.1; the old layout without "version" is read, never
// written). Taken-over values are re-read from their source positions, files
// inside the project folder set with SetProjectFolder.
//
// Duplicated "vardef" elements: the first is read (with a warning) and only
// that one is ever replaced or removed by the writer; the others are kept.
//
// Messages: what reading and re-validating tell the user goes to `melde`, the
// sink of the position that owns the list; without one it is kept in
// `meldungen` for the caller to take. The list shows nothing itself.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/vardef/import_data.h"
#include "common/vardef/var_def_entry.h"
#include "foundation/expr/variable_table.h"
#include "platform/qxdom/qxdom.h"

class SubData;

class CVarDefList {
public:
    // The dialog of unavailable taken-over values: gets one line per value
    // that could not be re-read; the user may empty lines. Returns true for OK
    // (the rows of emptied lines are then removed), false for Cancel. Without
    // one the lines go to the list's messages as a warning and nothing is
    // removed.
    using UnavailableValuesDialog = std::function<bool(std::vector<std::string>& lines)>;

    CVarDefList();
    ~CVarDefList();
    CVarDefList(const CVarDefList&) = delete;
    CVarDefList& operator=(const CVarDefList&) = delete;

    // ---- rows ----
    int GetSize() const { return static_cast<int>(rows_.size()); }
    // The row at `index`, or null for an empty slot or an index out of range.
    CVarDefEntry* GetAt(int index) const;
    // Replaces the slot's row (the old one is deleted); out of range: nothing.
    void SetAt(int index, std::unique_ptr<CVarDefEntry> row);
    void Add(std::unique_ptr<CVarDefEntry> row) { rows_.push_back(std::move(row)); }
    // Inserts before `index` (clamped to 0..size).
    void InsertAt(int index, std::unique_ptr<CVarDefEntry> row);
    // Removes and deletes the slot; out of range: nothing.
    void RemoveAt(int index);
    // Moves the row at `from` to `to`, the rows between keeping their order;
    // out of range: nothing.
    void Move(int from, int to);
    // Outside 0..size-1 or same kind: nothing; otherwise a new row of the kind
    // (null for an unknown kind) replaces the old one, whose content is lost.
    void SetEntryType(int index, int kind);
    // Shrinking deletes the rows beyond n; growing adds empty slots.
    void SetSize(int n);
    // Deletes every row; bPageBreak and warned become 0.
    void RemoveAll();

    // ---- document ----
    // Reads the "vardef" child of `input` into the (emptied) list, then
    // re-reads every taken-over value from its source.
    void ReadData(QXDOM_HANDLE input);
    // The old layout ("numOfVars", "var" children) of one "vardef" element.
    void ReadDataOld(QXDOM_HANDLE vardef);
    void WriteData(QXDOM_HANDLE input) const;
    // Exported variable and sum rows as "value" children of `exports`; a
    // "value" child with the same "desc" is replaced.
    void WriteExports(QXDOM_HANDLE exports) const;

    // ---- variables ----
    void UpdateVarTable();
    // Runs UpdateVarTable, then fills the four arrays (emptied first).
    void GetVariables(std::vector<std::string>& names, std::vector<std::string>& descriptions,
                      std::vector<std::string>& units, std::vector<double>& values, bool onlyExported);
    // One message per variable or calculation row whose formula gives no finite number against the
    // rows above it (as UpdateVarTable chains them): the row, the text and the reason
    // ("Variable q: \"abc\" lässt sich nicht auswerten ('abc' nicht definiert)"). A name defined
    // only further down (a formula that would refer to itself through another row) is said so.
    // Runs UpdateVarTable first; empty when every row evaluates.
    std::vector<std::string> NichtAuswertbar();
    // The same for the formula `text` typed into the row at `index` (a row at the end: after every
    // row); empty when it evaluates. The list is not changed.
    std::string NichtAuswertbar(int index, const std::string& text);

    // Copies of the taken-over values in list order.
    void GetWertUebernahmen(std::vector<ImportData>& records) const;
    // Re-reads every taken-over value, reports the unavailable ones once
    // (ReportUnavailableValues), then runs UpdateVarTable.
    void CheckWertUebernahmen();
    // When some taken-over values are not current, the list has not warned yet
    // and the host setting "bLTWarning" (default 1) is on: warns once through
    // the dialog of unavailable values. Returns true when the dialog was shown.
    bool ReportUnavailableValues();
    // True when some taken-over value's last re-validation failed.
    bool HasUnavailableValues() const;

    CVariableTable& GetVarTable() { return table_; }
    // The folder set last, or the one the owner's folder source gives.
    std::filesystem::path GetProjectFolder() const {
        return folderSource_ ? folderSource_() : projectFolder_;
    }
    void SetProjectFolder(std::filesystem::path folder) { projectFolder_ = std::move(folder); }
    // The owner names its project folder at the time of use (it follows the owner's document).
    void SetProjectFolderSource(std::function<std::filesystem::path()> source) {
        folderSource_ = std::move(source);
    }

    // The dialog of unavailable values (null: none, the lines become a
    // message).
    static void SetUnavailableValuesDialog(UnavailableValuesDialog dialog);

    std::int32_t bPageBreak = 0;
    std::int32_t warned = 0;
    SubData* calcDocument = nullptr;  // not owned; set by the position data
    MeldungsSenke melde;
    std::vector<PositionsMeldung> meldungen;

private:
    // Hands the message to `melde`, or keeps it in `meldungen`.
    void Melde(PositionsMeldung meldung);
    // Points every row's formula and table at the rows above it again, without
    // evaluating: after a row was removed or moved no formula may keep
    // pointing at a table that is gone.
    void Rechain();

    std::vector<std::unique_ptr<CVarDefEntry>> rows_;
    CVariableTable table_;
    std::filesystem::path projectFolder_;
    std::function<std::filesystem::path()> folderSource_;
};
