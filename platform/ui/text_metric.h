#pragma once
// The fixed text metric of the headless layer.
//
// Text is never rasterised, so extents come from a documented rule that makes
// layout arithmetic reproducible on every machine:
//   character height h = |font.height| (11 for height 0),
//   line height        = h + 2 pixels,
//   advance per character (UTF-8 code point) = (h + 1) / 2 pixels, plus 1 for
//   weights of 600 and more (bold), integer arithmetic.
// So the default dialog font (height -11) gives 6 pixels per character and
// 13-pixel lines. Word wrapping breaks at blanks; a word longer than the width
// stands on a line of its own.

#include <string>
#include <vector>

#include "platform/ui/font.h"
#include "platform/ui/ui_types.h"

namespace ui {

int CharHeight(const Font& font);
int LineHeight(const Font& font);
int CharAdvance(const Font& font);
// Number of code points of a UTF-8 text.
int CodePointCount(const std::string& text);
// Extent of a single line of text.
Size TextExtent(const Font& font, const std::string& text);
// Lines of `text` wrapped at word boundaries to `width` pixels (also at "\n").
std::vector<std::string> WrapText(const Font& font, const std::string& text, int width);

}  // namespace ui
