#include "dialogs/kelf_vorschau.h"

#include "model/kelf_data.h"

namespace {

VorschauFabrik& Fabrik() {
    static VorschauFabrik f;
    return f;
}

}  // namespace

void RegistriereVorschau(VorschauFabrik fabrik) {
    Fabrik() = std::move(fabrik);
}

std::unique_ptr<CKelfVorschau> NeueVorschau() {
    if (Fabrik())
        if (auto v = Fabrik()()) return v;
    return std::make_unique<CKelfVorschau>();
}

CKelfVorschau::CKelfVorschau() : CKelfDlgBase(0) {}

bool CKelfVorschau::Create(int /*templateId*/, ui::Window* parent) {
    return CreateIndirect(SeitenVorlage("Vorschau", {400, 400}), parent);
}

void CKelfVorschau::SetEingabeModus(int modus) {
    m_eingabeModus = modus;
    m_schritte.push_back("modus " + std::to_string(modus));
}

void CKelfVorschau::EnableToolbar(int zustand) {
    m_toolbar = zustand;
    m_schritte.push_back("toolbar " + std::to_string(zustand));
}

void CKelfVorschau::SetHoverTips(bool an, int verzoegerungMs) {
    m_hoverTips = an;
    m_schritte.push_back(an ? "tips an " + std::to_string(verzoegerungMs) : "tips aus");
}

void CKelfVorschau::LayoutSeiten(bool mitLegende) {
    m_schritte.push_back(mitLegende ? "layout mit Legende" : "layout ohne Legende");
}

void CKelfVorschau::BeendeMehrfachauswahl() {
    m_schritte.push_back("mehrfachauswahl ende");
}

bool CKelfVorschau::MittelungsformAuswahl() {
    m_schritte.push_back("mittelungsform");
    return false;
}

void CKelfVorschau::ShowGrafikTab() {
    m_schritte.push_back("grafiktab");
}

void CKelfVorschau::Redraw() {
    m_schritte.push_back("redraw");
    if (m_model == nullptr) return;
    m_model->Redraw2D(0);
    m_model->Redraw3D(0);
}
