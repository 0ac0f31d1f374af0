// The kelf program on positions an attacker or a busy colleague could hand it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "model/kelf_data.h"
#include "platform/os/file_lock.h"
#include "platform/os/process.h"
#include "platform/qxdom/base64.h"
#include "report/pdf_wandlung.h"
#include "tests/tools/kelf/beispiel_kopie.h"

namespace {

namespace fs = std::filesystem;

std::string Lies(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class KelfFeindlich : public kelftest::BeispielKopie {
protected:
    fs::path Kelf() const { return fs::path(bin_) / "tools" / "kelf" / "kelf"; }
    // kelf with the arguments, output into a file; the exit code (negative: a signal).
    int Lauf(const std::vector<std::string>& args, std::string& ausgabe,
             std::optional<std::size_t> speicher = std::nullopt) {
        std::vector<std::string> argv{Kelf().string()};
        argv.insert(argv.end(), args.begin(), args.end());
        os::RunOptions o;
        o.stdoutFile = (ordner_.path() / "ausgabe.txt").string();
        o.stderrFile = o.stdoutFile;
        o.timeout = std::chrono::minutes(2);
        o.memoryLimit = speicher;
        const os::RunResult r = os::RunProcess(argv, o);
        ausgabe = Lies(o.stdoutFile);
        return r.exitCode;
    }
    // kelf with the arguments in a child of this process, output into `aus`: its wait status and
    // its peak resident size (kB), which a run through the process layer does not report.
    std::pair<int, long> LaufMitSpeicher(const std::string& befehl, const fs::path& pos,
                                         const fs::path& aus) {
        const pid_t kind = fork();
        if (kind == 0) {
            const int fd = ::open(aus.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(fd, 1);
            ::dup2(fd, 2);
            const std::string k = Kelf().string();
            ::execl(k.c_str(), k.c_str(), befehl.c_str(), pos.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        rusage nutzung{};
        if (::wait4(kind, &status, 0, &nutzung) != kind) ADD_FAILURE() << "wait4";
        return {status, nutzung.ru_maxrss};
    }
};

// A load case 2147483647 once made `kelf combinations` ask for 16.8 GB and abort; it is refused
// with the load named before anything is sized from it, as `kelf calc` refuses it.
TEST_F(KelfFeindlich, CombinationsRefuseALoadCaseOutOfRange) {
    const fs::path pos = Kopie("lastfall.qxx");
    {
        CKelfData d;
        ASSERT_TRUE(kelftest::LiesPosition(d, pos));
        ASSERT_NE(d.Lasten.GetHead(), nullptr);
        d.Lasten.GetHead()->LastFallnummer = 2147483647;
        ASSERT_TRUE(kelftest::SchreibePosition(d, pos));
    }
    const std::string vorher = Lies(pos);
    std::string ausgabe;
    const auto grenze = os::HelperMemoryLimit(std::size_t{1} << 30);
    EXPECT_EQ(Lauf({"combinations", pos.string()}, ausgabe, grenze), 1) << ausgabe;
    EXPECT_NE(ausgabe.find("LastFallnummer (Lastfall): 2147483647 liegt nicht zwischen 1 und 100"),
              std::string::npos)
        << ausgabe;
    EXPECT_EQ(Lies(pos), vorher);
}

// The positions of the two refusals above, handed to the commands that only read: `kelf draw`
// refuses to draw them with the field named (and writes no picture), `kelf describe` describes
// them and names the value (exit 3); neither sizes anything by the numbers.
TEST_F(KelfFeindlich, DrawAndDescribeNameValuesOutOfRange) {
    struct Fall {
        const char* name;
        int lastfall;
        double wert;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"lastfall", 2147483647, 2.0, "LastFallnummer (Lastfall): 2147483647 liegt nicht zwischen 1 und 100"},
        {"last", 1, 1e300, "Pza (Flächenlast): 1e+300 kN/m² liegt nicht zwischen -1000000 und 1000000 kN/m²"},
    };
    const auto grenze = os::HelperMemoryLimit(std::size_t{1} << 30);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const fs::path pos = Kopie(std::string(f.name) + ".qxx");
        int nummer = 0;
        {
            CKelfData d;
            ASSERT_TRUE(kelftest::LiesPosition(d, pos));
            CKelfLast& l = *d.Lasten.GetHead();
            l.LastTyp = CKelfLast::kFlaechenlast;
            l.LastFallnummer = f.lastfall;
            l.Pza = f.wert;
            nummer = l.LastNummer;
            ASSERT_TRUE(kelftest::SchreibePosition(d, pos));
        }
        const fs::path bild = ordner_.path() / (std::string(f.name) + ".png");
        std::string ausgabe;
        EXPECT_EQ(Lauf({"draw", pos.string(), "--view", "loads", "--out", bild.string()}, ausgabe, grenze),
                  1);
        EXPECT_NE(ausgabe.find("kelf draw: Last " + std::to_string(nummer) + " " + f.meldung),
                  std::string::npos)
            << ausgabe;
        EXPECT_FALSE(fs::exists(bild));
        EXPECT_EQ(Lauf({"describe", pos.string()}, ausgabe, grenze), 3);
        EXPECT_NE(ausgabe.find("Teile:"), std::string::npos) << ausgabe;
        EXPECT_NE(ausgabe.find("Ungültig: Last "), std::string::npos) << ausgabe;
        EXPECT_NE(ausgabe.find(f.meldung), std::string::npos) << ausgabe;
    }
}

// Under an address-space limit the user set (`ulimit -v`, soft and hard), the mesher runs within
// it: it once could not start at all ("Operation not permitted": a child may not raise its hard
// limit). Where the limit is too small for it, the failure names the limit, not the error file the
// mesher writes at its start ("vorzeitig beendet"), and the position stays byte for byte.
TEST_F(KelfFeindlich, MesherUnderTheUsersAddressSpaceLimitFitsOrNamesIt) {
    const fs::path pos = Kopie("grenze.qxx");
    const fs::path fein = Kopie("fein.qxx");
    {
        CKelfData d;
        ASSERT_TRUE(kelftest::LiesPosition(d, fein));
        d.Netzgroesse = 0.02;  // about 73,000 nodes: more than the mesher can take in 117 MiB
        ASSERT_TRUE(kelftest::SchreibePosition(d, fein));
    }
    const std::string vorher = Lies(fein);
    auto unterGrenze = [&](long kib, const fs::path& p, std::string& ausgabe) {
        os::RunOptions o;
        o.stdoutFile = (ordner_.path() / "ausgabe.txt").string();
        o.stderrFile = o.stdoutFile;
        o.timeout = std::chrono::minutes(2);
        const os::RunResult r = os::RunProcess(
            {"/bin/sh", "-c", "ulimit -v " + std::to_string(kib) + " && exec \"$0\" calc \"$1\"",
             Kelf().string(), p.string()},
            o);
        ausgabe = Lies(o.stdoutFile);
        return r.exitCode;
    };
    std::string ausgabe;
    EXPECT_EQ(unterGrenze(4'000'000, pos, ausgabe), 0) << ausgabe;
    EXPECT_NE(ausgabe.find("Status:     berechnet (0)"), std::string::npos) << ausgabe;

    EXPECT_EQ(unterGrenze(120'000, fein, ausgabe), 1) << ausgabe;
    EXPECT_NE(ausgabe.find("Speichergrenze"), std::string::npos) << ausgabe;
    EXPECT_EQ(ausgabe.find("vorzeitig beendet"), std::string::npos) << ausgabe;
    EXPECT_EQ(ausgabe.find("Operation not permitted"), std::string::npos) << ausgabe;
    EXPECT_EQ(Lies(fein), vorher);
}

// A full disk while `kelf draw` writes its picture keeps the previous picture whole (it once
// left a truncated PNG under the name); the file-size limit stands in for the full disk.
TEST_F(KelfFeindlich, DrawOnAFullDiskKeepsThePreviousPicture) {
    const fs::path pos = Kopie("bild.qxx");
    const fs::path bild = ordner_.path() / "system.png";
    std::string ausgabe;
    ASSERT_EQ(Lauf({"draw", pos.string(), "--view", "system", "--out", bild.string()}, ausgabe), 0)
        << ausgabe;
    const std::string vorher = Lies(bild);
    ASSERT_GT(vorher.size(), 8192u);
    const std::string befehl = "trap '' XFSZ; ulimit -f 8; exec '" + Kelf().string() + "' draw '" +
                               pos.string() + "' --view system --out '" + bild.string() + "'";
    os::RunOptions o;
    o.stdoutFile = (ordner_.path() / "voll.txt").string();
    o.stderrFile = o.stdoutFile;
    const os::RunResult r = os::RunProcess({"/bin/sh", "-c", befehl}, o);
    EXPECT_NE(r.exitCode, 0) << Lies(o.stdoutFile);
    EXPECT_EQ(Lies(bild), vorher);
    for (const auto& e : fs::directory_iterator(ordner_.path()))
        EXPECT_EQ(e.path().string().find(".part"), std::string::npos) << e.path();
}

// A link planted where `kelf draw` once wrote its side file ("X.<pid>.part"; the shell's pid is
// kelf's after exec) is left alone and the file it points to keeps its content (it once was
// overwritten by the picture).
TEST_F(KelfFeindlich, DrawNeverWritesThroughAPlantedLink) {
    const fs::path pos = Kopie("verweis.qxx");
    const fs::path bild = ordner_.path() / "system.png";
    const fs::path opfer = ordner_.path() / "opfer.txt";
    std::ofstream(opfer) << "nicht anfassen\n";
    const std::string befehl = "ln -s '" + opfer.string() + "' '" + bild.string() + ".'$$'.part' && exec '" +
                               Kelf().string() + "' draw '" + pos.string() + "' --view system --out '" +
                               bild.string() + "'";
    os::RunOptions o;
    o.stdoutFile = (ordner_.path() / "verweis.txt").string();
    o.stderrFile = o.stdoutFile;
    o.timeout = std::chrono::minutes(2);
    EXPECT_EQ(os::RunProcess({"/bin/sh", "-c", befehl}, o).exitCode, 0) << Lies(o.stdoutFile);
    EXPECT_EQ(Lies(opfer), "nicht anfassen\n");
    EXPECT_EQ(Lies(bild).substr(0, 4), "\x89PNG");
    int verweise = 0;
    for (const auto& e : fs::directory_iterator(ordner_.path())) {
        if (e.path().extension() != ".part") continue;
        ++verweise;
        EXPECT_TRUE(fs::is_symlink(e.path())) << e.path();
        EXPECT_EQ(fs::read_symlink(e.path()), opfer);
    }
    EXPECT_EQ(verweise, 1);
}

// `kelf COMMAND...` under a file-size limit of `kib` KiB standing in for a full disk (the signal
// ignored, so that a write fails as on a full disk); the exit code.
int VollePlatte(const fs::path& kelf, const std::string& args, int kib, const fs::path& aus) {
    const std::string befehl = "trap '' XFSZ; ulimit -f " + std::to_string(2 * kib) + "; exec '" +
                               kelf.string() + "' " + args;  // ulimit counts blocks of 512 bytes
    os::RunOptions o;
    o.stdoutFile = aus.string();
    o.stderrFile = o.stdoutFile;
    o.timeout = std::chrono::minutes(3);
    return os::RunProcess({"/bin/sh", "-c", befehl}, o).exitCode;
}

// A full disk while `kelf report` writes the report keeps the previous report whole and says so
// with an exit code other than 0; with --pdf a PDF that cannot be written keeps the previous PDF.
TEST_F(KelfFeindlich, ReportOnAFullDiskKeepsThePreviousFiles) {
    // A report without the result chapters (the input changed since the calculation) is small and
    // written in a few seconds, and its PDF is larger than it.
    const fs::path pos = GeaenderteKopie("bericht.qxx");
    ASSERT_FALSE(pos.empty());
    const fs::path rtf = ordner_.path() / "bericht.rtf";
    const fs::path pdf = ordner_.path() / "bericht.pdf";
    std::string ausgabe;
    const bool mitPdf = !kelf::bericht::LibreOfficeProgramm().empty();
    std::vector<std::string> args{"report", pos.string()};
    if (mitPdf) args.push_back("--pdf");
    const int rc = Lauf(args, ausgabe);
    ASSERT_TRUE(rc == 0 || rc == 3) << ausgabe;
    const std::string rtfVorher = Lies(rtf);
    const std::size_t rtfKiB = rtfVorher.size() / 1024;
    ASSERT_GT(rtfKiB, 16u);
    // The report does not fit: nothing of it replaces the previous one.
    const fs::path aus = ordner_.path() / "voll.txt";
    EXPECT_NE(VollePlatte(Kelf(), "report '" + pos.string() + "'", static_cast<int>(rtfKiB / 2), aus), 0);
    EXPECT_EQ(Lies(rtf), rtfVorher);
    EXPECT_NE(Lies(aus).find("Bericht nicht geschrieben"), std::string::npos) << Lies(aus);
    if (mitPdf && Lies(pdf).size() > rtfVorher.size() + 4096) {
        // The report fits, its PDF does not: the previous PDF stays.
        const std::string pdfVorher = Lies(pdf);
        const int kib = static_cast<int>((rtfVorher.size() + pdfVorher.size()) / 2048);
        EXPECT_NE(VollePlatte(Kelf(), "report '" + pos.string() + "' --pdf", kib, aus), 0) << Lies(aus);
        EXPECT_EQ(Lies(pdf), pdfVorher);
        EXPECT_EQ(Lies(rtf), rtfVorher);
    }
    for (const auto& e : fs::directory_iterator(ordner_.path()))
        EXPECT_EQ(e.path().string().find(".part"), std::string::npos) << e.path();
}

// Two commands on one position at once: `kelf input --wait` saves a new thickness while `kelf calc`
// works. The input waits for the calculation's lock and its edit is in the file afterwards (it
// once was overwritten by the calculation's older copy, both commands ending with 0).
TEST_F(KelfFeindlich, AnEditDuringACalculationIsNotLost) {
    const fs::path pos = Kopie("gleichzeitig.qxx");
    const fs::path calcAus = ordner_.path() / "calc.txt";
    const std::string calc = std::string("'") + Kelf().string() + "' calc '" + pos.string() + "' > '" +
                             calcAus.string() + "' 2>&1";
    std::thread rechnet([&] { (void)std::system(calc.c_str()); });
    // The edit starts once the calculation holds the position.
    const fs::path sperre = os::FileLock::LockPath(pos);
    for (int i = 0; i < 400 && !fs::exists(sperre); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(fs::exists(sperre));
    const fs::path skript = ordner_.path() / "dicke.txt";
    std::ofstream(skript) << "tab 2\ndialog CPlattenParameter\nset 14014 26,5\nok\nend\npress 14156\nok\n";
    std::string ausgabe;
    const int rc = Lauf({"input", pos.string(), "--script", skript.string(), "--wait"}, ausgabe);
    rechnet.join();
    EXPECT_EQ(rc, 0) << ausgabe;
    CKelfData d;
    ASSERT_TRUE(kelftest::LiesPosition(d, pos));
    EXPECT_FLOAT_EQ(d.Regionen.GetHead()->RegionDicke, 26.5f) << Lies(calcAus);
    EXPECT_FALSE(fs::exists(sperre));
}

// A position in a folder where its lock file cannot be made (read-only): `kelf calc` and
// `kelf input` refuse before they work, say why, and leave the file byte for byte (the calculation
// once ran to its end and only then failed to save); `kelf punch`, which only reads, works with a
// warning. As root the commands run without the right to override file permissions.
TEST_F(KelfFeindlich, ReadOnlyFolderRefusesToSaveAndLosesNothing) {
    std::vector<std::string> ohneRechte;
    if (::geteuid() == 0) {
        if (!fs::exists("/usr/bin/setpriv")) GTEST_SKIP() << "root without setpriv";
        ohneRechte = {"/usr/bin/setpriv", "--bounding-set=-dac_override,-dac_read_search,-fowner",
                      "--inh-caps=-dac_override,-dac_read_search,-fowner"};
    }
    const fs::path ordner = ordner_.path() / "schreibgeschuetzt";
    fs::create_directory(ordner);
    const fs::path pos = ordner / "decke.qxx";
    fs::copy_file(fs::path(src_) / "examples" / "deckenplatte.qxx", pos);
    const fs::path skript = ordner_.path() / "dicke.txt";
    std::ofstream(skript) << "tab 2\ndialog CPlattenParameter\nset 14014 26,5\nok\nend\npress 14156\nok\n";
    fs::permissions(ordner, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const std::string vorher = Lies(pos);
    const auto kelf = [&](std::vector<std::string> args, std::string& ausgabe) {
        std::vector<std::string> argv = ohneRechte;
        argv.push_back(Kelf().string());
        argv.insert(argv.end(), args.begin(), args.end());
        os::RunOptions o;
        o.stdoutFile = (ordner_.path() / "ausgabe.txt").string();
        o.stderrFile = o.stdoutFile;
        o.timeout = std::chrono::minutes(2);
        const int rc = os::RunProcess(argv, o).exitCode;
        ausgabe = Lies(o.stdoutFile);
        return rc;
    };
    std::string ausgabe;
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"calc", pos.string()},
          std::vector<std::string>{"input", pos.string(), "--script", skript.string()}}) {
        SCOPED_TRACE(args[0]);
        EXPECT_EQ(kelf(args, ausgabe), 1) << ausgabe;
        EXPECT_NE(ausgabe.find("Die Sperrdatei"), std::string::npos) << ausgabe;
        EXPECT_NE(ausgabe.find("kann dort nicht gespeichert werden und bleibt unverändert"),
                  std::string::npos)
            << ausgabe;
        EXPECT_EQ(ausgabe.find("Knoten:"), std::string::npos) << "calculated before refusing: " << ausgabe;
        EXPECT_EQ(Lies(pos), vorher);
    }
    const int rc = kelf({"punch", pos.string()}, ausgabe);
    EXPECT_NE(rc, 1) << ausgabe;
    EXPECT_NE(ausgabe.find("die Position wird ohne Sperre gelesen"), std::string::npos) << ausgabe;
    EXPECT_EQ(Lies(pos), vorher);
    fs::permissions(ordner, fs::perms::owner_all);  // so that the test's folder can be removed
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner), fs::directory_iterator{}), 1);
}

// A load of 1e300 (and one that is no number) is refused at the input with the field, the range
// and the unit named; the file stays as it was. A load within its range is taken.
TEST_F(KelfFeindlich, InputRefusesValuesOutsideTheirRange) {
    const fs::path pos = Kopie("last.qxx");
    const std::string vorher = Lies(pos);
    CKelfData d;
    ASSERT_TRUE(kelftest::LiesPosition(d, pos));
    const std::string z = "cell 14070 " + std::to_string(d.Lasten.GetCount() + 1) + " ";
    const auto skript = [&](const std::string& wert) {
        return "tab 5\n" + z + "1 1\n" + z + "2 Ausbau\n" + z + "3 Flächenlast\n" + z + "4 " + wert + "\n" +
               z + "6 1\nok\n";
    };
    for (const std::string wert : {"1e300", "-2e6"}) {
        SCOPED_TRACE(wert);
        EXPECT_EQ(Input(pos, skript(wert)), 1);
        const std::string text = Lies(ordner_.path() / "input.txt");
        EXPECT_NE(text.find("Pza (Flächenlast): "), std::string::npos) << text;
        EXPECT_NE(text.find("liegt nicht zwischen -1000000 und 1000000 kN/m²"), std::string::npos) << text;
        EXPECT_EQ(Lies(pos), vorher);
    }
    EXPECT_EQ(Input(pos, skript("2,5")), 0) << Lies(ordner_.path() / "input.txt");
    EXPECT_NE(Lies(pos), vorher);
}

// `bytes` zeros packed as the document library packs (length, then one zlib stream), made in
// slices so that the test never holds them unpacked.
std::string GepackteNullen(std::uint64_t bytes) {
    std::vector<std::uint8_t> out(8);
    for (int i = 0; i < 8; ++i)
        out[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(bytes >> (8 * i));
    z_stream zs{};
    deflateInit(&zs, 1);
    const std::vector<std::uint8_t> nullen(std::size_t{1} << 20, 0);
    std::vector<std::uint8_t> puffer(std::size_t{1} << 16);
    std::uint64_t rest = bytes;
    int rc = Z_OK;
    do {
        const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(rest, nullen.size()));
        zs.next_in = const_cast<Bytef*>(nullen.data());
        zs.avail_in = static_cast<uInt>(n);
        rest -= n;
        do {
            zs.next_out = puffer.data();
            zs.avail_out = static_cast<uInt>(puffer.size());
            rc = deflate(&zs, rest == 0 ? Z_FINISH : Z_NO_FLUSH);
            out.insert(out.end(), puffer.data(), puffer.data() + (puffer.size() - zs.avail_out));
        } while (zs.avail_out == 0);
    } while (rest > 0);
    deflateEnd(&zs);
    EXPECT_EQ(rc, Z_STREAM_END);
    std::string text;
    qxdom::AppendBase64(text, out.data(), out.size());
    return text;
}

// Three attributes of 1 GiB each packed into a few MiB: `kelf describe` refuses the document by
// the sizes the attributes declare, naming the unpacked and the packed size, and never holds an
// attribute unpacked (it once took 1.06 GB before refusing the second).
TEST_F(KelfFeindlich, PackedBombStaysSmall) {
    const std::string gib = GepackteNullen(std::uint64_t{1} << 30);
    // A header that claims 3 GiB (less than a document may hold) over a stream of 1 MiB of zeros:
    // refused by the bytes the file holds, before the stream is followed.
    std::string luege = GepackteNullen(std::uint64_t{1} << 20);
    {
        auto kopf = qxdom::DecodeBase64(std::string_view(luege).substr(0, 12));
        ASSERT_TRUE(kopf);
        for (int i = 0; i < 8; ++i)
            (*kopf)[static_cast<std::size_t>(i)] =
                static_cast<std::uint8_t>((std::uint64_t{3} << 30) >> (8 * i));
        std::string neu;
        qxdom::AppendBase64(neu, kopf->data(), 9);
        luege.replace(0, 12, neu);
    }
    const struct {
        std::string attribute;
        const char* meldung;
    } bomben[] = {
        {"a=\"" + gib + "\" b=\"" + gib + "\" c=\"" + gib + "\" qx:kinds=\"ttzzz\"",
         "\"b\" ist zu groß: entpackt 1024 MiB (gepackt"},
        {"a=\"" + luege + "\" qx:kinds=\"ttz\"",
         "\"a\" ist zu groß: entpackt 3072 MiB (gepackt 1 MiB); über das 16fache seiner gepackten Bytes "
         "hinaus darf das Dokument noch 1024 MiB enthalten"},
    };
    for (const auto& b : bomben) {
        SCOPED_TRACE(b.meldung);
        const fs::path bombe = ordner_.path() / "bombe.qxx";
        {
            std::ofstream aus(bombe, std::ios::binary);
            aus << "<root progname=\"KELF\" modulename=\"kelf\" " << b.attribute << "/>";
        }
        const fs::path aus = ordner_.path() / "describe.txt";
        const auto [status, spitze] = LaufMitSpeicher("describe", bombe, aus);
        const std::string text = Lies(aus);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << text;
        EXPECT_NE(text.find(b.meldung), std::string::npos) << text;
        EXPECT_LT(spitze, 200 * 1024) << "kB";
    }
}

// A calculation document of millions of paragraphs, packed into a small position, is refused by
// `kelf wemo` with a message, under 200 MB, the file unchanged: by its unpacked size before it is
// unpacked, or, when it is small enough to read, by its number of paragraphs (each takes some
// hundred bytes in the editor's model, as few as five in the text; 20 million once took 2.7 GB and
// aborted).
TEST_F(KelfFeindlich, WemoRefusesADocumentOfMillionsOfParagraphs) {
    struct Fall {
        std::size_t absaetze;
        const char* meldung;
    };
    const Fall faelle[] = {
        {14'000'000, "ist zu groß (66 MB, höchstens 64 MB)"},
        {300'000, "more than 250000 paragraphs"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.absaetze);
        const fs::path pos = Kopie("wemo" + std::to_string(f.absaetze) + ".qxx");
        {
            const QXDOM_HANDLE doc = QXDOM_OpenDoc(pos.string());
            ASSERT_NE(doc, 0u);
            const QXDOM_HANDLE input = QXDOM_FindFirstChild(QXDOM_GetRootElement(doc), "input");
            QXDOM_HANDLE wemo = QXDOM_FindFirstChild(input, "Wemo");
            if (wemo == 0) wemo = QXDOM_AddChildElement(input, "Wemo");
            std::string rtf = "{\\rtf1\\ansi ";
            rtf.reserve(rtf.size() + 5 * f.absaetze + 2);
            for (std::size_t i = 0; i < f.absaetze; ++i) rtf += "\\par ";
            rtf += "}";
            QXDOM_SetBinData(wemo, "rtfData", rtf.size() + 1, rtf.c_str(), 1);
            QXDOM_SetInt(wemo, "isEmpty", 0);
            ASSERT_EQ(QXDOM_SaveDoc(doc), 1);
            QXDOM_CloseDoc(doc);
        }
        const std::string vorher = Lies(pos);
        ASSERT_LT(vorher.size(), std::size_t{2} << 20);
        const fs::path aus = ordner_.path() / "wemo.txt";
        const auto [status, spitze] = LaufMitSpeicher("wemo", pos, aus);
        const std::string text = Lies(aus);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << text;
        EXPECT_NE(text.find(f.meldung), std::string::npos) << text;
        EXPECT_NE(text.find("bleibt unverändert"), std::string::npos) << text;
        EXPECT_LT(spitze, 200 * 1024) << "kB";
        EXPECT_EQ(Lies(pos), vorher);
    }
}

}  // namespace
