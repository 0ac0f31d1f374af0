#pragma once
// Messages of the mesher's error numbers ("mesh.err"), translated for the user.

#include <string>

namespace fem {

// Sets `text` to the translated message of mesher error `nummer`; numbers without a message
// leave it unchanged.
void GetMeshErrorText(int nummer, std::string& text);

}  // namespace fem
