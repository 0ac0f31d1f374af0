#include "graphics/eingabe/modell_sicherung.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "model/kelf_data.h"

namespace kelf::grafik {

namespace {

// The records of a list in order, each with the address it had.
template <class T>
struct Liste {
    std::vector<std::pair<const T*, T>> eintraege;

    explicit Liste(const CKelfList<T>& l) {
        for (const T& r : l) eintraege.emplace_back(&r, r);
    }

    const T* Wert(const T* adresse) const {
        for (const auto& [a, wert] : eintraege)
            if (a == adresse) return &wert;
        return nullptr;
    }

    // Whole again, in the old order; the records get new addresses.
    void Ersetze(CKelfList<T>& l) const {
        l.RemoveAll();
        for (const auto& e : eintraege) l.AddTail(e.second);
    }

    // Records made since are removed, the others get their values back at
    // their addresses. When one went meanwhile (never after a line split) the
    // list is put back whole.
    void Zurueck(CKelfList<T>& l) const {
        l.RemoveIf([this](const T& r) { return Wert(&r) == nullptr; });
        if (l.GetCount() != eintraege.size()) {
            Ersetze(l);
            return;
        }
        for (T& r : l) r = *Wert(&r);
    }
};

}  // namespace

struct ModellSicherung::Daten {
    Liste<CKelfPunkt> punkte;
    Liste<CKelfLinie> linien;
    Liste<CKelfRegion> regionen;
    Liste<CKelfAuflager> auflager;
    Liste<CKelfLast> lasten;
    Liste<CKelfBalken> balken;
};

ModellSicherung::ModellSicherung(const CKelfData& m)
    : m_daten(std::make_unique<Daten>(Daten{Liste(m.Punkte), Liste(m.Linien), Liste(m.Regionen),
                                            Liste(m.Auflager), Liste(m.Lasten), Liste(m.Balken)})) {}

ModellSicherung::~ModellSicherung() = default;

void ModellSicherung::StelleWiederHer(CKelfData& m) const {
    m_daten->punkte.Zurueck(m.Punkte);
    m_daten->linien.Zurueck(m.Linien);
    m_daten->regionen.Zurueck(m.Regionen);
    m_daten->auflager.Ersetze(m.Auflager);
    m_daten->lasten.Ersetze(m.Lasten);
    m_daten->balken.Ersetze(m.Balken);
}

}  // namespace kelf::grafik
