#pragma once
// IKelfPurnFall: one punching-shear case of the slab as the model sees it. The
// model stores the cases, copies them and binds their formula values to the
// position's variable table; the record itself (its inputs, results and
// document form) belongs to the punching library, which implements this
// interface when it joins.

#include <memory>

class CVariableTable;

class IKelfPurnFall {
public:
    virtual ~IKelfPurnFall() = default;
    virtual std::unique_ptr<IKelfPurnFall> Clone() const = 0;
    // Binds every formula value of the case to the table.
    virtual void BindVariables(CVariableTable& table) = 0;
};
