/*
 * Adds the formula engine's markings to the base rich-edit control: it wraps selections in hiding
 * or sum markers, turns placeholders into formatting and gathers the "$C_" commands with their
 * places. Loading drives most of it, since the base class calls ReplacePlaceholders at the end of
 * StreamIn, and that method finishes by calling CollectCommands on the cleaned text. The recorded
 * command ends are byte positions in that text, and SetCommandNotes relies on them, so a
 * collection has to come first and no edit may come between. Edits of the text itself go through
 * ReplaceBytes, which leaves the undo step and Changed to its callers.
 */
#include "dialogs/editor/rich_edit_ctrl.h"

#include <algorithm>

#include "dialogs/editor/cp1252_text.h"
#include "platform/tramo/tramo.h"
#include "platform/ui/message_service.h"

namespace {

// An exclusive limit: a name has at most 31 bytes. It keeps a stray "$C_" from taking a bracket
// far down the text as its own.
constexpr std::size_t kMaxCommandName = 32;

std::string Translate(std::string_view text) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_Wemo", "RichEditCtrl", text);
}

// Folds ASCII letters only, whatever the locale; umlauts and other bytes above 127 have to match
// exactly.
char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}

// The placeholders are found whatever their letter case, as a search of the text would.
std::size_t FindNoCase(const std::string& text, const std::string& what, std::size_t from = 0) {
    // Written as a sum because the sizes are unsigned: text.size() - what.size() would wrap round
    // for a text shorter than the pattern.
    for (std::size_t i = from; i + what.size() <= text.size(); ++i) {
        if (std::equal(what.begin(), what.end(), text.begin() + static_cast<long>(i),
                       [](char a, char b) { return Upper(a) == Upper(b); }))
            return i;
    }
    return std::string::npos;
}

}  // namespace

RichEditCtrl::RichEditCtrl() = default;

void RichEditCtrl::SetFormulaColor(bool on) {
    SetTextColor(on ? static_cast<unsigned long>(formulaColor_) : 0);
}

// The fragment gets copies of the document's font and colour tables, so that the indexes in the
// copied format mean the same in both. Its one paragraph has no end mark, so inserting it splits
// nothing. The result is negative when the text shrinks: one byte for the ten of "$SYMBOL_D$"
// gives -9.
long RichEditCtrl::ReplaceBytes(std::size_t start, std::size_t end, const std::string& bytes) {
    std::uint32_t mask = 0;
    const richtext::CharFormat format =
        end > start ? doc_.GetCharFormat(start, start + 1, mask) : doc_.GetCharFormat(start, start, mask);
    richtext::RichDocument fragment;
    fragment.fonts = doc_.fonts;
    fragment.colours = doc_.colours;
    richtext::Paragraph p;
    p.end = richtext::ParaEnd::None;
    // Without a run the fragment is empty, and the replacement is a plain deletion.
    if (!bytes.empty()) p.runs.push_back({format, bytes, ""});
    fragment.paragraphs.push_back(p);
    const std::size_t before = doc_.Length();
    doc_.Replace(start, end, fragment);
    return static_cast<long>(doc_.Length()) - static_cast<long>(before);
}

bool RichEditCtrl::WrapSelection(const char* open, const char* close, const char* refusal) {
    long s = 0, e = 0;
    if (!GetSelection(s, e)) {
        ui::MessageService::instance().show(Translate(refusal), "QX-Wemo", ui::MsgButtons::Ok,
                                            ui::MsgIcon::Information);
        return false;
    }
    if (s > e) std::swap(s, e);
    // Taken once before both insertions, so that a single undo removes the pair of markers.
    Remember();
    // The closing marker takes the format of the last marked character, the
    // opening one that of the first: a marker never breaks a formula line.
    std::uint32_t mask = 0;
    const richtext::CharFormat last =
        doc_.GetCharFormat(static_cast<std::size_t>(e), static_cast<std::size_t>(e), mask);
    const long added = ReplaceBytes(static_cast<std::size_t>(e), static_cast<std::size_t>(e), close);
    doc_.SetCharFormat(static_cast<std::size_t>(e), static_cast<std::size_t>(e + added), richtext::kMaskAll,
                       last);
    const long opened = ReplaceBytes(static_cast<std::size_t>(s), static_cast<std::size_t>(s), open);
    doc_.Normalise();
    selStart_ = s;
    selEnd_ = e + added + opened;
    Changed();
    SetFocus();
    return true;
}

void RichEditCtrl::HideSelection() {
    WrapSelection("/*", "*/", "Bitte markieren Sie zunächst den zu verbergenden Text");
}

void RichEditCtrl::MarkSumRange() {
    WrapSelection("/*S+*/", "/*S-*/",
                  "Bitte markieren Sie zunächst den Bereich, der aufsummiert werden soll");
}

// Each pass searches a plain copy of the text, which must be read again after every edit or the
// next position would be wrong. The commands come last, since removing placeholders would move
// their recorded ends.
void RichEditCtrl::ReplacePlaceholders() {
    // The caret keeps its place in the text around it (after text streamed in
    // at the selection it stays behind the inserted text).
    long caret = std::min(selStart_, selEnd_);
    long caretEnd = std::max(selStart_, selEnd_);
    bool changed = false;
    // Moves a caret behind the edit by the change of length, but never to before the edit. For -9
    // at position 3, a caret at 15 goes to 6, and one at 8, inside the placeholder, goes to 3.
    const auto shift = [&](std::size_t at, long delta) {
        const long p = static_cast<long>(at);
        if (caret > p) caret = std::max(p, caret + delta);
        if (caretEnd > p) caretEnd = std::max(p, caretEnd + delta);
        changed = true;
    };
    std::string plain = doc_.PlainText();
    // 1. The diameter sign: character 198 of the Symbol font.
    for (std::size_t p = FindNoCase(plain, "$SYMBOL_D$"); p != std::string::npos;
         p = FindNoCase(plain, "$SYMBOL_D$", p)) {
        shift(p, ReplaceBytes(p, p + 10, "\xC6"));
        richtext::CharFormat symbol;
        symbol.font = doc_.EnsureFont("Symbol", "ftech", 2);
        // Only the font is set, so the sign keeps the size and colour the placeholder had.
        doc_.SetCharFormat(p, p + 1, richtext::kMaskFont, symbol);
        plain = doc_.PlainText();
    }
    // 2. Formula text between "$FC2$" and "$FC0$"; a lone "$FC2$" colours nothing.
    for (std::size_t p = FindNoCase(plain, "$FC2$"); p != std::string::npos;
         p = FindNoCase(plain, "$FC2$", p)) {
        // The opening marker is removed before the closing one is searched, so p and q enclose
        // just the formula. "$FC2$a+b$FC0$" becomes "a+b$FC0$" with p = 0 and q = 3, and positions
        // 0 to 3 are coloured.
        shift(p, ReplaceBytes(p, p + 5, ""));
        plain = doc_.PlainText();
        const std::size_t q = FindNoCase(plain, "$FC0$", p);
        if (q == std::string::npos) continue;
        shift(q, ReplaceBytes(q, q + 5, ""));
        richtext::CharFormat formula;
        formula.colour = doc_.EnsureColour({static_cast<int>(formulaColor_ & 0xFF),
                                            static_cast<int>((formulaColor_ >> 8) & 0xFF),
                                            static_cast<int>((formulaColor_ >> 16) & 0xFF)});
        doc_.SetCharFormat(p, q, richtext::kMaskColour, formula);
        plain = doc_.PlainText();
    }
    // 3. "$R$": its paragraph right-aligned.
    for (std::size_t p = FindNoCase(plain, "$R$"); p != std::string::npos; p = FindNoCase(plain, "$R$", p)) {
        shift(p, ReplaceBytes(p, p + 3, ""));
        std::size_t at = 0;
        for (richtext::Paragraph& para : doc_.paragraphs) {
            const std::size_t length = para.Length();
            // The second condition catches a "$R$" that stood at the very end of the text: after
            // its removal p equals the text's length and lies inside no paragraph.
            if (p >= at && (p < at + length || &para == &doc_.paragraphs.back())) {
                para.format.alignment = richtext::Alignment::Right;
                break;
            }
            at += length;
        }
        plain = doc_.PlainText();
    }
    // A text without placeholders is not reported as changed and keeps its selection as it is.
    if (changed) {
        doc_.Normalise();
        const long length = static_cast<long>(doc_.Length());
        selStart_ = std::clamp(caret, 0L, length);
        selEnd_ = std::clamp(caretEnd, 0L, length);
        Changed();
    }
    // 4. The commands, as UTF-8 like every text the editor hands on; their
    // places are those of the text's own bytes.
    CollectCommands(plain);
    for (std::string& c : commands_) c = wemo::Cp1252ToUtf8(c);
}

void RichEditCtrl::SetCommandNotes(const std::vector<std::string>& notes) {
    bool changed = false;
    // Runs from the last command to the first, because a note moves only the text behind it and
    // the earlier ends stay valid. Surplus notes or commands are ignored.
    for (std::size_t i = std::min(notes.size(), commandEnds_.size()); i-- > 0;) {
        const std::size_t at = commandEnds_[i];
        const std::string plain = doc_.PlainText();
        // compare throws for a start beyond the end of the string.
        if (at > plain.size()) continue;
        if (plain.compare(at, 3, " [(") == 0) {
            const std::size_t close = plain.find(")]", at);
            const std::size_t lineEnd = plain.find_first_of("\r\a", at);
            // An old note is removed only if it closes before the next "\r" or "\a". In a last
            // line without either, lineEnd is npos, the largest value, and the test still holds.
            if (close != std::string::npos && close < lineEnd) {
                ReplaceBytes(at, close + 2, "");
                changed = true;
            }
        }
        if (notes[i].empty()) continue;
        const std::string note = " [(" + wemo::Utf8ToCp1252(notes[i]) + ")]";
        ReplaceBytes(at, at, note);
        richtext::CharFormat mark;
        mark.underline = richtext::Underline::Wave;
        // Colour 0 keeps a note that follows a command in the formula colour from being read as
        // part of a formula line.
        mark.colour = 0;
        doc_.SetCharFormat(at, at + note.size(), richtext::kMaskUnderline | richtext::kMaskColour, mark);
        changed = true;
    }
    if (!changed) return;
    doc_.Normalise();
    const long length = static_cast<long>(doc_.Length());
    selStart_ = std::min(selStart_, length);
    selEnd_ = std::min(selEnd_, length);
    Changed();
}

// Fills commands_ and commandEnds_ in step, so that the same index means the same command in both.
// Only quoted arguments count and anything else between the brackets is passed over:
// $C_LT("P1\A","a") gives "LT|P1\A|a", and $C_LT(5,"a") gives "LT|a".
void RichEditCtrl::CollectCommands(const std::string& text) {
    commands_.clear();
    commandEnds_.clear();
    std::size_t i = 0;
    while ((i = text.find("$C_", i)) != std::string::npos) {
        const std::size_t nameStart = i + 3;
        i = nameStart;  // a malformed command is skipped; the scan goes on after "$C_"
        const std::size_t paren = text.find('(', nameStart);
        if (paren == std::string::npos || paren - nameStart >= kMaxCommandName) continue;
        std::vector<std::string> arguments;
        bool closed = false;
        std::size_t k = paren + 1;
        while (k < text.size()) {
            if (text[k] == ')') {
                closed = true;
                break;
            }
            if (text[k] == '"') {
                // A quoted argument is taken in one piece, so a ")" inside it does not end the
                // command. A quote that is never closed leaves the command unclosed, and it is
                // dropped.
                const std::size_t quote = text.find('"', k + 1);
                if (quote == std::string::npos) break;
                arguments.push_back(text.substr(k + 1, quote - k - 1));
                k = quote + 1;
                continue;
            }
            ++k;
        }
        if (!closed) continue;
        AddCommand(text.substr(nameStart, paren - nameStart), arguments);
        commandEnds_.push_back(k + 1);
        i = k + 1;
    }
}

void RichEditCtrl::AddCommand(const std::string& name, const std::vector<std::string>& arguments) {
    std::string entry = name;
    for (const std::string& a : arguments) entry += "|" + a;
    commands_.push_back(std::move(entry));
}
