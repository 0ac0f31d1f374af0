#pragma once
// CKelfDlgAbfrage: the question whether a region whose lines have just closed
// is a plate ("Platte", OK, the default) or a hole ("Loch", Cancel).

#include "platform/ui/dialog.h"

namespace kelf::system {

class CKelfDlgAbfrage : public ui::Dialog {
public:
    static constexpr int IDD = 2029;
    explicit CKelfDlgAbfrage(ui::Window* parent = nullptr);
    const char* GetRuntimeClassName() const override { return "CKelfDlgAbfrage"; }
};

}  // namespace kelf::system
