// `kelf calc` and `kelf report` run on the processors the process may use: under `taskset -c 0`
// the calculation (mesh import, solution, node design, save) works on one thread, and under
// `taskset -c 0,1` on at most two. The threads are counted in /proc while the command runs.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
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

}  // namespace
