// What the kelf program leaves in its files when a write fails or a second command comes in between:
// a report into a full temporary folder, a hard-linked position saved on a full disk, two commands
// on two names of one file, a position held by another process, and an import from a device.
//
// The full disk is the library KELF_VOLLE_PLATTE preloaded into the program (volle_platte.cpp): it
// needs no rights to mount a small file system, and it fills only the folder it is given.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "common/vardef/var_def_entry.h"
#include "model/kelf_data.h"
#include "platform/os/file_lock.h"
#include "platform/os/process.h"
#include "tests/tools/kelf/beispiel_kopie.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string Lies(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::size_t Zaehle(const std::string& text, const std::string& was) {
    std::size_t n = 0;
    for (std::size_t at = text.find(was); at != std::string::npos; at = text.find(was, at + 1)) ++n;
    return n;
}

class KelfSchreiben : public kelftest::BeispielKopie {
protected:
    fs::path Kelf() const { return fs::path(bin_) / "tools" / "kelf" / "kelf"; }

    // `kelf ARGS` with the extra environment; output into "ausgabe.txt"; the exit code (negative: a
    // signal, os::kTimedOut: still running after `zeit`).
    int Lauf(const std::vector<std::string>& args, std::string& ausgabe,
             std::vector<std::string> umgebung = {}, std::chrono::milliseconds zeit = 3min) {
        std::vector<std::string> argv{Kelf().string()};
        argv.insert(argv.end(), args.begin(), args.end());
        os::RunOptions o;
        o.stdoutFile = (ordner_.path() / "ausgabe.txt").string();
        o.stderrFile = o.stdoutFile;
        o.timeout = zeit;
        o.environment = std::move(umgebung);
        const int rc = os::RunProcess(argv, o).exitCode;
        ausgabe = Lies(o.stdoutFile);
        return rc;
    }

    // The environment of a disk whose files under `ordner` have `frei` bytes left.
    static std::vector<std::string> VollePlatte(const fs::path& ordner, std::uintmax_t frei) {
        const char* asan = std::getenv("ASAN_OPTIONS");
        return {
            "LD_PRELOAD=" KELF_VOLLE_PLATTE, "KELF_VOLL_ORDNER=" + ordner.string(),
            "KELF_VOLL_FREI=" + std::to_string(frei),
            // A sanitized program is started with its runtime first; the preloaded library comes before it.
            std::string("ASAN_OPTIONS=") + (asan != nullptr ? asan : "") + ":verify_asan_link_order=0"};
    }

    // `kelf ARGS` started in the background, its output into the file `log` of the test's folder.
    os::StartedProgram Starte(const std::vector<std::string>& args, const std::string& log) {
        std::vector<std::string> argv{Kelf().string()};
        argv.insert(argv.end(), args.begin(), args.end());
        os::RunOptions o;
        o.stdoutFile = (ordner_.path() / log).string();
        o.stderrFile = o.stdoutFile;
        return os::StartedProgram::Start(argv, o);
    }

    fs::path Skript(const std::string& name, const std::string& text) {
        const fs::path s = ordner_.path() / name;
        std::ofstream(s) << text;
        return s;
    }
};

// The report draws its pictures into a temporary folder first. With that folder full the pictures
// cannot be written: `kelf report` fails with exit 1, and the report written before stays byte for
// byte (a partial report without its pictures once replaced it). Without an earlier report nothing
// is left under the name.
TEST_F(KelfSchreiben, ReportIntoAFullTemporaryFolderKeepsThePreviousReport) {
    // Not calculated (the input changed): a report of the system and its pictures, written in seconds.
    const fs::path pos = GeaenderteKopie("bericht.qxx");
    ASSERT_FALSE(pos.empty());
    const fs::path rtf = ordner_.path() / "bericht.rtf";
    const fs::path temp = ordner_.path() / "temp";
    fs::create_directory(temp);
    std::string ausgabe;
    const int rc = Lauf({"report", pos.string()}, ausgabe, {"TMPDIR=" + temp.string()});
    ASSERT_TRUE(rc == 0 || rc == 3) << ausgabe;
    const std::string vorher = Lies(rtf);
    ASSERT_GT(Zaehle(vorher, "\\pngblip"), 0u) << "the report holds no pictures";

    std::vector<std::string> voll = VollePlatte(temp, 4096);
    voll.push_back("TMPDIR=" + temp.string());
    EXPECT_EQ(Lauf({"report", pos.string()}, ausgabe, voll), 1) << ausgabe;
    EXPECT_NE(ausgabe.find("Bericht nicht geschrieben"), std::string::npos) << ausgabe;
    EXPECT_EQ(Lies(rtf), vorher);
    // The message names the reason: once "… konnte nicht geschrieben werden: " ended there.
    EXPECT_EQ(ausgabe.find(": \n"), std::string::npos) << ausgabe;

    fs::remove(rtf);
    EXPECT_EQ(Lauf({"report", pos.string()}, ausgabe, voll), 1) << ausgabe;
    EXPECT_FALSE(fs::exists(rtf));
    for (const auto& e : fs::directory_iterator(ordner_.path()))
        EXPECT_EQ(e.path().string().find(".part"), std::string::npos) << e.path();
}

// A calculation whose save fails (the disk full) has its results discarded: `kelf calc` says so in its
// status line and ends with 1, and prints none of their numbers, no "Bemessung:" block with the largest
// steel, as if they held (it once printed them under the failure line). With room the block is there.
TEST_F(KelfSchreiben, CalcWhoseSaveFailsPrintsNoNumbersOfTheDiscardedResults) {
    // Only the position's folder is full: the program's output goes elsewhere. Its lock file fits.
    const fs::path pos = ordner_.path() / "platte" / "decke.qxx";
    fs::create_directory(pos.parent_path());
    fs::copy_file(Kopie("decke.qxx"), pos);
    const std::string vorher = Lies(pos);
    const auto lauf = [&](std::vector<std::string> umgebung, std::string& aus, std::string& fehler) {
        os::RunOptions o;
        o.stdoutFile = (ordner_.path() / "aus.txt").string();
        o.stderrFile = (ordner_.path() / "fehler.txt").string();
        o.timeout = std::chrono::minutes(3);
        o.environment = std::move(umgebung);
        const int rc = os::RunProcess({Kelf().string(), "calc", pos.string()}, o).exitCode;
        aus = Lies(o.stdoutFile);
        fehler = Lies(o.stderrFile);
        return rc;
    };
    std::string aus, fehler;
    EXPECT_EQ(lauf(VollePlatte(pos.parent_path(), 4096), aus, fehler), 1) << aus << fehler;
    EXPECT_NE(fehler.find("kann nicht gespeichert werden"), std::string::npos) << fehler;
    EXPECT_NE(aus.find("die Ergebnisse konnten nicht gespeichert werden und sind verworfen"),
              std::string::npos)
        << aus;
    EXPECT_EQ(aus.find("Bemessung:"), std::string::npos) << aus;
    EXPECT_EQ(aus.find("As,erf"), std::string::npos) << aus;
    EXPECT_EQ(aus.find("cm²/m"), std::string::npos) << aus;
    EXPECT_EQ(Lies(pos), vorher);

    EXPECT_EQ(lauf({}, aus, fehler), 0) << aus << fehler;
    EXPECT_NE(aus.find("  Bemessung:\n"), std::string::npos) << aus;
    EXPECT_NE(aus.find("As,erf,max"), std::string::npos) << aus;
}

// The variable definitions the report begins with are printed through the temporary folder. With that
// folder full they cannot be: `kelf report` ends with 1 and names them, and writes no report (it once wrote
// one without them, exit 0, "Fehler" on standard error). The report holds the points table alone, which
// needs no pictures, so that only the preamble meets the full folder.
TEST_F(KelfSchreiben, ReportWhosePreambleCannotBeWrittenIsNotWritten) {
    const fs::path pos = GeaenderteKopie("vortext.qxx");
    ASSERT_FALSE(pos.empty());
    {
        CKelfData d;
        ASSERT_TRUE(kelftest::LiesPosition(d, pos));
        d.AusgabeCodes = {110000};  // the points
        auto l = std::make_unique<CVarDefVariable>();
        l->desc = "Spannweite";
        l->varName = "l";
        l->unit = "m";
        l->value = 6.0;
        d.m_varDefs.Add(std::move(l));
        ASSERT_TRUE(kelftest::SchreibePosition(d, pos));
    }
    const fs::path rtf = ordner_.path() / "vortext.rtf";
    const fs::path temp = ordner_.path() / "temp";
    fs::create_directory(temp);
    std::string ausgabe;
    EXPECT_EQ(Lauf({"report", pos.string()}, ausgabe, {"TMPDIR=" + temp.string()}), 0) << ausgabe;
    EXPECT_NE(Lies(rtf).find("Spannweite"), std::string::npos);
    fs::remove(rtf);

    std::vector<std::string> voll = VollePlatte(temp, 0);
    voll.push_back("TMPDIR=" + temp.string());
    EXPECT_EQ(Lauf({"report", pos.string()}, ausgabe, voll), 1) << ausgabe;
    EXPECT_NE(
        ausgabe.find("kelf report: Bericht nicht geschrieben: Der Vortext konnte nicht gedruckt werden.\n"
                     "Die Variablendefinitionen konnten nicht geschrieben werden ("),
        std::string::npos)
        << ausgabe;
    EXPECT_FALSE(fs::exists(rtf));
}

// A position with a second name (a hard link) is saved into the file both names share, so that
// both see the new content. On a disk too full for the grown file `kelf calc` fails before it
// changes that file: both names stay byte for byte and readable (once both were left cut short, the
// whole content only in a hidden copy beside them).
TEST_F(KelfSchreiben, HardLinkedPositionOnAFullDiskStaysWhole) {
    // Without results the position is small; calculated it grows by its results.
    const fs::path probe = Kopie("probe.qxx");
    const fs::path pos = ordner_.path() / "platte" / "decke.qxx";
    const fs::path link = ordner_.path() / "platte" / "zweiter_name.qxx";
    fs::create_directory(pos.parent_path());
    {
        CKelfData d;
        ASSERT_TRUE(kelftest::LiesPosition(d, probe));
        d.DeleteErgebnisse();
        ASSERT_TRUE(kelftest::SchreibePosition(d, probe));
    }
    fs::copy_file(probe, pos);
    fs::create_hard_link(pos, link);
    const std::string vorher = Lies(pos);
    std::string ausgabe;
    const int gerechnet = Lauf({"calc", probe.string()}, ausgabe);
    ASSERT_TRUE(gerechnet == 0 || gerechnet == 3) << ausgabe;
    const std::uintmax_t neu = fs::file_size(probe);
    ASSERT_GT(neu, vorher.size() + 4096);

    // Room for the complete copy beside the file, not for the file to grow as well.
    const std::uintmax_t frei = neu + (neu - vorher.size()) / 2;
    EXPECT_EQ(Lauf({"calc", pos.string()}, ausgabe, VollePlatte(pos.parent_path(), frei)), 1) << ausgabe;
    EXPECT_NE(ausgabe.find("kann nicht gespeichert werden"), std::string::npos) << ausgabe;
    // The summary says the same: a save that failed never reads "berechnet", not even "berechnet, aber".
    EXPECT_EQ(ausgabe.find("berechnet"), std::string::npos) << ausgabe;
    EXPECT_NE(
        ausgabe.find("Status:     Dokument nicht lesbar oder nicht schreibbar (6): die Ergebnisse "
                     "konnten nicht gespeichert werden und sind verworfen; die Datei bleibt unverändert"),
        std::string::npos)
        << ausgabe;
    EXPECT_EQ(Lies(pos), vorher);
    EXPECT_EQ(fs::hard_link_count(pos), 2u);
    EXPECT_EQ(Lies(link), vorher);
    CKelfData d;
    EXPECT_TRUE(kelftest::LiesPosition(d, link));
    for (const auto& e : fs::directory_iterator(pos.parent_path()))
        EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();

    // With room for both, both names show the calculated position.
    EXPECT_EQ(Lauf({"calc", pos.string()}, ausgabe, VollePlatte(pos.parent_path(), 2 * neu + 65536)),
              gerechnet)
        << ausgabe;
    EXPECT_EQ(fs::file_size(link), fs::file_size(pos));
    EXPECT_GT(fs::file_size(link), vorher.size());
}

// Two `kelf input` runs at once on two names of one file (a hard link in another folder): the lock
// belongs to the file, so the second waits (--wait) and reads what the first saved; both edits are
// in the file (once one of them was lost every time).
TEST_F(KelfSchreiben, TwoInputsOnTwoNamesOfOneFileKeepBothEdits) {
    const fs::path pos = Kopie("decke.qxx");
    const fs::path link = ordner_.path() / "anderer_ordner" / "verweis.qxx";
    fs::create_directory(link.parent_path());
    fs::create_hard_link(pos, link);
    const fs::path dicke =
        Skript("dicke.txt", "tab 2\ndialog CPlattenParameter\nset 14014 26,5\nok\nend\npress 14156\nok\n");
    const fs::path achse =
        Skript("achse.txt", "tab 2\ndialog CPlattenParameter\nset 14015 4,5\nok\nend\npress 14156\nok\n");
    for (int runde = 0; runde < 3; ++runde) {
        SCOPED_TRACE(runde);
        os::StartedProgram erster =
            Starte({"input", pos.string(), "--script", dicke.string(), "--wait"}, "erster.txt");
        os::StartedProgram zweiter =
            Starte({"input", link.string(), "--script", achse.string(), "--wait"}, "zweiter.txt");
        EXPECT_EQ(erster.Wait(3min).exitCode, 0) << Lies(ordner_.path() / "erster.txt");
        EXPECT_EQ(zweiter.Wait(3min).exitCode, 0) << Lies(ordner_.path() / "zweiter.txt");
        EXPECT_EQ(fs::hard_link_count(pos), 2u);
        CKelfData d;
        ASSERT_TRUE(kelftest::LiesPosition(d, link));
        EXPECT_FLOAT_EQ(d.Regionen.GetHead()->RegionDicke, 26.5f);
        EXPECT_FLOAT_EQ(d.Regionen.GetHead()->RegionCox, 4.5f);
        // The next round starts from other values, so that both edits change the file again.
        d.Regionen.GetHead()->RegionDicke = 20.0f;
        d.Regionen.GetHead()->RegionCox = 3.0f;
        ASSERT_TRUE(kelftest::SchreibePosition(d, link));
    }
}

// A position another process holds (an open editor, a calculation): `kelf input` refuses at once
// with exit 1, names the process and leaves the file as it was; under another name of the same
// file too. With --wait it waits and saves once the position is free. A lock left by a process
// that ended without releasing it is taken over with a note.
TEST_F(KelfSchreiben, InputOnAHeldPositionRefusesAtOnceOrWaitsWhenAsked) {
    const fs::path pos = Kopie("gehalten.qxx");
    const fs::path link = ordner_.path() / "verweis.qxx";
    fs::create_hard_link(pos, link);
    const fs::path skript =
        Skript("dicke.txt", "tab 2\ndialog CPlattenParameter\nset 14014 26,5\nok\nend\npress 14156\nok\n");
    const std::string vorher = Lies(pos);
    std::string ausgabe;
    {
        auto sperre = std::make_unique<os::FileLock>(pos, 0ms);
        ASSERT_TRUE(sperre->valid()) << sperre->error();
        for (const fs::path& name : {pos, link}) {
            SCOPED_TRACE(name.filename().string());
            // Bounded far above "at once", so that a loaded machine cannot fail it; the old
            // behaviour waited half an hour.
            EXPECT_EQ(Lauf({"input", name.string(), "--script", skript.string()}, ausgabe, {}, 60s), 1)
                << ausgabe;
            EXPECT_NE(ausgabe.find("Prozess " + std::to_string(::getpid())), std::string::npos) << ausgabe;
            EXPECT_NE(ausgabe.find("--wait"), std::string::npos) << ausgabe;
            EXPECT_EQ(Lies(pos), vorher);
        }

        os::StartedProgram wartet =
            Starte({"input", link.string(), "--script", skript.string(), "--wait"}, "wartet.txt");
        std::this_thread::sleep_for(1500ms);
        EXPECT_EQ(Lies(pos), vorher) << "saved while the position was held";
        sperre.reset();
        EXPECT_EQ(wartet.Wait(3min).exitCode, 0) << Lies(ordner_.path() / "wartet.txt");
        EXPECT_NE(Lies(ordner_.path() / "wartet.txt").find("kelf wartet"), std::string::npos);
    }
    CKelfData d;
    ASSERT_TRUE(kelftest::LiesPosition(d, pos));
    EXPECT_FLOAT_EQ(d.Regionen.GetHead()->RegionDicke, 26.5f);

    // A killed holder's lock file, naming a process that is gone.
    const pid_t weg = ::fork();
    if (weg == 0) _exit(0);
    ASSERT_GT(weg, 0);
    ::waitpid(weg, nullptr, 0);
    std::ofstream(os::FileLock::LockPath(pos)) << weg << "\n";
    EXPECT_EQ(
        Lauf({"input", pos.string(), "--script", Skript("ende.txt", "cancel\n").string()}, ausgabe, {}, 60s),
        0)
        << ausgabe;
    EXPECT_NE(ausgabe.find("nennt Prozess " + std::to_string(weg) + ", der die Sperre nicht mehr hält"),
              std::string::npos)
        << ausgabe;
    EXPECT_FALSE(fs::exists(os::FileLock::LockPath(pos)));
}

// The import of a finite-element log reads only a regular file of bounded size: a device without
// end and a FIFO without a writer end at once with a message, and the geometry stays (the device
// was once read for ever, the FIFO waited for ever).
TEST_F(KelfSchreiben, LogImportOfADeviceOrAFifoEndsWithAMessage) {
    const fs::path pos = Kopie("import.qxx");
    const fs::path fifo = ordner_.path() / "netz.ld";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    CKelfData vorher;
    ASSERT_TRUE(kelftest::LiesPosition(vorher, pos));
    for (const fs::path& quelle : {fs::path("/dev/zero"), fifo}) {
        SCOPED_TRACE(quelle.string());
        const fs::path skript = Skript("import.txt", "tab 2\npress 14249\ndialog CFileDialog\nfile " +
                                                         quelle.string() + "\nok\nend\npress 14332\nok\n");
        std::string ausgabe;
        const int rc = Lauf({"input", pos.string(), "--script", skript.string()}, ausgabe, {}, 60s);
        EXPECT_TRUE(rc == 0 || rc == 1) << rc << "\n" << ausgabe;
        EXPECT_NE(ausgabe.find("keine reguläre Datei"), std::string::npos) << ausgabe;
        CKelfData d;
        ASSERT_TRUE(kelftest::LiesPosition(d, pos));
        EXPECT_EQ(d.Punkte.GetCount(), vorher.Punkte.GetCount());
        EXPECT_EQ(d.Linien.GetCount(), vorher.Linien.GetCount());
    }
}

}  // namespace
