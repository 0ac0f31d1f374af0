/*
 * Writes the output of one beam as an RTF piece and stores it in the model's document, and offers
 * the helpers for the list of entries to choose from. Position 0 of that list is the extreme, and
 * a position k from 1 on is the index into model.Kollektive; BalkenListe, AendereAuswahl,
 * ZuZeichnen and SchreibeBalkenAusgabe all use this numbering. SchreibeBalkenAusgabe writes the
 * beam's data first, then a table and, if wanted, a picture for each chosen position. The piece is
 * built in a temporary folder and enters the document only after everything has been written
 * without error.
 */
#include "chapters/balken/balken_ausgabe.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "chapters/balken/balken_bemessung.h"
#include "chapters/balken/balken_diagramm.h"
#include "chapters/balken/balken_eingabe.h"
#include "evaluation/ausgabe_text.h"
#include "foundation/expr/number_text.h"
#include "model/document/ergebnisse_zur_eingabe.h"
#include "model/kelf_data.h"
#include "platform/os/folders.h"
#include "platform/qxdom/qxdom.h"
#include "platform/rtfx/rtfx.h"
#include "platform/ui/message_service.h"
#include "platform/vistra/scene2d.h"

namespace kelf::balken {

namespace {

std::string T(std::string_view text) {
    return ausgabe::Tr(text, "CKelfDlgBalkenBemessung");
}

// All columns get the same width, given in centimetres.
void Tabelle(rtfx::Writer& rtf, int spalten, double breite) {
    const std::vector<double> b(static_cast<std::size_t>(spalten), breite);
    rtf.BeginTable(b);
}

// No row end is written here, so each list needs exactly as many entries as the table has columns.
// The first fills the row of names, the second the row of units.
void Kopf(rtfx::Writer& rtf, std::initializer_list<const char*> namen,
          std::initializer_list<const char*> einheiten) {
    rtf.SetHeaderRows(true);
    for (const char* n : namen) rtf.CellText(n);
    for (const char* e : einheiten) rtf.CellText(e);
    rtf.SetHeaderRows(false);
}

QXDOM_HANDLE FindeOderNeu(QXDOM_HANDLE eltern, const char* name) {
    const QXDOM_HANDLE e = QXDOM_FindFirstChild(eltern, name);
    return e != 0 ? e : QXDOM_AddChildElement(eltern, name);
}

// Two decimals with a point, whatever the locale.
std::string Zahl2(double v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
    return std::string(buf, r.ptr);
}

}  // namespace

std::vector<ListenEintrag> BalkenListe(const CKelfData& model) {
    std::vector<ListenEintrag> liste;
    // Without ultimate-limit-state combinations the extreme is that of the load cases.
    liste.push_back({ExtremumAusLastfaellen(model) ? T("LF [Extremum]") : T("LK [Extremum]"), true});
    // Entries of another type keep an empty row with false, so that a row's position stays the
    // index of its Kollektiv. With type 1 at indices 1 and 3 and another type at 2, the list has
    // rows 0 to 3 and row 2 is empty.
    for (std::size_t i = 1; i < model.Kollektive.size(); ++i) {
        const CKelfKollektiv& k = model.Kollektive[i];
        if (k.Typ == 1)
            liste.push_back({KollektivName(model, static_cast<int>(i)), true});
        else
            liste.push_back({"", false});
    }
    return liste;
}

void AendereAuswahl(std::vector<int>& auswahl, int position, bool ausgewaehlt) {
    // A position stands once, where it was chosen last: a second report of the same choice must not
    // leave it behind once it is unchosen, or the picture would show what no longer is selected.
    std::erase(auswahl, position);
    // From {0, 2}, choosing 0 again gives {2, 0}, and unchoosing it then gives {2}.
    if (ausgewaehlt) auswahl.push_back(position);
}

int ZuZeichnen(const std::vector<int>& auswahl) {
    // The latest choice stands at the end and is the one drawn; with nothing chosen it is the
    // extreme.
    return auswahl.empty() ? 0 : auswahl.back();
}

double Bildgroesse(const std::string& text) {
    // A value out of range is not cut to the nearest limit: 16.5 gives 14, as unreadable text
    // does, while 0 and 16 themselves are accepted.
    const std::optional<double> wert = ReadTypedNumber(text);
    if (!wert || *wert < 0.0 || *wert > 16.0) return 14.0;
    return *wert;
}

bool SchreibeBalkenAusgabe(CKelfData& model, const AusgabeAuftrag& a) {
    const QXDOM_HANDLE root = model.m_hDoc != 0 ? QXDOM_GetRootElement(model.m_hDoc) : 0;
    // The index is checked before anything is written, because it is used below to reach into
    // BalkenErgebnisse.
    if (root == 0 || a.index < 0 || static_cast<std::size_t>(a.index) >= model.BalkenErgebnisse.size()) {
        ui::MessageBox(T("Balkenausgabe kann nicht erstellt werden"));
        return false;
    }
    const CKelfBalkenErgebnis& b = model.BalkenErgebnisse[static_cast<std::size_t>(a.index)];
    // Holds the piece and its pictures, and has to exist until the piece has been stored in the
    // document at the end.
    os::PrivateTempFolder ordner("kelf-balkenausgabe");
    if (!ordner.valid()) {
        ui::MessageBox(T("Balkenausgabe kann nicht erstellt werden") + ": " + ordner.error());
        return false;
    }
    const std::string nr = std::to_string(b.LinienNummer);
    const std::filesystem::path stueck = ordner.path() / ("Balken.B" + nr + ".rtf");
    const std::filesystem::path bild = ordner.path() / "Grafik.png";
    const int lf = model.Ergebnis.GetLoadCaseCount();
    const int n = model.Ergebnis.GetCombinationCount();
    const CKelfBalkenKnoten& knoten = model.BalkenKnotenAn(b.LinienNummer);
    const std::size_t pn = knoten.KnotenArray.size();
    // This changes only the headings and one unit of the two resistance columns; the values come
    // from the same arrays either way.
    const bool sia = model.Norm == 2;

    rtfx::Writer rtf;
    rtf.BeginDocument(stueck.string(), 0, rtfx::HeaderBlock({"nologo"}));
    rtf.WriteParagraph(-3, T("Balkendaten Linie") + nr);
    Tabelle(rtf, 7, 2.0);
    Kopf(rtf, {"Linie", "StartPunkt", "X-Koord", "Y-Koord", "Endpunkt", "X-Koord", "Y-Koord"},
         {"[-]", "[-]", "[m]", "[m]", "[-]", "[m]", "[m]"});
    rtf.CellText("Linie" + nr);
    const CKelfLinie* linie = model.GetLinie(b.LinienNummer);
    const CKelfPunkt* p1 = linie != nullptr ? linie->StartPunkt.Get() : nullptr;
    const CKelfPunkt* p2 = linie != nullptr ? linie->EndPunkt.Get() : nullptr;
    // A missing line or end point is written as zeros, so the row still gets its seven cells.
    for (const CKelfPunkt* p : {p1, p2}) {
        rtf.CellInt("@0", p != nullptr ? p->PunktNummer : 0);
        rtf.CellDouble("@2", p != nullptr ? p->X.GetValue() : 0.0);
        rtf.CellDouble("@2", p != nullptr ? p->Y.GetValue() : 0.0);
    }
    rtf.EndTable();

    rtf.WriteParagraph(-3, T("Querschnittsdaten"));
    Tabelle(rtf, 8, 2.0);
    Kopf(rtf, {"Breite", "Höhe", "d1", "d2", "Theta", "Iz", "It", "Iy-Fakt."},
         {"[cm]", "[cm]", "[cm]", "[cm]", "[°]", "[cm⁴]", "[cm⁴]", "[%]"});
    // Width and height are held in metres and shown in centimetres. The next two values are
    // written as they are under the same unit, so they must not be multiplied as well.
    rtf.CellDouble("@2", b.Breite.GetValue() * 100.0);
    rtf.CellDouble("@2", b.Hoehe.GetValue() * 100.0);
    rtf.CellDouble("@2", b.Cu.GetValue());
    rtf.CellDouble("@2", b.Co.GetValue());
    rtf.CellDouble("@2", b.Theta.GetValue());
    // The factor 1e8 turns m⁴ into cm⁴: 0.003125 m⁴ becomes 312500 cm⁴.
    rtf.CellDouble("@0", b.Iz * 1e8);
    rtf.CellDouble("@0", b.It * 1e8);
    rtf.CellDouble("@2", b.IyFakt.GetValue());
    rtf.EndTable();
    // With both material names empty, the minimum reinforcement is left out together with them.
    if (!a.baustoffe[0].empty() || !a.baustoffe[1].empty()) {
        rtf.WriteParagraph(0,
                           T("Beton") + " " + a.baustoffe[0] + ", " + T("Betonstahl") + " " + a.baustoffe[1]);
        rtf.WriteParagraph(0, T("Mindestbiegebewehrung") + " A{\\sub s,min}: " + T("unten") + " " +
                                  Zahl2(a.asMinUnten) + " cm², " + T("oben") + " " + Zahl2(a.asMinOben) +
                                  " cm²");
    }
    // The depth every check of the section takes (minimum reinforcement, shear resistances).
    rtf.WriteParagraph(0, T("Statische Höhe") + " d: " + T("unten") + " " + Zahl2(StatischeHoehe(b, true)) +
                              " cm, " + T("oben") + " " + Zahl2(StatischeHoehe(b, false)) + " cm");

    // A picture that fails does not stop the loop, but it keeps the whole piece out of the
    // document at the end.
    bool bilderOk = true;
    // The sections follow the order in which the entries were chosen. With an empty selection the
    // piece holds just the beam's data.
    for (const int k : a.auswahl) {
        // The result arrays hold one block of pn values per case, the load cases first and the
        // extreme at block lf + n. With lf = 3 and n = 4, position 2 reads block 5 and position 0
        // reads block 7.
        const int fall = k >= 1 ? lf + k : lf + n;
        rtf.WriteParagraph(-3, k >= 1 ? T("Schnittgrößen, Bemessung") + " " + KollektivName(model, k)
                               : ExtremumAusLastfaellen(model)
                                   ? T("Schnittgrößen extremale Bemessung, Umhüllende der Lastfälle "
                                       "(charakteristisch, ohne Teilsicherheitsbeiwerte)")
                                   : T("Schnittgrößen extremale Bemessung, Umhüllende der "
                                       "Lastkollektive im Grenzzustand der Tragfähigkeit"));
        const bool torsion = b.Torsion != 0;
        const bool aufhaengung = a.fydAufhaengung > 0.0;
        if (torsion)
            rtf.WriteParagraph(
                0, "A{\\sub sw,q}=Bügelbewehrung aus Querkraft,A{\\sub sw,t}=Bügelbewehrung aus Torsion");
        if (aufhaengung) rtf.WriteParagraph(0, T("A{\\sub s,Aufh}=Aufhängebewehrung des Überzugs am Punkt"));
        // The same 16 cm of table whatever the number of columns.
        const int spalten = 10 + (torsion ? 2 : 0) + (aufhaengung ? 1 : 0);
        // The count has to match the headings and the cells written per station. With torsion and
        // hanger reinforcement it is 13 columns of about 1.23 cm, without both 10 of 1.6 cm.
        Tabelle(rtf, spalten, 16.0 / spalten);
        rtf.SetHeaderRows(true);
        // The order of the names, the units and the cells in the station loop must stay the same,
        // with optional columns under the same conditions in all three.
        std::vector<std::string> namen = {"Lage",
                                          "My",
                                          "{\\f2 e}{\\sub 1.b}",
                                          "{\\f2 e}{\\sub 2.b}",
                                          "A{\\sub s} unten",
                                          "A{\\sub s}  oben",
                                          "Qz"};
        std::vector<std::string> einheiten = {"[m]", "[kNm]", "[mm/m]", "[mm/m]", "[cm²]", "[cm²]", "[kN]"};
        if (torsion) namen.push_back("Mx"), einheiten.push_back("[kNm]");
        namen.push_back(sia ? "V{\\sub Rd}" : "V{\\sub rdct}");
        einheiten.push_back("[kN]");
        namen.push_back(sia ? "{\\f2 t}{\\sub cd}" : "V{\\sub rdmax}");
        einheiten.push_back(sia ? "[MN/m²]" : "[kN]");
        namen.push_back("A{\\sub sw,q}");
        einheiten.push_back("[cm²/m]");
        if (torsion) namen.push_back("A{\\sub sw,t}"), einheiten.push_back("[cm²/m]");
        if (aufhaengung) namen.push_back("A{\\sub s,Aufh}"), einheiten.push_back("[cm²]");
        for (const std::string& s : namen) rtf.CellText(s);
        for (const std::string& s : einheiten) rtf.CellText(s);
        rtf.SetHeaderRows(false);
        // Station j of a case lies at j + fall * pn: with pn = 6, station 1 of block 5 is element
        // 31. An array too short for that place gives 0 instead of being read past its end.
        auto wert = [&](const std::vector<double>& feld, std::size_t j) {
            const std::size_t i = j + static_cast<std::size_t>(fall) * pn;
            return i < feld.size() ? feld[i] : 0.0;
        };
        const std::vector<double> lagen = Abszissen(knoten.AbstandArray);
        int nichtBemessen = 0;
        for (std::size_t j = 0; j < pn; ++j) {
            // A failed design left 0 in its slot: that is no steel, and no resistance either.
            const bool fehlgeschlagen =
                std::find(a.fehlgeschlagen.begin(), a.fehlgeschlagen.end(),
                          j + static_cast<std::size_t>(fall) * pn) != a.fehlgeschlagen.end();
            nichtBemessen += fehlgeschlagen ? 1 : 0;
            // Used for design results only. The internal forces are written directly, because they
            // are valid even where the design failed. The entries of a.fehlgeschlagen count like
            // the array index, over all cases, so a station can fail in one case and not in
            // another.
            const auto zelle = [&](const std::vector<double>& feld) {
                if (fehlgeschlagen)
                    rtf.CellText("n. b.");
                else
                    rtf.CellDouble("@2", wert(feld, j));
            };
            rtf.CellDouble("@2", j < lagen.size() ? lagen[j] : 0.0);
            rtf.CellDouble("@2", wert(b.MyArray, j));
            for (const auto* feld : {&b.Eps1bArray, &b.Eps2bArray, &b.AsuArray, &b.AsoArray}) zelle(*feld);
            rtf.CellDouble("@2", wert(b.QArray, j));
            if (torsion) rtf.CellDouble("@2", wert(b.MxArray, j));
            for (const auto* feld : {&b.VrdctArray, &b.VrdmaxArray, &b.AssArray}) zelle(*feld);
            if (torsion) zelle(b.AstArray);
            // Calculated here from the shear force rather than read from a design array, so it is
            // shown for a failed station too.
            if (aufhaengung) rtf.CellDouble("@2", Aufhaengebewehrung(wert(b.QArray, j), a.fydAufhaengung));
        }
        rtf.EndTable();
        // Explains the "n. b." cells of the table above and counts the stations of this case
        // alone.
        if (nichtBemessen > 0)
            rtf.WriteParagraph(0, "{\\b " + T("Nicht bemessen") +
                                      " (n. b.): " + std::to_string(nichtBemessen) + " " +
                                      T("Stellen; die Bemessung ist dort fehlgeschlagen (Querschnitt oder "
                                        "Baustoffe ändern)") +
                                      "}");
        if (a.grafiken) {
            vistra::Scene2D graph;
            // The drawing area is square, and the picture is inserted with equal width and height,
            // so its proportions are kept.
            graph.SetClientArea(0, 0, 800, 800);
            ZeichneBalken(graph, model, b, k, a.fehlgeschlagen);
            // Each round writes to the same picture path, so InsertPicture has to take the picture
            // in before the next entry is drawn.
            if (graph.SaveAsFile(bild.string()).ok) {
                rtf.WriteParagraph(0, "");
                rtf.InsertPicture(bild.string(), a.bildgroesse, a.bildgroesse);
            } else {
                bilderOk = false;
            }
        }
    }
    // EndDocument stands first in the condition so that the RTF file is closed even when a picture
    // has failed.
    if (rtf.EndDocument() != rtfx::Status::Ok || !bilderOk) {
        ui::MessageBox(T("Balkenausgabe kann nicht erstellt werden") + ": " + rtf.LastError());
        return false;
    }
    // The attribute name carries the line number, so every beam has its own piece and a new output
    // for the same line goes to the same place.
    const QXDOM_HANDLE ablage = FindeOderNeu(FindeOderNeu(root, "result"), "BalkenAusgabe");
    if (ablage == 0 || QXDOM_StoreFileInAttr(ablage, "Balken" + nr, stueck.string(), 1) != 1) {
        ui::MessageBox(T("Balkenausgabe kann nicht erstellt werden"));
        return false;
    }
    // What the verdicts read: the count of the designs that failed.
    if (!a.fehlgeschlagen.empty())
        QXDOM_SetInt(ablage, "Fehlgeschlagen" + nr, static_cast<int>(a.fehlgeschlagen.size()));
    else
        QXDOM_DeleteAttr(ablage, "Fehlgeschlagen" + nr);
    // The results it was designed on, so that a later calculation of another input leaves it out.
    if (const std::vector<std::uint8_t> f = doc::ErgebnisFingerabdruck(model.m_hDoc); !f.empty())
        QXDOM_SetBinData(ablage, "Eingabe" + nr, f.size(), f.data(), 1);
    else
        QXDOM_DeleteAttr(ablage, "Eingabe" + nr);
    // Where there was nothing to note, the extra attribute has been deleted, since a value left by
    // an earlier output of this line would otherwise be read as belonging to the new piece.
    return true;
}

}  // namespace kelf::balken
