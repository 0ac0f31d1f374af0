#pragma once
// CKelfRasterFang ("Raster und Fangradius"): the raster pitches and the catch
// radius of the graphic input, in cm, each on a slider of 0..100 that snaps to
// multiples of 5 when it is released. The caller sets the three values, runs
// the dialog and reads them back after OK.

#include "platform/ui/dialog.h"

class CKelfRasterFang : public ui::Dialog {
public:
    enum : int {
        IDD = 2097,
        IDC_RASTER_X = 14002,
        IDC_RASTER_Y = 14003,
        IDC_FANGRADIUS = 14004,
        IDC_SCHIEBER_X = 14132,
        IDC_SCHIEBER_Y = 14133,
        IDC_SCHIEBER_FANG = 14134,
    };

    explicit CKelfRasterFang(ui::Window* parent = nullptr);
    const char* GetRuntimeClassName() const override { return "CKelfRasterFang"; }
    bool OnInitDialog() override;

    double Fangradius = 0.0;  // cm
    double RasterX = 0.0;     // cm
    double RasterY = 0.0;     // cm

protected:
    void DoDataExchange(ui::DataExchange& dx) override;

private:
    void Losgelassen(int schieber, double& wert);
};
