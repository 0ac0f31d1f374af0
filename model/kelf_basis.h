#pragma once
// CKelfBasisTeil: the position-document base part of the slab model, kept here
// until the slab model derives from the suite's position-document base class.
// The members carry the base class's names, so that the model's code reads the
// same once the base joins: program id, module name, document version, header
// design code and template flag of "info", selected result diagram, result
// message, the position's variable table, page fields and the load-combination
// settings.

#include <cstdint>
#include <string>

#include "common/loadcomb/lk_data.h"
#include "foundation/expr/variable_table.h"

struct CKelfInfoTeil {
    std::int32_t norm = 0;  // header design code
    std::int32_t bIsTemplate = 0;
};

class CKelfBasisTeil {
public:
    virtual ~CKelfBasisTeil() = default;

    // Rebuilds the variable table from the position's variable definitions;
    // the definitions join with the base class, so there is nothing to rebuild
    // from yet.
    virtual void UpdateVariables() {}

    // The base part of Clear: selected result -1, result message empty,
    // variable table emptied, page 1, free text empty.
    virtual void Clear() {
        m_selectedResult = -1;
        m_resultMessage.clear();
        m_varTable.RemoveAll();
        m_varTable.ClearErrors();
        m_nPage = 1;
        m_freeText.clear();
    }

    int m_selectedResult = -1;
    CVariableTable m_varTable;
    CLKData m_lkData;
    std::string m_resultMessage;
    std::string m_progName;
    std::string m_moduleName;
    double m_version = 0.0;
    CKelfInfoTeil m_info;
    int m_nPage = 1;
    std::string m_freeText;
};
