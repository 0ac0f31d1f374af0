/*
 * Prints the German help of kelf: a general overview, or the full description of one command. The
 * texts are constants, and a table pairs command names with them; HatHilfe and ZeigeHilfe both
 * search that table, so a name known to one is known to the other. ZeigeHilfe writes a text
 * unchanged, except where it holds a placeholder, which is replaced by rows built from
 * kKomponenten. A name that is not in the table leads to the general overview. The functions share
 * no changing state and can be called in any order.
 */
#include "tools/kelf/hilfe.h"

#include <array>
#include <iomanip>
#include <string>
#include <utility>

#include "tools/kelf/komponenten.h"

namespace kelf {

namespace {

// The fallback of ZeigeHilfe, printed when no table entry matches. The list of commands is written
// by hand and not derived from kBefehle, so a new command needs a line here as well as an entry
// there. The raw string needs its TXT delimiter: the --verbose example contains a closing
// parenthesis directly followed by a quote, which would end a raw string without a delimiter.
// Backslashes, as in the settings path, stand for themselves and must not be doubled.
constexpr std::string_view kUebersicht =
    R"TXT(kelf - Bemessung von Stahlbetonplatten nach der Methode der finiten Elemente

Aufruf: kelf BEFEHL DATEI.qxx [OPTIONEN]
        kelf BEFEHL --help       die vollständige Beschreibung eines Befehls
        kelf --help              diese Übersicht

Befehle:
  describe      zeigt den Kopf einer Position (Programm, Version, Teile)
  calc          berechnet die Position (Netz, Lösung, Bemessung) und speichert sie mit den Ergebnissen
  combinations  erzeugt die Lastkombinationen der Position aus ihren Einwirkungen und speichert sie
  draw          zeichnet System, Lasten, Netz, Ergebnisse oder 3D-Ansicht als PNG, SVG oder PDF
  report        schreibt den Bericht der Position als RTF (und PDF)
  punch         führt den Durchstanznachweis aller Durchstanzpunkte
  checks        führt alle gespeicherten Nachweise mit den aktuellen Ergebnissen neu und speichert sie
  wemo          rechnet das Berechnungsdokument der Position nach (und druckt es)
  input         bearbeitet die Position im Eingabedialog nach einem Skript
  edit          öffnet die Position im Eingabedialog auf dem Bildschirm

Für jeden Befehl:
  --verbose     schreibt jedes Meldungsfenster mit seiner Antwort auf die Standardfehlerausgabe
                ("[Titel] Text (-> Antwort)"); ohne --verbose nur seinen Text, einmal
  --help, -h    die Beschreibung des Befehls auf der Standardausgabe

Ausgänge: 0 erledigt, 1 fehlgeschlagen (Grund auf der Standardfehlerausgabe), 2 falscher Aufruf;
weitere bei describe, calc, draw, report, punch, checks und input (siehe dort).
Die Materialdatenbanken liegen in data/ neben dem Programm (oder in $KELF_DATA_DIR); die
Modulbibliothek libkelf.so neben dem Programm (oder in $KELF_MODULE).
Die Einstellungen liegen in registry-user.xml ($KELF_CONFIG_HOME, sonst ~/.config/vomo). Ob
Kapitel 0 das Rechendokument zeigt (und der Bericht es druckt), sagt dort "bWemo" unter
software\Vomo\Morv2005, als Text oder Zahl: 0 aus, 1 an (kelf edit --rechendokument an|aus
schreibt es). Jeder andere Wert wird mit Datei und Wert genannt, und jeder Befehl endet mit 1,
ohne etwas zu lesen oder zu schreiben.
)TXT";

// The text separates an unreadable file (1) from a file that was read but holds values outside
// their range (3). A script that treats each nonzero code as "not readable" would therefore
// misjudge the second case, where the header and the parts have still been shown.
constexpr std::string_view kDescribe = R"TXT(Aufruf: kelf describe DATEI.qxx

Zeigt Datei, Programm, Modul, Version und die Teile der obersten Ebene einer Position
(mit ihrer Anzahl) und jeden Wert außerhalb seines Bereichs ("Ungültig:"). Ändert nichts.

Ausgänge: 0 gelesen, 1 keine lesbare Datei, 2 falscher Aufruf, 3 gelesen, aber Werte
  außerhalb ihres Bereichs.
)TXT";

// The order of the exit codes is not numeric: 3 wins over 5, and 5 over 4. A run without load
// combinations that also leaves nodes undesigned ends with 5, and an invalid load case on top of
// that makes it 3. Code 1 covers two outcomes that the text keeps apart: a calculation that fails
// on the way leaves the old results in the file, while a failed save discards the new ones and
// drops the design summary. Keep the order in step with the last line of the text.
constexpr std::string_view kCalc = R"TXT(Aufruf: kelf calc DATEI.qxx [--verbose]

Berechnet die Position: Netz, Lösung aller Lastfälle und Lastkombinationen, Bettung,
Balken, Bemessung in jedem Knoten nach der Norm der Position. Speichert die Position mit
den Ergebnissen und schreibt eine Zusammenfassung auf die Standardausgabe:
  Knoten, Elemente, Lastfälle   Größe des Netzes und Zahl der Lastfälle
  Status                        Ergebnis der Berechnung
  Zeiten                        Netz, Aufbau, Lösung, Bemessung, Speichern in s
  Bemessung                     bemessen auf Lastkombinationen oder auf Lastfällen, die
                                maßgebende Kombination, nicht bemessene Knoten und die größte
                                erforderliche Biegebewehrung je Lage und Richtung (cm²/m,
                                mit Knoten und Fall)
Warnungen, die das Ergebnis betreffen (keine Lastkombinationen: Bemessung auf den
unkombinierten Lastfällen; nicht bemessene Knoten), stehen einmal als "Warnung:" da.

Mit --verbose stehen die Meldungsfenster mit ihren Antworten auf der Standardfehlerausgabe,
und eine Position mit Zugfedern oder drillweicher Platte (Lager nur auf Druck) nennt unter
"Durchläufe:" je Lastfall und Lastkollektiv die Durchläufe der Lagerung am verdichteten
System, die Lösungen des ganzen Systems und ob der Fall konvergiert ist:
    Lastfall 1: 40 verdichtet, 2 am ganzen System, konvergiert

Eine Datei, die keine gültige Position ist, wird mit dem Grund abgewiesen und bleibt
unverändert; ebenso bleibt die Datei Byte für Byte, wie sie war (mit ihren bisherigen
Ergebnissen), wenn die Berechnung unterwegs scheitert (Netz, System instabil, Lastfall
ohne Lasten, Speicher). Kann die berechnete Position nicht gespeichert werden (Platte voll,
Datei schreibgeschützt), sind ihre Ergebnisse verworfen: "Status:" sagt es, und die
Zusammenfassung nennt keine "Bemessung:" (Ausgang 1).

Lastkombinationen, die nach der Regel einer anderen Norm gebildet sind als der Norm der Platte
(die Norm wurde danach umgestellt), werden nicht bemessen: die Berechnung weist die Position ab
(Ausgang 1, Datei unverändert) und nennt kelf combinations, das sie neu bildet. Einer gebetteten
Platte, deren Kombinationen nur die der Bettung fehlen ("GZ 2", "STR,GEO 1"), bildet die
Berechnung sie wie der Eingabedialog und sagt es.

Ausgänge: 0 berechnet und gespeichert, 1 fehlgeschlagen (nichts gespeichert), 2 falscher Aufruf,
  3 berechnet und gespeichert, aber einige Lastfälle sind ungültig (genannt),
  4 berechnet und gespeichert, aber einige Knoten sind nicht bemessen (1000 cm²/m),
  5 berechnet und gespeichert, aber die Lastfälle sind Einwirkungen zugeordnet und die Position
    hat keine Lastkombinationen: bemessen auf den charakteristischen Lastfällen ohne Kombination
    ("Lastkombinationen: keine" in der Zusammenfassung; kelf combinations bildet sie).
  Treffen mehrere zu, gilt 3 vor 5 vor 4.
)TXT";

// The 63 variants are the non-empty selections out of six load cases, 2^6 - 1; a seventh would
// give 127. This multiplies quickly against the limit of 2000: one action with six load cases that
// occurs in 31 combinations gives 31 * 63 = 1953 variants, in 32 combinations already 2016.
// Whoever changes one of the two limits has to adjust the figures in this text by hand, as nothing
// here computes them.
constexpr std::string_view kCombinations = R"TXT(Aufruf: kelf combinations DATEI.qxx [--verbose]

Erzeugt die Lastkombinationen der Position nach der Kombinationsnorm ihrer Bemessungsnorm
(EN 1990, DIN 1055-100, SIA 260) aus den Einwirkungen, denen ihre Lastfälle zugeordnet sind
(Element "Einwirkungen" der Position, siehe docs/position-format.md), übernimmt sie in die
Position und speichert sie. Schreibt die Kombinationen mit ihren Formeln auf die
Standardausgabe. Einer gebetteten Platte bildet es auch die Kombinationen der Bettung ("GZ 2"
oder "STR,GEO 1", wie im Kapitel Bettung gewählt), wie der Eingabedialog. Ohne zugeordnete Lastfälle, mit von Hand geänderten Kombinationen oder wenn
die Erzeugung scheitert, bleibt die Datei unverändert.

Feldweise Aufteilung: eine veränderliche Einwirkung mit mehreren Lastfällen (etwa der Nutzlast
je Feld), bei der "Last nicht feldweise aufteilen" (einwNichtAufteilen) nicht gesetzt ist, wirkt
in jeder Kombination, die sie enthält, in Varianten: jede Auswahl ihrer Lastfälle (bei sechs
Lastfällen 63). Eine Einwirkung mit mehr als sechs Lastfällen wird abgelehnt (Ausgang 1, Datei
unverändert): ihre Felder zu höchstens sechs Lastfällen zusammenfassen oder "Last nicht feldweise
aufteilen" setzen. Die Zusammenfassung nennt die aufgeteilten Einwirkungen und wie viele
Kombinationen die Aufteilung hinzugefügt hat; mehr als 2000 Kombinationen werden abgelehnt.

Ausgänge: 0 erzeugt und gespeichert, 1 fehlgeschlagen, 2 falscher Aufruf.
)TXT";

// The one text with a placeholder. ZeigeHilfe replaces @KOMPONENTEN@ by the component rows, so a
// new component needs no edit here. The placeholder has to stay at the end of its line, because
// the search includes the line break; with a blank behind it, it would not be found and would be
// printed as it stands. Just the first occurrence is replaced. The blank line after it separates
// the table from the exit codes.
constexpr std::string_view kDraw =
    R"TXT(Aufruf: kelf draw DATEI.qxx --view system|loads|mesh|3d --out BILD.png|.svg|.pdf
        kelf draw DATEI.qxx --view result|3d --component NAME [--case N | --combination K |
                  --extremum cases|combinations] [--type areas|lines|raster]
                  [--check laying|zero|deflection] [--section NR] [--legend LEGENDE.png]
                  --out BILD.png|.svg|.pdf

Zeichnet eine Ansicht der Position (1200 x 900 Punkte); das Format folgt der Endung.

Ansichten (--view):
  system        das System in 2D: Platten, Löcher, Linien, Punkte, Auflager, Balken
  loads         das System mit den Lasten (Pfeile und Werte)
  mesh          das Finite-Elemente-Netz (nur berechnet)
  result        eine Ergebniskomponente der gespeicherten Ergebnisse (nur berechnet)
  3d            das System in 3D, mit --component die Ergebnisfläche darüber

Optionen:
  --out BILD          das Bild (.png, .svg oder .pdf), anzugeben
  --component NAME    die Ergebniskomponente (Tabelle unten; auch ihre Nummer)
  --case N            Lastfall N (ohne Angabe: Lastfall 1)
  --combination K     Lastkombination K (1 bis zur Zahl der Kombinationen)
  --extremum cases    Extremum über die Lastfälle; combinations: über die Kombinationen
  --type T            areas Farbflächen (Vorgabe), lines Isolinien, raster Zahlenraster
  --check C           Nachweisansicht: laying Verlegebereiche, zero Nulllinien,
                      deflection Verformungsnachweis
  --section NR        das Diagramm der Schnittlinie NR (ab 1) statt der Fläche
  --legend DATEI      die Legende der Farbskala als eigenes Bild
Jede Option gilt einmal; Bild und Legende sind nie die Position selbst (unter keinem ihrer
Namen) und nie dieselbe Datei.

Ergebniskomponenten (--component, Name oder Nummer):
@KOMPONENTEN@

Ausgänge: 0 gezeichnet, 1 nicht lesbar, Werte außerhalb ihres Bereichs, nicht berechnet,
  Fall fehlt, Fall von der Berechnung ungültig gelassen (ohne Ergebnisse) oder Bild nicht
  schreibbar (ein früheres Bild bleibt dann, wie es war),
  2 falscher Aufruf (auch ein Bild oder eine Legende, die die Position wäre; sie bleibt
  unverändert), 3 Ergebnis- oder Netzbild, aber die Eingabe wurde nach der Berechnung
  geändert (neu berechnen).
)TXT";

// The time limit for the PDF adds up. A report with 10000 table rows, 60 pictures and 8 MB gets
// 180 s + 200 s + 6 s + 3 * 12 s = 422 s, about seven minutes. Among the exit codes 6 comes first,
// since the PDF is then absent although the RTF is written; after it the smaller number wins, 3
// before 4 before 5. The reasons behind the codes that lose are still named on the error output,
// so the code alone does not tell the whole result.
constexpr std::string_view kReport =
    R"TXT(Aufruf: kelf report DATEI.qxx [--out BERICHT.rtf] [--pdf] [--all | --all-nodes]

Schreibt den Bericht der Position als RTF; liest die Position nur.
  --out BERICHT.rtf   der Bericht (Vorgabe: DATEI.rtf neben der Position); nie die Position
                      selbst, unter keinem ihrer Namen (eine Position DATEI.rtf braucht --out)
  --pdf               zusätzlich als PDF über LibreOffice (ohne LibreOffice: nur RTF,
                      mit einem Hinweis); das Zeitlimit wächst mit dem Bericht (3 min,
                      dazu 20 ms je Tabellenzeile, 0,1 s je Bild, 12 s je MB über 5 MB)
  --all               jedes Kapitel; sonst die Ausgabeauswahl der Position. Über 5000
                      Knoten, oder wenn die Tabellen aller Knotenwerte mehr als 50000
                      Zeilen hätten, zeigen die Knotentabellen die Ausgabepunkte oder
                      die größten und kleinsten Werte jeder Platte und der Rissnachweis
                      die Werte je Verlegebereich (eine Zeile sagt es); Bilder
                      einzelner Lastkollektive nur in 2D und für die Bemessung
  --all-nodes         wie --all, mit allen Knotenwerten bei jeder Größe und allen
                      Bildern (die PDF-Wandlung kann dann eine Stunde und länger dauern)
Vorweg der Vortext der Position, neu ausgewertet: das Rechendokument, wenn Kapitel 0 es zeigt
(Einstellung von kelf edit --rechendokument an), sonst die Variablendefinitionen.
Kapitel: Systemdaten (Punkte, Linien, Platten, Materialien, Auflager, Balken, Lasten,
Lastkombinationen, Bilder), Schnittgrößen, Auflagerkräfte und -reaktionen, Bewehrung,
Nachweise (Rissbreite, Verformung, Robustheit), Bettung, Durchstanzen, Balken.
Ohne Ausgabeauswahl in der Position gilt die Vorlage "optimal". "minimal" und "optimal"
drucken die maßgebenden Werte je Platte, je Verlegebereich und je Nachweis; Tabellen aller
Knotenwerte, auch der Rissnachweis je Knoten, nur mit "maximal", --all oder einem gewählten
Kapitel.
Schreibt die Pfade auf die Standardausgabe ("Bericht: ...", "PDF: ..."), den Fortschritt
(jedes Kapitel, die PDF-Wandlung alle 15 s) auf die Fehlerausgabe.

Ausgänge: 0 geschrieben, 1 fehlgeschlagen (was nicht ganz geschrieben werden kann, ersetzt
  nichts: ein früherer Bericht oder ein früheres PDF bleibt, wie es war; auch eine Position,
  die kelf calc wegen eines ungültigen Werts abweist: jeder wird genannt; ein Rechendokument,
  das nicht gelesen werden kann; ein Vortext, der nicht ganz gedruckt werden kann: eine
  Formelzeile ohne Zahl, ein Skript, das scheitert, eine Abbildung ohne ihr Bild, ein voller
  temporärer Ordner, jeweils mit Ort und Grund genannt; eine nicht lesbare Berichtsvorlage ist
  nur ein Hinweis), 2 falscher Aufruf
  (auch ein Bericht oder PDF, der die Position wäre; sie bleibt unverändert),
  3 geschrieben ohne die Ergebniskapitel, da die Position nicht berechnet ist oder ihre
    Ergebnisse nicht zur Eingabe gehören (dann immer, auch ohne Ergebniskapitel in der Auswahl),
    oder ohne Durchstanzpunkte oder Balken, deren Werte aus nicht mehr gültigen Ergebnissen stammen,
    oder ohne Nachweise, die die Auswahl verlangt, die aber eine neue Berechnung gelöscht hat,
    oder mit Lastfällen oder Lastkollektiven, die die Berechnung ungültig ließ (ohne Ergebnisse;
    die erste Seite und die Bemessungsgrundlagen nennen sie) (der Grund steht im Bericht und in
    der letzten Zeile auf der Fehlerausgabe),
  4 geschrieben, aber Knoten sind nicht bemessen (wie bei calc: Biegung, vEd > vRd,max, Bügel
    in einer Platte unter der Mindestdicke der Norm): die erste Seite, die Bemessungsgrundlagen
    und die Fehlerausgabe nennen sie, die Tabellen zeigen "n. b." oder "n. z."; trifft auch 3
    zu, gilt 3,
  5 geschrieben, aber ein Nachweis ist nicht erfüllt (Verformung, Rissbreite, Robustheits-
    bewehrung über der verlegten, Durchstanzen, eine Balkenbemessung, die an Stellen fehlschlug)
    oder für eine Platte nicht geführt (Verformung
    ohne geschlossene Momentennullinie): die erste Seite und die Fehlerausgabe nennen jeden,
    auch einen Durchstanzpunkt, der nicht zur Ausgabe gewählt ist; trifft auch 3 oder 4 zu,
    gilt diese.
  6 der Bericht ist als RTF geschrieben, das PDF aber nicht (LibreOffice brach ab oder
    überschritt das Zeitlimit): die Fehlerausgabe nennt den Grund und den Pfad des RTF; ein PDF
    eines früheren Berichts unter dem Namen wird gelöscht; gilt vor 3, 4 und 5, deren Gründe
    die Fehlerausgabe ebenso nennt.
)TXT";

// Here the smaller exit code wins, unlike in kCalc, where 5 comes before 4: undesigned nodes
// together with a failed check give 4. The verdict describes the stored results and not the work
// done in this run, which is why a second call reports the same. Punching points count towards the
// verdict but their results are not saved, so the wording about them has to agree with kPunch.
constexpr std::string_view kChecks = R"TXT(Aufruf: kelf checks DATEI.qxx

Führt jeden Nachweis, den die Position hält, mit ihren aktuellen Ergebnissen neu und speichert
sie: den Rissnachweis der Verlegebereiche mit den gewählten Stäben (für das Lastkollektiv, für das
er zuletzt geführt wurde, sonst für das Extremum der Lastkollektive), den Verformungsnachweis mit
seiner Anforderung und die Robustheitsbewehrung. Eine Berechnung markiert sie als mit den neuen
Ergebnissen nicht geführt; dies ist der eine Schritt, der sie neu führt (im Eingabedialog die
Schaltfläche "Alle Nachweise neu führen" im Kapitel Nachweise). Schreibt die neu geführten Nachweise
auf die Standardausgabe, jeden nicht erfüllten auf die Fehlerausgabe. Das Urteil ist das der
gespeicherten Ergebnisse, gleich ob etwas neu geführt wurde: ein zweiter Aufruf gibt dasselbe.
Die Durchstanzpunkte gehen in das Urteil ein, wie kelf punch sie nachweist ("Durchstanznachweis
geführt: 2 von 2 Punkten"; ihre Ergebnisse werden nicht gespeichert).

Ausgänge (wie bei report): 0 alle geführt und erfüllt (oder keine gespeichert) und alle Knoten
  bemessen, 1 fehlgeschlagen (nichts gespeichert), 2 falscher Aufruf, 3 keine Ergebnisse, die zur
  Eingabe gehören (nicht berechnet oder danach geändert; nichts wird geführt, die Datei bleibt, wie
  sie war), ein gespeicherter Nachweis oder ein Durchstanzpunkt konnte nicht geführt werden, ein
  Balken ist zu Ergebnissen einer früheren Eingabe bemessen (wie im Bericht) oder
  die Berechnung ließ Lastfälle oder Lastkollektive ungültig (wie bei calc), 4 Knoten sind nicht
  bemessen (wie bei calc; jeder genannt), 5 ein Nachweis ist nicht erfüllt (jeder genannt);
  trifft mehreres zu, gilt die kleinere Zahl (3 vor 4 vor 5).
)TXT";

// This command leaves the position as it is, whereas kChecks describes one that saves. Code 1 and
// the outdated-input case of code 3 apply before a point is checked, so there is no partial result
// then; the other case of code 3, invalid input of some points, concerns single points.
constexpr std::string_view kPunch = R"TXT(Aufruf: kelf punch DATEI.qxx

Führt den Durchstanznachweis jedes Durchstanzpunkts der Position (angelegt im Kapitel
Durchstanzen, mit den Lasten aus den Ergebnissen) und schreibt je Punkt das Ergebnis, die
Meldungen, die Norm ("Norm: ...") und den Ergebnistext auf die Standardausgabe. Jeder Punkt
wird nach der Norm der Platte nachgewiesen; ein Punkt, der unter einer anderen gespeichert ist,
wird genannt. Ändert die Position nicht.

Ausgänge: 0 jeder Punkt erfüllt, 1 nicht lesbar oder ein Achsabstand der äußeren Lage unter
  cnom + Ø/2 der Expositionsklassen (kein Punkt wird geprüft), 2 falscher Aufruf,
  3 einige Punkte haben ungültige Eingaben (z. B. keine Lasten) oder die Eingabe wurde nach der
  Berechnung geändert (kein Punkt wird geprüft), 5 ein Nachweis ist nicht erfüllt.
)TXT";

// Code 3 differs from code 1 in what has happened to the file: the recalculated document has been
// saved with its faulty lines marked, and just the printing is left out. DATEI.rtf is ruled out as
// a target because kReport names it as the default path of the report; if that default changes,
// this text has to follow. An unchanged document leaves the file untouched, which keeps its
// results valid.
constexpr std::string_view kWemo = R"TXT(Aufruf: kelf wemo DATEI.qxx [--print DOKUMENT.rtf]

Rechnet das Berechnungsdokument (Vortext) der Position nach, mit den Wertübernahmen aus
anderen Positionen, und speichert es. Schreibt die Befehle ("Befehl:"), die Hinweise
("Hinweis:") und die übernommenen Werte ("Übernommen:") auf die Standardausgabe.
Ändert sich nichts, bleibt die Datei unverändert (und ihre Ergebnisse gültig); eine
Änderung wird gemeldet, ebenso, dass die Ergebnisse danach nicht mehr zur Eingabe passen.
  --print DOKUMENT.rtf   druckt das nachgerechnete Dokument in diese Datei (der Name endet auf
                         .rtf; der Bericht der Position, DATEI.rtf, und die Position selbst
                         werden nie überschrieben) und
                         nennt die geschriebene Datei ("Dokument:")

Ein Skript des Dokuments, das fehlschlägt (ein Aufruf, den die Sandbox ablehnt, wie
CreateObject, Shell oder Open ... For Output, eine endlose Schleife oder Rekursion), wird mit
Zeile und Grund genannt ("Skriptfehler"); das Dokument wird dann nicht gedruckt, ebenso wenig
mit einer Formelzeile, die keine Zahl ergibt (mit ihrem Text und Grund genannt), wie der Bericht.

Ausgänge: 0 erledigt, 1 fehlgeschlagen, 2 falscher Aufruf, 3 ein Skript des Dokuments ist
  fehlgeschlagen oder, mit --print, eine Formelzeile ergibt keine Zahl (das nachgerechnete
  Dokument ist gespeichert, seine betroffenen Zeilen sind markiert, gedruckt wird nichts).
)TXT";

// A script has to end with ok or cancel. The lines "tab 1" and "ok" save and give 0; "tab 1" alone
// gives 4 and saves nothing; a further line after "ok" gives 1 and also saves nothing. Code 0
// covers cancel too, so it does not prove that something was saved. The tree and menu paths
// contain single backslashes, which an ordinary string literal would read as escapes. The option
// --rechendokument lasts for one run here, while in kEdit it is remembered.
constexpr std::string_view kInput =
    R"TXT(Aufruf: kelf input DATEI.qxx --script SKRIPT [--rechendokument an|aus] [--wait] [--verbose]

Öffnet die Position im Eingabedialog (ohne Bildschirm), führt das Skript Zeile für Zeile
aus und speichert bei "ok". Leere Zeilen und Zeilen mit # am Anfang zählen nicht; eine
Byte-Order-Mark (UTF-8) am Anfang wird übergangen. Eine Zeile mit einem NUL-Zeichen und jede
Zeile nach "ok" oder "cancel" lassen das Skript fehlschlagen (Ausgang 1, nichts gespeichert).
  tab N                 Kapitel N: 0 Vortext, 1 Steuerwerte, 2 System, 3 Auflager und Balken,
                        4 Bettung, 5 Belastung, 6 Ergebnisse, 7 Nachweise, 8 Durchstanzen,
                        9 Ausgabe
  set ID TEXT           TEXT in das Steuerelement ID tippen (Dezimalkomma erlaubt); in einer
                        Liste den Eintrag TEXT wählen
  select ID TEXT        in Liste oder Kombinationsfeld ID den Eintrag wählen: nach Text, nach
                        dem Anfang des Texts (eindeutig) oder nach Index ab 0; eine
                        Mehrfachauswahl nimmt ihn hinzu
  tree ID PFAD          in der Baumansicht ID den Eintrag PFAD wählen ("Lastkollektive\LK [1]")
  press ID              Schaltfläche ID klicken
  check ID PFAD         das Kästchen des Eintrags PFAD im Baum ID klicken (Ausgabeauswahl, 14233)
  editor type TEXT      TEXT im Berechnungsdokument (Kapitel 0, Einstellung "bWemo") tippen
  editor key NAME       Taste im Editor: F5 rechnet, F9 Formeltext, Shift+F5, Alt+F3, Alt+M, ...
  editor command ID     Befehl der Werkzeugleisten des Editors (11503 fett ... 11544 rechnen)
  editor select TEXT    das erste TEXT auswählen ("*" alles, "^" Anfang, "$" Ende)
  editor menu EINTRAG   Kontextmenü des Editors nach Befehl oder Pfad ("Formatierung\Fett")
  cell ID R C [TEXT]    Zelle (R, C) der Tabelle ID: Listeneintrag TEXT wählen, Kästchen setzen
                        (0 aus, sonst an), Knopf klicken (ohne TEXT) oder TEXT tippen
  menu ID R C EINTRAG   Rechtsklick auf Zelle (R, C) der Tabelle ID und EINTRAG ihres
                        Kontextmenüs wählen, nach Text oder Befehl ("menu 14032 7 0 löschen")
  answer A              das nächste Meldungsfenster beantworten: yes, no, ok, cancel, retry,
                        abort, ignore; eine Meldung nur mit OK (außer einem Hinweis), die kein
                        answer beantwortet ("1O ist keine Zahl. Bitte ändern"), lässt ihre
                        Zeile scheitern
  dialog KLASSE         die Zeilen bis "end" bedienen den nächsten modalen Dialog dieser
    ...                 Klasse: set, select, tree, check, cell, press wie oben, file PFAD
                        (der Pfad im Dateidialog "CFileDialog"), ok, cancel; eine Zeile,
  end                   die nicht geht (auch ein ok, das der Dialog nicht annimmt, etwa zu
                        wenig Bewehrung), bricht den Dialog ab und lässt das Skript scheitern
  preview command ID    Werkzeug der 2D-Vorschau (44001 ... 44033)
  preview click X Y     Klick in die 2D-Grafik bei (X, Y) in m
  preview dblclick X Y  Doppelklick dort (bearbeitet, was er trifft); kurz: dblclick X Y
  preview key NAME      Taste auf der 2D-Grafik: Enter, Escape, Delete; kurz: key NAME
  preview menu ID       Kontextmenü der 2D-Grafik (10: Export ins CAD-Programm)
  preview tab N         Seite der Vorschau: 0 2D, 1 3D, 2 Vorschau Ausgabe
  ok                    Daten übernehmen, Position speichern, Ende
  cancel                Ende ohne Speichern
--rechendokument an   Kapitel 0 zeigt für diesen Lauf das Rechendokument statt der
                        Vortexttabelle (Einstellung "bWemo" nur im Speicher dieses Laufs; keine
                        Einstellung wird geschrieben, "kelf edit --rechendokument" merkt sie); eine
                        Position mit Vortexttabelle und leerem Rechendokument übernimmt die
                        Tabelle dorthin
--wait                wartet, bis die Position frei ist (höchstens 30 Minuten); ohne die Option
                        bricht kelf input sofort ab (Ausgang 1), wenn ein anderer Vorgang sie
                        bearbeitet (kelf edit, kelf calc, ...), und nennt dessen Prozess
Die Nummern der Steuerelemente jedes Kapitels stehen in docs/scripting.md.
Meldungsfenster ohne Antwort nehmen ihre Vorgabe, die nie etwas löscht.

Das Skript ist eine Datei (kein Ordner, kein Gerät wie /dev/zero, keine Pipe).
Ausgänge: 0 gespeichert (oder mit "cancel" abgebrochen), 1 eine Zeile geht nicht, das Skript
  ist keine lesbare Datei oder die Position ist nicht lesbar oder speicherbar (nichts wird
  gespeichert), 2 falscher Aufruf, 4 das Skript endet ohne "ok" oder "cancel" (nichts wird
  gespeichert), 5 gespeichert, aber ein Nachweis, den das Skript geführt hat (Rissbreite,
  Verformung, Robustheit, Durchstanzen), ist nicht erfüllt oder für eine Platte oder einen
  Durchstanzpunkt nicht geführt, oder ein Balken ist nicht erfüllt oder zu Ergebnissen einer
  früheren Eingabe bemessen (auf der Fehlerausgabe genannt, mit dem Grund).
)TXT";

// Code 0 stands for both OK and Cancel, so a caller cannot tell from it whether the file was
// written; for a new position the existence of the file tells. The case of a position that is open
// elsewhere matches EditBelegt, which returns 1 after its message.
constexpr std::string_view kEdit = R"TXT(Aufruf: kelf edit DATEI.qxx [--rechendokument an|aus]

Öffnet die Position im Eingabedialog mit Vorschau in einem Fenster (Qt 6, libkelf_qt.so);
OK speichert, Abbrechen oder Schließen speichert nichts. Gibt es DATEI.qxx noch nicht, beginnt
eine neue, leere Position unter diesem Namen; sie wird erst mit OK angelegt. Braucht einen Bildschirm
(DISPLAY, WAYLAND_DISPLAY oder QT_QPA_PLATFORM). F1 zeigt die Hilfe des Kapitels. Ist die Position
schon anderswo geöffnet (ein zweites kelf edit, ein laufendes kelf calc), sagt kelf edit es auf dem
Bildschirm und auf der Fehlerausgabe, nennt den Prozess und öffnet nichts.
  --rechendokument an   Kapitel 0 zeigt von nun an das Rechendokument statt der Vortexttabelle
                        (Einstellung "bWemo"; "aus" schaltet zurück)

Ausgänge: 0 gespeichert oder abgebrochen, 1 kein Bildschirm, Position anderswo geöffnet oder
  fehlgeschlagen, 2 falscher Aufruf.
)TXT";

// Maps a command name to its text; lookups compare the whole name, case included. The size has to
// be raised together with the entries: one entry too many does not compile, but a size larger than
// the list compiles and fills up with empty pairs. HatHilfe("") would then answer true, and
// ZeigeHilfe("") would print an empty text instead of the general overview. The views point to
// string literals, which live as long as the program.
constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kBefehle{{
    {"describe", kDescribe},
    {"calc", kCalc},
    {"combinations", kCombinations},
    {"draw", kDraw},
    {"report", kReport},
    {"punch", kPunch},
    {"checks", kChecks},
    {"wemo", kWemo},
    {"input", kInput},
    {"edit", kEdit},
}};

// Characters, not bytes, so that the units stand in one column behind umlauts.
std::size_t Zeichen(const std::string& utf8) {
    std::size_t n = 0;
    // In UTF-8 the continuation bytes have the form 10xxxxxx, so masking with 0xC0 gives 0x80 for
    // them and they are not counted. "ü" is C3 BC: C3 gives C0 and counts, BC gives 80 and does
    // not, which makes one character out of two bytes. "größte" has 8 bytes and yields 6. An empty
    // string yields 0. The count is of code points, so a separate combining accent would count as
    // a character of its own.
    for (const char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

}  // namespace

// Accepts the bare word help besides the two options. The comparison is exact, so "--HELP" or
// "-help" is not recognised. A file name that is exactly "help" would also answer true, so it
// matters which argument is passed in.
bool IstHilfe(std::string_view arg) {
    return arg == "--help" || arg == "-h" || arg == "help";
}

// Tells whether ZeigeHilfe has a text of its own for the name. ZeigeHilfe returns nothing and
// falls back to the overview, so a caller that wants to tell a mistyped command from a known one
// has to ask here.
bool HatHilfe(std::string_view befehl) {
    for (const auto& [name, text] : kBefehle)
        if (name == befehl) return true;
    return false;
}

// Searches the table for the command and returns after its text, so the general overview at the
// end is reached just for a name without an entry, the empty name included. The output goes to the
// stream passed in, and its state is not checked here.
void ZeigeHilfe(std::string_view befehl, std::ostream& out) {
    for (const auto& [name, text] : kBefehle) {
        if (name != befehl) continue;
        // The components come from the table the drawing reads them from.
        constexpr std::string_view marke = "@KOMPONENTEN@\n";
        // The line break belongs to the marker because the rows bring their own. Leaving it out
        // would put an extra blank line below the table.
        const std::size_t stelle = text.find(marke);
        // Texts without a marker are complete as they stand. This has to be tested before the
        // substr calls: with npos, the first would print the whole text, and the second would
        // start at a wrapped-around position.
        if (stelle == std::string_view::npos) {
            out << text;
            return;
        }
        out << text.substr(0, stelle);
        for (const Komponente& k : kKomponenten) {
            // Zeichen takes a std::string; the same copy is then used for the output, so the
            // measured text and the printed text are the same.
            const std::string bedeutung(k.bedeutung);
            const std::size_t breite = Zeichen(bedeutung);
            // Two blanks, the name padded to 6, the number padded to 3 and one blank make 12
            // columns, and the meaning fills 44 more, so the unit starts after column 56. A
            // meaning of 40 characters gets 4 blanks, even if umlauts make it 42 bytes long. From
            // 44 characters on a single blank is used and the unit moves to the right; without
            // that branch, 44 - 45 would wrap around in the unsigned type and ask for a huge
            // string. setw applies to one field and has to be repeated, while std::left stays set
            // on the stream.
            out << "  " << std::left << std::setw(6) << k.name << std::setw(3) << k.nummer << ' ' << bedeutung
                << std::string(breite < 44 ? 44 - breite : 1, ' ') << k.einheit << '\n';
        }
        // Continues directly behind the marker and its line break, as the last row has already
        // ended its line. If the table were empty, the heading would be followed by the blank line
        // of the text.
        out << text.substr(stelle + marke.size());
        return;
    }
    // Writing the overview for an unknown name gives the user the list of commands to choose from.
    out << kUebersicht;
}

}  // namespace kelf
