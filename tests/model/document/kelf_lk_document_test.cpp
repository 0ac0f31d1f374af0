// The load-combination data of a slab through save and read: action categories
// stay what they are for every combination code, and generated formulas of any
// length and load-case count come back term by term.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/tesmo/tesmo_session.h"
#include "model/kelf_data.h"
#include "platform/ui/message_service.h"
#include "tests/model/document/kelf_document_fixture.h"
#include "tools/kelf/combinations.h"

using kelftest::Dokument;

namespace {

struct Kategorie {
    int eintrag, gruppe, kategorie;
    bool operator==(const Kategorie&) const = default;
};

std::vector<Kategorie> Kategorien(const CKelfData& m) {
    std::vector<Kategorie> out;
    for (const LKEinwirkung& a : m.m_lkData.einwirkungen)
        out.push_back({a.indexGruppe, a.indexGruppeHHHH, a.indexKategorie});
    return out;
}

// Every group of the code with every one of its categories, one action each.
TEST(KelfLastkombinationenDokument, CategoriesOfEveryKindSurviveSaveAndRead) {
    // Design code -> combination code: 0 -> DIN 1055-100, 1 -> EC, 2 -> SIA 260, 10 -> EC_NAD.
    for (const int norm : {0, 1, 2, 10}) {
        SCOPED_TRACE("Norm " + std::to_string(norm));
        ui::ScopedScriptedMessages messages;
        CKelfData m;
        m.Norm = norm;
        m.UpdateLKData(CKelfData::LKCodeAusNorm(norm));
        CLKData& lk = m.m_lkData;
        std::vector<std::string> gruppen;
        lk.GetLastGruppen(gruppen);
        ASSERT_EQ(gruppen.size(), 5u);  // permanent, variable, variable alternative, accidental, prestress
        int nummer = 0;
        for (int eintrag = 0; eintrag < static_cast<int>(gruppen.size()); ++eintrag) {
            std::vector<std::string> kategorien;
            lk.GetLastKategorien(gruppen[static_cast<std::size_t>(eintrag)], kategorien);
            for (int k = 0; k < std::max<int>(1, static_cast<int>(kategorien.size())); ++k) {
                LKEinwirkung a;
                a.einw = ++nummer;
                a.indexGruppe = eintrag;
                a.indexGruppeHHHH = lk.GetGruppenIndex(eintrag);
                a.indexKategorie = k;
                lk.einwirkungen.push_back(a);
                lk.lastfaelle.push_back({nummer, nummer});
            }
        }
        ASSERT_GT(nummer, 20);
        const std::vector<Kategorie> vorher = Kategorien(m);

        Dokument doc;
        ASSERT_TRUE(m.WriteDokument(doc.handle()).Ok());
        // Several rounds: a lossy conversion on reading shows on the second.
        for (int runde = 1; runde <= 3; ++runde) {
            SCOPED_TRACE("Runde " + std::to_string(runde));
            CKelfData gelesen;
            gelesen.ReadData(doc.handle());
            EXPECT_EQ(gelesen.m_lkData.lknorm, CKelfData::LKCodeAusNorm(norm));
            EXPECT_EQ(gelesen.m_info.lkNorm, CKelfData::LKCodeAusNorm(norm));
            EXPECT_EQ(Kategorien(gelesen), vorher);
            ASSERT_TRUE(gelesen.WriteDokument(doc.handle()).Ok());
        }
        EXPECT_TRUE(ui::MessageService::instance().records().empty());
    }
}

// 100 load cases, as many as a calculation takes, in three actions (G 1..34, imposed load
// category A 35..68, snow 69..100), EC: each combination names up to 100 load cases. The slab's
// combination table and the settings' combinations come back term by term.
TEST(KelfLastkombinationenDokument, FormulasOf100LoadCasesSurviveSaveAndRead) {
    ui::ScopedScriptedMessages messages;
    CKelfData m;
    m.Norm = 1;
    for (int lf = 1; lf <= 100; ++lf) {
        CKelfLast last;
        last.LastFallnummer = lf;
        m.Lasten.AddTail(last);
    }
    CLKData& lk = m.m_lkData;
    for (int lf = 1; lf <= 100; ++lf) lk.lastfaelle.push_back({lf, (lf - 1) / 34 + 1});
    LKEinwirkung g, q, s;
    g.einw = 1;
    q.einw = 2;
    q.indexGruppe = q.indexGruppeHHHH = 1;  // Kat. A
    s.einw = 3;
    s.indexGruppe = s.indexGruppeHHHH = 1;
    s.indexKategorie = 8;  // snow, H <= 1000 m
    // Each action's load cases act together ("Last nicht feldweise aufteilen"): split field by field,
    // 34 and 32 load cases would give far more combinations than a position may hold.
    q.einwNichtAufteilen = s.einwNichtAufteilen = true;
    lk.einwirkungen = {g, q, s};
    ASSERT_TRUE(kelf::ErzeugeKombinationen(m));

    // The longest: S leading with A accompanying, 100 terms; the leading snow
    // term is the last one.
    std::size_t laengste = 0;
    for (const CKelfKollektiv& k : m.Kollektive) laengste = std::max(laengste, k.Formel.size());
    EXPECT_GT(laengste, 800u);
    const std::vector<CKelfKollektiv> geschrieben = m.Kollektive;
    const std::vector<LKKombination> ergebnisse = lk.results;
    ASSERT_GE(geschrieben.size(), 11u);

    Dokument doc;
    ASSERT_TRUE(m.WriteDokument(doc.handle()).Ok());
    CKelfData gelesen;
    gelesen.ReadData(doc.handle());
    ASSERT_EQ(gelesen.Kollektive.size(), geschrieben.size());
    ASSERT_EQ(gelesen.m_lkData.results.size(), ergebnisse.size());
    bool schneeLeitend = false;
    for (std::size_t i = 1; i < geschrieben.size(); ++i) {
        SCOPED_TRACE(geschrieben[i].Formel);
        const CKelfKollektiv& k = gelesen.Kollektive[i];
        EXPECT_EQ(k.Formel, geschrieben[i].Formel);
        EXPECT_EQ(k.Name, geschrieben[i].Name);
        EXPECT_EQ(k.Typ, geschrieben[i].Typ);
        EXPECT_EQ(gelesen.m_lkData.results[i - 1].regel, ergebnisse[i - 1].regel);
        // Term by term: what the calculation reads is what the generator formed.
        const auto erzeugt = tesmo::ParseFormula(ergebnisse[i - 1].regel);
        ASSERT_TRUE(erzeugt);
        const kelf::KollektivFaktoren f = CKelfData::ParseKollektivFormel(k.Formel);
        EXPECT_EQ(f.Anzahl, static_cast<int>(erzeugt->size()));
        for (int lf = 1; lf <= 100; ++lf) {
            const auto it = erzeugt->find(lf);
            EXPECT_EQ(f.Faktor[static_cast<std::size_t>(lf - 1)], it == erzeugt->end() ? 0.0 : it->second)
                << "LF " << lf;
        }
        schneeLeitend = schneeLeitend || (k.Name == "Ed" && f.Faktor[99] == 1.5 && f.Faktor[34] == 1.05);
    }
    EXPECT_TRUE(schneeLeitend);
}

}  // namespace
