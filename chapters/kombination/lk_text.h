#pragma once
// Texts of the combination dialogs: German source texts through the
// localisation layer (category "Vomo Eingabe", module "morv_i_common").

#include <string>
#include <string_view>
#include <vector>

namespace kombination {

// A text of the combination dialogs and grids (class "LKDlg").
std::string LkText(std::string_view deutsch);
// Every entry through LkText.
std::vector<std::string> LkTexte(std::vector<std::string> deutsch);

// The text with its first `marke` replaced by `wert`.
std::string Ersetze(std::string text, std::string_view marke, const std::string& wert);

// A warning box with the text (already translated).
void LkMeldung(const std::string& text);

// A whole number of at least 0 as the user typed it (blanks around it allowed);
// false for anything else, a sign, a fraction or a number beyond int.
bool LiesNichtNegativeZahl(std::string_view text, int& wert);

}  // namespace kombination
