// The report driver: header, annotation 0, the variable definitions, then the
// selected chapters in ascending code order.

#include "report/rtf_ausgabe.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "evaluation/ausgabe_kapitel.h"
#include "evaluation/nachweis_urteile.h"
#include "model/document/balken_urteile.h"
#include "model/document/ungueltige_faelle.h"
#include "model/kelf_data.h"
#include "platform/rtfx/rtfx.h"
#include "report/angaben.h"
#include "report/bemessungsgrundlagen.h"
#include "report/bewehrung.h"
#include "report/ergebnis_kapitel.h"
#include "report/extremalwerte.h"

namespace kelf::bericht {

namespace fs = std::filesystem;

namespace {

using namespace kelf::ausgabe;

bool BrauchtErgebnisse(std::int32_t code) {
    // The stored beam pieces are designs on the results: they go with them.
    return (code >= KapErgebnisdaten && code < KapDurchstanznachweis) || KapitelCode(code) == KapBettung ||
           KapitelCode(code) == KapBalken;
}

std::string Version(double v) {
    std::array<char, 64> buf{};
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::fixed, 2);
    return "V " + std::string(buf.data(), r.ptr);
}

}  // namespace

std::string PositionsName(const std::string& pfad) {
    std::string n = fs::path(pfad).stem().string();
    // A NUL would end the header entry early.
    std::replace(n.begin(), n.end(), '\0', ' ');
    return n;
}

std::string Datumstext(std::chrono::system_clock::time_point zeit) {
    const std::time_t t = std::chrono::system_clock::to_time_t(zeit);
    std::tm tag{};
    localtime_r(&t, &tag);
    const auto zwei = [](int n) {
        std::string t = std::to_string(n);
        if (t.size() < 2) t.insert(t.begin(), '0');
        return t;
    };
    return zwei(tag.tm_mday) + "." + zwei(tag.tm_mon + 1) + "." + std::to_string(tag.tm_year + 1900);
}

Crtf_Ausgabe::Crtf_Ausgabe() = default;
Crtf_Ausgabe::~Crtf_Ausgabe() = default;

std::vector<std::int32_t> Crtf_Ausgabe::SortiereCodes(const std::vector<std::int32_t>& auswahl) {
    std::vector<std::int32_t> codes;
    for (const std::int32_t c : auswahl)
        if (c != 0) codes.push_back(c);
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    return codes;
}

void Crtf_Ausgabe::Hinweis(const std::string& text, bool imBericht) {
    m_hinweise.push_back(text);
    if (imBericht) m_rtf.BenutzerAbsatz(0, text);
}

void Crtf_Ausgabe::ErgebnisseFehlen(const std::string& grund) {
    m_ohneErgebnisse = true;
    if (grund.empty() || m_grundFehlend.find(grund) != std::string::npos) return;
    m_grundFehlend += (m_grundFehlend.empty() ? "" : "; ") + grund;
}

void Crtf_Ausgabe::Anmerkung(int nr) {
    const auto& a = m_pKelfData->Anmerkungen;
    if (nr < 0 || static_cast<std::size_t>(nr) >= a.size() || a[static_cast<std::size_t>(nr)].empty()) return;
    m_rtf.Absatz(0, "");
    m_rtf.BenutzerAbsatz(0, a[static_cast<std::size_t>(nr)]);
}

std::string Crtf_Ausgabe::KopfBlock(int& startSeite) const {
    const QXDOM_HANDLE root = QXDOM_GetRootElement(m_doc);
    startSeite = 1;
    const std::string name = "Name=" + rtfx::Escape("QX-" + QXDOM_GetString(root, "progname"));
    // A slab on elastic bedding is a raft; naming every one a floor slab misleads the checker.
    const bool gebettet = m_pKelfData != nullptr && m_pKelfData->Bettung.BettungsID > 0;
    const std::string titel =
        "Titel=" + rtfx::Escape(Tr(gebettet ? "Bodenplatte (elastisch gebettet)" : "Hochbaudeckenplatte"));
    const std::string version = "Version=" + Version(QXDOM_GetDouble(root, "version"));
    const std::string position =
        "Position=" + Tr("Position") + " " + PositionsName(QXDOM_GetCompleteFileName(m_doc));
    const std::string datum = "Datum=" + Datumstext(std::chrono::system_clock::now());
    const QXDOM_HANDLE input = QXDOM_FindFirstChild(root, "input");
    if (input == 0 || QXDOM_FindNextChild(input, "input") != 0)
        return rtfx::HeaderBlock({name, titel, version, position, datum});
    startSeite = QXDOM_GetInt(input, "nPage");
    // The free text is shown literally by the writer; a NUL would end its entry early.
    std::string frei = QXDOM_GetString(input, "freeText");
    std::replace(frei.begin(), frei.end(), '\0', ' ');
    return rtfx::HeaderBlock({name, titel, version, position, datum, "@T=" + frei});
}

void Crtf_Ausgabe::NichtErfuellteNennen() {
    // A verdict deep in a check's table is easily missed by whoever signs the first page.
    for (nachweise::NichtErfuellt& n : nachweise::NichtErfuellteNachweise(*m_pKelfData))
        m_nichtErfuellt.push_back(std::move(n.text));
    for (const auto& [index, text] : m_purnNichtErfuellt) m_nichtErfuellt.push_back(text);
    // A beam whose design failed at some points, read as every command reads it; a piece of earlier
    // results is left out and said elsewhere.
    for (std::string& text :
         doc::FehlgeschlageneBalken(*m_pKelfData, m_doc, doc::VeralteteBalken(*m_pKelfData, m_doc)))
        m_nichtErfuellt.push_back(std::move(text));
    for (const std::string& grund : m_purnNichtGeprueft) {
        Hinweis(grund);
        m_nachweisAbgelehnt = true;
    }
    // A check met only on steel nobody has laid yet is signed with that steel, so it stands here too.
    if (!m_purnBedingt.empty()) {
        m_rtf.Absatz(0, "\\b " + Tr("Nachweise erfüllt mit Bedingung:"));
        for (const auto& [index, text] : m_purnBedingt) m_rtf.BenutzerAbsatz(0, text);
    }
    if (m_nichtErfuellt.empty()) return;
    m_rtf.Absatz(0, "\\b " + Tr("Nicht erfüllte Nachweise:"));
    for (const std::string& t : m_nichtErfuellt) m_rtf.BenutzerAbsatz(0, t);
}

void Crtf_Ausgabe::VarDef() {
    const QXDOM_HANDLE rtfFiles = QXDOM_FindFirstChild(QXDOM_GetRootElement(m_doc), "rtfFiles");
    if (rtfFiles == 0 || QXDOM_GetBinDataLength(rtfFiles, "vardef") <= 0) return;
    // Written from the definitions' rows: far beyond what pages of them take is a damaged record, and
    // a small packed attribute could stand for gigabytes.
    constexpr std::size_t kMaxVarDefBytes = std::size_t{64} << 20;
    if (const std::size_t groesse = QXDOM_GetBinDataLength(rtfFiles, "vardef"); groesse > kMaxVarDefBytes) {
        m_rtf.Melde("Die Variablendefinitionen ('vardef') sind zu groß (" + std::to_string(groesse >> 20) +
                    " MB, höchstens " + std::to_string(kMaxVarDefBytes >> 20) +
                    " MB) und werden nicht gelesen.");
        return;
    }
    const auto datei = SeitenDatei("vardef.rtf");
    if (!datei) return;
    if (QXDOM_LoadFileFromAttr(rtfFiles, "vardef", *datei) == 0) {
        m_rtf.Melde(Tr("Die Variablendefinitionen konnten nicht gelesen werden."));
        return;
    }
    m_rtf.RtfDatei(*datei);
    // The preamble's last line and the report's first note are two things, not one paragraph.
    m_rtf.Absatz(0, "");
    std::error_code ec;
    fs::remove(*datei, ec);
}

bool Crtf_Ausgabe::CreateRTF() {
    WarteAufBilder();
    m_rtf = RtfSchreiber();
    m_hinweise.clear();
    m_nullZeilen.clear();
    m_ohneErgebnisse = false;
    m_grundFehlend.clear();
    m_ohneNachweise = false;
    m_nachweisAbgelehnt = false;
    m_ungueltigeFaelle = false;
    m_ungueltigListe = {};
    m_ungueltigGenannt.clear();
    m_kapitel = 0;
    m_temp.reset();
    m_bildZaehler = 0;
    m_zuVieleBilder = false;
    m_extremal.reset();
    m_vorzeichenGenannt = false;
    if (m_pKelfData == nullptr || m_doc == 0) {
        m_rtf.Melde(Tr("Keine Position für den Bericht."));
        return false;
    }
    CKelfData& m = *m_pKelfData;
    if (m_ausgabe.empty()) {
        const std::string pos = QXDOM_GetCompleteFileName(m_doc);
        if (pos.empty()) {
            m_rtf.Melde(Tr("Die Position hat keinen Dateinamen; der Bericht braucht eine Ausgabedatei."));
            return false;
        }
        m_ausgabe = fs::path(pos).replace_extension(".rtf").string();
    }

    m_purnStuecke.clear();
    m_purnAbgelehnt.clear();
    m_purnNormHinweis.clear();
    m_purnNichtErfuellt.clear();
    m_purnBedingt.clear();
    m_purnNichtGeprueft.clear();
    m_nichtErfuellt.clear();
    m_nichtBemessen.clear();
    DurchstanzStuecke();
    int startSeite = 1;
    const std::string kopf = KopfBlock(startSeite);
    m_rtf.Beginne(m_ausgabe, startSeite, kopf);
    Anmerkung(0);
    VarDef();
    if (!m_vorbemerkung.empty()) Hinweis(m_vorbemerkung);
    // Designed on load cases alone, the numbers are characteristic, not design values.
    if (m.HatErgebnisse() && m.AnzahlKollektive() <= 1) Hinweis(OhneKombinationenText());
    // Results of another input were dropped: said at the top, whatever the selection holds, for the
    // punching points and the beams that took their values from them are left out too.
    if (!m_grundOhneErgebnisse.empty()) {
        Hinweis(Tr("Die Position ist nicht berechnet: die Ergebniskapitel fehlen.") + " " +
                m_grundOhneErgebnisse);
        ErgebnisseFehlen(m_grundOhneErgebnisse);
    }

    // Cases without results are said before anything is read from the results, whatever the
    // selection holds: the design and the envelopes are made without them.
    if (m_grundOhneErgebnisse.empty() && m.HatErgebnisse())
        if (doc::UngueltigeFaelle u = doc::LiesUngueltigeFaelle(m_doc); !u.Leer()) {
            Hinweis(UngueltigeFaelleText(u));
            m_ungueltigeFaelle = true;
            m_ungueltigListe = std::move(u);
        }

    // A node the design could not design carries a mark, not reinforcement: said before any table.
    if (m_grundOhneErgebnisse.empty())
        if (const std::string text = NichtBemesseneKnotenText(m); !text.empty()) {
            Hinweis(text);
            m_nichtBemessen = text;
        }
    // A beam designed on the results of an earlier input has no results in this report, whether the
    // selection holds it or not: said at the top and in the report's verdict, as kelf checks says it.
    if (m_grundOhneErgebnisse.empty() && m.HatErgebnisse())
        for (const int linie : doc::VeralteteBalken(m, m_doc)) {
            Hinweis(VeralteterBalkenText(linie));
            ErgebnisseFehlen(MitZahl(
                Tr("der Balken auf Linie %d ist zu Ergebnissen einer früheren Eingabe bemessen"), linie));
        }
    if (m_grundOhneErgebnisse.empty() && m.HatErgebnisse()) NichtErfuellteNennen();

    m_codes = SortiereCodes(m.AusgabeCodes);
    const bool ergebnisse = m.HatErgebnisse();
    // The design basis closes the model data, whichever of its chapters are selected.
    bool grundlagen = std::binary_search(m_codes.begin(), m_codes.end(), KapModelldaten);
    // Progress by chapter: its place among the selected chapters and its path in the output tree.
    const auto kapitelZahl = static_cast<int>(
        std::count_if(m_codes.begin(), m_codes.end(), [](std::int32_t c) { return TeilOffset(c) == 0; }));
    int kapitelNr = 0;
    for (std::size_t i = 0; i < m_codes.size() && !m_zuVieleBilder; ++i) {
        const std::int32_t code = m_codes[i];
        if (TeilOffset(code) == 0 && m_fortschritt) {
            // Named as the output chapter lists it, also where this slab no longer has the chapter
            // (checks a calculation dropped, which the chapter then says are missing).
            const std::string pfad = KapitelPfad(code);
            Fortschritt(Tr("Kapitel") + " " + std::to_string(++kapitelNr) + "/" +
                        std::to_string(kapitelZahl) + ": " +
                        (pfad.empty() ? Tr("unbekannter Eintrag der Ausgabeauswahl") : pfad));
        }
        if (grundlagen && code >= KapErgebnisdaten) {
            WriteBemessungsgrundlagen();
            grundlagen = false;
        }
        if (!ergebnisse && BrauchtErgebnisse(code)) {
            if (TeilOffset(code) == 0 && !m_ohneErgebnisse)
                Hinweis(Tr("Die Position ist nicht berechnet: die Ergebniskapitel fehlen.") +
                        (m_grundOhneErgebnisse.empty() ? std::string() : " " + m_grundOhneErgebnisse));
            if (TeilOffset(code) == 0)
                ErgebnisseFehlen(m_grundOhneErgebnisse.empty() ? Tr(kNichtBerechnet) : m_grundOhneErgebnisse);
            continue;
        }
        Kapitel(code, i);
    }

    if (grundlagen && !m_zuVieleBilder) WriteBemessungsgrundlagen();
    if (m_bildZaehler > 0) Fortschritt(Tr("Bilder werden fertig gezeichnet"));
    WarteAufBilder();
    // A report missing a piece (a picture, a punching point, a table that could not be written,
    // say into a full temporary folder) is no report: the previous one stays under the name.
    if (m_zuVieleBilder || !m_rtf.Ok())
        m_rtf.Verwirf();
    else
        m_rtf.Beende();
    m_temp.reset();
    return m_rtf.Ok();
}

std::string Crtf_Ausgabe::OhneLagerText() const {
    return m_pKelfData->Bettung.BettungsID > 0 ? Tr("keine Lager (die Platte ruht allein auf der Bettung).")
                                               : Tr("keine Lager.");
}

bool Crtf_Ausgabe::FallUngueltig(int nummer, int lastfall) {
    if (nummer <= 0) return false;
    const auto& liste = lastfall == 1 ? m_ungueltigListe.lastfaelle : m_ungueltigListe.kollektive;
    if (std::find(liste.begin(), liste.end(), nummer) == liste.end()) return false;
    if (m_ungueltigGenannt.insert({m_kapitel, nummer, lastfall}).second)
        m_rtf.BenutzerAbsatz(0, UngueltigerFallText(nummer, lastfall));
    return true;
}

void Crtf_Ausgabe::Kapitel(std::int32_t code, std::size_t start) {
    m_kapitel = KapitelCode(code);
    if (const CodeBedeutung b = Dekodiere(code); b.art == CodeArt::Durchstanzpunkt) {
        DurchstanzPunkt(b.index);
        return;
    }
    switch (code) {
        case KapModelldaten:
            Anmerkung(2);
            m_rtf.Absatz(-2, "Modelldaten");
            return;
        case KapPunkte:
            WritePunkte();
            return;
        case KapLinien:
            WriteLinien();
            return;
        case KapBereiche:
            WriteBereiche();
            return;
        case KapAuflager:
            Anmerkung(3);
            WriteLagerung();
            return;
        case KapBelastung:
            Anmerkung(5);
            WriteBelastung(start);
            return;
        case KapErgebnisdaten:
            Anmerkung(6);
            m_rtf.Absatz(-2, "Ergebnisdaten");
            if (m_pKelfData->Drillweich != 0)
                m_rtf.Absatz(
                    0,
                    "Berechnung erfolgt als drillweiches Tragwerk durch Variation der Querdehnung und "
                    "automatischem Zugfedernausschluß.");
            return;
        case KapAuflagerkraefte:
        case KapAuflagerreaktionen:
        case KapGemittelteReaktionen:
            // Headings, empty tables and bare outlines would read as supports that carry nothing.
            if (m_pKelfData->Auflager.IsEmpty()) {
                Hinweis(Tr(code == KapAuflagerkraefte      ? "Auflagerkräfte"
                           : code == KapAuflagerreaktionen ? "Auflagerreaktionen"
                                                           : "Gemittelte Auflagerreaktionen") +
                        ": " + OhneLagerText());
                return;
            }
            WriteErgebnisKapitel(code, start);
            return;
        case KapSchnittgroessen:
            WriteErgebnisKapitel(code, start);
            return;
        case KapBewehrung: {
            BewehrungsKapitel k;
            k.rtf = &m_rtf;
            k.model = m_pKelfData;
            k.codes = &m_codes;
            k.start = start;
            LadeBewehrungsNamen(*m_pKelfData, k);
            k.bild2D = [this](int g, int n, int l) {
                if (!BildAusgelassen(n, l, false)) WriteBild2D(g, n, l, 1);
            };
            k.bild3D = [this](int g, int n, int l) {
                if (!BildAusgelassen(n, l, true)) WriteBild3D(g, n, l, 1);
            };
            k.hinweis = [this](const std::string& t) { Hinweis(t); };
            k.ungueltig = [this](int nummer, int lastfall) { return FallUngueltig(nummer, lastfall); };
            if (!m_extremal)
                m_extremal = std::make_shared<const ExtremalTabellen>(BerechneExtremalwerte(*m_pKelfData));
            k.extremal = m_extremal.get();
            k.schnittwerte = [this, start](int fall, int schnitt, int komponente) {
                ErgebnisKapitelDienste d;
                d.hinweis = [this](const std::string& t) { Hinweis(t); };
                d.seitenDatei = [this](const std::string& name) { return SeitenDatei(name); };
                ErgebnisKapitel(*m_pKelfData, m_rtf, *m_extremal, std::move(d))
                    .WriteSchnittwerte(fall, schnitt, komponente, m_codes, start);
            };
            SchreibeBewehrung(k);
            return;
        }
        case KapNachweise:
            Anmerkung(7);
            m_rtf.Absatz(-2, "Nachweise");
            return;
        case KapRissnachweisKnoten:
        case KapRissnachweisGlobal:
        case KapVerformungsnachweis:
        case KapVerformungsnachweisGrafik:
        case KapRobustheitsbewehrung: {
            // A check asked for but not held was cleared by a calculation and not run again: a
            // report that passed over it in silence would read as if it had been made.
            const CKelfData& m = *m_pKelfData;
            const char* fehlt = nullptr;
            // Laying areas outlive a calculation with their bars; their check is made on these
            // results only where it ran again.
            const bool rissGefuehrt = m.Verlegebereiche.Find([](const CKelfVerlegebereich& b) {
                return b.Gerechnet == 1;
            }) != nullptr;
            if ((code == KapRissnachweisKnoten || code == KapRissnachweisGlobal) && !rissGefuehrt)
                fehlt = code == KapRissnachweisKnoten ? "Der Rissnachweis für Einzelknoten"
                                                      : "Der Rissnachweis Global";
            if (code == KapVerformungsnachweis && m.Verformungen.IsEmpty()) fehlt = "Der Verformungsnachweis";
            if (code == KapRobustheitsbewehrung && m.Robustheit.empty())
                fehlt = "Der Nachweis der Robustheitsbewehrung";
            if (fehlt != nullptr) {
                Hinweis(Tr(fehlt) + " " + Tr("wurde nach der letzten Berechnung nicht neu geführt."));
                m_ohneNachweise = true;
                return;
            }
            WriteNachweis(code);
            return;
        }
        case KapBettung:
            Anmerkung(4);
            WriteBettung(start);
            return;
        case KapBalken:
            WriteBalkenergebnisse(start);
            return;
        case KapDurchstanznachweis:
            Anmerkung(8);
            DurchstanzKapitel();
            return;
        default:
            break;
    }
}

}  // namespace kelf::bericht
