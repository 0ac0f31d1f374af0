#pragma once
// CSystemDialogAnbindung: the system chapter's dialogs for the model's editing
// operations. The edit gesture of the graphic input splits a line at the point
// the split-line dialog returns and opens the plate-parameter dialog on a
// plate; the model asks for both through IKelfAnbindung, and this user answers
// with the chapter's own dialogs. The chapter's registration makes it a
// standard user of every model while the module is loaded.
//
// Coordinates in m. The plate-parameter dialog edits the model's own record of
// the plate (found by its number): it stores on OK only, so Cancel changes
// nothing.

#include "model/kelf_anbindung.h"

namespace kelf::system {

class CSystemDialogAnbindung : public IKelfAnbindung {
public:
    bool LinieTeilenDialog(int linie, double x1, double y1, double x2, double y2, double& x,
                           double& y) override;
    void PlattenParameterDialog(CKelfData& model, const CKelfRegion& platte) override;
};

}  // namespace kelf::system
