#pragma once
// The tree control of the output chapter: a click on an item's check box is
// passed on to the chapter dialog after the tree has toggled the check.
//
// The click zone is the strip of 17 pixels left of the item's text rectangle
// (rect.left - 17 < x < rect.left), where the check box lies; a click on the
// text or further left (the expand button) calls nobody.

#include "platform/ui/tree_ctrl.h"

// What the tree needs of the output chapter dialog.
class CAusgabeTreeOwner {
public:
    virtual ~CAusgabeTreeOwner() = default;
    // Called after the item's check state changed; reads the new state itself.
    virtual void OnItemChecked(ui::HTREEITEM* item) = 0;
};

class CAusgabeTreeCtrl : public ui::TreeCtrl {
public:
    const char* GetRuntimeClassName() const override { return "CAusgabeTreeCtrl"; }

    // The output chapter dialog; not owned, set by the dialog that holds the tree.
    CAusgabeTreeOwner* owner = nullptr;

    // Width of the zone left of the text that counts as the check box.
    static constexpr int kCheckZone = 17;

protected:
    void OnLButtonDown(unsigned flags, ui::Point point) override;
};
