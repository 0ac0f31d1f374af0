#pragma once
// Position documents and call documents for the host tests.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/calcdriver/calc_function_table.h"
#include "model/kelf_data.h"
#include "platform/qxdom/qxdom.h"
#include "platform/ui/message_service.h"
#include "platform/ui/modal_runner.h"
#include "tests/fem/calc/beispiel_modell.h"

namespace hosttest {

// The example slab (6 × 4 m plate, point 7 at (3, 1) with a point support and
// a point load) as a new position document without a file.
inline QXDOM_HANDLE BeispielDokument() {
    CKelfData d;
    testmodell::Beispiel(d);
    const QXDOM_HANDLE doc = QXDOM_CreateDoc("");
    d.WriteData(doc);
    return doc;
}

// Fingerprint of a whole document, to show that a call wrote nothing.
inline std::array<unsigned char, 16> Abdruck(QXDOM_HANDLE doc) {
    std::array<unsigned char, 16> a{};
    QXDOM_GetFingerPrint(QXDOM_GetRootElement(doc), a.data());
    return a;
}

struct Param {
    std::string num;
    std::string typ;
    std::int32_t wert = 0;
};

// A call document: action, "numOfParams" and the parameter children in the
// order given.
inline QXDOM_HANDLE Aufruf(const std::string& aktion, int anzahl, const std::vector<Param>& parameter,
                           int warnung = 0) {
    const QXDOM_HANDLE doc = QXDOM_CreateDoc("");
    const QXDOM_HANDLE root = QXDOM_GetRootElement(doc);
    QXDOM_SetString(root, "action", aktion);
    QXDOM_SetInt(root, "numOfParams", anzahl);
    if (warnung != 0) QXDOM_SetInt(root, "NotImplementedWarning", warnung);
    for (const Param& p : parameter) {
        const QXDOM_HANDLE e = QXDOM_AddChildElement(root, "param");
        QXDOM_SetString(e, "num", p.num);
        QXDOM_SetString(e, "type", p.typ);
        QXDOM_SetInt(e, "value", p.wert);
    }
    return doc;
}

inline std::int32_t Wert(std::uint32_t id) {
    return static_cast<std::int32_t>(id);
}

// The texts of the message boxes shown so far.
inline std::vector<std::string> Meldungen() {
    std::vector<std::string> t;
    for (const auto& r : ui::MessageService::instance().records()) t.push_back(r.text);
    return t;
}

// A calculation in place of the slab's: counts its runs and leaves a result
// (or none, when it is to fail).
struct ErsatzRechnung {
    int laeufe = 0;
    bool erfolg = true;
    ScopedCalcFunction funktion{"kelfCalc", [this](QXDOM_HANDLE doc, int) {
                                    ++laeufe;
                                    if (erfolg) QXDOM_AddChildElement(QXDOM_GetRootElement(doc), "result");
                                    return 0;
                                }};
};

}  // namespace hosttest
