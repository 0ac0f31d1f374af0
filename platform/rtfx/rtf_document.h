#pragma once
// One RTF document being written: its font, colour and style tables, the page
// head, and the body, assembled in memory until it is rendered.
//
// Page: A4 portrait, margins 2 cm, so the text column is 17 cm wide. Body text
// is 10 pt, table cells 9 pt, in font 0 (sans serif). Colour and font numbers
// are those of rtfx.h. Tables have thin borders on every cell; a row begun in
// header mode is a header row (repeated on each page). Lengths are centimetres.
//
// A long table is written as tables of at most kRowsPerTable body rows, each headed by the head rows
// of the one it continues: LibreOffice lays out a table that runs over many pages in a time that grows
// with the square of its rows (a 4,000-row table took 99 s where the same rows in tables of 300 took
// 13 s), so a report of many node values would not convert to PDF at all.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtfx/rtf_piece.h"
#include "platform/rtfx/rtfx_status.h"

namespace rtfx {

// The entries of a header block ("Name=…", "Titel=…", "Version=…", "@T=…", "nologo").
struct HeaderFields {
    std::string name;
    std::string title;
    std::string version;
    std::string freeText;
    // The position the document reports on and the day it was written: with either, every page
    // heads a line of them with "Seite n von m".
    std::string position;
    std::string date;
    bool noLogo = false;
};

// Reads a header block: entries ended by NUL, closed by an empty entry (a block
// without the closing NUL ends at its last character). Unknown entries are ignored.
HeaderFields ParseHeaderBlock(std::string_view block);

// The text of a number cell: "@N" in `format` stands for the number with N
// decimals (the format's other text is kept); without "@N" the number (with
// `defaultDecimals`) follows the format. A result that rounds to zero has no sign.
std::string FormatNumber(std::string_view format, double value, int defaultDecimals);

// The bookmark name a table's head row carries in its first cell, followed by a running number.
inline constexpr std::string_view kHeadRowBookmark = "kelfKopf";
// The bookmark a picture cell carries, followed by a running number: its table keeps with the next
// paragraph (the picture's caption).
inline constexpr std::string_view kPictureCellBookmark = "kelfBild";

class RtfDocument {
public:
    static constexpr double kTextWidthCm = 17.0;
    // Body rows of one table before it is ended and continued under its head rows again: about two pages.
    static constexpr std::size_t kRowsPerTable = 100;

    RtfDocument(std::filesystem::path target, int startPage, HeaderFields header);

    const std::filesystem::path& target() const { return target_; }
    const std::string& error() const { return error_; }

    Status paragraph(int level, std::string_view text);
    Status raw(std::string_view rtf);
    Status pageBreak();

    Status beginTable(std::span<const double> widthsCm);
    void setHeaderRows(bool on) { headerRows_ = on; }
    void setKeepRows(bool on) { keepRows_ = on; }
    Status endTable();
    bool inTable() const { return !columnsTwips_.empty(); }

    Status cellText(std::string_view text);
    Status cellNumber(std::string_view format, double value, int defaultDecimals);
    Status cellPicture(std::span<const std::uint8_t> bytes, double widthCm, double heightCm);
    // An empty cell (keeps the columns in step when a cell's content fails).
    void emptyCell();

    Status picture(std::span<const std::uint8_t> bytes, double widthCm, double heightCm);
    // A picture whose bytes come later (drawn elsewhere meanwhile): its paragraph or cell is written
    // now, in order, and the picture fills it by fillPicture before render. Returns the place's number.
    std::size_t laterPicture(double widthCm, double heightCm);
    std::size_t laterCellPicture(double widthCm, double heightCm);
    // The picture of a place; a place left unfilled (or filled with a failing picture) stays empty.
    Status fillPicture(std::size_t place, std::span<const std::uint8_t> bytes);
    // A paragraph whose text comes later (it depends on a picture drawn meanwhile): its place is taken
    // now, in order, and fillParagraph writes it; a place left unfilled holds nothing.
    std::size_t laterParagraph();
    Status fillParagraph(std::size_t place, int level, std::string_view text);
    Status insertPiece(const RtfPiece& piece);

    int colourIndex(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

    // The complete document.
    std::string render() const;

private:
    // `picture`: a picture's cell, whose table keeps with the paragraph after it.
    void startCell(bool picture = false);
    void endCell();
    void padRow();
    void leaveTable();
    // At the start of a row: a body row beyond kRowsPerTable ends the table and opens the next under a
    // copy of the head rows; a head row after body rows begins the head to be copied anew.
    void rowStart();
    void forgetHead();
    Status appendText(std::string_view text);
    Status pictureGroup(std::span<const std::uint8_t> bytes, double widthCm, double heightCm,
                        double maxWidthCm, std::string& group);

    std::filesystem::path target_;
    int startPage_;
    HeaderFields header_;
    std::string error_;

    std::vector<RtfFontEntry> fonts_;
    std::vector<RtfColourEntry> colours_;
    std::vector<RtfStyleEntry> styles_;
    std::string body_;
    // Pictures and paragraphs that come later: where in body_ each goes, the size asked for and the
    // limit of a picture's place.
    struct LaterPicture {
        std::size_t at = 0;
        double widthCm = 0.0, heightCm = 0.0, maxWidthCm = 0.0;
        std::string group;
    };
    std::vector<LaterPicture> later_;

    // Table state: widths of the current layout (twips, cumulative right edges),
    // the cell within the row, and whether the last output was a table.
    std::vector<long> columnsTwips_;
    std::vector<double> columnsCm_;
    std::size_t cellInRow_ = 0;
    bool headerRows_ = false;
    bool keepRows_ = false;
    bool tableJustEnded_ = false;
    std::string rowDefinition_;        // the row definition in force (empty outside a table)
    std::string layoutDefinition_[2];  // the current layout's row definition: body rows, head rows
    bool cellFormatted_ = false;       // the last cell's text set formatting of its own
    std::size_t headBookmarks_ = 0;    // head rows marked so far (their bookmarks' numbers)
    // The current table's head rows, from their first row definition to the first body row, in body_;
    // bodyRows_ counts the body rows under them (since the table or its last continuation began).
    std::size_t headFrom_ = 0, headTo_ = 0;
    bool headOpen_ = false;  // head rows are being written
    std::size_t bodyRows_ = 0;
    std::size_t pictureBookmarks_ = 0;  // picture cells marked so far
};

// Writes `content` to a new file beside `target` and renames it to `target`;
// on failure nothing is left under either name and an older `target` stays.
Status WriteFileAtomically(const std::filesystem::path& target, std::string_view content, std::string& error);

}  // namespace rtfx
