// The operations of the host protocol (declared in host/host_sitzung.h).

#include "dialogs/diagnosen_zeigen.h"
#include "host/host_objekte.h"
#include "host/host_sitzung.h"
#include "host/uebernahme_pruefung.h"
#include "model/kelf_data.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_service.h"

// A result of 1 tells the host that the key is used up, 0 that it should go on with it. Keys count
// only while the focus lies in the input dialog or preview the message names.
int HostSitzung::PreTranslateMessage(std::uint32_t nachricht) {
    const auto* n = m_objekte.Finde<HostNachricht>(nachricht);
    if (n == nullptr) return 0;
    ui::Window* ziel = EingabeDialog(n->fenster);
    if (ziel == nullptr) ziel = Vorschau(n->fenster);
    if (ziel == nullptr || !ziel->IsWindow()) return 0;
    ui::Window* fokus = ui::Window::GetFocus();
    bool imZiel = false;
    // The walk starts at the focused window itself, so a focus on the target counts too; without
    // any focus the loop does not run and the key is left to the host.
    for (ui::Window* w = fokus; w != nullptr; w = w->GetParent()) imZiel = imZiel || w == ziel;
    if (!imZiel) return 0;
    switch (n->taste) {
        case ui::VK_TAB:
            // Dialog navigation inside the page that holds the focus.
            for (ui::Window* w = fokus->GetParent(); w != nullptr; w = w->GetParent())
                if (auto* dlg = dynamic_cast<ui::Dialog*>(w)) {
                    // The first dialog met on the way up is the innermost one, so Tab moves within
                    // the page and not through the main dialog around it.
                    dlg->NextDlgCtrl();
                    return 1;
                }
            return 0;
        case ui::VK_RETURN:
        case ui::VK_ESCAPE:
            return 1;  // pages and the main dialog never close on these
        default:
            return 0;
    }
}

std::uint32_t HostSitzung::CreateInputDlg(std::uint32_t hostFenster) {
    ui::Window* fenster = nullptr;
    if (!HostFensterVon(hostFenster, fenster)) return 0;
    SorgeFuerProgrammEintrag();
    auto objekt = std::make_unique<HostEingabeDialog>();
    objekt->dialog = std::make_unique<CKelfDlg>();
    CKelfDlg& dlg = *objekt->dialog;
    // Nothing is in the table yet, so leaving here destroys the half-made dialog with its owner.
    if (!dlg.Create()) return 0;
    if (fenster != nullptr) dlg.SetParent(fenster);
    // The callback is looked up when a tip is shown, so one registered after the dialog was
    // created is used as well. Capturing the session is sound because its table owns the dialog.
    dlg.SetTipAnzeige([this](const std::string& pfad) { ShowRtfTip(pfad); });
    return m_objekte.Add(std::move(objekt));
}

std::uint32_t HostSitzung::CreatePreviewDlg(std::uint32_t hostFenster, std::uint32_t eingabe) {
    ui::Window* fenster = nullptr;
    CKelfDlg* dlg = EingabeDialog(eingabe);
    if (!HostFensterVon(hostFenster, fenster) || dlg == nullptr) return 0;
    auto objekt = std::make_unique<HostVorschau>();
    objekt->eingabeDialog = eingabe;
    objekt->vorschau = NeueVorschau();
    CKelfVorschau& v = *objekt->vorschau;
    // The preview borrows the model, which stays the dialog's; Freigeben takes it away again
    // before the dialog goes.
    v.SetData(&dlg->Model());
    if (!v.Create(0, nullptr)) return 0;
    if (fenster != nullptr) v.SetParent(fenster);
    // Linked only after Create succeeded, otherwise the dialog would keep a pointer to a preview
    // destroyed on the early return.
    dlg->SetVorschau(&v);
    v.ShowWindow(true);
    v.Redraw();
    return m_objekte.Add(std::move(objekt));
}

int HostSitzung::SetData(std::uint32_t eingabe, QXDOM_HANDLE doc) {
    CKelfDlg* dlg = EingabeDialog(eingabe);
    if (dlg == nullptr || QXDOM_GetRootElement(doc) == 0) return 0;
    return dlg->SetData(doc) ? 1 : 0;
}

int HostSitzung::GetData(std::uint32_t eingabe, QXDOM_HANDLE doc) {
    CKelfDlg* dlg = EingabeDialog(eingabe);
    if (dlg == nullptr) return 0;
    if (!dlg->GetData(doc)) return 0;
    // Values no slab can have are refused here, with the field named, before they reach the file
    // (the host saves only what GetData accepted).
    if (const std::vector<std::string> probleme = kelf::UebernahmeHindernisse(dlg->Model(), doc);
        !probleme.empty()) {
        ui::MessageBox(kelf::UebernahmeHindernisText(probleme), "", ui::MsgButtons::Ok, ui::MsgIcon::Error);
        return 0;
    }
    return 1;
}

QXDOM_HANDLE HostSitzung::CreateEmptyDoc(std::uint32_t eingabe) {
    // The dialog only has to exist; nothing of it goes into the new document.
    return EingabeDialog(eingabe) == nullptr ? 0 : QXDOM_CreateDoc("");
}

int HostSitzung::SilentCalc(QXDOM_HANDLE doc) {
    if (QXDOM_GetRootElement(doc) == 0) return 0;
    // A temporary data object works on the host's document, so no input dialog is needed.
    CKelfData daten;
    daten.m_hDoc = doc;
    // Set before ReadData, so that messages raised while reading already take this way.
    daten.m_melde = kelf::ZeigePositionsMeldung;
    if (daten.ReadData(doc) == 0) return 0;
    // The driver looks the calculation up by the program entry, which may not exist yet when no
    // dialog was ever created.
    SorgeFuerProgrammEintrag();
    const RecalcResult r = daten.SilentCalc();
    // Calculated now, or its results were current already.
    return r.calculated != 0 || daten.IsInputChanged() == 0 ? 1 : 0;
}

// With `setzen` the host's text goes into the module, without it the module's text replaces the
// host's. The position's description is a plain field of the model, the annotation goes through
// the dialog.
int HostSitzung::Annotation(std::uint32_t eingabe, std::uint32_t text, bool setzen, bool position) {
    CKelfDlg* dlg = EingabeDialog(eingabe);
    auto* t = m_objekte.Finde<HostText>(text);
    if (dlg == nullptr || t == nullptr) return 0;
    if (position) {
        if (setzen)
            dlg->Model().m_posDesc = t->text;
        else
            t->text = dlg->Model().m_posDesc;
    } else if (setzen) {
        dlg->SetAnnotation(t->text);
    } else {
        dlg->GetAnnotation(t->text);
    }
    return 1;
}

int HostSitzung::RegisterShowRtfTip(std::uint32_t rueckruf) {
    if (m_objekte.Finde<HostTipRueckruf>(rueckruf) == nullptr) return 0;
    // The id is kept, not a pointer, so a released callback is simply no longer found. A bad id
    // returned above and left the earlier registration in force.
    m_tipRueckruf = rueckruf;
    return 1;
}

// A result of 1 says that the list was answered, not that a target exists; the host sees that from
// the empty list.
int HostSitzung::CanExportTo(std::uint32_t liste) {
    auto* l = m_objekte.Finde<HostExportListe>(liste);
    if (l == nullptr) return 0;
    l->eintraege.clear();  // the module offers no export target
    return 1;
}
