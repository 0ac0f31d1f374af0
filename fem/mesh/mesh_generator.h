#pragma once
// Interface to the external quadrilateral mesher "tulvar".
//
// One call meshes the slab of a model: the geometry goes into "Mesh.geo" and the control values
// into "tulvar.in" in a private work folder made for this call (or the folder of the mesher
// started ahead, mesher_start.h); the mesher runs there with an argument vector and a time-out;
// its exit code and its output decide the result: "mesh.err"
// (error number and message) or "Mesh.qua" (nodes and quadrilaterals), which is read with
// bounded words and checked records into the model's node and element arrays and imported
// (mesh_import.h). The work folder and everything in it is removed when the call returns, so
// no file of an earlier run can ever be read and none is left behind.
//
// "Mesh.geo": coordinates in m; every plate is written counter-clockwise and every hole
// clockwise, whatever the order of their boundary lines in the model.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "fem/mesh/mesher_start.h"
#include "model/results/fem_diagnose.h"

class CKelfEingabe;
class CKelfNetz;

namespace fem {

enum class MeshStatus {
    Ok,
    InnenlinieAmRand,  // an interior line ends on its plate's boundary (with its message)
    MesherFehler,      // the mesher reported an error in "mesh.err" (with its message)
    ProgrammFehler,    // not started, killed, timed out or gave no result (with its message)
    NetzFehler,        // "Mesh.qua" missing, malformed or inconsistent, or a point support or point
                       // load on no node of it (with its message)
    OrdnerFehler,      // the work folder could not be made or written (with its message)
};

struct MeshOptionen {
    // The mesher program; empty: FindeMesher().
    std::filesystem::path mesher;
    // Longest run of the mesher before it is stopped.
    std::chrono::milliseconds zeitLimit{std::chrono::minutes(20)};
    // Asked (with the question's text) whether the shortest line's length is to be used as the
    // element size when the size is longer; empty: it is used, as on the command line.
    std::function<bool(const std::string& frage)> kuerzereSeite;
};

// Values gathered while "Mesh.geo" is written.
struct MeshGeoInfo {
    double kuerzesteLinie = 1000000.0;  // m
    double duennstePlatte = 1000.0;     // cm
};

// 1 when the closed chain of the listed lines runs counter-clockwise, else −1 (also when empty).
int IsCounterClockwise(int anzahl, const int* linien, const CKelfEingabe& model);

// The text of "Mesh.geo". InnenlinieAmRand with the message text (not shown) when an interior
// line touches its region's boundary.
MeshStatus SchreibeMeshGeo(const CKelfEingabe& model, std::string& text, MeshGeoInfo& info,
                           std::string& meldung);

// Element size: Netzgroesse when above 0, else 0.03 × the thinnest plate (cm → m). When larger
// than the shortest line, `kuerzereSeite` is asked whether to use that length (empty: it is used).
double BestimmeElementgroesse(double netzgroesse, const MeshGeoInfo& info,
                              const std::function<bool(const std::string&)>& kuerzereSeite = {});

// The lines of "tulvar.in".
// With `hoechstePunktnummer` > 0 a sixth line carries the model's highest point
// number, so that generated nodes cannot take the number of a point that is not
// written into "Mesh.geo" (a point a support or load still names).
std::string TulvarIn(double elementgroesse, int hoechstePunktnummer = 0);

// Reads one line (without its line feed) into `zeile`; false at the end of the file before any
// character.
bool ReadLine(std::FILE* datei, std::string& zeile);

// The message of a "mesh.err" file: its second line, or the table text of its number, for
// number 26 with the hint to reduce the mesh size. `nummer` receives the number (0 if none).
std::string MeshErrMeldung(const std::filesystem::path& datei, int& nummer);

// Copies a file and gives the copy the source's time stamp and permissions. 0 when the source
// is missing or a file cannot be opened, 1 otherwise.
int CopyFileWithStatus(const std::filesystem::path& ziel, const std::filesystem::path& quelle);

// The node numbers of "Mesh.qua" in reading order and the highest one, for the import.
struct MeshRohdaten {
    std::vector<int> knotenNummern;
    int hoechsteNummer = 0;
};

// Reads "Mesh.qua" into the mesh's node and element arrays (emptied first). Every word is
// bounded, every record checked: a count, a node number twice, a corner naming no node read, a
// file ending inside a record give NetzFehler with a message (not shown).
MeshStatus LiesMeshQua(const std::filesystem::path& datei, CKelfNetz& netz, int& knotenAnzahl,
                       int& elementAnzahl, MeshRohdaten& roh, std::string& meldung);

// The whole meshing step: reads the input only and makes `netz` anew (nodes, elements, the nodes of
// the point supports and point loads); its messages are added to `meldungen`. The two counts
// receive the header counts of "Mesh.qua" (0 on failure).
MeshStatus GenerateMesh(const CKelfEingabe& eingabe, CKelfNetz& netz, int& knotenAnzahl, int& elementAnzahl,
                        Diagnosen& meldungen, const MeshOptionen& optionen = {});

}  // namespace fem
