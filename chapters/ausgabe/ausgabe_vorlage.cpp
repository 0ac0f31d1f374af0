#include "chapters/ausgabe/ausgabe_vorlage.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <utility>

#include "evaluation/ausgabe_kapitel.h"
#include "evaluation/ausgabe_text.h"
#include "model/kelf_data.h"
#include "platform/os/folders.h"
#include "platform/ui/message_service.h"

namespace kelf::ausgabe {
namespace {

using IntFeld = std::pair<const char*, std::int32_t CKelfDarstellung::*>;
using DoubleFeld = std::pair<const char*, double CKelfDarstellung::*>;

// The int keys of a picture entry up to "SchriftGroesseBemassung", in the order written.
constexpr std::array<IntFeld, 62> kIntFelder{{
    {"DrawTyp", &CKelfDarstellung::DrawTyp},
    {"DrawAnzColor", &CKelfDarstellung::DrawAnzColor},
    {"DrawAnzIsoSchrift", &CKelfDarstellung::DrawAnzIsoSchrift},
    {"DrawUmriss", &CKelfDarstellung::DrawUmriss},
    {"DrawGray", &CKelfDarstellung::DrawGray},
    {"DXFPunkt", &CKelfDarstellung::DXFPunkt},
    {"SymbolPunkt", &CKelfDarstellung::SymbolPunkt},
    {"SymbolPurn", &CKelfDarstellung::SymbolPurn},
    {"SymbolLinie", &CKelfDarstellung::SymbolLinie},
    {"SymbolPlatte", &CKelfDarstellung::SymbolPlatte},
    {"SymbolAuflager", &CKelfDarstellung::SymbolAuflager},
    {"SymbolBalken", &CKelfDarstellung::SymbolBalken},
    {"SymbolLast", &CKelfDarstellung::SymbolLast},
    {"SchriftPunkt", &CKelfDarstellung::SchriftPunkt},
    {"SchriftLinie", &CKelfDarstellung::SchriftLinie},
    {"SchriftPlatte", &CKelfDarstellung::SchriftPlatte},
    {"SchriftAuflager", &CKelfDarstellung::SchriftAuflager},
    {"SchriftBalken", &CKelfDarstellung::SchriftBalken},
    {"SchriftLast", &CKelfDarstellung::SchriftLast},
    {"SchriftErgebnis", &CKelfDarstellung::SchriftErgebnis},
    {"Bemassung", &CKelfDarstellung::Bemassung},
    {"SchriftPunkt3d", &CKelfDarstellung::SchriftPunkt3d},
    {"SchriftLinie3d", &CKelfDarstellung::SchriftLinie3d},
    {"SchriftPlatte3d", &CKelfDarstellung::SchriftPlatte3d},
    {"SchriftAuflager3d", &CKelfDarstellung::SchriftAuflager3d},
    {"SchriftBalken3d", &CKelfDarstellung::SchriftBalken3d},
    {"SchriftLast3d", &CKelfDarstellung::SchriftLast3d},
    {"SchriftErgebnis3d", &CKelfDarstellung::SchriftErgebnis3d},
    {"Bemassung3d", &CKelfDarstellung::Bemassung3d},
    {"ShowMesh", &CKelfDarstellung::ShowMesh},
    {"ColorObjektPlatte", &CKelfDarstellung::ColorObjektPlatte},
    {"ColorObjektLoch", &CKelfDarstellung::ColorObjektLoch},
    {"ColorSymbolPunkt", &CKelfDarstellung::ColorSymbolPunkt},
    {"ColorSymbolPurn", &CKelfDarstellung::ColorSymbolPurn},
    {"ColorSymbolLinie", &CKelfDarstellung::ColorSymbolLinie},
    {"ColorSymbolPlatte", &CKelfDarstellung::ColorSymbolPlatte},
    {"ColorSymbolAuflager", &CKelfDarstellung::ColorSymbolAuflager},
    {"ColorSymbolBalken", &CKelfDarstellung::ColorSymbolBalken},
    {"ColorSymbolLast", &CKelfDarstellung::ColorSymbolLast},
    {"ColorSchriftPunkt", &CKelfDarstellung::ColorSchriftPunkt},
    {"ColorSchriftLinie", &CKelfDarstellung::ColorSchriftLinie},
    {"ColorSchriftPlatte", &CKelfDarstellung::ColorSchriftPlatte},
    {"ColorSchriftAuflager", &CKelfDarstellung::ColorSchriftAuflager},
    {"ColorSchriftBalken", &CKelfDarstellung::ColorSchriftBalken},
    {"ColorSchriftLast", &CKelfDarstellung::ColorSchriftLast},
    {"ColorSchriftErgebnis", &CKelfDarstellung::ColorSchriftErgebnis},
    {"ColorSchriftBemassung", &CKelfDarstellung::ColorSchriftBemassung},
    {"TypSchriftPunkt", &CKelfDarstellung::TypSchriftPunkt},
    {"TypSchriftLinie", &CKelfDarstellung::TypSchriftLinie},
    {"TypSchriftPlatte", &CKelfDarstellung::TypSchriftPlatte},
    {"TypSchriftAuflager", &CKelfDarstellung::TypSchriftAuflager},
    {"TypSchriftBalken", &CKelfDarstellung::TypSchriftBalken},
    {"TypSchriftLast", &CKelfDarstellung::TypSchriftLast},
    {"TypSchriftErgebnis", &CKelfDarstellung::TypSchriftErgebnis},
    {"SchriftGroessePunkt", &CKelfDarstellung::SchriftGroessePunkt},
    {"SchriftGroesseLinie", &CKelfDarstellung::SchriftGroesseLinie},
    {"SchriftGroessePlatte", &CKelfDarstellung::SchriftGroessePlatte},
    {"SchriftGroesseAuflager", &CKelfDarstellung::SchriftGroesseAuflager},
    {"SchriftGroesseBalken", &CKelfDarstellung::SchriftGroesseBalken},
    {"SchriftGroesseLast", &CKelfDarstellung::SchriftGroesseLast},
    {"SchriftGroesseErgebnis", &CKelfDarstellung::SchriftGroesseErgebnis},
    {"SchriftGroesseBemassung", &CKelfDarstellung::SchriftGroesseBemassung},
}};
constexpr std::array<DoubleFeld, 4> kZoom{{
    {"Zoom_xmax_2D", &CKelfDarstellung::Zoom_xmax_2D},
    {"Zoom_xmin_2D", &CKelfDarstellung::Zoom_xmin_2D},
    {"Zoom_ymax_2D", &CKelfDarstellung::Zoom_ymax_2D},
    {"Zoom_ymin_2D", &CKelfDarstellung::Zoom_ymin_2D},
}};

template <class F>
void JedesIntFeld(F f) {
    for (const auto& feld : kIntFelder) f(feld);
}

// The one child of that name; 0 when there is none or more than one.
QXDOM_HANDLE EinzigesKind(QXDOM_HANDLE eltern, const char* name) {
    const QXDOM_HANDLE erstes = QXDOM_FindFirstChild(eltern, name);
    if (erstes == 0 || QXDOM_FindNextChild(erstes, name) != 0) return 0;
    return erstes;
}

// The groups whose codes are written together (first code included, end excluded).
constexpr std::array<std::pair<std::int32_t, std::int32_t>, 23> kGruppen{{
    {150000, 190000}, {210000, 220000}, {220000, 230000}, {230000, 240000}, {240000, 250000},
    {250000, 260000}, {260000, 270000}, {270000, 300000}, {320000, 330000}, {330000, 340000},
    {340000, 350000}, {360000, 370000}, {370000, 380000}, {380000, 390000}, {400000, 410000},
    {410000, 420000}, {420000, 500000}, {510000, 520000}, {520000, 530000}, {530000, 540000},
    {540000, 550000}, {550000, 560000}, {560000, 600000},
}};

bool EigenerBereich(std::int32_t c) {
    switch (c) {
        case 190000:
        case 200000:
        case 300000:
        case 310000:
        case 350000:
        case 390000:
        case 500000:
            return true;
        default:
            return c < 150000 || c >= 600000;
    }
}

void WriteKapitelGruppe(const CKelfData& model, const VorlageKnoten& k, bool bildfuellend, std::int32_t a,
                        std::size_t p) {
    const auto& liste = model.AusgabeCodes;
    int L = 0;
    int K = 0;
    for (std::size_t i = p; i < liste.size(); ++i) {
        if (liste[i] > a + TeilLastfall && liste[i] < a + TeilLastkollektiv) ++L;
        if (liste[i] > a + TeilLastkollektiv && liste[i] < a + TeilSchnitte) ++K;
    }
    // All marks of the slab (as far as the scheme has room for them) become one
    // open range, so that the template selects all cases of a larger slab too.
    const int alleLastfaelle = std::min(model.AnzahlLastfaelle, kMaxLastfaelle);
    const int alleKollektive = std::min(model.AnzahlKollektive() - 1, kMaxKollektivEintraege);
    bool lfGeschrieben = false;
    bool lkGeschrieben = false;
    for (std::size_t i = p; i < liste.size(); ++i) {
        const std::int32_t e = liste[i];
        if (e >= a && e <= a + TeilTabelleAusgabePunkte) {
            WriteBereich(k.baum, e, e);
            if (e == a + TeilGrafik2D) WriteBildEinstellungen(e, k.bild2D, false, model, bildfuellend);
            if (e == a + TeilGrafik3D) WriteBildEinstellungen(e, k.bild3D, true, model, bildfuellend);
        } else if (e == a + TeilLastfall || e == a + TeilLastkollektiv) {
            WriteBereich(k.baum, e, e);
        } else if (e > a + TeilLastfall && e < a + TeilLastkollektiv) {
            if (L > 0 && L == alleLastfaelle) {
                if (!lfGeschrieben) WriteBereich(k.baum, a + TeilLastfall + 1, a + TeilLastkollektiv - 1);
                lfGeschrieben = true;
            } else {
                WriteBereich(k.baum, e, e);
            }
        } else if (e > a + TeilLastkollektiv && e < a + TeilSchnitte) {
            if (K > 0 && K == alleKollektive) {
                if (!lkGeschrieben) WriteBereich(k.baum, a + TeilLastkollektiv + 1, a + TeilSchnitte - 1);
                lkGeschrieben = true;
            } else {
                WriteBereich(k.baum, e, e);
            }
        } else if (e >= a + TeilSchnitte && e <= a + 9999) {
            WriteBereich(k.baum, e, e);
        }
    }
}

}  // namespace

std::string MitVorlagenEndung(const std::string& pfad) {
    const auto schnitt = pfad.find_last_of("/\\");
    const std::size_t name = schnitt == std::string::npos ? 0 : schnitt + 1;
    const auto punkt = pfad.find('.', name);
    return (punkt == std::string::npos ? pfad : pfad.substr(0, punkt)) + kVorlagenEndung;
}

std::filesystem::path VorlagenOrdner() {
    const std::filesystem::path daten = os::DataFolder();
    const std::filesystem::path ordner = os::FindIgnoringCase(daten, "Vorlagen");
    return ordner.empty() ? daten / "Vorlagen" : ordner;
}

std::filesystem::path VorlagenDatei(const std::string& name) {
    return os::FindIgnoringCase(VorlagenOrdner(), name);
}

CKelfDarstellung BildEinstellungenLesen(QXDOM_HANDLE element, const CKelfDarstellung& basis) {
    CKelfDarstellung d = basis;
    (void)QXDOM_GetInt(element, "Nachkommastellen");
    JedesIntFeld([&](const IntFeld& f) { d.*(f.second) = QXDOM_GetInt(element, f.first); });
    d.ErgFaktor = QXDOM_GetDouble(element, "ErgFaktor");
    d.BildBreite = QXDOM_GetInt(element, "BildBreite");
    d.BildHoehe = QXDOM_GetInt(element, "BildHoehe");
    for (const auto& f : kZoom) d.*(f.second) = QXDOM_GetDouble(element, f.first);
    // The 3D view block has a fixed size; any other length is not a view of ours.
    if (QXDOM_GetBinDataLength(element, "Grafik3D") == CKelfDarstellung::kGrafik3DBytes)
        QXDOM_GetBinData(element, "Grafik3D", d.Grafik3D.data(), d.Grafik3D.size());
    return d;
}

bool ReadVorlage(QXDOM_HANDLE doc, CKelfData& model, const std::vector<std::int32_t>& baumCodes) {
    const QXDOM_HANDLE root = QXDOM_GetRootElement(doc);
    if (root == 0) return false;
    model.AusgabeCodes.clear();
    model.Ausgabe2D.clear();
    model.Ausgabe3D.clear();
    model.ClearOutputFingerprint();

    if (const QXDOM_HANDLE baum = EinzigesKind(root, "Ausgabebaum")) {
        model.BildBreite = QXDOM_GetDouble(baum, "BildBreite");
        model.BildBreiteSetzen = QXDOM_GetInt(baum, "BildBreiteSetzen");
        model.AusgabeSchubMitVed = QXDOM_GetInt(baum, "AusgabeSchubMitVed");
        model.AusgabeRasterUV = QXDOM_GetInt(baum, "AusgabeRasterUV");
        model.AuflagerSchriftAnz = QXDOM_GetInt(baum, "AuflagerSchriftAnz");
        if (model.AuflagerSchriftAnz < 2) model.AuflagerSchriftAnz = 3;
        model.Nachkommastellen = QXDOM_GetInt(baum, "Nachkommastellen");
        model.AusgabeCodes = VorlageCodes(doc, baumCodes);
    }
    const auto bilder = [&](const char* name, std::map<std::int32_t, CKelfDarstellung>& ziel) {
        const QXDOM_HANDLE el = EinzigesKind(root, name);
        for (QXDOM_HANDLE id = QXDOM_FindFirstChild(el, "ID"); id != 0; id = QXDOM_FindNextChild(id, "ID"))
            ziel[QXDOM_GetInt(id, "ID")] = BildEinstellungenLesen(id, model.Darstellung);
    };
    bilder("Ausgabe2D", model.Ausgabe2D);
    bilder("Ausgabe3D", model.Ausgabe3D);
    return true;
}

BildWerte BildWerteVon(const CKelfData& model) {
    return {model.BildBreite, model.BildBreiteSetzen, model.AusgabeSchubMitVed, model.AusgabeRasterUV};
}

void SetzeBildWerte(CKelfData& model, const BildWerte& werte) {
    model.BildBreite = werte.breite;
    model.BildBreiteSetzen = werte.breiteSetzen;
    model.AusgabeSchubMitVed = werte.schubMitVed;
    model.AusgabeRasterUV = werte.rasterUV;
}

std::string VorlageOptimal(CKelfData& model, const std::vector<std::int32_t>& baumCodes) {
    const std::filesystem::path datei = VorlagenDatei("Optimal.KELF.vor");
    if (datei.empty()) return {};
    const QXDOM_HANDLE vorlage = QXDOM_OpenDoc(datei.string());
    if (vorlage == 0) return {};
    // The preset chooses the chapters of a position that chose none; its picture width is the position's.
    const BildWerte eigene = BildWerteVon(model);
    const bool ok = ReadVorlage(vorlage, model, baumCodes);
    SetzeBildWerte(model, eigene);
    QXDOM_CloseDoc(vorlage);
    return ok ? "optimal" : "";
}

std::vector<std::int32_t> VorlageCodes(QXDOM_HANDLE doc, const std::vector<std::int32_t>& baumCodes) {
    std::vector<std::int32_t> out;
    const QXDOM_HANDLE baum = EinzigesKind(QXDOM_GetRootElement(doc), "Ausgabebaum");
    if (baum == 0) return out;
    std::vector<std::int32_t> codes = baumCodes;
    std::sort(codes.begin(), codes.end());
    for (QXDOM_HANDLE id = QXDOM_FindFirstChild(baum, "ID"); id != 0; id = QXDOM_FindNextChild(id, "ID")) {
        const std::int32_t s = QXDOM_GetInt(id, "Start");
        const std::int32_t e = QXDOM_GetInt(id, "Ende");
        for (auto it = std::lower_bound(codes.begin(), codes.end(), s); it != codes.end() && *it <= e; ++it)
            out.push_back(*it);
    }
    return out;
}

void WriteBereich(QXDOM_HANDLE baum, std::int32_t start, std::int32_t ende) {
    const QXDOM_HANDLE id = QXDOM_AddChildElement(baum, "ID");
    QXDOM_SetInt(id, "Start", start);
    QXDOM_SetInt(id, "Ende", ende);
}

bool WriteBildEinstellungen(std::int32_t code, QXDOM_HANDLE element, bool dreiD, const CKelfData& model,
                            bool bildfuellend) {
    const auto& karte = dreiD ? model.Ausgabe3D : model.Ausgabe2D;
    const auto it = karte.find(code);
    if (it == karte.end()) {
        ui::MessageBox(
            Formatiere(Tr("Konnte keine Grafikeinstellung für ID=%d finden"), {std::to_string(code)}));
        return false;
    }
    const CKelfDarstellung& d = it->second;
    const QXDOM_HANDLE id = QXDOM_AddChildElement(element, "ID");
    QXDOM_SetInt(id, "ID", code);
    QXDOM_SetInt(id, "Nachkommastellen", 2);
    JedesIntFeld([&](const IntFeld& f) { QXDOM_SetInt(id, f.first, d.*(f.second)); });
    QXDOM_SetDouble(id, "ErgFaktor", bildfuellend || d.ErgFaktor <= 0.0 ? -1.0 : d.ErgFaktor);
    QXDOM_SetInt(id, "BildBreite", d.BildBreite);
    QXDOM_SetInt(id, "BildHoehe", d.BildHoehe);
    for (const auto& f : kZoom) QXDOM_SetDouble(id, f.first, bildfuellend ? 0.0 : d.*(f.second));
    std::array<std::uint8_t, CKelfDarstellung::kGrafik3DBytes> ansicht{};
    if (!bildfuellend) ansicht = d.Grafik3D;
    QXDOM_SetBinData(id, "Grafik3D", ansicht.size(), ansicht.data(), 0);
    return true;
}

bool VorlageKnotenSchreiben(QXDOM_HANDLE doc, const CKelfData& model, VorlageKnoten& knoten) {
    const QXDOM_HANDLE root = QXDOM_GetRootElement(doc);
    if (root == 0) return false;
    const auto finde = [&](const char* name, const char* meldung, QXDOM_HANDLE& out) {
        out = QXDOM_FindFirstChild(root, name);
        if (out != 0 && QXDOM_FindNextChild(out, name) != 0) {
            ui::MessageBox(Tr(meldung));
            return false;
        }
        if (out == 0) out = QXDOM_AddChildElement(root, name);
        return out != 0;
    };
    if (!finde("Ausgabebaum", "Kein eindeutiger 'Ausgabebaum' - Knoten!", knoten.baum)) return false;
    if (!finde("Ausgabe2D", "Kein eindeutiger 'Ausgabe2D' - Knoten!", knoten.bild2D)) return false;
    if (!finde("Ausgabe3D", "Kein eindeutiger 'Ausgabe3D' - Knoten!", knoten.bild3D)) return false;
    QXDOM_SetDouble(knoten.baum, "BildBreite", model.BildBreite);
    QXDOM_SetInt(knoten.baum, "BildBreiteSetzen", model.BildBreiteSetzen);
    QXDOM_SetInt(knoten.baum, "AusgabeSchubMitVed", model.AusgabeSchubMitVed);
    QXDOM_SetInt(knoten.baum, "AusgabeRasterUV", model.AusgabeRasterUV);
    QXDOM_SetInt(knoten.baum, "AuflagerSchriftAnz", model.AuflagerSchriftAnz);
    QXDOM_SetInt(knoten.baum, "Nachkommastellen", model.Nachkommastellen);
    return true;
}

bool WriteVorlage(QXDOM_HANDLE doc, const CKelfData& model, bool bildfuellend) {
    VorlageKnoten k;
    if (!VorlageKnotenSchreiben(doc, model, k)) return false;
    const auto& liste = model.AusgabeCodes;
    std::vector<std::int32_t> erledigt;  // first codes of the groups already written
    for (std::size_t p = 0; p < liste.size(); ++p) {
        const std::int32_t c = liste[p];
        if (EigenerBereich(c)) {
            WriteBereich(k.baum, c, c);
            continue;
        }
        for (const auto& [von, bis] : kGruppen) {
            if (c < von || c >= bis) continue;
            if (std::find(erledigt.begin(), erledigt.end(), von) == erledigt.end()) {
                erledigt.push_back(von);
                WriteKapitelGruppe(model, k, bildfuellend, von, p);
            }
            break;
        }
    }
    return true;
}

}  // namespace kelf::ausgabe
