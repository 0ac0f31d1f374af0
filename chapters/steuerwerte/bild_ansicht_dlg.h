#pragma once
// The view selection of the report's pictures, opened from the display
// settings ("Größe und Zoombereich für 2D-Ausgabegrafiken setzen", "Größe,
// Ansicht und Zoombereich für 3D-Ausgabegrafiken setzen"): the picture's size
// in pixels and, in 2D, the window of the slab it shows (m), in 3D the camera
// (azimuth and elevation in degrees, zoom, 1 the whole slab). Texts accept a
// decimal comma. OK with a value that is not a number, a size outside 50 to
// 5000 pixels, an empty window, an elevation outside -89.9 to 89.9 degrees or a
// zoom not above 0 names the value and keeps the dialog open; nothing is taken
// over before OK. The fields show metres to the millimetre and degrees to the
// hundredth; a field left as shown keeps its full value.

#include <array>
#include <cstdint>
#include <string>

#include "platform/ui/dialog.h"

namespace kelf::steuerwerte {

class CBildAnsicht2DDlg : public ui::Dialog {
public:
    enum : int {
        IDD = 2092,
        IDC_BREITE = 14401,
        IDC_HOEHE = 14402,
        IDC_XMIN = 14403,
        IDC_YMIN = 14404,
        IDC_XMAX = 14405,
        IDC_YMAX = 14406,
    };
    CBildAnsicht2DDlg(int breite, int hoehe, const std::array<double, 4>& zoom, ui::Window* parent = nullptr);
    const char* GetRuntimeClassName() const override { return "CBildAnsicht2D"; }
    bool OnInitDialog() override;
    void OnOK() override;

    int breite;
    int hoehe;
    std::array<double, 4> zoom;  // xmin, ymin, xmax, ymax (m)

protected:
    void DoDataExchange(ui::DataExchange& dx) override;

private:
    std::array<std::string, 6> texte_;
    std::array<std::string, 6> gezeigt_;  // the texts first shown
};

class CBildAnsicht3DDlg : public ui::Dialog {
public:
    enum : int {
        IDD = 2093,
        IDC_BREITE = 14411,
        IDC_HOEHE = 14412,
        IDC_AZIMUT = 14413,
        IDC_ELEVATION = 14414,
        IDC_ZOOM = 14415,
    };
    // A view record that names no camera starts from the default isometric view.
    CBildAnsicht3DDlg(int breite, int hoehe, const std::array<std::uint8_t, 60>& ansicht,
                      ui::Window* parent = nullptr);
    const char* GetRuntimeClassName() const override { return "CBildAnsicht3D"; }
    bool OnInitDialog() override;
    void OnOK() override;

    int breite;
    int hoehe;
    std::array<std::uint8_t, 60> ansicht;

protected:
    void DoDataExchange(ui::DataExchange& dx) override;

private:
    std::array<std::string, 5> texte_;
    std::array<std::string, 5> gezeigt_;
};

}  // namespace kelf::steuerwerte
