/*
 * Turns an error number and its detail into the two-line German text of "mesh.err".
 * formatErrorFile looks the number up through meshErrorText, appends the detail to the table text
 * and keeps the result on a single line, so that a reader finds the number on the first line and
 * the whole message on the second.
 */
#include "tools/tulvar/mesh_error.h"

#include <array>
#include <utility>

namespace kelf::tulvar {

std::string_view meshErrorText(int number) {
    // The size is fixed at 25: one entry too many does not compile, one too few would leave an
    // entry with number 0 and an empty text.
    static constexpr std::array<std::pair<int, std::string_view>, 25> kTexts{{
        {err::kNodeOnEdge, "Knoten kann nicht auf Kante erzeugt werden"},
        {err::kTooManyNodes, "Maximale Knotenanzahl ueberschritten"},
        {err::kNodeExists, "Knoten existiert schon"},
        {err::kEdgeExists, "Kante existiert schon"},
        {err::kSameNodeBothEnds, "Gleicher Knoten an beiden Endpunkten der Kante-Nr"},
        {err::kRegionExists, "Region existiert schon"},
        {err::kWrongRegionIndex, "Falscher Regionsindex"},
        {err::kWrongEdgeIndex, "Falscher Kantenindex"},
        {err::kEdgeTwiceInRegion, "Kante mehrmals in der Region"},
        {err::kEdgeInManyRegions, "Kante gehoert zu mehr als 10 Regionen"},
        {err::kFewerThanThree, "Fläche hat weniger als 3 Knoten oder 3 Kanten"},
        {err::kEdgeWithNode, "Kante mit Knoten nicht moeglich"},
        {err::kEdgeInRegionWrong, "Kante in Region nicht korrekt"},
        {err::kNotCounterClockwise, "Kantenfolge ist nicht im Gegenuhrzeigersinn definiert"},
        {err::kEdgesCross, "Kanten ueberschneiden sich"},
        {err::kRegionNotClosed, "Region wird nicht durch einen geschlossenen Polygonzug beschrieben"},
        {err::kLinkListsWrong, " Verkettungslisten sind nicht korrekt"},
        {err::kUserInput, "Fehlerhafte Benutzereingabe"},
        {err::kInputFile, "Fehlerhafte Benutzereingabe Eingabedatei"},
        {err::kCannotOpenFile, "Angegebenes File kann nicht geoeffnet werden"},
        {err::kNoRegion, "Noch keine Region definiert"},
        {err::kWrongKeyLetter, "Falscher Kennbuchstabe in Eingabezeile"},
        {err::kEdgeNotInRegion, "Kante ist nicht in der Region"},
        {err::kBadAngle, "Element weist einen unzulaessigen Winkel auf"},
        {err::kInternal, "Fehler Nummer 100"},
    }};
    for (const auto& [n, text] : kTexts) {
        if (n == number) return text;
    }
    // An unlisted number, 0 included, gives an empty view; formatErrorFile then writes the detail
    // alone.
    return {};
}

std::string formatErrorFile(const MeshError& error) {
    std::string out = "Fehler ";
    out += std::to_string(error.number);
    out += '\n';
    std::string message(meshErrorText(error.number));
    // Leading blanks of some table texts are kept: they are the table's own.
    if (!error.detail.empty()) {
        // The colon stands only between two texts: number 4 with detail "x" gives "Maximale
        // Knotenanzahl ueberschritten: x", an unlisted number just "x".
        if (!message.empty()) message += ": ";
        message += error.detail;
    }
    // A line feed inside a detail would cut the message the calculation reads.
    for (char& ch : message) {
        if (ch == '\n' || ch == '\r') ch = ' ';
    }
    out += message;
    out += "\n";
    return out;
}

}  // namespace kelf::tulvar
