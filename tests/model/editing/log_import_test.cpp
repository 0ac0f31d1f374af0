// The finite-element log import: points and curves become the slab's points
// and lines; a file that cannot be read whole changes nothing.
#include "model/editing/log_import.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/model/editing/bearbeitung_fixture.h"

namespace bearbeitung {
namespace {

namespace fs = std::filesystem;

using EbenenPunktPaar = std::pair<double, double>;

class LogImport : public Bearbeitung {
protected:
    void SetUp() override {
        ordner_ = fs::temp_directory_path() / ("kelf_logimport_" + std::to_string(::getpid()));
        fs::create_directories(ordner_);
        testmodell::Rechteck(d_, 6.0, 5.0);
        testmodell::Auflager(d_, 1, CKelfAuflager::kLinienlager, "1,2");
        d_.Norm = 11;
    }
    void TearDown() override {
        fs::remove_all(ordner_);
        Bearbeitung::TearDown();
    }

    std::string Datei(const std::string& text) {
        const fs::path p = ordner_ / "netz.ld";
        std::ofstream(p, std::ios::binary) << text;
        return p.string();
    }
    EbenenPunktPaar Lage(int p) {
        const CKelfPunkt* q = d_.GetPunkt(p);
        return q == nullptr ? EbenenPunktPaar{-999, -999} : EbenenPunktPaar{q->X.GetValue(), q->Y.GetValue()};
    }
    std::pair<int, int> Enden(int l) {
        const CKelfLinie* x = d_.GetLinie(l);
        if (x == nullptr || x->StartPunkt.IsNull() || x->EndPunkt.IsNull()) return {0, 0};
        return {x->StartPunkt.Get()->PunktNummer, x->EndPunkt.Get()->PunktNummer};
    }

    fs::path ordner_;
    CKelfData d_;
};

TEST_F(LogImport, PointsAndCurvesReplaceTheGeometry) {
    const std::string log =
        "; written by the mesher\n"
        "(kpt-define 'a (0 0 0) (:color 1))\n"
        "(KPT-DEFINE 'B (4 0 0))\n"
        "(kpt-define 'c (4.0 -3.0 0.0))\n"
        "(kpt-define 'a2 (0 0 0))\n"  // the place of a: names point 1
        "(cv-define 'c1 'a 'b)\n"
        "(cv-discrete 'c2 'B 'c)\n"
        "(cv-define 'c3 'c 'a2)\n"
        "(cv-define 'c4 'x 'a)\n"  // x is not defined: no line, number 4 is used up
        "(kpt-define 'd (1.23456789 2.0 0.0))   \r\n"
        "(cv-define 'c5 'a 'd)\n"
        "(unknown-op 'q (1 2 3))\n";
    const kelf::EditErgebnis e = d_.ImportLogDatei(Datei(log));
    ASSERT_TRUE(e.ok) << e.meldung;
    ASSERT_EQ(d_.Punkte.GetCount(), 4u);
    // The log's y axis points the other way.
    EXPECT_EQ(Lage(1), (EbenenPunktPaar{0.0, 0.0}));
    EXPECT_EQ(Lage(2), (EbenenPunktPaar{4.0, 0.0}));
    EXPECT_FALSE(std::signbit(Lage(2).second));  // a table would show "-0.00"
    EXPECT_EQ(Lage(3), (EbenenPunktPaar{4.0, 3.0}));
    EXPECT_EQ(Lage(4), (EbenenPunktPaar{1.23456789, -2.0}));  // all digits kept
    ASSERT_EQ(d_.Linien.GetCount(), 4u);
    EXPECT_EQ(Enden(1), std::make_pair(1, 2));
    EXPECT_EQ(Enden(2), std::make_pair(2, 3));
    EXPECT_EQ(Enden(3), std::make_pair(3, 1));
    EXPECT_EQ(Enden(4), std::make_pair(0, 0));
    EXPECT_EQ(Enden(5), std::make_pair(1, 4));
    EXPECT_DOUBLE_EQ(d_.GetLinie(2)->Laenge, 3.0);
    // Whatever named the old geometry went with it; the settings stay.
    EXPECT_TRUE(d_.Regionen.IsEmpty());
    EXPECT_TRUE(d_.Auflager.IsEmpty());
    EXPECT_EQ(d_.Norm, 11);
    // The skipped curve is named in the message, the one the caller shows.
    EXPECT_NE(e.meldung.find("Zeile 9"), std::string::npos) << e.meldung;
    EXPECT_EQ(LetzteMeldung(e), e.meldung);
}

TEST_F(LogImport, AFileThatCannotBeReadWholeChangesNothing) {
    const std::string gut = "(kpt-define 'a (0 0 0))\n(kpt-define 'b (4 0 0))\n(cv-define 'c1 'a 'b)\n";
    struct Fall {
        const char* name;
        std::string text;
    };
    const Fall faelle[] = {
        {"foreign", "Kundenliste\nMeier; Müller\n(defun f (x) x)\n"},
        {"empty", ""},
        {"truncated", gut + "(kpt-define 'c (4.0 -3"},
        {"binary", std::string("\0\x01\x02(kpt-define\0", 15)},
    };
    const std::string vorher = Dokument(d_);
    for (const Fall& f : faelle) {
        const kelf::EditErgebnis e = d_.ImportLogDatei(Datei(f.text));
        EXPECT_FALSE(e.ok) << f.name;
        EXPECT_FALSE(e.meldung.empty()) << f.name;
        EXPECT_EQ(Dokument(d_), vorher) << f.name;
    }
    EXPECT_FALSE(d_.ImportLogDatei((ordner_ / "fehlt.ld").string()).ok);
    EXPECT_EQ(Dokument(d_), vorher);

    // The engineer declines replacing the geometry: asked with OK/Cancel, in the caller's words.
    std::vector<Rueckfrage> gefragt;
    EXPECT_FALSE(d_.ImportLogDatei(Datei(gut), [&](const Rueckfrage& f) {
                       gefragt.push_back(f);
                       return false;
                   }).ok);
    EXPECT_EQ(Dokument(d_), vorher);
    ASSERT_EQ(gefragt.size(), 1u);
    EXPECT_EQ(gefragt[0].art, FrageArt::OkAbbrechen);
    EXPECT_EQ(gefragt[0].text, "Die vorhandene Geometrie wird durch die importierte ersetzt.");
}

TEST_F(LogImport, LinesAreReadWithABoundedBuffer) {
    // A definition far longer than any the program writes is skipped as
    // malformed; the lines around it are read.
    std::ostringstream log;
    log << "(kpt-define 'a (0 0 0))\n(kpt-define 'z (" << std::string(50000, '7') << " 0 0))\n"
        << "(kpt-define 'b (3 0 0))\n(cv-define 'c1 'a 'b)\n";
    std::istringstream in(log.str());
    const kelf::LogGeometrie g = kelf::LiesLogDatei(in);
    EXPECT_EQ(g.punkte.size(), 2u);
    ASSERT_EQ(g.linien.size(), 1u);
    EXPECT_EQ(g.fehlerhafteZeilen.size(), 1u);
    EXPECT_FALSE(g.abgeschnitten);
}

// Points closer than 0.1 mm in x and in y are one, whichever side of a cell of that size they lie
// on; the first definition at a place names it. Coordinates beyond 100 km are skipped as malformed.
TEST_F(LogImport, PointsAtOnePlaceAreFoundAcrossCellBounds) {
    struct Fall {
        const char* zweiter;  // x y of the second point; the first is at (1, 1)
        std::size_t punkte;
    };
    const Fall faelle[] = {
        {"1.00009 1", 1},       {"0.99991 1", 1}, {"1.00009 0.99991", 1}, {"1.00011 1", 2}, {"0.99989 1", 2},
        {"1.00005 1.00015", 2}, {"1 1", 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zweiter);
        std::istringstream in(std::string("(kpt-define 'a (1 1 0))\n(kpt-define 'b (") + f.zweiter +
                              " 0))\n(cv-define 'c 'a 'b)\n");
        const kelf::LogGeometrie g = kelf::LiesLogDatei(in);
        EXPECT_EQ(g.punkte.size(), f.punkte);
        EXPECT_EQ(g.linien.size(), f.punkte - 1);  // one point: the curve starts and ends in it
    }
    // Three points each within the tolerance of the next: the third takes the first it matches.
    std::istringstream kette(
        "(kpt-define 'a (0 0 0))\n(kpt-define 'b (0.00015 0 0))\n(kpt-define 'c (0.00008 0 0))\n");
    const kelf::LogGeometrie k = kelf::LiesLogDatei(kette);
    ASSERT_EQ(k.punkte.size(), 2u);
    std::istringstream weit("(kpt-define 'a (1e6 0 0))\n(kpt-define 'b (0 0 0))\n");
    const kelf::LogGeometrie w = kelf::LiesLogDatei(weit);
    EXPECT_EQ(w.punkte.size(), 1u);
    EXPECT_EQ(w.fehlerhafteZeilen.size(), 1u);
}

// A log of 19,600 points (just within the points a slab may hold) on a grid with a curve between
// neighbours is read whole; one with more definitions than the bound is refused and changes nothing.
TEST_F(LogImport, LargeLogsAreReadOrRefusedByTheirBound) {
    std::ostringstream gross;
    constexpr int n = 140;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i)
            gross << "(kpt-define 'p" << j * n + i << " (" << i * 0.5 << " " << j * 0.5 << " 0))\n";
    for (int k = 1; k < n * n; ++k) gross << "(cv-define 'c" << k << " 'p" << k - 1 << " 'p" << k << ")\n";
    const kelf::EditErgebnis e = d_.ImportLogDatei(Datei(gross.str()));
    ASSERT_TRUE(e.ok) << e.meldung;
    EXPECT_EQ(d_.Punkte.GetCount(), static_cast<std::size_t>(n * n));
    EXPECT_EQ(d_.Linien.GetCount(), static_cast<std::size_t>(n * n - 1));
    EXPECT_EQ(Lage(n * n), (EbenenPunktPaar{(n - 1) * 0.5, -(n - 1) * 0.5}));

    const std::string vorher = Dokument(d_);
    std::ostringstream zuViele;
    for (std::size_t k = 0; k <= kelf::kMaxLogDefinitionen; ++k) zuViele << "(kpt-define 'p (0 0 0))\n";
    const kelf::EditErgebnis z = d_.ImportLogDatei(Datei(zuViele.str()));
    EXPECT_FALSE(z.ok);
    EXPECT_NE(z.meldung.find("zu groß"), std::string::npos) << z.meldung;
    EXPECT_EQ(Dokument(d_), vorher);
}

}  // namespace
}  // namespace bearbeitung
