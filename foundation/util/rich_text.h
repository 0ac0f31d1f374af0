#pragma once
// The rich-text box that shows a finished report: loads an RTF file into a rich
// edit control of the UI layer.

#include <string>

#include "platform/ui/controls.h"

namespace util {

class CRichText {
public:
    explicit CRichText(ui::RichEditCtrl& control) : control_(control) {}

    // Replaces the control's text by the file's RTF and repaints it; false (text
    // unchanged) when the file cannot be read.
    bool LoadRtfFile(const std::string& path);

private:
    ui::RichEditCtrl& control_;
};

}  // namespace util
