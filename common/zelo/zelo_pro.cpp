/*
 * Holds profile objects in a process-wide map under its own mutex and takes each through a fixed
 * sequence: create, load from a database, calculate, read results. Loading copies the catalogue
 * entry and discards earlier results; calculating derives section values, plate radii, record and
 * outline from that copy, so the database may be closed by then. The optional gqs doubles as the
 * mark of a finished calculation, which most getters test.
 */
#include "common/zelo/zelo_pro.h"

#include <map>
#include <mutex>
#include <optional>

#include "common/zelo/profile_catalogue.h"
#include "common/zelo/section_outline.h"
#include "common/zelo/zelo_db.h"

namespace {

struct ProfileObject {
    std::optional<kelf::zelo::ProfileEntry> entry;
    std::optional<kelf::zelo::Gqs> gqs;
    kelf::zelo::ProfileRecord record;
    kelf::zelo::Outline outline;
    std::vector<std::array<double, 4>> plates;
};

std::mutex& Lock() {
    static std::mutex m;
    return m;
}
std::map<int, ProfileObject>& Objects() {
    static std::map<int, ProfileObject> objects;
    return objects;
}

// Carries the request and its answer through the void* of ZeloWithCatalogue, whose plain function
// pointer cannot take a capturing lambda.
struct Lookup {
    std::string series, name;
    std::optional<kelf::zelo::ProfileEntry> found;
};

}  // namespace

int ZELO_PRO_Create() {
    std::scoped_lock lock(Lock());
    static int lastHandle = 0;
    Objects().emplace(++lastHandle, ProfileObject{});
    return lastHandle;
}

int ZELO_PRO_Delete(int pro) {
    std::scoped_lock lock(Lock());
    return Objects().erase(pro) ? 0 : -1;
}

int ZELO_DB_GetProject(int db, const std::string& profilePath, int pro) {
    // "\IPE\IPE 300": the series between the leading and the last backslash
    const auto last = profilePath.find_last_of('\\');
    // For "\IPE\IPE 300" the last backslash is at 4, giving series "IPE" and name "IPE 300".
    // "\IPE" alone has it at 0 and is refused.
    if (profilePath.size() < 2 || profilePath.front() != '\\' || last == 0 || last == std::string::npos)
        return -1;
    Lookup lookup{profilePath.substr(1, last - 1), profilePath.substr(last + 1), std::nullopt};
    const bool open = ZeloWithCatalogue(
        db,
        [](kelf::zelo::ProfileCatalogue& c, void* ctx) {
            auto& l = *static_cast<Lookup*>(ctx);
            int f = -1, p = -1;
            c.FindProfile(l.series, l.name, f, p);
            // Copied while the database lock is held, because the entry belongs to the catalogue
            // and another thread may close the database afterwards.
            if (const kelf::zelo::ProfileEntry* e = c.Profile(f, p)) l.found = *e;
        },
        &lookup);
    // Taken only after ZeloWithCatalogue has returned, so the two mutexes are never held together
    // and cannot deadlock through lock order.
    std::scoped_lock lock(Lock());
    auto it = Objects().find(pro);
    if (!open || !lookup.found || it == Objects().end()) return -1;
    // Reached only when everything was found, so a failed load leaves the object as it was. The
    // reset drops gqs, and the getters that test it refuse until the next Calculate.
    it->second = ProfileObject{};
    it->second.entry = std::move(lookup.found);
    return 0;
}

int ZELO_PRO_Calculate(int pro) {
    using namespace kelf::zelo;
    std::scoped_lock lock(Lock());
    auto it = Objects().find(pro);
    if (it == Objects().end() || !it->second.entry) return -1;
    ProfileObject& o = it->second;
    const RolledShape& s = o.entry->shape;
    const SectionResult r = ComputeSectionValues(s);
    // Returns before the object is changed, so a freshly loaded profile still counts as not
    // calculated.
    if (!r.ok) return -1;
    const SectionValues& v = r.values;
    // Values about the outline's origin, as a general section program hands them out; the
    // symmetric shapes have their centroid there, a channel ys from the back of its web.
    Gqs g{};
    g[kGqsA] = v.A;
    g[kGqsIto] = v.It;
    g[kGqsItg] = v.It;
    g[kGqsY0] = v.ys;
    g[kGqsAyy] = v.Iy;
    g[kGqsAzz] = v.Iz;
    g[kGqsAww] = v.Iw;
    // Adding ys shifts ym to the outline's origin: ys = 2 and ym = 3 give 5.
    g[kGqsYm] = v.ys + v.ym;
    o.gqs = g;
    int type = 0;
    switch (s.kind) {
        case ShapeKind::RolledI:
            type = 0;
            // Order is flange, web, flange; the root radius sits at the web's four corners only.
            o.plates = {{0, 0, 0, 0}, {s.r, s.r, s.r, s.r}, {0, 0, 0, 0}};
            break;
        case ShapeKind::HollowRect:
            type = 1;
            o.plates.assign(4, {s.r, s.r, s.ri, s.ri});
            break;
        case ShapeKind::Channel:
            type = 2;
            o.plates = {{0, s.ri, 0, 0}, {s.r, s.r, 0, 0}, {0, s.ri, 0, 0}};
            break;
        case ShapeKind::HollowCirc:
            type = 3;
            // A round tube has no flat plates, so ZELO_PRO_GetPlateRadii returns 0 for it, not the
            // -1 of a missing calculation.
            o.plates.clear();
            break;
    }
    // The web height is the clear distance between the flanges: h = 300 and tf = 10.7 give 278.6.
    o.record = ProfileRecord{0, type, s.h - 2.0 * s.tf, s.tw, s.b, s.tf, s.b, s.tf};
    o.outline = MakeOutline(s);
    return 0;
}

int ZELO_PRO_GetResultGqs(int pro, kelf::zelo::Gqs& out) {
    std::scoped_lock lock(Lock());
    auto it = Objects().find(pro);
    if (it == Objects().end() || !it->second.gqs) return -1;
    out = *it->second.gqs;
    return 0;
}

int ZELO_PRO_GetResultSqs(int pro, kelf::zelo::ProfileRecord& out) {
    std::scoped_lock lock(Lock());
    auto it = Objects().find(pro);
    if (it == Objects().end()) return -1;
    // Unlike the other getters this one fills out even before a calculation; the returned status
    // tells whether the values count.
    out = it->second.record;
    return out.status;
}

int ZELO_PRO_GetDrawingPoints(int pro, std::vector<double>* y, std::vector<double>* z,
                              std::vector<int>* codes) {
    std::scoped_lock lock(Lock());
    auto it = Objects().find(pro);
    if (it == Objects().end() || !it->second.gqs) return -1;
    int n = 0;
    for (const kelf::zelo::OutlineLoop& loop : it->second.outline) {
        // n runs on across the loops while i restarts, so two loops of four points return 8 with
        // codes 1 0 0 0 1 0 0 0. Points are appended; the buffers are not cleared first.
        for (std::size_t i = 0; i < loop.size(); ++i, ++n) {
            if (y) y->push_back(loop[i].y);
            if (z) z->push_back(loop[i].z);
            if (codes) codes->push_back(i == 0 ? 1 : 0);
        }
    }
    return n;
}

int ZELO_PRO_GetPlateRadii(int pro, std::vector<std::array<double, 4>>& plates) {
    std::scoped_lock lock(Lock());
    auto it = Objects().find(pro);
    if (it == Objects().end() || !it->second.gqs) return -1;
    plates = it->second.plates;
    return static_cast<int>(plates.size());
}
