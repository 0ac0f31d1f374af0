#pragma once
// The model of a rich-text document as the calculation-document editor holds
// it, without any rendering: paragraphs of runs, each run with its character
// format; paragraph formats with their style number; table rows as paragraphs
// that end in a cell or a row mark, tables nested in a cell as paragraphs of a
// deeper table level that end in a nested cell or row mark; pictures and other embedded objects kept
// as their RTF groups, byte for byte.
//
// Text is code-page-1252 bytes (the bytes of a Symbol-font run stand for the
// font's own characters); conversion to UTF-8 happens only at the UI boundary.
// Fonts and colours are referred to by the numbers of the document's tables
// ("\fN", "\cfN": colour 0 is the automatic colour). Sizes are in half points
// ("\fsN"), indents and spacing in twips.
//
// Character positions: every byte of a text run counts one, an object one,
// and the mark that ends a paragraph, cell or row one, so the positions are
// those of the text with each paragraph end written as '\r'.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace richtext {

// Underline kinds of "\ul", "\ulwave" (the error mark of formula lines) and "\ulnone".
enum class Underline : std::uint8_t { None, Single, Wave };
// "\sub", "\super", "\nosupersub".
enum class Script : std::uint8_t { Normal, Sub, Super };

struct CharFormat {
    bool bold = false;
    bool italic = false;
    Underline underline = Underline::None;
    Script script = Script::Normal;
    bool hidden = false;  // "\v"
    int font = 0;         // number in the font table
    int size = 24;        // half points; RTF's default is 12 pt
    int colour = 0;       // position in the colour table; 0 automatic

    bool operator==(const CharFormat&) const = default;
};

// Which fields of a CharFormat are the same over a whole range.
enum CharMask : std::uint32_t {
    kMaskBold = 1u << 0,
    kMaskItalic = 1u << 1,
    kMaskUnderline = 1u << 2,
    kMaskScript = 1u << 3,
    kMaskHidden = 1u << 4,
    kMaskFont = 1u << 5,
    kMaskSize = 1u << 6,
    kMaskColour = 1u << 7,
    kMaskAll = (1u << 8) - 1,
};

enum class Alignment : std::uint8_t { Left, Right, Centre, Justified };

struct ParaFormat {
    Alignment alignment = Alignment::Left;
    int leftIndent = 0;   // "\li", twips
    int rightIndent = 0;  // "\ri", twips
    int firstIndent = 0;  // "\fi", twips, relative to the left indent
    int spaceBefore = 0;  // "\sb", twips
    int spaceAfter = 0;   // "\sa", twips
    int lineSpacing = 0;  // "\sl": 0 single; with "\slmult1" in 240ths of a line
    bool lineMultiple = false;
    int style = 0;         // "\sN"
    bool inTable = false;  // "\intbl"
    // "\itapN": the table level (1 a table in the text, 2 a table in one of its
    // cells, ...); 0 when the paragraph does not say.
    int nestLevel = 0;
    // Numbering ("{\*\pn ...}"): 0 none, 1 bullets, 2 arabic numbers, 3 lower-case
    // letters, 4 upper-case letters, 5 lower-case roman, 6 upper-case roman
    // numerals; numberingTab is the distance from the number to the text, twips.
    int numbering = 0;
    int numberingTab = 0;
    // Paragraph control words and groups the model has no field for (tab stops,
    // numbering), kept as written so they come back unchanged.
    std::string extra;

    bool operator==(const ParaFormat&) const = default;
};

struct Run {
    CharFormat format;
    std::string text;   // code-page-1252 bytes; '\t' tab, '\v' line break, '\f' page break
    std::string group;  // not empty: an embedded picture or object, its whole RTF group

    bool IsObject() const { return !group.empty(); }
    std::size_t Length() const { return IsObject() ? 1 : text.size(); }
};

// NestCell and NestRow ("\nestcell", "\nestrow") end the cells and rows of a
// table that lies in a cell of another table.
enum class ParaEnd : std::uint8_t { Paragraph, Cell, Row, None, NestCell, NestRow };

struct Paragraph {
    ParaFormat format;
    std::vector<Run> runs;
    ParaEnd end = ParaEnd::Paragraph;
    CharFormat endFormat;  // the format of the end mark
    // On the first paragraph of a table row: its row definition ("\trowd" up to
    // the last "\cellxN" and the cell properties), as written.
    std::string rowDefinition;
    // On a paragraph ending in ParaEnd::NestRow: the nested row's definition,
    // which the RTF keeps with the end mark in "{\*\nesttableprops ...\nestrow}".
    std::string nestRowDefinition;

    std::size_t Length() const;  // including the end mark (none for ParaEnd::None)
};

struct Font {
    int number = 0;
    std::string family = "fnil";  // "fswiss", "froman", ... without the backslash
    int charset = 0;
    std::optional<int> pitch;  // "\fprqN"
    std::string name;          // code-page-1252
};

struct Colour {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const Colour&) const = default;
};

class RichDocument {
public:
    int defaultFont = 0;  // "\deffN"
    std::vector<Font> fonts;
    // Position 0 is the automatic colour (an empty entry).
    std::vector<std::optional<Colour>> colours{std::nullopt};
    std::string stylesheet;  // the "{\stylesheet ...}" group as written, or empty
    std::vector<Paragraph> paragraphs;

    // Number of character positions.
    std::size_t Length() const;
    // The plain text: run bytes, '\r' for paragraph and row ends, '\a' for cell
    // ends (nested ones too), a blank for an object.
    std::string PlainText() const;

    // The format shared by the characters [start, end) and the mask of the
    // fields that are the same over all of them. An empty range gives the format
    // of the character before `start` (or at it, at the start) with the full mask.
    CharFormat GetCharFormat(std::size_t start, std::size_t end, std::uint32_t& mask) const;
    // Sets the fields named by `mask` from `format` on [start, end).
    void SetCharFormat(std::size_t start, std::size_t end, std::uint32_t mask, const CharFormat& format);

    // Replaces the characters [start, end) by the fragment's paragraphs (its
    // fonts and colours taken into this document's tables). A fragment whose
    // last paragraph has no end mark continues the paragraph it lands in.
    void Replace(std::size_t start, std::size_t end, const RichDocument& fragment);
    // Joins neighbouring text runs of the same format and drops empty ones.
    void Normalise();

    // The font with this number, or null.
    const Font* FindFont(int number) const;
    // The number of the font of this name, adding it (under the lowest free
    // number) when missing.
    int EnsureFont(const std::string& name, const std::string& family = "fswiss", int charset = 0);
    // The position of this colour in the table, adding it when missing.
    int EnsureColour(const Colour& colour);

private:
    // Splits runs so that a run starts at `position`; returns the paragraph and
    // run index of that run (run index == runs.size() at a paragraph's end).
    std::pair<std::size_t, std::size_t> SplitAt(std::size_t position);
};

}  // namespace richtext
