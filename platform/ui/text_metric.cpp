/*
 * Derives text sizes from a font's height and weight by integer arithmetic alone, and wraps text
 * by those same sizes.
 */
#include "platform/ui/text_metric.h"

#include <cstdlib>

namespace ui {

int CharHeight(const Font& font) {
    return font.height == 0 ? 11 : std::abs(font.height);
}
int LineHeight(const Font& font) {
    return CharHeight(font) + 2;
}
int CharAdvance(const Font& font) {
    // Height 11 gives 12 / 2 = 6, or 7 in bold; height 12 also gives 6, because 13 / 2 rounds
    // down.
    return (CharHeight(font) + 1) / 2 + (font.weight >= 600 ? 1 : 0);
}

int CodePointCount(const std::string& text) {
    int n = 0;
    // UTF-8 continuation bytes have 10 as their top bits and are skipped, so a two-byte letter
    // counts once.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

Size TextExtent(const Font& font, const std::string& text) {
    return {CodePointCount(text) * CharAdvance(font), LineHeight(font)};
}

std::vector<std::string> WrapText(const Font& font, const std::string& text, int width) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The <= lets an empty text, or one ending in a newline, yield a last empty line: "a\n" gives
    // "a" and "".
    while (start <= text.size()) {
        std::size_t nl = text.find('\n', start);
        std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        std::string line;
        std::size_t pos = 0;
        while (pos < para.size()) {
            std::size_t blank = para.find(' ', pos);
            std::string word = para.substr(pos, blank == std::string::npos ? std::string::npos : blank - pos);
            std::string candidate = line.empty() ? word : line + " " + word;
            // At 6 pixels a character and width 30, "ab cd" measures exactly 30 and stays
            // together; adding "ef" makes 48 and starts a new line.
            if (!line.empty() && TextExtent(font, candidate).cx > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
            if (blank == std::string::npos) break;
            pos = blank + 1;
        }
        lines.push_back(line);
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

}  // namespace ui
