#pragma once
// The text window of the calculation-document editor, on the headless UI
// layer: a rich-edit control whose text lives in the rich-text engine's model
// (platform/richtext). It loads and saves the text as RTF through the RTF data
// container, fills an empty document from the free-text template, formats
// characters and paragraphs, applies paragraph styles, finds and replaces,
// inserts ready-made tables and zooms.
//
// Units: character sizes and indents in twips (1/20 pt; the engine keeps sizes
// in half points), zoom in percent, positions as character positions of the
// engine (every paragraph end counts one). Texts at this boundary are UTF-8;
// the model keeps code-page-1252 bytes.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/calcdoc/rtf_data.h"
#include "platform/richtext/rich_document.h"
#include "platform/ui/controls.h"

class OleRichEditCtrl : public ui::RichEditCtrl {
public:
    // Character effects of SetCharEffects.
    static constexpr unsigned kEffectBold = 1;
    static constexpr unsigned kEffectItalic = 2;
    static constexpr unsigned kEffectUnderline = 4;
    static constexpr unsigned kEffectSubscript = 0x10000;
    static constexpr unsigned kEffectSuperscript = 0x20000;

    OleRichEditCtrl() = default;
    ~OleRichEditCtrl() override = default;

    // The free-text template ("Vorlagen/Freie Textvorlage.rtf" in the data
    // folder) as the whole text, caret at 0, Arial 10 pt, style "Standard". A
    // missing or unreadable template leaves an empty text in that format.
    void LoadDefaultText();
    static std::string FreeTextTemplatePath();

    // The whole text (or the selection) as one RTF block in `data`.
    void StreamOut(CRtfData& data, bool selectionOnly) const;
    // Loads the one block of `data` as the whole text (or in place of the
    // selection). Without exactly one block, or with a block that is no RTF,
    // the free-text template is shown instead (with a message for the latter);
    // `data` is not touched. Afterwards ReplacePlaceholders runs.
    void StreamIn(CRtfData& data, bool selectionOnly);
    // Replaces the selection by plain text (UTF-8; "\r" or "\n" end a
    // paragraph) or, when it starts with "{\rtf", by the RTF's content. The
    // caret ends after the inserted text.
    void ReplaceSelection(const std::string& text);
    // Called at the end of every StreamIn; nothing here.
    virtual void ReplacePlaceholders() {}

    bool GetSelection(long& start, long& end) const;
    // (0, -1) selects everything; positions are clamped to the text.
    void SetSelection(long start, long end);
    bool Undo();
    bool Redo();

    // 100 until a zoom is set; SetZoom outside 10 to 250 % is ignored.
    int GetZoom() const { return zoom_; }
    void SetZoom(int percent);

    void SetCharEffects(unsigned mask, unsigned effects, bool asDefault = false);
    void SetTextColor(unsigned long rgb, bool asDefault = false);  // red + 256 green + 65536 blue
    void SetFontName(const std::string& face, bool asDefault = false);
    void SetFontSize(int twips, bool asDefault = false);
    // The selection's format (the default format with asDefault) and the mask of
    // the fields that are uniform over it (richtext::CharMask).
    richtext::CharFormat GetCharFormat(std::uint32_t& mask, bool asDefault = false) const;

    // Paragraph format in the platform's terms. Alignment 1 left, 2 right, 3
    // centre, 4 justified; numbering 0 none, 1 bullets, 2 to 6 numbered (see
    // richtext::ParaFormat); startIndent is the first line's indent and offset
    // that of the further lines relative to it (twips); line-spacing rule 0
    // single, 1 one and a half, 2 double, with lineSpacing = 20 + 10 × rule;
    // style the built-in number -1 "Standard", -2 to -10 the headings.
    struct ParaInfo {
        int alignment = 1;
        int numbering = 0;
        int numberingStyle = 0;
        int numberingTab = 0;
        int startIndent = 0;
        int offset = 0;
        int lineSpacingRule = 0;
        int lineSpacing = 20;
        int style = -1;
    };
    // Which fields of ParaInfo are the same over every paragraph of the selection.
    enum ParaMask : std::uint32_t {
        kParaAlignment = 1,
        kParaNumbering = 2,
        kParaStartIndent = 4,
        kParaOffset = 8,
        kParaLineSpacing = 16,
        kParaStyle = 32,
        kParaAll = 63,
    };
    static constexpr int kNumberingPeriod = 0x200;  // numbering style: a period after the number

    // Each applies to every paragraph the selection touches.
    void SetAlignment(int alignment);
    void SetNumbering(int numbering, int numberingStyle, int numberingTab);
    void SetIndent(int startIndent, int offset);
    void SetLineSpacing(int rule);
    ParaInfo GetParaFormat(std::uint32_t& mask) const;

    // 1 "Standard", 2 to 10 "Überschrift 1" to "Überschrift 9": the style of
    // every paragraph the selection touches, bold for headings; the selection stays.
    void SetParagraphStyle(int index);

    // Forward from the selection, ignoring case; selects the match. Without one,
    // says "Suchtext nicht gefunden!" unless silent.
    bool FindText(const std::string& text, bool silent = false);
    void ReplaceText(const std::string& search, const std::string& replacement, bool confirm, bool all);

    // The RTF of a table: rows × columns cells of the given widths (twips), the
    // cell texts row by row (missing or empty ones stay empty).
    static std::string BuildTableRtf(int rows, int columns, const std::vector<int>& widths,
                                     const std::vector<std::string>& texts);
    void InsertTable(int rows, int columns, const std::vector<int>& widths,
                     const std::vector<std::string>& texts);

    // Keyboard: Tab replaces the selection by a tab character; Ctrl+F, Ctrl+K
    // and Ctrl+U (characters 6, 11, 21) toggle bold, italic and underline.
    // True when the key was handled.
    bool PreTranslateKey(int character);

    // The selection as RTF on the clipboard (false, with the clipboard as it
    // was, for an empty selection); Cut then deletes it. Paste replaces the
    // selection by the clipboard's text (RTF or plain).
    bool Copy();
    bool Cut();
    // A picture another program left on the desktop's clipboard (and no text) is pasted as a picture.
    bool Paste();
    // Replaces the selection by a PNG picture of width × height pixels, set at the screen's 96 dpi and
    // no wider than a page's text; false for bytes that are no PNG.
    bool InsertPicture(const std::vector<std::uint8_t>& png, int width, int height);
    // Backspace (forward false) and Delete: the selection, else the character
    // before or after the caret. The mark that ends the text, and the marks
    // that end table cells and rows, are never deleted by themselves. False
    // when nothing was deleted.
    bool DeleteAtCaret(bool forward);

    const richtext::RichDocument& Document() const { return doc_; }

protected:
    // Typing: the shortcut characters and Tab first (PreTranslateKey), Enter
    // ends the paragraph, Backspace deletes, other characters replace the
    // selection.
    void OnChar(int ch) override;
    // The keys the control handles itself (after its parent saw them): Delete,
    // Ctrl+Z undo, Ctrl+Y redo, Ctrl+A select all, Ctrl+C/X/V (and
    // Ctrl+Insert, Shift+Delete, Shift+Insert) copy, cut and paste, Ctrl+L,
    // Ctrl+E and Ctrl+R align the paragraphs left, centred and right.
    void OnKeyDown(int key, ui::Modifiers mods) override;

    // Keeps the text as it is for Undo; Changed after an edit.
    void Remember();
    void Changed();
    std::size_t UndoDepth() const { return undo_.size(); }
    // Forgets the undo steps after the first `depth` (edits that belong to the step before).
    void TrimUndo(std::size_t depth) {
        if (undo_.size() > depth) undo_.resize(depth);
    }
    // Calls f(paragraph) for every paragraph the selection (or the caret) touches.
    template <class F>
    void ForEachSelectedParagraph(F f);

    richtext::RichDocument doc_;
    long selStart_ = 0;
    long selEnd_ = 0;

private:
    struct Snapshot {
        richtext::RichDocument doc;
        long selStart = 0;
        long selEnd = 0;
    };
    void FormatSelection(std::uint32_t mask, const richtext::CharFormat& format, bool asDefault);
    // Tells the parent that the selection moved, so that it shows the format there.
    void NotifySelectionChange();
    void ReplaceRange(std::size_t start, std::size_t end, const richtext::RichDocument& fragment);

    richtext::CharFormat defaultFormat_;
    // The format typing takes at the caret after a format was set there without a
    // selection (as the platform control keeps it); valid while the caret stays.
    std::optional<richtext::CharFormat> caretFormat_;
    long caretFormatAt_ = -1;
    int zoom_ = 100;
    std::vector<Snapshot> undo_;
    std::vector<Snapshot> redo_;
};

template <class F>
void OleRichEditCtrl::ForEachSelectedParagraph(F f) {
    const auto start = static_cast<std::size_t>(std::min(selStart_, selEnd_));
    const auto end = static_cast<std::size_t>(std::max(selStart_, selEnd_));
    std::size_t at = 0;
    for (std::size_t i = 0; i < doc_.paragraphs.size(); ++i) {
        richtext::Paragraph& p = doc_.paragraphs[i];
        const std::size_t length = p.Length();
        const bool last = i + 1 == doc_.paragraphs.size();
        // A selection touches the paragraphs it shares a character with; the
        // caret the paragraph it stands in (at the very end: the last one).
        const bool touched =
            start == end ? (at <= start && (start < at + length || last)) : (at < end && start < at + length);
        if (touched) f(p);
        at += length;
    }
}
