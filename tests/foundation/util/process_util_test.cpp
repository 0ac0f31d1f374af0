/*
 * Checks starting programs, with and without waiting, and splitting a command line into arguments.
 * The fixture writes a shell script that records the arguments it receives and ends with a chosen
 * exit code, so a test can compare what was passed with what arrived. Programs are started both
 * from a ready argument list and from a single line of text. Failures come back in the result, and
 * the message service's records are checked to stay empty.
 */
#include "foundation/util/process_util.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "foundation/util/command_line.h"
#include "platform/os/folders.h"
#include "platform/ui/message_service.h"

namespace {

namespace fs = std::filesystem;

// A tiny program: writes each argument on its own line into args.txt beside it
// and ends with the exit code in its first argument.
class FakeProgram : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(temp_.valid());
        script_ = (temp_.path() / "fake prog.sh").string();
        out_ = (temp_.path() / "args.txt").string();
        {
            // The inner block closes the stream before the script is run: its text must be on
            // disk, and Linux refuses to execute a file still open for writing.
            std::ofstream s(script_);
            // The script empties args.txt first, so each run leaves only its own arguments. printf
            // with '%s\n' writes them literally, without acting on backslashes, and the first
            // argument must be a number because it becomes the exit code.
            s << "#!/bin/sh\n: > '" << out_ << "'\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" << out_
              << "'; done\nexit \"$1\"\n";
        }
        fs::permissions(script_, fs::perms::owner_all);
    }

    // An empty argument comes back as an empty string, since its line is still there. An argument
    // containing a line break would come back as two entries.
    std::vector<std::string> ArgsSeen() const {
        std::ifstream in(out_);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    os::PrivateTempFolder temp_{"kelf-util-test"};
    std::string script_;
    std::string out_;
    ui::ScopedScriptedMessages messages_;
};

TEST_F(FakeProgram, ExitCodeIsReturnedUnchanged) {
    EXPECT_EQ(util::RunProcessAndWait({script_, "3"}).exitCode, 3);
    const util::RunResult ok = util::RunProcessAndWait({script_, "0"});
    EXPECT_EQ(ok.exitCode, 0);
    EXPECT_TRUE(ok.failure.empty());
    EXPECT_TRUE(ui::MessageService::instance().records().empty());
}

TEST_F(FakeProgram, ArgumentsWithBlanksAndQuotesArriveIntact) {
    // A shell would run the substitution and split at the semicolon; passed as an argument list,
    // the text must arrive as one argument, unexpanded.
    const std::string tricky = "a b \"c\" $(touch x) ; 'd'";
    EXPECT_EQ(util::RunProcessAndWait({script_, "0", tricky, ""}).exitCode, 0);
    EXPECT_EQ(ArgsSeen(), (std::vector<std::string>{"0", tricky, ""}));

    // The same through one command line: the program path holds a blank.
    const std::string line = "\"" + script_ + "\" 5 \"x  y\" \\\"q\\\" C:\\dir\\f.txt";
    // Quotes keep the double blank in "x  y", an escaped quote becomes a plain one, and
    // backslashes not followed by a quote stay, as Windows paths need.
    EXPECT_EQ(util::RunProcessAndWait(line.c_str()).exitCode, 5);
    EXPECT_EQ(ArgsSeen(), (std::vector<std::string>{"5", "x  y", "\"q\"", "C:\\dir\\f.txt"}));
}

// Why it did not start is returned for a box titled "Error" with the information sign; nothing is
// shown here.
TEST_F(FakeProgram, MissingProgramIsADistinctFailureWithItsMessage) {
    const std::string missing = (temp_.path() / "no-such-program").string();
    const util::RunResult run = util::RunProcessAndWait({missing});
    EXPECT_EQ(run.exitCode, util::kProcessNotStarted);
    // Must differ from 0, or a program that could not start would look like one that succeeded.
    EXPECT_NE(util::kProcessNotStarted, 0);
    EXPECT_EQ(run.failure.caption, "Error");
    EXPECT_EQ(run.failure.sign, util::MessageSign::Information);
    EXPECT_FALSE(run.failure.text.empty());

    // An empty program name has to fail in the same way as a path that does not exist.
    for (const std::vector<std::string>& argv :
         {std::vector<std::string>{missing}, std::vector<std::string>{""}}) {
        const util::StartResult start = util::StartProcess(argv);
        EXPECT_FALSE(start);
        EXPECT_EQ(start.failure.caption, "Error");
        EXPECT_EQ(start.failure.sign, util::MessageSign::Information);
        EXPECT_FALSE(start.failure.text.empty());
    }
    EXPECT_TRUE(ui::MessageService::instance().records().empty());
}

TEST_F(FakeProgram, CommandLineOfMaximumLengthRunsLongerIsRefused) {
    // Pad with one long argument up to exactly 259 characters.
    std::string line = "\"" + script_ + "\" 4 ";
    // Guards the subtraction below: the sizes are unsigned, so a longer prefix would wrap round to
    // a huge padding length.
    ASSERT_LT(line.size(), util::kMaxCommandLineLength);
    line += std::string(util::kMaxCommandLineLength - line.size(), 'p');
    ASSERT_EQ(line.size(), 259u);
    EXPECT_EQ(util::RunProcessAndWait(line.c_str()).exitCode, 4);
    // Entry 0 is the "4". The prefix is the script path plus 5 characters (two quotes, a blank,
    // the 4, a blank), so a path of 40 leaves 259 - 45 = 214 for the padding.
    EXPECT_EQ(ArgsSeen().at(1).size(), 259u - (script_.size() + 5));

    // One character more makes 260, the shortest line that is refused. Both ways of starting must
    // give the same text.
    line += 'p';
    const util::RunResult refused = util::RunProcessAndWait(line.c_str());
    EXPECT_EQ(refused.exitCode, util::kProcessNotStarted);
    EXPECT_NE(refused.failure.text.find("zu lang"), std::string::npos);
    EXPECT_EQ(refused.failure.caption, "Error");
    const util::StartResult notStarted = util::StartProcess(line.c_str());
    EXPECT_EQ(notStarted.failure.text, refused.failure.text);
    EXPECT_TRUE(ui::MessageService::instance().records().empty());
}

TEST_F(FakeProgram, StartProcessDoesNotWait) {
    const std::string marker = (temp_.path() / "started").string();
    // After -c and its script, "sh" fills $0 and the marker path becomes $1.
    ASSERT_TRUE(util::StartProcess(std::vector<std::string>{"/bin/sh", "-c", "touch \"$1\"", "sh", marker}));
    // The call may return before the marker is made, so this polls for at most 200 × 10 ms = 2 s
    // and stops as soon as the file appears.
    for (int i = 0; i < 200 && !fs::exists(marker); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(fs::exists(marker));
}

// Quotes may open inside a word and join its parts: a"b c"d is the one argument "ab cd". A pair
// with nothing between gives an empty argument. An open quote, a line without any word and a line
// break are refused, each with no arguments and an error text.
TEST(SplitCommandLine, Cases) {
    struct Case {
        const char* line;
        bool ok;
        std::vector<std::string> argv;
    };
    const Case cases[] = {
        {"prog a  b\tc", true, {"prog", "a", "b", "c"}},
        {"\"C:\\Program Files\\v.exe\" \"C:\\my docs\\a.pdf\"",
         true,
         {"C:\\Program Files\\v.exe", "C:\\my docs\\a.pdf"}},
        {"p a\"b c\"d", true, {"p", "ab cd"}},
        {"p \"\"", true, {"p", ""}},
        {"p say\\\"hi\\\"", true, {"p", "say\"hi\""}},
        {"p \"unbalanced", false, {}},
        {"   ", false, {}},
        {"", false, {}},
        {"p a\nrm -rf x", false, {}},
    };
    for (const Case& c : cases) {
        const util::CommandLineSplit split = util::SplitCommandLine(c.line);
        EXPECT_EQ(split.ok, c.ok) << c.line;
        EXPECT_EQ(split.argv, c.argv) << c.line;
        EXPECT_EQ(split.error.empty(), c.ok) << c.line;
    }
}

}  // namespace
