#pragma once
// CKelfPreviewDlgAusgabe: the output-preview page: the position's report (the
// RTF file beside the position file) in a rich-text control. Showing the page
// shows the report as it is on disk, however old; only the explicit request
// "Neu berechnen" recalculates the position with its output and shows the new
// report. Without a report the control says "Ausgabedatei nicht vorhanden!". A position without an
// output selection gets the report of the preset "optimal" (as `kelf report` writes it), and the line
// beside the button says so.

#include "foundation/controls/layout_anchors.h"
#include "platform/ui/dialog.h"

class CKelfData;

namespace kelf::vorschau {

class CKelfPreviewDlgAusgabe : public ui::Dialog {
public:
    enum : int { IDD = 2059, IDC_TEXT = 10002, IDC_NEU_BERECHNEN = 10003, IDC_HINWEIS = 10004 };

    CKelfPreviewDlgAusgabe();
    const char* GetRuntimeClassName() const override { return "CKelfPreviewDlgAusgabe"; }

    void SetData(CKelfData* model) { m_model = model; }
    bool OnInitDialog() override;
    // Enter and Escape do not close the page.
    void OnOK() override {}
    void OnCancel() override {}

    // Loads the existing report into the control; false when there is none.
    bool ZeigeAusgabe();
    // The explicit request: calculate with output (when the input changed), then show.
    void NeuBerechnen();
    ui::Window* Text() const { return GetDlgItem(IDC_TEXT); }

protected:
    void OnSize(int cx, int cy) override;

private:
    // The line beside the button: which report the page shows when the position selects nothing.
    void ZeigeHinweis();
    // A position never saved: its report has no file to go to.
    bool OhneDatei() const;

    CKelfData* m_model = nullptr;
    CLayoutAnchors m_anchors;
};

}  // namespace kelf::vorschau
