// Processes, program folder and private temporary folders.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/os/folders.h"
#include "platform/os/process.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(Process, ExitCodesComeBack) {
    for (int code : {0, 1, 3, 255}) {
        SCOPED_TRACE(code);
        const auto r = os::RunProcess({"/bin/sh", "-c", "exit " + std::to_string(code)});
        EXPECT_EQ(r.exitCode, code);
        EXPECT_TRUE(r.started());
        EXPECT_EQ(r.message, "");
    }
    // A program ended by a signal reports minus the signal number.
    EXPECT_EQ(os::RunProcess({"/bin/sh", "-c", "kill -TERM $$"}).exitCode, -15);
}

TEST(Process, MissingProgramIsDistinctFromEveryExitCode) {
    struct Case {
        std::vector<std::string> argv;
    };
    const Case cases[] = {{{"/nonexistent/tulvar"}}, {{"kelf-no-such-program-on-path"}}, {{}}, {{""}}};
    for (const auto& c : cases) {
        const auto r = os::RunProcess(c.argv);
        EXPECT_EQ(r.exitCode, os::kNotStarted);
        EXPECT_FALSE(r.started());
        EXPECT_FALSE(r.message.empty());  // the system's message for the box
    }
    static_assert(os::kNotStarted < -255 && os::kTimedOut < -255 && os::kNotStarted != os::kTimedOut);
}

TEST(Process, ArgumentsArriveLiterally) {
    os::PrivateTempFolder tmp;
    ASSERT_TRUE(tmp.valid());
    const fs::path victim = tmp.path() / "victim";
    std::ofstream(victim) << "x";
    const std::string hostile = "a; rm -rf " + victim.string() + " $(touch pwned) `id` \"q\" 'q' *";
    const fs::path out = tmp.path() / "out.txt";
    os::RunOptions opt;
    opt.stdoutFile = out.string();
    opt.workingFolder = tmp.path().string();
    const auto r = os::RunProcess({"/usr/bin/printf", "%s|%s", hostile, "two words"}, opt);
    ASSERT_EQ(r.exitCode, 0) << r.message;
    EXPECT_EQ(ReadFile(out), hostile + "|two words");
    EXPECT_TRUE(fs::exists(victim));
    EXPECT_FALSE(fs::exists(tmp.path() / "pwned"));
}

TEST(Process, WorkingFolderAndPathSearch) {
    os::PrivateTempFolder tmp;
    const fs::path out = tmp.path() / "pwd.txt";
    os::RunOptions opt;
    opt.workingFolder = tmp.path().string();
    opt.stdoutFile = out.string();
    const auto r = os::RunProcess({"pwd"}, opt);
    ASSERT_EQ(r.exitCode, 0) << r.message;
    EXPECT_EQ(ReadFile(out), tmp.path().string() + "\n");
    // A working folder that does not exist means the program cannot start.
    opt.workingFolder = (tmp.path() / "nope").string();
    EXPECT_EQ(os::RunProcess({"pwd"}, opt).exitCode, os::kNotStarted);
}

TEST(Process, TimeOutKillsTheProgram) {
    const auto start = std::chrono::steady_clock::now();
    os::RunOptions opt;
    opt.timeout = std::chrono::milliseconds(100);
    const auto r = os::RunProcess({"/bin/sleep", "10"}, opt);
    EXPECT_EQ(r.exitCode, os::kTimedOut);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    // A quick program is not affected by a time-out.
    opt.timeout = std::chrono::seconds(20);
    EXPECT_EQ(os::RunProcess({"/bin/sh", "-c", "exit 3"}, opt).exitCode, 3);
}

// A detached program is started and left running: the call returns while it still runs, it is in a session
// of its own, and a program that cannot start says why.
TEST(Process, DetachedProgramRunsOnWithoutTheCaller) {
    const fs::path ordner = fs::temp_directory_path() / ("kelf_detached_" + std::to_string(::getpid()));
    fs::create_directories(ordner);
    const fs::path sitzung = ordner / "sitzung", fertig = ordner / "fertig";
    const auto r = os::StartDetached({"/bin/sh", "-c",
                                      "cut -d' ' -f6 /proc/$$/stat > '" + sitzung.string() + ".t' && mv '" +
                                          sitzung.string() + ".t' '" + sitzung.string() +
                                          "'; sleep 2; touch '" + fertig.string() + "'"});
    EXPECT_EQ(r.exitCode, 0);
    for (int i = 0; i < 250 && !fs::exists(sitzung); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(fs::exists(sitzung));
    EXPECT_FALSE(fs::exists(fertig)) << "the caller waited for the program";
    EXPECT_NE(std::stol(ReadFile(sitzung)), static_cast<long>(::getsid(0)));
    for (const auto& argv : {std::vector<std::string>{}, std::vector<std::string>{"/kein/programm"},
                             std::vector<std::string>{"kelf-gibt-es-nicht"}}) {
        const auto f = os::StartDetached(argv);
        EXPECT_EQ(f.exitCode, os::kNotStarted);
        EXPECT_FALSE(f.message.empty());
    }
    fs::remove_all(ordner);
}

TEST(Folders, ProgramFolderIsTheExecutablesOrTheOverride) {
    const char* old = std::getenv("KELF_PROGRAM_DIR");
    const std::string saved = old ? old : "";
    unsetenv("KELF_PROGRAM_DIR");
    EXPECT_EQ(os::ProgramFolder(), fs::read_symlink("/proc/self/exe").parent_path());
    setenv("KELF_PROGRAM_DIR", "/opt/kelf/bin", 1);
    EXPECT_EQ(os::ProgramFolder(), fs::path("/opt/kelf/bin"));
    if (old)
        setenv("KELF_PROGRAM_DIR", saved.c_str(), 1);
    else
        unsetenv("KELF_PROGRAM_DIR");
}

TEST(Folders, DataFolderAndNamesIgnoringCase) {
    const char* old = std::getenv("KELF_DATA_DIR");
    const std::string saved = old ? old : "";
    os::PrivateTempFolder t("kelf-test");
    ASSERT_TRUE(t.valid());
    setenv("KELF_DATA_DIR", t.path().c_str(), 1);
    EXPECT_EQ(os::DataFolder(), t.path());
    unsetenv("KELF_DATA_DIR");
    // The test program has no data beside it: the repository's is used.
    if (const char* src = std::getenv("KELF_SOURCE_DIR")) {
        EXPECT_EQ(os::DataFolder(), fs::path(src) / "data");
    }
    if (old) setenv("KELF_DATA_DIR", saved.c_str(), 1);

    fs::create_directories(t.path() / "VORLAGEN");
    std::ofstream(t.path() / "VORLAGEN" / "optimal.kelf.VOR") << "x";
    std::ofstream(t.path() / "VORLAGEN" / "Optimal.KELF.vor.bak") << "x";
    const fs::path ordner = os::FindIgnoringCase(t.path(), "Vorlagen");
    EXPECT_EQ(ordner, t.path() / "VORLAGEN");
    EXPECT_EQ(os::FindIgnoringCase(ordner, "Optimal.KELF.vor"), ordner / "optimal.kelf.VOR");
    EXPECT_TRUE(os::FindIgnoringCase(ordner, "Minimal.KELF.vor").empty());
    EXPECT_TRUE(os::FindIgnoringCase(t.path() / "nichts", "x").empty());
}

TEST(Folders, PrivateTempFolderIsOwnAndRemoved) {
    fs::path kept;
    {
        os::PrivateTempFolder a("kelf-test");
        os::PrivateTempFolder b("kelf-test");
        ASSERT_TRUE(a.valid() && b.valid());
        EXPECT_NE(a.path(), b.path());
        EXPECT_EQ(fs::status(a.path()).permissions() & fs::perms::all, fs::perms::owner_all);
        fs::create_directories(a.path() / "sub");
        std::ofstream(a.path() / "sub" / "Mesh.geo") << "x";
        kept = a.path();
        os::PrivateTempFolder moved(std::move(a));
        EXPECT_FALSE(a.valid());
        EXPECT_EQ(moved.path(), kept);
    }
    EXPECT_FALSE(fs::exists(kept));
    // A $TMPDIR that does not exist falls back to the system's folder.
    const char* old = std::getenv("TMPDIR");
    const std::string saved = old ? old : "";
    setenv("TMPDIR", "/nonexistent-kelf-tmp", 1);
    {
        os::PrivateTempFolder fallback;
        EXPECT_TRUE(fallback.valid()) << fallback.error();
    }
    if (old)
        setenv("TMPDIR", saved.c_str(), 1);
    else
        unsetenv("TMPDIR");
    // A folder that cannot be made is a clear failure, not a crash.
    os::PrivateTempFolder bad("no-such-folder/kelf");
    EXPECT_FALSE(bad.valid());
    EXPECT_FALSE(bad.error().empty());
}

}  // namespace

namespace {

std::string Slurp(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// True when process `pid` has ended (gone, or a zombie nobody reaped yet).
bool Ended(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return true;
    const std::size_t paren = line.rfind(')');
    return paren != std::string::npos && paren + 2 < line.size() && line[paren + 2] == 'Z';
}

bool EndsSoon(pid_t pid) {
    for (int i = 0; i < 200; ++i) {
        if (Ended(pid)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return false;
}

// A process (forked from the test) that makes a private temporary folder and runs a shell in
// it that notes its own pid and then sleeps; returns the process and the shell's pid.
pid_t StartSleeper(const std::filesystem::path& note, pid_t& sleeper) {
    const std::filesystem::path ready = note.string() + ".ready";
    std::filesystem::remove(ready);
    const pid_t parent = fork();
    if (parent == 0) {
        os::PrivateTempFolder folder("kelf-os-test");
        std::ofstream(folder.path() / "arbeit.txt") << "halb";
        os::RunOptions o;
        o.workingFolder = folder.path().string();
        os::RunProcess({"/bin/sh", "-c",
                        "printf '%s %s' $$ \"$PWD\" > '" + note.string() + "' && mv '" + note.string() +
                            "' '" + ready.string() + "' && exec sleep 60"},
                       o);
        _exit(0);
    }
    for (int i = 0; i < 400 && !std::filesystem::exists(ready); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    std::istringstream in(Slurp(ready));
    in >> sleeper;
    return parent;
}

}  // namespace

// A program started by RunProcess dies with the process that started it: by the handler of
// SIGTERM or SIGINT (which also removes the private temporary folders), and by the parent-death
// signal when the parent is killed outright.
TEST(Process, ProgramAndFolderDieWithTheirParent) {
    os::PrivateTempFolder tmp("kelf-os-test-notes");
    for (const int sig : {SIGTERM, SIGINT, SIGKILL}) {
        SCOPED_TRACE(sig);
        pid_t sleeper = 0;
        const pid_t parent = StartSleeper(tmp.path() / "note", sleeper);
        ASSERT_GT(sleeper, 0);
        std::istringstream in(Slurp(tmp.path() / "note.ready"));
        std::string folder;
        in >> sleeper >> folder;
        ASSERT_TRUE(std::filesystem::exists(folder));
        kill(parent, sig);
        int status = 0;
        ASSERT_EQ(waitpid(parent, &status, 0), parent);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig);
        EXPECT_TRUE(EndsSoon(sleeper));
        if (!Ended(sleeper)) kill(sleeper, SIGKILL);
        if (sig != SIGKILL) {
            EXPECT_FALSE(std::filesystem::exists(folder));
        }
        std::filesystem::remove_all(folder);
    }
}

// Both streams into one file share it: neither overwrites the other.
TEST(Process, EnvironmentAddsAndReplacesVariables) {
    ASSERT_EQ(::setenv("KELF_OS_TEST_ALT", "alt", 1), 0);
    ASSERT_EQ(::setenv("KELF_OS_TEST_BLEIBT", "bleibt", 1), 0);
    os::PrivateTempFolder tmp("kelf-os-test");
    os::RunOptions o;
    o.stdoutFile = (tmp.path() / "env.txt").string();
    const std::vector<std::string> zeige = {
        "/bin/sh", "-c",
        "echo \"$KELF_OS_TEST_ALT|$KELF_OS_TEST_NEU|$KELF_OS_TEST_BLEIBT\"; env | grep -c "
        "'^KELF_OS_TEST_ALT='"};
    o.environment = {"KELF_OS_TEST_ALT=neu", "KELF_OS_TEST_NEU=a=b"};
    ASSERT_EQ(os::RunProcess(zeige, o).exitCode, 0);
    EXPECT_EQ(Slurp(tmp.path() / "env.txt"), "neu|a=b|bleibt\n1\n");  // replaced once, not doubled
    o.environment.clear();
    ASSERT_EQ(os::RunProcess(zeige, o).exitCode, 0);
    EXPECT_EQ(Slurp(tmp.path() / "env.txt"), "alt||bleibt\n1\n");
    ::unsetenv("KELF_OS_TEST_ALT");
    ::unsetenv("KELF_OS_TEST_BLEIBT");
}

TEST(Process, OneFileForBothStreams) {
    os::PrivateTempFolder tmp("kelf-os-test");
    os::RunOptions o;
    o.stdoutFile = o.stderrFile = (tmp.path() / "log.txt").string();
    ASSERT_EQ(os::RunProcess({"/bin/sh", "-c", "echo eins; echo zwei >&2; echo drei"}, o).exitCode, 0);
    EXPECT_EQ(Slurp(tmp.path() / "log.txt"), "eins\nzwei\ndrei\n");
}

// A program started ahead reads what the caller sends once it is ready, and its end comes back as
// from RunProcess; one that takes nothing more (ended, or its input closed) refuses further
// input without ending the caller by SIGPIPE.
TEST(Process, ProgramStartedAheadTakesItsInputAndEnds) {
    os::PrivateTempFolder tmp("kelf-os-test");
    os::RunOptions o;
    o.inputChannel = true;
    o.workingFolder = tmp.path().string();
    os::StartedProgram p =
        os::StartedProgram::Start({"/bin/sh", "-c", "read zeile; echo \"$zeile\" > auftrag; exit 4"}, o);
    ASSERT_TRUE(p.running());
    EXPECT_TRUE(p.Send("mach es\n"));
    EXPECT_EQ(p.Wait(std::chrono::seconds(20)).exitCode, 4);
    EXPECT_EQ(Slurp(tmp.path() / "auftrag"), "mach es\n");
    EXPECT_FALSE(p.running());
    EXPECT_FALSE(p.Send("noch mehr\n"));

    os::StartedProgram taub = os::StartedProgram::Start({"/bin/sh", "-c", "exec 0<&-; exec sleep 60"}, o);
    bool abgelehnt = false;
    for (int i = 0; i < 400 && !abgelehnt; ++i) {
        abgelehnt = !taub.Send(std::string(1 << 16, 'x'));
        if (!abgelehnt) std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    EXPECT_TRUE(abgelehnt);
    EXPECT_EQ(taub.Wait(std::chrono::milliseconds(50)).exitCode, os::kTimedOut);

    const os::RunResult fehlt = os::StartedProgram::Start({"/nonexistent/program"}, o).Wait(std::nullopt);
    EXPECT_EQ(fehlt.exitCode, os::kNotStarted);
    EXPECT_FALSE(fehlt.message.empty());
}

// A program started ahead and never waited for is ended with its owner, the programs it started
// with it.
TEST(Process, ProgramStartedAheadEndsWithItsOwner) {
    os::PrivateTempFolder tmp("kelf-os-test-notes");
    const fs::path note = tmp.path() / "kind";
    const fs::path ready = tmp.path() / "kind.ready";
    pid_t enkel = 0;
    {
        os::StartedProgram p =
            os::StartedProgram::Start({"/bin/sh", "-c",
                                       "sleep 60 & echo $! > '" + note.string() + "' && mv '" +
                                           note.string() + "' '" + ready.string() + "'; wait"});
        ASSERT_TRUE(p.running());
        for (int i = 0; i < 400 && !fs::exists(ready); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        std::istringstream(Slurp(ready)) >> enkel;
        ASSERT_GT(enkel, 0);
        os::StartedProgram neu = std::move(p);  // handed on, not ended
        EXPECT_FALSE(Ended(enkel));
    }
    EXPECT_TRUE(EndsSoon(enkel));
    if (!Ended(enkel)) kill(enkel, SIGKILL);
}

// Whatever the program started dies with the caller too: the group's guard kills the group when
// the caller is killed outright.
TEST(Process, GrandchildrenDieWithTheCaller) {
    os::PrivateTempFolder tmp("kelf-os-test-notes");
    const fs::path note = tmp.path() / "enkel";
    const fs::path ready = tmp.path() / "enkel.ready";
    const pid_t parent = fork();
    if (parent == 0) {
        os::RunProcess({"/bin/sh", "-c",
                        "sleep 60 & echo $! > '" + note.string() + "' && mv '" + note.string() + "' '" +
                            ready.string() + "'; wait"});
        _exit(0);
    }
    for (int i = 0; i < 400 && !fs::exists(ready); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    pid_t enkel = 0;
    std::istringstream(Slurp(ready)) >> enkel;
    ASSERT_GT(enkel, 0);
    kill(parent, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(parent, &status, 0), parent);
    EXPECT_TRUE(EndsSoon(enkel));
    if (!Ended(enkel)) kill(enkel, SIGKILL);
}

// A memory bound makes a greedy program fail instead of the machine; the end is described for
// the user with the bound.
TEST(Process, MemoryBoundStopsAGreedyProgram) {
    const std::vector<std::string> gierig = {"/bin/sh", "-c",
                                             "x=$(head -c 60000000 /dev/zero | tr '\\0' a); echo ${#x}"};
    os::RunOptions o;
    EXPECT_EQ(os::RunProcess(gierig, o).exitCode, 0);
    o.memoryLimit = std::size_t{32} << 20;
    const os::RunResult r = os::RunProcess(gierig, o);
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(os::DescribeEnd(r, o), "");
    os::RunResult signal;
    signal.exitCode = -SIGKILL;
    EXPECT_NE(os::DescribeEnd(signal, o).find("Speichergrenze von 32 MiB"), std::string::npos)
        << os::DescribeEnd(signal, o);
    const auto grenze = os::HelperMemoryLimit(std::size_t{1} << 62);
    if (grenze) {
        EXPECT_LT(*grenze, std::size_t{1} << 62);
        EXPECT_EQ(os::HelperMemoryLimit(std::size_t{1} << 20), std::size_t{1} << 20);
    }
}

// Under an address-space limit the user set (`ulimit -v`: soft and hard), a helper's bound is
// taken within it: the helper starts (it once failed with "Operation not permitted", as a child
// may not raise its hard limit) and runs under the user's limit, not above it.
TEST(Process, HelperBoundStaysWithinTheLimitTheUserSet) {
    const pid_t kind = fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        constexpr rlim_t kGrenze = rlim_t{3} << 30;
        const rlimit grenze{kGrenze, kGrenze};
        if (::setrlimit(RLIMIT_AS, &grenze) != 0) _exit(10);
        os::RunOptions o;
        o.memoryLimit = os::HelperMemoryLimit(std::size_t{64} << 30);
        if (!o.memoryLimit || *o.memoryLimit > kGrenze) _exit(11);
        // The helper reports the limit it runs under.
        const os::RunResult r = os::RunProcess({"/bin/sh", "-c", "test \"$(ulimit -v)\" -le 3145728"}, o);
        _exit(r.exitCode == 0 ? 0 : 12);
    }
    int status = 0;
    ASSERT_EQ(waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "10: setrlimit, 11: bound above the limit, 12: helper failed";
}

// A run killed outright leaves its private folder; the next process that makes one removes it,
// and leaves alone the folders of runs that still go on and folders that are not ours.
TEST(Folders, StaleFoldersOfKilledRunsGoAtTheNextStart) {
    os::PrivateTempFolder lebt("kelf-os-test-lebt");
    ASSERT_TRUE(lebt.valid());
    const fs::path fremd =
        fs::temp_directory_path() / ("kelf-fremd-" + std::to_string(::getpid()) + "-abcdef");
    fs::create_directories(fremd);
    int rohr[2];
    ASSERT_EQ(::pipe(rohr), 0);
    const pid_t opfer = fork();
    if (opfer == 0) {
        os::PrivateTempFolder ordner("kelf-netz");
        std::ofstream(ordner.path() / "tulvar.in") << "halb";
        const std::string p = ordner.path().string();
        (void)!::write(rohr[1], p.c_str(), p.size());
        ::close(rohr[1]);
        ::kill(::getpid(), SIGKILL);
    }
    ::close(rohr[1]);
    char puffer[512] = {};
    const ssize_t n = ::read(rohr[0], puffer, sizeof puffer - 1);
    ::close(rohr[0]);
    ASSERT_GT(n, 0);
    int status = 0;
    ASSERT_EQ(waitpid(opfer, &status, 0), opfer);
    const fs::path alt(std::string(puffer, static_cast<std::size_t>(n)));
    ASSERT_TRUE(fs::exists(alt / "tulvar.in"));
    EXPECT_NE(alt.filename().string().find("kelf-netz-" + std::to_string(opfer) + "."), std::string::npos);

    const pid_t naechster = fork();
    if (naechster == 0) {
        os::PrivateTempFolder ordner("kelf-bericht");
        _exit(ordner.valid() ? 0 : 1);
    }
    ASSERT_EQ(waitpid(naechster, &status, 0), naechster);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_FALSE(fs::exists(alt));
    EXPECT_TRUE(fs::exists(lebt.path()));
    EXPECT_TRUE(fs::exists(fremd));
    fs::remove_all(fremd);
}
