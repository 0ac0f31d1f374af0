#pragma once
// CKelfJeSchnittlinie<T>: what the mesh (the crossings) or the results (the
// values) hold for each section line of the input, by the line's position in
// CKelfEingabe::Schnittlinien and kept with a copy of the line as it stood when
// the data were made. Data are handed out only for that very line: a line
// edited since (other ends), renumbered or standing at that position in another's
// place gets none, so no line is ever shown another's crossings or values.
// Removing a line removes its data and moves the later lines' data up with
// their lines.

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "model/kelf_schnittlinie.h"

template <class T>
class CKelfJeSchnittlinie {
public:
    // The data of `linie` standing at `index`; nullptr when none were kept for it as it stands.
    const T* Von(std::size_t index, const CKelfSchnittlinie& linie) const {
        if (index >= eintraege_.size() || !eintraege_[index] || !(eintraege_[index]->linie == linie))
            return nullptr;
        return &eintraege_[index]->daten;
    }
    // Keeps `daten` as those of `linie` at `index` (replacing what was kept there).
    void Setze(std::size_t index, const CKelfSchnittlinie& linie, T daten) {
        if (eintraege_.size() <= index) eintraege_.resize(index + 1);
        eintraege_[index] = Eintrag{linie, std::move(daten)};
    }
    // Forgets the data at `index`; the later lines' data move up (the caller removes that line).
    void Entferne(std::size_t index) {
        if (index < eintraege_.size())
            eintraege_.erase(eintraege_.begin() + static_cast<std::ptrdiff_t>(index));
    }
    void Leeren() { eintraege_.clear(); }
    bool IstLeer() const { return eintraege_.empty(); }

private:
    struct Eintrag {
        CKelfSchnittlinie linie;
        T daten;
    };
    std::vector<std::optional<Eintrag>> eintraege_;
};
