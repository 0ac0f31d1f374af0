// Openings of older documents, measured from the column face, are measured
// from the column centre once read: each record by its own column size, only
// where the document says so, and never twice.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "model/kelf_data.h"
#include "platform/qxdom/qxdom.h"
#include "punching/purn_daten.h"

namespace {

namespace fs = std::filesystem;

CPurnDaten Stuetze(double dst, double bst, double xaus, double yaus) {
    CPurnDaten f;
    f.Dst = dst;
    f.Bst = bst;
    f.Naus = 1;
    f.Aussparungen[0].Baus = 20.0;
    f.Aussparungen[0].Daus = 20.0;
    f.Aussparungen[0].Xaus = xaus;
    f.Aussparungen[0].Yaus = yaus;
    return f;
}

// The example position with a punching collection of the given flag holding the records.
fs::path Position(const fs::path& ordner, int flag, std::initializer_list<CPurnDaten> faelle) {
    const fs::path datei = ordner / ("platte" + std::to_string(flag) + ".qxx");
    fs::copy_file(fs::path(std::getenv("KELF_SOURCE_DIR")) / "examples" / "deckenplatte.qxx", datei);
    const QXDOM_HANDLE doc = QXDOM_OpenDoc(datei.string());
    const QXDOM_HANDLE result = QXDOM_FindFirstChild(QXDOM_GetRootElement(doc), "result");
    // The example's own punching point gives way to the records written here.
    for (QXDOM_HANDLE alt; (alt = QXDOM_FindFirstChild(result, "Durchstanznachweis")) != 0;)
        EXPECT_EQ(QXDOM_DeleteElement(alt), 1);
    const QXDOM_HANDLE ds = QXDOM_AddChildElement(result, "Durchstanznachweis");
    QXDOM_SetInt(ds, "PurnLochGesetzt", flag);
    for (const CPurnDaten& f : faelle) f.WriteData(QXDOM_AddChildElement(ds, "PurnDaten"));
    EXPECT_EQ(QXDOM_SaveDoc(doc), 1);
    QXDOM_CloseDoc(doc);
    return datei;
}

void Lies(CKelfData& m, const fs::path& datei) {
    const QXDOM_HANDLE doc = QXDOM_OpenDoc(datei.string());
    ASSERT_NE(doc, 0u);
    ASSERT_NE(m.ReadData(doc), 0);
    QXDOM_CloseDoc(doc);
}

const PurnAussparung& Oeffnung(CKelfData& m, int i) {
    return dynamic_cast<CPurnDaten&>(*m.PurnDaten[static_cast<std::size_t>(i)]).Aussparungen[0];
}

TEST(DurchstanzDokument, OldOpeningsMoveByTheirOwnColumnOnce) {
    ASSERT_NE(std::getenv("KELF_SOURCE_DIR"), nullptr);
    const fs::path ordner = fs::temp_directory_path() / ("durchstanz_dok_" + std::to_string(::getpid()));
    fs::create_directories(ordner);

    // Two records with openings and different columns (more records than openings each).
    const fs::path alt =
        Position(ordner, 0, {Stuetze(40, 20, 50, -30), Stuetze(30, 60, -10, 0), CPurnDaten{}});
    CKelfData m;
    Lies(m, alt);
    ASSERT_EQ(m.PurnDaten.size(), 3u);
    EXPECT_DOUBLE_EQ(Oeffnung(m, 0).Xaus.GetValue(), 70.0);   // 50 + 40/2
    EXPECT_DOUBLE_EQ(Oeffnung(m, 0).Yaus.GetValue(), -40.0);  // -30 - 20/2
    EXPECT_DOUBLE_EQ(Oeffnung(m, 1).Xaus.GetValue(), -25.0);  // -10 - 30/2
    EXPECT_DOUBLE_EQ(Oeffnung(m, 1).Yaus.GetValue(), -30.0);  // 0 counts as not positive: 0 - 60/2
    EXPECT_EQ(m.PurnLochGesetzt, 1);

    // Written and read again: no second move.
    const fs::path zurueck = ordner / "zurueck.qxx";
    {
        const QXDOM_HANDLE doc = QXDOM_CreateDoc(zurueck.string());
        m.WriteData(doc);
        ASSERT_EQ(QXDOM_SaveDoc(doc), 1);
        QXDOM_CloseDoc(doc);
    }
    CKelfData n;
    Lies(n, zurueck);
    EXPECT_DOUBLE_EQ(Oeffnung(n, 0).Xaus.GetValue(), 70.0);
    EXPECT_DOUBLE_EQ(Oeffnung(n, 1).Yaus.GetValue(), -30.0);

    // A current document stays as it is.
    CKelfData neu;
    Lies(neu, Position(ordner, 1, {Stuetze(40, 20, 50, -30)}));
    EXPECT_DOUBLE_EQ(Oeffnung(neu, 0).Xaus.GetValue(), 50.0);

    // A record read on its own, outside a punching collection, is not moved.
    CPurnDaten einzeln;
    {
        const QXDOM_HANDLE doc = QXDOM_CreateDoc((ordner / "einzeln.qxx").string());
        const QXDOM_HANDLE e = QXDOM_AddChildElement(QXDOM_GetRootElement(doc), "PurnDaten");
        Stuetze(40, 20, 50, -30).WriteData(e);
        einzeln.ReadData(e);
        QXDOM_CloseDoc(doc);
    }
    EXPECT_DOUBLE_EQ(einzeln.Aussparungen[0].Xaus.GetValue(), 50.0);

    // A new model starts with its openings measured from the centre.
    CKelfData leer;
    EXPECT_EQ(leer.PurnLochGesetzt, 1);
    fs::remove_all(ordner);
}

}  // namespace
