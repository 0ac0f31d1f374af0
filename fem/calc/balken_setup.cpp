#include "fem/calc/balken_setup.h"

#include <algorithm>

#include "model/editing/balken_platten.h"
#include "model/editing/balken_querschnittswerte.h"
#include "model/kelf_eingabe.h"
#include "model/kelf_ergebnisse.h"
#include "model/kelf_netz.h"

namespace fem {

namespace {
constexpr double kCmZuM = 0.01;
constexpr double kMNZukN = 1000.0;
}  // namespace

std::vector<BalkenLinie> RichteBalkenEin(const CKelfEingabe& eingabe, CKelfNetz& netz,
                                         CKelfErgebnisse& ergebnisse) {
    std::vector<BalkenLinie> balkenLinien;
    ergebnisse.BalkenErgebnisse.clear();
    netz.BalkenKnoten.clear();
    const std::size_t faelle = static_cast<std::size_t>(std::max(eingabe.AnzahlLastfaelle, 0)) +
                               static_cast<std::size_t>(eingabe.AnzahlKollektive()) + 2;
    for (const CKelfBalken& b : eingabe.Balken) {
        const std::vector<int> linien = CKelfEingabe::ParseListe(b.Liste);
        // A beam whose lines never went through the beam grid has never had its materials set:
        // ids of 0 would design it in the weakest concrete and steel of the list, not in those of
        // the plate it belongs to. It takes them from its plates as the grid would.
        int betonID = b.BetonID, stahlID = b.StahlID;
        const kelf::BalkenPlattenWerte w = kelf::PlattenWerte(eingabe, linien);
        if (b.bFertig == 0 && w.E > 0.1) {
            betonID = w.betonID;
            stahlID = w.stahlID;
        }
        // The section and moduli are derived values, which only the beam grid writes: a beam written
        // by hand (or by a script) without them would enter the plate with no stiffness, carry
        // nothing and be designed for nothing. What is missing is derived as the grid derives it.
        const double breite = b.Breite.GetValue() * kCmZuM, hoehe = b.Hoehe.GetValue() * kCmZuM;
        const double emod = b.Emod > 0.0 ? b.Emod : w.E;
        const double gmod = b.Gmod > 0.0 ? b.Gmod : kelf::BetonSchubmodul(emod);
        const double iz = b.Iz > 0.0 ? b.Iz : kelf::BalkenIz(breite, hoehe);
        const double it = b.It > 0.0 ? b.It : kelf::BalkenIt(breite, hoehe);
        const double alfat = b.alfat > 0.0 ? b.alfat : w.alfat;
        for (const int linie : linien) {
            CKelfBalkenKnoten knoten;
            knoten.LinienNummer = linie;
            const int code = CKelfFEElement::KantencodeAusLinie(linie);
            for (const CKelfFEElement& e : netz.FEElemente)
                for (int k = 0; k < 4; ++k) {
                    if (e.Kantencode[k] >= 0 || e.Kantencode[k] != code) continue;
                    for (const int ecke : {e.Knoten[k], e.Knoten[(k + 1) % 4]})
                        if (ecke >= 0 && static_cast<std::size_t>(ecke) < netz.FEKnoten.size())
                            knoten.AddKnoten(netz.FEKnoten[ecke].DOFKnoten);
                }
            if (knoten.SortKnoten(eingabe, netz) == 0) continue;
            CKelfBalkenErgebnis r;
            r.LinienNummer = linie;
            r.Breite = breite;
            r.Hoehe = hoehe;
            r.Co = b.Co;
            r.Cu = b.Cu;
            r.Theta = b.Theta;
            r.Teff = b.Teff;
            r.IyFakt = b.IyFakt;
            r.Emod = emod * kMNZukN;
            r.Gmod = gmod * kMNZukN;
            r.Iz = iz;
            r.It = it;
            r.alfat = alfat;
            r.Torsion = b.bTorsion;
            r.BetonID = betonID;
            r.StahlID = stahlID;
            r.Ueberzug = b.Lage == CKelfBalken::kUeberzug ? 1 : 0;
            const std::size_t groesse = faelle * knoten.KnotenArray.size();
            for (auto* feld :
                 {&r.MxArray, &r.MyArray, &r.QArray, &r.vArray, &r.AsuArray, &r.AsoArray, &r.AssArray,
                  &r.Eps1bArray, &r.Eps2bArray, &r.VrdctArray, &r.VrdmaxArray, &r.AstArray})
                feld->assign(groesse, 0.0);
            balkenLinien.push_back(BalkenLinieAus(r));
            ergebnisse.BalkenErgebnisse.push_back(std::move(r));
            netz.SetzeBalkenKnoten(std::move(knoten));
        }
    }
    return balkenLinien;
}

}  // namespace fem
