#pragma once
// A copy of part of a position document, kept in a scratch document so that a
// failed or aborted step can put the document back as it was.
//
// Save keeps the root's children of the given names (Only), or the root's
// attributes and every child but those of the given names (AllExcept); Restore
// deletes what the root now holds of that selection and puts the kept copies
// back. Named children kept with Only return after the root's other children;
// AllExcept puts every child back into the order of the moment of Save (the
// excluded ones as they are at the time of Restore).

#include <string>
#include <vector>

#include "platform/qxdom/qxdom.h"

class DocumentBackup {
public:
    DocumentBackup() = default;
    ~DocumentBackup();
    DocumentBackup(const DocumentBackup&) = delete;
    DocumentBackup& operator=(const DocumentBackup&) = delete;

    enum class Selection { Only, AllExcept };
    // Keeps the selection of `root`'s content. False when the scratch document
    // could not be made.
    bool Save(QXDOM_HANDLE root, std::vector<std::string> names, Selection selection = Selection::Only);
    // Puts the kept state back into the root it was taken from; once.
    void Restore();
    // Forgets the copy.
    void Discard();
    bool IsHeld() const { return scratch_ != 0; }

private:
    QXDOM_HANDLE scratch_ = 0;
    QXDOM_HANDLE root_ = 0;
    std::vector<std::string> names_;
    Selection selection_ = Selection::Only;
    std::vector<std::string> order_;  // the root's child names at Save (AllExcept)
};

// Appends copies of `source`'s attributes and its whole subtree to `target`.
void CopyElementContent(QXDOM_HANDLE source, QXDOM_HANDLE target);
