// CKelfData::WriteExports: the support reactions other positions take over as
// loads ("exports" element, see common/vardef/export_values.h).
//
// Units: line loads in kN/m, point forces in kN, lengths in m. Sign: component
// 8 of the result array is the nodal support force acting on the slab; the
// exported force is the reaction the supporting member carries, so it has the
// opposite sign (a slab pressing down gives a positive export).

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "common/vardef/export_values.h"
#include "model/document/kelf_dom.h"
#include "model/document/lastweiterleitung_hinweis.h"
#include "model/kelf_data.h"

using namespace kelf::dom;

namespace {

constexpr int kKraftAz = 8;
constexpr double kUnbelegt = 100000000.0;
constexpr double kNull = 0.000001;

// Replaces the first "%d" of the text by the number.
std::string MitZahl(const std::string& text, int zahl) {
    const std::size_t stelle = text.find("%d");
    if (stelle == std::string::npos) return text;
    return text.substr(0, stelle) + std::to_string(zahl) + text.substr(stelle + 2);
}

// The range of one exported subject (a support line or point) per action.
struct Spanne {
    double max = 0.0;
    double min = 0.0;
};

// One action of the model's action table with its kind.
struct Einwirkung {
    std::string titel;
    std::vector<int> faelle;
    bool staendig = false;
};

// The table holds one Typ entry per assigned load case in load-case order
// (the group of that load case's action: 0 and 4 permanent). An action's kind
// is read at the entry of its own first load case, never at the entry with the
// action's index: with several load cases per action those differ.
std::vector<Einwirkung> Einwirkungen(const CKelfData& m) {
    std::vector<int> zugeordnet;
    for (const CKelfLastfall& f : m.Lastfaelle)
        for (const int lf : CKelfData::ParseListe(f.Text)) zugeordnet.push_back(lf);
    std::sort(zugeordnet.begin(), zugeordnet.end());
    zugeordnet.erase(std::unique(zugeordnet.begin(), zugeordnet.end()), zugeordnet.end());

    std::vector<Einwirkung> e;
    for (const CKelfLastfall& f : m.Lastfaelle) {
        Einwirkung w;
        w.titel = f.Titel;
        w.faelle = CKelfData::ParseListe(f.Text);
        if (!w.faelle.empty()) {
            const auto it = std::lower_bound(zugeordnet.begin(), zugeordnet.end(), w.faelle.front());
            const auto i = static_cast<std::size_t>(it - zugeordnet.begin());
            const int gruppe = i < m.Lastfaelle.size() ? m.Lastfaelle[i].Typ : 1;
            w.staendig = gruppe == 0 || gruppe == 4;
        }
        e.push_back(std::move(w));
    }
    return e;
}

class Exporter {
public:
    Exporter(const CKelfData& m, QXDOM_HANDLE exports)
        : m_(m), exports_(exports), lf_(m.AnzahlLastfaelle), einwirkungen_(Einwirkungen(m)) {
        for (std::size_t c = 1; c < m.Kollektive.size(); ++c)
            faktoren_.push_back(CKelfData::ParseKollektivFormel(m.Kollektive[c].Formel));
    }

    void Linien() {
        if (m_.LagerLinien.empty()) return;
        for (const CKelfAuflager& a : m_.Auflager) {
            if (a.AuflagerTyp != CKelfAuflager::kLinienlager || a.AuflagerExport != 1) continue;
            for (const int n : CKelfData::ParseListe(a.Liste)) {
                const int i = m_.FindLagerLinie(n);
                if (i < 0) continue;
                Linie(m_.LagerLinien[static_cast<std::size_t>(i)]);
            }
        }
    }

    void Punkte() {
        std::size_t index = 0;
        for (const CKelfAuflager& a : m_.Auflager) {
            const std::string& feKnoten = m_.AuflagerFEKnoten(index++, a.AuflagerNummer);
            if (a.AuflagerTyp != CKelfAuflager::kPunktlager || a.AuflagerExport != 1) continue;
            const std::vector<int> knoten = CKelfData::ParseListe(feKnoten);
            const std::vector<int> punkte = CKelfData::ParseListe(a.Liste);
            for (std::size_t i = 0; i < knoten.size() && i < punkte.size(); ++i) {
                std::vector<double> kraft(static_cast<std::size_t>(lf_) + 1, 0.0);
                for (int lf = 1; lf <= lf_; ++lf) kraft[static_cast<std::size_t>(lf)] = Az(knoten[i], lf);
                const int p = punkte[i];
                const std::string ort = MitZahl(Text("Punkt %d"), p);
                Werte(ort, std::string("P") + std::to_string(p), "kN", kraft, 1);
            }
        }
    }

private:
    double Az(int knoten, int lf) const {
        return m_.Ergebnis.Get(knoten, m_.Ergebnis.SlotOfLoadCase(lf), kKraftAz);
    }

    void Linie(const CKelfLagerLinie& l) {
        const int n = l.LinienNummer;
        const std::size_t anzahl = l.Knotendaten.size();
        const double form = l.Mittelungstyp == 2 ? 1.333333 : l.Mittelungstyp == 3 ? 2.0 : 1.0;
        std::vector<double> last(static_cast<std::size_t>(lf_) + 1, 0.0);
        for (int lf = 1; lf <= lf_; ++lf) {
            double summe = 0.0;
            for (std::size_t k = 0; k < anzahl; ++k) {
                double f = Az(l.Knotendaten[k], lf);
                // A node shared with other support lines gives each its share.
                if (k == 0)
                    f /= std::max(1, static_cast<int>(l.AnzAnfang));
                else if (k + 1 == anzahl)
                    f /= std::max(1, static_cast<int>(l.AnzEnde));
                summe += f;
            }
            last[static_cast<std::size_t>(lf)] = l.LinienLaenge > 0.0 ? summe / l.LinienLaenge * form : 0.0;
        }
        const std::string ort = MitZahl(Text("Linie %d"), n);
        const std::string L = std::string("L") + std::to_string(n);
        const double ll = l.LinienLaenge;
        auto laenge = [&](const char* form, const char* label, const char* nr, double wert) {
            WriteExportValue(exports_, ort + "\\" + Text(form) + "\\" + Text(label), Text(label),
                             L + "_l" + nr, wert, "m");
        };
        if (l.Mittelungstyp == 2) {
            laenge("Geometrie (Form: Trapez)", "Linienlänge 1", "1", 0.25 * ll);
            laenge("Geometrie (Form: Trapez)", "Linienlänge 2", "2", 0.5 * ll);
            laenge("Geometrie (Form: Trapez)", "Linienlänge 3", "3", 0.25 * ll);
        } else if (l.Mittelungstyp == 3) {
            laenge("Geometrie (Form: Dreieck)", "Linienlänge 1", "1", 0.5 * ll);
            laenge("Geometrie (Form: Dreieck)", "Linienlänge 2", "2", 0.5 * ll);
        } else {
            laenge("Geometrie (Form: Block)", "Linienlänge", "1", ll);
        }
        Werte(ort, L, "kN/m", last, 2);
    }

    // The per-action pairs, then the extremal values once `mindestens` actions
    // were written.
    void Werte(const std::string& ort, const std::string& name, const char* einheit,
               const std::vector<double>& a, int mindestens) {
        const std::vector<Spanne> s = Spannen(a);
        int j = 0;
        double A = 0.0, B = 0.0, gMax = 0.0, gMin = 0.0;
        for (std::size_t k = 0; k < einwirkungen_.size(); ++k) {
            const Einwirkung& w = einwirkungen_[k];
            if (w.titel.empty()) continue;
            if (w.staendig) {
                A += s[k].max;
                B += s[k].min;
                gMax += s[k].max;
                gMin += s[k].min;
            } else {
                if (s[k].max > 0.0) A += s[k].max;
                if (s[k].min < 0.0) B += s[k].min;
            }
            if (std::fabs(s[k].max) <= kNull && std::fabs(s[k].min) <= kNull) continue;
            ++j;
            const std::string ordner = ort + "\\" + w.titel;
            WriteExportValue(exports_, ordner + "\\max", "max", name + "_maxAz_" + std::to_string(j),
                             s[k].max, einheit);
            WriteExportValue(exports_, ordner + "\\min", "min", name + "_minAz_" + std::to_string(j),
                             s[k].min, einheit);
        }
        if (j < mindestens) return;
        // The permanent part is that of the permanent actions, wherever they
        // stand in the action table.
        const std::string extremal = ort + "\\extremal\\";
        WriteExportValue(exports_, extremal + "max Az", "max AZ", name + "_maxAz_extr", A, einheit);
        WriteExportValue(exports_, extremal + "min Az", "min Az", name + "_minAz_extr", B, einheit);
        WriteExportValue(exports_, extremal + Text("Az (g)"), Text("Az (g)"), name + "_gAz_extr", gMax,
                         einheit);
        WriteExportValue(exports_, extremal + Text("Az (max-g)"), Text("Az (max-g)"), name + "_maxgAz_extr",
                         A - gMax, einheit);
        WriteExportValue(exports_, extremal + Text("Az (min-g)"), Text("Az (min-g)"), name + "_mingAz_extr",
                         B - gMin, einheit);
    }

    // Per action: the largest and smallest sum of its load cases over the
    // combinations that hold them. The factors only say which load cases a
    // combination holds; the values are summed unfactored.
    std::vector<Spanne> Spannen(const std::vector<double>& a) const {
        std::vector<Spanne> s;
        for (const Einwirkung& w : einwirkungen_) {
            std::vector<double> b(static_cast<std::size_t>(lf_) + 1, 0.0);
            for (const int lf : w.faelle)
                if (lf >= 1 && lf <= lf_) b[static_cast<std::size_t>(lf)] = a[static_cast<std::size_t>(lf)];
            double hi = -kUnbelegt, lo = kUnbelegt;
            for (const kelf::KollektivFaktoren& f : faktoren_) {
                double summe = 0.0;
                bool beitrag = false;
                for (int lf = 1; lf <= lf_; ++lf) {
                    const double wert = b[static_cast<std::size_t>(lf)];
                    if (f.Faktor[static_cast<std::size_t>(lf - 1)] > kNull && std::fabs(wert) > kNull) {
                        summe += wert;
                        beitrag = true;
                    }
                }
                if (!beitrag) continue;
                hi = std::max(hi, summe);
                lo = std::min(lo, summe);
            }
            if (hi == -kUnbelegt) hi = 0.0;
            if (lo == kUnbelegt) lo = 0.0;
            s.push_back({-lo, -hi});
        }
        return s;
    }

    const CKelfData& m_;
    QXDOM_HANDLE exports_;
    int lf_;
    std::vector<Einwirkung> einwirkungen_;
    std::vector<kelf::KollektivFaktoren> faktoren_;
};

// "Linie n" / "Punkt n" as the export writes them.
bool IstEigenerOrdner(const std::string& desc) {
    for (const std::string& art : {Text("Linie %d"), Text("Punkt %d")}) {
        const std::size_t feld = art.find("%d");
        if (feld == std::string::npos) continue;
        const std::string vor = art.substr(0, feld), nach = art.substr(feld + 2);
        if (desc.size() <= vor.size() + nach.size() || desc.compare(0, vor.size(), vor) != 0 ||
            desc.compare(desc.size() - nach.size(), nach.size(), nach) != 0)
            continue;
        const std::string zahl = desc.substr(vor.size(), desc.size() - vor.size() - nach.size());
        if (std::all_of(zahl.begin(), zahl.end(), [](char c) { return c >= '0' && c <= '9'; })) return true;
    }
    return false;
}

// What the load-transfer hints depend on: the action table and the number of
// combinations and load cases.
std::string ZustandDerEinwirkungen(const CKelfData& m, int kollektive) {
    std::string z = std::to_string(kollektive) + ";" + std::to_string(m.AnzahlLastfaelle);
    for (const CKelfLastfall& f : m.Lastfaelle)
        z += std::string(";") + std::to_string(f.Typ) + ":" + f.Titel + ":" + f.Text;
    return z;
}

}  // namespace

int CKelfNetz::FindLagerLinie(int linie) const {
    for (std::size_t i = 0; i < LagerLinien.size(); ++i)
        if (LagerLinien[i].LinienNummer == linie) return static_cast<int>(i);
    return -1;
}

void CKelfData::WriteExports(QXDOM_HANDLE doc) {
    const QXDOM_HANDLE exports = FindOrAdd(QXDOM_GetRootElement(doc), "exports");
    if (exports == 0) return;
    // Values of a support no longer exported must not outlive it: the slab's
    // own folders go before every write. The variable-definition and
    // calculation-document values in the same element stay.
    std::vector<QXDOM_HANDLE> eigene;
    for (QXDOM_HANDLE e = QXDOM_FindFirstChild(exports, "folder"); e != 0;
         e = QXDOM_FindNextChild(e, "folder"))
        if (IstEigenerOrdner(QXDOM_GetString(e, "desc"))) eigene.push_back(e);
    for (const QXDOM_HANDLE e : eigene) QXDOM_DeleteElement(e);
    if (!HatErgebnisse()) return;
    // Results of other load-case or combination counts than the input holds
    // would publish numbers that belong to other load cases.
    if (ErgebnisVeraltet != 0 || Ergebnis.GetLoadCaseCount() < AnzahlLastfaelle) return;
    const int N = AnzahlKollektive();
    const int M = static_cast<int>(Lastfaelle.size());
    // A hint, not a warning: on the command line one line "kelf: Hinweis: …", on screen a box with
    // the information sign.
    const auto hinweis = [&](const char* zustand, std::string_view text) {
        if (kelf::doc::LastweiterleitungHinweisFaellig(doc, ZustandDerEinwirkungen(*this, N) + zustand))
            Melde({MeldungsArt::Hinweis, Text(text)});
    };
    if (N < 1 || M == 0 || M < AnzahlLastfaelle) {
        hinweis("|ohne", "Für die Lastweiterleitung bitte zuerst Einwirkungskombinationen bilden");
        return;
    }
    if (std::none_of(Lastfaelle.begin(), Lastfaelle.end(),
                     [](const CKelfLastfall& f) { return !f.Titel.empty(); }))
        hinweis("|titel", "Für die Lastweiterleitung bitte die Lastkollektive erneut bilden!");
    else
        kelf::doc::LastweiterleitungInOrdnung(doc);
    Exporter x(*this, exports);
    x.Linien();
    x.Punkte();
}
