#pragma once
// What a reader gets from a picture of `kelf draw`: the position drawn as a PDF into a folder of the
// call's own (removed after it), the PDF's text read back by pdftotext -raw (in the order the picture
// wrote its texts). For test programs built with KELF_TOOL_PATH, the built `kelf`.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "tests/tools/kelf/kelf_aufruf.h"

namespace grafiktest {

// `kelf draw POSITION ARGUMENTE --out BILD.pdf`, its text into `text`. A failure says which step failed,
// with what the program wrote.
inline ::testing::AssertionResult GezeichneterText(const std::filesystem::path& position,
                                                   const std::string& argumente, std::string& text) {
    namespace fs = std::filesystem;
    static int aufruf = 0;
    const fs::path ordner = fs::temp_directory_path() /
                            ("kelf_draw_" + std::to_string(::getpid()) + "_" + std::to_string(++aufruf));
    fs::create_directories(ordner);
    struct Weg {
        fs::path ordner;
        ~Weg() {
            std::error_code fehler;
            fs::remove_all(ordner, fehler);
        }
    } const weg{ordner};
    const fs::path pdf = ordner / "bild.pdf", txt = ordner / "bild.txt", aus = ordner / "ausgabe.txt";
    const std::string zeichne = std::string("'") + KELF_TOOL_PATH + "' draw '" + position.string() + "' " +
                                argumente + " --out '" + pdf.string() + "' > '" + aus.string() + "' 2>&1";
    if (std::system(zeichne.c_str()) != 0)
        return ::testing::AssertionFailure() << "kelf draw " << argumente << " failed:\n"
                                             << kelftest::Bytes(aus);
    const std::string lies =
        "pdftotext -raw '" + pdf.string() + "' '" + txt.string() + "' > '" + aus.string() + "' 2>&1";
    if (std::system(lies.c_str()) != 0)
        return ::testing::AssertionFailure()
               << "pdftotext could not read the picture of kelf draw " << argumente << ":\n"
               << kelftest::Bytes(aus);
    text = kelftest::Bytes(txt);
    return ::testing::AssertionSuccess();
}

// How often `was` stands in `text`, overlapping places each counted.
inline std::size_t Vorkommen(const std::string& text, const std::string& was) {
    std::size_t n = 0;
    for (std::size_t p = text.find(was); p != std::string::npos; p = text.find(was, p + 1)) ++n;
    return n;
}

}  // namespace grafiktest
