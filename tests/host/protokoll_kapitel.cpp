/*
 * Turns the calls a chapter page receives into text entries in one shared log, and moves a single
 * model value through an edit field. The registration installs a factory per tab, and each factory
 * has FuerTab choose the page's name and field. Loading and storing log first, then copy between
 * edit and model if model, field function and window are all present.
 */
#include "tests/host/protokoll_kapitel.h"

#include <array>
#include <cmath>
#include <memory>

#include "dialogs/kapitel_register.h"
#include "model/kelf_data.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_exchange.h"

namespace {

// The dialog tests compare these strings literally, so a changed spelling breaks them.
const char* SchrittName(KapitelSchritt s) {
    switch (s) {
        case KapitelSchritt::LastkollektiveNeu:
            return "LastkollektiveNeu";
        case KapitelSchritt::DurchstanzAuswahlAufheben:
            return "DurchstanzAuswahlAufheben";
        case KapitelSchritt::VerformungsnachweisAus:
            return "VerformungsnachweisAus";
    }
    return "?";
}

// Mesh size in m; a value not above 0 means "automatic" in the model.
ProtokollKapitel::Feld NetzgroesseFeld() {
    ProtokollKapitel::Feld f;
    f.beschriftung = "Netzgröße [m]";
    f.lesen = [](const CKelfData& m) { return ui::FormatDouble(m.Netzgroesse); };
    f.schreiben = [](CKelfData& m, const std::string& text) {
        double v = 0.0;
        // Rejecting before the assignment keeps the old value; 0 and negative numbers pass, since
        // they are valid input here.
        if (!ui::ParseDouble(text, v) || !std::isfinite(v)) return false;
        m.Netzgroesse = v;
        return true;
    };
    return f;
}

}  // namespace

ProtokollKapitel::ProtokollKapitel(std::string name, KapitelProtokoll* protokoll, Feld feld)
    : CKelfDlgBase(0), m_name(std::move(name)), m_protokoll(protokoll), m_feld(std::move(feld)) {}

bool ProtokollKapitel::Create(int /*templateId*/, ui::Window* parent) {
    ui::DialogTemplate t = SeitenVorlage(m_name, {400, 300});
    // Without a read function the page gets no edit, so a field needs lesen even if it is only to
    // be written.
    if (m_feld.lesen) {
        t.controls.push_back({ui::ControlKind::Static, -1, m_feld.beschriftung, {10, 10, 150, 30}});
        t.controls.push_back(
            {ui::ControlKind::Edit, kFeldId, "", {160, 10, 300, 30}, ui::WS_VISIBLE | ui::WS_TABSTOP});
    }
    return CreateIndirect(t, parent);
}

// A null log is allowed: the page then works unrecorded.
void ProtokollKapitel::Protokolliere(const std::string& eintrag) {
    if (m_protokoll != nullptr) m_protokoll->push_back(eintrag);
}

void ProtokollKapitel::StoreChapter(int /*tab*/) {
    Protokolliere("store " + m_name);
    if (m_model == nullptr || !m_feld.schreiben || !IsWindow()) return;
    // A text that is no number leaves the model's value as it was.
    m_feld.schreiben(*m_model, GetDlgItemText(kFeldId));
}

void ProtokollKapitel::LoadChapter(int /*tab*/) {
    Protokolliere("load " + m_name);
    if (m_model == nullptr || !m_feld.lesen || !IsWindow()) return;
    SetDlgItemText(kFeldId, m_feld.lesen(*m_model));
}

void ProtokollKapitel::EndEdit() {
    Protokolliere("endedit " + m_name);
}

void ProtokollKapitel::OnKapitelSchritt(KapitelSchritt step) {
    Protokolliere("step " + m_name + " " + SchrittName(step));
}

std::unique_ptr<ProtokollKapitel> ProtokollKapitel::FuerTab(int tab, KapitelProtokoll* protokoll) {
    // Indexed by tab, so 7 yields "Nachweise"; a missing name would be a null pointer passed to
    // std::string.
    static const std::array<const char*, kAnzahlTabs> namen = {
        "Vortext",   "Steuerwerte", "System",    "Auflager",     "Bettung",
        "Belastung", "Ergebnisse",  "Nachweise", "Durchstanzen", "Ausgabe"};
    if (tab < 0 || tab >= kAnzahlTabs) return nullptr;
    // An empty Feld leaves both functions unset, which store and load check before calling.
    return std::make_unique<ProtokollKapitel>(namen[static_cast<std::size_t>(tab)], protokoll,
                                              tab == kTabSteuerwerte ? NetzgroesseFeld() : Feld{});
}

// The factories capture this and pages keep a pointer to the log, so this object must stay in
// place and outlive them.
ProtokollKapitelRegistrierung::ProtokollKapitelRegistrierung() {
    for (int tab = 0; tab < kAnzahlTabs; ++tab)
        m_registrierungen[static_cast<std::size_t>(tab)] = std::make_unique<ScopedKapitel>(
            tab, [this, tab] { return ProtokollKapitel::FuerTab(tab, &m_protokoll); });
}
