// The document library under bad input and hostile conditions: every written file is XML 1.0
// and gives back every text, the binary data of one document stays within its budget, a save
// never replaces a file the user may not write, keeps its mode, and leaves no temporary file
// behind, not even when a signal ends the saving process.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/os/folders.h"
#include "platform/os/process.h"
#include "platform/qxdom/base64.h"
#include "platform/qxdom/file_io.h"
#include "platform/qxdom/qxdom.h"
#include "platform/qxdom/qxdom_testing.h"
#include "platform/qxdom/xml_text.h"
#include "tests/platform/qxdom/file_errors.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteFile(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

std::vector<std::string> Entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class QxdomSafety : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(tmp.valid()) << tmp.error(); }
    fs::path file(const std::string& name) const { return tmp.path() / name; }
    os::PrivateTempFolder tmp{"qxdom-safety"};
    qxdom_test::RecordedFileErrors messages;
};

// Texts a document may carry in memory: control characters, bytes that are no UTF-8 (older
// documents copied them through), the escape block itself, and characters XML forbids.
const std::string kTexts[] = {
    std::string("Steuer\x01zeichen\x1f und \x7f"),
    std::string("Latin-1 \xe4\xf6\xfc statt UTF-8"),
    std::string("abgeschnitten \xc3"),
    std::string("\xed\xa0\x80 Surrogat, \xc0\xaf zu lang"),
    std::string("Block \xee\x80\x80 \xee\x80\x81 \xee\x83\xbf und U+E100 \xee\x84\x80"),
    std::string("\xef\xbf\xbe und \xef\xbf\xbf"),
    std::string("Tab\tZeile\nWagen\r<&>\"'"),
    std::string("Übergang µ ² \xf0\x9f\x98\x80"),
};

TEST_F(QxdomSafety, WrittenDocumentsAreXml10AndGiveBackEveryText) {
    const fs::path p = file("texte.qxx");
    const QXDOM_HANDLE doc = QXDOM_CreateDoc(p.string());
    const QXDOM_HANDLE root = QXDOM_GetRootElement(doc);
    for (std::size_t i = 0; i < std::size(kTexts); ++i)
        QXDOM_SetString(root, std::string("t") + std::to_string(i), kTexts[i]);
    ASSERT_EQ(QXDOM_SaveDoc(doc), 1);
    QXDOM_CloseDoc(doc);

    const std::string bytes = ReadFile(p);
    EXPECT_TRUE(qxdom::IsXmlUtf8(bytes));
    EXPECT_EQ(bytes.find("&#1;"), std::string::npos);
    os::RunOptions quiet;
    quiet.stderrFile = file("xmllint.txt").string();
    EXPECT_EQ(os::RunProcess({"xmllint", "--noout", p.string()}, quiet).exitCode, 0)
        << ReadFile(file("xmllint.txt"));

    const QXDOM_HANDLE back = QXDOM_OpenDoc(p.string());
    ASSERT_NE(back, 0u);
    for (std::size_t i = 0; i < std::size(kTexts); ++i)
        EXPECT_EQ(QXDOM_GetString(QXDOM_GetRootElement(back), std::string("t") + std::to_string(i)),
                  kTexts[i])
            << i;
    QXDOM_CloseDoc(back);
}

// A document written before: a character reference to a control character and raw bytes that
// are no UTF-8. It reads as before and is saved as XML 1.0 that reads back the same.
TEST_F(QxdomSafety, OlderDocumentWithForbiddenCharactersIsSavedWellFormed) {
    const fs::path p = file("alt.qxx");
    WriteFile(p,
              "<root progname=\"KELF\" a=\"x&#1;y\" b=\"M\xfc"
              "ller\"/>");
    const QXDOM_HANDLE doc = QXDOM_OpenDoc(p.string());
    ASSERT_NE(doc, 0u);
    EXPECT_EQ(QXDOM_GetString(QXDOM_GetRootElement(doc), "a"), "x\x01y");
    EXPECT_EQ(QXDOM_GetString(QXDOM_GetRootElement(doc), "b"),
              "M\xfc"
              "ller");
    ASSERT_EQ(QXDOM_SaveDoc(doc), 1);
    QXDOM_CloseDoc(doc);
    EXPECT_TRUE(qxdom::IsXmlUtf8(ReadFile(p)));
    const QXDOM_HANDLE back = QXDOM_OpenDoc(p.string());
    ASSERT_NE(back, 0u);
    EXPECT_EQ(QXDOM_GetString(QXDOM_GetRootElement(back), "a"), "x\x01y");
    EXPECT_EQ(QXDOM_GetString(QXDOM_GetRootElement(back), "b"),
              "M\xfc"
              "ller");
    QXDOM_CloseDoc(back);
    // Names that are no UTF-8 could never be written back: such a file is refused.
    WriteFile(file("name.qxx"),
              "<root><M\xfc"
              "ller/></root>");
    EXPECT_EQ(QXDOM_OpenDoc(file("name.qxx").string()), 0u);
}

std::string Packed(std::size_t zeros) {
    const std::vector<std::uint8_t> data(zeros, 0);
    uLongf size = compressBound(data.size());
    std::vector<std::uint8_t> out(8 + size);
    for (int i = 0; i < 8; ++i) out[i] = static_cast<std::uint8_t>(std::uint64_t{zeros} >> (8 * i));
    compress(out.data() + 8, &size, data.data(), data.size());
    out.resize(8 + size);
    std::string text;
    qxdom::AppendBase64(text, out.data(), out.size());
    return text;
}

// A small file of packed attributes that together unpack to more than one document may hold
// is refused with the sizes named; each attribute alone would pass.
TEST_F(QxdomSafety, PackedBombsAreRefusedAgainstTheDocumentBudget) {
    qxdom::testing::SetDocumentBinaryBudget(std::int64_t{8} << 20);
    const std::string six = Packed(std::size_t{6} << 20);  // 6 MiB of zeros in a few KiB
    WriteFile(file("eins.qxx"), "<root a=\"" + six + "\" qx:kinds=\"z\"/>");
    WriteFile(file("zwei.qxx"), "<root a=\"" + six + "\" b=\"" + six + "\" qx:kinds=\"zz\"/>");
    const QXDOM_HANDLE eins = QXDOM_OpenDoc(file("eins.qxx").string());
    EXPECT_NE(eins, 0u) << QXDOM_GetLastError();
    QXDOM_CloseDoc(eins);
    qxdom_test::FileErrors().clear();
    EXPECT_EQ(QXDOM_OpenDoc(file("zwei.qxx").string()), 0u);
    EXPECT_NE(
        QXDOM_GetLastError().find("\"b\" ist zu groß: entpackt 6 MiB (gepackt 1 MiB), das Dokument darf "
                                  "noch 2 MiB"),
        std::string::npos)
        << QXDOM_GetLastError();
    EXPECT_EQ(qxdom_test::FileErrors().size(), 1u);
    qxdom::testing::SetDocumentBinaryBudget(-1);
}

// Beyond the allowance a document may unpack as it likes, every unpacked byte must be backed by
// packed bytes present in the file (16 : 1): a lying or highly packed header is refused by what the
// file holds, before anything of its declared size is allocated or followed; data that packs as
// result arrays do (about 1 : 1 here) reads back whole.
TEST_F(QxdomSafety, PackedDataBeyondTheAllowanceMustBeBackedByTheFilesBytes) {
    qxdom::testing::SetUnbackedBinaryBudget(std::int64_t{4} << 20);
    const std::string drei = Packed(std::size_t{3} << 20);  // 3 MiB of zeros in a few KiB
    const std::string sechs = Packed(std::size_t{6} << 20);
    // Noise packs to about its size: 6 MiB of it are backed by themselves.
    std::vector<std::uint8_t> rauschen(std::size_t{6} << 20);
    std::uint64_t x = 88172645463325252ull;
    for (auto& b : rauschen) {
        x ^= x << 13, x ^= x >> 7, x ^= x << 17;
        b = static_cast<std::uint8_t>(x);
    }
    std::string gepacktesRauschen;
    {
        uLongf size = compressBound(rauschen.size());
        std::vector<std::uint8_t> out(8 + size);
        for (int i = 0; i < 8; ++i)
            out[i] = static_cast<std::uint8_t>(std::uint64_t{rauschen.size()} >> (8 * i));
        compress(out.data() + 8, &size, rauschen.data(), rauschen.size());
        out.resize(8 + size);
        qxdom::AppendBase64(gepacktesRauschen, out.data(), out.size());
    }
    // A header that claims 3 GiB over a stream of 3 MiB: refused by the bytes present, at once.
    std::string luege = drei;
    {
        auto kopf = qxdom::DecodeBase64(std::string_view(luege).substr(0, 12));
        ASSERT_TRUE(kopf);
        for (int i = 0; i < 8; ++i)
            (*kopf)[i] = static_cast<std::uint8_t>((std::uint64_t{3} << 30) >> (8 * i));
        std::string neu;
        qxdom::AppendBase64(neu, kopf->data(), 9);
        luege.replace(0, 12, neu);
    }
    struct Fall {
        const char* name;
        std::string inhalt;
        const char* fehler;  // empty: read
    } faelle[] = {
        {"ein Bereich in der Erlaubnis", "a=\"" + drei + "\" qx:kinds=\"z\"", ""},
        {"zwei zusammen darüber", "a=\"" + drei + "\" b=\"" + drei + "\" qx:kinds=\"zz\"",
         "\"b\" ist zu groß: entpackt 3 MiB (gepackt 1 MiB); über das 16fache seiner gepackten Bytes hinaus "
         "darf das Dokument noch "},
        {"einer darüber", "a=\"" + sechs + "\" qx:kinds=\"z\"", "\"a\" ist zu groß: entpackt 6 MiB"},
        {"Rauschen gedeckt", "a=\"" + drei + "\" b=\"" + gepacktesRauschen + "\" qx:kinds=\"zz\"", ""},
        {"Kopf lügt", "a=\"" + luege + "\" qx:kinds=\"z\"",
         "\"a\" ist zu groß: entpackt 3072 MiB (gepackt 1 MiB); über das 16fache"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        WriteFile(file("f.qxx"), std::string("<root ") + f.inhalt + "/>");
        qxdom_test::FileErrors().clear();
        const auto start = std::chrono::steady_clock::now();
        const QXDOM_HANDLE doc = QXDOM_OpenDoc(file("f.qxx").string());
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
        if (*f.fehler == '\0') {
            EXPECT_NE(doc, 0u) << QXDOM_GetLastError();
        } else {
            EXPECT_EQ(doc, 0u);
            EXPECT_NE(QXDOM_GetLastError().find(f.fehler), std::string::npos) << QXDOM_GetLastError();
        }
        QXDOM_CloseDoc(doc);
    }
    // With the normal allowance the lie is refused just the same.
    qxdom::testing::SetUnbackedBinaryBudget(-1);
    EXPECT_EQ(QXDOM_OpenDoc(file("f.qxx").string()), 0u);
    EXPECT_NE(QXDOM_GetLastError().find("darf das Dokument noch 1024 MiB enthalten"), std::string::npos)
        << QXDOM_GetLastError();

    // A writer never leaves a file a reader would refuse: of the packed attributes those that
    // reach furthest beyond the allowance are written out plain; the rest stays packed (noise,
    // which does not pack, is written plain anyway).
    qxdom::testing::SetUnbackedBinaryBudget(std::int64_t{4} << 20);
    const std::vector<std::uint8_t> nullen(std::size_t{12} << 20, 0);
    const QXDOM_HANDLE doc = QXDOM_CreateDoc(file("neu.qxx").string());
    const QXDOM_HANDLE root = QXDOM_GetRootElement(doc);
    ASSERT_EQ(QXDOM_SetBinData(root, "gross", nullen.size(), nullen.data(), 1), 1);  // packed when set
    ASSERT_EQ(QXDOM_SetBinData(root, "klein", std::size_t{2} << 20, nullen.data(), 1),
              1);  // packed when written
    ASSERT_EQ(QXDOM_SetBinData(root, "rauschen", rauschen.size(), rauschen.data(), 1), 1);
    ASSERT_EQ(QXDOM_SaveDoc(doc), 1) << QXDOM_GetLastError();
    EXPECT_NE(ReadFile(file("neu.qxx")).find("qx:kinds=\"bzb\""), std::string::npos);
    const QXDOM_HANDLE zurueck = QXDOM_OpenDoc(file("neu.qxx").string());
    ASSERT_NE(zurueck, 0u) << QXDOM_GetLastError();
    EXPECT_EQ(QXDOM_GetBinDataVector(QXDOM_GetRootElement(zurueck), "gross").size(), nullen.size());
    EXPECT_EQ(QXDOM_GetBinDataVector(QXDOM_GetRootElement(zurueck), "rauschen"), rauschen);
    QXDOM_CloseDoc(zurueck);

    // More binary data than any reader takes: the save is refused, nothing is written.
    qxdom::testing::SetDocumentBinaryBudget(std::int64_t{16} << 20);
    qxdom_test::FileErrors().clear();
    EXPECT_EQ(QXDOM_SaveDocAs(doc, file("zu_gross.qxx").string()), 0);
    EXPECT_NE(
        QXDOM_GetLastError().find("Das Dokument enthält 20 MiB Binärdaten, höchstens 16 MiB sind möglich"),
        std::string::npos)
        << QXDOM_GetLastError();
    EXPECT_FALSE(fs::exists(file("zu_gross.qxx")));
    qxdom::testing::SetDocumentBinaryBudget(-1);
    qxdom::testing::SetUnbackedBinaryBudget(-1);
    QXDOM_CloseDoc(doc);
}

TEST_F(QxdomSafety, SaveRefusesReadOnlyTargetsAndKeepsTheMode) {
    const fs::path p = file("pos.qxx");
    const QXDOM_HANDLE doc = QXDOM_CreateDoc(p.string());
    QXDOM_SetString(QXDOM_GetRootElement(doc), "progname", "KELF");
    ASSERT_EQ(QXDOM_SaveDoc(doc), 1);
    QXDOM_SetString(QXDOM_GetRootElement(doc), "neu", "1");

    fs::permissions(p, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);  // 0444
    const std::string before = ReadFile(p);
    qxdom_test::FileErrors().clear();
    EXPECT_EQ(QXDOM_SaveDoc(doc), 0);
    EXPECT_EQ(ReadFile(p), before);
    EXPECT_EQ(fs::status(p).permissions() & fs::perms::all, fs::perms(0444));
    ASSERT_EQ(qxdom_test::FileErrors().size(), 1u);
    EXPECT_NE(qxdom_test::FileErrors()[0].text.find("schreibgeschützt"), std::string::npos);
    EXPECT_EQ(Entries(tmp.path()), std::vector<std::string>{"pos.qxx"});

    fs::permissions(p, fs::perms(0640));
    ASSERT_EQ(QXDOM_SaveDoc(doc), 1);
    EXPECT_EQ(fs::status(p).permissions() & fs::perms::all, fs::perms(0640));

    // Another user's file: replaced only by root, and then it stays theirs.
    ASSERT_EQ(::chown(p.c_str(), 4321, 4321), ::geteuid() == 0 ? 0 : -1);
    const int saved = QXDOM_SaveDoc(doc);
    struct stat st {};
    ASSERT_EQ(::stat(p.c_str(), &st), 0);
    if (::geteuid() == 0) {
        EXPECT_EQ(saved, 1);
        EXPECT_EQ(st.st_uid, 4321u);
        EXPECT_EQ(st.st_gid, 4321u);
    }
    QXDOM_CloseDoc(doc);
}

// Temporary files of saves whose process is gone are removed at the next save; the file of a
// save still running (this process) stays.
TEST_F(QxdomSafety, StaleTemporaryFilesOfKilledSavesAreRemoved) {
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    ASSERT_GT(gone, 0);
    ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
    const std::string stale = ".pos.qxx.tmp-" + std::to_string(gone) + "-aB3dE9";
    const std::string live = ".pos.qxx.tmp-" + std::to_string(getpid()) + "-xY7zQ1";
    const std::string other = ".anders.qxx.tmp-" + std::to_string(gone) + "-aB3dE9";
    for (const auto& n : {stale, live, other}) WriteFile(file(n), "halb");
    const QXDOM_HANDLE doc = QXDOM_CreateDoc(file("pos.qxx").string());
    ASSERT_EQ(QXDOM_SaveDoc(doc), 1);
    QXDOM_CloseDoc(doc);
    std::vector<std::string> expected{live, other, "pos.qxx"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Entries(tmp.path()), expected);
}

// A save ended by SIGINT or SIGTERM while it writes leaves no temporary file, and the process
// still ends by the signal.
TEST_F(QxdomSafety, SignalDuringSaveLeavesNoTemporaryFile) {
    for (const int sig : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(sig);
        const fs::path p = file("pos.qxx");
        WriteFile(p, "<root/>");
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(ready[0]);
            qxdom::AtomicFileWriter w;
            std::string error;
            if (!w.open(p.string(), error) || !w.write("<root a=\"1\"", 11, error)) _exit(3);
            (void)!write(ready[1], "x", 1);
            for (;;) pause();
        }
        close(ready[1]);
        char c = 0;
        ASSERT_EQ(read(ready[0], &c, 1), 1);
        close(ready[0]);
        EXPECT_EQ(Entries(tmp.path()).size(), 2u);  // the target and the temporary file
        kill(child, sig);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig);
        EXPECT_EQ(Entries(tmp.path()), std::vector<std::string>{"pos.qxx"});
        EXPECT_EQ(ReadFile(p), "<root/>");
    }
}

}  // namespace
