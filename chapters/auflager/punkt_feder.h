#pragma once
// IPunktFeder: the calculator of the springs of a point support from its
// column, as the support grid calls it. The small-dialogs library supplies the
// dialog and registers it here for the process (SetPunktFeder); a test
// registers its own. Without one, the grid lets the engineer type the
// stiffness into the value cell.
//
// Stiffnesses: vertical kN/m, rotations kNm/rad; a result not above 0 means
// "no spring" for that degree of freedom.

namespace kelf::auflager {

struct PunktFederAnfrage {
    int norm = 0;  // the slab model's design code
    bool vertikal = false;
    bool drehungX = false;
    bool drehungY = false;
};

struct PunktFederErgebnis {
    double vertikal = 0.0;
    double drehungX = 0.0;
    double drehungY = 0.0;
};

class IPunktFeder {
public:
    virtual ~IPunktFeder() = default;
    // Runs the calculator modally; true on OK with the results filled.
    virtual bool Berechne(const PunktFederAnfrage& anfrage, PunktFederErgebnis& ergebnis) = 0;
};

// The registered calculator (not owned); null when none.
IPunktFeder* PunktFeder();
void SetPunktFeder(IPunktFeder* feder);

}  // namespace kelf::auflager
