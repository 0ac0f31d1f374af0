/*
 * Copies parts of a document into a scratch document and puts them back later. Save fills the
 * scratch document and remembers the root and the selection; Restore replaces the selected content
 * and then discards the copy. A non-zero scratch_ marks a held backup. The root is remembered only
 * as a handle, so its document must stay open until Restore.
 */
#include "common/calcdriver/document_backup.h"

#include <algorithm>
#include <cstdint>

namespace {

// Binary attributes beyond this size are stored packed (the result arrays).
constexpr std::size_t kPackFrom = 256;

// Copies by kind, so that an int stays an int and a double does not pass through text. Attributes
// of another kind are skipped.
void CopyAttributes(QXDOM_HANDLE source, QXDOM_HANDLE target) {
    for (QXDOM_HANDLE a = QXDOM_GetFirstAttrHandle(source); a != 0; a = QXDOM_GetNextAttrHandle(a)) {
        const std::string name = QXDOM_GetAttrNameByHandle(a);
        switch (QXDOM_GetAttrKindByHandle(a)) {
            case QXDOM_ATTR_INT:
                QXDOM_SetInt(target, name, QXDOM_GetIntByHandle(a));
                break;
            case QXDOM_ATTR_DOUBLE:
                QXDOM_SetDouble(target, name, QXDOM_GetDoubleByHandle(a));
                break;
            case QXDOM_ATTR_STRING:
                QXDOM_SetString(target, name, QXDOM_GetStringByHandle(a));
                break;
            case QXDOM_ATTR_BINARY: {
                std::vector<std::uint8_t> bytes(QXDOM_GetBinDataLengthByHandle(a));
                if (!bytes.empty()) QXDOM_GetBinDataByHandle(a, bytes.data(), bytes.size());
                // 255 bytes are stored plain, 256 are packed.
                QXDOM_SetBinData(target, name, bytes.size(), bytes.data(), bytes.size() >= kPackFrom ? 1 : 0);
                break;
            }
            default:
                break;
        }
    }
}

// With the names {"result"}, Only selects "result" and AllExcept selects the children with other
// names.
bool Wanted(const std::vector<std::string>& names, DocumentBackup::Selection selection,
            const std::string& name) {
    const bool named = std::find(names.begin(), names.end(), name) != names.end();
    return selection == DocumentBackup::Selection::Only ? named : !named;
}

}  // namespace

// Adds to what the target already holds: attributes of the same name are set anew, children are
// appended behind the existing ones. A zero handle on either side copies nothing.
void CopyElementContent(QXDOM_HANDLE source, QXDOM_HANDLE target) {
    if (source == 0 || target == 0) return;
    CopyAttributes(source, target);
    for (QXDOM_HANDLE c = QXDOM_FindFirstChild(source, ""); c != 0; c = QXDOM_FindNextChild(c, "")) {
        CopyElementContent(c, QXDOM_AddChildElement(target, QXDOM_GetElementName(c)));
    }
}

// Dropping the backup does not restore it; a caller that wants the old state must call Restore
// first.
DocumentBackup::~DocumentBackup() {
    Discard();
}

bool DocumentBackup::Save(QXDOM_HANDLE root, std::vector<std::string> names, Selection selection) {
    // An earlier backup is given up first, even if the new scratch document then cannot be made.
    Discard();
    scratch_ = QXDOM_CreateDoc("");
    if (scratch_ == 0) return false;
    root_ = root;
    names_ = std::move(names);
    selection_ = selection;
    const QXDOM_HANDLE keep = QXDOM_GetRootElement(scratch_);
    if (selection_ == Selection::AllExcept) CopyAttributes(root, keep);
    order_.clear();
    for (QXDOM_HANDLE c = QXDOM_FindFirstChild(root, ""); c != 0; c = QXDOM_FindNextChild(c, "")) {
        const std::string name = QXDOM_GetElementName(c);
        // Excluded names are recorded too, because Restore needs their places among the kept ones.
        if (selection_ == Selection::AllExcept) order_.push_back(name);
        if (Wanted(names_, selection_, name)) CopyElementContent(c, QXDOM_AddChildElement(keep, name));
    }
    return true;
}

void DocumentBackup::Restore() {
    if (scratch_ == 0) return;
    const QXDOM_HANDLE keep = QXDOM_GetRootElement(scratch_);
    if (selection_ == Selection::Only) {
        // The handles are gathered before the deletion, since the walk needs the current element
        // to find the next one.
        std::vector<QXDOM_HANDLE> drop;
        for (QXDOM_HANDLE c = QXDOM_FindFirstChild(root_, ""); c != 0; c = QXDOM_FindNextChild(c, ""))
            if (Wanted(names_, selection_, QXDOM_GetElementName(c))) drop.push_back(c);
        for (QXDOM_HANDLE c : drop) QXDOM_DeleteElement(c);
        for (QXDOM_HANDLE c = QXDOM_FindFirstChild(keep, ""); c != 0; c = QXDOM_FindNextChild(c, ""))
            CopyElementContent(c, QXDOM_AddChildElement(root_, QXDOM_GetElementName(c)));
        Discard();
        return;
    }
    // The excluded children are taken aside as they are now, so that every
    // child can return to its place.
    const QXDOM_HANDLE aside = QXDOM_CreateDoc("");
    const QXDOM_HANDLE asideRoot = QXDOM_GetRootElement(aside);
    std::vector<QXDOM_HANDLE> children;
    for (QXDOM_HANDLE c = QXDOM_FindFirstChild(root_, ""); c != 0; c = QXDOM_FindNextChild(c, "")) {
        children.push_back(c);
        const std::string name = QXDOM_GetElementName(c);
        if (!Wanted(names_, selection_, name)) CopyElementContent(c, QXDOM_AddChildElement(asideRoot, name));
    }
    // Children are put back by appending, so the old order can only be rebuilt from an empty root.
    // The excluded ones survive as copies in the aside document.
    for (QXDOM_HANDLE c : children) QXDOM_DeleteElement(c);
    std::vector<std::string> attributes;
    for (QXDOM_HANDLE a = QXDOM_GetFirstAttrHandle(root_); a != 0; a = QXDOM_GetNextAttrHandle(a))
        attributes.push_back(QXDOM_GetAttrNameByHandle(a));
    // Attributes added since Save disappear here; the kept ones return with the next call.
    for (const std::string& a : attributes) QXDOM_DeleteAttr(root_, a);
    CopyAttributes(keep, root_);

    QXDOM_HANDLE nextKept = QXDOM_FindFirstChild(keep, "");
    QXDOM_HANDLE nextAside = QXDOM_FindFirstChild(asideRoot, "");
    // Appends a copy of the child and moves the caller's cursor to its next sibling.
    auto put = [this](QXDOM_HANDLE& from) {
        CopyElementContent(from, QXDOM_AddChildElement(root_, QXDOM_GetElementName(from)));
        from = QXDOM_FindNextChild(from, "");
    };
    // Merges two lists along the saved order. For a, result, b with "result" excluded, a and b
    // come from the kept copies and result from aside. If result has been deleted meanwhile, its
    // place is skipped and a, b remain. Children left over, such as a second result added since
    // Save, go to the end.
    for (const std::string& name : order_) {
        if (Wanted(names_, selection_, name)) {
            if (nextKept != 0) put(nextKept);
        } else if (nextAside != 0 && QXDOM_GetElementName(nextAside) == name) {
            put(nextAside);
        }
    }
    while (nextKept != 0) put(nextKept);
    while (nextAside != 0) put(nextAside);
    QXDOM_CloseDoc(aside);
    // Clears scratch_, so a second Restore does nothing.
    Discard();
}

void DocumentBackup::Discard() {
    if (scratch_ != 0) QXDOM_CloseDoc(scratch_);
    scratch_ = 0;
    root_ = 0;
    names_.clear();
    order_.clear();
}
