#pragma once
// CKelfPurnErgText: the modal window with the result text of one punching
// point (the check's text or the plausibility lines that kept the point out
// of the check), opened from the points grid. Caption and text are set before
// it opens; OK closes it.

#include <string>
#include <vector>

#include "platform/ui/dialog.h"

namespace kelf::durchstanz {

class CKelfPurnErgText : public ui::Dialog {
public:
    enum : int { IDD = 2080, IDC_TEXT = 14153 };

    explicit CKelfPurnErgText(ui::Window* parent = nullptr);
    const char* GetRuntimeClassName() const override { return "CKelfPurnErgText"; }

    void SetText(std::string text) { text_ = std::move(text); }
    void SetCaption(std::string caption) { caption_ = std::move(caption); }
    bool OnInitDialog() override;

    // The lines the edit shows (split at its line ends).
    std::vector<std::string> Zeilen() const;

private:
    std::string text_;
    std::string caption_;
};

}  // namespace kelf::durchstanz
