/*
 * Turns a RichDocument into one RTF string. WriteRtf puts the font table, colour table and stored
 * style sheet in front, then passes each paragraph through a Writer, which appends to the same
 * string. Writer remembers the character format last written and whether a control word still
 * needs a delimiter, so formatting goes out as differences and blanks only when text follows. Its
 * calls must therefore come in output order: row definition, paragraph format, runs, end mark.
 */
#include "platform/richtext/rtf_writer.h"

#include <cstdio>

#include "platform/rtfx/rtf_escape.h"

namespace richtext {
namespace {

class Writer {
public:
    // Holds a reference, so the string must outlive the Writer.
    explicit Writer(std::string& out) : out_(out) {}

    void Word(const std::string& word) {
        out_ += word;
        delimit_ = true;
    }
    void Word(const char* word, int param) { Word(word + std::to_string(param)); }
    // Source that ends in a control word of its own, or a group.
    void Raw(const std::string& text, bool endsInWord) {
        out_ += text;
        delimit_ = endsInWord;
    }
    void Break() {
        // The line break itself ends a pending control word, so no blank is owed afterwards.
        out_ += "\r\n";
        delimit_ = false;
    }

    // The words of a run, by the one rule set of literal RTF text (code-page bytes).
    void Text(const std::string& text) {
        rtfx::AppendEscaped(out_, text, {rtfx::TextBytes::Cp1252}, &delimit_);
    }

    // Switches from the current character format to `f`; the order keeps the
    // colour first, so a formula line starts with its "\cfN".
    void Switch(const CharFormat& f) {
        // "\pard" resets paragraph formatting only, so cf_ stays valid from one paragraph to the
        // next.
        if (f.colour != cf_.colour) Word("\\cf", f.colour);
        if (f.underline != cf_.underline)
            Word(f.underline == Underline::Wave     ? "\\ulwave"
                 : f.underline == Underline::Single ? "\\ul"
                                                    : "\\ulnone");
        if (f.bold != cf_.bold) Word(f.bold ? "\\b" : "\\b0");
        if (f.italic != cf_.italic) Word(f.italic ? "\\i" : "\\i0");
        if (f.script != cf_.script)
            Word(f.script == Script::Sub ? "\\sub" : f.script == Script::Super ? "\\super" : "\\nosupersub");
        if (f.hidden != cf_.hidden) Word(f.hidden ? "\\v" : "\\v0");
        // Font and size are written on the first call even when they equal the defaults in cf_, so
        // the text does not depend on a reader's own defaults.
        if (f.font != cf_.font || !started_) Word("\\f", f.font);
        if (f.size != cf_.size || !started_) Word("\\fs", f.size);
        cf_ = f;
        started_ = true;
    }

    void Paragraph(const ParaFormat& p) {
        // "\pard" resets everything, so zero and left-aligned values need no word: going from an
        // indent of 567 to 0 just omits "\li".
        Word("\\pard");
        if (p.inTable) Word("\\intbl");
        if (p.nestLevel != 0) Word("\\itap", p.nestLevel);
        if (p.style != 0) Word("\\s", p.style);
        if (p.alignment == Alignment::Right) Word("\\qr");
        if (p.alignment == Alignment::Centre) Word("\\qc");
        if (p.alignment == Alignment::Justified) Word("\\qj");
        if (p.leftIndent != 0) Word("\\li", p.leftIndent);
        if (p.rightIndent != 0) Word("\\ri", p.rightIndent);
        if (p.firstIndent != 0) Word("\\fi", p.firstIndent);
        if (p.spaceBefore != 0) Word("\\sb", p.spaceBefore);
        if (p.spaceAfter != 0) Word("\\sa", p.spaceAfter);
        if (p.lineSpacing != 0) Word("\\sl", p.lineSpacing);
        if (p.lineMultiple) Word("\\slmult1");
        if (!p.extra.empty()) Raw(p.extra, p.extra.back() != '}');
        if (p.numbering != 0) Raw(Numbering(p), false);
    }

    // Kind 3 with a tab of 227 gives "\pnlvlbody\pnlcltr\pnstart1\pnindent227". Kind 1 is the
    // bullet; kinds outside 1 to 6 fall back to decimal.
    static std::string Numbering(const ParaFormat& p) {
        static const char* const kKinds[] = {"",          "",         "\\pndec", "\\pnlcltr",
                                             "\\pnucltr", "\\pnlcrm", "\\pnucrm"};
        const std::string indent = "\\pnindent" + std::to_string(p.numberingTab);
        if (p.numbering == 1) return "{\\*\\pn\\pnlvlblt\\pnf0" + indent + "{\\pntxtb\\'b7}}";
        const int kind = p.numbering >= 2 && p.numbering <= 6 ? p.numbering : 2;
        return std::string("{\\*\\pn\\pnlvlbody") + kKinds[kind] + "\\pnstart1" + indent + "{\\pntxta .}}";
    }

private:
    std::string& out_;
    bool delimit_ = false;  // a control word was written last: text needs a blank first
    CharFormat cf_;
    bool started_ = false;
};

std::string FontTable(const RichDocument& doc) {
    std::string out = "{\\fonttbl";
    for (const Font& f : doc.fonts) {
        out += "{\\f" + std::to_string(f.number) + "\\" + f.family;
        if (f.pitch) out += "\\fprq" + std::to_string(*f.pitch);
        // The blank ends the number: without it, charset 0 and a name starting with "3" would read
        // as "\fcharset03".
        out += "\\fcharset" + std::to_string(f.charset) + " ";
        for (const char ch : f.name) {
            // Where char is signed, a byte such as 0xFC would be negative and print as more than
            // two hex digits.
            const auto c = static_cast<unsigned char>(ch);
            if (c >= 0x80 || ch == '\\' || ch == '{' || ch == '}' || ch == ';') {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\'%02x", c);
                out += hex;
            } else {
                out += ch;
            }
        }
        out += ";}";
    }
    return out + "}";
}

std::string ColourTable(const RichDocument& doc) {
    std::string out = "{\\colortbl ";
    for (const std::optional<Colour>& c : doc.colours) {
        if (c) {
            out += "\\red" + std::to_string(c->red) + "\\green" + std::to_string(c->green) + "\\blue" +
                   std::to_string(c->blue);
        }
        // "\cfN" counts entries by position, so an automatic colour still writes its semicolon: an
        // empty entry followed by 7, 14, 255 gives ";\red7\green14\blue255;".
        out += ";";
    }
    return out + "}";
}

}  // namespace

std::string WriteRtf(const RichDocument& doc) {
    std::string out =
        "{\\rtf1\\ansi\\ansicpg1252\\deff" + std::to_string(doc.defaultFont) + FontTable(doc) + "\r\n";
    out += ColourTable(doc) + "\r\n";
    if (!doc.stylesheet.empty()) out += doc.stylesheet + "\r\n";
    out += std::string("{\\*\\generator ") + kGenerator + ";}";
    Writer w(out);
    w.Word("\\viewkind4\\uc1");
    const ParaFormat* previous = nullptr;
    for (const richtext::Paragraph& p : doc.paragraphs) {
        if (!p.rowDefinition.empty()) w.Raw(p.rowDefinition, true);
        // A row definition forces the format out even when unchanged: ReadRtf collects words into
        // the definition until one such as "\pard" ends it, and would otherwise swallow the "\cf"
        // or "\f" that follows.
        if (previous == nullptr || !(*previous == p.format) || !p.rowDefinition.empty())
            w.Paragraph(p.format);
        previous = &p.format;
        for (const Run& r : p.runs) {
            w.Switch(r.format);
            if (r.IsObject()) {
                w.Raw(r.group, false);
            } else {
                w.Text(r.text);
            }
        }
        // An unfinished last paragraph gets no mark; a "\par" here would come back as a finished
        // paragraph.
        if (p.end == ParaEnd::None) continue;
        // ReadRtf takes endFormat from the character format in force at the end mark, so the
        // switch must precede it.
        w.Switch(p.endFormat);
        if (p.end == ParaEnd::Paragraph) {
            w.Word("\\par");
            w.Break();
        } else if (p.end == ParaEnd::Cell) {
            w.Word("\\cell");
        } else if (p.end == ParaEnd::NestCell) {
            w.Word("\\nestcell");
        } else if (p.end == ParaEnd::NestRow) {
            // Readers without nested tables skip the definition and take the
            // row end for a paragraph end.
            w.Raw("{\\*\\nesttableprops", true);
            // Has to stand before "\nestrow", since ReadRtf attaches the pending definition to
            // that mark.
            if (!p.nestRowDefinition.empty()) w.Raw(p.nestRowDefinition, true);
            w.Raw("\\nestrow}{\\nonesttables\\par}", false);
            w.Break();
        } else {
            w.Word("\\row");
            w.Break();
        }
    }
    // The closing brace needs no delimiter, so it can bypass the Writer.
    out += "}\r\n";
    return out;
}

}  // namespace richtext
