#pragma once
// The help texts of docs/hilfe as blocks: a small, fixed form of Markdown that
// the help pages, the chapter tips and the getting-started PDF are made from.
//
//   # Titel            the page's title (first line)
//   ## Abschnitt       a section heading
//   - Punkt            an item of a list (a line of its own; further lines of the
//                      item are indented by two spaces)
//   Text …             a paragraph; lines up to the next blank line are one
//                      paragraph
// Inside a text: **fett** and [Text](Seite.htm), a link to another help page
// (shown as its text where there are no links).

#include <string>
#include <vector>

namespace hilfe {

struct Stueck {
    std::string text;
    bool fett = false;
    std::string ziel;  // a link's page, else empty
};

struct Block {
    enum class Art { Titel, Abschnitt, Absatz, Punkt };
    Art art = Art::Absatz;
    std::vector<Stueck> stuecke;
};

// The blocks of a text; unknown forms are taken as paragraph text.
std::vector<Block> Lies(const std::string& text);

}  // namespace hilfe
