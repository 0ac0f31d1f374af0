/*
 * Exports the current 2D view as XML files into a private temporary folder and hands them to the
 * configured CAD program. The colour limit, the drawing and the legend come first, inside one
 * scope; the program is started after that scope and its exit is turned into a message. The result
 * carries the folder, so the files live as long as the caller holds it. Failures are reported
 * through the result's flags and message.
 */
#include "graphics/cad_export.h"

#include "common/settings/reg_settings.h"
#include "graphics/beschriftung.h"
#include "graphics/ergebnis_ansicht.h"
#include "graphics/farbskala.h"
#include "graphics/modell_grenzen.h"
#include "model/kelf_data.h"
#include "platform/registry/registry.h"
#include "platform/vistra/scene2d.h"

namespace kelf::grafik {

namespace {

constexpr int kMaxFarben = 32;

// Restores the model's colour count however the export ends.
class FarbenBegrenzung {
public:
    // Only lowers the count: 64 becomes 32, while 20 stays 20. The old value is saved before the
    // change.
    explicit FarbenBegrenzung(CKelfData& m) : m_(m), alt_(m.Darstellung.DrawAnzColor) {
        if (alt_ > kMaxFarben) m_.Darstellung.DrawAnzColor = kMaxFarben;
    }
    ~FarbenBegrenzung() { m_.Darstellung.DrawAnzColor = alt_; }
    // Not copyable, because a second object would write the saved count back a second time.
    FarbenBegrenzung(const FarbenBegrenzung&) = delete;
    FarbenBegrenzung& operator=(const FarbenBegrenzung&) = delete;

private:
    CKelfData& m_;
    int alt_;
};

}  // namespace

std::string WoEinstellen() {
    return Tx("Das CAD-Programm wird als \"CADProgramm\" unter \"") + settings::kSuiteKey +
           Tx("\\QX-KELF\\Einstellungen\" eingetragen, in ") +
           registry::HiveFile(registry::Hive::CurrentUser).string() + ".";
}

// The time limit is not read from the settings and keeps the default of CadProgramm.
CadProgramm CadProgrammAusEinstellungen() {
    CadProgramm p;
    const settings::CRegSettings& einstellungen = settings::theRegSettings();
    einstellungen.ReadString("QX-KELF\\Einstellungen", "CADProgramm", &p.programm, "");
    einstellungen.ReadString("QX-KELF\\Einstellungen", "CADSkript", &p.skript, "kelf_export.lsp");
    return p;
}

CadExportErgebnis CadExport(CKelfData& m, const Ansicht2D& a, const ModellAnsicht2D& s, const CadProgramm& p,
                            const ProzessStarter& starte) {
    CadExportErgebnis r;
    // Shared, because the result takes it over. On a return before that, the folder goes with this
    // local pointer.
    auto ordner = std::make_shared<os::PrivateTempFolder>("kelf-cad");
    if (!ordner->valid()) {
        r.meldung = Tx("Export nicht möglich: kein temporärer Ordner (") + ordner->error() + ")";
        r.fehler = true;
        return r;
    }
    {
        // Limits the colours for both drawing and legend, so that they agree. The scope closes
        // before the CAD program starts, so the model has its own count back during the wait.
        const FarbenBegrenzung farben(m);
        vistra::Scene2D zeichnung, legende;
        Ergebnis2DKontext k;
        k.SchriftFaktor = a.SchriftFaktor;
        // The legend belongs to a colour-filled field: drawn over the range the view itself shows.
        const ErgebnisAnsicht& e = s.ergebnis;
        const bool mitLegende = m.Darstellung.DrawTyp == 0 && WaehleSicht2D(m, s) == Sicht2D::Ergebnis &&
                                IstFeldArt(e.ErgebnisTyp) && !PruefeAnsicht(m, e);
        DrawModell2D(m, a, s, zeichnung, k);
        const std::string datei = (ordner->path() / kCadZeichnung).string();
        if (const vistra::Status st = zeichnung.ExportXml(datei); !st) {
            r.meldung = Tx("Export nicht geschrieben: ") + st.message;
            r.fehler = true;
            // The result's folder stays unset here, as there is no finished drawing to keep.
            return r;
        }
        r.geschrieben = true;
        r.dateien.push_back(datei);
        if (mitLegende) {
            const std::vector<double> werte = Knotenwerte(m, e, e.ErgebnisTyp);
            const Wertebereich b = Farbbereich(m, e, werte);
            DrawVorschauLegende2D(&legende, m, e.ErgebnisTyp, b.vMax, b.vMin, AnzahlNichtBemessen(werte));
            const std::string leg = (ordner->path() / kCadLegende).string();
            if (const vistra::Status st = legende.ExportXml(leg); !st) {
                r.meldung = Tx("Legende nicht geschrieben: ") + st.message;
                r.fehler = true;
                // The drawing is already written and listed, so the folder is handed over although
                // the legend failed. The CAD program is not started in this case.
                r.ordner = ordner;
                return r;
            }
            r.legende = true;
            r.dateien.push_back(leg);
        }
    }
    r.ordner = ordner;
    // The folder on a line of its own: a message box breaks a long line at the path's hyphens. The
    // folder is private and goes with its holder: the engineer must know how long it stays to copy from it.
    const std::string dateienLiegen =
        Tx("Die Exportdateien liegen im Ordner\n") + ordner->path().string() +
        Tx("\n(bis zum nächsten Export, längstens bis die Vorschau geschlossen wird)");
    // A missing program is no error: the files are kept, the message says where, and fehler stays
    // false.
    if (p.programm.empty()) {
        r.meldung = Tx("Kein CAD-Programm eingestellt.\n") + dateienLiegen + "\n" + WoEinstellen();
        return r;
    }
    std::vector<std::string> argv{p.programm, p.skript};
    // The drawing was listed first, so the arguments are program, script, drawing and then the
    // legend, if there is one.
    argv.insert(argv.end(), r.dateien.begin(), r.dateien.end());
    os::RunOptions o;
    o.timeout = p.zeitlimit;
    o.workingFolder = ordner->path().string();
    // The value passed in is 8 · 2^30 bytes, that is 8 GiB.
    o.memoryLimit = os::HelperMemoryLimit(std::size_t{8} << 30);
    const os::RunResult lauf = starte(argv, o);
    r.gestartet = lauf.started();
    const std::string name = "\"" + p.programm + "\"";
    // The order of the tests matters: the exit code is looked at only once the program has
    // started, and the time-out comes before the general negative codes to get its own wording.
    // Exit code 0 matches no branch and leaves the message empty.
    if (!lauf.started())
        r.meldung = Tx("Das CAD-Programm ") + name +
                    Tx(" wurde nicht gefunden oder ist nicht ausführbar.\n") + dateienLiegen + "\n" +
                    WoEinstellen();
    else if (lauf.exitCode == os::kTimedOut)
        r.meldung =
            Tx("Das CAD-Programm ") + name + Tx(" wurde nach der Wartezeit beendet.\n") + dateienLiegen;
    else if (lauf.exitCode < 0)
        r.meldung = Tx("Das CAD-Programm ") + name + Tx(" wurde abgebrochen: ") + os::DescribeEnd(lauf, o) +
                    "\n" + dateienLiegen;
    else if (lauf.exitCode != 0)
        // The program ran but says it failed: the drawing may not have arrived.
        r.meldung = Tx("Das CAD-Programm ") + name + Tx(" endete mit dem Fehlercode ") +
                    std::to_string(lauf.exitCode) + Tx(".\n") + dateienLiegen;
    // From here on a message exists only if the run failed, so it doubles as the error flag.
    r.fehler = !r.meldung.empty();
    return r;
}

}  // namespace kelf::grafik
