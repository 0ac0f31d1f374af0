// Load-combination settings: document form in both layouts, code change,
// copying, load-case texts and default values.

#include "tests/common/loadcomb/lk_fixture.h"

namespace {

using LKData = LKFixture;

// Fills one object, writes it to the document and reads it into a second one, so a field lost in
// WriteData or in ReadData shows as a difference. The document is also inspected in between,
// because entries dropped or corrected by the write could not be told apart from the second object
// alone.
TEST_F(LKData, WriteAndReadBackEveryField) {
    CLKData a;
    a.SetNorm(3);
    a.SetModus(3);
    a.mitAlternativLasten = true;
    a.mitAlternativGruppen = true;
    a.nachweisMitGammaInf = false;
    a.schneeHoehe = 750.0;
    a.psi2_kran = 0.9;
    a.GInfFactor = 10.0 / 9.0;
    // The pairs are load case number, then action number: {3, 2} puts load case 3 into action 2.
    // The pairs with a 0 in either place add no action, so the update below yields two actions, 1
    // and 2.
    a.lastfaelle = {{1, 1}, {2, 2}, {3, 2}, {0, 1}, {4, 0}};
    // Has to run before the edits of einwirkungen[1], since it builds that list from the load
    // cases. The size check then guards the index: entry 0 is action 1 and entry 1 is action 2.
    a.UpdateEinwirkungenAusLastfaelle();
    ASSERT_EQ(a.einwirkungen.size(), 2u);
    a.einwirkungen[1].indexGruppe = 2;
    a.einwirkungen[1].indexGruppeHHHH = 2;
    a.einwirkungen[1].indexKategorie = 11;
    a.einwirkungen[1].alternativgruppe = 3;
    a.einwirkungen[1].einwNichtAufteilen = true;
    a.einwirkungen[1].indexKLED = 3;
    a.einwirkungen[1].readonly = true;
    a.einwirkungen[1].maxmin = 2;
    a.einwirkungen[1].indexLuda = 4;
    a.einwirkungen.push_back(Action(0, 1, 1, 0));  // number 0: never written
    a.einwirkungen.push_back(Action(5, 1, 1, 0));
    a.einwirkungen.back().alternativgruppe = -1;
    // The second combination has a user formula that differs from the generated one and a
    // description. The first has an empty description, which decides whether the "desc" attribute
    // exists in the document.
    a.results = {{"Ed", "1,35*(1)", "1,35*(1)", ""}, {"Ed,A", "1,00*(1)", "x", "Beschreibung"}};
    a.WriteData(input);

    const QXDOM_HANDLE lu = QXDOM_FindFirstChild(input, "lastUeberlagerung");
    ASSERT_NE(lu, 0u);
    EXPECT_EQ(QXDOM_GetInt(lu, "version"), 2);
    EXPECT_EQ(QXDOM_GetChildCount(QXDOM_FindFirstChild(lu, "lastfaelle")), 3u);  // (0,1) and (4,0) left out
    // In memory the list holds actions 1, 2, 0 and 5. Without number 0, three elements remain.
    EXPECT_EQ(QXDOM_GetChildCount(QXDOM_FindFirstChild(lu, "einwirkungen")), 3u);
    // The write also corrects the object it writes from: the alternative group -1 of action 5 is 0
    // in memory afterwards.
    EXPECT_EQ(a.einwirkungen.back().alternativgruppe, 0);
    const QXDOM_HANDLE r0 = QXDOM_FindFirstChild(QXDOM_FindFirstChild(lu, "results"), "result");
    EXPECT_FALSE(QXDOM_HasAttr(r0, "desc"));

    CLKData b;
    b.ReadData(input);
    EXPECT_EQ(b.lknorm, 3);
    EXPECT_EQ(b.modus, 3);
    EXPECT_EQ(b.version, 2);
    EXPECT_TRUE(b.mitAlternativLasten);
    EXPECT_TRUE(b.mitAlternativGruppen);
    EXPECT_FALSE(b.nachweisMitGammaInf);
    EXPECT_DOUBLE_EQ(b.schneeHoehe, 750.0);
    EXPECT_DOUBLE_EQ(b.psi2_kran, 0.9);  // stored value read back
    EXPECT_DOUBLE_EQ(b.GInfFactor, 10.0 / 9.0);
    ASSERT_EQ(b.lastfaelle.size(), 3u);
    EXPECT_EQ(b.lastfaelle[2].lf, 3);
    EXPECT_EQ(b.lastfaelle[2].einw, 2);
    // Action 5 is read back although no load case belongs to it; a stored action list is not cut
    // down to the actions in use.
    ASSERT_EQ(b.einwirkungen.size(), 3u);
    const LKEinwirkung& e = b.einwirkungen[1];
    EXPECT_EQ(e.einw, 2);
    // Each number is followed by a blank and the entries are joined by a comma and a blank, so
    // load cases 2 and 3 give "2 , 3 " with the blank at the end.
    EXPECT_EQ(e.lastfaelle, "2 , 3 ");
    EXPECT_EQ(e.indexGruppe, 2);
    EXPECT_EQ(e.indexGruppeHHHH, 2);
    EXPECT_EQ(e.indexKategorie, 11);
    EXPECT_EQ(e.indexKLED, 3);
    EXPECT_TRUE(e.einwNichtAufteilen);
    EXPECT_EQ(e.alternativgruppe, 3);
    EXPECT_TRUE(e.readonly);
    EXPECT_EQ(e.maxmin, 2);
    EXPECT_EQ(e.indexLuda, 4);
    // The short text has the action number and the category name; the title puts the group name
    // between them. A permanent action has no category to show, so its short text says "ständig"
    // instead.
    EXPECT_EQ(e.desc, "2: Windlasten");
    EXPECT_EQ(e.title, "2: Veränderliche Einwirkungen, alternativ, Windlasten");
    EXPECT_EQ(b.einwirkungen[0].desc, "1: ständig");
    ASSERT_EQ(b.results.size(), 2u);
    EXPECT_EQ(b.results[1].desc, "Beschreibung");
    EXPECT_EQ(b.results[1].regelUser, "x");
    // Factors of the code: EN 1990 Table A1.2(B) and Table A1.1, wind row.
    EXPECT_NEAR(b.gamma_g_unguenstig, 1.5, 1e-12);  // 1.35 * GInfFactor 10/9
    EXPECT_DOUBLE_EQ(b.gamma_q_unguenstig, 1.5);
    EXPECT_DOUBLE_EQ(b.gamma_e0g_1, 1.2);
    // Under code 3 the categories run from 0 to 16, and indexKategorie is an index into this
    // table: 11 is wind here and in the action read above.
    ASSERT_EQ(b.beiwerte.size(), 17u);
    EXPECT_EQ(b.beiwerte[11].name, "Windlasten");
    EXPECT_DOUBLE_EQ(b.beiwerte[11].psi1, 0.2);
    EXPECT_DOUBLE_EQ(b.beiwerte[13].psi2, 0.9);  // crane loads take psi2_kran
}

TEST_F(LKData, MissingPartsTakeTheirDefaults) {
    CLKData a;
    a.modus = 2;
    // Without the element the code becomes 1, while modus keeps the 2 set beforehand.
    a.ReadData(input);  // no element: only the code changes
    EXPECT_EQ(a.lknorm, 1);
    EXPECT_EQ(a.modus, 2);

    const QXDOM_HANDLE lu = QXDOM_AddChildElement(input, "lastUeberlagerung");
    QXDOM_SetInt(lu, "modus", 3);
    // Version 2 marks the current layout, so nothing is converted. A missing "lknorm" inside an
    // existing element gives code 0, unlike the 1 that a missing element gives.
    QXDOM_SetInt(lu, "version", 2);
    CLKData b;
    // A value other than the default is set first, so that the 0.77 found below proves that the
    // read replaces it when the attribute is missing.
    b.psi2_kran = 0.5;
    b.ReadData(input);
    EXPECT_EQ(b.lknorm, 0);
    EXPECT_TRUE(b.nachweisMitGammaInf);
    EXPECT_DOUBLE_EQ(b.GInfFactor, 1.0);
    EXPECT_DOUBLE_EQ(b.psi2_kran, 0.77);
    ASSERT_EQ(b.einwirkungen.size(), 0u);  // the standard actions, none of them used by a load case

    // The same element is extended and read again. It has load cases but no action list, so the
    // standard actions are filtered by the load cases: 1 and 3 are used, 2 drops out, and action 3
    // moves to index 1.
    const QXDOM_HANDLE lfs = QXDOM_AddChildElement(lu, "lastfaelle");
    const QXDOM_HANDLE l1 = QXDOM_AddChildElement(lfs, "lastfall");
    QXDOM_SetInt(l1, "lf", 1);
    QXDOM_SetInt(l1, "einw", 1);
    const QXDOM_HANDLE l2 = QXDOM_AddChildElement(lfs, "lastfall");
    QXDOM_SetInt(l2, "lf", 2);
    QXDOM_SetInt(l2, "einw", 3);
    CLKData c;
    c.ReadData(input);
    ASSERT_EQ(c.einwirkungen.size(), 2u);  // actions 1 and 3 of the standard set
    EXPECT_EQ(c.einwirkungen[1].einw, 3);
    // Category 6 is snow up to 1000 m in the numbering of code 0, the code this document falls
    // back to.
    EXPECT_EQ(c.einwirkungen[1].indexKategorie, 6);
    EXPECT_TRUE(c.einwirkungen[1].einwNichtAufteilen);

    // The standard set ends at action 3. A load case that refers to action 4 without a stored
    // action list therefore leaves the whole list empty and gives a message, instead of keeping
    // action 1 alone.
    QXDOM_SetInt(l2, "einw", 4);
    CLKData d;
    d.ReadData(input);
    EXPECT_TRUE(d.einwirkungen.empty());
    EXPECT_TRUE(Said(d, "EinwirkungsNr. > 3"));
}

TEST_F(LKData, OldLayoutIsConverted) {
    // Writes the old layout, recognised by "lknorm" being present and "version" missing. The
    // parameter decides whether the alternative group is offered, which changes the visible index
    // the converted actions get.
    auto write = [&](int mitAlternativLasten) {
        // Removes elements until the search returns 0, because the lookup takes the first match
        // and a second call would otherwise leave the earlier element in front.
        for (QXDOM_HANDLE old; (old = QXDOM_FindFirstChild(input, "lastUeberlagerung"));)
            QXDOM_DeleteElement(old);
        const QXDOM_HANDLE lu = QXDOM_AddChildElement(input, "lastUeberlagerung");
        QXDOM_SetInt(lu, "modus", 3);
        QXDOM_SetInt(lu, "lknorm", 0);
        QXDOM_SetInt(lu, "mitAlternativLasten", mitAlternativLasten);
        const QXDOM_HANDLE ews = QXDOM_AddChildElement(lu, "einwirkungen");
        struct Old {
            int einw, gruppe, hhhh, kat;
        };
        // Old groups map to kinds: 0 stays permanent, 7 becomes 2 (alternative), 3 becomes 1
        // (variable) and 13 becomes 3 (accidental). Old categories shift too: 4 becomes 6 and 9
        // becomes 11.
        for (const Old& o : {Old{1, 0, 0, 3}, Old{2, 7, 7, 4}, Old{3, 3, 3, 9}, Old{4, 13, 13, 2}}) {
            const QXDOM_HANDLE e = QXDOM_AddChildElement(ews, "einwirkung");
            QXDOM_SetInt(e, "einw", o.einw);
            QXDOM_SetInt(e, "indexGruppe", o.gruppe);
            QXDOM_SetInt(e, "indexGruppeHHHH", o.hhhh);
            QXDOM_SetInt(e, "indexKategorie", o.kat);
            QXDOM_SetInt(e, "alternativgruppe", 2);
        }
    };
    write(1);
    CLKData a;
    a.ReadData(input);
    ASSERT_EQ(a.einwirkungen.size(), 4u);
    EXPECT_EQ(a.einwirkungen[0].indexKategorie, 0);  // permanent: category and group cleared
    EXPECT_EQ(a.einwirkungen[0].alternativgruppe, 0);
    EXPECT_EQ(a.einwirkungen[1].indexGruppeHHHH, 2);
    EXPECT_EQ(a.einwirkungen[1].indexKategorie, 6);
    // With alternatives offered, kinds 0 to 4 are all visible, so the visible index equals the
    // kind. The second part of the test shows where the two differ.
    EXPECT_EQ(a.einwirkungen[1].indexGruppe, 2);
    EXPECT_EQ(a.einwirkungen[2].indexGruppeHHHH, 1);
    EXPECT_EQ(a.einwirkungen[2].indexKategorie, 11);
    EXPECT_EQ(a.einwirkungen[3].indexGruppeHHHH, 3);
    EXPECT_FALSE(Said(a, "Konvertieren"));

    write(0);
    CLKData b;
    b.ReadData(input);
    EXPECT_EQ(b.einwirkungen[1].indexGruppeHHHH, 2);
    // Kind 2 has no visible entry while alternatives are off, so there is no index to convert to.
    // The kind itself is still converted to 2.
    EXPECT_EQ(b.einwirkungen[1].indexGruppe, 7);  // kept, with the message
    EXPECT_TRUE(
        Said(b, "Beim Konvertieren der Einwirkungen ist ein Fehler mit einer alternativen Einwirkung"));
    EXPECT_EQ(b.einwirkungen[2].indexGruppe, 1);
    EXPECT_EQ(b.einwirkungen[3].indexGruppe, 2);  // accidental: third visible entry without alternatives
}

TEST_F(LKData, WriteNeedsModified) {
    const QXDOM_HANDLE old = QXDOM_AddChildElement(input, "lastUeberlagerung");
    QXDOM_SetInt(old, "modus", 7);
    CLKData a;
    EXPECT_FALSE(a.IsModified());
    // An object that is not modified must leave the document alone, so the stored 7 survives this
    // call.
    a.WriteData(input);
    EXPECT_EQ(QXDOM_GetInt(QXDOM_FindFirstChild(input, "lastUeberlagerung"), "modus"), 7);
    a.SetNorm(0);
    a.WriteData(input);
    // The write replaces the existing element; a second one beside it would leave readers with the
    // old settings, as they take the first match.
    EXPECT_EQ(QXDOM_GetChildCount(input), 1u);
    EXPECT_EQ(QXDOM_GetInt(QXDOM_FindFirstChild(input, "lastUeberlagerung"), "modus"), 3);
}

TEST_F(LKData, CodeChangeCarriesEachCategoryByMeaning) {
    // Codes: 0 DIN 1055-100, 2 SIA 260, 3 EN 1990, 4 EN 1990 with the German annex; -1: no
    // counterpart, the change is refused.
    struct Fall {
        const char* bedeutung;
        int din, sia, ec, nad;
    };
    const Fall faelle[] = {
        {"B offices", 0, 0, 1, 0},          {"D shopping", 1, 1, 3, 1},     {"E storage", 2, 2, 4, 2},
        {"F traffic", 3, 3, 5, 3},          {"G traffic", 4, 4, 6, 4},      {"H roofs", 5, 5, 7, 5},
        {"snow <= 1000 m", 6, 6, 8, 6},     {"wind", 7, 7, 11, 7},          {"temperature", 9, 8, 12, 9},
        {"settlements", 10, -1, 15, 10},    {"other", 11, -1, 16, 11},      {"crane", -1, -1, 13, 12},
        {"no reduction", -1, -1, 14, -1},   {"Nordic snow", -1, -1, 9, -1}, {"earth pressure", -1, 9, -1, -1},
        {"water pressure", -1, 10, -1, -1},
    };
    for (const Fall& f : faelle) {
        // Indexed by the code number itself. Code 1 takes no part in the loops, and its -1 just
        // fills the gap so that codes 2, 3 and 4 land in their places.
        const int kategorie[5] = {f.din, -1, f.sia, f.ec, f.nad};
        for (const int von : {0, 2, 3, 4})
            for (const int nach : {0, 2, 3, 4}) {
                const int k = kategorie[von];
                // A load that the starting code does not know cannot be set up there, and a change
                // to the same code converts nothing.
                if (k < 0 || von == nach) continue;
                SCOPED_TRACE(std::string(f.bedeutung) + " " + std::to_string(von) + " -> " +
                             std::to_string(nach));
                CLKData a;
                a.SetNorm(von);
                // One permanent, one variable and one alternative action. The last two share the
                // category, so they must be converted or refused together; the permanent one must
                // stay out of both the conversion and the error.
                a.einwirkungen = {Action(1, 0, 0, 0), Action(2, 1, 1, k), Action(3, 2, 2, k)};
                const bool gewechselt = a.SetNorm(nach);
                const std::vector<PositionsMeldung> meldungen = a.NimmMeldungen();
                // The change must succeed exactly when the target code has the category.
                // Temperature goes from 9 in code 0 to 8 in code 2, whereas settlements, 10 in
                // code 0, have no place in code 2 and block the change.
                EXPECT_EQ(gewechselt, kategorie[nach] >= 0);
                if (gewechselt) {
                    EXPECT_EQ(a.lknorm, nach);
                    EXPECT_EQ(a.einwirkungen[1].indexKategorie, kategorie[nach]);
                    EXPECT_EQ(a.einwirkungen[2].indexKategorie, kategorie[nach]);  // alternative ones too
                    EXPECT_TRUE(meldungen.empty());
                } else {
                    // Nothing changed; both actions named in one error.
                    EXPECT_EQ(a.lknorm, von);
                    EXPECT_EQ(a.einwirkungen[1].indexKategorie, k);
                    ASSERT_EQ(meldungen.size(), 1u);
                    EXPECT_EQ(meldungen[0].art, MeldungsArt::Fehler);
                    // The bracket belongs to the search text: it ends the number, so a message
                    // about an action 20 would not match.
                    EXPECT_NE(meldungen[0].text.find("Einwirkung 2 ("), std::string::npos)
                        << meldungen[0].text;
                    EXPECT_NE(meldungen[0].text.find("Einwirkung 3 ("), std::string::npos)
                        << meldungen[0].text;
                    EXPECT_EQ(meldungen[0].text.find("Einwirkung 1 ("), std::string::npos)
                        << meldungen[0].text;
                }
                EXPECT_EQ(a.einwirkungen[0].indexKategorie, 0);  // permanent: no category to carry
            }
    }

    // A and C share a category with B and D in DIN 1055-100 and SIA 260; they come back as B and D.
    CLKData a;
    // The way back is not an exact inverse. Category 0 becomes 0 and returns as 1; category 2
    // becomes 1 and returns as 3.
    a.SetNorm(3);
    a.einwirkungen = {Action(1, 1, 1, 0), Action(2, 1, 1, 2)};
    ASSERT_TRUE(a.SetNorm(0));
    EXPECT_EQ(a.einwirkungen[0].indexKategorie, 0);
    EXPECT_EQ(a.einwirkungen[1].indexKategorie, 1);
    ASSERT_TRUE(a.SetNorm(3));
    EXPECT_EQ(a.einwirkungen[0].indexKategorie, 1);
    EXPECT_EQ(a.einwirkungen[1].indexKategorie, 3);
    EXPECT_EQ(TESMO_GetNorm(a.GetSession()), "EC");
    // An accidental action keeps its one category.
    a.einwirkungen = {Action(1, 3, 3, 0)};
    ASSERT_TRUE(a.SetNorm(2));
    EXPECT_EQ(a.einwirkungen[0].indexKategorie, 0);

    CLKData b;
    b.SetNorm(2);
    // Cleared by hand so that the flag checked below can come from the second SetNorm alone.
    b.modified = false;
    b.SetNorm(6);
    EXPECT_TRUE(b.IsModified());
    EXPECT_EQ(b.lknorm, 6);
    EXPECT_EQ(TESMO_GetNorm(b.GetSession()), "SIA 260:2003");
}

// SIA 260 files snow by the site's altitude: snow above 1000 m goes there only with a site above 1000 m.
TEST_F(LKData, SnowFollowsTheAltitudeOfSia) {
    struct Fall {
        int von, kategorie;
        double hoehe;
        int nach, erwartet;  // -1: refused
    };
    // Codes 3 and 0 split snow by altitude in the category itself (10 and 8 above 1000 m, 8 and 6
    // below), while code 2 has the single category 6. Going there, category and altitude must
    // agree: 10 at 1200 m passes, 10 at 0 m and 8 at 1200 m are refused. Coming back, the altitude
    // picks the category, and exactly 1000 m still counts as the lower one.
    for (const Fall& f : {Fall{3, 10, 1200.0, 2, 6}, Fall{3, 10, 0.0, 2, -1}, Fall{3, 8, 1200.0, 2, -1},
                          Fall{3, 8, 0.0, 2, 6}, Fall{2, 6, 1200.0, 3, 10}, Fall{2, 6, 1000.0, 3, 8},
                          Fall{2, 6, 1500.0, 0, 8}, Fall{0, 8, 1500.0, 2, 6}}) {
        SCOPED_TRACE(std::to_string(f.von) + "/" + std::to_string(f.kategorie) + " at " +
                     std::to_string(f.hoehe));
        CLKData a;
        a.SetNorm(f.von);
        // Must be set before the second SetNorm, which reads the altitude to decide on the snow
        // category.
        a.schneeHoehe = f.hoehe;
        a.einwirkungen = {Action(4, 1, 1, f.kategorie)};
        EXPECT_EQ(a.SetNorm(f.nach), f.erwartet >= 0);
        EXPECT_EQ(a.einwirkungen[0].indexKategorie, f.erwartet >= 0 ? f.erwartet : f.kategorie);
        const std::vector<PositionsMeldung> m = a.NimmMeldungen();
        if (f.erwartet < 0) {
            ASSERT_EQ(m.size(), 1u);
            EXPECT_NE(m[0].text.find("Einwirkung 4 (Schneelasten"), std::string::npos) << m[0].text;
            EXPECT_NE(m[0].text.find("Höhe über NN"), std::string::npos) << m[0].text;
        }
    }
}

// The documented hand-written form (no "version", no "lknorm") is the current layout in the
// position's numbering; the old layout (written with "lknorm", without "version") is converted
// as before, and so is one whose groups only the old layout has.
TEST_F(LKData, DocumentedFormKeepsItsCategories) {
    // Neither form writes "version". Whether the result is taken as the old layout depends on
    // "lknorm" and on the group number alone.
    auto schreibe = [&](bool mitNorm, int gruppe, int kategorie) {
        for (QXDOM_HANDLE old; (old = QXDOM_FindFirstChild(input, "lastUeberlagerung"));)
            QXDOM_DeleteElement(old);
        const QXDOM_HANDLE lu = QXDOM_AddChildElement(input, "lastUeberlagerung");
        if (mitNorm) QXDOM_SetInt(lu, "lknorm", 0);
        const QXDOM_HANDLE e = QXDOM_AddChildElement(QXDOM_AddChildElement(lu, "einwirkungen"), "einwirkung");
        QXDOM_SetInt(e, "einw", 2);
        QXDOM_SetInt(e, "indexGruppe", gruppe);
        QXDOM_SetInt(e, "indexGruppeHHHH", gruppe);
        QXDOM_SetInt(e, "indexKategorie", kategorie);
    };
    // EN 1990 categories as documented: wind, snow, D, F, H, temperature each stay.
    for (const int k : {11, 8, 3, 5, 7, 12}) {
        schreibe(false, 1, k);
        CLKData a;
        a.ReadData(input);
        EXPECT_FALSE(a.NormAngegeben());
        // While no code is given, the first SetNorm just adopts its number and leaves the
        // categories as they are. After that the code counts as given, and the next change
        // converts: wind goes from 11 to 7.
        ASSERT_TRUE(a.SetNorm(3));  // the position's code, taken without converting
        EXPECT_EQ(a.einwirkungen[0].indexKategorie, k);
        EXPECT_EQ(a.lknorm, 3);
        EXPECT_TRUE(a.NormAngegeben());
        ASSERT_TRUE(a.SetNorm(0));  // a real change afterwards converts
        EXPECT_NE(a.einwirkungen[0].indexKategorie, k);
    }
    // The old layout: old category 4 is 6 after conversion (snow), with "lknorm" or with an old group.
    schreibe(true, 1, 4);
    CLKData alt;
    alt.ReadData(input);
    EXPECT_TRUE(alt.NormAngegeben());
    EXPECT_EQ(alt.lknorm, 0);
    EXPECT_EQ(alt.einwirkungen[0].indexKategorie, 6);
    // Group 7 exists in the old layout alone, so it is enough to recognise that layout without
    // "lknorm". The action is then converted to kind 2 and category 6, and the code counts as
    // given.
    schreibe(false, 7, 4);
    CLKData altOhneNorm;
    altOhneNorm.ReadData(input);
    EXPECT_TRUE(altOhneNorm.NormAngegeben());
    EXPECT_EQ(altOhneNorm.einwirkungen[0].indexGruppeHHHH, 2);
    EXPECT_EQ(altOhneNorm.einwirkungen[0].indexKategorie, 6);
    altOhneNorm.NimmMeldungen();
}

TEST_F(LKData, AssignmentCopiesEveryMemberAndSwitchesTheSession) {
    CLKData a;
    a.SetNorm(3);
    a.GInfFactor = 10.0 / 9.0;
    a.gamma_q_dst1 = 1.11;
    a.gamma_q_dst2 = 1.22;
    a.gamma_q_dst3 = 1.33;
    // The upper switches are set so that a copy which stops after the first few entries fails the
    // comparison.
    for (int i = 7; i <= 13; ++i) a.checkSwitches[static_cast<std::size_t>(i)] = true;
    a.varNames = {"x"};
    a.varValues = {2.0};
    a.einwirkungen = {Action(1, 1, 1, 11)};
    CLKData b;
    // Gives the target another code first; otherwise its session might already match and the
    // switch made by the assignment would go unnoticed.
    b.SetNorm(0);
    b = a;
    EXPECT_DOUBLE_EQ(b.GInfFactor, 10.0 / 9.0);
    EXPECT_DOUBLE_EQ(b.gamma_q_dst1, 1.11);
    EXPECT_DOUBLE_EQ(b.gamma_q_dst3, 1.33);
    EXPECT_EQ(b.checkSwitches, a.checkSwitches);
    EXPECT_EQ(b.varNames, a.varNames);
    EXPECT_EQ(b.einwirkungen[0].indexKategorie, 11);
    // Each object keeps its own session. The assignment carries over the code, not the handle, so
    // a later change in one object does not reach the other.
    EXPECT_NE(b.GetSession(), a.GetSession());
    EXPECT_EQ(TESMO_GetNorm(b.GetSession()), "EC");
    std::vector<std::string> titles;
    b.GetEinwirkungTitel(titles);
    // Category 11 is wind under code 3 but "other" under code 0, so this title also proves that
    // the names follow the copied code.
    EXPECT_EQ(titles[0], "1: Veränderliche Einwirkungen, Windlasten");
    const CLKData c(a);
    EXPECT_EQ(TESMO_GetNorm(c.GetSession()), "EC");
    EXPECT_DOUBLE_EQ(c.gamma_q_dst2, 1.22);
}

TEST_F(LKData, LoadCaseTextsAndActionList) {
    CLKData a;
    a.lastfaelle = {{1, 1}, {3, 1}, {2, 3}};
    // With the switch off, action 2 stays in the list with an empty text although no load case
    // belongs to it. With it on, the list shrinks to actions 1 and 3.
    a.useLoadCases = false;
    a.UpdateEinwirkungenAusLastfaelle();
    ASSERT_EQ(a.einwirkungen.size(), 3u);
    EXPECT_EQ(a.GetLastfallText(1), "1 , 3 ");
    EXPECT_EQ(a.GetLastfallText(3), "2 ");
    EXPECT_EQ(a.GetLastfallText(0), "");
    EXPECT_EQ(a.GetLastfallText(4), "");
    EXPECT_EQ(a.einwirkungen[1].einw, 2);
    EXPECT_EQ(a.einwirkungen[1].lastfaelle, "");
    a.useLoadCases = true;
    a.UpdateEinwirkungenAusLastfaelle();
    ASSERT_EQ(a.einwirkungen.size(), 2u);
    EXPECT_EQ(a.einwirkungen[1].einw, 3);
    // Looks up by action number, not by position: action 3 sits at index 1 here. An unknown number
    // such as 9 gives an entry with number 0, which callers can test for.
    EXPECT_EQ(a.GetEinwirkung(3).lastfaelle, "2 ");
    EXPECT_EQ(a.GetEinwirkung(9).einw, 0);

    a.einwirkungen.push_back(Action(3, 1, 1, 0));
    EXPECT_FALSE(a.PruefeDoppelteEinwirkungen());
    EXPECT_TRUE(Said(a, "Einwirkung 3 ist mehrfach definiert worden"));
    a.einwirkungen.clear();
    EXPECT_TRUE(a.PruefeDoppelteEinwirkungen());

    a.SetModus(4);
    // The message does not hold the value back: modus is 4 afterwards.
    EXPECT_EQ(a.modus, 4);
    EXPECT_TRUE(Said(a, "CLKData::SetModus unzulässiger Modus vorgegeben"));
}

TEST_F(LKData, VisibleGroupsAndDefaults) {
    CLKData a;
    a.SetNorm(0);
    std::vector<std::string> groups;
    // The returned 5 is not the length of groupMap, which has four entries here.
    EXPECT_EQ(a.GetLastGruppen(groups), 5);
    EXPECT_EQ(a.groupMap, (std::vector<int>{0, 1, 3, 4}));  // kind 2 only with alternatives
    // Turns a visible entry into its kind through groupMap; entry 2 is kind 3 because kind 2 is
    // hidden. Positions outside the map give -1. GetGruppenEintrag goes the other way and gives -1
    // for a hidden kind.
    EXPECT_EQ(a.GetGruppenIndex(2), 3);
    EXPECT_EQ(a.GetGruppenIndex(-1), -1);
    EXPECT_EQ(a.GetGruppenIndex(4), -1);
    EXPECT_EQ(a.GetGruppenEintrag(3), 2);
    EXPECT_EQ(a.GetGruppenEintrag(2), -1);
    a.mitAlternativLasten = true;
    // groupMap is rebuilt by this call, so it has to follow a change of the alternatives or of
    // modus before entries are translated again.
    a.GetLastGruppen(groups);
    EXPECT_EQ(a.groupMap, (std::vector<int>{0, 1, 2, 3, 4}));
    a.SetModus(1);
    a.GetLastGruppen(groups);
    EXPECT_EQ(a.groupMap, (std::vector<int>{0, 1}));

    std::vector<std::string> cats;
    // The defaults below depend on the categories loaded here; code 0 has numbers 0 to 11, so 12
    // is the first one out of range and gets 0 or false.
    a.GetLastKategorien(groups[1], cats);  // selects the variable group: 12 categories
    ASSERT_EQ(cats.size(), 12u);
    struct Case {
        int group, category, kled;
    };
    for (const Case& c : {Case{1, 0, 2}, Case{1, 2, 1}, Case{1, 6, 3}, Case{1, 11, 2}, Case{1, 12, 0},
                          Case{0, 5, 0}, Case{4, 5, 0}, Case{3, 0, 4}})
        EXPECT_EQ(a.GetDefaultKLED(c.group, c.category), c.kled) << c.group << "/" << c.category;
    EXPECT_TRUE(a.GetDefaultNichtAufteilen(6));
    EXPECT_FALSE(a.GetDefaultNichtAufteilen(12));  // one past the last category
    EXPECT_FALSE(a.GetDefaultNichtAufteilen(7));
    a.SetNorm(3);
    // Reloads the categories after the code change, since the same number now means another load:
    // snow up to 1000 m is 8 instead of 6, wind 11 instead of 7, and the first number out of range
    // is 17.
    a.GetLastKategorien(groups[1], cats);
    EXPECT_EQ(a.GetDefaultKLED(1, 11), 3);
    EXPECT_EQ(a.GetDefaultKLED(1, 17), 0);
    EXPECT_TRUE(a.GetDefaultNichtAufteilen(8));
    a.SetNorm(1);
    EXPECT_EQ(a.GetDefaultKLED(1, 0), 0);
}

}  // namespace
