#pragma once
// A button of the special-character dialog: its caption is the one character
// (a byte of the Symbol font) that a click inserts at the selection of the
// linked text window, in the font "Symbol", larger by the dialog's size
// increase; typing then goes on in Arial at the former height.

#include "platform/ui/controls.h"

class RichEditCtrl;
class DlgSymbol;

class SymbolButton : public ui::Button {
public:
    const char* GetRuntimeClassName() const override { return "SymbolButton"; }
    void Link(RichEditCtrl* ctrl, DlgSymbol* dialog) {
        ctrl_ = ctrl;
        dialog_ = dialog;
    }
    // The character as a model byte.
    void SetCharacter(unsigned char byte);
    unsigned char Character() const { return byte_; }
    // Inserts the character; nothing without a linked text window.
    void OnClicked();

protected:
    void Clicked() override { OnClicked(); }

private:
    RichEditCtrl* ctrl_ = nullptr;
    DlgSymbol* dialog_ = nullptr;
    unsigned char byte_ = 0;
};
