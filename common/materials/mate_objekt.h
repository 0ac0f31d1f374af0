#pragma once
// One material of the material databases with its properties.
//
// Values are texts by short name ("fck", "Ecm", "gamma_cg", ...), in the units the
// database states per property (strengths and moduli N/mm², strains per mille with
// compression negative). A property may carry a formula over other properties of
// the same material (and over extra variables a caller adds); the material's value
// of such a property is the formula's result, evaluated when the material is built.
//
// Properties are inherited: an "Eigenschaft" on the code, subcategory or category
// level belongs to every material below it, and the nearest one wins (a material's
// own property over the code's, the code's over the subcategory's, ...).
//
// Formulas are evaluated in dependency order, so chains of any depth come out
// right. A formula that does not evaluate (syntax, an unknown name, a division by
// zero) or that takes part in a cycle keeps the value stored with it, and the
// reason is listed in GetFormelFehler(). Building a material never writes into the
// database.
//
// The material copies what it read; its element handles are valid only while the
// database is open.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/qxdom/qxdom.h"

// One property as the material shows it: the element's own name, unit and
// formula, and the material's value of that short name.
struct CMateEigenschaft {
    QXDOM_HANDLE element = 0;
    std::string name;
    std::string kurzname;
    std::string wert;
    std::string formel;
    std::string einheit;
};

class CMateObjekt {
public:
    // An empty material (priority 1), as the handler caches none.
    CMateObjekt() = default;
    // Reads the material of `element` (0 gives an empty material with priority -1)
    // and evaluates its formulas.
    CMateObjekt(QXDOM_HANDLE element, bool fromUserDB);

    // Value text of a property; "" when the material has none.
    std::string GetWert(std::string_view kurzname) const;
    std::string Wert(std::string_view kurzname) const { return GetWert(kurzname); }
    // The value read as a number: its leading number, a decimal comma read as a
    // point; 0 when absent or not a number.
    double GetZahl(std::string_view kurzname) const;
    bool HasWert(std::string_view kurzname) const;
    void SetWert(std::string_view kurzname, std::string_view text);

    const std::map<std::string, std::string, std::less<>>& GetWerte() const { return werte_; }
    const std::map<std::string, std::string, std::less<>>& GetFormeln() const { return formeln_; }
    bool IsFromUserDB() const { return fromUserDB_; }
    bool IsEmpty() const { return element_ == 0; }
    QXDOM_HANDLE GetElement() const { return element_; }
    // Property elements in reading order (the material's own first, then upwards),
    // one per short name: those that gave the material its values.
    std::vector<QXDOM_HANDLE> GetEigenschaftElemente() const;
    std::vector<CMateEigenschaft> GetEigenschaften() const;
    // "Prioritaet" of the material's element; -1 when it has none; 1 for an empty material.
    int GetPrioritaet() const { return prioritaet_; }

    // Extra variables for the formulas (name, value); call CalcFormeln afterwards.
    void SetZusatzVariable(std::string_view name, double value);
    const std::vector<std::pair<std::string, double>>& GetZusatzVariablen() const { return zusatz_; }

    // Evaluates the formulas (see above).
    void CalcFormeln();
    // One line per formula that kept its stored value: "<short name>: <reason>".
    const std::vector<std::string>& GetFormelFehler() const { return formelFehler_; }

private:
    std::map<std::string, std::string, std::less<>> werte_;
    std::map<std::string, std::string, std::less<>> formeln_;
    bool fromUserDB_ = false;
    QXDOM_HANDLE element_ = 0;
    std::vector<CMateEigenschaft> eigenschaften_;
    int prioritaet_ = 1;
    std::vector<std::pair<std::string, double>> zusatz_;
    std::vector<std::string> formelFehler_;
};

// The whole text read as a number (blanks around it and a decimal comma accepted); nothing when
// the text is not one number or not finite ("3O", "nan", "12abc").
std::optional<double> MateTextLesen(std::string_view text);
// The same, 0 when the text is not a number.
double MateTextZuZahl(std::string_view text);

// What a design takes from a material: its concrete or its reinforcing steel.
enum class MateArt { Beton, Stahl };
// One text per property the design reads from such a material whose value is not a number or
// lies outside the range a material of that kind can have ("fck = \"3O\" ist keine Zahl",
// "fck = -30 N/mm² liegt nicht im Bereich 0 < fck <= 200 N/mm²"); empty when all are usable.
// A property the material does not hold is not named (the design reads it as 0, as stated).
std::vector<std::string> MateWertFehler(const CMateObjekt& material, MateArt art);
