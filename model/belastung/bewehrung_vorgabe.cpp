#include "model/belastung/bewehrung_vorgabe.h"

#include <cstddef>
#include <string>
#include <utility>

#include "model/belastung/bewehrung_werte.h"
#include "platform/tramo/tramo.h"

namespace kelf::belastung {

namespace {

std::string Text(std::string_view deutsch) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_common", "CKelfAsSetzenGrid", deutsch);
}

std::string MitZahl(std::string text, int zahl) {
    for (auto p = text.find("%d"); p != std::string::npos; p = text.find("%d", p))
        text.replace(p, 2, std::to_string(zahl));
    return text;
}

void Warne(const MeldungsSenke& melde, std::string text) {
    if (melde) melde(PositionsMeldung{MeldungsArt::Warnung, std::move(text)});
}

template <typename T>
const T* Eintrag(const std::vector<T>& v, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < v.size() ? &v[static_cast<std::size_t>(i)] : nullptr;
}

}  // namespace

void VorgabenAnwenden(BewehrungFlaeche& f, bool werteGegeben) {
    for (int i = 0; i < 2; ++i) {
        BewehrungRichtung& r = f.rtg[static_cast<std::size_t>(i)];
        if (f.matten) {
            if (!werteGegeben || r.auswahl < 0) r.auswahl = 0;
            if (!werteGegeben || r.abstand < 0) r.abstand = i;
            if (r.abstand > 1) r.abstand = 0;
        } else {
            if (!werteGegeben || r.auswahl < 0) r.auswahl = 1;
            if (!werteGegeben || r.abstand < 2) r.abstand = 200;
        }
    }
}

bool PruefeFlaeche(BewehrungFlaeche& f, const std::vector<double>& stabAs, const std::vector<Matte>& matten,
                   int norm, int rissFlag, const MeldungsSenke& melde) {
    if (f.matten) {
        // One mesh for the face: row u chooses it and its orientation, v follows.
        BewehrungRichtung& u = f.rtg[0];
        BewehrungRichtung& v = f.rtg[1];
        v.auswahl = u.auswahl;
        v.abstand = u.abstand == 1 ? 0 : 1;
        const Matte* m = Eintrag(matten, u.auswahl);
        const Matte keine;
        if (m == nullptr) m = &keine;
        u.vorhanden = u.abstand == 1 ? m->asy : m->asx;
        v.vorhanden = u.abstand == 1 ? m->asx : m->asy;
    } else {
        const std::optional<int> grenze = MaxStababstand(norm, rissFlag);
        for (BewehrungRichtung& r : f.rtg) {
            if (grenze && r.abstand > *grenze) {
                Warne(melde,
                      MitZahl(Text("Stababstände > %d mm nicht zulässig. Wert wird auf %d mm gesetzt."),
                              *grenze));
                r.abstand = *grenze;
            }
            const double* as = Eintrag(stabAs, r.auswahl);
            // The bar's exact area, as the crack check takes it (no rounded table value).
            r.vorhanden = AsAusStababstand(as != nullptr ? *as : 0.0, r.abstand).value_or(0.0);
        }
    }
    bool ok = true;
    for (BewehrungRichtung& r : f.rtg) {
        r.reicht = AsReicht(r.vorhanden, r.erforderlich);
        if (!r.reicht) ok = false;
    }
    // Areas of the crack check are a guide for bars, not a floor.
    return ok || (f.riss && !f.matten);
}

bool SetzeAbstand(BewehrungFlaeche& f, int richtung, int abstand, const MeldungsSenke& melde) {
    if (richtung < 0 || richtung > 1) return false;
    if (abstand < 1) {
        Warne(melde, Text("Der Stababstand muss mindestens 1 mm betragen."));
        return false;
    }
    f.rtg[static_cast<std::size_t>(richtung)].abstand = abstand;
    return true;
}

}  // namespace kelf::belastung
