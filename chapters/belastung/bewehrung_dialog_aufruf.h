#pragma once
// The reinforcement dialogs as the results and checks chapters open them: the
// basic reinforcement of the plates, and the prescribed reinforcement of one
// laying area (bars for the bottom and the top face, its required areas
// shown against the chosen bars). Both change the model only on OK.
//
// Laying-area fields: bottom face asu_*, top face aso_*; req = required,
// gew = provided (cm²/m), idDurch = bar index, abst = spacing (mm); -1 = none
// chosen yet. The crack-width choice wkid selects the spacing limit; the
// model's BewehrungsText (not 0) says the required areas are crack areas.

class CKelfData;
struct CKelfVerlegebereich;

namespace design {
class MaterialQuelle;
}

namespace kelf::belastung {

struct BewehrungsKatalog;

// true on OK. Without `katalog` the catalogues of the material databases are used. With `material`
// (the bars' diameters as the checks read them) OK refuses bars that would lie in the concrete cover of
// the plate the area lies on, as every check would refuse them later.
bool GrundbewehrungBearbeiten(CKelfData& model, const BewehrungsKatalog* katalog = nullptr);
bool BewehrungVorgeben(CKelfData& model, CKelfVerlegebereich& bereich,
                       const BewehrungsKatalog* katalog = nullptr,
                       const design::MaterialQuelle* material = nullptr);

}  // namespace kelf::belastung
