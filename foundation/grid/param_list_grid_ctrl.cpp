#include "foundation/grid/param_list_grid_ctrl.h"

int CParamListGridCtrl::Add(std::string name, Variable variable, int type, std::string displayFormat,
                            double factor, const std::vector<std::string>* entries) {
    Param p;
    p.name = std::move(name);
    p.variable = variable;
    p.type = type;
    p.displayFormat = std::move(displayFormat);
    p.factor = factor;
    if (entries) p.entries = std::make_unique<std::vector<std::string>>(*entries);
    params_.push_back(std::move(p));
    return static_cast<int>(params_.size()) - 1;
}

int CParamListGridCtrl::AddText(const std::string& name, std::string* value) {
    return Add(name, value, GRIDCELL_TEXT);
}
int CParamListGridCtrl::AddInt(const std::string& name, int* value) {
    return Add(name, value, GRIDCELL_INT);
}
int CParamListGridCtrl::AddDouble(const std::string& name, double* value, const std::string& displayFormat,
                                  double factor) {
    return Add(name, value, GRIDCELL_DOUBLE, displayFormat, factor);
}
int CParamListGridCtrl::AddCheck(const std::string& name, int* value) {
    return Add(name, value, GRIDCELL_CHECK);
}
int CParamListGridCtrl::AddCombo(const std::string& name, std::string* value,
                                 const std::vector<std::string>& entries) {
    return Add(name, value, GRIDCELL_COMBO, "", 0.0, &entries);
}
int CParamListGridCtrl::AddDropList(const std::string& name, int* value,
                                    const std::vector<std::string>& entries) {
    return Add(name, value, GRIDCELL_DROPLIST, "", 0.0, &entries);
}
int CParamListGridCtrl::AddButton(const std::string& name, std::string* caption) {
    return Add(name, caption, GRIDCELL_BUTTON);
}
int CParamListGridCtrl::AddFormula(const std::string& name, CFormulaValue* value,
                                   const std::string& displayFormat) {
    return Add(name, value, GRIDCELL_FORMULA, displayFormat);
}
int CParamListGridCtrl::AddHeader(const std::string& name) {
    return Add(name, std::monostate{}, GRIDCELL_HEADER);
}

void CParamListGridCtrl::GetCellPos(int index, int& nameRow, int& nameCol, int& valueRow,
                                    int& valueCol) const {
    if (horizontal_) {
        nameRow = 0, nameCol = index, valueRow = 1, valueCol = index;
    } else {
        nameRow = index, nameCol = 0, valueRow = index, valueCol = 1;
    }
}

void CParamListGridCtrl::InitGrid() {
    const int n = GetParamCount();
    if (horizontal_) {
        Init(2, n, 0, 0);
        for (int c = 0; c < n; ++c) SetColumnWeight(c, 100);
    } else {
        Init(n, 2, 0, 0);
        SetColumnWeight(0, 100);
        SetColumnWeight(1, 100);
    }
    for (int i = 0; i < n; ++i) {
        const Param& p = params_[static_cast<std::size_t>(i)];
        int nr, nc, vr, vc;
        GetCellPos(i, nr, nc, vr, vc);
        SetCellText(nr, nc, p.name);
        SetCellReadOnly(nr, nc, true);
        if (p.type == GRIDCELL_HEADER) {
            SetCellFont(nr, nc, "Arial", false, false, -1, ui::FW_BOLD);
        } else {
            SetCellType(vr, vc, p.type);
        }
        switch (p.type) {
            case GRIDCELL_DOUBLE:
                SetCellFormat(vr, vc, "%lf", p.displayFormat, p.factor);
                break;
            case GRIDCELL_COMBO:
            case GRIDCELL_DROPLIST:
                if (p.entries) SetCellComboOptions(vr, vc, *p.entries);
                break;
            case GRIDCELL_HEADER:
                SetCellType(vr, vc, GRIDCELL_TEXT);
                SetCellText(vr, vc, "");
                SetCellReadOnly(vr, vc, true);
                break;
            default:
                break;
        }
    }
    if (!groupTitle_.empty()) SetGroupTitle(0, groupTitle_);
    FitColumns();
}

int CParamListGridCtrl::ExchangeValues(bool save) {
    for (int i = 0; i < GetParamCount(); ++i) {
        const Param& p = params_[static_cast<std::size_t>(i)];
        int nr, nc, r, c;
        GetCellPos(i, nr, nc, r, c);
        const Variable& v = p.variable;
        switch (p.type) {
            case GRIDCELL_TEXT:
                if (auto* s = std::get_if<std::string*>(&v); s && *s) {
                    if (save)
                        **s = GetCellText(r, c);
                    else
                        SetCellText(r, c, **s);
                }
                break;
            case GRIDCELL_INT:
            case GRIDCELL_CHECK:
            case GRIDCELL_DROPLIST:
                if (auto* x = std::get_if<int*>(&v); x && *x) {
                    if (p.type == GRIDCELL_INT)
                        save ? void(** x = GetCellInt(r, c)) : void(SetCellInt(r, c, **x));
                    else if (p.type == GRIDCELL_CHECK)
                        save ? void(** x = GetCellCheck(r, c)) : void(SetCellCheck(r, c, **x));
                    else
                        save ? void(** x = GetCellComboIndex(r, c)) : void(SetCellComboIndex(r, c, **x));
                }
                break;
            case GRIDCELL_DOUBLE:
                if (auto* d = std::get_if<double*>(&v); d && *d) {
                    if (save) {
                        **d = GetCellDouble(r, c);
                    } else {
                        SetCellFormat(r, c, "%lf", p.displayFormat, p.factor);
                        SetCellDouble(r, c, **d);
                    }
                }
                break;
            case GRIDCELL_COMBO:
                if (auto* s = std::get_if<std::string*>(&v); s && *s) {
                    if (save)
                        **s = GetCellComboText(r, c);
                    else
                        SetCellComboText(r, c, **s);
                }
                break;
            case GRIDCELL_BUTTON:
                if (auto* s = std::get_if<std::string*>(&v); s && *s && !save) SetCellText(r, c, **s);
                break;
            case GRIDCELL_FORMULA:
                if (auto* f = std::get_if<CFormulaValue*>(&v); f && *f) {
                    if (save) {
                        **f = GetCellFormula(r, c);
                    } else {
                        SetCellFormat(r, c, "%lf", p.displayFormat, 1.0);
                        SetCellFormula(r, c, **f);
                    }
                }
                break;
            default:
                break;
        }
    }
    return 1;
}
