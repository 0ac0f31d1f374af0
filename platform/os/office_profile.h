#pragma once
// A private LibreOffice profile for a headless conversion. A fresh profile makes LibreOffice take every start
// for the first after an update, and it then runs its graphics self-test (thousands of 4096-pixel drawings)
// before converting: about ten seconds of processor time, against one for the conversion of a small report.
// The prepared profile names a last version beyond any real one, which tells it no update happened, and
// calls the installation complete, so that it does not copy its presets over the user's folders on the first
// start (which would replace a macro library set up there beforehand); the conversion itself is the same.

#include <filesystem>

namespace os {

// Writes the profile's settings below `profile` (the folder given as -env:UserInstallation=file://…).
// A profile that cannot be prepared stays bare: the conversion is then only slower, so no error is returned.
void PrepareOfficeProfile(const std::filesystem::path& profile);

}  // namespace os
