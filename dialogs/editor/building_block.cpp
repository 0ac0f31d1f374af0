#include "dialogs/editor/building_block.h"

#include "platform/qxdom/qxdom.h"

namespace wemo {

BuildingBlockResult SaveBuildingBlock(const std::filesystem::path& templatePath, const CRtfData& text,
                                      const std::filesystem::path& target) {
    const QXDOM_HANDLE doc = QXDOM_OpenDoc(templatePath.string());
    if (doc == 0) return BuildingBlockResult::kNoTemplate;
    const QXDOM_HANDLE input = QXDOM_FindFirstChild(QXDOM_GetRootElement(doc), "input");
    const QXDOM_HANDLE wemo = QXDOM_FindFirstChild(input, "Wemo");
    BuildingBlockResult result = BuildingBlockResult::kNoDocument;
    if (wemo != 0 && text.GetCount() > 0) {
        QXDOM_SetBinData(wemo, "rtfData", text.GetBlockSize(0), text.GetBlock(0), 1);
        // Saved under the new name only: the template's own file is never written.
        result = QXDOM_SaveDocAs(doc, target.string()) == 1 ? BuildingBlockResult::kSaved
                                                            : BuildingBlockResult::kNotSaved;
    }
    QXDOM_CloseDoc(doc);
    return result;
}

}  // namespace wemo
