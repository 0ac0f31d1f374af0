// `kelf calc` and `kelf report` run on the processors the process may use: under `taskset -c 0`
// the calculation (mesh import, solution, node design, save) works on one thread, and under
// `taskset -c 0,1` on at most two. The threads are counted in /proc while the command runs. What
// the calculation saves does not depend on how many processors it had.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "model/kelf_data.h"
#include "tests/tools/kelf/kelf_aufruf.h"
#include "tests/tools/kelf/kelf_programm.h"

namespace {

namespace fs = std::filesystem;

class Prozessoren : public kelftest::KelfProgramm {
protected:
    // The most threads the command had at once (sampled every millisecond) and its exit code.
    std::pair<int, int> HoechstensFaeden(const std::vector<std::string>& argv) {
        const pid_t kind = fork();
        if (kind == 0) {
            std::vector<char*> args;
            for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
            args.push_back(nullptr);
            const int leer = ::open("/dev/null", O_WRONLY);
            ::dup2(leer, 1);
            ::dup2(leer, 2);
            execvp(args[0], args.data());
            _exit(127);
        }
        int hoechstens = 0;
        int status = 0;
        const fs::path aufgaben = fs::path("/proc") / std::to_string(kind) / "task";
        for (;;) {
            if (waitpid(kind, &status, WNOHANG) == kind) break;
            std::error_code ec;
            int n = 0;
            for (auto it = fs::directory_iterator(aufgaben, ec); !ec && it != fs::directory_iterator();
                 it.increment(ec))
                ++n;
            hoechstens = std::max(hoechstens, n);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return {hoechstens, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
    }
};

TEST_F(Prozessoren, CalcUsesTheProcessorsItMayUse) {
    if (!fs::exists("/usr/bin/taskset")) GTEST_SKIP() << "taskset fehlt";
    const fs::path pos = Beispiel("deckenplatte.qxx");
    {
        CKelfData d;
        ASSERT_TRUE(kelftest::LiesPosition(d, pos));
        d.Netzgroesse = 0.1;  // about 2,500 nodes: the node design runs for a while
        ASSERT_TRUE(kelftest::SchreibePosition(d, pos));
    }
    const std::string kelf = KELF_TOOL_PATH;
    const auto [eins, rcEins] = HoechstensFaeden({"taskset", "-c", "0", kelf, "calc", pos.string()});
    EXPECT_EQ(rcEins, 0);
    EXPECT_EQ(eins, 1);
    if (std::thread::hardware_concurrency() >= 2) {
        const auto [zwei, rcZwei] = HoechstensFaeden({"taskset", "-c", "0,1", kelf, "calc", pos.string()});
        EXPECT_EQ(rcZwei, 0);
        EXPECT_GE(zwei, 1);
        EXPECT_LE(zwei, 2);
    }
}

// A slab of about 6,400 nodes (the sparse solver; its factorisation spreads subtrees and the top
// supernodes' blocks over the threads) calculated under `taskset -c 0`, `-c 0,1` and on every
// processor: the three saved documents are the same byte for byte.
TEST_F(Prozessoren, CalcSavesTheSameResultsOnAnyNumberOfProcessors) {
    if (!fs::exists("/usr/bin/taskset")) GTEST_SKIP() << "taskset fehlt";
    const fs::path pos = Beispiel("deckenplatte.qxx");
    {
        CKelfData d;
        ASSERT_TRUE(kelftest::LiesPosition(d, pos));
        d.Netzgroesse = 0.07;
        ASSERT_TRUE(kelftest::SchreibePosition(d, pos));
    }
    const std::string kelf = KELF_TOOL_PATH;
    auto rechne = [&](const std::string& name, std::vector<std::string> vorne) {
        const fs::path kopie = pos.parent_path() / name;
        fs::copy_file(pos, kopie, fs::copy_options::overwrite_existing);
        vorne.insert(vorne.end(), {kelf, "calc", kopie.string()});
        // At 7 cm the shear at the column's node passes vRd,max (a point support concentrates it
        // the more, the finer the mesh): those nodes are counted as not designed, exit 4.
        EXPECT_EQ(HoechstensFaeden(vorne).second, 4) << name;
        std::ifstream in(kopie, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string eins = rechne("eins.qxx", {"taskset", "-c", "0"});
    const std::string alle = rechne("alle.qxx", {});
    ASSERT_GT(eins.size(), 1000000U);  // the results are in it
    EXPECT_TRUE(eins == alle) << "ein Prozessor und alle Prozessoren speichern verschiedene Ergebnisse";
    if (std::thread::hardware_concurrency() >= 3) {
        EXPECT_TRUE(rechne("zwei.qxx", {"taskset", "-c", "0,1"}) == alle)
            << "zwei Prozessoren und alle speichern verschiedene Ergebnisse";
    }
}

}  // namespace
