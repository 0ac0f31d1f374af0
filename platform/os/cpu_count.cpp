#include "platform/os/cpu_count.h"

#include <sched.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace os {

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& p) {
    std::ifstream in(p);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::optional<long long> Number(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    long long v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc{} || end == text.data()) return std::nullopt;
    return v;
}

int AffinityCpus() {
    // The mask may be larger than the default set on machines with many processors.
    for (int cpus = CPU_SETSIZE; cpus <= (1 << 16); cpus *= 2) {
        cpu_set_t* set = CPU_ALLOC(cpus);
        if (set == nullptr) break;
        const std::size_t size = CPU_ALLOC_SIZE(cpus);
        CPU_ZERO_S(size, set);
        if (sched_getaffinity(0, size, set) == 0) {
            const int n = CPU_COUNT_S(size, set);
            CPU_FREE(set);
            return n;
        }
        CPU_FREE(set);
        if (errno != EINVAL) break;
    }
    return static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
}

// The smallest quota on the way from the process's control group up to the root.
std::optional<int> QuotaCpus() {
    std::optional<int> kleinste;
    auto nimm = [&](std::optional<int> n) {
        if (n && (!kleinste || *n < *kleinste)) kleinste = n;
    };
    std::ifstream gruppen("/proc/self/cgroup");
    for (std::string zeile; std::getline(gruppen, zeile);) {
        // "ID:CONTROLLERS:PATH"; cgroup v2 has ID 0 and no controllers.
        const auto a = zeile.find(':');
        const auto b = a == std::string::npos ? a : zeile.find(':', a + 1);
        if (b == std::string::npos) continue;
        const std::string controller = zeile.substr(a + 1, b - a - 1);
        const fs::path pfad = fs::path(zeile.substr(b + 1)).relative_path();
        if (zeile.starts_with("0::")) {
            for (fs::path p = pfad;; p = p.parent_path()) {
                nimm(CpusOfQuota(ReadText(fs::path("/sys/fs/cgroup") / p / "cpu.max")));
                if (p.empty()) break;
            }
        } else if (controller.find("cpu") != std::string::npos &&
                   controller.find("cpuset") == std::string::npos) {
            for (const char* wurzel : {"/sys/fs/cgroup/cpu,cpuacct", "/sys/fs/cgroup/cpu"}) {
                const fs::path dir = fs::path(wurzel) / pfad;
                const auto quota = Number(ReadText(dir / "cpu.cfs_quota_us"));
                const auto periode = Number(ReadText(dir / "cpu.cfs_period_us"));
                if (quota && periode && *quota > 0 && *periode > 0)
                    nimm(static_cast<int>(std::max<long long>(1, (*quota + *periode - 1) / *periode)));
            }
        }
    }
    return kleinste;
}

}  // namespace

std::optional<int> CpusOfQuota(std::string_view cpuMax) {
    while (!cpuMax.empty() && (cpuMax.front() == ' ' || cpuMax.front() == '\t')) cpuMax.remove_prefix(1);
    if (cpuMax.empty() || cpuMax.starts_with("max")) return std::nullopt;
    const auto quota = Number(cpuMax);
    const auto leer = cpuMax.find(' ');
    if (!quota || leer == std::string_view::npos) return std::nullopt;
    const auto periode = Number(cpuMax.substr(leer + 1));
    if (!periode || *quota <= 0 || *periode <= 0) return std::nullopt;
    return static_cast<int>(std::max<long long>(1, (*quota + *periode - 1) / *periode));
}

int UsableCpus() {
    // The quota of the process's groups does not change while it runs; the mask may.
    static const std::optional<int> quota = QuotaCpus();
    const int affin = AffinityCpus();
    return std::max(1, quota ? std::min(affin, *quota) : affin);
}

}  // namespace os
