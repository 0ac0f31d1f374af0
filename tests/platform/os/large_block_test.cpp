// Large blocks advised for huge pages: sizes around the threshold, zeroed memory, contents kept
// across reallocation, blocks from malloc freed alike, and the advice on the mapping itself.
#include "platform/os/large_block.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr std::size_t kSchwelle = os::kLargeBlockBytes;

bool Ausgerichtet(const void* p, std::size_t auf) {
    return reinterpret_cast<std::uintptr_t>(p) % auf == 0;
}

void Fuelle(void* p, std::size_t n, unsigned char saat) {
    auto* b = static_cast<unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<unsigned char>(saat + i * 7);
}

bool Gefuellt(const void* p, std::size_t n, unsigned char saat) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i)
        if (b[i] != static_cast<unsigned char>(saat + i * 7)) return false;
    return true;
}

bool Null(const void* p, std::size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i)
        if (b[i] != 0) return false;
    return true;
}

TEST(LargeBlock, SizesAroundTheThreshold) {
    struct Fall {
        std::size_t bytes;
        bool gemappt;
    };
    for (const Fall f : {Fall{1, false}, Fall{4096, false}, Fall{kSchwelle - 1, false}, Fall{kSchwelle, true},
                         Fall{kSchwelle + 1, true}, Fall{3 * kSchwelle + 12345, true}}) {
        SCOPED_TRACE(f.bytes);
        void* p = os::LargeMalloc(f.bytes);
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(Ausgerichtet(p, alignof(std::max_align_t)));
        EXPECT_EQ(os::IsMappedBlock(p), f.gemappt);
        if (f.gemappt) {
            EXPECT_TRUE(Ausgerichtet(p, kSchwelle));
        }
        Fuelle(p, f.bytes, 3);  // every byte is usable, the last one included
        EXPECT_TRUE(Gefuellt(p, f.bytes, 3));
        os::LargeFree(p);
        EXPECT_FALSE(os::IsMappedBlock(p));

        // Zeroed whether it comes fresh from the system or from memory malloc used before.
        void* alt = std::malloc(f.bytes);
        std::memset(alt, 0xAB, f.bytes);
        std::free(alt);
        void* z = os::LargeCalloc(f.bytes, 1);
        ASSERT_NE(z, nullptr);
        EXPECT_TRUE(Null(z, f.bytes));
        os::LargeFree(z);
    }
    os::LargeFree(nullptr);
    EXPECT_EQ(os::LargeCalloc(SIZE_MAX / 2, 4), nullptr);  // count · size overflows
}

TEST(LargeBlock, ReallocationKeepsTheContentsAcrossTheThreshold) {
    // small → large → larger → smaller but large → small
    const std::vector<std::size_t> groessen = {1000, kSchwelle + 10, 5 * kSchwelle, 2 * kSchwelle, 100};
    std::size_t alt = groessen[0];
    void* p = os::LargeRealloc(nullptr, alt);
    ASSERT_NE(p, nullptr);
    Fuelle(p, alt, 11);
    for (std::size_t i = 1; i < groessen.size(); ++i) {
        SCOPED_TRACE(groessen[i]);
        void* q = os::LargeRealloc(p, groessen[i]);
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(os::IsMappedBlock(q), groessen[i] >= kSchwelle);
        const std::size_t bleibt = std::min(alt, groessen[i]);
        EXPECT_TRUE(Gefuellt(q, bleibt, 11));
        Fuelle(q, groessen[i], 11);
        p = q;
        alt = groessen[i];
    }
    os::LargeFree(p);
}

// A block from malloc that happens to start on a huge-page boundary is no mapped block and goes
// back to malloc (a library's hooks see such pointers from before they were set).
TEST(LargeBlock, BlocksFromMallocAreFreedByMalloc) {
    void* p = nullptr;
    ASSERT_EQ(posix_memalign(&p, kSchwelle, 4096), 0);
    EXPECT_FALSE(os::IsMappedBlock(p));
    os::LargeFree(p);
    void* q = std::malloc(100);
    void* r = os::LargeRealloc(q, 3 * kSchwelle);  // taken over into a mapped block
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(os::IsMappedBlock(r));
    os::LargeFree(r);
}

// The advice sits on the mapping before anything touches it: the kernel's flag "hg" in the block's
// entry of /proc/self/smaps. A kernel without transparent huge pages refuses the advice, and the
// block is plain memory that still reads as zero and takes every byte.
TEST(LargeBlock, MappingIsAdvisedForHugePages) {
    void* p = os::LargeMalloc(4 * kSchwelle);
    ASSERT_TRUE(os::IsMappedBlock(p));
    if (!std::filesystem::exists("/sys/kernel/mm/transparent_hugepage/enabled")) {
        const auto* b = static_cast<const unsigned char*>(p);
        EXPECT_TRUE(std::all_of(b, b + 4 * kSchwelle, [](unsigned char c) { return c == 0; }));
        Fuelle(p, 4 * kSchwelle, 7);
        EXPECT_TRUE(Gefuellt(p, 4 * kSchwelle, 7));
        os::LargeFree(p);
        return;
    }
    std::ifstream smaps("/proc/self/smaps");
    std::string zeile, flags;
    bool imBlock = false;
    while (std::getline(smaps, zeile)) {
        std::uintptr_t von = 0, bis = 0;
        char strich = 0;
        std::istringstream kopf(zeile);
        if (kopf >> std::hex >> von >> strich >> bis && strich == '-') {
            imBlock = von <= reinterpret_cast<std::uintptr_t>(p) && reinterpret_cast<std::uintptr_t>(p) < bis;
        } else if (imBlock && zeile.rfind("VmFlags:", 0) == 0) {
            flags = zeile;
        }
    }
    os::LargeFree(p);
    EXPECT_NE(flags.find(" hg"), std::string::npos) << flags;
}

TEST(LargeBlock, VectorsAndThreads) {
    std::vector<double, os::LargeBlockAllocator<double>> v(kSchwelle / sizeof(double) + 1, 1.5);
    EXPECT_TRUE(os::IsMappedBlock(v.data()));
    v.resize(3 * v.size(), 2.5);  // grows into a new block, the values kept
    EXPECT_EQ(v.front(), 1.5);
    EXPECT_EQ(v.back(), 2.5);
    EXPECT_TRUE(os::IsMappedBlock(v.data()));

    // Blocks taken and freed on several threads at once (a library's two analyses run side by side).
    std::vector<std::thread> threads;
    std::vector<int> fehler(4, 0);
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t, &fehler] {
            for (int i = 0; i < 20; ++i) {
                const std::size_t n = kSchwelle + static_cast<std::size_t>(i) * 4096;
                void* p = os::LargeMalloc(n);
                Fuelle(p, n, static_cast<unsigned char>(t));
                if (!os::IsMappedBlock(p) || !Gefuellt(p, n, static_cast<unsigned char>(t))) ++fehler[t];
                os::LargeFree(p);
            }
        });
    for (auto& th : threads) th.join();
    EXPECT_EQ(fehler, std::vector<int>(4, 0));
}

}  // namespace
