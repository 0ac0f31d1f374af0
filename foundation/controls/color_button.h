#pragma once
// A colour swatch button: its face shows `colour`; a click opens the colour
// dialog (fully opened, initialised with the colour) and takes the chosen
// colour on OK. The parent reads the member to learn the new colour.

#include "platform/ui/controls.h"

class CColorButton : public ui::Button {
public:
    CColorButton();
    const char* GetRuntimeClassName() const override { return "CColorButton"; }

    ui::Colour colour = 0;
    // Grey of the outline's shadow side.
    ui::Colour framePen;

    void DrawItem(ui::PaintDC& dc, const ui::DrawItemStruct& dis) override;
    void OnClicked();

protected:
    void OnCreate() override;
    void PreSubclassWindow() override;
    bool Reflect(ui::Event& e) override;
};
