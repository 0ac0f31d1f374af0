#include <gtest/gtest.h>

#include <cstring>

#include "foundation/expr/variable_table.h"
#include "model/kelf_bytes.h"
#include "model/kelf_data.h"
#include "model/kelf_objekt_id.h"

namespace {

TEST(KelfRecords, DefaultsOfSupportsAndLoads) {
    const CKelfAuflager a;
    EXPECT_EQ(a.AuflagerTyp, 0);
    EXPECT_EQ(a.AuflagerExport, 1);
    EXPECT_EQ(a.vz, 0.0);
    EXPECT_TRUE(a.Liste.empty());
    const CKelfLast l;
    EXPECT_EQ(l.Lasttext, " ");
    EXPECT_EQ(l.LastTyp, 0);
    EXPECT_EQ(l.Pza.GetValue(), 0.0);
    const CKelfBalkenErgebnis bc;
    EXPECT_EQ(bc.IyFakt.GetValue(), 100.0);
    EXPECT_EQ(bc.alfat, 1e-5);
}

TEST(KelfRecords, CopiesShareNothing) {
    CKelfAuflager a;
    a.Liste = "1,2";
    CKelfAuflager ac = a;
    ac.Liste += ",3";
    EXPECT_EQ(a.Liste, "1,2");

    CKelfLast l;
    l.Liste = "4";
    l.Lasttext = "Nutzlast";
    l.Pza.SetText("2*3");
    CKelfLast lc = l;
    lc.Liste = "5";
    lc.Lasttext = "Schnee";
    lc.Pza = 1.5;
    EXPECT_EQ(l.Liste, "4");
    EXPECT_EQ(l.Lasttext, "Nutzlast");
    EXPECT_FALSE(l.Pza.IsNumber());
    EXPECT_EQ(l.Pza.GetValue(), 6.0);

    CKelfPunkt p;
    p.X.SetText("1+1");
    CKelfPunkt pc = p;
    pc.X = 5.0;
    EXPECT_EQ(p.X.GetValue(), 2.0);

    CKelfBalkenErgebnis b;
    b.vArray = {1.0, 2.0};
    b.MyArray = {3.0};
    CKelfBalkenErgebnis bc = b;
    bc.vArray.push_back(3.0);
    bc.MyArray[0] = -1.0;
    EXPECT_EQ(b.vArray.size(), 2u);
    EXPECT_EQ(b.MyArray[0], 3.0);

    CKelfVerlegebereich v;
    v.Knotendaten.resize(2);
    CKelfVerlegebereich vc = v;
    vc.Knotendaten[0].Werte[3] = 1.0;
    EXPECT_EQ(v.Knotendaten[0].Werte[3], 0.0);
}

TEST(KelfRecords, LinePositionTurnsNullWhenItsPointIsRemoved) {
    CKelfList<CKelfPunkt> punkte;
    CKelfPunkt p;
    p.PunktNummer = 1;
    const auto pos1 = punkte.AddTail(p);
    p.PunktNummer = 2;
    const auto pos2 = punkte.AddTail(p);

    CKelfLinie linie;
    linie.StartPunkt = pos1;
    linie.EndPunkt = pos2;
    const CKelfLinie kopie = linie;  // a copy refers to the same point records
    EXPECT_EQ(kopie.EndPunkt.Get(), linie.EndPunkt.Get());
    EXPECT_EQ(linie.EndPunkt.Get()->PunktNummer, 2);

    // Moving the point moves the line: the record stays at its place.
    linie.EndPunkt.Get()->X = 4.0;
    EXPECT_EQ(punkte.GetTail()->X.GetValue(), 4.0);

    ASSERT_TRUE(punkte.RemoveAt(pos2));
    EXPECT_EQ(linie.EndPunkt.Get(), nullptr);  // null, never dangling
    EXPECT_TRUE(kopie.EndPunkt.IsNull());
    EXPECT_EQ(linie.StartPunkt.Get()->PunktNummer, 1);
    EXPECT_FALSE(punkte.RemoveAt(pos2));
    EXPECT_EQ(punkte.GetCount(), 1u);
}

TEST(KelfRecords, MeshRecordsAreStoredFieldByFieldLittleEndian) {
    CKelfFEKnoten k;
    k.Nummer = 3;
    k.RegionsNummer = 2;
    k.DOFKnoten = 1;
    k.Reserviert = 0x7777;  // reserved bytes are written as 0
    k.x = 1.5;
    k.y = -2.0;
    std::vector<std::uint8_t> bytes;
    k.AppendBytes(bytes);
    k.AppendBytes(bytes);
    ASSERT_EQ(bytes.size(), 2u * 32u);  // n nodes are exactly 32 x n bytes
    const std::uint8_t head[16] = {3, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::memcmp(bytes.data(), head, 16), 0);
    // 1.5 = 0x3FF8000000000000
    const std::uint8_t x[8] = {0, 0, 0, 0, 0, 0, 0xF8, 0x3F};
    EXPECT_EQ(std::memcmp(bytes.data() + 16, x, 8), 0);
    const CKelfFEKnoten back = CKelfFEKnoten::FromBytes(bytes.data() + 32);
    EXPECT_EQ(back.Nummer, 3);
    EXPECT_EQ(back.DOFKnoten, 1);
    EXPECT_EQ(back.y, -2.0);

    CKelfFEElement e;
    e.Nummer = 9;
    e.RegionsNummer = 1;
    e.Knoten = {0, 1, 5, 4};
    e.Kantencode = {CKelfFEElement::KantencodeAusLinie(3), 0, 7, -1};
    bytes.clear();
    e.AppendBytes(bytes);
    ASSERT_EQ(bytes.size(), 40u);
    const std::uint8_t edge0[4] = {0x03, 0xFC, 0xFF, 0xFF};  // 3 - 1024 = -1021
    EXPECT_EQ(std::memcmp(bytes.data() + 24, edge0, 4), 0);
    const CKelfFEElement eb = CKelfFEElement::FromBytes(bytes.data());
    EXPECT_EQ(eb.Knoten, e.Knoten);
    EXPECT_EQ(eb.Kantencode, e.Kantencode);
    EXPECT_EQ(CKelfFEElement::LinieAusKantencode(eb.Kantencode[0]), 3);
    EXPECT_EQ(CKelfFEElement::LinieAusKantencode(eb.Kantencode[2]), 0);  // 0 or above: no line
    EXPECT_EQ(CKelfFEElement::LinieAusKantencode(eb.Kantencode[3]), 1023);
}

TEST(KelfRecords, BasicReinforcementDefaultsAndLayout) {
    CKelfGrundbewehrung g;
    g.AsErfMax[3] = 2.5;
    g.Eigene = 1;
    std::vector<std::uint8_t> bytes;
    g.AppendBytes(bytes);
    ASSERT_EQ(bytes.size(), 152u);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(kelf::bytes::GetInt32(bytes.data() + 8), 1);       // input kind of layer 0
    EXPECT_EQ(kelf::bytes::GetInt32(bytes.data() + 40), 100);    // spacing of layer 0
    EXPECT_EQ(kelf::bytes::GetInt32(bytes.data() + 72 + 4), 1);  // orientation of layer 1: across
    EXPECT_EQ(kelf::bytes::GetDouble(bytes.data() + 120 + 24), 2.5);
    EXPECT_EQ(CKelfGrundbewehrung::FromBytes(bytes.data()), g);
    g.Clear();
    EXPECT_EQ(g, CKelfGrundbewehrung{});
    EXPECT_EQ(g.Mattenrichtung, (std::array<std::int32_t, 4>{0, 1, 0, 1}));
}

TEST(KelfRecords, LayingAreaNodeIs248BytesAndClearKeepsFourValues) {
    CKelfVerlegeKnoten k;
    k.Knoten = 12;
    for (int i = 0; i < 28; ++i) k.Werte[i] = i + 1.0;
    k.IntWerte = {1, 2, 3, 4};
    std::vector<std::uint8_t> bytes;
    k.AppendBytes(bytes);
    ASSERT_EQ(bytes.size(), 248u);
    EXPECT_EQ(kelf::bytes::GetDouble(bytes.data() + 104), 13.0);  // offset 104 = value 12
    EXPECT_EQ(kelf::bytes::GetInt32(bytes.data() + 244), 4);
    const CKelfVerlegeKnoten back = CKelfVerlegeKnoten::FromBytes(bytes.data());
    EXPECT_EQ(back.Werte, k.Werte);
    k.Clear();
    for (int i = 0; i < 28; ++i) EXPECT_EQ(k.Werte[i], (i >= 12 && i <= 15) ? i + 1.0 : 0.0) << i;
    EXPECT_EQ(k.Knoten, 0);
    EXPECT_EQ(k.IntWerte, (std::array<std::int32_t, 4>{}));

    CKelfVerlegebereich v;
    v.ass_abst_v = 3;
    v.asu_req_u = 1.0;
    v.Clear();
    EXPECT_EQ(v.ass_abst_v, -1);
    EXPECT_EQ(v.aso_idDurch_u, -1);
    EXPECT_EQ(v.asu_req_u, 0.0);
}

TEST(KelfRecords, SupportLineAddsEachNodeOnce) {
    CKelfLagerLinie ll;
    ll.AddKnoten(4);
    ll.AddKnoten(2);
    ll.AddKnoten(4);
    EXPECT_EQ(ll.Knotendaten, (std::vector<std::int32_t>{4, 2}));
    EXPECT_TRUE(ll.Laengendaten.empty());
    EXPECT_EQ(ll.Mittelungstyp, 1);
}

TEST(KelfRecords, ObjectIds) {
    struct Case {
        int nummer, typ, id;
    };
    const Case cases[] = {{1, kelf::kObjektPunkt, 9},      {3, kelf::kObjektLinie, 28},
                          {2, kelf::kObjektAuflager, 21},  {3, kelf::kObjektDXFPunkt, 34},
                          {5, kelf::kObjektMasskette, 51}, {0, kelf::kObjektLast, 4}};
    for (const Case& c : cases) {
        EXPECT_EQ(kelf::ObjektId(c.nummer, c.typ), c.id);
        EXPECT_EQ(kelf::ObjektTyp(c.id), c.typ);
        EXPECT_EQ(kelf::ObjektNummer(c.id), c.nummer);
    }
    EXPECT_EQ(kelf::ObjektTyp(-9), -1);
}

}  // namespace
