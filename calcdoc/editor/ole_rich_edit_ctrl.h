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

#include <string>
#include <vector>

#include "calcdoc/rtf_data.h"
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

    const richtext::RichDocument& Document() const { return doc_; }

protected:
    richtext::RichDocument doc_;
    long selStart_ = 0;
    long selEnd_ = 0;

private:
    struct Snapshot {
        richtext::RichDocument doc;
        long selStart = 0;
        long selEnd = 0;
    };
    void Remember();
    void Changed();
    void FormatSelection(std::uint32_t mask, const richtext::CharFormat& format, bool asDefault);
    void ReplaceRange(std::size_t start, std::size_t end, const richtext::RichDocument& fragment);

    richtext::CharFormat defaultFormat_;
    int zoom_ = 100;
    std::vector<Snapshot> undo_;
    std::vector<Snapshot> redo_;
};
