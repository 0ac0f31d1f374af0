// The cross-section record read from its exchange text: field order, section types, partial
// sections, reserved fields and counts beyond the record's room.
#include "design/beam/querschnitt_satz.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using design::CQUERSCHNITT;

// Steps 4 to 8 of a record without partial sections, torsion polygon, bars or creep rows.
const std::string kLeererRest = " 0\n 0 0.0 1 0 0 1 0.0 0.0 0\n 0 0\n 0\n 0 0\n";

TEST(QuerschnittSatz, Typ5ReadsSingleValuesAndTyp6ReadsPairs) {
    // Type 5: three shape values; the reserved field (7) reads as 0.
    CQUERSCHNITT a;
    // Both counts start at -1, so the zeros expected below can only come from the call: without
    // edge definitions a type 5 record reports no layers.
    int n1 = -1, n2 = -1;
    // In the first row, 5 is the type, 3 the number of shape values, 7 the reserved field that is
    // dropped to 0, and 9 goes to `weiterer`. In the second row, the first and third numbers are
    // `beton` and `stahl`.
    ASSERT_EQ(a.Lese(" 2 5 3 7 9\n 4 0 1\n 30.0 50.0 12.5\n" + kLeererRest, n1, n2), design::QLESE_OK);
    EXPECT_EQ(a.qtyp, 5);
    EXPECT_EQ(a.reserviert, 0);
    EXPECT_EQ(a.weiterer, 9);
    EXPECT_EQ(a.beton, 4);
    EXPECT_EQ(a.stahl, 1);
    EXPECT_DOUBLE_EQ(a.werte[0], 30.0);
    EXPECT_DOUBLE_EQ(a.werte[2], 12.5);
    EXPECT_EQ(n1, 0);
    EXPECT_EQ(n2, 0);

    // Type 6: three corner points; the numbers flow over line breaks.
    CQUERSCHNITT b;
    // The count 3 means six numbers here, read as (-10, 0), (-10, -40) and (10, -40). The second
    // pair is split by the line break, so a reader working line by line would miss z[1] = -40.
    ASSERT_EQ(b.Lese(" 1 6 3 5 0 2 0 1 -10 0 -10\n-40 10 -40\n" + kLeererRest, n1, n2), design::QLESE_OK);
    EXPECT_EQ(b.reserviert, 0);
    EXPECT_DOUBLE_EQ(b.y[1], -10.0);
    EXPECT_DOUBLE_EQ(b.z[1], -40.0);
    EXPECT_DOUBLE_EQ(b.y[2], 10.0);
    EXPECT_DOUBLE_EQ(b.z[2], -40.0);
}

TEST(QuerschnittSatz, PartialSectionsKind3ReadOnePairMoreAndLayerCountsFollowTheEdges) {
    // The blocks carry no markers, so a field too many or too few in one shifts all that follow.
    // Kind 1 has no point count and goes straight to its four values, while kinds 2 and 3 give the
    // count first.
    const std::string text =
        " 2 1 3 0 0\n 4 0 1\n 30 50 0\n"
        " 3\n 1 0 -10 20 5\n 2 3 0 0 5 0 5 5\n 3 2 1 1 2 2 3 0\n"                 // partial sections
        " 4 8.0 1 0 1 2 1.5 0 0\n -7 -8 -7 -42 7 -42 7 -8\n"                      // torsion polygon
        " 3 0\n 1 1 2 0 4 0 12 2.26 3.3 0 100\n 1 1 1 2 4 0 12 4.02 3.3 0 100\n"  // edge definitions
        " 1 1 1 2 3 0 12 4.02 3.3 0 100\n"
        " 1\n 5 -5 1.13 1 1 0 0 0\n"  // one single bar
        " 1 1\n 50 365 0 0 28 7\n";   // one creep row
    CQUERSCHNITT q;
    int n1 = 0, n2 = 0;
    ASSERT_EQ(q.Lese(text, n1, n2), design::QLESE_OK);
    ASSERT_EQ(q.teilAnzahl, 3);
    EXPECT_EQ(q.teile[0].art, 1);
    EXPECT_DOUBLE_EQ(q.teile[0].p[3], 5.0);
    EXPECT_EQ(q.teile[1].punktAnzahl, 3);
    EXPECT_DOUBLE_EQ(q.teile[1].p[5], 5.0);
    // Kind 3: two pairs and the reference pair in places 19 and 20.
    EXPECT_EQ(q.teile[2].punktAnzahl, 2);
    EXPECT_DOUBLE_EQ(q.teile[2].p[3], 2.0);
    // The reference pair (3, 0) has a fixed place behind the points, however few there are; with
    // two points, p[4] to p[17] lie between.
    EXPECT_DOUBLE_EQ(q.teile[2].p[18], 3.0);
    EXPECT_DOUBLE_EQ(q.teile[2].p[19], 0.0);
    EXPECT_EQ(q.torsion.anzahl, 4);
    EXPECT_DOUBLE_EQ(q.torsion.tef, 8.0);
    EXPECT_EQ(q.torsion.bauteiltyp, 1);
    EXPECT_EQ(q.torsion.zwang, 1);
    EXPECT_EQ(q.torsion.iwk, 2);
    EXPECT_DOUBLE_EQ(q.torsion.ctgtheta, 1.5);
    EXPECT_DOUBLE_EQ(q.torsion.z[1], -42.0);
    EXPECT_EQ(q.randAnzahl, 3);
    // The area is the eighth number of an edge row but the third number of a single bar row.
    EXPECT_DOUBLE_EQ(q.rand[1].as, 4.02);
    EXPECT_EQ(q.einzelAnzahl, 1);
    EXPECT_DOUBLE_EQ(q.einzel[0].as, 1.13);
    EXPECT_EQ(q.kriechAnzahl, 1);
    EXPECT_EQ(q.zement, 1);
    EXPECT_EQ(q.kriech[0].RH, 50);
    EXPECT_DOUBLE_EQ(q.kriech[0].t0, 28.0);
    EXPECT_DOUBLE_EQ(q.kriech[0].ts, 7.0);
    EXPECT_EQ(n1, 2);  // two definitions of layer 1
    EXPECT_EQ(n2, 1);

    // Written and read again, the record is the same.
    CQUERSCHNITT zurueck;
    // Equal texts alone would not show a value that `Text` loses in both records, so the reference
    // pair is also checked directly.
    ASSERT_EQ(zurueck.Lese(q.Text(), n1, n2), design::QLESE_OK);
    EXPECT_EQ(zurueck.Text(), q.Text());
    EXPECT_DOUBLE_EQ(zurueck.teile[2].p[18], 3.0);
}

TEST(QuerschnittSatz, OverlongCountsTruncatedFilesAndBadNumbersAreRefusedAndTheRecordStays) {
    // Valid first three steps, so that each case built on them fails at its own block and not
    // earlier.
    const std::string kopf = " 2 1 3 0 0\n 4 0 1\n 30 50 0\n";
    struct Fall {
        const char* name;
        std::string text;
        int status;
    };
    // The oversized counts are not followed by enough data, so QLESE_ZU_VIELE rather than
    // QLESE_ABGESCHNITTEN shows that a count is checked before its values are read. The truncated
    // case stops after five of the eleven numbers of an edge row. `substr(0, 20)` cuts inside
    // "30", which leaves a readable 3 and then the x.
    const Fall faelle[] = {
        {"contour points", " 2 6 101 0 0\n 4 0 1\n" + kLeererRest, design::QLESE_ZU_VIELE},
        {"negative count", " 2 6 -1 0 0\n 4 0 1\n" + kLeererRest, design::QLESE_ZU_VIELE},
        {"partial sections", kopf + " 6\n", design::QLESE_ZU_VIELE},
        {"points of a partial section", kopf + " 1\n 2 10\n", design::QLESE_ZU_VIELE},
        {"torsion points", kopf + " 0\n 21 0.0 1 0 0 1 0.0 0.0 0\n", design::QLESE_ZU_VIELE},
        {"edge definitions", kopf + " 0\n 0 0.0 1 0 0 1 0.0 0.0 0\n 21 0\n", design::QLESE_ZU_VIELE},
        {"single bars", kopf + " 0\n 0 0.0 1 0 0 1 0.0 0.0 0\n 0 0\n 21\n", design::QLESE_ZU_VIELE},
        {"creep rows", kopf + " 0\n 0 0.0 1 0 0 1 0.0 0.0 0\n 0 0\n 0\n 21 0\n", design::QLESE_ZU_VIELE},
        {"truncated", kopf + " 0\n 0 0.0 1 0 0 1 0.0 0.0 0\n 1 0\n 1 1 2 0 4\n", design::QLESE_ABGESCHNITTEN},
        {"empty", "", design::QLESE_ABGESCHNITTEN},
        {"int field with a fraction", " 2 1.5 3 0 0\n", design::QLESE_UNGUELTIGE_ZAHL},
        {"not a number", kopf.substr(0, 20) + " x\n", design::QLESE_UNGUELTIGE_ZAHL},
        {"non-finite value", " 2 1 3 0 0\n 4 0 1\n nan 50 0\n" + kLeererRest, design::QLESE_UNGUELTIGE_ZAHL},
    };
    for (const Fall& f : faelle) {
        CQUERSCHNITT q;
        // These values differ from a fresh record, whose type is 1, and from the types in the
        // texts, so a partly stored or reset record would be noticed.
        q.qtyp = 3;
        q.n = 1;
        q.werte[0] = 42.0;
        // Two different start values also reveal counts that were swapped or cleared on failure.
        int n1 = 17, n2 = 18;
        EXPECT_EQ(q.Lese(f.text, n1, n2), f.status) << f.name;
        EXPECT_EQ(q.qtyp, 3) << f.name;
        EXPECT_DOUBLE_EQ(q.werte[0], 42.0) << f.name;
        EXPECT_EQ(n1, 17) << f.name;
        EXPECT_EQ(n2, 18) << f.name;
    }
}

TEST(QuerschnittSatz, FileModesAndMissingFile) {
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    // Type 7 with count 0 has no shape values, so the partial sections follow directly after the
    // material row.
    const std::string text = " 2 7 0 0 0\n 4 0 1\n" + kLeererRest;
    std::fputs(text.c_str(), f);
    // Writing leaves the position at the end, and C requires repositioning between writing and
    // reading on the same stream.
    std::rewind(f);
    CQUERSCHNITT q;
    int n1 = 5, n2 = 5;
    // Mode 0 leaves the record and gives 0 and 0; after reading type 7 it gives 1 and 1.
    EXPECT_EQ(q.LeseSchreibe(f, 0, n1, n2), design::QLESE_OK);
    // Type 1 is what a newly constructed record holds.
    EXPECT_EQ(q.qtyp, 1);
    EXPECT_EQ(n1, 0);
    EXPECT_EQ(n2, 0);
    EXPECT_EQ(q.LeseSchreibe(f, 1, n1, n2), design::QLESE_OK);
    EXPECT_EQ(q.qtyp, 7);
    // There are no edge definitions in this text either, so the 1 and 1 come from the type, unlike
    // the zeros for type 5.
    EXPECT_EQ(n1, 1);
    EXPECT_EQ(n2, 1);
    // Cleared so that the next call has to supply the counts again, this time from the type kept
    // in the record.
    n1 = n2 = 0;
    EXPECT_EQ(q.LeseSchreibe(f, 0, n1, n2), design::QLESE_OK);
    EXPECT_EQ(n1, 1);
    EXPECT_EQ(n2, 1);
    std::fclose(f);
    // A null file must return its status before either count is written.
    n1 = n2 = 9;
    EXPECT_EQ(q.LeseSchreibe(nullptr, 1, n1, n2), design::QLESE_KEINE_DATEI);
    EXPECT_EQ(n1, 9);
    EXPECT_EQ(n2, 9);
}

}  // namespace
