#pragma once
// CKelfDXFLinie: a line of the imported background drawing between two of its
// points (list positions in the model's drawing-point list).

#include <cstdint>

#include "model/kelf_dxf_punkt.h"
#include "model/kelf_list.h"

struct CKelfDXFLinie {
    std::int32_t DXFLinienNummer = 0;
    CKelfListPos<CKelfDXFPunkt> StartDXFPunkt;
    CKelfListPos<CKelfDXFPunkt> EndDXFPunkt;
    std::int32_t DXFLinienColor = 0;
};
