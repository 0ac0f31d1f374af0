#include "platform/zelo/zelo_pro.h"

#include <map>
#include <mutex>
#include <optional>

#include "platform/zelo/profile_catalogue.h"
#include "platform/zelo/zelo_db.h"

namespace {

struct ProfileObject {
    std::optional<kelf::zelo::ProfileEntry> entry;
    std::optional<kelf::zelo::Gqs> gqs;
    kelf::zelo::ProfileRecord record;
};

std::mutex& Lock() {
    static std::mutex m;
    return m;
}
std::map<int, ProfileObject>& Objects() {
    static std::map<int, ProfileObject> objects;
    return objects;
}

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
    if (profilePath.size() < 2 || profilePath.front() != '\\' || last == 0 || last == std::string::npos)
        return -1;
    Lookup lookup{profilePath.substr(1, last - 1), profilePath.substr(last + 1), std::nullopt};
    const bool open = ZeloWithCatalogue(
        db,
        [](kelf::zelo::ProfileCatalogue& c, void* ctx) {
            auto& l = *static_cast<Lookup*>(ctx);
            int f = -1, p = -1;
            c.FindProfile(l.series, l.name, f, p);
            if (const kelf::zelo::ProfileEntry* e = c.Profile(f, p)) l.found = *e;
        },
        &lookup);
    std::scoped_lock lock(Lock());
    auto it = Objects().find(pro);
    if (!open || !lookup.found || it == Objects().end()) return -1;
    it->second = ProfileObject{std::move(lookup.found), std::nullopt, {}};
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
    if (!r.ok) return -1;
    const SectionValues& v = r.values;
    Gqs g{};
    g[kGqsA] = v.A;
    g[kGqsIto] = v.It;
    g[kGqsItg] = v.It;
    g[kGqsAyy] = v.Iy;
    g[kGqsAzz] = v.Iz;
    // Warping of a doubly symmetric I section: the flanges' weak-axis inertia at the distance
    // of their mid-planes (cm⁶); a closed section's warping is negligible.
    if (s.kind == ShapeKind::RolledI) {
        const double arm = (s.h - s.tf) / 10.0;  // cm
        g[kGqsAww] = v.Iz * arm * arm / 4.0;
    }
    o.gqs = g;
    const bool hollow = s.kind == ShapeKind::HollowRect;
    o.record = ProfileRecord{0, hollow ? 1 : 0, s.h - 2.0 * s.tf, s.tw, s.b, s.tf, s.b, s.tf};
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
    out = it->second.record;
    return out.status;
}
