/*
 * Parses help text in two stages: lines are gathered into blocks, then each block's text is split
 * into runs with their own bold flag and link target. Paragraphs and list items collect lines
 * until something ends them, while headings are complete after one line.
 */
#include "tools/hilfe_seiten/hilfe_text.h"

#include <sstream>

namespace hilfe {

namespace {

// "a **b** c" gives "a ", bold "b" and " c". Bold without a closing mark lasts to the end of the
// block.
std::vector<Stueck> Stuecke(const std::string& text) {
    std::vector<Stueck> out;
    std::string laufend;
    bool fett = false;
    const auto ende = [&] {
        if (!laufend.empty()) out.push_back({laufend, fett, {}});
        laufend.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "**") == 0) {
            ende();
            fett = !fett;
            ++i;
            continue;
        }
        if (text[i] == '[') {
            const std::size_t zu = text.find("](", i);
            const std::size_t klammer = zu == std::string::npos ? zu : text.find(')', zu);
            // An incomplete link stays ordinary text, bracket included.
            if (klammer != std::string::npos) {
                ende();
                out.push_back({text.substr(i + 1, zu - i - 1), fett, text.substr(zu + 2, klammer - zu - 2)});
                i = klammer;
                continue;
            }
        }
        laufend += text[i];
    }
    ende();
    return out;
}

}  // namespace

std::vector<Block> Lies(const std::string& text) {
    std::vector<Block> out;
    std::istringstream in(text);
    std::string zeile, gesammelt;
    Block::Art art = Block::Art::Absatz;
    // Ends the gathered block, if there is one, and falls back to paragraph; a list item must
    // therefore set its kind after this call.
    const auto schliesse = [&] {
        if (!gesammelt.empty()) out.push_back({art, Stuecke(gesammelt)});
        gesammelt.clear();
        art = Block::Art::Absatz;
    };
    while (std::getline(in, zeile)) {
        // With CRLF line ends the leftover '\r' would keep a blank line from being recognised.
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        if (zeile.find_first_not_of(' ') == std::string::npos) {
            schliesse();
        } else if (zeile.rfind("## ", 0) == 0) {
            schliesse();
            out.push_back({Block::Art::Abschnitt, Stuecke(zeile.substr(3))});
        } else if (zeile.rfind("# ", 0) == 0) {
            schliesse();
            out.push_back({Block::Art::Titel, Stuecke(zeile.substr(2))});
        } else if (zeile.rfind("- ", 0) == 0) {
            schliesse();
            art = Block::Art::Punkt;
            gesammelt = zeile.substr(2);
        } else {
            const std::size_t anfang = zeile.find_first_not_of(' ');
            if (!gesammelt.empty()) gesammelt += ' ';
            gesammelt.append(zeile, anfang);
        }
    }
    schliesse();
    return out;
}

}  // namespace hilfe
