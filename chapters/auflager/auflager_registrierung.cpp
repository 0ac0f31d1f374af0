// The supports and beams chapter joins the main dialog on its tab for as long
// as the module is loaded, and its point springs come from the column dialog.

#include <memory>
#include <optional>

#include "chapters/auflager/kelf_dlg_auflager.h"
#include "chapters/auflager/punkt_feder.h"
#include "chapters/federn/dlg_punkt_feder.h"
#include "dialogs/kapitel_register.h"

namespace kelf::auflager {
namespace {

const ScopedKapitel kRegistrierung(kTabAuflager, [] { return std::make_unique<CKelfDlgAuflager>(); });

// The springs of a point support from the columns above and below it; a value not above 0 means no
// spring for that degree of freedom.
class SaeulenFeder final : public IPunktFeder {
public:
    SaeulenFeder() { SetPunktFeder(this); }
    ~SaeulenFeder() override {
        if (PunktFeder() == this) SetPunktFeder(nullptr);
    }
    SaeulenFeder(const SaeulenFeder&) = delete;
    SaeulenFeder& operator=(const SaeulenFeder&) = delete;

    bool Berechne(const PunktFederAnfrage& anfrage, PunktFederErgebnis& ergebnis) override {
        const std::optional<federn::PunktFedern> f =
            federn::FragePunktFedern(nullptr, anfrage.drehungX, anfrage.drehungY);
        if (!f) return false;
        ergebnis.vertikal = f->wegfeder;
        ergebnis.drehungX = f->drehfederX;
        ergebnis.drehungY = f->drehfederY;
        return true;
    }
};

const SaeulenFeder kSaeulenFeder;

}  // namespace
}  // namespace kelf::auflager
