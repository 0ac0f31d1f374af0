// A full file system for the program it is preloaded into (LD_PRELOAD): the files whose path starts
// with KELF_VOLL_ORDNER share KELF_VOLL_FREI bytes of free space. A write or a reservation
// (fallocate) that would take a file beyond the space it holds gets what is left, then ENOSPC, as
// on a real full disk; overwriting what a file already holds takes nothing. Space given back by
// removing files is not counted: the disk stays full. Every other file is written as usual.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace {

struct Platte {
    std::mutex mutex;
    std::string ordner;
    std::int64_t frei = 0;
    std::map<std::pair<dev_t, ino_t>, std::int64_t> reserviert;  // blocks held beyond the size
    Platte() {
        const char* o = std::getenv("KELF_VOLL_ORDNER");
        const char* f = std::getenv("KELF_VOLL_FREI");
        if (o != nullptr && f != nullptr) {
            ordner = o;
            frei = std::strtoll(f, nullptr, 10);
        }
    }
};

Platte& DiePlatte() {
    static Platte platte;
    return platte;
}

bool Betroffen(int fd, const Platte& p) {
    if (p.ordner.empty()) return false;
    std::array<char, 4096> ziel{};
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = ::readlink(link.c_str(), ziel.data(), ziel.size() - 1);
    return n > 0 && std::string_view(ziel.data(), static_cast<std::size_t>(n)).starts_with(p.ordner);
}

// Bytes that the file of `fd` may grow to reach `ende`: what it takes of the free space.
std::int64_t Zuwachs(int fd, Platte& p, std::int64_t ende, std::pair<dev_t, ino_t>& datei) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return 0;
    datei = {st.st_dev, st.st_ino};
    const std::int64_t belegt = std::max<std::int64_t>(st.st_size, p.reserviert[datei]);
    return std::max<std::int64_t>(0, ende - belegt);
}

}  // namespace

extern "C" ssize_t write(int fd, const void* daten, std::size_t n) {
    using Write = ssize_t (*)(int, const void*, std::size_t);
    static const auto echt = reinterpret_cast<Write>(::dlsym(RTLD_NEXT, "write"));
    Platte& p = DiePlatte();
    if (n == 0 || !Betroffen(fd, p)) return echt(fd, daten, n);
    std::lock_guard<std::mutex> lock(p.mutex);
    const int flags = ::fcntl(fd, F_GETFL);
    struct stat st {};
    ::fstat(fd, &st);
    const std::int64_t ab = (flags >= 0 && (flags & O_APPEND) != 0) ? st.st_size : ::lseek(fd, 0, SEEK_CUR);
    std::pair<dev_t, ino_t> datei;
    const std::int64_t zuwachs = Zuwachs(fd, p, ab + static_cast<std::int64_t>(n), datei);
    std::size_t erlaubt = n;
    if (zuwachs > p.frei) {
        const std::int64_t zuviel = zuwachs - p.frei;
        erlaubt = zuviel >= static_cast<std::int64_t>(n) ? 0 : n - static_cast<std::size_t>(zuviel);
    }
    if (erlaubt == 0) {
        errno = ENOSPC;
        return -1;
    }
    const ssize_t r = echt(fd, daten, erlaubt);
    // Of the bytes written, those beyond what the file held before.
    if (r > 0) p.frei -= std::max<std::int64_t>(0, r - static_cast<std::int64_t>(n) + zuwachs);
    return r;
}

extern "C" int fallocate(int fd, int mode, off_t ab, off_t laenge) {
    using Fallocate = int (*)(int, int, off_t, off_t);
    static const auto echt = reinterpret_cast<Fallocate>(::dlsym(RTLD_NEXT, "fallocate"));
    Platte& p = DiePlatte();
    if (!Betroffen(fd, p)) return echt(fd, mode, ab, laenge);
    std::lock_guard<std::mutex> lock(p.mutex);
    std::pair<dev_t, ino_t> datei;
    const std::int64_t zuwachs = Zuwachs(fd, p, ab + laenge, datei);
    if (zuwachs > p.frei) {
        errno = ENOSPC;
        return -1;
    }
    const int r = echt(fd, mode, ab, laenge);
    if (r == 0) {
        p.frei -= zuwachs;
        p.reserviert[datei] = std::max<std::int64_t>(p.reserviert[datei], ab + laenge);
    }
    return r;
}
