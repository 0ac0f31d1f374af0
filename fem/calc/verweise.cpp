/*
 * Checks the numbers that supports and loads carry in their lists against the objects of the
 * model. The record's type decides whether its numbers are looked up as points, lines or plates,
 * and each failed lookup adds one line of text. Supports come before loads, both in model order;
 * the model itself is not changed, so the caller decides what a non-empty result means.
 */
#include "fem/calc/verweise.h"

#include "model/kelf_eingabe.h"
#include "platform/tramo/tramo.h"

namespace fem {

namespace {

std::string Tr(std::string_view text) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", "CKelfCalc", text);
}

enum class Art { Punkt, Linie, Platte };

bool Vorhanden(const CKelfEingabe& model, Art art, int nummer) {
    switch (art) {
        case Art::Punkt:
            return model.GetPunkt(nummer) != nullptr;
        case Art::Linie:
            return model.GetLinie(nummer) != nullptr;
        case Art::Platte:
            return model.GetRegion(nummer) != nullptr;
    }
    return false;
}

const char* Name(Art art) {
    switch (art) {
        case Art::Punkt:
            return "Punkt";
        case Art::Linie:
            return "Linie";
        case Art::Platte:
            return "Platte";
    }
    return "?";
}

}  // namespace

std::vector<std::string> FehlendeVerweise(const CKelfEingabe& model) {
    std::vector<std::string> fehlend;
    auto pruefe = [&](const std::string& wer, Art art, const std::string& liste) {
        for (const int nummer : CKelfEingabe::ParseListe(liste))
            if (!Vorhanden(model, art, nummer))
                fehlend.push_back(wer + ": " + Tr(Name(art)) + " " + std::to_string(nummer) + " " +
                                  Tr("fehlt"));
    };
    for (const CKelfAuflager& a : model.Auflager) {
        const std::string wer = Tr("Auflager") + " " + std::to_string(a.AuflagerNummer);
        // Supports of any other type are not looked up at all, so an empty result says nothing
        // about their lists.
        if (a.AuflagerTyp == CKelfAuflager::kPunktlager)
            pruefe(wer, Art::Punkt, a.Liste);
        else if (a.AuflagerTyp == CKelfAuflager::kLinienlager)
            pruefe(wer, Art::Linie, a.Liste);
    }
    for (const CKelfLast& l : model.Lasten) {
        const std::string wer = Tr("Last") + " " + std::to_string(l.LastNummer);
        switch (l.LastTyp) {
            case CKelfLast::kPunktlast:
            case CKelfLast::kGeomPunktlast:
            // A geometric line load is given by points, not by a line number, so it must stay in
            // this group.
            case CKelfLast::kGeomLinienlast:
                pruefe(wer, Art::Punkt, l.Liste);
                break;
            case CKelfLast::kLinienlast:
                pruefe(wer, Art::Linie, l.Liste);
                break;
            case CKelfLast::kFlaechenlast:
            case CKelfLast::kVolumenlast:
            case CKelfLast::kTemperaturlast:
                pruefe(wer, Art::Platte, l.Liste);
                break;
            default:
                break;
        }
    }
    return fehlend;
}

}  // namespace fem
