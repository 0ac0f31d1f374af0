#pragma once
// The input tool bar of the preview's 2D page as the screen shows it: the page keeps its tools as data
// (their commands, tips and enabling states), the screen draws them as a row of flat buttons along the
// page's top edge, above the graph.

#include <vector>

#include "platform/ui_qt/host_services.h"

namespace kelf::vorschau {
class CKelfPreviewDlg2D;
}

// The buttons of the page's tool bar in its order, the separators as gaps; each with its short face,
// its tip, its place in the page (layer pixels) and whether it is usable and the running tool now.
std::vector<ui_qt::HostServices::ToolButton> VorschauWerkzeugKnoepfe(
    kelf::vorschau::CKelfPreviewDlg2D& seite);
