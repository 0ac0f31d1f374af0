#include "model/kelf_anbindung_verbund.h"

#include <algorithm>
#include <mutex>

namespace {

// The standard users; written only when a library registers or unregisters.
struct Standard {
    std::mutex sperre;
    std::vector<IKelfAnbindung*> teile;
};

Standard& StandardTeile() {
    static Standard standard;
    return standard;
}

}  // namespace

void CKelfAnbindungsVerbund::Hinzufuegen(IKelfAnbindung* teil) {
    if (teil == nullptr || teil == this) return;
    if (std::find(teile_.begin(), teile_.end(), teil) == teile_.end()) teile_.push_back(teil);
}

void CKelfAnbindungsVerbund::Entfernen(IKelfAnbindung* teil) {
    teile_.erase(std::remove(teile_.begin(), teile_.end(), teil), teile_.end());
}

std::vector<IKelfAnbindung*> CKelfAnbindungsVerbund::Alle() const {
    std::vector<IKelfAnbindung*> alle = teile_;
    Standard& standard = StandardTeile();
    const std::lock_guard<std::mutex> lock(standard.sperre);
    for (IKelfAnbindung* t : standard.teile)
        if (std::find(alle.begin(), alle.end(), t) == alle.end()) alle.push_back(t);
    return alle;
}

void CKelfAnbindungsVerbund::DrawGraph2D(CKelfData& model) {
    for (IKelfAnbindung* t : Alle()) t->DrawGraph2D(model);
}

void CKelfAnbindungsVerbund::DrawGraph3D(CKelfData& model) {
    for (IKelfAnbindung* t : Alle()) t->DrawGraph3D(model);
}

void CKelfAnbindungsVerbund::RefillViews(CKelfData& model) {
    for (IKelfAnbindung* t : Alle()) t->RefillViews(model);
}

void CKelfAnbindungsVerbund::SetPurnPunktIndex(int index) {
    for (IKelfAnbindung* t : Alle()) t->SetPurnPunktIndex(index);
}

std::unique_ptr<IKelfPurnFall> CKelfAnbindungsVerbund::NeuerPurnFall() {
    for (IKelfAnbindung* t : Alle())
        if (std::unique_ptr<IKelfPurnFall> fall = t->NeuerPurnFall()) return fall;
    return nullptr;
}

bool CKelfAnbindungsVerbund::PunktPositionAbgelehnt(CKelfData& model, double dx, double dy, const double* x,
                                                    const double* y, int anzahl) {
    for (IKelfAnbindung* t : Alle())
        if (t->PunktPositionAbgelehnt(model, dx, dy, x, y, anzahl)) return true;
    return false;
}

bool CKelfAnbindungsVerbund::GetippteVerschiebung(std::string& dx, std::string& dy) {
    for (IKelfAnbindung* t : Alle())
        if (t->GetippteVerschiebung(dx, dy)) return true;
    return false;
}

bool CKelfAnbindungsVerbund::EingabeRaster(double& xcm, double& ycm) {
    for (IKelfAnbindung* t : Alle())
        if (t->EingabeRaster(xcm, ycm)) return true;
    return false;
}

void CKelfAnbindungsVerbund::StatusText(const std::string& text) {
    for (IKelfAnbindung* t : Alle()) t->StatusText(text);
}

void CKelfAnbindungsVerbund::EingabeBeenden() {
    for (IKelfAnbindung* t : Alle()) t->EingabeBeenden();
}

bool CKelfAnbindungsVerbund::LinieTeilenDialog(int linie, double x1, double y1, double x2, double y2,
                                               double& x, double& y) {
    for (IKelfAnbindung* t : Alle())
        if (t->LinieTeilenDialog(linie, x1, y1, x2, y2, x, y)) return true;
    return false;
}

void CKelfAnbindungsVerbund::PlattenParameterDialog(CKelfData& model, const CKelfRegion& platte) {
    for (IKelfAnbindung* t : Alle()) t->PlattenParameterDialog(model, platte);
}

void CKelfAnbindungsVerbund::ErgebnisWerteNeu(CKelfData& model) {
    for (IKelfAnbindung* t : Alle()) t->ErgebnisWerteNeu(model);
}

ScopedKelfStandardAnbindung::ScopedKelfStandardAnbindung(IKelfAnbindung& teil) : teil_(&teil) {
    Standard& standard = StandardTeile();
    const std::lock_guard<std::mutex> lock(standard.sperre);
    standard.teile.push_back(teil_);
}

ScopedKelfStandardAnbindung::~ScopedKelfStandardAnbindung() {
    Standard& standard = StandardTeile();
    const std::lock_guard<std::mutex> lock(standard.sperre);
    const auto it = std::find(standard.teile.begin(), standard.teile.end(), teil_);
    if (it != standard.teile.end()) standard.teile.erase(it);
}
