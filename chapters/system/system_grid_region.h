#pragma once
// The regions table of the system chapter: number and line list of every
// plate and hole of the slab. A new region is typed into the input row with
// its number and its lines ("1,2,3,4"); its lines learn that they bound it,
// and once its lines form a closed chain the user says whether it is a plate
// (whose parameters are asked at once) or a hole. A hole that lies in no
// plate is refused and removed again. An existing row renumbers its region;
// its line list is not edited here.
//
// A refused input row keeps what the user typed (number and line list) when
// the chapter rebuilds the table to show the message, so it can be corrected.
//
// A region whose list names a line that no longer exists is kept and marked
// not closed: the table never deletes a region on its own.
//
// A third column, read-only, tells what each row is: "Platte", "Loch" or
// "offen" (its lines form no closed chain, so it is neither yet).

#include <optional>
#include <string>
#include <utility>

#include "chapters/system/system_grid.h"

struct CKelfRegion;

namespace kelf::system {

class CKelfDlgSystemGridRegion : public SystemGrid {
public:
    // The messages of this table are translated under the lines table's name.
    CKelfDlgSystemGridRegion() : SystemGrid(3, "CKelfDlgSystemGridLinie") {}
    const char* GetRuntimeClassName() const override { return "CKelfDlgSystemGridRegion"; }

    void InitGrid() override;
    void OnCellEdited(int row, int col, int type) override;
    void InitRow(int row) override;
    void OnContextMenuCommand(int row, int col, int id) override;
    void ExchangeModel(bool save) override;

    static constexpr int kArt = 2;

private:
    std::string Art(const CKelfRegion& r) const;
    // The third column of every region row, after the plate-or-hole question.
    void ZeigeArten();
    // false: the row was refused and no region made.
    bool NeueRegion(int nummer, const std::string& liste);
    // Judges every region on its own lines; asks plate or hole for a region
    // that has become closed.
    void Schlusspruefung();
    void PlatteOderLoch(CKelfRegion& region);

    // Number and line list of a refused input row, put back by the next rebuild.
    std::optional<std::pair<std::string, std::string>> m_abgelehnt;
};

}  // namespace kelf::system
