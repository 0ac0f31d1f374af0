#include "model/document/rechen_position.h"

#include <utility>

#include "model/kelf_data.h"

namespace kelf {

RechenPosition::RechenPosition(MeldungsSenke melde) : modell_(std::make_unique<CKelfData>()) {
    modell_->m_melde = std::move(melde);
}

RechenPosition::~RechenPosition() = default;

bool RechenPosition::Lesen(QXDOM_HANDLE doc) {
    modell_->m_hDoc = doc;
    modell_->ErgebnisfelderLesen = false;
    return modell_->ReadData(doc) != 0;
}

bool RechenPosition::Schreiben(QXDOM_HANDLE doc) {
    modell_->WriteData(doc);
    return modell_->LetzterSchreibStatus.Ok();
}

void RechenPosition::ErgebnisseEntfernen() {
    modell_->DeleteErgebnisse();
    modell_->BettungsErgebnis.Feld.Free();
}

void RechenPosition::FingerabdruckSetzen() {
    if (modell_->HatErgebnisse())
        modell_->StoreInputFingerprint();
    else
        modell_->ClearInputFingerprint();
}

KombinationsAbgleich RechenPosition::KombinationenAbgleichen() const {
    return GleicheKombinationenAb(*modell_);
}

bool RechenPosition::BettungsKombinationenBilden(const KombinationsAbgleich& abgleich) {
    std::vector<CKelfKollektiv> eigene;
    for (const int k : abgleich.eigene)
        if (k > 0 && static_cast<std::size_t>(k) < modell_->Kollektive.size())
            eigene.push_back(modell_->Kollektive[static_cast<std::size_t>(k)]);
    return BildeKombinationen(*modell_, eigene).gebildet;
}

const CKelfEingabe& RechenPosition::Eingabe() const {
    return *modell_;
}

const CLKData& RechenPosition::LKDaten() const {
    return modell_->m_lkData;
}

CKelfNetz& RechenPosition::Netz() {
    return *modell_;
}

CKelfErgebnisse& RechenPosition::Ergebnisse() {
    return *modell_;
}

std::vector<std::unique_ptr<IKelfPurnFall>>& RechenPosition::PurnFaelle() {
    return modell_->PurnDaten;
}

}  // namespace kelf
