#pragma once
// CKelfNetz: the finite-element mesh of the last calculation: nodes, elements
// (also as meshed, before the split along line supports), the line supports
// laid onto its nodes, the nodes of the point supports and point loads, the
// bedding's node springs, the nodes along every beam line and the beam elements, where the
// section lines cross it, and the nodes the output lists. A
// calculation makes it anew from CKelfEingabe; removing the results removes it.
// FE node numbers are 0-based positions in the node array.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/kelf_balken_knoten.h"
#include "model/kelf_fe_element.h"
#include "model/kelf_fe_knoten.h"
#include "model/kelf_je_schnittlinie.h"
#include "model/kelf_lager_linie.h"
#include "model/kelf_schnitt_kreuzungen.h"

// The FE nodes ("12,57") one support or load of the input was laid onto, with the record's
// number beside them.
struct CKelfEingabeKnoten {
    std::int32_t Nummer = 0;
    std::string Liste;
};

class CKelfNetz {
public:
    // Index of the first support-line record of that line; -1 when none.
    int FindLagerLinie(int linie) const;

    // The nodes along beam line `linie`; an empty record when the mesh has none for that line.
    const CKelfBalkenKnoten& BalkenKnotenAn(int linie) const;
    // Keeps the nodes of a beam line unless the line has a record already (they are the same
    // nodes: the line and the mesh alone decide them).
    void SetzeBalkenKnoten(CKelfBalkenKnoten knoten);

    // The FE nodes of the support / load at position `index` of CKelfEingabe::Auflager / Lasten
    // whose number is `nummer`; empty when none were laid out for it, also when the record at that
    // position has another number now (the input was edited since): one record's nodes are never
    // handed to another.
    const std::string& AuflagerFEKnoten(std::size_t index, std::int32_t nummer) const {
        return KnotenVon(AuflagerKnoten, index, nummer);
    }
    const std::string& LastFEKnoten(std::size_t index, std::int32_t nummer) const {
        return KnotenVon(LastKnoten, index, nummer);
    }
    // Keeps `liste` as the nodes of that record (the lists grow to hold the position).
    static void SetzeKnoten(std::vector<CKelfEingabeKnoten>& knoten, std::size_t index, std::int32_t nummer,
                            std::string liste);
    // Forgets the nodes of the record at `index`; the later records' nodes move up with their records
    // (the caller removes that record from the input).
    static void EntferneKnoten(std::vector<CKelfEingabeKnoten>& knoten, std::size_t index);

    std::vector<CKelfFEKnoten> FEKnoten;
    std::vector<CKelfFEElement> FEElemente;
    std::vector<CKelfFEElement> FEElementeVernetzt;  // elements before the split along line supports
    std::vector<CKelfLagerLinie> LagerLinien;
    // By the record's position in CKelfEingabe::Auflager / Lasten (see AuflagerFEKnoten): the nodes
    // of the point supports (read back from the document for every support) and of the point loads
    // (made by the mesh import and read by the load vectors only).
    std::vector<CKelfEingabeKnoten> AuflagerKnoten;
    std::vector<CKelfEingabeKnoten> LastKnoten;
    // The bedding per node, made before the solution from the value sets: the lumped spring (kN/m)
    // and the modulus it stands for (spring divided by its bedded tributary area, kN/m³), so that
    // modulus · w is the soil pressure under the force the spring carries.
    std::vector<double> KnotenFedern;
    std::vector<double> KnotenBettungsziffer;
    // One record per beam line of the results (CKelfErgebnisse::BalkenErgebnisse), found by its
    // line number.
    std::vector<CKelfBalkenKnoten> BalkenKnoten;
    // Beam elements of the calculation (segments between neighbouring beam nodes).
    std::int32_t AnzahlBalkenElemente = 0;
    // Where each section line of CKelfEingabe::Schnittlinien crosses this mesh, kept for the line as
    // it stood when they were found (see CKelfJeSchnittlinie).
    CKelfJeSchnittlinie<CKelfSchnittKreuzungen> SchnittlinienKreuzungen;
    // The nodes whose values the output lists ("%d," entries).
    std::string ListeAusKnoten;

private:
    static const std::string& KnotenVon(const std::vector<CKelfEingabeKnoten>& knoten, std::size_t index,
                                        std::int32_t nummer);
};
