/*
 * Walks the support folders of a source's export tree and turns each folder holding values into at
 * most one reaction. ReadSupports starts a walk per support folder; ReadFolder descends from
 * there, while AxisRule and ActionRule adjust the inherited state from each subfolder's
 * description and ReadValue fills in the numbers. Reactions, warnings and errors gather in the one
 * QuellLesung that Walk refers to. An error does not stop the walk, so a caller has to check the
 * error list as well as the return value.
 */
#include "common/takeover/lu_quelle.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "common/takeover/lu_modul.h"
#include "common/takeover/module_family.h"

namespace lu {
namespace {

std::string Klein(std::string text) {
    // tolower is undefined for negative arguments other than EOF, and a signed char is negative
    // for bytes above 127, hence the cast.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

struct Walk {
    const std::string& code;
    int kind;
    const CLKData& source;
    bool newer;
    QuellLesung& out;
};

bool IstTraeger33Oder34(const std::string& code) {
    return code == "trae33" || code == "trae34";
}

void AxisRule(const Walk& w, QXDOM_HANDLE folder, LUReaction& r) {
    // These beam variants start from z at every subfolder, so an axis set by an enclosing folder
    // does not last; only the folder's own description below can change it.
    if (w.code == "trae21" || w.code == "trae22" || w.code == "trae23" || w.code == "trae31") r.iRichtg = 2;
    const std::string desc = QXDOM_GetString(folder, "desc");
    if (desc.empty() || w.kind != 1) return;
    if (desc == "x-x") r.iRichtg = 0;
    if (desc == "y-y") r.iRichtg = 1;
    if (desc == "z-z") r.iRichtg = 2;
}

void ActionRule(const Walk& w, QXDOM_HANDLE folder, LUReaction& r) {
    const std::string desc = QXDOM_GetString(folder, "desc");
    if (desc.empty() || w.kind != 1) return;
    const std::string d = Klein(desc);
    if (d.find("extremal") != std::string::npos) {
        r.iEinw = 0;
        r.EinwDesc = d;
        return;
    }
    std::string zahl;
    if (IstTraeger33Oder34(w.code)) {
        // Here the inherited action is discarded first: without a number after "ew" the folder
        // stays at -1 and ReadFolder drops its values. The search runs on the lower-case text, so
        // "EW 3" gives 3.
        r.iEinw = -1;
        r.EinwDesc = d;
        if (const auto ew = d.find("ew"); ew != std::string::npos) zahl = d.substr(ew + 2);
    } else if (const auto doppelpunkt = d.find(':'); doppelpunkt != std::string::npos) {
        zahl = d.substr(0, doppelpunkt);
    }
    // atoi gives 0 for an empty text, so a folder without a number, such as "x-x", leaves the
    // action as it stands; "3: Nutzlast" gives 3.
    int n = std::atoi(zahl.c_str());
    if (n <= 0) return;
    if (w.code == kStuetze23) n = RenumberStuetze23(n, w.source, w.newer);
    r.iEinw = n;
    r.EinwDesc = desc;
}

void ReadValue(const Walk& w, QXDOM_HANDLE v, LUReaction& r) {
    const std::string desc = QXDOM_GetString(v, "desc");
    if (desc.empty()) return;
    const std::string unit = QXDOM_GetString(v, "unit");
    bool moment = false;
    if (unit == "kN") {
        r.iLastTyp = 10;
    } else if (unit == "kNm") {
        r.iLastTyp = 10;
        moment = true;
    } else if (unit == "kN/m") {
        r.iLastTyp = 0;
    } else if (unit == "kNm/m") {
        r.iLastTyp = 13;
        moment = true;
    } else {
        w.out.warnungen.push_back("Wert '" + desc + "': Einheit '" + unit + "' unbekannt, als Kraft gelesen");
    }
    if (w.kind != 1) return;
    // With NaN as the default, the one test below catches a missing number as well as an infinite
    // one.
    const double val = QXDOM_GetDoubleWithDefault(v, "val", std::numeric_limits<double>::quiet_NaN(), 1);
    if (!std::isfinite(val)) {
        w.out.fehler.push_back("Wert '" + desc + "' fehlt oder ist keine endliche Zahl");
        return;
    }
    auto& ziel = moment ? r.M : r.A;
    if (w.code.find("trae33") != std::string::npos || w.code.find("trae34") != std::string::npos)
        ziel[kMax] = val;
    const std::string kopf = Klein(desc.substr(0, 3));
    // The tests are independent, so one description can fill two slots: "max A (max-g)" sets both
    // kMax and kMaxG. A later value for the same slot replaces the earlier one.
    if (kopf == "max") ziel[kMax] = val;
    if (kopf == "min") ziel[kMin] = val;
    if (desc.find("(g)") != std::string::npos) ziel[kG] = val;
    if (desc.find("(max-g)") != std::string::npos) ziel[kMaxG] = val;
    if (desc.find("(min-g)") != std::string::npos) ziel[kMinG] = val;
}

// `r` is the state handed down by the enclosing folder; it is a copy, so what
// one folder sets never reaches its siblings.
void ReadFolder(const Walk& w, QXDOM_HANDLE folder, LUReaction r) {
    bool hatWerte = false;
    for (QXDOM_HANDLE v = QXDOM_FindFirstChild(folder, "value"); v != 0;
         v = QXDOM_FindNextChild(v, "value")) {
        hatWerte = true;
        ReadValue(w, v, r);
    }
    if (hatWerte) {
        // Values of all descriptions in one folder share one reaction. It is kept only if some
        // value exceeds 0.001 and it has an action; 0 (extremal) counts as one, -1 does not.
        if (r.HasValue() && r.iEinw >= 0) w.out.reactions.push_back(r);
        // Subfolders inherit the axis, action and load kind but must not report this folder's
        // numbers again.
        r.ClearValues();
    }
    for (QXDOM_HANDLE g = QXDOM_FindFirstChild(folder, "folder"); g != 0;
         g = QXDOM_FindNextChild(g, "folder")) {
        LUReaction kind = r;
        AxisRule(w, g, kind);
        ActionRule(w, g, kind);
        ReadFolder(w, g, kind);
    }
}

}  // namespace

std::string GetModulCode(QXDOM_HANDLE root) {
    return ModuleCode(QXDOM_GetString(root, "progname"), QXDOM_GetString(root, "modulename"));
}

bool IsSupportFolder(QXDOM_HANDLE element) {
    if (QXDOM_GetElementName(element) != "folder") return false;
    const std::string desc = QXDOM_GetString(element, "desc");
    return !desc.empty() && Klein(desc) == "auflager";
}

// Counts through the source's actions and returns the one at which the right counter reaches the
// wanted place: 2 to 6 look for the (n-1)th counted by j, 7 to 13 for the (n-6)th counted by i, 14
// for the first of group 3. So n = 3 gives the second j action and n = 8 the second i action. In
// the newer numbering i counts group 2, so this has to run before LUUmrechnung::Run merges group 2
// into group 1.
int RenumberStuetze23(int n, const CLKData& source, bool newerNumbering) {
    if (n == 1) return 1;
    int i = 0, j = 0;
    for (const LKEinwirkung& x : source.einwirkungen) {
        if (newerNumbering) {
            if (x.indexGruppeHHHH == 2) ++i;
            if (x.indexGruppeHHHH == 1) ++j;
        } else if (x.indexGruppeHHHH == 1) {
            if (x.alternativgruppe == -1)
                ++i;
            else
                ++j;
        }
        if ((x.indexGruppeHHHH == 3 && n == 14) || (n <= 6 && j == n - 1) ||
            (n >= 7 && n <= 13 && i == n - 6))
            return x.einw;
    }
    return -1;
}

bool ReadSupports(QXDOM_HANDLE exports, const std::string& sourceCode, int kind, const CLKData& source,
                  bool newerNumbering, QuellLesung& out) {
    const Walk w{sourceCode, kind, source, newerNumbering, out};
    bool gefunden = false;
    for (QXDOM_HANDLE f = QXDOM_FindFirstChild(exports, "folder"); f != 0;
         f = QXDOM_FindNextChild(f, "folder")) {
        if (!IsSupportFolder(f)) continue;
        gefunden = true;
        ReadFolder(w, f, LUReaction());
    }
    return gefunden;
}

}  // namespace lu
