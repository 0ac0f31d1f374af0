/*
 * Takes an RTF document apart into its font, colour and style tables and its body, and rewrites
 * RTF so that its table numbers suit another document. ParseRtfPiece walks only the outermost
 * level, jumping over each nested group with GroupEnd and handing the tables to their own parsers.
 * RenumberRtf needs maps from old numbers to new ones, which the caller supplies, and goes through
 * every token at every depth. Both copy what they do not interpret as it was written, RenumberRtf
 * passing plain text through AppendSevenBit.
 */
#include "platform/rtfx/rtf_piece.h"

#include <set>

#include "platform/rtfx/rtf_lexer.h"
#include "platform/rtfx/rtf_text.h"

namespace rtfx {
namespace {

// Header destinations that do not travel with the body.
const std::set<std::string_view> kDroppedDestinations = {"info",
                                                         "header",
                                                         "headerl",
                                                         "headerr",
                                                         "headerf",
                                                         "footer",
                                                         "footerl",
                                                         "footerr",
                                                         "footerf",
                                                         "pgdsctbl",
                                                         "pgdscno",
                                                         "listtable",
                                                         "listoverridetable",
                                                         "rsidtbl",
                                                         "generator",
                                                         "xmlnstbl",
                                                         "mmathPr",
                                                         "themedata",
                                                         "colorschememapping",
                                                         "latentstyles",
                                                         "datastore",
                                                         "defchp",
                                                         "defpap",
                                                         "filetbl",
                                                         "revtbl",
                                                         "userprops",
                                                         "ftnsep",
                                                         "ftnsepc",
                                                         "ftncn",
                                                         "aftnsep",
                                                         "aftnsepc",
                                                         "aftncn",
                                                         "docvar",
                                                         "wgrffmtfilter",
                                                         "pnseclvl",
                                                         "fchars",
                                                         "lchars",
                                                         "template",
                                                         "protusertbl",
                                                         "pgptbl",
                                                         "passwordhash"};

// Control words that start the body.
const std::set<std::string_view> kBodyStarters = {"pard", "plain", "par",    "trowd",
                                                  "page", "intbl", "ltrpar", "rtlpar"};

// Page and section formatting: the piece flows on in the receiving section.
const std::set<std::string_view> kSectionWords = {
    "sect",          "sectd",     "sbknone",     "sbkcol",     "sbkpage",      "sbkeven",
    "sbkodd",        "pgwsxn",    "pghsxn",      "marglsxn",   "margrsxn",     "margtsxn",
    "margbsxn",      "guttersxn", "headery",     "footery",    "pgnstarts",    "pgnrestart",
    "pgncont",       "pgndec",    "pgnucrm",     "pgnlcrm",    "pgnucltr",     "pgnlcltr",
    "pgnhn",         "titlepg",   "lndscpsxn",   "cols",       "colsx",        "colno",
    "colsr",         "colw",      "linebetcol",  "linex",      "linemod",      "linestarts",
    "linerestart",   "lineppage", "linecont",    "endnhere",   "sectunlocked", "vertalt",
    "vertalb",       "vertalc",   "vertalj",     "ltrsect",    "rtlsect",      "sftnbj",
    "sftnnar",       "saftnnrlc", "sftnrstcont", "sftnstart",  "saftnstart",   "saftnrstcont",
    "sftnrestart",   "paperw",    "paperh",      "margl",      "margr",        "margt",
    "margb",         "gutter",    "landscape",   "facingp",    "margmirror",   "sectlinegrid",
    "sectdefaultcl", "sectrsid",  "pgbrdrhead",  "pgbrdrfoot", "formshade",    "viewkind",
    "viewscale",     "ftnbj",     "ftnstart",    "ftnrstcont", "ftnnar",       "aenddoc",
    "aftnrstcont",   "aftnstart", "aftnnrlc",    "fet"};

// The three sets below name the words whose parameter is a table number. They share no word, so at
// most one map applies to a token; a word missing here keeps its old number.
const std::set<std::string_view> kFontWords = {"f", "af"};
const std::set<std::string_view> kColourWords = {
    "cf",     "cb",      "chcbpat", "chcfpat",    "cbpat",      "cfpat",   "highlight", "ulc",
    "brdrcf", "clcbpat", "clcfpat", "clcbpatraw", "clcfpatraw", "trcbpat", "trcfpat",   "chshdng"};
const std::set<std::string_view> kStyleWords = {"s", "cs", "ds", "ts", "sbasedon", "snext", "slink"};

// Text of nothing but blanks and line ends becomes empty, which is how the parsers recognise the
// layout between groups.
std::string Trim(std::string_view s) {
    std::size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\r' || s[a] == '\n' || s[a] == '\t')) ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\r' || s[b - 1] == '\n' || s[b - 1] == '\t')) --b;
    return std::string(s.substr(a, b - a));
}

// Destination word of the group opened at `open` ("" when it starts with text).
std::string_view Destination(std::string_view src, std::size_t open, bool& starred) {
    // Starts just inside the brace, so the first token is already the group's content.
    RtfLexer lex(src, open + 1);
    Token t;
    starred = false;
    while (lex.next(t)) {
        if (t.kind == TokenKind::Symbol && t.word == "*") {
            starred = true;
            continue;
        }
        // Any first control word is returned, even plain formatting: {\b x} gives "b", which
        // matches no table or dropped destination and so stays in the body.
        if (t.kind == TokenKind::Word) return t.word;
        if (t.kind == TokenKind::Text && Trim(lex.text(t)).empty()) continue;
        // Visible text, a nested group or the closing brace means there is no destination.
        break;
    }
    return {};
}

// Reads both layouts of the table: an entry in its own group, {\f0 Arial;}, at depth 2, and bare
// entries, \f0 Arial;\f1 Symbol;, at depth 1. The lexer starts on the table's own brace, so depth
// is 1 from the first token on.
void ParseFonts(std::string_view src, std::size_t open, std::size_t close, RtfPiece& piece) {
    RtfLexer lex(src.substr(0, close), open);
    Token t;
    long depth = 0;
    RtfFontEntry entry;
    bool active = false;
    std::string name;
    long entryDepth = 0;
    // Stores an entry only if its \fN was seen, then clears everything, so a charset or family
    // does not leak into the next font. Calling it with no entry open is harmless.
    auto finish = [&] {
        if (active) {
            entry.name = Trim(name);
            piece.fonts.push_back(entry);
        }
        active = false;
        entry = RtfFontEntry{};
        name.clear();
    };
    while (lex.next(t)) {
        switch (t.kind) {
            case TokenKind::GroupOpen:
                ++depth;
                // A group inside an entry lies at depth 3, or at depth 2 while a bare entry is
                // open; entryDepth tells the latter from a new grouped entry. Its closing brace is
                // jumped over too, so depth is taken back by hand.
                if (depth >= 3 || (depth == 2 && active && entryDepth == 1)) {
                    lex.seek(GroupEnd(src, t.begin));  // alternative names, panose: not needed
                    --depth;
                } else if (depth == 2) {
                    finish();
                    entryDepth = 2;
                }
                break;
            case TokenKind::GroupClose:
                // Saves an entry whose group ends without a semicolon. After a semicolon nothing
                // is active, so no font is stored twice.
                if (depth == 2) finish();
                --depth;
                break;
            case TokenKind::Word:
                if (t.word == "f" && t.hasParam) {
                    // At depth 1 no brace separates the entries, so a new \fN also ends one that
                    // lacks its semicolon.
                    if (active && depth == 1) finish();
                    active = true;
                    entryDepth = depth;
                    entry.number = static_cast<int>(t.param);
                } else if (t.word == "fcharset" && t.hasParam) {
                    entry.charset = static_cast<int>(t.param);
                } else if (t.word == "fprq" && t.hasParam) {
                    entry.pitch = static_cast<int>(t.param);
                } else if (t.word.size() > 1 && t.word[0] == 'f' && !t.hasParam &&
                           (t.word == "froman" || t.word == "fswiss" || t.word == "fmodern" ||
                            t.word == "fscript" || t.word == "fdecor" || t.word == "ftech" ||
                            t.word == "fbidi" || t.word == "fnil")) {
                    entry.family = std::string(t.word);
                }
                break;
            case TokenKind::Hex:
                // The escape is kept as written, so such a name contains the characters \'xx and
                // not the letter.
                if (active) name += lex.text(t);
                break;
            case TokenKind::Text: {
                if (!active) break;
                for (char c : lex.text(t)) {
                    if (c == ';') {  // the rest of an entry group belongs to no entry
                        finish();
                        break;
                    }
                    name += c;
                }
                break;
            }
            default:
                break;
        }
    }
    finish();
}

// Entries have no number of their own: their place in piece.colours is the number that \cf and its
// like refer to. What follows the last semicolon is dropped.
void ParseColours(std::string_view src, std::size_t open, std::size_t close, RtfPiece& piece) {
    RtfLexer lex(src.substr(0, close), open);
    Token t;
    RtfColourEntry entry;
    bool any = false;
    while (lex.next(t)) {
        if (t.kind == TokenKind::Word && t.hasParam) {
            // Limited to 0 to 255 before the narrowing cast, which would turn 256 into 0.
            const auto v = static_cast<std::uint8_t>(t.param < 0 ? 0 : t.param > 255 ? 255 : t.param);
            if (t.word == "red") entry.red = v, any = true;
            if (t.word == "green") entry.green = v, any = true;
            if (t.word == "blue") entry.blue = v, any = true;
        } else if (t.kind == TokenKind::Text) {
            for (char c : lex.text(t)) {
                if (c != ';') continue;
                // An entry with no component is the automatic colour.
                // {\colortbl;\red0\green0\blue0;} gives an automatic entry 0 and a black entry 1,
                // which differ only by this flag.
                entry.isAuto = !any;
                piece.colours.push_back(entry);
                entry = RtfColourEntry{};
                any = false;
            }
        }
    }
}

// Each group directly inside the style sheet is one style. The range ends before the sheet's
// closing brace, and the prefix is cut from the front of `src`, so positions stay valid in `src`
// itself.
void ParseStyles(std::string_view src, std::size_t open, std::size_t close, RtfPiece& piece) {
    std::size_t pos = open + 1;
    RtfLexer lex(src.substr(0, close - 1), pos);
    Token t;
    while (lex.next(t)) {
        if (t.kind != TokenKind::GroupOpen) continue;
        const std::size_t end = GroupEnd(src, t.begin);
        RtfStyleEntry entry;
        // The definition is kept whole, braces and old numbers included, beside the few fields
        // read from it.
        entry.text = std::string(src.substr(t.begin, end - t.begin));
        RtfLexer inner(src.substr(0, end - 1), t.begin + 1);
        Token u;
        bool numbered = false;
        std::string name;
        bool named = false;
        while (inner.next(u)) {
            // Nested groups are skipped so that their words and text are not taken for the style's
            // number or name.
            if (u.kind == TokenKind::GroupOpen) {
                inner.seek(GroupEnd(src, u.begin));
                continue;
            }
            // Only the first such word counts. {\s1\sbasedon0 heading 1;} gives kind "s", number 1
            // and the name "heading 1". A definition without one keeps the entry's default kind
            // and number.
            if (u.kind == TokenKind::Word && !numbered && u.hasParam &&
                (u.word == "s" || u.word == "cs" || u.word == "ds" || u.word == "ts")) {
                entry.kind = std::string(u.word);
                entry.number = static_cast<int>(u.param);
                numbered = true;
            } else if ((u.kind == TokenKind::Text || u.kind == TokenKind::Hex) && !named) {
                // The name may arrive in several tokens when it holds \'xx escapes, so it is
                // gathered until the first semicolon.
                const std::string_view txt = inner.text(u);
                const auto semi = txt.find(';');
                name += txt.substr(0, semi);
                if (semi != std::string_view::npos) named = true;
            }
        }
        entry.name = Trim(name);
        piece.styles.push_back(std::move(entry));
        lex.seek(end);
    }
}

}  // namespace

// Accepts a byte order mark and blanks before "{\rtf"; anything else is refused with `error` set.
// The body is returned without the outer braces. Whatever follows the document's closing brace is
// ignored.
std::optional<RtfPiece> ParseRtfPiece(std::string_view src, std::string& error) {
    std::size_t start = 0;
    if (src.substr(0, 3) == "\xEF\xBB\xBF") start = 3;
    while (start < src.size() && (src[start] == ' ' || src[start] == '\r' || src[start] == '\n')) ++start;
    if (src.compare(start, 5, "{\\rtf") != 0) {
        error = "not an RTF document";
        return std::nullopt;
    }
    RtfPiece piece;
    // Starting after the outer brace makes the first closing brace this loop meets the end of the
    // document.
    RtfLexer lex(src, start + 1);
    Token t;
    // True until the first thing that belongs to the body. While it holds, control words are
    // dropped, so \ansi\deff0\pard\b leaves a body of \pard\b.
    bool header = true;
    while (lex.next(t)) {
        if (t.kind == TokenKind::GroupClose) break;  // end of the document
        if (t.kind == TokenKind::GroupOpen) {
            bool starred = false;
            const std::string_view dest = Destination(src, t.begin, starred);
            const std::size_t end = GroupEnd(src, t.begin);
            // Moves on before the group is examined, so each branch below leaves the lexer just
            // after the group, whatever it does with it.
            lex.seek(end);
            if (dest == "fonttbl") {
                ParseFonts(src, t.begin, end, piece);
            } else if (dest == "colortbl") {
                ParseColours(src, t.begin, end, piece);
            } else if (dest == "stylesheet") {
                ParseStyles(src, t.begin, end, piece);
            } else if (kDroppedDestinations.count(dest) || (header && starred)) {
                // left out
            } else {
                // The first group that is neither a table nor dropped starts the body, even if no
                // body word came before it.
                header = false;
                piece.body.append(src.substr(t.begin, end - t.begin));
            }
            continue;
        }
        if (t.kind == TokenKind::Word) {
            if (header) {
                if (t.word == "deff" && t.hasParam) piece.defaultFont = static_cast<int>(t.param);
                if (!kBodyStarters.count(t.word)) continue;
                header = false;
            }
            piece.body.append(lex.text(t));
            continue;
        }
        // Line ends between the header's groups must not start the body, or the words after them
        // would be kept.
        if (header && t.kind == TokenKind::Text && Trim(lex.text(t)).empty()) continue;
        header = false;
        piece.body.append(lex.text(t));
    }
    return piece;
}

// Start and end stand side by side, so the bookmark marks a point and encloses no text. The name
// goes in unescaped and must contain no RTF characters.
std::string BookmarkRtf(std::string_view name) {
    const std::string n(name);
    return "{\\*\\bkmkstart " + n + "}{\\*\\bkmkend " + n + "}";
}

namespace {

// The piece without the head-row bookmarks it carries itself, as the document writer writes them.
std::string OhneKopfMarken(std::string_view src, std::string_view name) {
    std::string out;
    // The name is left open at its end, so it matches with any number behind it.
    const std::string start = "{\\*\\bkmkstart " + std::string(name);
    std::size_t a = 0;
    for (std::size_t p = src.find(start); p != std::string_view::npos; p = src.find(start, a)) {
        // {\*\bkmkstart NAMEn}{\*\bkmkend NAMEn}
        std::size_t e = src.find('}', p);
        // Only a start followed at once by an end is removed; the comparison covers the 12
        // characters of the literal. At the first different shape the search stops, and the rest
        // is copied unchanged.
        if (e == std::string_view::npos || src.substr(e + 1, 12) != "{\\*\\bkmkend ") break;
        e = src.find('}', e + 1);
        if (e == std::string_view::npos) break;
        // An empty group in its place: a control word before it must not run into the text after it.
        out.append(src.substr(a, p - a));
        // \intbl{\*\bkmkstart K1}{\*\bkmkend K1}Text becomes \intbl{}Text, where leaving nothing
        // would give the word \intblText.
        out += "{}";
        a = e + 1;
    }
    out.append(src.substr(a));
    return out;
}

}  // namespace

// Works in one pass: section words are dropped, table numbers replaced, and a bookmark put into
// each head row when a counter is given. `endsInOpenParagraph` reports whether content followed
// the last \par or \row, so that the caller can tell if a paragraph still needs closing.
std::string RenumberRtf(std::string_view original, const RenumberMaps& maps, bool& endsInOpenParagraph,
                        HeadRowMarks headRows) {
    // Old marks are removed before new ones are written, so a head row does not carry two. `ohne`
    // must live as long as `src`, which then points into it, as do the lexer's tokens.
    const std::string ohne = headRows.counter != nullptr ? OhneKopfMarken(original, headRows.name) : "";
    const std::string_view src = headRows.counter != nullptr ? std::string_view(ohne) : original;
    std::string out;
    out.reserve(src.size() + src.size() / 16);
    RtfLexer lex(src);
    Token t;
    bool lastBare = false;  // the output ends in a control word without its delimiter
    bool open = false;
    bool kopf = false;          // the row definition in force marks head rows
    bool zeilenAnfang = false;  // the next cell paragraph is a row's first
    // A number the map does not contain stays as it is.
    auto mapped = [](const std::map<int, int>& m, long v) -> long {
        const auto it = m.find(static_cast<int>(v));
        return it == m.end() ? v : it->second;
    };
    while (lex.next(t)) {
        if (t.kind == TokenKind::Word) {
            if (kSectionWords.count(t.word)) {
                // Dropping a word also drops the delimiter that kept its neighbours apart. In
                // \b\sbkpage Text the blank belongs to \sbkpage; without this one the result would
                // be \bText.
                if (lastBare) out += ' ';
                lastBare = false;
                continue;
            }
            if (t.word == "par" || t.word == "row") open = false;
            // A new row definition starts without the head-row mark, so \trhdr has to appear after
            // \trowd and before the row's first \intbl to count.
            if (t.word == "trowd") kopf = false;
            if (t.word == "trhdr") kopf = true;
            if (t.word == "trowd" || t.word == "row") zeilenAnfang = true;
            // A picture is content, but binary data sets nothing below, so its control word has
            // to.
            if (t.word == "pict") open = true;
            const std::map<int, int>* m = nullptr;
            if (kFontWords.count(t.word)) m = &maps.fonts;
            if (kColourWords.count(t.word)) m = &maps.colours;
            if (kStyleWords.count(t.word)) m = &maps.styles;
            if (m && t.hasParam) {
                out += '\\';
                out += t.word;
                out += std::to_string(mapped(*m, t.param));
            } else {
                // The delimiting blank is held back and added after the optional font: \plain Text
                // with font 3 becomes \plain\f3 Text.
                out.append(src.substr(t.begin, t.end - t.begin - (t.hasSpace ? 1 : 0)));
            }
            if (t.word == "plain" && maps.fontAfterPlain) out += "\\f" + std::to_string(*maps.fontAfterPlain);
            if (t.hasSpace) out += ' ';
            lastBare = !t.hasSpace;
            // The flag is used up by the first \intbl of a row, so later cells of that row get no
            // bookmark.
            if (t.word == "intbl" && zeilenAnfang) {
                zeilenAnfang = false;
                if (kopf && headRows.counter != nullptr) {
                    // The counter belongs to the caller and is raised before use: at 4 the next
                    // name ends in 5. Passing the same counter for several pieces keeps the names
                    // distinct.
                    const std::string name = std::string(headRows.name) + std::to_string(++*headRows.counter);
                    out += BookmarkRtf(name);
                    // The output now ends in a brace, which needs no delimiter.
                    lastBare = false;
                }
            }
            continue;
        }
        if (t.kind == TokenKind::Text) {
            const std::string_view txt = lex.text(t);
            // Blanks and line ends in the source do not open a paragraph; only visible text does.
            if (txt.find_first_not_of(" \r\n\t") != std::string_view::npos) open = true;
            AppendSevenBit(out, txt);
            lastBare = false;
            continue;
        }
        // Escaped characters count as content, but \* only marks the destination that follows it.
        if (t.kind == TokenKind::Hex || (t.kind == TokenKind::Symbol && t.word != "*")) {
            open = true;
        }
        // Braces, symbols, hex escapes and binary data go out byte for byte; binary data must,
        // because its length is fixed by the count in front.
        out.append(src.substr(t.begin, t.end - t.begin));
        lastBare = false;
    }
    endsInOpenParagraph = open;
    return out;
}

}  // namespace rtfx
