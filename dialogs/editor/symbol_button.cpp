#include "dialogs/editor/symbol_button.h"

#include "dialogs/editor/cp1252_text.h"
#include "dialogs/editor/dlg_symbol.h"
#include "dialogs/editor/rich_edit_ctrl.h"

void SymbolButton::SetCharacter(unsigned char byte) {
    byte_ = byte;
    // The face shows the character the byte stands for in the Symbol font, as the font would draw it.
    SetWindowText(wemo::SymbolToUtf8(byte));
}

void SymbolButton::OnClicked() {
    if (ctrl_ == nullptr) return;
    std::uint32_t mask = 0;
    const int height = ctrl_->GetCharFormat(mask).size * 10;  // twips
    int increase = 0;
    if (dialog_ != nullptr) {
        dialog_->UpdateData(true);
        increase = dialog_->sizeIncrease;
    }
    long s = 0, e = 0;
    ctrl_->GetSelection(s, e);
    const long start = std::min(s, e);
    ctrl_->ReplaceSelection(wemo::Cp1252ToUtf8(std::string(1, static_cast<char>(byte_))));
    ctrl_->SetSelection(start, start + 1);
    ctrl_->SetFontName("Symbol");
    ctrl_->SetFontSize(height + 20 * increase);
    ctrl_->SetSelection(start + 1, start + 1);
    ctrl_->SetFontName("Arial");
    ctrl_->SetFontSize(height);
}
