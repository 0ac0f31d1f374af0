#pragma once
// What follows a line split: the supports, loads and beams on the old line
// cover the new line too. The model's members AddLinieToLinienlager and
// SplitLinienlasten (model/kelf_data.h) are defined in the .cpp; beams here.
//
// Line loads are in kN/m from Pza at the line's start to Pze at its end; a load
// whose ends differ by less than kTrapezGrenze counts as constant.

class CKelfData;

namespace kelf {

inline constexpr double kTrapezGrenze = 0.1;

// Every beam that runs along the old line runs along the new one as well.
void BalkenAufNeueLinie(CKelfData& model, int alteLinie, int neueLinie);

}  // namespace kelf
