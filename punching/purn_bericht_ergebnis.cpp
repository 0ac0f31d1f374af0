// The result blocks of the punching report, one per design-code family, after
// the input block. The verdict follows the point's one outcome; the values
// printed are those the check left in the record, in its units.

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/rtfx/rtfx.h"
#include "punching/purn_bericht_zeilen.h"
#include "punching/purn_duebelleisten.h"
#include "punching/purn_ec2.h"
#include "punching/purn_hilfen.h"
#include "punching/purn_norm.h"
#include "punching/purn_urteil.h"

namespace purn::bericht {

namespace {

// The layouts a result block can take. ErgebnisBlock maps the point's design code to one of these
// once and then, together with its stud-rail flag `leisten`, uses it to choose wording, units and
// formulas. The same record field can hold a force under one layout and a stress under another, so
// a new layout needs its own branch wherever `VEd`, `VRdct` or `VRdmax` is printed.
enum class Block { Ec2, Ec2De, Din1045_1, Sia262, Din1045 };

// Any code number without its own case, kEc2 included, is printed in the plain EC2 layout. Only
// kEc2De gets the German wording with the limit at u1, so a further national variant would appear
// as plain EC2 until it gets a case here.
Block BlockVon(int bemV) {
    switch (bemV) {
        case kDin1045:
            return Block::Din1045;
        case kDin1045_1:
            return Block::Din1045_1;
        case kSia262:
            return Block::Sia262;
        case kEc2De:
            return Block::Ec2De;
        default:
            return Block::Ec2;
    }
}

// Gives the comparison character for a %c field, as an int so that it can stand in the same
// argument list as the numbers around it. The order of the arguments must follow the printed line:
// left value first, right value second.
int Zeichen(double a, double b) {
    return VergleichsZeichen(a, b);
}

// Passes a string to the format argument lists as a view. The view owns nothing, so the string
// must live until the call has finished; the callers here pass fields of the record.
std::string_view Sv(const std::string& s) {
    return s;
}

// Effective depths and the flexural reinforcement the check used.
void Nutzhoehen(Schreiber& s, const CPurnDaten& f) {
    const PurnWerte& w = f.werte;
    s.Absatz(
        0, Druck("Nutzhöhen über der Stütze: d{\\sub x} = %.2f d{\\sub y} = %.2f cm", {w.Dxnutz, w.Dynutz}));
    // The reinforcement counts as lying at the bottom for a ground slab (PlattenTyp 1) or any
    // LastPkt other than 0, otherwise at the top. The flag only changes the word printed, not the
    // values.
    const bool unten = f.PlattenTyp == 1 || f.LastPkt != 0;
    // DIN 1045 leaves the function here. It prints the redesigned areas alone, and only if a
    // redesign was asked for; the comparison of given and redesigned steel below is for the other
    // codes.
    if (f.BemV == kDin1045) {
        if (f.Neubem == 0) return;
        s.Absatz(0, Druck("Neubemessung für vorhandeneMomente(*):"));
        s.Absatz(0, Druck(unten ? "unten:  a{\\sub sx,min} = %.2f cm{\\super 2}/m,"
                                : "oben:  a{\\sub sx,min} = %.2f cm{\\super 2}/m,",
                          {w.asxErf}) +
                        Druck("  a{\\sub sy,min} = %.2f cm{\\super 2}/m", {w.asyErf}));
        return;
    }
    // The steel the check takes is the larger of the given and the redesigned one, per direction
    // (raised further below when the point allows it): each value is printed with where it comes
    // from, and a redesign that governs nowhere is not printed as if it were used.
    const double asx = f.Asx.GetValue(), asy = f.Asy.GetValue();
    // The comparison is strict, so equal areas count as the given steel. Example: with Neubem set,
    // asx = 10.00 against asxErf = 12.50 prints 12.50 as redesigned, while asy = 10.00 against
    // asyErf = 8.00 prints 10.00 as given.
    const bool neuX = f.Neubem != 0 && w.asxErf > asx;
    const bool neuY = f.Neubem != 0 && w.asyErf > asy;
    using Quelle = PurnBewehrungsHerkunft::Quelle;
    // Names where the given steel came from: the strip average with its rule, the laid
    // reinforcement with the number of its zone, or, for any other origin, simply the existing
    // reinforcement.
    const std::string gegeben =
        f.bewehrung.quelle == Quelle::ErgebnisseBand
            ? Druck("Mittel der erforderlichen Bewehrung im Streifen %s", {Sv(f.bewehrung.regel)})
        : f.bewehrung.quelle == Quelle::Verlegebereich
            ? Druck("verlegte Bewehrung des Verlegebereichs %d", {f.bewehrung.verlegebereich})
            : Druck("vorhandene Bewehrung");
    // Plain EC2 names the existing moments only; the other codes that get this far also name the
    // minimum moments. DIN 1045 has already returned above.
    const std::string neu =
        f.BemV == kEc2
            ? Druck("Neubemessung für vorhandene Momente")
            : Druck("Neubemessung für vorhandene Momente unter Berücksichtigung der Mindestmomente");
    const auto quelle = [&](bool n) { return n ? neu : gegeben; };
    std::string z = Druck(unten ? "Längsbewehrung des Nachweises unten: a{\\sub sx} = %.2f cm{\\super 2}/m"
                                : "Längsbewehrung des Nachweises oben: a{\\sub sx} = %.2f cm{\\super 2}/m",
                          {neuX ? w.asxErf : asx});
    // If both directions share one origin it is named once after both values, otherwise after each
    // value. Either way the last parenthesis stays open, because the note below may still be added
    // inside it; the final call closes it. A new branch must leave it open too.
    if (neuX == neuY) {
        z += Druck(", a{\\sub sy} = %.2f cm{\\super 2}/m", {neuY ? w.asyErf : asy}) + " (" + quelle(neuX);
    } else {
        z += " (" + quelle(neuX) + ")" +
             Druck(", a{\\sub sy} = %.2f cm{\\super 2}/m", {neuY ? w.asyErf : asy}) + " (" + quelle(neuY);
    }
    // Reached with a redesign that governs in neither direction. The note tells the reader that it
    // was done and gave no more than the given steel.
    if (f.Neubem != 0 && !neuX && !neuY)
        z += Druck("; die Neubemessung für die vorhandenen Momente ergibt weniger");
    s.Absatz(0, z + ")");
}

// The table of sections (DIN 1045-1 and the EC2 family).
void Schnitte(Schreiber& s, const CPurnDaten& f) {
    const PurnWerte& w = f.werte;
    const bool mitV = f.BemV == kDin1045_1 || f.BemV == kEc2De;
    // A positive Rkopf2 means the distances count from the column's centre instead of its face.
    // ErgebnisBlock makes the same test for the outer section below the table, and the two have to
    // agree or the distances could not be compared.
    const std::string abstand =
        w.Rkopf2 > 0.0 ? Druck("\\qc Mittelpunkt [cm]") : Druck("\\qc Stützenrand [cm]");
    // The number of widths sets the number of columns, and no call ends a row. Both heading rows
    // and each data row must therefore write exactly four cells, or five with the vRd,sy column; a
    // cell under `mitV` in one row needs its partner in the others.
    if (mitV) {
        const double b[] = {2.5, 3.9, 3.2, 3.2, 3.2};
        s.Tabelle(b);
    } else {
        const double b[] = {2.5, 3.9, 3.2, 3.2};
        s.Tabelle(b);
    }
    s.Kopfzeilen(true);
    s.Text(Druck("\\qc Schnittnr."));
    s.Text(Druck("\\qc Abst. vom"));
    s.Text(Druck("\\qc Umfang"));
    if (mitV) s.Text(Druck("\\qc v{\\sub Rd,sy}"));
    s.Text(Druck("\\qc A{\\sub sw}"));
    s.Text("\\qc [-]");
    s.Text(abstand);
    s.Text("\\qc [m]");
    // DIN 1045-1 keeps the resistance per metre of perimeter, the German annex as a stress, so the
    // same field `v` gets a different unit.
    if (mitV) s.Text(f.BemV == kDin1045_1 ? "\\qc [kN/m]" : "\\qc [kN/m²]");
    s.Text("\\qc [cm²]");
    s.Kopfzeilen(false);
    // Takes the smaller of the row count and the stored sections, so a count beyond the array
    // cannot read past its end. A count of zero or less leaves the table with its headings only.
    const int n = std::min<int>(w.nw, static_cast<int>(w.schnitte.size()));
    for (int j = 0; j < n; ++j) {
        const PurnSchnitt& r = w.schnitte[static_cast<std::size_t>(j)];
        s.Ganz("@0", j + 1);
        s.Zahl("@2", r.a);
        s.Zahl("@2", r.u);
        if (mitV) s.Zahl("@2", r.v);
        s.Zahl("@2", r.Asw);
    }
    s.TabelleEnde();
}

void KopfHinweis(Schreiber& s, const CPurnDaten& f) {
    // Both conditions are needed: a column head is present and `dri` is exactly 0. The comparison
    // has no tolerance, so it relies on the calculation storing a plain zero for this case.
    if (f.StuV != 0 && f.werte.dri == 0.0)
        s.Absatz(0, Druck("\\b Nachweis im Bereich der Stützenkopfverstärkung nicht erforderlich !"));
}

void Duebelleisten(Schreiber& s, const CPurnDaten& f) {
    const PurnWerte& w = f.werte;
    s.Leer(1);
    s.Absatz(0, Druck("\\b Bemessung mit Dübelleisten"));
    s.Absatz(0, Druck("äußerer Rundschnitt bei l{\\sub s} = %.2f cm vom Stützenrand", {w.ls}));
    s.Absatz(0, Druck("Umfang u{\\sub a} = %.2f m", {w.aussen.u}));
    s.Absatz(0, Druck("Anzahl der erforderlichen Einzelanker"));
    // One label column and six diameter columns. The heading row and the rows for zones C and D
    // must each fill seven cells.
    const double b[] = {3.5, 1.2, 1.2, 1.2, 1.2, 1.2, 1.2};
    s.Tabelle(b);
    s.Kopfzeilen(true);
    s.Text(Druck("\\qc Ankerdurchmesser"));
    // These headings are written out here, while the sentence on the chosen design reads
    // kAnkerDurchmesser. A change to the diameters has to be made in both, in the same order,
    // since `Bdur` and the counts in `nic` and `ankerD` are indexed by column.
    for (const char* d : {"\\qc 10", "\\qc 12", "\\qc 14", "\\qc 16", "\\qc 20", "\\qc 25"}) s.Text(d);
    s.Kopfzeilen(false);
    s.Text(Druck("\\qc Bereich C"));
    // Bold marks the column of the chosen diameter. The raw `Bdur` is compared here, so an index
    // outside 0 to 5 marks no column.
    for (int i = 0; i < 6; ++i) s.Ganz(i == f.Bdur ? "\\b @0" : "@0", w.nic[static_cast<std::size_t>(i)]);
    s.Text(Druck("\\qc Bereich D"));
    for (int i = 0; i < 6; ++i) s.Ganz(i == f.Bdur ? "\\b @0" : "@0", w.ankerD[static_cast<std::size_t>(i)]);
    s.TabelleEnde();
    s.Leer(1);
    // Keeps the array access in range: an index below 0 takes the first diameter, one above 5 the
    // last.
    const int bdur = std::clamp(f.Bdur, 0, 5);
    s.Absatz(0, Druck("gewählte Ausführung mit Ankerdurchmesser %d mm Einbaulänge = %.1f cm",
                      {kAnkerDurchmesser[static_cast<std::size_t>(bdur)], w.einbauLaenge}));
    s.Absatz(0, Druck("%d Dübelleisten mit je %d Ankern im Bereich C und je %d Ankern im Bereich D",
                      {w.leisten, w.ankerC, w.ankerProLeisteD}));
    // This resistance is computed now from the finished record, not read from it, and compared
    // with the load times beta. Example: a support force of -400 kN with beta = 1.15 gives 460 kN,
    // so a resistance of 480 kN is printed as sufficient. The comparison is strict, so equality
    // takes the failing text.
    const double vrdsy = VRdSy(f);
    // Magnitudes: a support force is stored with its sign (compression negative).
    const double vsd =
        std::abs(f.Lasten[static_cast<std::size_t>(std::clamp(w.iMass, 0, CPurnDaten::kMaxLasten - 1))]
                     .Aufla.GetValue()) *
        w.beta;
    if (vsd < vrdsy)
        s.Absatz(
            0, PurnFormat(
                   "V{\\sub Rd,sy} = m*n*A{\\sub A}*f{\\sub yd}/{\\f2 h} = %.2lf kN > %.2lf kN = V{\\sub Sd}",
                   {vrdsy, vsd}));
    else
        s.Absatz(0, PurnFormat("V{\\sub Rd,sy} = m*n*A{\\sub A}*f{\\sub yd}/{\\f2 h} = %.2lf kN < %.2lf kN = "
                               "V{\\sub Sd}.\\b Nachweis nicht erbracht!",
                               {vrdsy, vsd}));
    // Added after the resistance line whatever that line says: rails that are strong enough still
    // fail if their arrangement does not fit.
    if (w.ausgang == PurnAusgang::AnordnungPasstNicht)
        s.Absatz(0, Druck("\\b **** Leistenanordnung passt nicht: Nachweis nicht erbracht! ****"));
}

// DIN 1045-1: vRd,ct per metre and the two limits on the perimeter ui, each with its factor and the
// ratio it is taken with. The upper limit takes the cap of ρl when the point may raise its steel up to
// it (the check then raises it, or fails), else the ratio of the steel the check used.
std::string Din1045_1Grenzwerte(const CPurnDaten& f, double umfM) {
    // `VRdct` is stored as a force that already contains the perimeter and the factor, so the
    // value per metre is found by dividing both out again. Example: 600 kN with factor 1.20 and
    // 5.00 m gives 600 / (1.20 · 5.00) = 100 kN/m. A perimeter of zero gives 0 instead of a
    // division.
    const PurnWerte& w = f.werte;
    const double faktor = w.faktorVRdct > 1.0 ? w.faktorVRdct : 1.0;
    const double vRdct = umfM > 0.0 ? w.VRdct / (faktor * umfM) : 0.0;
    // The upper limit is 1.5 times vRd,ct, or 1.9 times for IbTyp 3, raised by the same factor.
    // With 1.20 the printed multiplier is 1.80 or 2.28. It only explains the line; the limit
    // itself comes from the record.
    const double obergrenze = faktor * (f.IbTyp == 3 ? 1.9 : 1.5);
    std::string z = Druck("mit f{\\sub ck} = %.2f MN/m{\\super 2}", {w.fck}) +
                    Druck(" und {\\f2 k} = %.2f: v{\\sub Rd,ct}({\\f2 r}{\\sub l} = %.2f%%) = %.2f kN/m",
                          {w.k, 100.0 * w.mue, vRdct});
    z += faktor > 1.0
             ? Druck(" {\\f2 Þ} Grenzwerte V{\\sub R,ct} = %.2f·v{\\sub Rd,ct}·u{\\sub i} = %.2f kN",
                     {faktor, w.VRdct})
             : Druck(" {\\f2 Þ} Grenzwerte V{\\sub R,ct} = v{\\sub Rd,ct}·u{\\sub i} = %.2f kN", {w.VRdct});
    z += Druck(", V{\\sub Rdmax} = %.2f·v{\\sub Rd,ct}({\\f2 r}{\\sub l} = %.2f%%)·u{\\sub i} = %.2f kN",
               {obergrenze, 100.0 * w.rhoVRdmax, w.VRdmax});
    // The ratios are fractions (0.02 prints as 2.00%). The small margin keeps a rounding
    // difference between two equal ratios from being reported as a permitted increase.
    z += w.rhoVRdmax > w.mue + 1e-9
             ? Druck(" (mit {\\f2 r}{\\sub l,max}, da die Längsbewehrung bis dahin erhöht werden darf)")
             : Druck(" (mit {\\f2 r}{\\sub l} der Längsbewehrung des Nachweises)");
    return z;
}

// The text follows the line with the required steel area. An unknown value gives an empty string,
// so that line simply ends after the area.
std::string SaufText(int sauf) {
    switch (sauf) {
        case 0:
            return Druck("(Aufbiegungen unter 45°)");
        case 1:
            return Druck("(Aufbiegungen unter 60°)");
        case 2:
            return Druck("(senkrechte Bügel)");
        default:
            return {};
    }
}

}  // namespace

// Prints the block from top to bottom: governing load, ground slab, depths, critical perimeter,
// limits and ratio, then the text for the outcome. The outcome is read from the record and not
// decided again here. Invalid input, an insufficient increase of the steel, laid steel that falls
// short and a negative row count end the block early; the other outcomes run on to the condition
// on raised steel, the column head note and, last, the exceeded limit.
void ErgebnisBlock(Schreiber& s, const CPurnDaten& f) {
    const PurnWerte& w = f.werte;
    const int ebene = f.iUebDiff - 2;
    s.Absatz(ebene, Druck("Ergebnis"));
    // Must come before any value is printed: for invalid input only the reason is reported, and no
    // number from the record appears beside it.
    if (w.ausgang == PurnAusgang::UngueltigeEingabe) {
        s.Absatz(0, Druck("\\b **** Ungültige Eingabe, kein Nachweis: %s ****", {Sv(w.grund)}));
        return;
    }
    const Block b = BlockVon(f.BemV);
    // Stud rails have their own layout only under these three codes. With an EC2 code the flag
    // stays false even for IbTyp 3 or more, and the point is printed like one with ordinary shear
    // reinforcement.
    const bool leisten = f.IbTyp >= 3 && (b == Block::Din1045_1 || b == Block::Sia262 || b == Block::Din1045);
    // The index is clamped because it addresses the load array several times below; a negative one
    // falls back to the first load.
    const int iMass = std::clamp(w.iMass, 0, CPurnDaten::kMaxLasten - 1);
    const double aufla = f.Lasten[static_cast<std::size_t>(iMass)].Aufla.GetValue();
    const double pressung = f.Lasten[static_cast<std::size_t>(iMass)].Pressung.GetValue();
    // The record keeps the perimeter in cm; forces per metre and the printed lengths need m.
    const double umfM = w.umf / 100.0;
    // The depth `hmi` applies when `dri` is above 0.0001 and no stud rails are printed; otherwise
    // it is `hm`. This value is only shown beside the perimeter, apart from standing in below when
    // `hm` is not positive.
    const double dm = (w.dri > 0.0001 && !leisten) ? w.hmi : w.hm;
    // The side of the slab as a character for the %c fields of the raised reinforcement. An unset
    // side (0) becomes 'o', since a zero character would otherwise land in the text.
    const int zs = w.Zugseite != 0 ? w.Zugseite : 'o';

    // Step 2: the governing load, with its name (the combination it came from) where it has one.
    const std::string& name = f.Lasten[static_cast<std::size_t>(iMass)].LastText;
    // Loads are numbered from 1 in print and from 0 in the array. The name is free text and must
    // be escaped, because a brace or backslash in it would be read as RTF.
    const std::string einwirkung = Druck("maßgebende Einwirkung %d", {iMass + 1}) +
                                   (name.empty() ? std::string() : " (" + rtfx::Escape(name) + ")");
    if (leisten)
        s.Absatz(0, einwirkung + Druck(" mit A{\\sub d} = %.2f kN", {aufla}) +
                        PurnFormat(" {\\f2 Þ} V{\\sub Sd} = %.2f kN", {aufla * w.beta}) +
                        Druck(" (mit {\\f2 b} = %.2f)", {w.beta}));
    else
        s.Absatz(0, einwirkung + Druck(" mit V{\\sub ed} = %.2f kN", {aufla}) +
                        PurnFormat(" {\\f2 Þ} V{\\sub Sd} = %.2f kN", {aufla * w.beta}) +
                        Druck(" (mit {\\f2 b} = %.2f)", {w.beta}));

    // Step 3: ground slabs.
    if (f.PlattenTyp == 1 && !leisten) {
        if (b == Block::Ec2 || b == Block::Ec2De) {
            // What the soil pressure inside the perimeter took off the load: β·(|V| − σ0·A) = vEd·u·d.
            const double hmNutz = w.hm > 0.0 ? w.hm : dm;
            // Works the deduction back from the stress, since the EC2 record holds no such force.
            // The factor 1.0e-4 turns cm² into m². Example: 500 kN/m² · 600 cm · 25 cm gives 750
            // kN, divided by beta = 1.25 gives 600 kN; with a load of 700 kN the soil took off 100
            // kN. A beta of zero or less yields no deduction.
            const double abzug =
                w.beta > 0.0 ? std::abs(aufla) - w.VEd * w.umf * hmNutz * 1.0e-4 / w.beta : 0.0;
            // Amounts up to 0.005 kN count as none, as they would print as zero or be mere
            // rounding from the calculation above.
            s.Absatz(
                0, Druck("Plattentyp = Bodenplatte mit {\\f2 s}{\\sub 0} = %.2f kN/m² {\\f2 Þ} v{\\sub "
                         "Sd} = %.2f kN/m²",
                         {pressung, w.VEd}) +
                       (pressung > 0.0 && abzug > 0.005
                            ? Druck(" (Bodenpressung innerhalb des Rundschnitts abgezogen: %.2f kN)", {abzug})
                            : Druck(" (keine Bodenpressung abgezogen)")));
        } else if (b == Block::Sia262) {
            // The check deducts σ0 over the area inside the perimeter from the column's force.
            const double flaeche = pressung != 0.0 ? w.bodenAbzug / pressung : 0.0;
            // Here the deducted force is in the record and the area is derived from it: 90 kN at
            // 60 kN/m² gives 1.5 m². Without soil pressure the area is set to 0, which avoids the
            // division. The deduction comes before beta is applied, as the printed formula shows.
            s.Absatz(
                0,
                Druck("Plattentyp = Bodenplatte mit {\\f2 s}{\\sub 0} = %.2f kN/m²", {pressung}) +
                    (std::abs(w.bodenAbzug) > 0.005
                         ? Druck(": Bodenpressung innerhalb des Rundschnitts abgezogen: {\\f2 s}{\\sub "
                                 "0}·A = %.2f kN/m² · %.4f m² = %.2f kN",
                                 {pressung, flaeche, w.bodenAbzug}) +
                               Druck(" {\\f2 Þ} V{\\sub Sd} = {\\f2 b}·(V{\\sub ed}\\~-\\~%.2f kN) = %.2f kN",
                                     {w.bodenAbzug, w.VEd})
                         : Druck(" (keine Bodenpressung abgezogen)")));
        } else if (b == Block::Din1045_1)
            s.Absatz(0, Druck("Plattentyp = Bodenplatte mit {\\f2 s}{\\sub 0} = %.2f kN/m² {\\f2 Þ} V{\\sub "
                              "Sd} = %.2f kN",
                              {pressung, w.VEd}));
    }
    if (!leisten) Nutzhoehen(s, f);

    // Step 5: the critical perimeter.
    const double vProM = std::abs(w.umf) < 1e-6 ? 0.0 : w.VEd / umfM;
    const std::string nutz = Druck(", Nutzhöhe d{\\sub m} = %.2f cm", {dm});
    if (leisten || b == Block::Din1045_1) {
        s.Absatz(0, Druck("krit. Rundschnitt u{\\sub i} = %.2f m {\\f2 Þ} v{\\sub Sd} = %.2f kN/m",
                          {umfM, vProM}) +
                        nutz);
    } else if (b == Block::Sia262) {
        std::string z = Druck("krit. Rundschnitte: u{\\sub i} = %.2f m", {umfM});
        if (!leisten) z += Druck(" {\\f2 Þ} v{\\sub Sd} = %.2f kN/m", {vProM});
        if (w.aussen.u > 0.0) z += Druck(", u{\\sub a} = %.2f m", {w.aussen.u});
        s.Absatz(0, z + nutz);
    } else if (b == Block::Din1045) {
        s.Absatz(
            0, Druck("krit. Rundschnitt u = %.2f m {\\f2 Þ} {\\f2 t}{\\sub r} = %.2f MN/m²", {umfM, w.VEd}) +
                   nutz);
    } else {
        // At the column face the upper limit is checked; the German annex checks it at u1.
        const double v = std::abs(w.umf) < 1e-6 ? 0.0 : (b == Block::Ec2 ? w.vEd1 : w.VEd);
        s.Absatz(0,
                 Druck("krit. Rundschnitt u{\\sub 1} = %.2f m {\\f2 Þ} v{\\sub Sd} = %.2f kN/m²", {umfM, v}) +
                     nutz);
        if (b == Block::Ec2) {
            // Under plain EC2 `VRdmax` is the limit at the column face and so belongs with `vEd0`.
            // Under the German annex the same field holds the limit at u1, which is why this line
            // is printed for plain EC2 only. Equality passes.
            const bool erfuellt = w.vEd0 <= w.VRdmax;
            // A wall's loaded area is no column: its faces the slab surrounds.
            const char* umfang = purn::Wand(f.Fall) ? "Umfang der Lastfläche u{\\sub 0} = %.2f m"
                                                    : "Stützenumfang u{\\sub 0} = %.2f m";
            // The coefficient and nu come from the same helpers by name that the formula text
            // describes. By that formula fck = 30 gives 0.6 · (1 - 30/250) = 0.528.
            s.Absatz(0, Druck(umfang, {w.u0 / 100.0}) +
                            Druck(" {\\f2 Þ} v{\\sub Ed,0} = %.2f kN/m²", {w.vEd0}) +
                            PurnFormat(" %c v{\\sub Rd,max} = ", {Zeichen(w.vEd0, w.VRdmax)}) +
                            Druck("%.1f·{\\f2 n}·f{\\sub cd} = %.2f kN/m² (mit {\\f2 n} = "
                                  "0.6·(1\\~-\\~f{\\sub ck}/250) = "
                                  "%.3f) ",
                                  {ec2::VRdmaxBeiwert(f.BemV), w.VRdmax, ec2::Nu(w.fck)}) +
                            (erfuellt ? Druck("{\\f2 Þ} Nachweis erfüllt")
                                      : Druck("\\b {\\f2 Þ} Nachweis nicht erfüllt")));
        }
    }

    // Step 8 (SIA 262 before the raised reinforcement and the ratio).
    auto grenzwerte = [&] {
        // Rotation and kr are shown for SIA 262 without stud rails only; the two DIN codes take
        // their own branches with or without rails. By the printed formula, ry = 1.0 and d = 0.20
        // give 1/1.35 = 0.741 against 1/1.44 = 0.694, so kr = 0.741. The values printed are the
        // record's, not recomputed.
        if (b == Block::Sia262 && !leisten) {
            // kr from the slab's rotation, each value the check took it from.
            s.Absatz(0,
                     Druck("Rotation: m{\\sub sx} = %.2f, m{\\sub sy} = %.2f kNm/m (Mindestmomente), ",
                           {w.msx, w.msy}) +
                         Druck("m{\\sub Rd,x} = %.2f, m{\\sub Rd,y} = %.2f kNm/m", {w.mRdx, w.mRdy}) +
                         Druck(" {\\f2 Þ} r{\\sub y} = max(0.15·l{\\sub x}·(m{\\sub sx}/m{\\sub Rd,x})^1.5; "
                               "0.15·l{\\sub y}·(m{\\sub sy}/m{\\sub Rd,y})^1.5) = %.3f m",
                               {w.ry}) +
                         Druck(" {\\f2 Þ} k{\\sub r} = max(1/(0.45\\~+\\~0.9·r{\\sub "
                               "y});\\~1/(1\\~+\\~2.2·d)) = %.3f",
                               {w.k}));
            // The record keeps the resistance as a force on the whole perimeter; dividing by its
            // length in m gives the value per metre that the line derives it from.
            const double vR = umfM > 0.0 ? w.VRdct / umfM : 0.0;
            s.Absatz(
                0, Druck("mit {\\f2 t}{\\sub cd} = %.2f MN/m{\\super 2}", {w.tau011}) +
                       Druck(": v{\\sub R} = k{\\sub r}·{\\f2 t}{\\sub cd}·d = %.2f kN/m", {vR}) +
                       Druck(" {\\f2 Þ} Grenzwert V{\\sub R} = v{\\sub R}·u{\\sub i} = %.2f kN", {w.VRdct}) +
                       Druck(" {\\f2 Þ} V{\\sub R,max} = 2·V{\\sub R} = %.2f kN", {w.VRdmax}));
        } else if (b == Block::Din1045) {
            // The two basic stresses are multiplied by 10, the step from kN/cm² to MN/m²: 0.05
            // prints as 0.50. The limits `VRdct` and `VRdmax` are printed as stored. SIA 262 uses
            // the field `tau011` too, but without this factor.
            s.Absatz(0, Druck("mit {\\f2 t}{\\sub 011} = %.2f, {\\f2 t}{\\sub 02} = %.2f MN/m{\\super 2}, "
                              "{\\f2 k}{\\sub 1} = "
                              "%.2f, {\\f2 k}{\\sub 2} = %.2f",
                              {w.tau011 * 10.0, w.tau02 * 10.0, w.kappa1, w.kappa2}) +
                            Druck(" {\\f2 Þ} Grenzwerte {\\f2 t}{\\sub R1} = %.2f MN/m²", {w.VRdct}) +
                            Druck(", {\\f2 t}{\\sub Rmax} = %.2f MN/m²", {w.VRdmax}));
        } else if (b == Block::Din1045_1) {
            s.Absatz(0, Din1045_1Grenzwerte(f, umfM));
        } else if (leisten) {
            s.Absatz(0, Druck("mit f{\\sub ck} = %.2f MN/m{\\super 2}", {w.fck}) +
                            (b == Block::Sia262 ? Druck(", und kr = %.2f", {w.k})
                                                : Druck(", und k = %.2f", {w.k})) +
                            Druck(" {\\f2 Þ} Grenzwerte V{\\sub R,ct} = %.2f kN", {w.VRdct}) +
                            Druck(", V{\\sub Rdmax} = %.2f kN", {w.VRdmax}));
        } else {
            // Eq. 6.47 and its lower bound each with its value, when the check took the larger of them
            // (a foundation's perimeter adds its factor 2d/a and keeps the short form).
            std::string vrdc = Druck(" {\\f2 Þ} Grenzwert v{\\sub Rd,c} = %.2f kN/m²", {w.VRdct});
            // The long form is used only if the larger of the two values really is the limit
            // taken, within a relative tolerance. Example: 620 and 540 with a limit of 620 print
            // both; the same pair with a limit of 800 prints the limit alone, as the two values
            // would not explain it.
            if (w.vRdcFormel > 0.0 && w.vRdcMin > 0.0 &&
                std::abs(std::max(w.vRdcFormel, w.vRdcMin) - w.VRdct) <= 1e-6 * std::max(1.0, w.VRdct))
                vrdc = Druck(": v{\\sub Rd,c} nach (6.47) = %.2f kN/m², v{\\sub min} = %.2f kN/m²",
                             {w.vRdcFormel, w.vRdcMin}) +
                       Druck(" {\\f2 Þ} Grenzwert v{\\sub Rd,c} = %.2f kN/m²", {w.VRdct}) +
                       (w.vRdcMin > w.vRdcFormel ? Druck(" (v{\\sub min} maßgebend)") : std::string());
            std::string z = Druck("mit f{\\sub ck} = %.2f MN/m{\\super 2}", {w.fck}) +
                            Druck(", und k = %.2f", {w.k}) + vrdc;
            if (b != Block::Ec2) {
                // The German annex bounds vEd at u1 by 1.4·vRd,c: with the cap of ρl when the point may
                // raise its steel (the bound of the raised steel), else with the present ratio.
                z += Druck(", v{\\sub Rd,max} = 1.4·v{\\sub Rd,c}({\\f2 r}{\\sub l} = %.2f%%) = %.2f kN/m²",
                           {100.0 * w.rhoVRdmax, w.VRdmax});
                if (w.rhoVRdmax > w.mue + 1e-9)
                    z += Druck(
                        " (mit {\\f2 r}{\\sub l,max}, da die Längsbewehrung bis dahin erhöht werden darf)");
            }
            s.Absatz(0, z);
        }
    };
    // The limits are printed once per block: here for SIA 262 without rails, after the ratio for
    // all other cases. The two conditions are opposites and must stay so, or the line would appear
    // twice or not at all.
    if (b == Block::Sia262 && !leisten) grenzwerte();

    if (!leisten) {
        // Step 6: raised reinforcement.
        if (w.LaengsErhoeht != 0 && (f.IbTyp == 0 || f.IbTyp == 2))
            s.Absatz(
                0,
                Druck("\\b erhöhte Bewehrung: a{\\sub sx,%c} = %.2f   a{\\sub sy,%c} = %.2f cm{\\super 2}/m",
                      {zs, w.asx0, zs, w.asy0}));
        // Step 7: the ratio.
        if (b == Block::Sia262) {
            // For SIA 262 the ratios are stored in percent and printed unscaled, the mean of both
            // directions: 0.90 and 0.80 give 0.85%.
            s.Absatz(
                0,
                Druck(
                    "Bewehrungsgrad {\\f2 r}{\\sub l} = ({\\f2 r}{\\sub xl} + {\\f2 r}{\\sub yl})/2 = %.2f%%",
                    {w.mue}) +
                    PurnFormat(" %c {\\f2 r}{\\sub max} = %.2f%%", {Zeichen(w.mue, w.grmue), w.grmue}) +
                    Druck(" (mit {\\f2 r}{\\sub xl} = %.2f%%", {w.rholx}) +
                    PurnFormat(" {\\f2 r}{\\sub yl} = %.2f%%)", {w.rholy}));
        } else if (b == Block::Din1045) {
            // DIN 1045 also stores its ratio and its limit in percent, so neither is scaled.
            s.Absatz(0, Druck("Bewehrungsgrad {\\f2 m} = %.2f%%", {w.mue}) +
                            PurnFormat(" %c %.2f%%", {Zeichen(w.mue, w.grmue), w.grmue}) +
                            Druck(" = {\\f2 m}{\\sub g}"));
        } else {
            // The cap with its rule: 2 % (EN 1992-1-1, 6.4.4), under the German annex also 0.5·fcd/fyd.
            s.Absatz(0, Druck("Bewehrungsgrad {\\f2 r}{\\sub l} = \\u8730?({\\f2 r}{\\sub xl}·{\\f2 r}{\\sub "
                              "yl}) = %.2f%%",
                              {100.0 * w.mue}) +
                            PurnFormat(" %c {\\f2 r}{\\sub l,max} = %.2f%%",
                                       {Zeichen(100.0 * w.mue, 100.0 * w.grmue), 100.0 * w.grmue}) +
                            (b == Block::Ec2De       ? Druck(" = min(2%%; 0.5·f{\\sub cd}/f{\\sub yd})")
                             : b == Block::Din1045_1 ? Druck(" = min(2%%; 0.40·f{\\sub cd}/f{\\sub yd})")
                                                     : Druck(" (Höchstwert 2%%)")) +
                            Druck(" (mit {\\f2 r}{\\sub xl} = %.2f%%", {100.0 * w.rholx}) +
                            PurnFormat(" {\\f2 r}{\\sub yl} = %.2f%%)", {100.0 * w.rholy}));
        }
    }
    if (!(b == Block::Sia262 && !leisten)) grenzwerte();

    // Steps 9 to 12 by the outcome.
    switch (w.ausgang) {
        case PurnAusgang::OhneBewehrung:
            if (b == Block::Din1045_1 || leisten)
                s.Absatz(0,
                         Druck("\\b **** keine Schubbewehrung nötig, da V{\\sub Sd} < V{\\sub R,ct} ****"));
            else if (b == Block::Sia262)
                s.Absatz(0, Druck("\\b keine Schubbewehrung nötig, da V{\\sub Sd} < V{\\sub R}"));
            else if (b == Block::Din1045)
                s.Absatz(0, Druck("\\b **** keine Schubbewehrung nötig, da {\\f2 t}{\\sub r} <= {\\f2 "
                                  "t}{\\sub R1} ****"));
            else
                s.Absatz(0,
                         Druck("\\b **** keine Schubbewehrung nötig, da v{\\sub Sd} < v{\\sub Rd,c} ****"));
            break;
        // Ends the block: neither the condition on raised steel nor the column head note is
        // printed after this failure.
        case PurnAusgang::ErhoehungReichtNicht:
            s.Absatz(
                0,
                Druck(
                    "\\b **** Erhöhung der Längsbewehrung reicht nicht aus: Nachweis nicht erbracht! ****"));
            return;
        // No steel area is printed without an outer section, but the block goes on to the notes
        // after the switch.
        case PurnAusgang::AussenschnittFehlt:
            s.Absatz(0, Druck("\\b **** Äußerer Rundschnitt nicht gefunden: Nachweis nicht erbracht! ****"));
            break;
        case PurnAusgang::Duebelleisten:
        case PurnAusgang::AnordnungPasstNicht:
            // If the rails have no layout under this code, the case falls through on purpose and
            // is reported as ordinary shear reinforcement.
            if (leisten) {
                Duebelleisten(s, f);
                break;
            }
            [[fallthrough]];
        case PurnAusgang::Schubbewehrung: {
            // A negative row count ends the whole block here, before the reason and the steel
            // area.
            if (w.nw < 0) return;
            if (b == Block::Din1045_1)
                s.Absatz(0, Druck("\\b Schubbewehrung erforderlich, da V{\\sub Sd} > V{\\sub Rd,ct}"));
            else if (b == Block::Sia262)
                s.Absatz(0, Druck("\\b Schubbewehrung erforderlich, da V{\\sub Sd} > V{\\sub R}"));
            else if (b == Block::Din1045)
                s.Absatz(0,
                         Druck("\\b Schubbewehrung erforderlich, da {\\f2 t}{\\sub r} > {\\f2 t}{\\sub R1}"));
            else
                s.Absatz(0, Druck("\\b Schubbewehrung erforderlich, da v{\\sub Sd} > v{\\sub Rd,c}"));
            s.Absatz(
                0,
                (b == Block::Ec2De
                     ? Druck("erf. Schubbewehrung im kritischen Rundschnitt A{\\sub Sw1+2} = %.2f cm{\\super "
                             "2} ",
                             {w.Asw})
                     : Druck(
                           "erf. Schubbewehrung im kritischen Rundschnitt A{\\sub Sw} = %.2f cm{\\super 2} ",
                           {w.Asw})) +
                    SaufText(f.Sauf));
            // SIA 262 needs only the outer section; it has no row spacing and no table of sections
            // in this report.
            if (b == Block::Sia262) {
                s.Absatz(0, Druck("äuß. Schnitt") +
                                Druck(" im Abst. vom Stützenrand %.1f cm :", {w.aussen.a}) +
                                Druck(" Umfang %.2f m", {w.aussen.u}));
                break;
            }
            if (b == Block::Din1045) {
                s.Absatz(0, Druck("Bewehrungsbereich l{\\sub w} = %.2f cm, s{\\sub w} = %.2f cm, %d Reihen",
                                  {w.lw, w.sw, w.nw}));
                s.Absatz(
                    0, Druck("Äuß. Schnitt") + Druck(" im Abst. von %.1f cm vom Stützenrand:", {w.aussen.a}));
                s.Absatz(0, Druck("Umfang = %.2f m. ", {w.aussen.u}));
                break;
            }
            // The minimum ratio stands on the left and the present one on the right, and the
            // comparison character takes them in that order. From here on only DIN 1045-1 and the
            // EC2 family remain, the codes the table of sections is laid out for.
            s.Absatz(
                0,
                Druck("Mindestbewehrung: min {\\f2 r}{\\sub w} = %.2f %c {\\f2 r}{\\sub w} = %.2f %%o",
                      {w.rhow_e, Zeichen(w.rhow_e, w.rhow_v), w.rhow_v}) +
                    Druck("(mit A{\\sub crit} = %.f A{\\sub load} = %.f cm{\\super 2})", {w.Acrit, w.Aload}));
            s.Absatz(0, Druck("Bewehrung in einzelnen Schnitten (l{\\sub w} = %.2f, s{\\sub w} = %.2f cm):",
                              {w.lw, w.sw}));
            Schnitte(s, f);
            s.Absatz(0, Druck("Äuß. Schnitt") +
                            (w.Rkopf2 > 0.0 ? Druck(" im Abst. von %.1f cm vom Mittelpunkt:", {w.aussen.a})
                                            : Druck(" im Abst. von %.1f cm vom Stützenrand:", {w.aussen.a})));
            // Only DIN 1045-1 shows the resistance at the outer section. Its limit per metre is
            // the force `VRdct` divided by the critical perimeter, not by the outer one; a
            // perimeter of zero prints 0.
            if (b == Block::Din1045_1)
                s.Absatz(0, Druck("Umfang = %.2f m, ", {w.aussen.u}) +
                                PurnFormat(" v{\\sub Rd,sy} = %.2f kN/m", {w.aussen.v}) +
                                PurnFormat(" <= v{\\sub Rd,cta} = %.2f kN/m",
                                           {umfM > 0.0 ? w.VRdct / umfM : 0.0}));
            else
                s.Absatz(0, Druck("Umfang = %.2f m. ", {w.aussen.u}));
            break;
        }
        case PurnAusgang::VerlegtReichtNicht:
            s.Absatz(
                0,
                Druck("\\b **** Nachweis nur mit erhöhter Längsbewehrung, mehr als verlegt: Nachweis nicht "
                      "erbracht! ****"));
            // The explanation is plain text from the verdict and must be escaped before it enters
            // the RTF. The return skips the condition on raised steel, which would contradict this
            // failure.
            s.Absatz(0, rtfx::Escape(PurnUrteilLesen(f).mehrAlsVerlegt));
            return;
        // An exceeded limit has no text here. It is printed at the very end, so that the condition
        // and the column head note come before it.
        default:
            break;
    }
    // A pass on raised steel holds only where that steel is laid.
    if (const std::string bedingung = PurnUrteilLesen(f).bedingung; !bedingung.empty())
        s.Absatz(0, "\\b **** " + rtfx::Escape(bedingung) + " ****");
    KopfHinweis(s, f);
    if (w.ausgang == PurnAusgang::GrenzeUeberschritten) {
        // Each branch prints the pair that its code compared, in its own unit: forces for SIA 262,
        // DIN 1045-1 and stud rails, stresses for the others. The rails are tested before DIN 1045
        // because with them its values are forces as well. For the EC2 family `vEdAnU0` tells
        // whether the column face or the critical perimeter exceeded the limit, and so which
        // stress is shown.
        if (b == Block::Sia262)
            s.Absatz(0, Druck("\\b **** Grenztragfähigkeit überschritten, da") +
                            PurnFormat(" V{\\sub Sd} = %.2f > \\b {\\sub Rdmax} = %.2f kN ****",
                                       {w.VEd, w.VRdmax}));
        else if (b == Block::Din1045_1 || leisten)
            s.Absatz(0, Druck("\\b **** Grenztragfähigkeit überschritten, da ") +
                            PurnFormat("V{\\sub Sd} = %.2f kN > V{\\sub Rdmax} = %.2f kN ****",
                                       {w.VEd, w.VRdmax}));
        else if (b == Block::Din1045)
            s.Absatz(0, Druck("\\b **** Grenztragfähigkeit überschritten, da ") +
                            Druck("{\\f2 t}{\\sub r} = %.2f MN/m² > {\\f2 t}{\\sub Rmax} = %.2f MN/m² ****",
                                  {w.VEd, w.VRdmax}));
        else if (w.vEdAnU0)
            s.Absatz(0, Druck("\\b **** Grenztragfähigkeit überschritten, da ") +
                            PurnFormat("v{\\sub Ed,0} = %.2f kN/m² > v{\\sub Rd,max} = %.2f kN/m² ****",
                                       {w.vEd0, w.VRdmax}));
        else
            s.Absatz(0, Druck("\\b **** Grenztragfähigkeit überschritten, da ") +
                            PurnFormat("v{\\sub Sd} = %.2f kN/m² > v{\\sub Rd,max} = %.2f kN/m² ****",
                                       {w.VEd, w.VRdmax}));
    }
}

}  // namespace purn::bericht
