#pragma once
// A mixed preamble table and small file helpers for the tests of its RTF.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "common/vardef/var_def_list.h"
#include "platform/os/folders.h"
#include "platform/rtfx/rtfx.h"

namespace calcdriver_test {

namespace fs = std::filesystem;

inline std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

inline void Put16(std::vector<std::uint8_t>& b, unsigned v) {
    for (int i = 0; i < 2; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
inline void Put32(std::vector<std::uint8_t>& b, unsigned v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// A 24-bit bottom-up BMP of one colour.
inline std::vector<std::uint8_t> MakeBmp(unsigned w, unsigned h, std::uint8_t r, std::uint8_t g,
                                         std::uint8_t bl) {
    const unsigned stride = (w * 3 + 3) / 4 * 4;
    std::vector<std::uint8_t> b{'B', 'M'};
    Put32(b, 54 + stride * h);
    Put32(b, 0);
    Put32(b, 54);
    Put32(b, 40);
    Put32(b, w);
    Put32(b, h);
    Put16(b, 1);
    Put16(b, 24);
    for (int i = 0; i < 6; ++i) Put32(b, i == 2 ? 2835 : (i == 3 ? 2835 : 0));
    for (unsigned y = 0; y < h; ++y) {
        for (unsigned x = 0; x < w; ++x) b.insert(b.end(), {bl, g, r});
        b.insert(b.end(), stride - w * 3, 0);
    }
    return b;
}

template <class T>
inline T& AddRow(CVarDefList& list, int format = 0) {
    auto row = std::make_unique<T>();
    row->format = format;
    T& ref = *row;
    list.Add(std::move(row));
    return ref;
}

// Heading, two variables (a number and an expression), a calculation, a sum,
// a taken value, free text with braces and a picture.
inline void FillMixedList(CVarDefList& list) {
    AddRow<CVarDefUeberschrift>(list, 1).title = std::string("Geometrie der Decke");
    auto& a = AddRow<CVarDefVariable>(list);
    a.desc = std::string("Spannweite");
    a.varName = std::string("a");
    a.unit = std::string("m");
    a.value = 2.0;
    auto& b = AddRow<CVarDefVariable>(list);
    b.desc = std::string("Kragarm");
    b.varName = std::string("b");
    b.unit = std::string("m");
    b.digits = 3;
    b.value.SetText("a+1,5");
    auto& c = AddRow<CVarDefBerechnung>(list);
    c.desc = std::string("Flaeche");
    c.unit = std::string("m2");
    c.value.SetText("a*b");
    auto& s = AddRow<CVarDefSummeTabelle>(list);
    s.desc = std::string("Summe der Werte");
    s.varName = std::string("S");
    s.unit = std::string("-");
    auto& t = AddRow<CVarDefWertUebernahme>(list);
    t.data.varPath = std::string("P1\\Auflager\\A1");
    t.data.varName = std::string("P1_Ay");
    t.data.value = 12.5;
    t.data.unit = std::string("kN");
    AddRow<CVarDefText>(list).text = std::string("Freier Text {mit Klammern} und \\Schraegstrich");
    auto& pic = AddRow<CVarDefAbbildung>(list);
    pic.fileName = std::string("C:\\Bilder\\grundriss.bmp");
    pic.fileBuffer = MakeBmp(40, 20, 200, 30, 30);
    pic.dWidth = 4.0;
    pic.dHeight = 2.0;
    list.UpdateVarTable();
}

class VarDefRtf : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.valid()) << dir_.error(); }
    fs::path Path(const std::string& name) const { return dir_.path() / name; }

    os::PrivateTempFolder dir_{"calcdriver-rtf"};
};

}  // namespace calcdriver_test
