#pragma once
// Where the chapters that start their own picks on the 2D input page take
// what was picked: the punching chapter the point of a punching case, the
// results chapter the line of a beam, a section line and the result point,
// the checks chapter a reinforcement laying area. A chapter registers its
// handler for the life of the library (ScopedEingabeUebergabe); the input
// machine hands a pick to the handler a start gave it, else to the registered
// one, else to nobody. Coordinates in m, numbers are record numbers.

#include <functional>
#include <memory>
#include <utility>

#include "model/editing/edit_ergebnis.h"

class CKelfData;

namespace kelf::grafik {

class CKelfPunktEingabe;

// A picked point (mode 14) or line (mode 15) by its record number.
using NummerUebergabe = std::function<void(CKelfData&, int nummer)>;
// The two points of a section line (mode 9) or the two corners of a laying area (mode 11).
using StreckenUebergabe = std::function<void(CKelfData&, EbenenPunkt, EbenenPunkt)>;
// The result point (mode 8).
using PunktUebergabe = std::function<void(CKelfData&, EbenenPunkt)>;
// The 2D page while it exists: runs a chapter's start on the page's input machine and brings the
// page (coordinate dialog, graph) in step; false when the page has no machine.
using EingabeSchritt = std::function<void(CKelfPunktEingabe&)>;
using SeitenZugang = std::function<bool(const EingabeSchritt&)>;

struct EingabeRegister {
    NummerUebergabe durchstanzpunkt;
    NummerUebergabe balkenlinie;
    StreckenUebergabe schnittlinie;
    StreckenUebergabe verlegebereich;
    PunktUebergabe ergebnispunkt;
    SeitenZugang seite;

    static EingabeRegister& instance();
};

// A chapter's start on the 2D page's input machine; false without a page (a session without
// preview), when nothing happens.
bool AufEingabeSeite(const EingabeSchritt& schritt);

// A handler that does nothing (and returns R()) once `lebt` has gone: a copy
// kept elsewhere never calls into an object that is no more.
template <class R, class... A>
std::function<R(A...)> Bewacht(std::weak_ptr<void> lebt, std::function<R(A...)> f) {
    if (!f) return f;
    return [lebt = std::move(lebt), f = std::move(f)](A... a) -> R {
        if (lebt.expired()) return R();
        return f(std::forward<A>(a)...);
    };
}

// Registers a handler in one slot of the register and puts back the one it
// replaced when it goes. Registrations that end out of order leave no handler
// of a gone object callable (it is guarded), only possibly none at all.
template <class F>
class ScopedEingabeUebergabe {
public:
    ScopedEingabeUebergabe(F EingabeRegister::*platz, F f) : m_platz(platz) {
        m_vorher = std::exchange(EingabeRegister::instance().*m_platz, Bewacht(m_lebt, std::move(f)));
    }
    ~ScopedEingabeUebergabe() { EingabeRegister::instance().*m_platz = std::move(m_vorher); }
    ScopedEingabeUebergabe(const ScopedEingabeUebergabe&) = delete;
    ScopedEingabeUebergabe& operator=(const ScopedEingabeUebergabe&) = delete;

private:
    F EingabeRegister::*m_platz;
    F m_vorher;
    std::shared_ptr<int> m_lebt = std::make_shared<int>(0);
};

}  // namespace kelf::grafik
