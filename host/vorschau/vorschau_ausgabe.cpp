/*
 * Shows a position's report in a read-only rich-text control with a hint line and a recalculation
 * button beneath it. The constructor registers the dialog template, OnInitDialog wires the button,
 * and SetData lends the model that the other methods read. ZeigeAusgabe loads the file that is
 * there, while NeuBerechnen lets the model calculate into the same control; both refresh the hint.
 */
#include "host/vorschau/vorschau_ausgabe.h"

#include <filesystem>

#include "evaluation/ausgabe_text.h"
#include "foundation/util/rich_text.h"
#include "model/kelf_data.h"
#include "platform/tramo/tramo.h"
#include "platform/ui/controls.h"

namespace kelf::vorschau {

namespace {

void DefiniereVorlage() {
    using P = CKelfPreviewDlgAusgabe;
    // Templates are kept by number in one shared registry, so a second page finds the first one's
    // entry and leaves it as it is.
    if (ui::DialogTemplates::instance().Find(P::IDD) != nullptr) return;
    ui::DialogTemplate t;
    t.hasCaption = false;
    t.child = true;
    t.visible = false;
    t.clientSize = {600, 450};
    t.controls = {
        {ui::ControlKind::RichEdit, P::IDC_TEXT, "", {3, 3, 597, 417}, ui::WS_VISIBLE | ui::WS_TABSTOP},
        {ui::ControlKind::Static, P::IDC_HINWEIS, "", {3, 426, 475, 444}, ui::WS_VISIBLE},
        {ui::ControlKind::Button,
         P::IDC_NEU_BERECHNEN,
         "Neu berechnen",
         {480, 422, 597, 446},
         ui::WS_VISIBLE | ui::WS_TABSTOP},
    };
    ui::DialogTemplates::instance().Define(P::IDD, std::move(t));
}

}  // namespace

CKelfPreviewDlgAusgabe::CKelfPreviewDlgAusgabe() : ui::Dialog(IDD) {
    DefiniereVorlage();
}

bool CKelfPreviewDlgAusgabe::OnInitDialog() {
    const bool ok = ui::Dialog::OnInitDialog();
    TRAMO_HWNDTranslate("Vomo Eingabe", "morv_i_kelf", "CKelfPreviewDlgAusgabe", this);
    if (auto* text = dynamic_cast<ui::RichEditCtrl*>(Text())) text->SetReadOnly(true);
    On(IDC_NEU_BERECHNEN, ui::EventType::Click, [this](ui::Event&) { NeuBerechnen(); });
    return ok;
}

void CKelfPreviewDlgAusgabe::ZeigeHinweis() {
    // An empty list of output codes brings up the hint; otherwise an empty text clears what an
    // earlier selection left there.
    const bool ohneAuswahl = m_model != nullptr && m_model->AusgabeCodes.empty();
    // Short enough for a narrow preview beside the button; the output chapter offers the selection.
    SetDlgItemText(IDC_HINWEIS, ohneAuswahl
                                    ? TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", "CKelfPreviewDlg",
                                                      "Ohne Ausgabeauswahl: Vorlage \"optimal\"")
                                    : std::string());
}

bool CKelfPreviewDlgAusgabe::ZeigeAusgabe() {
    auto* text = dynamic_cast<ui::RichEditCtrl*>(Text());
    if (text == nullptr) return false;
    ZeigeHinweis();
    const std::string datei = m_model == nullptr ? std::string() : m_model->GetRtfFileName();
    // With the error code a path that cannot be examined counts as no file instead of throwing. A
    // file that exists but does not load ends in the same message below.
    std::error_code fehler;
    if (!datei.empty() && std::filesystem::is_regular_file(datei, fehler) &&
        util::CRichText(*text).LoadRtfFile(datei))
        return true;
    text->SetWindowText(
        TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", "CKelfPreviewDlg",
                        "\n\nAusgabedatei nicht vorhanden!") +
        (OhneDatei() ? "\n\n" + ausgabe::OhneDateiKeinAusgabedokument("CKelfPreviewDlg") : std::string()));
    return false;
}

bool CKelfPreviewDlgAusgabe::OhneDatei() const {
    // Needs an open document: a page without model or document is not taken for an unsaved
    // position.
    return m_model != nullptr && m_model->m_hDoc != 0 && m_model->GetRtfFileName().empty();
}

void CKelfPreviewDlgAusgabe::NeuBerechnen() {
    if (m_model == nullptr || Text() == nullptr) return;
    // A new position has no place for its report yet: the page says what to do instead of
    // calculating for a report that cannot be written.
    if (OhneDatei()) {
        ZeigeAusgabe();
        return;
    }
    // The model fills the control itself, so ZeigeAusgabe is not passed through and the hint is
    // refreshed here.
    m_model->ShowOutput(Text());
    ZeigeHinweis();
}

void CKelfPreviewDlgAusgabe::OnSize(int cx, int cy) {
    ui::Dialog::OnSize(cx, cy);
    ui::Window* text = Text();
    // Without the text control there is nothing to lay out yet, and the anchors stay empty until a
    // later size change.
    if (text == nullptr) return;
    // The anchors are set up once; after that only Reposition runs. Each takes percentages of the
    // client area for its four edges, then pixel offsets: on 600 × 450 a button 117 wide runs from
    // 600 - 3 - 117 = 480 to 597, its place in the template.
    if (m_anchors.GetCount() == 0) {
        m_anchors.Add(text, 0, 0, 100, 100, 3, 3, -3, -33);
        // The button keeps the width its text was given in the template, at the right edge however
        // narrow the preview: the hint beside it takes what is left.
        int knopfBreite = 0;
        if (ui::Window* knopf = GetDlgItem(IDC_NEU_BERECHNEN)) {
            knopfBreite = knopf->GetRect().Width();
            m_anchors.Add(knopf, 100, 100, 100, 100, -3 - knopfBreite, -28, -3, -4);
        }
        if (ui::Window* hinweis = GetDlgItem(IDC_HINWEIS))
            m_anchors.Add(hinweis, 0, 100, 100, 100, 3, -26, -9 - knopfBreite, -6);
    }
    m_anchors.Reposition(GetClientRect());
}

}  // namespace kelf::vorschau
