#pragma once
// Shared by the fuzz harnesses: a private work folder for the inputs that readers take from
// files, and message boxes that are recorded instead of printed.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace fuzz {

// The work folder of this process (made on first use, removed at exit).
const std::filesystem::path& WorkFolder();

// Writes the input to `name` in the work folder and returns its path.
std::filesystem::path WriteInput(const std::uint8_t* data, std::size_t size, const std::string& name);

// Message boxes are recorded and answered with their default, not printed; the records of
// earlier inputs are forgotten.
void QuietMessages();

}  // namespace fuzz
