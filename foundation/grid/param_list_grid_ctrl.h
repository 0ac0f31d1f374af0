#pragma once
// A typed grid that edits a list of named parameters, each bound to a
// variable of the caller.
//
// Vertical layout (default): one row per parameter, its name in column 0
// (read-only) and its value in column 1. Horizontal layout: names in row 0,
// values in row 1, one column per parameter. There are no fixed cells, so
// Tab passes over the read-only names.
//
// The grid keeps only the addresses of the variables: they must outlive its
// use. Calling order of a dialog: add the parameters, InitGrid, then
// ExchangeValues(false) to show the variables; ExchangeValues(true) on OK.
// Parameters added after InitGrid reach the grid only when it is built again.

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "foundation/grid/typed_grid_ctrl.h"

class CParamListGridCtrl : public CTypedGridCtrl {
public:
    CParamListGridCtrl() = default;
    const char* GetRuntimeClassName() const override { return "CParamListGridCtrl"; }

    // Each returns the index of the new parameter.
    int AddText(const std::string& name, std::string* value);
    int AddInt(const std::string& name, int* value);
    // displayFormat e.g. "%.2lf [kN/m]"; shown number = value x factor.
    int AddDouble(const std::string& name, double* value, const std::string& displayFormat, double factor);
    int AddCheck(const std::string& name, int* value);
    int AddCombo(const std::string& name, std::string* value, const std::vector<std::string>& entries);
    // The variable holds the entry index, -1 for none.
    int AddDropList(const std::string& name, int* value, const std::vector<std::string>& entries);
    int AddButton(const std::string& name, std::string* caption);
    int AddFormula(const std::string& name, CFormulaValue* value, const std::string& displayFormat);
    // A header row: its name in bold Arial, an empty read-only value cell.
    int AddHeader(const std::string& name);

    int GetParamCount() const { return static_cast<int>(params_.size()); }
    void SetGroupTitleText(const std::string& title) { groupTitle_ = title; }
    void SetHorizontal(bool horizontal) { horizontal_ = horizontal ? 1 : 0; }

    void InitGrid() override;
    // save true: cells into variables; false: variables into cells. Returns 1.
    virtual int ExchangeValues(bool save);
    void GetCellPos(int index, int& nameRow, int& nameCol, int& valueRow, int& valueCol) const;

private:
    using Variable = std::variant<std::monostate, std::string*, int*, double*, CFormulaValue*>;
    struct Param {
        std::string name;
        Variable variable;
        int type = GRIDCELL_TEXT;
        std::string displayFormat;
        double factor = 0.0;
        std::unique_ptr<std::vector<std::string>> entries;
    };
    int Add(std::string name, Variable variable, int type, std::string displayFormat = "",
            double factor = 0.0, const std::vector<std::string>* entries = nullptr);

    std::vector<Param> params_;
    std::string groupTitle_;
    int horizontal_ = 0;
};
