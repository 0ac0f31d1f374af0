#pragma once
// What the control-values chapter and the display settings call outside
// themselves: the general output-settings dialog, the image library's view
// selection for 2D and 3D report pictures, the preview's averaging-form input
// and the main dialog's switch to the system chapter. The defaults: the general
// settings run the dialog dlgAllg on the model, the picture views run the view
// selection dialogs (bild_ansicht_dlg.h) and the extents are the model's
// drawing extents with margin; without a preview and a main dialog around them
// the averaging-form input starts nothing and the switch switches nothing. The
// main dialog's (hauptdialog_umgebung.h) acts on its preview and its tabs; the
// subsystems attach it through SetUmgebung of the chapter or the sheet.

#include <array>
#include <cstdint>

class CKelfData;

namespace kelf::steuerwerte {

class IEinstellungsUmgebung {
public:
    virtual ~IEinstellungsUmgebung() = default;

    // The general output-settings dialog, modal, on the model.
    virtual void AllgemeineEinstellungen(CKelfData& model);
    // The 2D view selection of report pictures: picture size in pixels and the
    // zoom window in m, changed in place; true on OK.
    virtual bool BildAnsicht2D(CKelfData& model, int& breite, int& hoehe, std::array<double, 4>& zoom);
    // The 3D view selection: picture size and the 60-byte view record, changed in place.
    virtual bool BildAnsicht3D(CKelfData& model, int& breite, int& hoehe,
                               std::array<std::uint8_t, 60>& ansicht);
    // The model's drawing extents with margin (xmin, ymin, xmax, ymax, m); false when it has none.
    virtual bool Ausdehnung(const CKelfData& model, std::array<double, 4>& box);
    // Starts picking support lines in the preview's 2D page for the averaging form.
    virtual void MittelungsformAuswaehlen(CKelfData& model) { (void)model; }
    // The tab the main dialog shows (-1 when none is known).
    virtual int HauptdialogTab() const { return -1; }
    // Selects the system chapter in the main dialog, with its tab switch.
    virtual void ZumSystemkapitel() {}
    // Lays the preview's 2D and 3D pages out again, with their legend graphs or without.
    virtual void VorschauLayout(bool mitLegende) { (void)mitLegende; }
};

IEinstellungsUmgebung& StandardUmgebung();

}  // namespace kelf::steuerwerte
