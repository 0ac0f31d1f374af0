#pragma once
// A copy of part of a position document, kept in a scratch document so that a
// failed or aborted step can put the document back as it was.
//
// SaveChildren keeps the root's children of the given names (all of them when
// the list is empty, then also the root's attributes); Restore deletes what the
// root now holds under those names (everything, for a full copy) and puts the
// kept copies back. Kept children return after the root's other children.

#include <string>
#include <vector>

#include "platform/qxdom/qxdom.h"

class DocumentBackup {
public:
    DocumentBackup() = default;
    ~DocumentBackup();
    DocumentBackup(const DocumentBackup&) = delete;
    DocumentBackup& operator=(const DocumentBackup&) = delete;

    // Keeps the named children of `root` (an empty list: the whole root).
    // False when the scratch document could not be made.
    bool Save(QXDOM_HANDLE root, std::vector<std::string> names);
    // Puts the kept state back into the root it was taken from; once.
    void Restore();
    // Forgets the copy.
    void Discard();
    bool IsHeld() const { return scratch_ != 0; }

private:
    QXDOM_HANDLE scratch_ = 0;
    QXDOM_HANDLE root_ = 0;
    std::vector<std::string> names_;
};

// Appends copies of `source`'s attributes and its whole subtree to `target`.
void CopyElementContent(QXDOM_HANDLE source, QXDOM_HANDLE target);
