#include "tools/kelf/draw.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "dialogs/diagnosen_zeigen.h"
#include "graphics/bild_titel.h"
#include "graphics/ergebnis_bild.h"
#include "graphics/farbskala.h"
#include "graphics/modell2d.h"
#include "graphics/modell3d.h"
#include "graphics/system2d.h"
#include "model/document/ergebnisse_zur_eingabe.h"
#include "model/document/ungueltige_faelle.h"
#include "model/kelf_data.h"
#include "model/kombinationen_bilden.h"
#include "model/results/ergebnis_feld.h"
#include "platform/os/same_file.h"
#include "platform/qxdom/qxdom.h"
#include "platform/vistra/scene2d.h"
#include "platform/vistra/scene3d.h"
#include "tools/kelf/komponenten.h"
#include "tools/kelf/positions_datei.h"

namespace kelf {

namespace {

constexpr int kFehler = 1;
constexpr int kAufruf = 2;
constexpr int kNichtBerechnet = 3;  // stored results of another input

int Aufruf(std::ostream& err, const std::string& grund) {
    err << "kelf draw: " << grund
        << "\nAufruf: kelf draw DATEI.qxx --view system|loads|mesh|3d --out BILD.png|.svg|.pdf\n"
           "        kelf draw DATEI.qxx --view result|3d --component mxx [--case N | --combination K |\n"
           "                  --extremum cases|combinations] [--type areas|lines|raster]\n"
           "                  [--check laying|zero|deflection] [--section NR] [--legend LEGENDE.png]\n"
           "                  --out BILD.png\n"
           "        (kelf draw --help: jede Ansicht, Option und Komponente)\n";
    return kAufruf;
}

std::optional<int> Ganzzahl(const std::string& s) {
    int v = 0;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

std::optional<int> KomponenteNr(const std::string& name) {
    for (const kelf::Komponente& k : kKomponenten)
        if (k.name == name) return k.nummer;
    return Ganzzahl(name);
}

// A picture on paper, as the report draws it: the labels that name a place (a point's name, a load's
// value) are placed first, each beside its point or arrow.
grafik::Ansicht2D BildAnsicht() {
    grafik::Ansicht2D a;
    a.OrtsTexteZuerst = true;
    return a;
}

// Pictures of the model show the whole drawing with every label (a legend keeps its own window).
int Speichere(vistra::Scene2D& graph, const std::string& bild, std::ostream& err, int breite = 1200,
              int hoehe = 900) {
    const vistra::Status s = graph.SavePicture(bild, vistra::PictureOptions{breite, hoehe, 96.0, 1.0});
    if (!s.message.empty()) err << "kelf draw: " << s.message << '\n';
    return s ? 0 : kFehler;
}

// The 3D drawing seen from the stored view block (the default view without one), 1200 × 900; a result
// view with its title and, when asked, its legend (the colour bar of a plain field, the two colours of
// a check view).
int Speichere3D(const CKelfData& model, const grafik::ModellAnsicht2D& sicht, const std::string& bild,
                const std::string& legende, std::ostream& err) {
    const grafik::ErgebnisAnsicht& e = sicht.ergebnis;
    const bool ergebnis = e.ErgebnisTyp >= 0;
    const grafik::Modell3DBild r = grafik::SpeichereModell3D(
        model, BildAnsicht(), sicht, 1200, 900, bild,
        [&](const std::string& w) { err << "kelf draw: Warnung: " << w << '\n'; },
        ergebnis ? grafik::BildTitel(model, e) : std::string());
    if (!r.bericht.gezeichnet || !r.status) {
        err << "kelf draw: " << (r.bericht.gezeichnet ? r.status.message : r.bericht.text) << '\n';
        return kFehler;
    }
    if (legende.empty()) return 0;
    vistra::Scene2D leg;
    const grafik::LegendenMass mass = grafik::LegendeFuer(900);
    leg.SetClientArea(0, 0, mass.breitePx, mass.hoehePx);
    leg.SetInteractive(false);
    const bool gezeichnet =
        model.Darstellung.DrawTyp == 0 && (e.NachweisAnsicht == 0 || e.NachweisAnsicht == 1)
            ? grafik::DrawZweifarbenLegende(leg, model, e.NachweisAnsicht, mass)
            : ergebnis && sicht.SchnittlinieAnsicht < 1 && model.Darstellung.DrawTyp != 2 &&
                  grafik::DrawLegende2D(leg, model, e, grafik::Knotenwerte(model, e, e.ErgebnisTyp), 1.0,
                                        &mass);
    if (!gezeichnet) {
        err << "kelf draw: dieses Bild hat keine Legende\n";
        return 0;
    }
    return Speichere(leg, legende, err, mass.breitePx, mass.hoehePx);
}

bool BildEndung(const std::string& pfad) {
    const std::string e = std::filesystem::path(pfad).extension().string();
    return e == ".png" || e == ".svg" || e == ".pdf";
}

}  // namespace

int Draw(const std::vector<std::string>& args, std::ostream& err) {
    std::string datei, ansicht = "system", bild, legende, komponente, fall, kollektiv, extremum,
                       typ = "areas", nachweis, schnitt;
    const std::map<std::string, std::string*> optionen{
        {"--view", &ansicht},         {"--out", &bild},  {"--legend", &legende},
        {"--component", &komponente}, {"--case", &fall}, {"--combination", &kollektiv},
        {"--extremum", &extremum},    {"--type", &typ},  {"--check", &nachweis},
        {"--section", &schnitt}};
    std::set<std::string> gegeben;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (const auto it = optionen.find(a); it != optionen.end() && i + 1 < args.size()) {
            // Given twice, one of the two would be dropped without a word (a picture not written).
            if (!gegeben.insert(a).second) return Aufruf(err, a + " ist nur einmal anzugeben");
            *it->second = args[++i];
        } else if (a.rfind("--", 0) == 0 || !datei.empty()) {
            return Aufruf(err, "unbekanntes Argument \"" + a + "\"");
        } else {
            datei = a;
        }
    }
    if (datei.empty() || bild.empty()) return Aufruf(err, "Datei und --out sind anzugeben");
    // "3d": the slab in 3D seen from the stored view block; with a component its result surface (or a
    // section line's band) over the structure, else the system.
    const bool dreiD = ansicht == "3d";
    if (dreiD) ansicht = komponente.empty() ? "system" : "result";
    if (ansicht != "system" && ansicht != "loads" && ansicht != "result" && ansicht != "mesh")
        return Aufruf(err, "unbekannte Ansicht \"" + ansicht + "\"");
    if (!BildEndung(bild) || (!legende.empty() && !BildEndung(legende)))
        return Aufruf(err, "das Bild muss auf .png, .svg oder .pdf enden");
    // No file written replaces the position or the other picture, under any of its names.
    if (os::SameFile(bild, datei))
        return Aufruf(err,
                      "das Bild " + bild + " wäre die Position selbst; " + datei + " bleibt unverändert");
    if (!legende.empty() && os::SameFile(legende, datei))
        return Aufruf(
            err, "die Legende " + legende + " wäre die Position selbst; " + datei + " bleibt unverändert");
    if (!legende.empty() && os::SameFile(legende, bild))
        return Aufruf(err, "Bild und Legende wären dieselbe Datei " + bild +
                               "; die Legende braucht einen anderen Namen");

    grafik::ErgebnisAnsicht ergebnis;
    int drawTyp = 0;
    if (ansicht == "result") {
        const std::optional<int> k = KomponenteNr(komponente);
        if (!k) return Aufruf(err, "--component fehlt oder ist unbekannt: \"" + komponente + "\"");
        ergebnis.ErgebnisTyp = *k;
        if (static_cast<int>(!fall.empty()) + !kollektiv.empty() + !extremum.empty() > 1)
            return Aufruf(err, "nur eines von --case, --combination, --extremum");
        if ((!fall.empty() && !Ganzzahl(fall)) || (!kollektiv.empty() && !Ganzzahl(kollektiv)) ||
            (!extremum.empty() && extremum != "cases" && extremum != "combinations"))
            return Aufruf(err, "Lastfall, Lastkollektiv oder Extremum ungültig");
        static const std::map<std::string, int> kTypen{{"areas", 0}, {"lines", 1}, {"raster", 2}};
        static const std::map<std::string, int> kNachweise{{"laying", 0}, {"zero", 1}, {"deflection", 2}};
        if (!kTypen.contains(typ)) return Aufruf(err, "unbekannte Darstellung \"" + typ + "\"");
        if (!nachweis.empty() && !kNachweise.contains(nachweis))
            return Aufruf(err, "unbekannte Nachweisansicht \"" + nachweis + "\"");
        drawTyp = kTypen.at(typ);
        if (!schnitt.empty() && (!Ganzzahl(schnitt) || *Ganzzahl(schnitt) < 1))
            return Aufruf(err, "--section braucht eine Schnittliniennummer ab 1");
        if (!nachweis.empty()) ergebnis.NachweisAnsicht = kNachweise.at(nachweis);
    }

    if (const std::string fehlt = PositionsDateiFehlt(datei); !fehlt.empty()) {
        err << "kelf draw: " << fehlt << '\n';
        return kFehler;
    }
    const QXDOM_HANDLE doc = QXDOM_OpenDoc(datei);
    if (doc == 0) {
        err << "kelf draw: " << datei << " kann nicht gelesen werden\n";
        return kFehler;
    }
    CKelfData model;
    model.m_melde = ZeigePositionsMeldung;
    const int gelesen = model.ReadData(doc);
    const bool veraltet = gelesen != 0 && doc::VerwirfVeralteteErgebnisse(model, doc);
    const doc::UngueltigeFaelle ungueltigeFaelle =
        veraltet ? doc::UngueltigeFaelle{} : doc::LiesUngueltigeFaelle(doc);
    QXDOM_CloseDoc(doc);
    if (gelesen == 0) {
        err << "kelf draw: " << datei << " ist keine Position\n";
        return kFehler;
    }
    // Values the calculation refuses are refused before anything is scaled or sized by them (a
    // load of 1e300 drew symbols and labels of no use), each with its field, range and unit.
    if (const std::vector<std::string>& ungueltig = model.UngueltigeWerte; !ungueltig.empty()) {
        for (const std::string& u : ungueltig) err << "kelf draw: " << u << '\n';
        err << "kelf draw: " << datei << " wird nicht gezeichnet\n";
        return kFehler;
    }
    // Results of another input are not drawn: the position must be calculated again.
    if (veraltet && (ansicht == "result" || ansicht == "mesh")) {
        err << "kelf draw: " << datei << ": " << doc::kVeralteteErgebnisse
            << " Die Position muss neu berechnet werden (kelf calc).\n";
        return kNichtBerechnet;
    }

    if (ansicht == "result") {
        const CErgebnisFeld& e = model.Ergebnis;
        // Without a case: load case 1.
        ergebnis.ErgebnisFall = !kollektiv.empty()    ? e.SlotOfCombination(*Ganzzahl(kollektiv))
                                : extremum == "cases" ? e.SlotOfCombination(0)
                                : extremum == "combinations"
                                    ? e.SlotCombinationExtremum()
                                    : e.SlotOfLoadCase(fall.empty() ? 1 : *Ganzzahl(fall));
        // Combinations are the list's entries 1 … LK-1 (entry 0 is the load-case extremum).
        const int lk = std::max(e.GetCombinationCount() - 1, 0);
        const bool berechnet = model.HatErgebnisse();  // otherwise the drawing says so
        if (berechnet && !kollektiv.empty() && (*Ganzzahl(kollektiv) < 1 || *Ganzzahl(kollektiv) > lk)) {
            err << "kelf draw: Lastkollektiv " << kollektiv << " gibt es nicht (die Ergebnisse haben " << lk
                << ")\n";
            return kFehler;
        }
        if (berechnet && extremum == "combinations" && lk < 1) {
            err << "kelf draw: " << datei
                << " hat keine Lastkollektive, also kein Extremum über die Lastkollektive (--extremum cases "
                   "zeigt das über die Lastfälle)\n";
            return kFehler;
        }
        // The soil pressure's extremum over the combinations takes only the bedding's kinds: over
        // none of them there is nothing to draw, and a picture of zeros would read as no pressure.
        if (berechnet && extremum == "combinations" && komponente == "soil" &&
            !HatBettungsKombinationen(model)) {
            err << "kelf draw: " << datei << ": " << kKeineBettungsKombinationen
                << " (GZ 2 oder STR,GEO 1), also kein Extremum der Bodenpressung über die Lastkollektive; "
                   "kelf "
                   "combinations bildet sie, --combination N zeigt ein einzelnes\n";
            return kFehler;
        }
        if (berechnet && !fall.empty() && (*Ganzzahl(fall) < 1 || *Ganzzahl(fall) > e.GetLoadCaseCount())) {
            err << "kelf draw: Lastfall " << fall << " gibt es nicht (die Ergebnisse haben "
                << e.GetLoadCaseCount() << ")\n";
            return kFehler;
        }
        // A case the calculation left invalid holds no results: drawn, its empty slot would read as
        // "alle Werte 0.00", a slab without moments.
        const auto enthaelt = [](const std::vector<std::int32_t>& liste, int nr) {
            return std::find(liste.begin(), liste.end(), nr) != liste.end();
        };
        if (berechnet && !kollektiv.empty() && enthaelt(ungueltigeFaelle.kollektive, *Ganzzahl(kollektiv))) {
            err << "kelf draw: Lastkollektiv " << kollektiv
                << " ist ungültig und hat keine Ergebnisse (die Berechnung hat es ausgelassen); " << datei
                << " wird nicht gezeichnet\n";
            return kFehler;
        }
        if (const int lf = fall.empty() ? 1 : *Ganzzahl(fall);
            berechnet && kollektiv.empty() && extremum.empty() && enthaelt(ungueltigeFaelle.lastfaelle, lf)) {
            err << "kelf draw: Lastfall " << lf
                << " ist ungültig und hat keine Ergebnisse (die Berechnung hat ihn ausgelassen); " << datei
                << " wird nicht gezeichnet\n";
            return kFehler;
        }
        model.Darstellung.DrawTyp = drawTyp;
        if (dreiD) {
            if (!berechnet) {
                err << "kelf draw: " << datei << " hat keine Ergebnisse (nicht berechnet)\n";
                return kFehler;
            }
            grafik::ModellAnsicht2D sicht;
            sicht.ergebnis = ergebnis;
            if (!schnitt.empty()) sicht.SchnittlinieAnsicht = *Ganzzahl(schnitt);
            return Speichere3D(model, sicht, bild, legende, err);
        }
        if (!schnitt.empty()) {
            grafik::ModellAnsicht2D sicht;
            sicht.ergebnis = ergebnis;
            sicht.SchnittlinieAnsicht = *Ganzzahl(schnitt);
            vistra::Scene2D graph;
            const grafik::Modell2DBericht r = grafik::DrawModell2D(model, grafik::Ansicht2D{}, sicht, graph);
            if (r.sicht != grafik::Sicht2D::Schnitt || !r.gezeichnet) {
                err << "kelf draw: " << (r.text.empty() ? std::string("keine Ergebnisse") : r.text) << '\n';
                return kFehler;
            }
            graph.SetPictureTitle({grafik::BildTitel(model, ergebnis) + " Schnitt " + schnitt, r.text});
            const int rc = Speichere(graph, bild, err);
            // The diagram has no colour field, so no legend file is written: said, not left to be missed.
            if (rc == 0 && !legende.empty()) err << "kelf draw: dieses Bild hat keine Legende\n";
            return rc;
        }
        grafik::ErgebnisBildAuftrag auftrag;
        auftrag.ansicht = ergebnis;
        auftrag.breite = 1200;
        auftrag.hoehe = 900;
        auftrag.titel = {grafik::BildTitel(model, ergebnis)};
        const grafik::ErgebnisBildErgebnis r = grafik::SchreibeErgebnisBild2D(model, auftrag, bild, legende);
        if (!r.status.message.empty()) err << "kelf draw: " << r.status.message << '\n';
        if (!r.status) return kFehler;
        if (!legende.empty() && !r.legende) err << "kelf draw: dieses Bild hat keine Legende\n";
        return 0;
    }

    if (ansicht == "mesh") {
        if (model.FEElemente.empty()) {
            err << "kelf draw: " << datei << " hat kein Netz (nicht berechnet)\n";
            return kFehler;
        }
        grafik::ModellAnsicht2D sicht;
        sicht.NetzAnsicht = true;
        vistra::Scene2D graph;
        grafik::DrawModell2D(model, grafik::Ansicht2D{}, sicht, graph);
        grafik::BildFenster(model, graph, false);
        return Speichere(graph, bild, err);
    }
    if (dreiD) return Speichere3D(model, grafik::ModellAnsicht2D{}, bild, "", err);
    const int lasten = ansicht == "loads" ? 1 : 0;
    model.Darstellung.SymbolLast = lasten;
    model.Darstellung.SchriftLast = lasten;
    vistra::Scene2D graph;
    grafik::DrawGraph2D(model, BildAnsicht(), graph,
                        [&](const std::string& w) { err << "kelf draw: Warnung: " << w << '\n'; });
    grafik::BildFenster(model, graph, false);
    return Speichere(graph, bild, err);
}

}  // namespace kelf
