/*
 * Keeps a rich text as a document model (doc_) with a selection and undo and redo stacks, and
 * shows it by writing the model as RTF to the base control. An edit of the text takes a snapshot
 * with Remember, changes doc_ and then calls Changed. Typed and pasted text, pictures and tables
 * go through ReplaceSelection, while the character setters go through FormatSelection. Positions
 * are character offsets into doc_, where a paragraph or cell end counts as one character. Plain
 * text arrives as UTF-8 and is held in code page 1252.
 */
#include "dialogs/editor/ole_rich_edit_ctrl.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "common/calcdoc/rtf_text.h"
#include "dialogs/editor/cp1252_text.h"
#include "platform/os/folders.h"
#include "platform/richtext/rtf_reader.h"
#include "platform/richtext/rtf_writer.h"
#include "platform/rtfx/rtf_text.h"
#include "platform/tramo/tramo.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/message_service.h"

namespace {

constexpr const char* kCaption = "QX-Wemo";
constexpr int kDefaultSizeHalfPoints = 20;  // 10 pt
constexpr int kMinZoom = 10;
constexpr int kMaxZoom = 250;

std::string Translate(std::string_view text) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_Wemo", "OleRichEditCtrl", text);
}

using wemo::Utf8ToCp1252;

// Code-page-1252 bytes beyond ASCII as "\\'xx"; the rest as it is.
std::string SevenBit(const std::string& bytes) {
    std::string out;
    for (const char ch : bytes) {
        // Without the cast a signed char beyond ASCII would be negative, pass as below 0x80 and go
        // out raw. With it é (0xE9) becomes \'e9.
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
            continue;
        }
        static const char* const kHex = "0123456789abcdef";
        out += "\\'";
        out += kHex[c >> 4];
        out += kHex[c & 15];
    }
    return out;
}

// Upper and lower case lie 32 apart in both ranges, so Ä (0xC4) becomes ä (0xE4). 0xD7 is left out
// because it is the multiplication sign, not a letter.
char Lower(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 'A' && u <= 'Z') return static_cast<char>(u + 32);
    if (u >= 0xC0 && u <= 0xDE && u != 0xD7) return static_cast<char>(u + 32);  // À..Þ in code page 1252
    return c;
}

// Compares at each offset and returns the first match at or after `from`. An empty search text
// never matches, and a `from` beyond the last possible offset gives npos, so callers may pass
// start + 1 without a check.
std::size_t FindIgnoringCase(const std::string& text, const std::string& what, std::size_t from) {
    if (what.empty() || what.size() > text.size()) return std::string::npos;
    for (std::size_t i = from; i + what.size() <= text.size(); ++i) {
        bool same = true;
        for (std::size_t k = 0; k < what.size() && same; ++k) same = Lower(text[i + k]) == Lower(what[k]);
        if (same) return i;
    }
    return std::string::npos;
}

// Copies just the attributes named in the mask, so the others keep the value they had in `d`.
void Merge(richtext::CharFormat& d, std::uint32_t mask, const richtext::CharFormat& format) {
    if (mask & richtext::kMaskBold) d.bold = format.bold;
    if (mask & richtext::kMaskItalic) d.italic = format.italic;
    if (mask & richtext::kMaskUnderline) d.underline = format.underline;
    if (mask & richtext::kMaskScript) d.script = format.script;
    if (mask & richtext::kMaskHidden) d.hidden = format.hidden;
    if (mask & richtext::kMaskFont) d.font = format.font;
    if (mask & richtext::kMaskSize) d.size = format.size;
    if (mask & richtext::kMaskColour) d.colour = format.colour;
}

}  // namespace

// Both names are looked up without regard to case, which matters on file systems that tell cases
// apart. If a lookup finds nothing the plain name is used, so the caller gets a path in any case
// and learns from the failed open that the file is not there.
std::string OleRichEditCtrl::FreeTextTemplatePath() {
    const std::filesystem::path data = os::DataFolder();
    std::filesystem::path folder = os::FindIgnoringCase(data, "Vorlagen");
    if (folder.empty()) folder = data / "Vorlagen";
    const std::filesystem::path file = os::FindIgnoringCase(folder, "Freie Textvorlage.rtf");
    return (file.empty() ? folder / "Freie Textvorlage.rtf" : file).string();
}

void OleRichEditCtrl::LoadDefaultText() {
    richtext::RichDocument doc;
    std::ifstream in(FreeTextTemplatePath(), std::ios::binary);
    const std::string rtf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that cannot be opened and one that cannot be read as RTF end the same way; a
    // half-read document is thrown away.
    if (!in.is_open() || !richtext::ReadRtf(rtf, doc).ok) {
        doc = richtext::RichDocument{};  // an empty text in the default format
    }
    doc_ = std::move(doc);
    defaultFormat_ = richtext::CharFormat{};
    // The font is an index into the font table of doc_, so this has to come after the new document
    // has been moved in.
    defaultFormat_.font = doc_.EnsureFont("Arial");
    defaultFormat_.size = kDefaultSizeHalfPoints;
    // An empty document gets one paragraph in the default format, so that the style set below has
    // something to apply to.
    if (doc_.paragraphs.empty()) {
        richtext::Paragraph p;
        p.endFormat = defaultFormat_;
        doc_.paragraphs.push_back(p);
    }
    selStart_ = selEnd_ = 0;
    SetParagraphStyle(1);
    // Cleared only now, because SetParagraphStyle has just put a snapshot on the undo stack;
    // otherwise the user could undo the loading itself.
    undo_.clear();
    redo_.clear();
    Changed();
}

// The selection is cut out of a copy, so doc_ and the undo stack stay untouched.
void OleRichEditCtrl::StreamOut(CRtfData& data, bool selectionOnly) const {
    richtext::RichDocument out = doc_;
    if (selectionOnly) {
        const std::size_t end = static_cast<std::size_t>(std::max(selStart_, selEnd_));
        const std::size_t start = static_cast<std::size_t>(std::min(selStart_, selEnd_));
        // The tail goes first: removing the head would shift the text and make `end` point to the
        // wrong place.
        out.Replace(end, out.Length(), richtext::RichDocument{});
        out.Replace(0, start, richtext::RichDocument{});
    }
    data.RemoveAll();
    SetRtfBlockText(data, richtext::WriteRtf(out));
}

// Loads the whole text, or with selectionOnly puts the data in place of the selection. Data that
// do not hold exactly one block, and data that cannot be read, lead to the template text instead,
// even for selectionOnly. Each way out ends with ReplacePlaceholders.
void OleRichEditCtrl::StreamIn(CRtfData& data, bool selectionOnly) {
    if (data.GetCount() != 1) {
        LoadDefaultText();
        ReplacePlaceholders();
        return;
    }
    richtext::RichDocument read;
    const richtext::ReadStatus status = richtext::ReadRtf(RtfBlockText(data), read);
    if (!status.ok) {
        // The document's data stay as they are: saving the template over them needs the user.
        LoadDefaultText();
        ui::MessageService::instance().show(Translate("Der Text kann nicht gelesen werden: ") + status.error,
                                            kCaption, ui::MsgButtons::Ok, ui::MsgIcon::Error);
        ReplacePlaceholders();
        return;
    }
    if (selectionOnly) {
        Remember();
        const auto start = static_cast<std::size_t>(std::min(selStart_, selEnd_));
        const auto end = static_cast<std::size_t>(std::max(selStart_, selEnd_));
        const std::size_t before = doc_.Length();
        doc_.Replace(start, end, read);
        // The caret goes behind the inserted text, whose length follows from the change in
        // document length. With 10 characters, 2 to 5 selected and 4 inserted, the new length is
        // 11 and the caret 2 + 11 + 3 - 10 = 6.
        selStart_ = selEnd_ = static_cast<long>(start + doc_.Length() + (end - start) - before);
    } else {
        doc_ = std::move(read);
        selStart_ = selEnd_ = 0;
        // The snapshots belong to the text just replaced, so undo must not reach back to them.
        undo_.clear();
        redo_.clear();
    }
    Changed();
    ReplacePlaceholders();
}

// Replaces the selection, or inserts at the caret, and leaves the caret behind the new text. Text
// that begins with "{\rtf" is read as RTF, and if that fails nothing changes and no undo step is
// added. An empty text deletes the selection, which is how Cut uses it.
void OleRichEditCtrl::ReplaceSelection(const std::string& text) {
    richtext::RichDocument fragment;
    if (text.rfind("{\\rtf", 0) == 0) {
        if (!richtext::ReadRtf(text, fragment).ok) return;
    } else {
        // Plain text takes the format at the caret; the tables stay the document's own.
        fragment.fonts = doc_.fonts;
        fragment.colours = doc_.colours;
        std::uint32_t mask = 0;
        const auto start = static_cast<std::size_t>(std::min(selStart_, selEnd_));
        // An empty document has no character to take a format from, so the default counts. A
        // format chosen at a bare caret counts only while the caret is still where it was chosen.
        const richtext::CharFormat format =
            doc_.Length() == 0 ? defaultFormat_
            : caretFormat_ && caretFormatAt_ == selStart_ && selStart_ == selEnd_
                ? *caretFormat_
                : doc_.GetCharFormat(start, start, mask);
        richtext::Paragraph p;
        p.endFormat = format;
        const std::string bytes = Utf8ToCp1252(text);
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const char c = bytes[i];
            if (c == '\r' || c == '\n') {
                // A CR LF pair is one line end; without the skip it would give two paragraphs.
                if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
                p.end = richtext::ParaEnd::Paragraph;
                fragment.paragraphs.push_back(p);
                p.runs.clear();
                continue;
            }
            if (p.runs.empty()) p.runs.push_back({format, "", ""});
            p.runs.back().text += c;
        }
        // The last piece stays open, so it joins the text behind the caret. "a\r\nb" gives a
        // closed paragraph "a" and an open one "b", while "\r" alone gives a single closed, empty
        // paragraph.
        p.end = richtext::ParaEnd::None;
        if (!p.runs.empty()) fragment.paragraphs.push_back(p);
    }
    // The snapshot is taken only once the fragment is ready, so the early return above leaves no
    // empty undo step.
    Remember();
    const auto start = static_cast<std::size_t>(std::min(selStart_, selEnd_));
    const auto end = static_cast<std::size_t>(std::max(selStart_, selEnd_));
    const std::size_t before = doc_.Length();
    doc_.Replace(start, end, fragment);
    selStart_ = selEnd_ = static_cast<long>(start + (doc_.Length() + (end - start) - before));
    Changed();
}

bool OleRichEditCtrl::GetSelection(long& start, long& end) const {
    start = selStart_;
    end = selEnd_;
    return start != end;
}

// Positions are clamped to the text, and a negative end means the end of the text. The start may
// lie behind the end, which is why the users of the selection take min and max.
void OleRichEditCtrl::SetSelection(long start, long end) {
    const long length = static_cast<long>(doc_.Length());
    // Moving the selection drops a format that was chosen at the old caret but not yet used.
    caretFormat_.reset();
    if (start == 0 && end == -1) {
        selStart_ = 0;
        selEnd_ = length;
    } else {
        selStart_ = std::clamp(start, 0L, length);
        selEnd_ = std::clamp(end < 0 ? length : end, 0L, length);
    }
    NotifySelectionChange();
}

void OleRichEditCtrl::NotifySelectionChange() {
    // The page shows the format at the new selection.
    if (IsWindow() && GetParent() != nullptr) {
        ui::Event e;
        e.type = ui::EventType::SelChange;
        e.id = GetDlgCtrlID();
        e.source = this;
        NotifyParent(e);
    }
}

// Has to run before the change, since it stores the whole document with its selection as it
// stands. A new edit makes the undone states unreachable, so the redo stack is emptied.
void OleRichEditCtrl::Remember() {
    undo_.push_back({doc_, selStart_, selEnd_});
    redo_.clear();
}

// The base control only displays: it gets the complete text anew after a change to doc_. A change
// without this call would stay invisible.
void OleRichEditCtrl::Changed() {
    ui::RichEditCtrl::StreamInRtf(richtext::WriteRtf(doc_));
}

bool OleRichEditCtrl::Undo() {
    if (undo_.empty()) return false;
    // The present state goes to the other stack before it is overwritten, so Redo can bring it
    // back. The entry is popped last because its parts are still being read until then.
    redo_.push_back({doc_, selStart_, selEnd_});
    doc_ = std::move(undo_.back().doc);
    selStart_ = undo_.back().selStart;
    selEnd_ = undo_.back().selEnd;
    undo_.pop_back();
    Changed();
    return true;
}

bool OleRichEditCtrl::Redo() {
    if (redo_.empty()) return false;
    undo_.push_back({doc_, selStart_, selEnd_});
    doc_ = std::move(redo_.back().doc);
    selStart_ = redo_.back().selStart;
    selEnd_ = redo_.back().selEnd;
    redo_.pop_back();
    Changed();
    return true;
}

void OleRichEditCtrl::SetZoom(int percent) {
    // A value outside the limits is ignored, not clamped: 300 leaves the zoom as it was and does
    // not move the focus.
    if (percent < kMinZoom || percent > kMaxZoom) return;
    zoom_ = percent;
    SetFocus();
}

// Chooses one of three targets. A selection is formatted in the document as an undoable step; a
// bare caret in a text only keeps the format for the next typing; an empty document or asDefault
// changes the default format. The last two leave the text as it is, so they take no snapshot.
void OleRichEditCtrl::FormatSelection(std::uint32_t mask, const richtext::CharFormat& format,
                                      bool asDefault) {
    const auto start = static_cast<std::size_t>(std::min(selStart_, selEnd_));
    const auto end = static_cast<std::size_t>(std::max(selStart_, selEnd_));
    if (!asDefault && start == end && doc_.Length() != 0) {
        // No text to format: typing at this caret takes the format.
        std::uint32_t uniform = 0;
        // Starting from the format already waiting at this caret lets choices add up: bold and
        // then italic gives both.
        richtext::CharFormat at = caretFormat_ && caretFormatAt_ == selStart_
                                      ? *caretFormat_
                                      : doc_.GetCharFormat(start, start, uniform);
        Merge(at, mask, format);
        caretFormat_ = at;
        caretFormatAt_ = selStart_;
    } else if (asDefault || start == end) {
        Merge(defaultFormat_, mask, format);
    } else {
        Remember();
        doc_.SetCharFormat(start, end, mask, format);
        Changed();
    }
    SetFocus();
}

// `mask` says which effects to set and `effects` whether each is on, so a bit in the mask alone
// switches that effect off.
void OleRichEditCtrl::SetCharEffects(unsigned mask, unsigned effects, bool asDefault) {
    richtext::CharFormat f;
    std::uint32_t m = 0;
    if (mask & kEffectBold) {
        m |= richtext::kMaskBold;
        f.bold = (effects & kEffectBold) != 0;
    }
    if (mask & kEffectItalic) {
        m |= richtext::kMaskItalic;
        f.italic = (effects & kEffectItalic) != 0;
    }
    if (mask & kEffectUnderline) {
        m |= richtext::kMaskUnderline;
        f.underline =
            (effects & kEffectUnderline) != 0 ? richtext::Underline::Single : richtext::Underline::None;
    }
    // Subscript and superscript share one attribute. Naming either in the mask sets it, with
    // superscript winning if both are on and normal script if neither is.
    if (mask & (kEffectSubscript | kEffectSuperscript)) {
        m |= richtext::kMaskScript;
        f.script = (effects & kEffectSuperscript) ? richtext::Script::Super
                   : (effects & kEffectSubscript) ? richtext::Script::Sub
                                                  : richtext::Script::Normal;
    }
    FormatSelection(m, f, asDefault);
}

void OleRichEditCtrl::SetTextColor(unsigned long rgb, bool asDefault) {
    richtext::CharFormat f;
    // The lowest byte is red, then green, then blue, so 0x0000FF is pure red. The format holds the
    // index in the colour table, not the colour.
    f.colour = doc_.EnsureColour({static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                                  static_cast<int>((rgb >> 16) & 0xFF)});
    FormatSelection(richtext::kMaskColour, f, asDefault);
}

void OleRichEditCtrl::SetFontName(const std::string& face, bool asDefault) {
    richtext::CharFormat f;
    f.font = doc_.EnsureFont(Utf8ToCp1252(face));
    FormatSelection(richtext::kMaskFont, f, asDefault);
}

void OleRichEditCtrl::SetFontSize(int twips, bool asDefault) {
    richtext::CharFormat f;
    // A half point is 10 twips: 200 twips give 20 half points, which is 10 pt.
    f.size = twips / 10;  // half points
    FormatSelection(richtext::kMaskSize, f, asDefault);
}

// Looks in the same order as ReplaceSelection, so the page shows the format that typing would
// take. The first two cases describe a single format and set the full mask; otherwise the document
// sets the mask for the selected range.
richtext::CharFormat OleRichEditCtrl::GetCharFormat(std::uint32_t& mask, bool asDefault) const {
    if (asDefault || doc_.Length() == 0) {
        mask = richtext::kMaskAll;
        return defaultFormat_;
    }
    if (selStart_ == selEnd_ && caretFormat_ && caretFormatAt_ == selStart_) {
        mask = richtext::kMaskAll;
        return *caretFormat_;
    }
    return doc_.GetCharFormat(static_cast<std::size_t>(std::min(selStart_, selEnd_)),
                              static_cast<std::size_t>(std::max(selStart_, selEnd_)), mask);
}

void OleRichEditCtrl::SetParagraphStyle(int index) {
    // Tested before Remember, so an index out of range leaves no undo step.
    if (index < 1 || index > 10) return;
    Remember();
    ForEachSelectedParagraph([index](richtext::Paragraph& p) {
        p.format.style = index - 1;  // "\s0" Standard, "\s1" to "\s9" the headings
        // Bold is written into the runs themselves: every style but the first switches it on, and
        // returning to the first takes it off, including bold set by hand.
        for (richtext::Run& r : p.runs) r.format.bold = index > 1;
        p.endFormat.bold = index > 1;
    });
    doc_.Normalise();
    Changed();
    SetFocus();
}

namespace {

// Uses the same numbers as SetAlignment, so a value read from GetParaFormat can be handed back to
// it.
int PlatformAlignment(richtext::Alignment a) {
    switch (a) {
        case richtext::Alignment::Right:
            return 2;
        case richtext::Alignment::Centre:
            return 3;
        case richtext::Alignment::Justified:
            return 4;
        default:
            return 1;
    }
}

// Single spacing is the RTF default; one and a half and double lines are
// multiples of 240 twentieths.
int SpacingRule(const richtext::ParaFormat& f) {
    // The reverse of SetLineSpacing, rounding down between the steps: 360 gives 1, 480 gives 2,
    // and 300 still counts as single. Spacing that is not a multiple of the line also reads as 0.
    if (!f.lineMultiple || f.lineSpacing <= 0) return 0;
    if (f.lineSpacing >= 480) return 2;
    return f.lineSpacing >= 360 ? 1 : 0;
}

}  // namespace

void OleRichEditCtrl::SetAlignment(int alignment) {
    // A number other than 2, 3 or 4 means left.
    richtext::Alignment a = richtext::Alignment::Left;
    if (alignment == 2) a = richtext::Alignment::Right;
    if (alignment == 3) a = richtext::Alignment::Centre;
    if (alignment == 4) a = richtext::Alignment::Justified;
    Remember();
    ForEachSelectedParagraph([a](richtext::Paragraph& p) { p.format.alignment = a; });
    Changed();
    SetFocus();
}

void OleRichEditCtrl::SetNumbering(int numbering, int /*numberingStyle*/, int numberingTab) {
    // Only the period style is written; the start number is always 1.
    Remember();
    ForEachSelectedParagraph([&](richtext::Paragraph& p) {
        p.format.numbering = std::clamp(numbering, 0, 6);
        // Without numbering the tab is set to 0, so that no leftover tab makes two unnumbered
        // paragraphs differ in GetParaFormat.
        p.format.numberingTab = numbering == 0 ? 0 : numberingTab;
    });
    Changed();
    SetFocus();
}

void OleRichEditCtrl::SetIndent(int startIndent, int offset) {
    // The first line stands at startIndent, the further lines at startIndent + offset.
    Remember();
    ForEachSelectedParagraph([&](richtext::Paragraph& p) {
        // The model holds the indent of the further lines and the first line relative to it. A
        // start of 300 with offset 200 gives 500 and -200, so the first line stands at 500 - 200 =
        // 300.
        p.format.leftIndent = startIndent + offset;
        p.format.firstIndent = -offset;
    });
    Changed();
    SetFocus();
}

void OleRichEditCtrl::SetLineSpacing(int rule) {
    rule = std::clamp(rule, 0, 2);
    Remember();
    ForEachSelectedParagraph([rule](richtext::Paragraph& p) {
        p.format.lineSpacing = rule == 0 ? 0 : 240 + 120 * rule;
        p.format.lineMultiple = rule != 0;
    });
    Changed();
    SetFocus();
}

// Returns the values of the first selected paragraph and takes out of the mask each attribute in
// which a later paragraph differs from it.
OleRichEditCtrl::ParaInfo OleRichEditCtrl::GetParaFormat(std::uint32_t& mask) const {
    mask = kParaAll;
    ParaInfo info;
    bool first = true;
    // The cast is needed because ForEachSelectedParagraph is not const; the callback takes the
    // paragraph as const and changes nothing.
    const_cast<OleRichEditCtrl*>(this)->ForEachSelectedParagraph([&](const richtext::Paragraph& p) {
        ParaInfo i;
        i.alignment = PlatformAlignment(p.format.alignment);
        i.numbering = p.format.numbering;
        i.numberingStyle = p.format.numbering != 0 ? kNumberingPeriod : 0;
        i.numberingTab = p.format.numberingTab;
        i.startIndent = p.format.leftIndent + p.format.firstIndent;
        i.offset = -p.format.firstIndent;
        i.lineSpacingRule = SpacingRule(p.format);
        // In twentieths of a line: 20, 30 and 40 for the rules 0, 1 and 2.
        i.lineSpacing = 20 + 10 * i.lineSpacingRule;
        // Styles are reported as negative numbers counted from -1: index 3 of SetParagraphStyle is
        // stored as 2 and reads as -3.
        i.style = -(p.format.style + 1);
        if (first) {
            info = i;
            first = false;
            return;
        }
        if (i.alignment != info.alignment) mask &= ~kParaAlignment;
        if (i.numbering != info.numbering || i.numberingTab != info.numberingTab) mask &= ~kParaNumbering;
        if (i.startIndent != info.startIndent) mask &= ~kParaStartIndent;
        if (i.offset != info.offset) mask &= ~kParaOffset;
        if (i.lineSpacingRule != info.lineSpacingRule) mask &= ~kParaLineSpacing;
        if (i.style != info.style) mask &= ~kParaStyle;
    });
    return info;
}

// Searches from the start of the selection to the end of the text, without starting again at the
// top, and selects the match. If nothing is found the selection stays.
bool OleRichEditCtrl::FindText(const std::string& text, bool silent) {
    const std::string plain = doc_.PlainText();
    const std::string what = Utf8ToCp1252(text);
    const auto start = static_cast<std::size_t>(std::min(selStart_, selEnd_));
    const auto selected = static_cast<std::size_t>(std::abs(selEnd_ - selStart_));
    std::size_t found = FindIgnoringCase(plain, what, start);
    // The selection itself is no new match.
    if (found == start && selected == what.size()) found = FindIgnoringCase(plain, what, start + 1);
    SetFocus();
    if (found == std::string::npos) {
        if (!silent)
            ui::MessageService::instance().show(Translate("Suchtext nicht gefunden!"), kCaption,
                                                ui::MsgButtons::Ok, ui::MsgIcon::Information);
        return false;
    }
    selStart_ = static_cast<long>(found);
    selEnd_ = static_cast<long>(found + what.size());
    return true;
}

// Finds, asks if wanted and replaces, once or until nothing more is found. ReplaceSelection leaves
// the caret behind the new text, so replacing "a" by "aa" does not find its own result again.
void OleRichEditCtrl::ReplaceText(const std::string& search, const std::string& replacement, bool confirm,
                                  bool all) {
    while (true) {
        // The message of a search that runs dry comes below, as the flags decide.
        if (!FindText(search, true)) {
            // Replacing all without questions ends quietly. In the other modes the message also
            // comes when earlier matches were found and the search has reached the end.
            if (!(all && !confirm))
                ui::MessageService::instance().show(Translate("Suchtext nicht gefunden!"), kCaption,
                                                    ui::MsgButtons::Ok, ui::MsgIcon::Information);
            break;
        }
        if (confirm) {
            const ui::MsgAnswer answer =
                ui::MessageService::instance().show(Translate("Diesen Text ersetzen?"), kCaption,
                                                    ui::MsgButtons::YesNoCancel, ui::MsgIcon::Question);
            if (answer == ui::MsgAnswer::Cancel) break;
            // After No the match stays selected, and FindText then looks from one character
            // further on, so the loop moves forward.
            if (answer == ui::MsgAnswer::Yes) ReplaceSelection(replacement);
        } else {
            ReplaceSelection(replacement);
        }
        if (!all) break;
    }
    SetFocus();
}

std::string OleRichEditCtrl::BuildTableRtf(int rows, int columns, const std::vector<int>& widths,
                                           const std::vector<std::string>& texts) {
    // Colour 2 is the formula colour, so formula text typed into a cell calculates.
    std::string out =
        "{\\rtf1\\ansi\\ansicpg1252{\\colortbl "
        ";\\red0\\green0\\blue0;\\red7\\green14\\blue255;}{\\fonttbl{\\f0\\fswiss"
        "\\fprq2\\fcharset0 Times New Roman;}{\\f1\\fswiss\\fcharset0 Arial;}}{\\*\\generator Msftedit "
        "5.41.15.1503;}\\viewkind4\\uc1\\f1\\fs20";
    for (int r = 0; r < rows; ++r) {
        out += "\\trowd\\trgaph28\\trpaddl28\\trpaddr28\\trpaddfl3\\trpaddfr3";
        long edge = 0;
        for (int c = 0; c < columns; ++c) {
            // A cell is given by its right edge, so the widths are summed: 1000 and 500 give
            // \cellx1000 and \cellx1500. A column without a width adds nothing.
            edge += c < static_cast<int>(widths.size()) ? widths[static_cast<std::size_t>(c)] : 0;
            out += "\\cellx" + std::to_string(edge);
        }
        out += "\\pard\\intbl";
        for (int c = 0; c < columns; ++c) {
            // The texts run row by row: with five columns, row 1 and column 2 (both from 0) is
            // entry 7. If the list is too short the remaining cells stay empty.
            const std::size_t index =
                static_cast<std::size_t>(r) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(c);
            if (index < texts.size() && !texts[index].empty()) {
                // Appended piece by piece: "literal" + string trips a false -Wrestrict in GCC 12.
                out += ' ';
                // Backslashes and braces are not escaped, so a cell text can carry RTF formatting
                // and has to be a valid fragment. The blank before it ends the preceding control
                // word, which would otherwise swallow the first letters.
                out += SevenBit(Utf8ToCp1252(texts[index]));
                out += "\\cell";
            } else {
                out += "\\cell";
            }
        }
        out += "\\row";
    }
    // A cell's paragraph format (a value cell's right alignment) would otherwise carry over to the line
    // after the table: the engineer's next line would stand at the right margin.
    return out + "\\pard\\par}";
}

void OleRichEditCtrl::InsertTable(int rows, int columns, const std::vector<int>& widths,
                                  const std::vector<std::string>& texts) {
    // A table row is a paragraph of its own: inside a line of text the table begins on the next one, so
    // the line keeps its text whole (a formula line its result) instead of running into the first cell.
    // At the end of a line the table goes in front of the next line; in the middle the line is split.
    const std::string plain = doc_.PlainText();
    const auto start =
        std::min(static_cast<std::size_t>(std::max(0L, std::min(selStart_, selEnd_))), plain.size());
    // If no line end comes before the caret, rfind gives npos, and adding 1 wraps it to 0, the
    // start of the text. Position 0 is handled apart because start - 1 would wrap there.
    const std::size_t lineStart = start == 0 ? 0 : plain.rfind('\r', start - 1) + 1;
    const std::size_t lineEnd = std::min(plain.find('\r', start), plain.size());
    // A cell mark in the line means the caret is already in a table row, which must not be split
    // by a line end.
    const bool inTable = plain.find('\a', lineStart) < lineEnd;
    if (start > lineStart && !inTable) {
        // In "ab\rcd" a caret at 2 moves to 3, in front of "cd". At 1 the line is split, and at 5
        // a new line is added, since no text follows.
        if (selStart_ == selEnd_ && start == lineEnd && lineEnd + 1 < plain.size())
            SetSelection(static_cast<long>(lineEnd + 1), static_cast<long>(lineEnd + 1));
        else
            ReplaceSelection("\r");
    }
    ReplaceSelection(BuildTableRtf(rows, columns, widths, texts));
}

// Handles the tab and three control codes, which are the letters' places in the alphabet: Ctrl+F
// is 6 for bold, Ctrl+K 11 for italic, Ctrl+U 21 for underline. Returns false for the rest, which
// OnChar then treats.
bool OleRichEditCtrl::PreTranslateKey(int character) {
    if (character == '\t') {
        ReplaceSelection("\t");
        return true;
    }
    unsigned effect = 0;
    if (character == 6) effect = kEffectBold;
    if (character == 11) effect = kEffectItalic;
    if (character == 21) effect = kEffectUnderline;
    if (effect == 0) return false;
    std::uint32_t mask = 0;
    const richtext::CharFormat f = GetCharFormat(mask);
    const bool on = effect == kEffectBold     ? f.bold
                    : effect == kEffectItalic ? f.italic
                                              : f.underline != richtext::Underline::None;
    // Toggles: the effect stays in the mask while an empty effects value switches it off.
    SetCharEffects(effect, on ? 0 : effect);
    return true;
}

bool OleRichEditCtrl::Copy() {
    if (selStart_ == selEnd_) return false;
    CRtfData selection;
    StreamOut(selection, true);
    // Other programs get the plain text: paragraph ends as line ends, cell ends as tabs.
    const auto start = static_cast<std::size_t>(std::min(selStart_, selEnd_));
    const auto end = static_cast<std::size_t>(std::max(selStart_, selEnd_));
    std::string plain = doc_.PlainText();
    // The plain text has one character per document position, so the selection's offsets apply to
    // it directly.
    plain = plain.substr(std::min(start, plain.size()), end - start);
    for (char& c : plain)
        if (c == '\r')
            c = '\n';
        else if (c == '\a')
            c = '\t';
    ui::Clipboard::instance().SetText(RtfBlockText(selection), wemo::Cp1252ToUtf8(plain));
    return true;
}

bool OleRichEditCtrl::Cut() {
    // Without a selection Copy returns false, so nothing is deleted.
    if (!Copy()) return false;
    ReplaceSelection("");
    NotifySelectionChange();
    return true;
}

bool OleRichEditCtrl::Paste() {
    // A picture another program put on the desktop's clipboard is newer than any text of ours.
    if (const auto bild = ui::Clipboard::instance().GetPicture())
        return InsertPicture(bild->png, bild->width, bild->height);
    if (!ui::Clipboard::instance().HasText()) return false;
    ReplaceSelection(ui::Clipboard::instance().GetText());
    NotifySelectionChange();
    return true;
}

// Wraps the PNG as an RTF picture and inserts it through ReplaceSelection, so it is undone like
// text. A size that is not positive, or data without the PNG signature, returns false before
// anything changes.
bool OleRichEditCtrl::InsertPicture(const std::vector<std::uint8_t>& png, int width, int height) {
    static constexpr std::uint8_t kPngSignatur[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (width <= 0 || height <= 0 || png.size() < sizeof kPngSignatur ||
        !std::equal(std::begin(kPngSignatur), std::end(kPngSignatur), png.begin()))
        return false;
    // 15 twips a screen pixel (96 dpi); a picture wider than the page's text is set to its width.
    constexpr long kTwipsJePixel = 15, kSeitenbreite = 9086;
    long breite = width * kTwipsJePixel, hoehe = height * kTwipsJePixel;
    if (breite > kSeitenbreite) {
        // The height is scaled first, as it needs the old width. 800 by 600 pixels are 12000 by
        // 9000 twips and become 9086 by 6814.
        hoehe = hoehe * kSeitenbreite / breite;
        breite = kSeitenbreite;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string rtf = "{\\rtf1\\ansi{\\pict\\pngblip\\picw" + std::to_string(width) + "\\pich" +
                      std::to_string(height) + "\\picwgoal" + std::to_string(breite) + "\\pichgoal" +
                      std::to_string(hoehe) + "\n";
    // Two hex digits a byte and one line break per 64 bytes, reserved at once so that a large
    // picture does not make the string grow again and again.
    rtf.reserve(rtf.size() + png.size() * 2 + png.size() / 64 + 4);
    for (std::size_t i = 0; i < png.size(); ++i) {
        rtf += kHex[png[i] >> 4];
        rtf += kHex[png[i] & 0x0F];
        if (i % 64 == 63) rtf += '\n';
    }
    rtf += "}}";
    ReplaceSelection(rtf);
    NotifySelectionChange();
    return true;
}

// Deletes the selection, or else the character after the caret (forward) or before it. Returns
// false with no undo step if nothing is left to delete, as with backspace at 0.
bool OleRichEditCtrl::DeleteAtCaret(bool forward) {
    const long length = static_cast<long>(doc_.Length());
    long start = std::min(selStart_, selEnd_);
    long end = std::max(selStart_, selEnd_);
    const bool single = start == end;
    if (single) {
        if (forward)
            ++end;
        else if (start > 0)
            --start;
    }
    // The mark after the last character stays: it carries the last paragraph's format.
    const bool closed = !doc_.paragraphs.empty() && doc_.paragraphs.back().end != richtext::ParaEnd::None;
    // Also brings back an end that went one past the text when deleting forward from the last
    // position.
    end = std::min(end, closed ? length - 1 : length);
    if (start >= end) return false;
    if (single) {
        // A cell or row of a table is not joined with its neighbour by a key.
        std::size_t at = 0;
        for (const richtext::Paragraph& p : doc_.paragraphs) {
            // After the addition, at - 1 is the position of this paragraph's end mark: a first
            // paragraph of length 4 has it at 3. Only single deletions are tested; a selection may
            // span cell marks.
            at += p.Length();
            if (at - 1 == static_cast<std::size_t>(start))
                if (p.end != richtext::ParaEnd::Paragraph && p.end != richtext::ParaEnd::None) return false;
            if (at > static_cast<std::size_t>(start)) break;
        }
    }
    Remember();
    doc_.Replace(static_cast<std::size_t>(start), static_cast<std::size_t>(end), richtext::RichDocument{});
    selStart_ = selEnd_ = start;
    caretFormat_.reset();
    Changed();
    NotifySelectionChange();
    return true;
}

void OleRichEditCtrl::OnKeyDown(int key, ui::Modifiers mods) {
    // The page's accelerators come first.
    ui::RichEditCtrl::OnKeyDown(key, mods);
    // The base call may have run a command that closed the window, after which nothing here may be
    // touched.
    if (!IsWindow()) return;
    const bool ctrl = mods.ctrl && !mods.alt;
    const bool plain = !mods.ctrl && !mods.alt && !mods.shift;
    if (key == ui::VK_DELETE && plain) {
        DeleteAtCaret(true);
    } else if ((key == ui::VK_DELETE && mods.shift && !mods.ctrl) || (ctrl && key == 'X')) {
        Cut();
    } else if (ctrl && (key == 'C' || key == ui::VK_INSERT)) {
        Copy();
    } else if ((ctrl && key == 'V') || (key == ui::VK_INSERT && mods.shift && !mods.ctrl)) {
        Paste();
    } else if (ctrl && key == 'Z') {
        // Undo and Redo set the selection without telling the parent, so this is done here, and
        // only if something was restored.
        if (Undo()) NotifySelectionChange();
    } else if (ctrl && key == 'Y') {
        if (Redo()) NotifySelectionChange();
    } else if (ctrl && key == 'A') {
        SetSelection(0, -1);
    } else if (ctrl && (key == 'L' || key == 'E' || key == 'R')) {
        SetAlignment(key == 'L' ? 1 : key == 'E' ? 3 : 2);
        NotifySelectionChange();
    }
}

void OleRichEditCtrl::OnChar(int ch) {
    if (PreTranslateKey(ch)) {
        NotifySelectionChange();
        return;
    }
    if (ch == '\r' || ch == '\n') {
        ReplaceSelection("\r");
        NotifySelectionChange();
        return;
    }
    if (ch == '\b') {
        DeleteAtCaret(false);
        return;
    }
    // Other control codes insert nothing, such as 3 from Ctrl+C, a key OnKeyDown deals with.
    if (ch < 0x20) return;
    // The character as UTF-8, as every text at this boundary.
    std::string utf8;
    const auto cp = static_cast<char32_t>(ch);
    if (cp < 0x80) {
        utf8 += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // Two bytes up to 0x7FF, so ä (U+00E4) becomes C3 A4. The branch below writes three, so
        // the euro sign (U+20AC) becomes E2 82 AC.
        utf8 += static_cast<char>(0xC0 | (cp >> 6));
        utf8 += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        utf8 += static_cast<char>(0xE0 | ((cp >> 12) & 0x0F));
        utf8 += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (cp & 0x3F));
    }
    ReplaceSelection(utf8);
    NotifySelectionChange();
}
