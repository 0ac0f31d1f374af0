#pragma once
// IPurnPunktEingabe: the 2D preview's punching-point input mode as the
// punching chapter sees it. The chapter asks the preview to let the user pick
// one of the model's points; the preview calls `gewaehlt` with the point's
// number when the user picks one (the preview owns the mode, its snap targets
// and how it ends).

#include <functional>

class CKelfData;

namespace kelf::durchstanz {

class IPurnPunktEingabe {
public:
    virtual ~IPurnPunktEingabe() = default;
    virtual void PunktModusStarten(CKelfData& model, std::function<void(int punktNummer)> gewaehlt) = 0;
};

}  // namespace kelf::durchstanz
