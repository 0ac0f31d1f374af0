/*
 * Checks a call document against a fixed table of operations, hands it to the member function that
 * carries it out, and ends the life of the objects the host created. A call passes three gates in
 * order, its name, its parameter count and its type texts, and only then are the values read as
 * ids, document handles or flags. Input dialogs and previews refer to each other across the object
 * table, so an object leaves it through Freigeben, which cuts these links first. The position
 * driver finds the module through the program entry that is added or completed here.
 */
#include "host/host_sitzung.h"

#include <array>
#include <string_view>

#include "common/calcdriver/calc_function_table.h"
#include "common/settings/prog_db.h"
#include "host/aufruf_dokument.h"
#include "host/host_objekte.h"
#include "model/kelf_data.h"
#include "platform/ui/message_service.h"

namespace {

// "Export" is the widest row with four parameters. A wider row needs this raised, since the type
// texts and the parameters read in Aufruf are both held in arrays of this size.
constexpr int kMaxParameter = 4;

struct Aktion {
    std::string_view name;
    int anzahl;
    std::array<std::string_view, kMaxParameter> typen;  // "" = not compared
};

// Aufruf looks only at the first `anzahl` types of a row, so the unused rest stays empty. The
// names are repeated in the dispatch at the end of Aufruf: a new row without a branch there would
// fall through to the refusal of "Export".
constexpr std::array<Aktion, 12> kAktionen = {{
    {"PreTranslateMessage", 1, {"MSG*"}},
    {"CreateInputDlg", 1, {"CWnd*"}},
    {"CreatePreviewDlg", 3, {"CWnd*", "CWnd*", "BOOL"}},
    {"SetData", 2, {"CWnd*", "int"}},
    {"GetData", 2, {"CWnd*", "int"}},
    {"CreateEmptyDoc", 1, {"CWnd*"}},
    {"SilentCalc", 1, {"int"}},
    {"Annotation", 3, {"CWnd*", "CString*", "BOOL"}},
    {"PosAnnotation", 3, {"CWnd*", "CString*", "BOOL"}},
    {"RegisterShowRtfTip", 1, {"TYPE_SHOWRTFTIP"}},
    {"CanExportTo", 2, {"vecExportToStruct*", ""}},
    {"Export", 4, {"int", "CString*", "CString*", "CString*"}},
}};

// The protocol's own messages are plain boxes, not translated.
void Meldung(const std::string& text) {
    ui::MessageService::instance().show(text, "", ui::MsgButtons::Ok, ui::MsgIcon::None);
}

// Keeps the 32 bits and changes only the sign reading, so an id above 2147483647 survives the trip
// through a signed parameter: -1 becomes 4294967295.
std::uint32_t Id(std::int32_t wert) {
    return static_cast<std::uint32_t>(wert);
}

}  // namespace

HostSitzung& ModulSitzung() {
    static HostSitzung sitzung;
    return sitzung;
}

// Works on a copy of the entry and writes it back only when something changed, so it can be called
// before every calculation.
void SorgeFuerProgrammEintrag() {
    settings::ProgDB& db = settings::theProgDB();
    settings::ProgDBEntry* vorhanden = db.Find("KELF", "");
    settings::ProgDBEntry eintrag = vorhanden != nullptr ? *vorhanden : settings::ProgDBEntry{};
    bool geaendert = vorhanden == nullptr;
    if (vorhanden == nullptr) {
        eintrag.progId = "KELF";
        eintrag.progName = "Hochbaudeckenplatte";
        eintrag.calcDLLName = "DlgKelf";
        // Must stay the name under which host/calc_registration.cpp enters the calculation
        // function.
        eintrag.calcProcName = "kelfCalc";
    }
    // The entry names the version this module writes; an entry without one would take every
    // position of this module for a newer program's and warn on each read.
    if (eintrag.progVersion < CKelfData::kDatenVersion) {
        // Only a lower version is raised; an entry that already carries a higher one keeps it.
        eintrag.progVersion = CKelfData::kDatenVersion;
        geaendert = true;
    }
    // The report joins as soon as the module provides it.
    if (eintrag.rtfProcName.empty() && CalcFunctionTable::instance().Find("kelfCreateRTF") != nullptr) {
        eintrag.rtfDLLName = "DlgKelf";
        eintrag.rtfProcName = "kelfCreateRTF";
        geaendert = true;
    }
    if (geaendert) db.Add("KELF", "", eintrag);
}

HostSitzung::~HostSitzung() {
    // Dialogs first: a preview's model belongs to its input dialog.
    std::vector<std::uint32_t> ids;
    // The ids are gathered first because Freigeben removes entries from the very table that
    // FuerAlle walks.
    m_objekte.FuerAlle([&ids](std::uint32_t id, const HostObjekt&) { ids.push_back(id); });
    // Freigeben cuts the link between a dialog and its preview whichever of the two comes first.
    for (const std::uint32_t id : ids) Freigeben(id);
}

CKelfDlg* HostSitzung::EingabeDialog(std::uint32_t id) const {
    const auto* o = m_objekte.Finde<HostEingabeDialog>(id);
    return o == nullptr ? nullptr : o->dialog.get();
}

CKelfVorschau* HostSitzung::Vorschau(std::uint32_t id) const {
    const auto* o = m_objekte.Finde<HostVorschau>(id);
    return o == nullptr ? nullptr : o->vorschau.get();
}

bool HostSitzung::Freigeben(std::uint32_t id) {
    if (auto* v = m_objekte.Finde<HostVorschau>(id)) {
        // The dialog forgets the preview only if it still points at this one. After a second
        // "CreatePreviewDlg" for the same dialog it points at the newer preview, which must stay
        // linked when the older is released.
        if (CKelfDlg* dlg = EingabeDialog(v->eingabeDialog);
            dlg != nullptr && dlg->Vorschau() == v->vorschau.get())
            dlg->SetVorschau(nullptr);
    } else if (auto* e = m_objekte.Finde<HostEingabeDialog>(id)) {
        // Several previews can show this dialog's model while the dialog points at just one, so
        // the whole table is searched. A preview missed here would keep a pointer into the
        // destroyed dialog.
        m_objekte.FuerAlle([id](std::uint32_t, HostObjekt& o) {
            auto* v = dynamic_cast<HostVorschau*>(&o);
            if (v != nullptr && v->eingabeDialog == id) {
                v->vorschau->SetData(nullptr);
                v->eingabeDialog = 0;
            }
        });
        (void)e;
    }
    // 0 stands for no registered callback; ShowRtfTip then finds no object and does nothing.
    if (id == m_tipRueckruf) m_tipRueckruf = 0;
    return m_objekte.Entferne(id);
}

void HostSitzung::ShowRtfTip(const std::string& pfad) const {
    const auto* r = m_objekte.Finde<HostTipRueckruf>(m_tipRueckruf);
    // The path pointer is valid only during the call; a host that needs the text later must copy
    // it.
    if (r != nullptr && r->funktion != nullptr) r->funktion(pfad.c_str(), r->kontext);
}

bool HostSitzung::HostFensterVon(std::uint32_t id, ui::Window*& fenster) const {
    fenster = nullptr;
    // 0 is a valid answer meaning no host window, so the result is true with a null pointer; false
    // is kept for an id that names no window.
    if (id == 0) return true;
    if (auto* f = m_objekte.Finde<HostFenster>(id)) {
        fenster = &f->fenster;
        return true;
    }
    return false;
}

int HostSitzung::Aufruf(QXDOM_HANDLE aufrufDokument) {
    if (QXDOM_GetRootElement(aufrufDokument) == 0) return 0;
    const std::string aktion = GetCallAction(aufrufDokument);
    const Aktion* a = nullptr;
    for (const Aktion& k : kAktionen)
        if (k.name == aktion) {
            a = &k;
            break;
        }
    if (a == nullptr) {
        if (GetCallNotImplementedWarning(aufrufDokument) != 0)
            Meldung("Funktion '" + aktion + "' nicht implementiert!");
        return 0;
    }
    if (GetCallNumOfParams(aufrufDokument) != a->anzahl) {
        Meldung("Wrong number of parameters!");
        return 0;
    }
    std::array<AufrufParameter, kMaxParameter> p{};
    // All parameters are read before the first is compared, so no operation has begun when a
    // mismatch ends the call.
    for (int i = 0; i < a->anzahl; ++i) GetCallParam(aufrufDokument, i, p[static_cast<std::size_t>(i)]);
    for (int i = 0; i < a->anzahl; ++i) {
        const auto& typ = a->typen[static_cast<std::size_t>(i)];
        const auto& param = p[static_cast<std::size_t>(i)];
        // A parameter whose type is not compared must still be there.
        if ((!typ.empty() && param.typ != typ) || (typ.empty() && param.typ.empty())) {
            Meldung("Type mismatch!");
            return 0;
        }
    }
    const auto w = [&p](int i) { return p[static_cast<std::size_t>(i)].wert; };

    if (a->name == "PreTranslateMessage") return PreTranslateMessage(Id(w(0)));
    if (a->name == "CreateInputDlg") return static_cast<std::int32_t>(CreateInputDlg(Id(w(0))));
    if (a->name == "CreatePreviewDlg") return static_cast<std::int32_t>(CreatePreviewDlg(Id(w(0)), Id(w(1))));
    if (a->name == "SetData") return SetData(Id(w(0)), Id(w(1)));
    if (a->name == "GetData") return GetData(Id(w(0)), Id(w(1)));
    if (a->name == "CreateEmptyDoc") return static_cast<std::int32_t>(CreateEmptyDoc(Id(w(0))));
    if (a->name == "SilentCalc") return SilentCalc(Id(w(0)));
    // Both annotation actions share one function; the last argument selects the position's
    // description instead of the annotation.
    if (a->name == "Annotation") return Annotation(Id(w(0)), Id(w(1)), w(2) != 0, false);
    if (a->name == "PosAnnotation") return Annotation(Id(w(0)), Id(w(1)), w(2) != 0, true);
    if (a->name == "RegisterShowRtfTip") return RegisterShowRtfTip(Id(w(0)));
    if (a->name == "CanExportTo") return CanExportTo(Id(w(0)));
    // "Export"
    Meldung("Export wird von diesem Modul in der vorliegenden Version nicht unterstützt.");
    return 0;
}
