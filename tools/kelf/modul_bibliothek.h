#pragma once
// The module library libkelf as the command-line host loads it: from
// $KELF_MODULE, beside the program, or from the build tree.

#include <string>

namespace kelf {

// Whether the module echoes every message box with its answer (--verbose) or only its text.
void SetzeGespraechig(bool an);
bool Gespraechig();

class ModulBibliothek {
public:
    ModulBibliothek() = default;
    ~ModulBibliothek();
    ModulBibliothek(const ModulBibliothek&) = delete;
    ModulBibliothek& operator=(const ModulBibliothek&) = delete;

    // Loads the first candidate that loads; false with the reason in `fehler`. The command-line
    // edition echoes its message boxes as SetzeGespraechig says.
    // Another edition of the library: its file name and the variable that may name it.
    bool Laden(std::string& fehler, const char* datei = "libkelf.so", const char* umgebung = "KELF_MODULE");
    // The export of the name, or null.
    template <typename F>
    F Funktion(const char* name) const {
        return reinterpret_cast<F>(Symbol(name));
    }

private:
    void* Symbol(const char* name) const;
    void* m_handle = nullptr;
};

}  // namespace kelf
