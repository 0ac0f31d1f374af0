#pragma once
// An RTF file taken apart for insertion into another document: its font,
// colour and style tables, its default font, and its body.
//
// The body is what follows the header: the document's page set-up, page heads
// and feet, list tables and other header destinations are left out, and
// section formatting inside the body is dropped, so the piece flows on in the
// section of the document it goes into. References in the body (and in the
// style entries) still carry the piece's own numbers; RenumberRtf puts the
// receiving document's numbers in.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rtfx {

struct RtfFontEntry {
    int number = 0;
    std::string family = "fnil";  // froman, fswiss, fmodern, fscript, fdecor, ftech, fbidi, fnil
    int charset = 0;
    int pitch = -1;  // \fprq, -1 when not given
    std::string name;
};

struct RtfColourEntry {
    bool isAuto = false;  // the empty entry: the reader's default colour
    std::uint8_t red = 0, green = 0, blue = 0;
};

struct RtfStyleEntry {
    std::string kind = "s";  // s (paragraph), cs (character), ds (section), ts (table)
    int number = 0;
    std::string name;
    std::string text;  // the whole entry "{…}" as written
};

struct RtfPiece {
    std::vector<RtfFontEntry> fonts;
    std::vector<RtfColourEntry> colours;  // in table order: index = colour number
    std::vector<RtfStyleEntry> styles;
    std::optional<int> defaultFont;  // \deffN
    std::string body;
};

// Takes an RTF file apart; nullopt with `error` when it is no RTF document.
std::optional<RtfPiece> ParseRtfPiece(std::string_view rtf, std::string& error);

struct RenumberMaps {
    std::map<int, int> fonts;
    std::map<int, int> colours;
    std::map<int, int> styles;
    std::optional<int> fontAfterPlain;  // font to restore after each \plain
};

// Rewrites font, colour and style references by the maps (numbers not in a map
// stay), drops section and page formatting, and reports whether the text ends
// in an open paragraph (text after the last paragraph or row end).
// With `headRows`, every table row marked as a head row (\trhdr) gets a bookmark
// named `headRowBookmark` and the next number of the counter in its first cell,
// and the piece's own bookmarks of that name are dropped (their numbers would
// repeat the document's).
// An empty bookmark of that name, as the document and the pieces write it.
std::string BookmarkRtf(std::string_view name);
struct HeadRowMarks {
    std::string_view name;
    std::size_t* counter = nullptr;
};
std::string RenumberRtf(std::string_view rtf, const RenumberMaps& maps, bool& endsInOpenParagraph,
                        HeadRowMarks headRows = {});

}  // namespace rtfx
