// Every numeric field of a position, set to a value no slab has, is refused by `kelf calc` with the
// field named, and the file stays as it was. The fields are found in the document itself (every
// attribute of "input" the writer stores as a number), not in the program's table of ranges: a field
// the table misses fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <vector>

#include "platform/os/folders.h"
#include "platform/os/process.h"
#include "platform/qxdom/qxdom.h"

namespace {

namespace fs = std::filesystem;

std::string Lies(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Feld {
    std::string element, attribut;
    std::vector<std::size_t> weg;  // child indexes from "input" down to the element
};

std::vector<QXDOM_HANDLE> Kinder(QXDOM_HANDLE e) {
    std::vector<QXDOM_HANDLE> k;
    for (QXDOM_HANDLE c = QXDOM_FindFirstChild(e, ""); c != 0; c = QXDOM_FindNextChild(c, "")) k.push_back(c);
    return k;
}

QXDOM_HANDLE Folge(QXDOM_HANDLE e, const std::vector<std::size_t>& weg) {
    for (std::size_t i : weg) e = Kinder(e).at(i);
    return e;
}

// The first element of each name with its numeric attributes: one record of a kind stands for all.
void Sammle(QXDOM_HANDLE e, std::vector<std::size_t>& weg, std::vector<std::string>& gesehen,
            std::vector<Feld>& felder) {
    const std::string name = QXDOM_GetElementName(e);
    if (std::find(gesehen.begin(), gesehen.end(), name) == gesehen.end()) {
        gesehen.push_back(name);
        for (QXDOM_HANDLE a = QXDOM_GetFirstAttrHandle(e); a != 0; a = QXDOM_GetNextAttrHandle(a)) {
            const int art = QXDOM_GetAttrKindByHandle(a);
            if (art == QXDOM_ATTR_INT || art == QXDOM_ATTR_DOUBLE)
                felder.push_back({name, QXDOM_GetAttrNameByHandle(a), weg});
        }
    }
    const std::vector<QXDOM_HANDLE> kinder = Kinder(e);
    for (std::size_t i = 0; i < kinder.size(); ++i) {
        weg.push_back(i);
        Sammle(kinder[i], weg, gesehen, felder);
        weg.pop_back();
    }
}

class KelfWertebereiche : public ::testing::Test {
protected:
    void SetUp() override {
        const char* src = std::getenv("KELF_SOURCE_DIR");
        const char* bin = std::getenv("KELF_BINARY_DIR");
        ASSERT_TRUE(src && bin && ordner_.valid());
        kelf_ = fs::path(bin) / "tools" / "kelf" / "kelf";
        // The example with a beam, without its results (they only make each run slower), and with a
        // bedding of two soil layers, so that every kind of record is there.
        basis_ = ordner_.path() / "basis.qxx";
        const QXDOM_HANDLE doc = QXDOM_OpenDoc((fs::path(src) / "examples" / "deckenplatte.qxx").string());
        ASSERT_NE(doc, 0u);
        const QXDOM_HANDLE root = QXDOM_GetRootElement(doc);
        QXDOM_DeleteElement(QXDOM_FindFirstChild(root, "result"));
        const QXDOM_HANDLE input = QXDOM_FindFirstChild(root, "input");
        const QXDOM_HANDLE bettung = QXDOM_AddChildElement(input, "Bettung");
        QXDOM_SetInt(bettung, "BettungsID", 1);
        QXDOM_SetInt(bettung, "m_id_GZ2", 0);
        const QXDOM_HANDLE werte =
            QXDOM_AddChildElement(QXDOM_AddChildElement(bettung, "BettungsDaten"), "BettungsWerte");
        QXDOM_SetInt(werte, "Nummer", 1);
        QXDOM_SetDouble(werte, "Bettungsziffer", 20000.0);
        QXDOM_SetString(werte, "RegionsListe", "1");
        QXDOM_SetInt(werte, "BodenID0", 1);
        QXDOM_SetDouble(werte, "Steifeziffer0", 40.0);
        QXDOM_SetDouble(werte, "Tiefe0", 2.0);
        QXDOM_SetInt(werte, "Bsteife", 0);
        for (const char* a : {"ErsatzBreite", "ErsatzLaenge", "ErsatzFlaeche", "xs", "ys"})
            QXDOM_SetDouble(werte, a, 1.0);
        ASSERT_EQ(QXDOM_SaveDocAs(doc, basis_.string()), 1);
        std::vector<std::size_t> weg;
        std::vector<std::string> gesehen;
        Sammle(input, weg, gesehen, felder_);
        QXDOM_CloseDoc(doc);
    }

    // The base position with one field's text replaced, under a name of its own.
    fs::path Abwandlung(const Feld& f, const std::string& wert, std::size_t nr) {
        const fs::path p = ordner_.path() / ("feld" + std::to_string(nr) + ".qxx");
        const QXDOM_HANDLE doc = QXDOM_OpenDoc(basis_.string());
        const QXDOM_HANDLE input = QXDOM_FindFirstChild(QXDOM_GetRootElement(doc), "input");
        QXDOM_SetString(Folge(input, f.weg), f.attribut, wert);
        EXPECT_EQ(QXDOM_SaveDocAs(doc, p.string()), 1);
        QXDOM_CloseDoc(doc);
        return p;
    }

    os::RunResult Lauf(const std::string& befehl, const fs::path& pos, const fs::path& aus) const {
        os::RunOptions o;
        o.stdoutFile = aus.string();
        o.stderrFile = aus.string();
        o.timeout = std::chrono::minutes(2);
        return os::RunProcess({kelf_.string(), befehl, pos.string()}, o);
    }

    os::PrivateTempFolder ordner_{"kelf-wertebereiche"};
    fs::path kelf_, basis_;
    std::vector<Feld> felder_;
};

TEST_F(KelfWertebereiche, CalcRefusesEveryFieldOutOfRangeOrNotFiniteByName) {
    // The unchanged base is a position with nothing out of range.
    const fs::path aus = ordner_.path() / "basis.txt";
    ASSERT_EQ(Lauf("describe", basis_, aus).exitCode, 0) << Lies(aus);
    // Points, lines, plates with their material, supports, a beam, loads, actions, factors, bedding.
    ASSERT_GE(felder_.size(), 130u);

    struct Fall {
        const Feld* feld;
        std::string wert;
        fs::path pos, aus;
        std::string vorher;
        std::future<os::RunResult> lauf;
    };
    std::vector<Fall> faelle;
    for (const Feld& f : felder_)
        for (const char* wert : {"1e300", "nan"}) {
            Fall fall{&f, wert, {}, {}, {}, {}};
            fall.pos = Abwandlung(f, wert, faelle.size());
            fall.aus = fs::path(fall.pos).replace_extension(".txt");
            fall.vorher = Lies(fall.pos);
            faelle.push_back(std::move(fall));
        }
    // A few at a time: each refusal is a start of the program and a read of the position.
    constexpr std::size_t kZugleich = 4;
    for (std::size_t i = 0; i < faelle.size(); i += kZugleich) {
        const std::size_t ende = std::min(faelle.size(), i + kZugleich);
        for (std::size_t j = i; j < ende; ++j)
            faelle[j].lauf =
                std::async(std::launch::async, [this, &f = faelle[j]] { return Lauf("calc", f.pos, f.aus); });
        for (std::size_t j = i; j < ende; ++j) {
            Fall& f = faelle[j];
            SCOPED_TRACE(f.feld->element + " " + f.feld->attribut + "=" + f.wert);
            const int rc = f.lauf.get().exitCode;
            const std::string ausgabe = Lies(f.aus);
            EXPECT_EQ(rc, 1) << ausgabe;
            EXPECT_NE(ausgabe.find(" " + f.feld->attribut + " ("), std::string::npos) << ausgabe;
            EXPECT_NE(ausgabe.find("bleibt unverändert"), std::string::npos) << ausgabe;
            EXPECT_EQ(Lies(f.pos), f.vorher);
        }
    }
}

}  // namespace
