/*
 * Turns a mesh error number into a German message and passes that message through the translation
 * call. A fixed lookup first maps the number to its source text, with several numbers sharing one
 * text in places. The public function then sends the text to TRAMO_Translate and stores the result
 * in the caller's string. A number without a text ends the work early, before any translation, and
 * leaves that string as it was. No state is kept between calls, so the result depends on the
 * number and on what the translation returns.
 */
#include "fem/mesh/mesh_fehlertext.h"

#include "platform/tramo/tramo.h"

namespace fem {

namespace {

// Returns the untranslated text for error number n, or nullptr when there is none. Texts exist for
// 1 to 72 and 100 to 165; zero, negative numbers, 73 to 99 and anything above 165 give nullptr.
// The pointer refers to a string literal, which lives as long as the program, so callers may keep
// it but must not free or modify it.
const char* Quelltext(int n) {
    // Each case returns directly, so only numbers without a label get past the switch. The labels
    // are grouped by text rather than sorted by number, so search for the number itself before
    // adding one: a second label with the same value does not compile.
    switch (n) {
        case 1:
            return "Knoten kann nicht auf Kante erzeugt werden";
        case 2:
            return "Kante kann nicht mit Knoten unterteilt werden";
        case 3:
        // 54 shares the text of 3, which is why it is absent from its numeric place between 53 and
        // 55. In the same way 165 sits with 4 above the other numbers of its range.
        case 54:
            return "Keine Kantenteilung moeglich da Anfangs- und Endknoten Hwert=0.0";
        case 4:
        case 165:
            return "Maximale Knotenanzahl ueberschritten";
        case 5:
            return "Knoten existiert schon";
        case 6:
            return "Die Knotenzahl des Hintergrundnetzes ueberschreitet die maximale Knotenanzahl";
        case 7:
            return "Maximale Kantenanzahl ueberschritten";
        case 8:
            return "Kante existiert schon";
        case 9:
            return "Knoten bei Kante nicht moeglich";
        case 10:
            return "Gleicher Knoten an beiden Endpunkten der Kante-Nr";
        case 11:
            return "Maximale Regionsanzahl ueberschritten";
        case 12:
            return "Region existiert schon";
        case 13:
            return "Maximale Dreieckanzahl ueberschritten";
        case 14:
            return "Die Dreiecksanzahl des Hintergrundnetzes ueberschreitet die maximal Dreiecksanzahl";
        case 15:
            return "Falscher Regionsindex";
        case 16:
            return "Falscher Kantenindex";
        case 17:
            return "Kante mehrmals in der Region";
        case 18:
            return "Kante gehoert zu mehr als 10 Regionen";
        case 19:
            return "Maximale Attributanzahl ueberschritten";
        case 20:
            // The one text with an umlaut in it; the others spell such letters out as ae, oe or
            // ue. Its bytes therefore depend on the encoding in which this source is saved and
            // compiled.
            return "Fläche hat weniger als 3 Knoten oder 3 Kanten";
        case 21:
            return "Kante mit Knoten nicht moeglich";
        case 22:
            return "Kante hat  unzulaessigen b.c.c";
        case 23:
            return " Region besteht nur zu wenig Kanten";
        case 24:
            return "Kante in Region nicht korrekt";
        case 25:
            return " Kante gehoert zu keiner Region";
        case 26:
            return "Kantenfolge ist nicht im Gegenuhrzeigersinn definiert";
        case 27:
            return "Kanten ueberschneiden sich";
        case 28:
            return "Region wird nicht durch einen geschlossenen Polygonzug beschrieben";
        case 29:
            return "Da die Geometrie schon dreieckszerlegt ist wird nur die letzte Region Region "
                   "trianguliert";
        case 30:
            return " Verkettungslisten sind nicht korrekt";
        case 31:
            return "Maximale Anzahl an Regionskanten wird ueberschritten";
        case 32:
            return "Region besteht aus 4 Kanten, kann aber nicht in 2 Dreiecke geteilt werden";
        case 33:
            return "In Region ist kein Dreieck absplittbar";
        case 34:
            return "Dreieck hat zwei parallele Seiten";
        case 35:
            return "Dreieck hat eine Kante mit der Laenge=0.0";
        case 36:
            return "Fehler beim Zuordnen der lokalen Hwerte";
        case 37:
            return "Knoten hat Hwert=0.0";
        case 38:
            return "Abstand zwischen Knoten ist <= 0.0";
        case 39:
            return "Fehlerhafte Benutzereingabe";
        case 40:
            return "Maximale Anzahl an Hilfspunkten pro Kante wurde ueberschritten";
        case 41:
            return "Fehlerhafte Benutzereingabe Eingabedatei";
        case 42:
            return "Fehlerhafte Benutzereingabe der Anzahl der Relaxationen";
        case 43:
            return "Dreieck- ist mit einem Nachbardreieck ueber mehr als 2 Knoten verbunden";
        case 44:
            return "Ueberlauf der sl_** Felder";
        case 45:
            return "Angegebenes File kann nicht geoeffnet werden";
        case 46:
            return "Noch keine Region definiert";
        case 47:
            return "Falscher Kennbuchstabe in Eingabezeile";
        case 48:
            return "Maximale Viereckanzahl ueberschritten";
        case 49:
            return "Maximale Kantenanzahl je Knoten ueberschritten";
        case 50:
            return "Maximale Elementkantenlaenge zu gross gewaehlt";
        case 51:
            return "  ('Fehler Nummer 51";
        case 52:
            return "alscher Kantenindex";
        case 53:
            return "Kante ist nicht in der Region";
        case 55:
            return "Kante gehort zu mehr als 10 Regionen";
        case 56:
            return "Regionszugehoerigkeit bei Kante inkonsistent";
        case 57:
            return "Fehler beim Umbenennen der TRI- in die OLD-Datei";
        case 58:
            // The 300 is part of the literal, as are the 1.5 and the 3 in the next two texts.
            // Nothing is formatted in, because the lookup receives only the error number, so these
            // figures do not follow any value used elsewhere.
            return "Elementzahl im unzulaessigen Bereich! gewaehlt: 300 Elemente";
        case 59:
            return "MR-Faktor nicht im zulaessigen Bereich! gewaehlt : MR=1.5";
        case 60:
            return "Anzahl der Relaxationen nicht im zulaessigen Bereich! gewaehlt: RE_NR=3";
        case 61:
            return "H-Werte des Hintergrundnetzes sind inkonsistent";
        case 62:
            return "Die Flaeche des Hintergrundnetzes ist <=0";
        case 63:
            return " Feldueberlauf des Hilfsfeldes";
        case 64:
            return "Element weist einen unzulaessigen Winkel auf";
        case 65:
            return "Knotenabstandswerte =0.0 => Gleiche Netzdichte wie Ausgangsnetz";
        case 66:
            return "Kante-Nr soll trotz P.O.E.-Parameter unterteilt werden";
        case 67:
            return "Feldueberlauf bei Adressberechnung der Speicherbereiche";
        case 68:
            return "Kreiskante hat keinen eindeutigen Radius";
        case 69:
            return "Kreiskante hat keinen eindeutigen Mittelpunkt";
        case 70:
            return "Kreiskante hat falschen Mittelpunkt";
        case 71:
            return "Fehler beim Aufbau der Dreieckskombinationen";
        case 72:
            return "Maximale Elementanzahl ueberschritten";
        // The labels jump from 72 to 100. A number in between, such as 80, takes the default
        // branch, misses the range test after the switch and ends as nullptr.
        case 100:
            return "Fehler Nummer 100";
        case 101:
            return "Fehlerhafter Datensatz 030 im Netzgenerator";
        case 102:
            return "Fehlerhafter Datensatz 031 im Netzgenerator";
        case 103:
            return "Fehlerhafter Datensatz 032 im Netzgenerator";
        case 104:
            return "Fehlerhafter Datensatz 020 im Netzgenerator";
        // Eleven scattered numbers share this text. They interleave with the coordinate
        // transformation group further down: 141 to 144 belong here, 145 to 149 there, 150 to 153
        // here, 154 to 156 there, and 157 here again.
        case 105:
        case 106:
        case 141:
        case 142:
        case 143:
        case 144:
        case 150:
        case 151:
        case 152:
        case 153:
        case 157:
            return "Fehler bei Geometriefunktion: Region";
        case 107:
            return "Fehler bei Geometriefunktion: Neuer Knoten nicht moeglich";
        case 108:
        case 115:
        case 116:
            // Differs from the text of 107 only by a second blank before "nicht". The two are
            // distinct strings for the translation call, so merging the cases would change what is
            // passed to it for one of them.
            return "Fehler bei Geometriefunktion: Neuer Knoten  nicht moeglich";
        case 109:
        case 110:
            return "Fehler bei Geometriefunktion: Achse Knoten";
        case 111:
            return "Fehler bei Geometriefunktion: Neuer Knoten bei auf Achse nicht moeglich";
        case 112:
            return "Fehler bei Geometriefunktion: Achse-Nr.: 31 ist nicht definiert";
        case 113:
            return "Fehler bei Stuetzenmakro: Region zu nah an Randkante";
        case 114:
            return "Fehler bei Stuetzenmakro: Region zu nah an Stuetze";
        case 117:
            return "Feldueberlauf beim Aufbau der Kantendatenstruktur";
        case 132:
        case 133:
        case 134:
            // This text ends in a blank, unlike the one for 135 and its group, so the two groups
            // have separate returns.
            return "Fehler bei Koordinatentransformation ";
        case 135:
        case 138:
        case 139:
        case 140:
        case 145:
        case 146:
        case 147:
        case 148:
        case 149:
        case 154:
        case 155:
        case 156:
            return "Fehler bei Koordinatentransformation";
        case 136:
            return "Fehler bei Geometriefunktion";
        case 137:
            return "Fehler bei Koordinatentransformation fuer Mittelpunkt zwischen Knoten";
        case 158:
            return "Kein Hintergrundnetz vorhanden";
        case 159:
            return "Fehler beim Aufbau des quataeren Baumes";
        case 160:
            return "Unzulaessiger Knoten des quartaeren Baumes";
        case 161:
            return "Fehler beim Suchen des Dreieckelementes im quartaeren Baum";
        case 162:
            return "Kein Quadrant fuer Anfang- und Endvertex gefunden";
        case 163:
            return "Kein Quadrant im Suchbaum gefunden";
        case 164:
            return "Kein Element gefunden";
        // Leaves the switch instead of returning, so that the range test below still sees the
        // number.
        default:
            break;
    }
    // Covers fourteen consecutive numbers with one test in place of fourteen labels; both bounds
    // are included. For example, 118 and 131 get this text, while 117 and 132 have already
    // returned from the switch. A label added above for a number in this range would take
    // precedence, since the switch runs first.
    if (n >= 118 && n <= 131) return "Knoten in RegionFehler bei Koordinatentransformation";
    return nullptr;
}

}  // namespace

// Replaces text with the translated message for nummer. For a number without a message text keeps
// its previous content and nothing reports this, so a caller that reuses one string should clear
// it beforehand, or it may show the message of an earlier error.
void GetMeshErrorText(int nummer, std::string& text) {
    // The null test keeps a missing text away from both the translation call and the assignment.
    // The first three arguments are the same for every message; only quelle varies, so the exact
    // wording of the literals above, blanks included, is what distinguishes one request from
    // another.
    if (const char* quelle = Quelltext(nummer))
        text = TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", "CKelfCalc", quelle);
}

}  // namespace fem
