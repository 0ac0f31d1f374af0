// Layout of the trace prints.

#include "fem/element/matrix_druck.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <functional>
#include <string>

namespace {

// Runs one print on a temporary file and reads the text back. If no file can be opened, the marker
// text makes the comparison fail instead of crashing.
std::string Capture(const std::function<void(std::FILE*)>& print) {
    std::FILE* f = std::tmpfile();
    if (f == nullptr) return "<no tmpfile>";
    print(f);
    // The stream stands at its end after printing, and C requires repositioning between writing
    // and reading.
    std::rewind(f);
    std::string text;
    char buf[1024];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, f)) text.append(buf, n);
    std::fclose(f);
    return text;
}

}  // namespace

TEST(MatrixDruck, LayoutOfEachPrint) {
    // A triangle of order n needs n(n + 1)/2 values: three for order 2, six for order 3.
    const std::array<double, 3> tri = {1.0, 2.0, 3.0};
    const std::array<int, 3> itri = {5, -1, 12};
    const std::array<double, 6> voll = {1, 2, 3, 4, 5, 6};  // 2 × 3, column by column
    EXPECT_EQ(
        Capture([&](std::FILE* f) { fem::DruckeDreieckMatrix(f, "A", tri, 2); }),
        "****** A *****\nzeil = 0 (0) = 1.000000e+00\nzeil = 1 (0) = 2.000000e+00 (1) = 3.000000e+00\n");
    EXPECT_EQ(Capture([&](std::FILE* f) { fem::DruckeDreieckMatrixInt(f, "I", itri, 2); }),
              "****** I *****\nzeil = 0 (0) =   5\nzeil = 1 (0) = *** (1) =  12\n");
    // Row 1 of the upper triangle starts at its diagonal, so the value 2 now appears in row 0,
    // column 1.
    EXPECT_EQ(Capture([&](std::FILE* f) { fem::DruckeOberesDreieck(f, "U", tri, 2); }),
              "****** U ***** nzeil = 2\nzeil = 0 (0) = 1.000000e+00 (1) = 2.000000e+00\nzeil = 1 (1) = "
              "3.000000e+00\n");
    // Element (r, c) is voll[2·c + r], so row 0 shows 1, 3, 5.
    EXPECT_EQ(Capture([&](std::FILE* f) { fem::DruckeVolleMatrix(f, "V", voll, 2, 3); }),
              "****** V *****\nzeil = 0 (0) = 1.000000e+00 (1) = 3.000000e+00 (2) = 5.000000e+00\n"
              "zeil = 1 (0) = 2.000000e+00 (1) = 4.000000e+00 (2) = 6.000000e+00\n");
    // Too short a matrix prints nothing; a null file is allowed.
    EXPECT_EQ(Capture([&](std::FILE* f) { fem::DruckeDreieckMatrix(f, "A", tri, 3); }), "");
    // Nothing is compared here; returning without a crash is the check.
    fem::DruckeVolleMatrix(nullptr, "V", voll, 2, 3);
}
