#include "platform/richtext/rtf_reader.h"

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "platform/rtfx/rtf_lexer.h"
#include "platform/rtfx/rtf_text.h"

namespace richtext {
namespace {

using rtfx::RtfLexer;
using rtfx::Token;
using rtfx::TokenKind;

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return c - 'A' + 10;
}

// Paragraph properties the model has no field for; kept as written.
const std::set<std::string_view> kParagraphExtras = {
    "tx",    "tqr",    "tqc",       "tqdec",       "tb",      "tldot",  "tlhyph", "tlul",   "keep",
    "keepn", "pagebb", "widctlpar", "nowidctlpar", "hyphpar", "noline", "box",    "brdrt",  "brdrb",
    "brdrl", "brdrr",  "brdrs",     "brdrw",       "brsp",    "ltrpar", "rtlpar", "nowwrap"};

// Control words that stand for a character.
const std::set<std::string_view> kCharacterWords = {"tab",    "line",   "page",   "emdash",    "endash",
                                                    "bullet", "lquote", "rquote", "ldblquote", "rdblquote"};

// Groups kept whole as an object in the text.
const std::set<std::string_view> kObjectGroups = {"pict", "object", "shp", "field", "shppict"};
// Groups dropped: the writer makes its own, or they duplicate an object or a
// nested table ("{\nonesttables\par}" is the stand-in for readers without them).
const std::set<std::string_view> kDroppedGroups = {"info",    "nonshppict",  "generator", "header",
                                                   "footer",  "headerl",     "headerr",   "footerl",
                                                   "footerr", "nonesttables"};

class Reader {
public:
    Reader(std::string_view rtf, RichDocument& doc) : rtf_(rtf), doc_(doc) {}

    ReadStatus Parse() {
        ReadStatus status;
        if (rtf_.substr(0, 5) != "{\\rtf") {
            status.error = "the text is no RTF document (it does not start with \"{\\rtf\")";
            return status;
        }
        if (!rtfx::IsBalancedRtf(rtf_)) {
            status.error = "the RTF groups do not close";
            status.offset = rtf_.size();
            return status;
        }
        FindGroupEnds();
        RtfLexer lex(rtf_);
        Token t;
        std::vector<CharFormat> stack;
        while (lex.next(t)) {
            switch (t.kind) {
                case TokenKind::GroupOpen: {
                    // A destination is named by the group's first word, after an optional "\*".
                    RtfLexer peek(rtf_, lex.position());
                    Token first;
                    std::string_view name;
                    bool starred = false;
                    if (peek.next(first) && first.kind == TokenKind::Symbol && first.word == "*") {
                        starred = true;
                        peek.next(first);
                    }
                    if (first.kind == TokenKind::Word) name = first.word;
                    const std::size_t end = GroupEnd(t.begin);
                    if (name == "fonttbl") {
                        ReadFonts(lex.position(), end - 1);
                        lex.seek(end);
                    } else if (name == "colortbl") {
                        ReadColours(lex.position(), end - 1);
                        lex.seek(end);
                    } else if (name == "stylesheet") {
                        doc_.stylesheet = std::string(rtf_.substr(t.begin, end - t.begin));
                        lex.seek(end);
                    } else if (kObjectGroups.count(name) != 0) {
                        richtext::Run object;
                        object.format = cf_;
                        object.group = std::string(rtf_.substr(t.begin, end - t.begin));
                        Take();
                        current_.runs.push_back(std::move(object));
                        lex.seek(end);
                    } else if (starred && name == "pn") {
                        ReadNumbering(lex.position(), end - 1);
                        lex.seek(end);
                    } else if (name == "pntext" || (starred && name.substr(0, 2) == "pn")) {
                        // The shown number is made again from the definition.
                        lex.seek(end);
                    } else if (starred && name == "nesttableprops") {
                        // The nested row's definition and its end mark: read
                        // like the words around it.
                        stack.push_back(cf_);
                    } else if (starred || kDroppedGroups.count(name) != 0) {
                        lex.seek(end);
                    } else {
                        stack.push_back(cf_);
                    }
                    break;
                }
                case TokenKind::GroupClose:
                    if (!stack.empty()) {
                        cf_ = stack.back();
                        stack.pop_back();
                    }
                    break;
                case TokenKind::Word:
                    Word(t);
                    break;
                case TokenKind::Symbol:
                    Symbol(t.word.empty() ? '\0' : t.word[0]);
                    break;
                case TokenKind::Hex: {
                    const std::string_view s = lex.text(t);
                    Text(std::string(1, static_cast<char>(HexValue(s[2]) * 16 + HexValue(s[3]))));
                    break;
                }
                case TokenKind::Text: {
                    std::string text;
                    for (const char c : lex.text(t))
                        if (c != '\r' && c != '\n') text += c;
                    Text(text);
                    break;
                }
                case TokenKind::Binary:
                    break;
            }
            // A paragraph costs some hundred bytes in the model and as few as five in the text:
            // beyond the bound a small packed document would take gigabytes.
            if (doc_.paragraphs.size() > kMaxParagraphs) {
                status.error =
                    "the document holds more than " + std::to_string(kMaxParagraphs) + " paragraphs";
                status.offset = lex.position();
                return status;
            }
        }
        if (!current_.runs.empty() || !current_.rowDefinition.empty()) {
            current_.end = ParaEnd::None;
            Finish(ParaEnd::None);
        }
        status.ok = true;
        status.offset = rtf_.size();
        return status;
    }

private:
    // The end of every group, found in one pass: looking for each group's end
    // from its start made deeply nested texts quadratic (100 000 nested groups
    // took minutes).
    void FindGroupEnds() {
        groupOpens_.clear();
        groupEnds_.clear();
        std::vector<std::size_t> open;
        RtfLexer lex(rtf_);
        Token t;
        while (lex.next(t)) {
            if (t.kind == TokenKind::GroupOpen) {
                open.push_back(groupOpens_.size());
                groupOpens_.push_back(t.begin);
                groupEnds_.push_back(rtf_.size());
            } else if (t.kind == TokenKind::GroupClose && !open.empty()) {
                groupEnds_[open.back()] = t.end;
                open.pop_back();
            }
        }
    }
    // The end of the group that opens at `begin` (after its "}"), as rtfx::GroupEnd finds it.
    std::size_t GroupEnd(std::size_t begin) const {
        const auto it = std::lower_bound(groupOpens_.begin(), groupOpens_.end(), begin);
        if (it == groupOpens_.end() || *it != begin) return rtfx::GroupEnd(rtf_, begin);
        return groupEnds_[static_cast<std::size_t>(it - groupOpens_.begin())];
    }

    // "{\f0\fswiss\fprq2\fcharset0 Arial;}" entries (with or without their own groups).
    void ReadFonts(std::size_t from, std::size_t to) {
        RtfLexer lex(rtf_.substr(0, to), from);
        Token t;
        Font* font = nullptr;
        while (lex.next(t)) {
            if (t.kind == TokenKind::Word) {
                if (t.word == "f" && t.hasParam) {
                    doc_.fonts.push_back(Font{});
                    font = &doc_.fonts.back();
                    font->number = static_cast<int>(t.param);
                } else if (font == nullptr) {
                    continue;
                } else if (t.word == "fcharset") {
                    font->charset = static_cast<int>(t.param);
                } else if (t.word == "fprq") {
                    font->pitch = static_cast<int>(t.param);
                } else if (t.word.size() > 1 && t.word[0] == 'f' && !t.hasParam) {
                    font->family = std::string(t.word);
                }
            } else if (t.kind == TokenKind::GroupOpen) {
                // "{\*\panose ...}", "{\*\falt ...}": nothing the documents need.
                RtfLexer peek(rtf_, lex.position());
                Token first;
                if (peek.next(first) && first.kind == TokenKind::Symbol && first.word == "*")
                    lex.seek(GroupEnd(t.begin));
            } else if (font != nullptr && (t.kind == TokenKind::Text || t.kind == TokenKind::Hex)) {
                if (t.kind == TokenKind::Hex) {
                    const std::string_view s = lex.text(t);
                    font->name += static_cast<char>(HexValue(s[2]) * 16 + HexValue(s[3]));
                } else {
                    font->name += lex.text(t);
                }
                const std::size_t semicolon = font->name.find(';');
                if (semicolon != std::string::npos) {
                    font->name.resize(semicolon);
                    font = nullptr;
                }
            }
        }
        for (Font& f : doc_.fonts) {
            while (!f.name.empty() &&
                   (f.name.back() == ' ' || f.name.back() == '\r' || f.name.back() == '\n'))
                f.name.pop_back();
            while (!f.name.empty() &&
                   (f.name.front() == ' ' || f.name.front() == '\r' || f.name.front() == '\n'))
                f.name.erase(0, 1);
        }
    }

    // "{\*\pn\pnlvlblt\pnindent227 ...}" or "{\*\pn\pnlvlbody\pndec ...}": the
    // numbering kind and the distance to the text; the number's own text is
    // made again by the writer.
    void ReadNumbering(std::size_t from, std::size_t to) {
        RtfLexer lex(rtf_.substr(0, to), from);
        Token t;
        pf_.numbering = 2;
        pf_.numberingTab = 0;
        while (lex.next(t)) {
            if (t.kind != TokenKind::Word) continue;
            if (t.word == "pnlvlblt")
                pf_.numbering = 1;
            else if (t.word == "pnlcltr")
                pf_.numbering = 3;
            else if (t.word == "pnucltr")
                pf_.numbering = 4;
            else if (t.word == "pnlcrm")
                pf_.numbering = 5;
            else if (t.word == "pnucrm")
                pf_.numbering = 6;
            else if (t.word == "pnindent")
                pf_.numberingTab = static_cast<int>(t.param);
        }
    }

    // ";\red7\green14\blue255;": an entry without values is the automatic colour.
    void ReadColours(std::size_t from, std::size_t to) {
        doc_.colours.clear();
        RtfLexer lex(rtf_.substr(0, to), from);
        Token t;
        std::optional<Colour> entry;
        while (lex.next(t)) {
            if (t.kind == TokenKind::Word && (t.word == "red" || t.word == "green" || t.word == "blue")) {
                if (!entry) entry = Colour{};
                int& part = t.word == "red" ? entry->red : t.word == "green" ? entry->green : entry->blue;
                part = static_cast<int>(t.param);
            } else if (t.kind == TokenKind::Text) {
                for (const char c : lex.text(t)) {
                    if (c != ';') continue;
                    doc_.colours.push_back(entry);
                    entry.reset();
                }
            }
        }
        if (doc_.colours.empty()) doc_.colours.push_back(std::nullopt);
    }

    void Word(const Token& t) {
        const std::string_view w = t.word;
        const int param = static_cast<int>(t.param);
        const bool on = !t.hasParam || t.param != 0;
        if (inRowDefinition_) {
            // A character ends the definition as text does: kept in it, it would be written before
            // the row's text and read back as something else.
            if (w == "pard" || w == "intbl" || w == "cell" || w == "row" || w == "par" || w == "nestcell" ||
                w == "nestrow" || (w == "u" && t.hasParam) || kCharacterWords.count(w) != 0) {
                inRowDefinition_ = false;
            } else {
                pendingRow_ += rtf_.substr(t.begin, t.end - t.begin - (t.hasSpace ? 1 : 0));
                return;
            }
        }
        // Paragraph ends and the table.
        if (w == "par") return Finish(ParaEnd::Paragraph);
        if (w == "cell") return Finish(ParaEnd::Cell);
        if (w == "row") return Finish(ParaEnd::Row);
        if (w == "nestcell") return Finish(ParaEnd::NestCell);
        if (w == "nestrow") return Finish(ParaEnd::NestRow);
        if (w == "trowd") {
            inRowDefinition_ = true;
            pendingRow_ = "\\trowd";
            return;
        }
        // Paragraph format.
        if (w == "pard") {
            pf_ = ParaFormat{};
            return;
        }
        if (w == "intbl")
            pf_.inTable = true;
        else if (w == "itap")
            pf_.nestLevel = param;
        else if (w == "ql")
            pf_.alignment = Alignment::Left;
        else if (w == "qr")
            pf_.alignment = Alignment::Right;
        else if (w == "qc")
            pf_.alignment = Alignment::Centre;
        else if (w == "qj")
            pf_.alignment = Alignment::Justified;
        else if (w == "li")
            pf_.leftIndent = param;
        else if (w == "ri")
            pf_.rightIndent = param;
        else if (w == "fi")
            pf_.firstIndent = param;
        else if (w == "sb")
            pf_.spaceBefore = param;
        else if (w == "sa")
            pf_.spaceAfter = param;
        else if (w == "sl")
            pf_.lineSpacing = param;
        else if (w == "slmult")
            pf_.lineMultiple = param != 0;
        else if (w == "s")
            pf_.style = param;
        else if (kParagraphExtras.count(w) != 0)
            pf_.extra += rtf_.substr(t.begin, t.end - t.begin - (t.hasSpace ? 1 : 0));
        // Character format.
        else if (w == "plain")
            cf_ = CharFormat{false, false, Underline::None, Script::Normal, false, doc_.defaultFont, 24, 0};
        else if (w == "b")
            cf_.bold = on;
        else if (w == "i")
            cf_.italic = on;
        else if (w == "ul" || w == "uld" || w == "uldb" || w == "ulw" || w == "uldash" || w == "ulth")
            cf_.underline = on ? Underline::Single : Underline::None;
        else if (w == "ulwave")
            cf_.underline = Underline::Wave;
        else if (w == "ulnone")
            cf_.underline = Underline::None;
        else if (w == "sub")
            cf_.script = Script::Sub;
        else if (w == "super")
            cf_.script = Script::Super;
        else if (w == "nosupersub")
            cf_.script = Script::Normal;
        else if (w == "v")
            cf_.hidden = on;
        else if (w == "cf")
            cf_.colour = param;
        else if (w == "f")
            cf_.font = param;
        else if (w == "fs")
            cf_.size = param;
        else if (w == "deff")
            doc_.defaultFont = cf_.font = param;
        else if (w == "uc")
            uc_ = param < 0 ? 0 : param;
        // Characters.
        else if (w == "tab")
            Text("\t");
        else if (w == "line")
            Text("\v");
        else if (w == "page")
            Text("\f");
        else if (w == "emdash")
            Text("\x97");
        else if (w == "endash")
            Text("\x96");
        else if (w == "bullet")
            Text("\x95");
        else if (w == "lquote")
            Text("\x91");
        else if (w == "rquote")
            Text("\x92");
        else if (w == "ldblquote")
            Text("\x93");
        else if (w == "rdblquote")
            Text("\x94");
        // "\u" without its number is no character; what follows it is text.
        else if (w == "u" && t.hasParam) {
            const char32_t cp = static_cast<char32_t>(param < 0 ? param + 65536 : param);
            const std::optional<std::uint8_t> byte = rtfx::ToCp1252(cp);
            Text(std::string(1, byte ? static_cast<char>(*byte) : '?'));
            skipChars_ = uc_;
        }
        // Everything else (document and section settings, languages) is not kept.
    }

    void Symbol(char c) {
        switch (c) {
            case '\\':
            case '{':
            case '}':
                Text(std::string(1, c));
                break;
            case '~':
                Text("\xa0");
                break;
            case '_':
                Text("-");
                break;
            case '\r':
            case '\n':
                // A paragraph end, as "\par": it ends a row definition too.
                inRowDefinition_ = false;
                Finish(ParaEnd::Paragraph);
                break;
            default:  // "\-" optional hyphen and the rest: no text
                break;
        }
    }

    void Text(std::string text) {
        if (inRowDefinition_) inRowDefinition_ = false;
        // The characters standing in for a "\uN" are skipped.
        while (skipChars_ > 0 && !text.empty()) {
            text.erase(0, 1);
            --skipChars_;
        }
        // Control characters other than tab, line and page break are no text: the writer leaves
        // them out, so a document that kept them would not read back as it was.
        std::erase_if(text, [](const char c) {
            const auto u = static_cast<unsigned char>(c);
            return u < 0x20 && c != '\t' && c != '\v' && c != '\f';
        });
        if (text.empty()) return;
        Take();
        if (!current_.runs.empty() && !current_.runs.back().IsObject() &&
            current_.runs.back().format == cf_) {
            current_.runs.back().text += text;
        } else {
            current_.runs.push_back(richtext::Run{cf_, std::move(text), {}});
        }
    }

    // The paragraph being filled takes the current paragraph format and a pending row definition.
    void Take() {
        current_.format = pf_;
        if (!pendingRow_.empty() && current_.runs.empty() && current_.rowDefinition.empty()) {
            current_.rowDefinition = std::move(pendingRow_);
            pendingRow_.clear();
        }
    }

    void Finish(ParaEnd end) {
        if (end == ParaEnd::NestRow) {
            // The definition read since "\trowd" belongs to this end mark, not
            // to the next row's start.
            current_.nestRowDefinition = std::move(pendingRow_);
            pendingRow_.clear();
        }
        Take();
        current_.end = end;
        current_.endFormat = cf_;
        doc_.paragraphs.push_back(std::move(current_));
        current_ = Paragraph{};
    }

    std::string_view rtf_;
    RichDocument& doc_;
    std::vector<std::size_t> groupOpens_;  // in text order
    std::vector<std::size_t> groupEnds_;
    CharFormat cf_;
    ParaFormat pf_;
    Paragraph current_;
    std::string pendingRow_;
    bool inRowDefinition_ = false;
    int uc_ = 1;
    int skipChars_ = 0;
};

}  // namespace

ReadStatus ReadRtf(std::string_view rtf, RichDocument& doc) {
    // Stored blocks carry their terminator; the text ends at the first zero.
    const std::size_t zero = rtf.find('\0');
    if (zero != std::string_view::npos) rtf = rtf.substr(0, zero);
    RichDocument fresh;
    fresh.colours.clear();
    fresh.colours.push_back(std::nullopt);
    Reader reader(rtf, fresh);
    ReadStatus status = reader.Parse();
    if (status.ok) doc = std::move(fresh);
    return status;
}

}  // namespace richtext
