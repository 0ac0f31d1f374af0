#pragma once
// The title of a result picture that stands on its own (the command line's
// pictures; the report's carry a caption instead): what is shown with its
// unit, and which case ("Moment mxx [kNm/m] Lastfall 1", "Auflagerkraft Az
// [kN] extremum Lastkollektive").

#include <string>

class CKelfData;

namespace kelf::grafik {

struct ErgebnisAnsicht;

// "Moment mxx [kNm/m]"; empty for a kind that is no picture.
std::string ArtTitel(int art);

// "Lastfall 2", "extremum Lastfälle", "Lastkollektiv 1", "extremum Lastkollektive" by the case slot of
// the result array the kind reads.
std::string FallTitel(const CKelfData& model, const ErgebnisAnsicht& ansicht);

// Both, with a blank between.
std::string BildTitel(const CKelfData& model, const ErgebnisAnsicht& ansicht);

}  // namespace kelf::grafik
