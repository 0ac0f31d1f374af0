#pragma once
// Localisation of the texts the module shows.
//
// Every text shown to the user passes TRAMO_Translate with its category, module,
// class name and German source text (format strings included); every dialog
// calls TRAMO_HWNDTranslate when it opens. The module ships in German: without a
// catalogue a text is returned unchanged and a dialog is left as it is. A
// catalogue (tests, a later translation) maps (module, German text) to another
// text. The calls can be recorded, so tests can check what was translated.

#include <string>
#include <string_view>
#include <vector>

std::string TRAMO_Translate(std::string_view category, std::string_view module, std::string_view className,
                            std::string_view text);
// `dialog` is the dialog object being opened; it is not changed.
void TRAMO_HWNDTranslate(std::string_view category, std::string_view module, std::string_view className,
                         const void* dialog = nullptr);

namespace tramo {

struct Call {
    bool dialog = false;  // TRAMO_HWNDTranslate rather than TRAMO_Translate
    std::string category;
    std::string module;
    std::string className;
    std::string text;  // empty for a dialog
};

// Recording of calls (off by default).
void SetRecording(bool on);
std::vector<Call> RecordedCalls();
void ClearRecordedCalls();

// Catalogue: `translation` is returned for `text` of `module` (an empty module
// matches every module). ClearCatalogue returns to the identity.
void AddTranslation(std::string_view module, std::string_view text, std::string_view translation);
void ClearCatalogue();

}  // namespace tramo
