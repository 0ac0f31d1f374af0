#pragma once
// The editor page's user texts: translated under its class name, and its
// information boxes.

#include <string>
#include <string_view>

namespace wemo {

// `text` (German) translated for the editor page.
std::string EditorText(std::string_view text);
// An information box with OK only, captioned as the editor.
void EditorInform(const std::string& text);

}  // namespace wemo
