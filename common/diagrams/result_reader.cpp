#include "common/diagrams/result_reader.h"

#include <algorithm>
#include <cstring>

namespace kelf::diagramm {

namespace {

constexpr int kMaxPoints = 10'000'000;

template <typename T>
void ReadBinary(QXDOM_HANDLE attr, std::vector<T>& into) {
    const std::size_t capacity = into.size() * sizeof(T);
    if (capacity == 0) return;
    QXDOM_GetBinDataByHandle(attr, into.data(), capacity);
}

}  // namespace

void ReadResultDiagram(QXDOM_HANDLE e, const std::string& parentPath, int nNode, int nElem,
                       std::vector<CResultDiagram>& out) {
    CResultDiagram d;
    d.type = QXDOM_GetInt(e, "type");
    if (d.type == -1) return;
    const int floats = std::max(FloatsPerPoint(d.type), 1);
    d.isDefault = QXDOM_GetInt(e, "default");
    d.nDigits = QXDOM_GetIntWithDefault(e, "nDigits", 2, 1);
    bool hasTitle = false, hasLength = false, hasData = false;
    for (QXDOM_HANDLE a = QXDOM_GetFirstAttrHandle(e); a; a = QXDOM_GetNextAttrHandle(a)) {
        const std::string name = QXDOM_GetAttrNameByHandle(a);
        if (name == "title") {
            d.title = QXDOM_GetStringByHandle(a);
            hasTitle = true;
        } else if (name == "unit") {
            d.unit = QXDOM_GetStringByHandle(a);
            if (d.unit == "-") d.unit.clear();
        } else if (name == "bAbsolut") {
            d.bAbsolut = QXDOM_GetIntByHandle(a);
        } else if (name == "dataLength") {
            const int n = QXDOM_GetIntByHandle(a);
            if (n < 0 || n > kMaxPoints) break;
            hasLength = true;
            d.bNodeData = n == nNode ? 1 : 0;
            d.data.assign(static_cast<std::size_t>(n) * static_cast<std::size_t>(floats), 0.0f);
            if (n == 0) break;
        } else if (name == "data") {
            ReadBinary(a, d.data);
            hasData = true;
        } else if (name == "poi") {
            d.poi.assign(static_cast<std::size_t>(d.PointCount()), 0);
            ReadBinary(a, d.poi);
            hasData = true;
        } else if (name == "lkNr") {
            d.lkNr = QXDOM_GetIntByHandle(a);
        } else if (name == "resType") {
            d.resType = QXDOM_GetIntByHandle(a);
        }
    }
    d.path = parentPath.empty() ? d.title : parentPath + "\\" + d.title;
    if (hasTitle && hasLength && hasData) {
        d.CalcMinMax();
        if (d.resType == -1) d.InsertZeroPoints();
        out.push_back(std::move(d));
        return;
    }
    for (QXDOM_HANDLE c = QXDOM_FindFirstChild(e, ""); c; c = QXDOM_FindNextChild(c, ""))
        ReadResultDiagram(c, d.path, nNode, nElem, out);
}

ResultSet ReadResults(QXDOM_HANDLE doc) {
    ResultSet set;
    const QXDOM_HANDLE result = QXDOM_FindFirstChild(QXDOM_GetRootElement(doc), "result");
    if (!result) return set;
    set.message = QXDOM_GetString(result, "message");
    set.nodeCount = QXDOM_GetInt(result, "nNode");
    set.elementCount = QXDOM_GetInt(result, "nElem");
    for (QXDOM_HANDLE c = QXDOM_FindFirstChild(result, ""); c; c = QXDOM_FindNextChild(c, ""))
        ReadResultDiagram(c, "", set.nodeCount, set.elementCount, set.diagrams);
    return set;
}

}  // namespace kelf::diagramm
