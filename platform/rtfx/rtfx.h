#pragma once
// The report's RTF writer: an object that writes one document at a time,
// strictly in sequence. Each report makes its own writer, so two reports can
// be written at once, each by its own writer.
//
//   rtfx::Writer rtf;
//   rtf.BeginDocument(path, startPage, rtfx::HeaderBlock({"Name=…", "Titel=…", "nologo"}));
//   rtf.WriteParagraph(-2, "Kapitel");             headings by level, 0 body text
//   rtf.BeginTable(widths); rtf.SetHeaderRows(true); rtf.CellText(…); … rtf.EndTable();
//   rtf.InsertPicture("bild.png", 16.0, 22.7);
//   rtf.EndDocument();                             writes the file
//
// Lengths are centimetres. Texts are UTF-8 and may hold RTF control words
// ("\b ", "\ql ", "\sub ", "{\f2 t}" for a Greek tau); text typed by users must
// go through rtfx::Escape first so that its braces and backslashes stay text.
// Non-ASCII characters are encoded for code page 1252 with Unicode escapes
// where the code page has no character.
//
// Headings by level: -1 and -2 chapter, -3 section, -4 subsection, -5 … -11 a
// minor heading, -12 and below a picture caption, 0 and above body text. An
// empty text gives an empty paragraph of that kind.
//
// Tables: BeginTable(widths) opens a table (or, inside an open table,
// changes the column layout of the rows that follow). Cells fill a row left to
// right; after n cells a new row begins. Rows begun while SetHeaderRows(true)
// is in force form the table head, marked to repeat on every page (Word does;
// LibreOffice's RTF import ignores the mark, as it ignores the start page). An unfinished row
// is filled with empty cells when the layout changes or the table ends.
// Number cells take a format in which "@N" stands for the number with N
// decimals, the rest being RTF ("\b @0" is a bold integer).
//
// Pictures: PNG, JPEG and BMP are embedded as they are, EMF and placeable WMF
// pass through as metafiles. A positive width or height is a size the picture
// is fitted into (keeping its aspect ratio); a negative one is an upper limit;
// 0 leaves that side to the picture's own size. A picture never gets wider
// than the text column (17 cm) or its table cell, nor taller than 24 cm.
//
// The document is assembled in memory and written by EndDocument into a
// temporary file beside the target, which then replaces the target; a failed
// write leaves no file under the target's name (and an older file there intact).
//
// Every operation returns a status; LastError() explains the last failure.
// Paths may use backslashes (they are turned into slashes). A writer is used by
// one thread at a time; writers share nothing.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtfx/rtf_escape.h"
#include "platform/rtfx/rtfx_status.h"

using RtfxStatus = rtfx::Status;

// Colour numbers of every document's colour table ("\cf2" is blue).
inline constexpr int kRtfxColourAuto = 0;
inline constexpr int kRtfxColourBlack = 1;
inline constexpr int kRtfxColourBlue = 2;  // exactly \red0\green0\blue255
inline constexpr int kRtfxColourRed = 3;
inline constexpr int kRtfxColourGreen = 4;
inline constexpr int kRtfxColourGrey = 5;
// Font numbers of every document's font table.
inline constexpr int kRtfxFontText = 0;  // sans serif body text
inline constexpr int kRtfxFontSerif = 1;
inline constexpr int kRtfxFontGreek = 2;  // "{\f2 a}" is alpha
inline constexpr int kRtfxFontFixed = 3;

// The longest C header block that is read (see Writer::BeginDocument).
inline constexpr std::size_t kRtfxHeaderBlockMax = 4096;

namespace rtfx {

class Writer {
public:
    Writer();
    ~Writer();
    Writer(Writer&&) noexcept;
    Writer& operator=(Writer&&) noexcept;
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // Opens a document at `path`. Pages are numbered from `startPage` (0 or
    // below: from 1). The header block is a run of entries, each ended by a NUL,
    // closed by an empty entry: "Name=…", "Titel=…", "Version=…" (RTF text, shown
    // in the page head), "@T=…" (the position's free text, shown literally) and
    // "nologo" (accepted; the writer has no logo). A folder that does not exist
    // is reported here already (WriteFailed); the document is open all the same,
    // so the calls that follow keep their order, and EndDocument reports the
    // failure again. A document left open by an earlier use is refused (DocumentOpen).
    Status BeginDocument(const std::string& path, int startPage, std::string_view headerBlock);
    // The header block as a C buffer filled with NULs between the entries: read up
    // to its closing empty entry (at most kRtfxHeaderBlockMax characters).
    Status BeginDocument(const std::string& path, int startPage, const char* headerBlock);
    // What EndDocument does with a document one of whose later pictures cannot be read.
    enum class Incomplete {
        Write,  // writes it with the place left empty (and fails all the same)
        Keep,   // writes nothing: a file under its name stays as it was
    };
    // Finishes the document (closing an open table) and writes the file. The
    // document is closed afterwards whatever the result.
    Status EndDocument(Incomplete incomplete = Incomplete::Write);
    // Drops an open document without writing it.
    void Discard();

    Status WriteParagraph(int level, std::string_view text);
    // A paragraph whose text is known only once the pictures drawn meanwhile are done (what a picture
    // had to leave out): its place is taken now, in order, and EndDocument asks `text` for it; an empty
    // text writes no paragraph.
    Status WriteParagraphLater(int level, std::function<std::string()> text);
    // Raw RTF at the current place; refused (BadRtf) when its braces do not balance.
    Status WriteRtf(std::string_view rtf);
    Status PageBreak();

    Status BeginTable(std::span<const double> widthsCm);
    Status BeginTable(int columns, const double* widthsCm);
    Status SetHeaderRows(bool on);
    // Body rows begun while on keep with the row after them on one page: the rows of a group whose
    // first row alone names what they belong to. The table's end clears it.
    Status SetKeepRows(bool on);
    Status EndTable();
    Status CellText(std::string_view text);
    Status CellInt(std::string_view format, long value);
    Status CellFloat(std::string_view format, float value);
    Status CellDouble(std::string_view format, double value);
    Status CellPicture(const std::string& file, double widthCm, double heightCm);
    // A picture registered with RegisterBitmap under (module, id).
    Status CellBitmap(int module, int bitmapId, double widthCm, double heightCm);
    Status RegisterBitmap(int module, int bitmapId, std::vector<std::uint8_t> pictureBytes);

    // The picture as a paragraph of its own (an open table is closed first).
    Status InsertPicture(const std::string& file, double widthCm, double heightCm);
    // A picture paragraph or cell whose file is written meanwhile (drawn on another thread): its place
    // is taken now, in order, and the file is read by EndDocument. A file that cannot be read
    // or is no picture then leaves its place empty and makes EndDocument fail with the reason, after
    // writing the document unless it was asked to keep an incomplete one.
    Status InsertPictureLater(const std::string& file, double widthCm, double heightCm);
    Status CellPictureLater(const std::string& file, double widthCm, double heightCm);

    // Inserts the body of another RTF file here. Its fonts, colours and styles join
    // this document's tables (same font, colour or style name: the existing entry),
    // so its text keeps its look; its page set-up, page heads and list tables are
    // left out.
    Status InsertRtfFile(const std::string& file);

    // The number of a colour in the document's colour table (added when missing).
    Status ColourIndex(std::uint8_t red, std::uint8_t green, std::uint8_t blue, int& index);

    // Explanation of the last failure ("" after a success).
    const std::string& LastError() const;

private:
    struct State;
    template <class Op>
    Status WithDocument(Op op);
    std::unique_ptr<State> state_;
};

// Builds a header block from its entries (each gets its NUL, the block its end).
std::string HeaderBlock(std::initializer_list<std::string_view> entries);

// Key/value store of the report settings. "gets/Key" sets `value` to the stored
// text and leaves it (the caller's default) untouched when nothing is stored
// (status NotFound); "sets/Key" stores `value`. Keys are compared without regard
// to letter case. `error` (when given) explains a failure.
Status Setting(std::string_view query, std::string& value, std::string* error = nullptr);

}  // namespace rtfx
