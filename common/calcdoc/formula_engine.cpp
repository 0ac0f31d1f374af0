/*
 * Calculates the formulas written in a given text colour inside an RTF block and puts the results
 * back into the same text. CalcFormeln drives it: SplitFormulaLines cuts the coloured passages
 * into lines, ClassifyLine sorts each by its "=" signs, EvaluateLine computes it, and
 * WriteBackLines replaces the old pieces. Lines are handled from top to bottom, because a variable
 * table carries values from one line to the next and sums read the results of the lines above.
 * Positions in a line refer to the text it was cut from, so that text must not change before the
 * write-back.
 */
#include "common/calcdoc/formula_engine.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "common/calcdoc/rtf_table.h"
#include "common/calcdoc/rtf_text.h"
#include "foundation/expr/angle_unit.h"
#include "foundation/expr/variable_table.h"
#include "platform/tramo/tramo.h"

namespace {

// Character sets for TakeCharRun. Only kExpr contains the blank, so an expression run goes on
// across blanks while the other three stop at the first one.
enum CharClass { kIdent, kExpr, kFormat, kNumber };

bool InClass(unsigned char c, CharClass k) {
    // Bytes from 128 up belong to no class, so a run ends at an umlaut or any other non-ASCII
    // character.
    if (c >= 128) return false;
    const bool alnum = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    const bool digit = c >= '0' && c <= '9';
    switch (k) {
        case kIdent:
            return alnum || c == '_';
        case kExpr:
            return alnum || (c != '=' && std::string_view("_.,;+*-/^()<>!&@| ").find(static_cast<char>(c)) !=
                                             std::string_view::npos);
        case kFormat:
            return digit || c == '.' || c == ',' || c == '#' || c == '-';
        case kNumber:
            return digit || c == '.' || c == ',' || c == '-';
    }
    return false;
}

std::string Trim(const std::string& s) {
    std::size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// Forward: blanks skipped, then the longest run of class characters.
// From the end: trailing blanks cut, then the run that ends the text.
std::string TakeCharRun(const std::string& text, CharClass k, bool fromEnd) {
    if (!fromEnd) {
        std::size_t b = text.find_first_not_of(' ');
        if (b == std::string::npos) return {};
        std::size_t e = b;
        while (e < text.size() && InClass(static_cast<unsigned char>(text[e]), k)) ++e;
        return text.substr(b, e - b);
    }
    std::size_t e = text.find_last_not_of(' ');
    if (e == std::string::npos) return {};
    std::size_t b = e + 1;
    while (b > 0 && InClass(static_cast<unsigned char>(text[b - 1]), k)) --b;
    return text.substr(b, e + 1 - b);
}

// UTF-8 message text as RTF of the document's code page: Latin-1 letters as
// "\'hh", others as "\uN?"; RTF's own characters escaped.
std::string ToRtf(const std::string& utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        unsigned cp = c;
        std::size_t len = 1;
        if (c >= 0xC0 && c < 0xE0 && i + 1 < utf8.size()) {
            cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
            len = 2;
        } else if (c >= 0xE0 && c < 0xF0 && i + 2 < utf8.size()) {
            cp = ((c & 0x0Fu) << 12) | ((static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu) << 6) |
                 (static_cast<unsigned char>(utf8[i + 2]) & 0x3Fu);
            len = 3;
        }
        i += len;
        if (cp == '\\' || cp == '{' || cp == '}') {
            out += '\\';
            out += static_cast<char>(cp);
        } else if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x100) {
            static const char hex[] = "0123456789abcdef";
            out += "\\'";
            out += hex[cp >> 4];
            out += hex[cp & 15];
        } else {
            out += "\\u" + std::to_string(cp > 32767 ? static_cast<int>(cp) - 65536 : static_cast<int>(cp)) +
                   "?";
        }
    }
    return out;
}

std::string Translate(const char* text) {
    return ToRtf(TRAMO_Translate("Vomo Eingabe", "morv_i_Wemo", "RichEditCtrl", text));
}

// A number at the start of `text` (after blanks), decimal comma read as a point.
bool ReadLeadingNumber(const std::string& text, double& v) {
    std::string t = text;
    for (char& c : t)
        if (c == ',') c = '.';
    std::size_t b = t.find_first_not_of(' ');
    if (b == std::string::npos) return false;
    const char* first = t.data() + b;
    // std::from_chars does not accept a leading plus sign, so it is stepped over.
    if (*first == '+') ++first;
    auto r = std::from_chars(first, t.data() + t.size(), v);
    // Text after the number is ignored: "12,5 kN" gives 12.5. Words such as "inf" parse but are
    // refused here, and `v` may then have been changed, so callers must look at the return value.
    return r.ec == std::errc() && std::isfinite(v);
}

// A line without a readable number counts as 0 in a sum. An error note appended to the result does
// no harm, since only the leading number is read.
double ResultNumber(const FormulaLine& l) {
    double v = 0;
    return ReadLeadingNumber(l.resultText, v) ? v : 0.0;
}

// Position of "\cf<c>" (no further digit, no escaping backslash) from `from`.
std::size_t FindColorSwitch(const std::string& text, int c, std::size_t from) {
    // For colour 1 the text "\cf12" is passed over because a digit follows, and so is "\\cf1",
    // where the first backslash escapes the second.
    const std::string word = "\\cf" + std::to_string(c);
    std::size_t p = from;
    while ((p = text.find(word, p)) != std::string::npos) {
        const std::size_t e = p + word.size();
        const bool moreDigits = e < text.size() && text[e] >= '0' && text[e] <= '9';
        if (!moreDigits && (p == 0 || text[p - 1] != '\\')) return p;
        p = e;
    }
    return std::string::npos;
}

// The end of a paragraph inside [from, to): "\par" followed by a line break,
// a blank or another control word (not "\pard"); `next` is where the next piece starts.
std::size_t FindParEnd(const std::string& t, std::size_t from, std::size_t to, std::size_t& next) {
    std::size_t p = from;
    while ((p = t.find("\\par", p)) != std::string::npos && p < to) {
        const std::size_t e = p + 4;
        if (p > 0 && t[p - 1] == '\\') {
            p = e;
            continue;
        }
        // `next` skips the line break or the one blank that ends the control word, but not a
        // following control word or brace, which belongs to the next piece. The returned position
        // is that of "\par" itself, so the paragraph mark stays out of the line and survives the
        // write-back.
        if (t.compare(e, 2, "\r\n") == 0) {
            next = e + 2;
            return p;
        }
        if (e >= t.size() || t[e] == '\n' || t[e] == ' ') {
            next = e + 1;
            return p;
        }
        if (t[e] == '\\' || t[e] == '}') {
            next = e;
            return p;
        }
        p = e;
    }
    return std::string::npos;
}

std::vector<std::size_t> FindAll(const std::string& t, const std::string& what) {
    std::vector<std::size_t> r;
    for (std::size_t p = t.find(what); p != std::string::npos; p = t.find(what, p + 1)) r.push_back(p);
    return r;
}

// Lower case and without underscores, so that differently written entries of the same font compare
// equal.
std::string FontName(const CRtfTable& fonts, int i) {
    std::string k;
    for (char c : fonts.GetEntryKeyText(i))
        if (c != '_') k += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return k;
}

// Where an annotation goes: in place of the last "[...]" of the line, else at its end.
void PutAnnotation(FormulaLine& line, const std::string& text) {
    const std::size_t b = line.rtf.rfind('[');
    if (b == std::string::npos) {
        line.rtf += text;
        return;
    }
    const std::size_t e = line.rtf.find(']', b);
    // A "[" that is never closed is replaced up to the end of the line.
    const std::size_t ende = e == std::string::npos ? line.rtf.size() : e + 1;
    line.rtf.replace(b, ende - b, text);
    // The result was found before the note went in: a note of another length before it moves it,
    // and its value would otherwise be written into the note.
    if (line.resultPos < 0) return;
    const std::size_t r = static_cast<std::size_t>(line.resultPos);
    // The note lies wholly before the result, which moves by the difference in length. With a
    // bracket of 3 characters replaced by one of 10, resultPos grows by 7. A note behind the
    // result changes nothing.
    if (ende <= r) {
        line.resultPos += static_cast<int>(text.size()) - static_cast<int>(ende - b);
    } else if (b < r + static_cast<std::size_t>(line.resultLen)) {
        line.resultPos = -1;  // the note took the result's place: no number is written into it
        line.resultLen = 0;
    }
}

void SetLineError(FormulaLine& line, const std::string& text) {
    // The first error of a line is kept, so the cause is reported and not what followed from it.
    if (line.error.text.empty()) line.error = CFormulaError{0, text};
}

}  // namespace

// Decimals are held within 0 to 15. The largest double has 309 digits before the point, so the
// buffer has room for sign, point and decimals as well. The output does not depend on the locale
// and has a decimal point.
std::string FormulaFixed(double v, int decimals) {
    if (!std::isfinite(v)) return std::isnan(v) ? "nan" : (v < 0 ? "-inf" : "inf");
    char buf[512];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed,
                           decimals < 0 ? 0 : (decimals > 15 ? 15 : decimals));
    return r.ec == std::errc() ? std::string(buf, r.ptr) : std::string("0");
}

// Six significant digits without trailing zeros: 4.52389349 gives "4.52389" and 1234567 gives
// "1.23457e+06".
std::string FormulaShort(double v) {
    if (!std::isfinite(v)) return std::isnan(v) ? "nan" : (v < 0 ? "-inf" : "inf");
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 6);
    return std::string(buf, r.ptr);
}

// Each entry becomes red + 256 * green + 65536 * blue. For "{\colortbl;\red255\green0\blue0;}" the
// list is 0, 255: the empty first entry counts too, so that list positions match the numbers used
// by "\cf". A missing component reads as 0, and without a table the list is empty.
void ParseColorTable(const std::string& rtf, std::vector<long>& colors) {
    colors.clear();
    const std::size_t k = rtf.find("\\colortbl");
    if (k == std::string::npos) return;
    const std::size_t close = rtf.find('}', k);
    const std::string table = rtf.substr(k, close == std::string::npos ? std::string::npos : close - k);
    if (table.size() <= 9) return;
    // Starts behind the nine characters of "\colortbl".
    std::size_t p = 9;
    for (;;) {
        const std::size_t semi = table.find(';', p);
        const std::string entry = table.substr(p, semi == std::string::npos ? std::string::npos : semi - p);
        auto component = [&](const char* word) {
            const std::size_t w = entry.find(word);
            if (w == std::string::npos) return 0L;
            return std::strtol(entry.c_str() + w + std::string_view(word).size(), nullptr, 10) % 256;
        };
        // Text behind the last semicolon is an entry only if it is more than blanks.
        if (semi != std::string::npos || !Trim(entry).empty())
            colors.push_back(component("\\red") + 256 * component("\\green") + 65536 * component("\\blue"));
        if (semi == std::string::npos) break;
        p = semi + 1;
        if (p >= table.size()) break;
    }
}

int FindColorIndex(const std::string& rtf, long color) {
    std::vector<long> colors;
    ParseColorTable(rtf, colors);
    // Searched from the end, so of several entries with the same colour the last one is used.
    // Passages written with an earlier duplicate are not found.
    for (int i = static_cast<int>(colors.size()) - 1; i >= 0; --i)
        if (colors[static_cast<std::size_t>(i)] == color) return i;
    return -1;
}

// Takes the text between the last "[" and the last "]", normally the unit. EvaluateLine hands it
// to the variable table along with the value. Without a proper pair bracketText keeps what it had.
void ReadBracketText(FormulaLine& line) {
    const std::size_t b = line.rtf.rfind('[');
    const std::size_t e = line.rtf.rfind(']');
    if (b != std::string::npos && e != std::string::npos && b < e)
        line.bracketText = Trim(StripRtf(line.rtf.substr(b + 1, e - b - 1)));
}

// Appends to `lines` and leaves what is already there. A text whose colour table lacks `color`
// adds nothing. Each line records its range [start, end) in `t`, in ascending order and without
// overlap, which WriteBackLines relies on.
void SplitFormulaLines(const std::string& t, std::vector<FormulaLine>& lines, long color) {
    const int c = FindColorIndex(t, color);
    if (c < 0) return;

    CRtfFontTable fonts;
    int fstart = -1, fend = -1;
    fonts.ParseTable(t, "\\fonttbl", fstart, fend);
    int symbol = -1, arial = -1;
    for (int i = 0; i < fonts.GetCount(); ++i) {
        const std::string n = FontName(fonts, i);
        if (n == "symbol" && symbol < 0) symbol = i;
        if (n == "arial" && arial < 0) arial = i;
    }
    // Switches into the font Symbol (negative) and out of it (positive), by position.
    std::vector<int> switches{0};
    if (fend >= 0) {
        // Until the first font switch the text is taken to be in font 0.
        bool inSymbol = symbol == 0;
        for (std::size_t p = t.find("\\f", static_cast<std::size_t>(fend)); p != std::string::npos;
             p = t.find("\\f", p + 2)) {
            if (p > 0 && t[p - 1] == '\\') continue;
            std::size_t e = p + 2;
            long n = 0;
            while (e < t.size() && t[e] >= '0' && t[e] <= '9') {
                // Digits are still skipped after the number has grown large, but no longer added,
                // so a long digit string cannot overflow.
                if (n < 1000000) n = n * 10 + (t[e] - '0');
                ++e;
            }
            // Control words that merely begin with "\f" have no digit here and are passed over, as
            // are numbers outside the font table.
            if (e == p + 2 || n >= fonts.GetCount()) continue;
            const bool sym =
                static_cast<int>(n) == symbol || FontName(fonts, static_cast<int>(n)) == "symbol";
            // Only real changes are recorded, so signs alternate. The position is that behind the
            // control word; its sign tells the direction, for example -120 for entering Symbol and
            // 150 for leaving it.
            if (sym && !inSymbol) switches.push_back(-static_cast<int>(e));
            if (!sym && inSymbol) switches.push_back(static_cast<int>(e));
            inSymbol = sym;
        }
    }
    // Closing entry at the last character, so that a line ending before it has a switch behind it
    // even when the font no longer changes.
    switches.push_back(static_cast<int>(t.size()) - 1);

    std::vector<std::size_t> open = FindAll(t, "/*S+*/"), close = FindAll(t, "/*S-*/");
    // Unequal numbers of start and end marks cannot be paired by index, so all marks are then
    // ignored and no line counts as marked.
    if (open.size() != close.size()) open.clear(), close.clear();

    std::size_t search = 0;
    for (;;) {
        const std::size_t rs = FindColorSwitch(t, c, search);
        if (rs == std::string::npos) break;
        // A coloured passage ends at the next colour switch, whatever its number, or at the end of
        // the text. The search starts behind the passage's own "\cf", and escaped backslashes are
        // skipped.
        std::size_t re = t.find("\\cf", rs + 3);
        while (re != std::string::npos && t[re - 1] == '\\') re = t.find("\\cf", re + 3);
        if (re == std::string::npos) re = t.size();
        std::size_t s = rs;
        while (s < re) {
            std::size_t next = 0, e;
            const std::size_t par = FindParEnd(t, s, re, next);
            if (par != std::string::npos) {
                e = par;
            } else {
                // Table rows end with "\row" and not with "\par", so without this test the last
                // line of one row would run into the next.
                const std::size_t row = t.find("\\row", s);
                if (row != std::string::npos && row < re) {
                    e = row;
                    next = row + 4;
                } else {
                    e = re;
                    // One past the passage, so that the inner loop ends after this piece.
                    next = re + 1;
                }
            }
            FormulaLine line;
            line.start = static_cast<int>(s);
            line.end = static_cast<int>(e);
            line.rtf = t.substr(s, e - s);
            line.arialFont = arial;
            line.symbolFont = symbol;
            // The switches that cover [s, e): from the last at or before s through the first after e.
            std::size_t first = 0, last = switches.size();
            for (std::size_t k = 0; k < switches.size(); ++k)
                if (std::abs(switches[k]) <= static_cast<int>(s)) first = k;
            for (std::size_t k = first; k < switches.size(); ++k)
                if (std::abs(switches[k]) > static_cast<int>(e)) {
                    last = k;
                    break;
                }
            if (last < switches.size())
                line.fontSwitches.assign(switches.begin() + static_cast<long>(first),
                                         switches.begin() + static_cast<long>(last) + 1);
            line.plain =
                StripRtf(line.rtf, line.start, line.fontSwitches.empty() ? nullptr : &line.fontSwitches);
            // Pieces that hold only control words are dropped. They are then never written back
            // and keep their bytes.
            if (!line.plain.empty()) {
                ReadBracketText(line);
                for (std::size_t k = 0; k < open.size(); ++k)
                    if (s > open[k] && s < close[k]) line.inSumRange = 1;
                lines.push_back(std::move(line));
            }
            s = next;
        }
        // Steps back to `re` when the last piece overshot it, otherwise a colour switch standing
        // exactly there would be missed and its passage skipped.
        search = s > re ? re : s;
        if (search >= t.size()) break;
    }
}

// The Is... tests below also cut: on success `text` is replaced by the part recognised, on failure
// it stays as it was. Here "12,5 kN" becomes "12,5". A text with "=" is never a number, so that "3
// = x" reaches the formula rules.
bool IsNumber(std::string& text) {
    if (text.find('=') != std::string::npos) return false;
    std::string r = TakeCharRun(text, kNumber, false);
    if (r.empty()) return false;
    text = r;
    return true;
}

bool IsExpression(std::string& text) {
    // The run ends at the first character no expression may hold, so "a*b [cm]" is cut to "a*b".
    std::string r = TakeCharRun(Trim(text), kExpr, false);
    if (r.empty()) return false;
    text = Trim(r);
    return true;
}

bool IsNumberFormat(std::string& text) {
    const std::string t = Trim(text);
    std::string e = TakeCharRun(t, kExpr, false);
    if (e.empty()) e = t;
    const std::string f = TakeCharRun(t, kFormat, false);
    // The format must cover the whole expression at the start of the text. "12.5 [cm]" passes,
    // since both runs give "12.5"; "3*a" fails, because only "3" is a format while the expression
    // is three characters long.
    if (f.empty() || f.size() < Trim(e).size()) return false;
    text = f;
    return true;
}

bool IsVariableName(std::string& text) {
    const std::string t = Trim(text);
    std::string upper = t;
    for (char& ch : upper)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    // The sum keyword is kept out of names, because ExpandSums would find it inside an expression
    // and replace it.
    if (upper.find("SUMME") != std::string::npos) return false;
    const std::string e = Trim(TakeCharRun(t, kExpr, false));
    const std::string n = TakeCharRun(t, kIdent, true);
    // The name is read from the end and must be at least as long as the expression found at the
    // start. "a+b" fails, with "b" against "a+b". A name preceded by a character outside the
    // expression set passes, and ClassifyLine notes that something was cut off.
    if (n.empty() || n.size() < e.size() || (n[0] >= '0' && n[0] <= '9')) return false;
    text = n;
    return true;
}

// Decimals shown for a result, taken from how it was typed: "12,50" gives 2, "12" gives 0, "#.###"
// gives 3. Anything else, such as "a*b", gives 2.
int CountDecimals(std::string text) {
    for (char& ch : text)
        if (ch == ',') ch = '.';
    double v = 0;
    if (ReadLeadingNumber(text, v)) {
        const std::size_t dot = text.find('.');
        if (dot == std::string::npos) return 0;
        int n = 0;
        for (std::size_t k = dot + 1; k < text.size() && text[k] >= '0' && text[k] <= '9'; ++k) ++n;
        return n;
    }
    const std::size_t f = text.find("#.");
    if (f == std::string::npos) return 2;
    int n = 0;
    for (std::size_t k = f + 2; k < text.size() && text[k] == '#'; ++k) ++n;
    return n;
}

namespace {

// Finds the result number in the line's RTF from its last "=".
void LocateResult(FormulaLine& line, const std::string& number) {
    line.resultPos = -1;
    line.resultLen = 0;
    // Searching from the last "=" keeps a number in the expression from being taken for the
    // result. In "x = 2*3 = 6" the search starts at the second sign.
    const std::size_t eq = line.rtf.rfind('=');
    if (eq == std::string::npos || number.empty()) return;
    const std::size_t p = line.rtf.find(number, eq);
    // The number must stand in the RTF in one piece. If control words split it, the position stays
    // -1 and no result is written.
    if (p == std::string::npos) return;
    line.resultPos = static_cast<int>(p);
    line.resultLen = static_cast<int>(number.size());
}

}  // namespace

// Sorts by the number of "=" signs. None: a number or text. One: "x = 5" or "x = a*b" assigns,
// "a*b = 6" displays. Two adjoining ones, "a*b == 6", display; two apart, "x = a*b = 6", assign
// and display. More than two make it text. What fits no pattern also stays text and is not
// touched.
int ClassifyLine(FormulaLine& line) {
    line.kind = kFormulaText;
    std::string t = line.plain;
    std::string num = t;
    if (IsNumber(num)) {
        line.kind = kFormulaNumber;
        line.resultText = num;
        return line.kind;
    }
    const std::size_t d = t.find('=');
    if (d == std::string::npos) return line.kind;
    const std::size_t d2 = t.find('=', d + 1);
    const std::size_t d3 = d2 == std::string::npos ? std::string::npos : t.find('=', d2 + 1);
    if (d3 != std::string::npos) return line.kind;

    // Fills the line only if both sides fit, working on copies because the tests cut their
    // argument.
    auto display = [&](const std::string& leftText, const std::string& rightText) {
        std::string left = leftText, right = rightText;
        if (IsExpression(left) && IsNumberFormat(right)) {
            line.kind = kFormulaDisplay;
            line.name.clear();
            line.expression = left;
            line.resultText = right;
            line.decimals = CountDecimals(right);
            LocateResult(line, right);
            return true;
        }
        return false;
    };
    auto noteName = [&](const std::string& leftText, const std::string& name) {
        if (Trim(leftText) != name)
            line.nameWarning =
                Translate("Der Name enthält Zeichen, die nicht zu einem Namen gehören; gelesen als ") + name;
    };

    if (d2 == std::string::npos) {
        const std::string left = t.substr(0, d), right = t.substr(d + 1);
        std::string name = left, value = right;
        // A plain number is also an expression, so the format is tested first. Only this branch
        // finds a result position, which lets "x = 12,50" be rewritten as "x = 12.50"; in the
        // branch below there is no number to overwrite.
        if (IsVariableName(name) && IsNumberFormat(value)) {
            line.kind = kFormulaAssign;
            line.name = name;
            line.expression = value;
            line.resultText = value;
            line.decimals = CountDecimals(value);
            LocateResult(line, value);
            noteName(left, name);
            return line.kind;
        }
        name = left;
        std::string expr = right;
        if (IsVariableName(name) && IsExpression(expr)) {
            line.kind = kFormulaAssign;
            line.name = name;
            line.expression = expr;
            line.decimals = CountDecimals(expr);
            line.resultPos = -1;
            line.resultLen = 0;
            noteName(left, name);
            return line.kind;
        }
        display(left, right);
        return line.kind;
    }
    if (d2 == d + 1) {
        display(t.substr(0, d), t.substr(d2 + 1));
        return line.kind;
    }
    const std::string left = t.substr(0, d);
    std::string name = left, middle = t.substr(d + 1, d2 - d - 1), right = t.substr(d2 + 1);
    if (IsVariableName(name) && IsExpression(middle) && IsNumberFormat(right)) {
        line.kind = kFormulaAssignDisplay;
        line.name = name;
        line.expression = middle;
        line.resultText = right;
        line.decimals = CountDecimals(right);
        LocateResult(line, right);
        noteName(left, name);
    }
    return line.kind;
}

namespace {

const char* const kSumKeywords[] = {"SUMME", "Summe", "summe"};

// Expands the sums; false (with the line's error set) on a malformed one.
bool ExpandSums(std::vector<FormulaLine>& lines, std::size_t i) {
    FormulaLine& line = lines[i];
    for (const char* kw : kSumKeywords) {
        const std::size_t p = line.expression.find(kw);
        if (p == std::string::npos) continue;
        std::size_t q = p + 5;
        long n = 0;
        std::size_t replaced = 5;
        if (q < line.expression.size() && line.expression[q] == '(') {
            const std::size_t close = line.expression.find(')', q);
            if (close == std::string::npos) {
                SetLineError(line, Translate("SUMME ohne schließende Klammer"));
                return false;
            }
            const std::string count = Trim(line.expression.substr(q + 1, close - q - 1));
            auto r = std::from_chars(count.data(), count.data() + count.size(), n);
            // The count must be a whole number with nothing behind it; "2.5" or "n" is refused.
            if (count.empty() || r.ec != std::errc() || r.ptr != count.data() + count.size()) {
                SetLineError(line, Translate("SUMME: die Anzahl der Zeilen ist keine ganze Zahl"));
                return false;
            }
            replaced = close + 1 - p;
        }
        double sum = 0;
        // SUMME(2) below results 1.5 and 2.25 becomes "3.750000". The count goes by entries of
        // `lines`, text lines included, and stops at the first one. Without a count, or with 0,
        // the marked range is used.
        if (n != 0) {
            for (long k = 1; k <= n && static_cast<long>(i) - k >= 0; ++k)
                sum += ResultNumber(lines[i - static_cast<std::size_t>(k)]);
        } else {
            // The nearest marked range above the line: its consecutive marked lines.
            long k = static_cast<long>(i) - 1;
            while (k >= 0 && !lines[static_cast<std::size_t>(k)].inSumRange) --k;
            while (k >= 0 && lines[static_cast<std::size_t>(k)].inSumRange)
                sum += ResultNumber(lines[static_cast<std::size_t>(k--)]);
        }
        line.expression.replace(p, replaced, FormulaFixed(sum, 6));
    }
    return true;
}

bool IsIdentifier(const std::string& s) {
    if (s.empty() || !((s[0] >= 'A' && s[0] <= 'Z') || (s[0] >= 'a' && s[0] <= 'z') || s[0] == '_'))
        return false;
    for (char c : s)
        if (!InClass(static_cast<unsigned char>(c), kIdent)) return false;
    return true;
}

std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Runs one "@" command; false (with the line's error set) when it cannot.
bool ExpandOneCommand(FormulaLine& line, std::size_t at, QXSCRIPT_SESSION session, CVariableTable& table) {
    std::string& x = line.expression;
    const std::size_t paren = x.find('(', at);
    // The name is everything between "@" and the next "(", so a command without arguments must be
    // the last thing in the expression.
    const std::string name =
        Trim(x.substr(at + 1, paren == std::string::npos ? std::string::npos : paren - at - 1));
    if (!IsIdentifier(name)) {
        SetLineError(line, Translate("Ungültiger Befehlsname nach @: ") + name);
        return false;
    }
    std::vector<std::string> argTexts;
    std::size_t endCmd = x.size();
    const bool hasArgs = paren != std::string::npos;
    if (hasArgs) {
        int depth = 0;
        std::size_t k = paren, from = paren + 1;
        for (; k < x.size(); ++k) {
            if (x[k] == '(') ++depth;
            // Only semicolons at depth 1 separate arguments, so "@max(1;(2+3);f(a;b))" has three.
            // The loop stops at the bracket that closes the first one; reaching the end means it
            // is missing.
            if (x[k] == ')' && --depth == 0) break;
            if (x[k] == ';' && depth == 1) {
                argTexts.push_back(x.substr(from, k - from));
                from = k + 1;
            }
        }
        if (k >= x.size()) {
            SetLineError(line, Translate("@") + name + Translate(": schließende Klammer fehlt"));
            return false;
        }
        // Empty brackets mean no argument at all, not one empty argument.
        if (!(argTexts.empty() && Trim(x.substr(from, k - from)).empty()))
            argTexts.push_back(x.substr(from, k - from));
        endCmd = k + 1;
    }
    std::vector<double> args;
    for (const std::string& a : argTexts) {
        double v = 0;
        // Arguments are full expressions evaluated against the same table, so they may use
        // variables of earlier lines. The table's own message is preferred to the general one.
        if (!table.Evaluate(a, v)) {
            const auto& errs = table.GetErrors();
            SetLineError(line,
                         errs.empty() ? Translate("Ungültiges Argument: ") + Trim(a) : errs.front().text);
            return false;
        }
        if (!std::isfinite(v)) {
            SetLineError(line, Translate("Argument ist keine endliche Zahl: ") + Trim(a));
            return false;
        }
        args.push_back(v);
    }
    auto arg = [&](std::size_t k, double def) { return k < args.size() ? args[k] : def; };
    const std::string cmd = Lower(name);
    // Half a unit of the last shown decimal, so that a value which rounds to the limit passes.
    // With two decimals it is 0.005: against a limit of 1.00, 1.004 is accepted and 1.006 is not.
    const double t = 0.5 * std::pow(10.0, -line.decimals);
    std::string value;
    if (cmd == "checkmax" || cmd == "checkmin") {
        const double v = arg(0, 0), limit = arg(1, 1);
        const bool max = cmd == "checkmax";
        const bool ok = max ? v < limit + t : v > limit - t;
        value = FormulaShort(v);
        std::string a = std::string("[") + (max ? "<" : ">") + FormulaFixed(limit, line.decimals);
        PutAnnotation(line, ok ? a + "]" : a + Translate(" Nicht erfüllt!") + "]");
    } else if (cmd == "druckeas" || cmd == "druckeasb") {
        // The count is rounded to the nearest whole number, while the diameter is cut to one for
        // the note only; the area uses it unrounded.
        const long n = static_cast<long>(arg(0, 0) + 0.5);
        const double d = arg(1, 0);
        const long dmm = static_cast<long>(d);
        const bool fontsKnown = line.symbolFont >= 0 && line.arialFont >= 0;
        const std::string diameter = fontsKnown ? "\\f" + std::to_string(line.symbolFont) + " " +
                                                      std::string("\\'c6") + "\\f" +
                                                      std::to_string(line.arialFont) + "  "
                                                : std::string("$SYMBOL_D$ ");
        if (cmd == "druckeas") {
            // d / 20 turns a diameter in mm into a radius in cm, so the area is in cm². Four bars
            // of 12 mm: 4 * 3.1415927 * 0.36 gives "4.52389".
            value = FormulaShort(static_cast<double>(n) * 3.1415927 * (d / 20) * (d / 20));
            PutAnnotation(line, "[" + Translate("gewählt:") + " " + std::to_string(n) + " " + diameter +
                                    std::to_string(dmm) + "]");
        } else {
            const double s = arg(2, 0);
            // The spacing is a divisor below and defaults to 0 when it is left out, so this must
            // come first.
            if (s <= 0) {
                SetLineError(line, Translate("druckeasb: der Stababstand muss größer als 0 sein"));
                return false;
            }
            // The area of n bars spread over a spacing of s cm, per 100 cm of length. For 2, 10
            // and 15 it is 2 * 0.25 * 314.15927 / 15, which gives "10.472".
            value = FormulaShort(static_cast<double>(n) * (d / 20) * (d / 20) * 314.15927 / s);
            PutAnnotation(line, "[" + std::to_string(n) + Translate("-schnittig,") + " " + diameter +
                                    std::to_string(dmm) + " " + Translate("alle") + " " + FormulaFixed(s, 1) +
                                    " cm]");
        }
    } else if (cmd == "max" || cmd == "min") {
        if (hasArgs) {
            double r = cmd == "max" ? -1e10 : 1e10;
            for (double v : args) r = cmd == "max" ? std::max(r, v) : std::min(r, v);
            value = FormulaShort(r);
        }
    } else {
        // Names not handled above are called in the script session. Without one the line gets an
        // error, while the built-in commands still work.
        if (session == 0) {
            SetLineError(line, Translate("Keine Skript-Sitzung für @") + name);
            return false;
        }
        std::vector<qxscript::ScriptValue> values;
        for (double v : args) values.push_back(qxscript::ScriptValue::Number(v));
        const double r = QXSCRIPT_Call(session, name, values);
        int el = -1, ec = -1;
        const std::string err = QXSCRIPT_GetLastError(session, &el, &ec);
        if (!err.empty()) {
            line.error = CFormulaError{0, err};
            return false;
        }
        value = FormulaFixed(r, 6);
        // A number's text would repeat the value in place of the unit typed in the brackets.
        const std::string note = "[" + QXSCRIPT_GetTextResult(session) + "]";
        if (note != "[]") PutAnnotation(line, note);
    }
    // The command's text, brackets included, gives way to its value, so the surrounding expression
    // stays intact: "2*@max(1;3)" becomes "2*3".
    x.replace(at, endCmd - at, value);
    return true;
}

// Undoes the marking EvaluateLine added in an earlier calculation, so that marks and notes do not
// pile up. The forms with a blank before a control word go first; if the bare word were removed
// first, its blank would be left behind as visible text. The note is recognised by "[(" and ")]".
void RemoveErrorMarks(std::string& r) {
    if (r.compare(0, 8, "\\ulwave ") == 0) r.erase(0, 8);
    if (r.size() >= 8 && r.compare(r.size() - 8, 8, "\\ulnone ") == 0) r.erase(r.size() - 8);
    RtfReplaceAll(r, "\\ulwave \\", "\\");
    RtfReplaceAll(r, "\\ulwave", "");
    RtfReplaceAll(r, "\\ulnone \\", "\\");
    RtfReplaceAll(r, "\\ulnone ", "");
    RtfReplaceAll(r, "\\ulnone", "");
    const std::size_t b = r.find("[(");
    if (b != std::string::npos) {
        const std::size_t e = r.find(")]", b);
        if (e != std::string::npos) r.erase(b, e + 2 - b);
    }
}

}  // namespace

void ExpandCommands(std::vector<FormulaLine>& lines, std::size_t i, QXSCRIPT_SESSION session,
                    CVariableTable& table) {
    // Sums go first, so a command's arguments may contain them.
    if (!ExpandSums(lines, i)) return;
    FormulaLine& line = lines[i];
    // Each command is replaced by its value, so the loop ends; the bound guards hostile text.
    for (int guard = 0; guard < 1000; ++guard) {
        const std::size_t at = line.expression.find('@');
        if (at == std::string::npos) return;
        if (!ExpandOneCommand(line, at, session, table)) return;
    }
}

// Computes one classified line and puts result and error marking into its RTF. The line's own
// commands run first, then the expression, then the variable is stored for the lines below. The
// test on the kind relies on the order of the enum values; lines before kFormulaAssign keep the
// resultText from ClassifyLine, which sums can read.
void EvaluateLine(std::vector<FormulaLine>& lines, std::size_t i, QXSCRIPT_SESSION session,
                  CVariableTable& table, const FormulaMarking& marking) {
    FormulaLine& line = lines[i];
    line.error = CFormulaError{};
    if (line.kind < kFormulaAssign) return;
    table.ClearErrors();
    ExpandCommands(lines, i, session, table);
    const bool commandFailed = !line.error.text.empty();
    double value = 0;
    auto compute = [&] {
        double v = 0;
        // When evaluation fails, `value` keeps what it held before, which is 0 at the first try.
        if (table.Evaluate(line.expression, v)) value = v;
        return value;
    };
    std::string plainNumber = line.expression;
    double literal = 0;
    // The line counts as a plain number only if nothing stands beside it. "12,5" is then taken
    // directly, without the evaluator.
    const bool isPlain = IsNumber(plainNumber) && Trim(line.expression) == plainNumber &&
                         ReadLeadingNumber(plainNumber, literal);
    if (!commandFailed) {
        switch (line.kind) {
            case kFormulaAssign:
                if (isPlain) {
                    value = literal;
                } else {
                    compute();
                }
                table.SetVariable(line.name, line.name, line.bracketText, value);
                if (!isPlain) compute();  // starts the error list afresh
                line.resultText = FormulaFixed(value, line.decimals);
                break;
            case kFormulaDisplay:
                line.resultText = FormulaFixed(compute(), line.decimals);
                break;
            case kFormulaAssignDisplay:
                line.resultText = FormulaFixed(compute(), line.decimals);
                compute();
                table.SetVariable(line.name, line.name, line.bracketText, value);
                break;
            default:
                break;
        }
    } else {
        // After a failed command the result shows zero and the variable is not stored, so lines
        // below do not calculate with a made-up value.
        line.resultText = FormulaFixed(0.0, line.decimals);
    }

    // A placeholder takes the result's place before the old marks are removed, since their removal
    // shifts the text and resultPos would no longer fit.
    if (line.resultPos >= 0 && line.resultPos + line.resultLen <= static_cast<int>(line.rtf.size()))
        line.rtf.replace(static_cast<std::size_t>(line.resultPos), static_cast<std::size_t>(line.resultLen),
                         "$$RESULT$$");
    RemoveErrorMarks(line.rtf);

    // Order of precedence: the line's own command error, then the table's first error, then the
    // warning about the name.
    if (line.error.text.empty() && !table.GetErrors().empty()) line.error = table.GetErrors().front();
    if (line.error.text.empty() && !line.nameWarning.empty()) line.error = CFormulaError{0, line.nameWarning};
    bool mark = !line.error.text.empty() && marking.errors;
    // Codes 1 and 32 each need their own switch in addition to marking.errors. A suppressed error
    // stays in line.error for the caller.
    if (line.error.code == 1 && !marking.overwritten) mark = false;
    if (line.error.code == 32 && !marking.unknownVariable) mark = false;
    if (mark && line.rtf.find("\\ulwave") == std::string::npos) {
        // After a leading colour switch, so that the mark stays inside the line
        // the next calculation cuts out (and removes it there).
        std::size_t at = 0;
        if (line.rtf.compare(0, 3, "\\cf") == 0) {
            at = 3;
            while (at < line.rtf.size() && line.rtf[at] >= '0' && line.rtf[at] <= '9') ++at;
        }
        const bool controlFollows = at < line.rtf.size() && line.rtf[at] == '\\';
        line.rtf.insert(at, controlFollows || at > 0 ? "\\ulwave" : "\\ulwave ");
        line.rtf += "\\ulnone ";
        // The note travels with the result text, so a line without a result position gets the wavy
        // underline but no note.
        line.resultText += "[(" + ToRtf(line.error.text) + ")]";
    }
    const std::size_t r = line.rtf.find("$$RESULT$$");
    if (r != std::string::npos) line.rtf.replace(r, 10, line.resultText);
}

void WriteBackLines(CRtfData& data, const std::vector<FormulaLine>& lines) {
    std::string text = RtfBlockText(data);
    // Replaced from the last line to the first, because a new piece may differ in length and would
    // shift everything behind it. Lines whose range does not fit the text are skipped.
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        if (it->start < 0 || it->end < it->start || static_cast<std::size_t>(it->end) > text.size()) continue;
        text.replace(static_cast<std::size_t>(it->start), static_cast<std::size_t>(it->end - it->start),
                     it->rtf);
    }
    SetRtfBlockText(data, text);
}

void CalcFormeln(CRtfData& data, long color, std::vector<FormulaLine>& lines, QXSCRIPT_SESSION session,
                 CVariableTable* parent, CVariableTable* table, const FormulaMarking& marking) {
    CVariableTable temporary;
    CVariableTable& used = table ? *table : temporary;
    // A table must not become its own parent, as a lookup passed on to the parent would then come
    // back to it.
    if (parent && parent != &used) used.SetParent(parent);
    if (used.GetParent() == nullptr) temporary.SetAngleUnit(ReadAngleUnit());  // no position's unit to take
    const std::string text = RtfBlockText(data);
    const std::size_t before = lines.size();
    SplitFormulaLines(text, lines, color);
    if (lines.size() == before) return;  // nothing to evaluate: the text stays byte for byte
    // `lines` may already hold lines of earlier blocks. They are not computed again, but the index
    // runs over the whole list, so a sum can reach back into them.
    for (std::size_t i = before; i < lines.size(); ++i) {
        ClassifyLine(lines[i]);
        EvaluateLine(lines, i, session, used, marking);
    }
    // Only the new lines go back: start and end of the earlier ones refer to other texts.
    std::vector<FormulaLine> mine(lines.begin() + static_cast<long>(before), lines.end());
    WriteBackLines(data, mine);
}
