// Stored data that would take far more than the position can hold: a packed result array whose
// declared length is beyond its record is refused from that length, before a byte of it is unpacked,
// and every command goes on with the rest of the position.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/qxdom/base64.h"
#include "tests/tools/kelf/kelf_programm.h"

namespace {

namespace fs = std::filesystem;

// A packed binary attribute as the position file stores it: the unpacked length (8 bytes, little
// endian) and the zlib stream, in Base64. Here `laenge` zero bytes: 1 GiB packs to about a megabyte.
std::string GepackteNullen(std::uint64_t laenge) {
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<std::uint8_t>(laenge >> (8 * i)));
    z_stream z{};
    EXPECT_EQ(deflateInit(&z, 9), Z_OK);
    const std::vector<std::uint8_t> nullen(std::size_t{1} << 20, 0);
    std::vector<std::uint8_t> aus(std::size_t{1} << 16);
    for (std::uint64_t rest = laenge;;) {
        const std::size_t jetzt = static_cast<std::size_t>(std::min<std::uint64_t>(rest, nullen.size()));
        rest -= jetzt;
        z.next_in = const_cast<std::uint8_t*>(nullen.data());
        z.avail_in = static_cast<uInt>(jetzt);
        const int flush = rest == 0 ? Z_FINISH : Z_NO_FLUSH;
        int rc = Z_OK;
        do {
            z.next_out = aus.data();
            z.avail_out = static_cast<uInt>(aus.size());
            rc = deflate(&z, flush);
            bytes.insert(bytes.end(), aus.data(), aus.data() + (aus.size() - z.avail_out));
        } while (z.avail_out == 0 || (flush == Z_FINISH && rc != Z_STREAM_END));
        if (rest == 0) break;
    }
    deflateEnd(&z);
    std::string text;
    qxdom::AppendBase64(text, bytes.data(), bytes.size());
    return text;
}

class DatenSchranken : public kelftest::KelfProgramm {};

// The example's beam on line 5 has 9 nodes and 15 values per node (1080 bytes of MxArray). A file
// whose MxArray unpacks to 1 GiB once took 3 GB and 25 s in kelf report and kelf punch, exit 0.
TEST_F(DatenSchranken, EinBalkenfeldUeberSeinerKnotenzahlWirdNichtEntpackt) {
    const fs::path pos = Beispiel("deckenplatte.qxx", "balken.qxx");
    std::string text = kelftest::LiesText(pos);
    const std::size_t mx = text.find("MxArray=\"");
    ASSERT_NE(mx, std::string::npos);
    const std::size_t ende = text.find('"', mx + 9);
    text.replace(mx + 9, ende - mx - 9, GepackteNullen(std::uint64_t{1} << 30));
    std::ofstream(pos, std::ios::binary) << text;

    for (const char* befehl : {"report", "punch"}) {
        SCOPED_TRACE(befehl);
        const kelftest::Lauf l = Kelf({befehl, pos.string()});
        const std::string alles = l.aus + l.err;
        EXPECT_NE(alles.find("Die Daten 'MxArray' sind beschädigt (134217728 Werte, höchstens"),
                  std::string::npos)
            << alles;
        EXPECT_GE(l.rc, 0) << alles;
    }
    // The shipped example itself reads without a word about its arrays.
    const kelftest::Lauf l = Kelf({"report", Beispiel("deckenplatte.qxx", "ganz.qxx").string()});
    EXPECT_EQ(l.rc, 0) << l.err;
    EXPECT_EQ((l.aus + l.err).find("sind beschädigt"), std::string::npos) << l.err;
}

// More points than the system may hold are refused by the calculation before the mesh is made, and
// by the import of a finite-element log before anything changes. 300,000 free points once took
// 543 s before kelf calc refused them; a log of 200,000 points was imported and saved.
TEST_F(DatenSchranken, ZuVielePunkteWerdenVorDerArbeitAbgelehnt) {
    const std::size_t n = 20'001;
    const fs::path pos = Beispiel("deckenplatte.qxx", "punkte.qxx");
    std::string text = kelftest::LiesText(pos);
    std::string punkte;
    // Free points inside the 6 x 4 m plate, 1 cm apart.
    for (std::size_t i = 0; i < n; ++i)
        punkte += "<Punkt PunktNummer=\"" + std::to_string(1000 + i) + "\" XKoord=\"" +
                  std::to_string(1.0 + 0.01 * static_cast<double>(i % 400)) + "\" YKoord=\"" +
                  std::to_string(1.0 + 0.01 * static_cast<double>(i / 400)) + "\"/>\n";
    const std::size_t ende = text.find("</PunktDaten>");
    ASSERT_NE(ende, std::string::npos);
    text.insert(ende, punkte);
    std::ofstream(pos, std::ios::binary) << text;
    const std::string vorher = kelftest::LiesText(pos);
    const kelftest::Lauf l = Kelf({"calc", pos.string()});
    EXPECT_NE(l.rc, 0) << l.aus << l.err;
    EXPECT_NE((l.aus + l.err).find("20008 Punkte, höchstens 20000 sind möglich"), std::string::npos)
        << l.aus << l.err;
    EXPECT_NE((l.aus + l.err).find("Eingabe abgewiesen (Gründe genannt), nicht berechnet"), std::string::npos)
        << "meshed before refusing: " << l.aus;
    EXPECT_TRUE(kelftest::LiesText(pos) == vorher);

    // The same count from a log: nothing is imported, the example keeps its 4 points.
    const fs::path log = Pfad("netz.ld");
    {
        std::ofstream aus(log);
        for (std::size_t i = 0; i < n; ++i)
            aus << "(kpt-define 'p" << i << " (" << 0.01 * static_cast<double>(i % 400) << " "
                << 0.01 * static_cast<double>(i / 400) << " 0))\n";
    }
    const fs::path beispiel = Beispiel("deckenplatte.qxx", "import.qxx");
    const std::string alt = kelftest::LiesText(beispiel);
    const kelftest::Lauf import = Skript(beispiel, "tab 2\npress 14249\ndialog CFileDialog\nfile " +
                                                       log.string() + "\nok\nend\npress 14332\nok\n");
    EXPECT_NE(import.err.find("20001 Punkte in der Logdatei, höchstens 20000 sind möglich"),
              std::string::npos)
        << import.err;
    EXPECT_TRUE(kelftest::LiesText(beispiel) == alt);
}

}  // namespace
