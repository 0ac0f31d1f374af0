#pragma once
// dlgAllg: the modal dialog "Allgemeine Einstellungen" with the general output settings of a
// position: a free text line, the first page number of the printed position, a page break
// after the preamble tables and (only where the opener allows it) thicker lines in pictures.
//
//     dlgAllg dlg(parent);
//     dlg.SetPosition(&model);       // the position's fields are edited directly on OK
//     dlg.DoModal();
//
// OK copies free text, page number and page-break flag into the position, and the thick-line
// flag as 0 or 1, forced to 0 unless thicker lines are allowed (the box is hidden then). The
// page number's arrows stop at 0 and 16960; a larger number typed is kept as typed; a text
// that is no whole number is refused with a message and the dialog stays open. Cancel leaves
// the position as it was.
//
// Help: the language of the user's input ("software\Vomo\LOC", value "Vomo Eingabe", default
// "deutsch") picks the document: French opens "editgen.htm" of the compiled help "Hexlo.chm"
// in the program folder, every other language the translated "help\Ausgabesteuerung
// Allgemeines.pdf" below the program root; a help file that is not installed is named in a
// message instead.

#include "platform/ui/dialog.h"

class CBaseData;

enum : int {
    IDD_DLG_ALLG = 517,
    IDC_FREIER_TEXT = 11071,
    IDC_ERSTE_SEITE = 11072,
    IDC_ERSTE_SEITE_SPIN = 11073,
    IDC_SEITENUMBRUCH = 11075,
    IDC_DICKE_LINIEN = 11138,
};

class dlgAllg : public ui::Dialog {
public:
    explicit dlgAllg(ui::Window* parent = nullptr);
    const char* GetRuntimeClassName() const override { return "dlgAllg"; }

    void SetPosition(CBaseData* position) { m_position = position; }
    void SetThickLinesAllowed(bool allowed) { m_thickLinesAllowed = allowed ? 1 : 0; }

    bool OnInitDialog() override;
    void OnOK() override;
    // The help button (9).
    void OnHelp() override;

    // The help file the dialog would open: "" for none (see above), with whether it is the
    // compiled help (then `topic` names its page).
    struct HelpTarget {
        std::string file;
        std::string topic;
        bool compiled = false;
    };
    static HelpTarget HelpFor(const std::string& language);

    int m_firstPage = 0;
    std::string m_freeText;
    int m_pageBreak = 0;
    int m_thickLines = 0;

protected:
    void DoDataExchange(ui::DataExchange& dx) override;

private:
    CBaseData* m_position = nullptr;
    int m_thickLinesAllowed = 0;
};

// Registers the dialog's template (repeating is harmless).
void DefineDlgAllgTemplate();
