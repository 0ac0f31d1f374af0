// The binary records of the slab document against bytes written out here:
// little-endian, field by field, at the offsets of the stored layouts.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/ui/message_service.h"
#include "tests/model/document/kelf_document_fixture.h"

using kelftest::Dokument;

namespace {

using Bytes = std::vector<std::uint8_t>;

void I32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
// IEEE 754 bit patterns written out by hand.
void F64(Bytes& b, std::uint64_t bits) {
    for (int i = 0; i < 8; ++i) b.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}
constexpr std::uint64_t k1_5 = 0x3FF8000000000000;   // 1.5
constexpr std::uint64_t kM2 = 0xC000000000000000;    // -2.0
constexpr std::uint64_t k0_25 = 0x3FD0000000000000;  // 0.25
constexpr std::uint64_t k10 = 0x4024000000000000;    // 10.0

Bytes Bin(QXDOM_HANDLE e, const char* attr) {
    return QXDOM_GetBinDataVector(e, attr);
}

TEST(KelfBinaryLayout, MeshNodeAndElementRecords) {
    CKelfData m;
    m.FEKnoten.push_back({7, 2, 5, 0, 1.5, -2.0});
    m.FEElemente.push_back({17, 1, {0, 1, 2, 3}, {-1023, 0, -1021, -1020}});
    Dokument doc;
    ASSERT_TRUE(m.WriteDokument(doc.handle()).Ok());

    Bytes knoten;
    I32(knoten, 7);
    I32(knoten, 2);
    I32(knoten, 5);
    I32(knoten, 0);  // reserved
    F64(knoten, k1_5);
    F64(knoten, kM2);
    EXPECT_EQ(Bin(doc.Element("result/Netzdaten"), "Knotendaten"), knoten);

    Bytes element;
    for (std::uint32_t v : {17u, 1u, 0u, 1u, 2u, 3u}) I32(element, v);
    for (int v : {-1023, 0, -1021, -1020}) I32(element, static_cast<std::uint32_t>(v));
    EXPECT_EQ(Bin(doc.Element("result/Netzdaten"), "Elementdaten"), element);
}

TEST(KelfBinaryLayout, BasicReinforcementRecordOf152Bytes) {
    CKelfData m;
    CKelfGrundbewehrung g;
    g.Eigene = 1;
    g.SchubModus = 3;
    g.Eingabeart = {2, 3, 1, 2};
    g.Durchmesser = {4, 5, 6, 7};
    g.Abstand = {150, 200, 125, 100};
    g.Mattentyp = {8, 9, 10, 11};
    g.Mattenrichtung = {1, 0, 1, 0};
    g.AsVorhanden = {1.5, -2.0, 0.25, 10.0};
    g.AsErfMax = {10.0, 0.25, -2.0, 1.5};
    m.Grundbewehrung = {g};
    Dokument doc;
    ASSERT_TRUE(m.WriteDokument(doc.handle()).Ok());

    Bytes b = {1, 0, 0, 0};
    I32(b, 3);
    for (std::uint32_t v :
         {2u, 3u, 1u, 2u, 4u, 5u, 6u, 7u, 150u, 200u, 125u, 100u, 8u, 9u, 10u, 11u, 1u, 0u, 1u, 0u})
        I32(b, v);
    for (std::uint64_t v : {k1_5, kM2, k0_25, k10, k10, k0_25, kM2, k1_5}) F64(b, v);
    ASSERT_EQ(b.size(), 152u);
    EXPECT_EQ(Bin(doc.Element("result/Grundbewehrung"), "Grundbewehrung"), b);
}

TEST(KelfBinaryLayout, LayingAreaNodeOf248Bytes) {
    CKelfData m;
    CKelfVerlegebereich v;
    CKelfVerlegeKnoten k;
    k.Knoten = 9;
    k.Werte[0] = 1.5;
    k.Werte[27] = -2.0;
    k.IntWerte = {1, 2, 3, 4};
    v.Knotendaten = {k};
    m.Verlegebereiche.AddTail(v);
    Dokument doc;
    ASSERT_TRUE(m.WriteDokument(doc.handle()).Ok());

    Bytes b;
    I32(b, 9);
    I32(b, 0);  // reserved
    F64(b, k1_5);
    for (int i = 1; i < 27; ++i) F64(b, 0);
    F64(b, kM2);
    for (std::uint32_t i : {1u, 2u, 3u, 4u}) I32(b, i);
    ASSERT_EQ(b.size(), 248u);
    EXPECT_EQ(Bin(doc.Element("result/Verlegebereiche/Bereich"), "Knotendaten"), b);
}

TEST(KelfBinaryLayout, SettingsBlockOf368Bytes) {
    CKelfData m;
    CKelfDarstellung d;
    d.DrawTyp = 0x01020304;
    d.DXFPunkt = 6;
    d.SymbolPunkt = 24;
    d.Bemassung = 80;
    d.SchriftPunkt3d = 84;
    d.LKManuell = 116;
    d.ColorObjektPlatte = 120;
    d.ColorSymbolLast = 152;
    d.ColorSchriftBemassung = 184;
    d.TypSchriftPunkt = 188;
    d.SchriftGroesseBemassung = 244;
    d.ShowMesh = 248;
    d.BildBreite = 252;
    d.BildHoehe = 256;
    d.ErgFaktor = 1.5;
    d.Zoom_xmin_2D = -2.0;
    d.Zoom_ymin_2D = 0.25;
    d.Zoom_xmax_2D = 10.0;
    d.Zoom_ymax_2D = 1.5;
    for (std::size_t i = 0; i < d.Grafik3D.size(); ++i)
        d.Grafik3D[i] = static_cast<std::uint8_t>(200 + i % 50);
    m.Ausgabe2D[5] = d;
    Dokument doc;
    ASSERT_TRUE(m.WriteDokument(doc.handle()).Ok());
    const QXDOM_HANDLE e = doc.Element("result/Ausgabe2Ddaten/Ausgabe2D");
    EXPECT_EQ(QXDOM_GetInt(e, "Nummer"), 5);
    EXPECT_EQ(QXDOM_GetInt(e, "Laenge"), 368);
    const Bytes b = Bin(e, "Werte");
    ASSERT_EQ(b.size(), 368u);

    auto i32 = [&b](std::size_t at) {
        Bytes x(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at) + 4);
        return x;
    };
    auto soll = [](std::uint32_t v) {
        Bytes x;
        I32(x, v);
        return x;
    };
    EXPECT_EQ(i32(0), (Bytes{4, 3, 2, 1}));
    for (std::uint32_t at : {24u, 80u, 84u, 116u, 120u, 152u, 184u, 188u, 244u, 248u, 252u, 256u})
        EXPECT_EQ(i32(at), soll(at)) << "offset " << at;
    EXPECT_EQ(i32(20), soll(6));  // "DXFPunkt" closes the first group
    Bytes doubles(b.begin() + 264, b.begin() + 304);
    Bytes sollDoubles;
    for (std::uint64_t v : {k1_5, kM2, k0_25, k10, k1_5}) F64(sollDoubles, v);
    EXPECT_EQ(doubles, sollDoubles);
    EXPECT_EQ(Bytes(b.begin() + 304, b.begin() + 364), Bytes(d.Grafik3D.begin(), d.Grafik3D.end()));

    // And back.
    CKelfData gelesen;
    gelesen.ReadData(doc.handle());
    ASSERT_EQ(gelesen.Ausgabe2D.count(5), 1u);
    EXPECT_EQ(gelesen.Ausgabe2D[5], d);
}

TEST(KelfBinaryLayout, ResultArrayAndIntArrays) {
    CKelfData m;
    m.Kollektive = {{"LF1", "E", 0}, {"LF1", "A", 1}, {"LF1", "B", 1}};
    m.maxNode = 100;
    // 2 load cases, 3 combinations, 100 nodes: (2 + 3 + 2) × (100 + 5) × 36 doubles.
    ASSERT_TRUE(m.Ergebnis.Alloc(100, 2, 3, 36));
    m.Ergebnis.Set(4, 6, 35, 1.5);
    m.PurnAZmaxLK = {3, -1};
    Dokument doc;
    ASSERT_TRUE(m.WriteDokument(doc.handle()).Ok());
    const QXDOM_HANDLE e = doc.Element("result/Ergebnisdaten");
    EXPECT_EQ(QXDOM_GetInt(e, "maxNode"), 100);
    EXPECT_EQ(QXDOM_GetInt(e, "maxLF"), 2);
    const Bytes b = Bin(e, "Ergebnis");
    ASSERT_EQ(b.size(), 7u * 105u * 36u * 8u);
    // value(n, s, c) at c + (s + n × 7) × 36.
    const std::size_t at = 8 * (35 + (6 + 4 * 7) * 36);
    Bytes eins;
    F64(eins, k1_5);
    EXPECT_EQ(Bytes(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at) + 8), eins);
    EXPECT_EQ(Bin(e, "PurnAZmaxLK"), (Bytes{3, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
}

}  // namespace
