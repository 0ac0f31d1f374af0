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

// The attribute `attr` of the first element `element` in the position text set to `wert`, stored as
// kind `art` ('z': packed binary), added at the end when the element lacks it. An element's
// "qx:kinds" holds one letter per attribute in their order.
void SetzeAttribut(std::string& text, const std::string& element, const std::string& attr,
                   const std::string& wert, char art = 'z') {
    const std::size_t anfang = text.find("<" + element + " ");
    ASSERT_NE(anfang, std::string::npos) << element;
    const std::size_t arten = text.find("qx:kinds=\"", anfang);
    ASSERT_LT(arten, text.find('>', anfang)) << element << " ohne qx:kinds";
    std::vector<std::string> namen;
    for (std::size_t i = text.find(' ', anfang); i + 1 < arten;) {
        const std::size_t gleich = text.find("=\"", i);
        namen.push_back(text.substr(i + 1, gleich - i - 1));
        i = text.find('"', gleich + 2) + 1;
    }
    const std::size_t stelle =
        static_cast<std::size_t>(std::find(namen.begin(), namen.end(), attr) - namen.begin());
    if (stelle == namen.size()) {
        text.insert(arten + 10 + namen.size(), 1, art);
        text.insert(arten, attr + "=\"" + wert + "\" ");
        return;
    }
    text[arten + 10 + stelle] = art;
    const std::size_t a = text.find(" " + attr + "=\"", anfang) + attr.size() + 3;
    text.replace(a, text.find('"', a) - a, wert);
}

// The example's records set one by one to 160 MiB of packed zeros (a whole number of records of each
// size, about 160 KB in the file): each is refused by name from its stored length, as the beam's arrays
// are, and the command goes on with the rest. Unpacked they once took three times their size.
TEST_F(DatenSchranken, GepackteDatensaetzeUeberIhrerAnzahlWerdenNichtEntpackt) {
    const std::string nullen = GepackteNullen(std::uint64_t{160} << 20);
    struct Fall {
        std::string element, attr;
        std::vector<std::string> befehle;
        std::string meldung;
    };
    // The example: 141 nodes, 2 load cases, 11 combinations in its results, 7 points.
    const Fall faelle[] = {
        {"Netzdaten",
         "Knotendaten",
         {"report", "calc"},
         "Die Daten 'Knotendaten' sind beschädigt (5242880 Werte, höchstens 141 möglich)"},
        {"Netzdaten",
         "Elementdaten",
         {"punch"},
         "Die Daten 'Elementdaten' sind beschädigt (4194304 Werte, höchstens 282 möglich)"},
        {"Ergebnisdaten",
         "PurnAZmaxLK",
         {"punch"},
         "Die Daten 'PurnAZmaxLK' sind beschädigt (41943040 Werte, höchstens 141 möglich)"},
        {"Ergebnisdaten",
         "UngueltigeLastfaelle",
         {"report"},
         "Die Daten 'UngueltigeLastfaelle' sind beschädigt (41943040 Werte, höchstens 100 möglich)"},
        {"Ergebnisdaten",
         "UngueltigeKollektive",
         {"report"},
         "Die Daten 'UngueltigeKollektive' sind beschädigt (41943040 Werte, höchstens 11 möglich)"},
        {"Durchstanznachweis",
         "VedAusLast",
         {"punch"},
         "Die Daten 'VedAusLast' sind beschädigt (20971520 Werte, höchstens 77 möglich)"},
    };
    for (const Fall& f : faelle) {
        const fs::path pos = Beispiel("deckenplatte.qxx", f.attr + ".qxx");
        std::string text = kelftest::LiesText(pos);
        SetzeAttribut(text, f.element, f.attr, nullen);
        // The punching loads' array is read only where its stored length matches its count.
        if (f.attr == "VedAusLast")
            SetzeAttribut(text, f.element, "AnzVedAusLast", std::to_string(160 << 20), 'i');
        std::ofstream(pos, std::ios::binary) << text;
        for (const std::string& befehl : f.befehle) {
            SCOPED_TRACE(f.attr + " / kelf " + befehl);
            const kelftest::Lauf l = Kelf({befehl, pos.string()});
            const std::string alles = l.aus + l.err;
            EXPECT_NE(alles.find(f.meldung), std::string::npos) << alles;
            EXPECT_GE(l.rc, 0) << alles;
        }
    }

    // The calculation document's macro has no count: a script of megabytes is no preamble's. It is
    // not unpacked, and the file stays as it was.
    const fs::path pos = Beispiel("deckenplatte.qxx", "makro.qxx");
    const fs::path skript = Pfad("s.txt");
    std::ofstream(skript) << "tab 0\neditor type Hallo Welt\nok\n";
    ASSERT_EQ(Kelf({"input", pos.string(), "--script", skript.string(), "--rechendokument", "an"}).rc, 0);
    std::string text = kelftest::LiesText(pos);
    SetzeAttribut(text, "Wemo", "VBScript", nullen);
    std::ofstream(pos, std::ios::binary) << text;
    const kelftest::Lauf l = Kelf({"wemo", pos.string()});
    EXPECT_EQ(l.rc, 1) << l.aus << l.err;
    EXPECT_NE(l.err.find("hat ein zu großes Makro (VBScript, 160 MB, höchstens 16 MB)"), std::string::npos)
        << l.err;
    EXPECT_TRUE(kelftest::LiesText(pos) == text);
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
