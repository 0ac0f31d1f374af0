#pragma once
// Slab models for the editing tests: plates drawn as the 2D input draws them
// (a region record appended, then its polygon), and the written position
// document of a model, so that a refused operation can be compared with the
// model before it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "model/editing/region_umriss.h"
#include "model/kelf_data.h"
#include "platform/qxdom/qxdom.h"
#include "platform/ui/message_service.h"
#include "tests/fem/mesh/test_modell.h"

namespace bearbeitung {

using Ecken = std::vector<std::pair<double, double>>;

// The region record the input appends before the polygon: a hole is marked by
// the last region as its containing plate.
inline void NeueRegion(CKelfData& d, bool loch) {
    CKelfRegion r;
    r.RegionsNummer = d.NeueRegionsNummer();
    r.RegionDicke = 20.0f;
    if (loch) r.LochinRegion = d.Regionen.PosOf(d.Regionen.GetTail());
    d.Regionen.AddTail(r);
}

// Draws a closed polygon (the closing entry is appended here).
inline kelf::EditErgebnis Polygon(CKelfData& d, const Ecken& ecken, bool loch = false) {
    NeueRegion(d, loch);
    std::vector<double> x, y;
    for (const auto& [ex, ey] : ecken) {
        x.push_back(ex);
        y.push_back(ey);
    }
    if (!ecken.empty()) {
        x.push_back(ecken.front().first);
        y.push_back(ecken.front().second);
    }
    return d.AddRegionFromPolygon(x, y);
}

inline Ecken Rechteck(double x0, double y0, double x1, double y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

inline kelf::EditErgebnis Polylinie(CKelfData& d, const Ecken& punkte) {
    std::vector<double> x, y;
    for (const auto& [px, py] : punkte) {
        x.push_back(px);
        y.push_back(py);
    }
    return d.SplitPlatte(x, y);
}

// The model as the position document holds it (input and settings).
inline std::string Dokument(CKelfData& d) {
    namespace fs = std::filesystem;
    const fs::path pfad =
        fs::temp_directory_path() / ("kelf_bearbeitung_" + std::to_string(::getpid()) + ".qxx");
    const QXDOM_HANDLE doc = QXDOM_CreateDoc(pfad.string());
    d.WriteData(doc);
    QXDOM_SaveDoc(doc);
    QXDOM_CloseDoc(doc);
    std::ifstream in(pfad);
    std::stringstream text;
    text << in.rdbuf();
    fs::remove(pfad);
    return text.str();
}

inline double Flaeche(const CKelfData& d, int region) {
    const CKelfRegion* r = d.GetRegion(region);
    return r == nullptr ? 0.0 : kelf::UmrissVon(d, *r).Flaeche();
}

inline std::vector<int> Linien(const CKelfRegion& r) {
    return {r.RegLinienNummer.begin(), r.RegLinienNummer.begin() + r.RegionMaxLinien};
}

// The operations hand their messages to the caller in the result and show
// nothing themselves: no test leaves a box behind.
class Bearbeitung : public ::testing::Test {
protected:
    void TearDown() override {
        for (const ui::MessageRecord& r : ui::MessageService::instance().records())
            ADD_FAILURE() << "an editing operation showed a box itself: " << r.text;
    }
    // The last message the result hands its caller.
    static std::string LetzteMeldung(const kelf::EditErgebnis& e) {
        return e.meldungen.empty() ? std::string() : e.meldungen.back().text;
    }
    ui::ScopedScriptedMessages skript_;
};

}  // namespace bearbeitung
