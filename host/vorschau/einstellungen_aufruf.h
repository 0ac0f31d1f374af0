#pragma once
// How the preview's pages open the display-settings sheet: on the model, with
// the parent window, the page to show first (0 symbols, 1 labels, 2 results)
// and the caption; true when the sheet ended with OK. The module lends the
// control-values chapter's sheet; without one the pages open nothing.

#include <functional>
#include <string>

class CKelfData;
namespace ui {
class Window;
}

namespace kelf::vorschau {

using EinstellungenAufruf = std::function<bool(CKelfData&, ui::Window*, int seite, const std::string& titel)>;

}  // namespace kelf::vorschau
