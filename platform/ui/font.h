#pragma once
// A font as a value: face, height, weight and style bytes.
//
// Height follows the usual convention: negative = character height in pixels,
// positive = cell height in pixels, 0 = the default size. Windows hold fonts
// through FontPtr; two FontPtr are "the same font" when they point to the same
// object (the font cache relies on that identity).

#include <memory>
#include <string>

namespace ui {

struct Font {
    std::string face = "MS Shell Dlg";
    int height = -11;
    int width = 0;
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    friend bool operator==(const Font&, const Font&) = default;
};

using FontPtr = std::shared_ptr<const Font>;

// The font of dialogs and controls that were given none of their own.
FontPtr DefaultGuiFont();

}  // namespace ui
