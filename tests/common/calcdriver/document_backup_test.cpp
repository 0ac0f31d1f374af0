// Backups of parts of a document: every attribute kind and nested children
// come back, and a full backup restores the children in their places.

#include "common/calcdriver/document_backup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/qxdom/qxdom.h"

namespace {

// Saves parts of a small document, damages them and checks that Restore brings the old state back.
// The fixture builds a root with string, integer, double and binary attributes at several depths.
// Each test takes a digest of the root first, changes the tree after Save, and compares digests
// after Restore.
std::vector<std::uint8_t> Digest(QXDOM_HANDLE element) {
    std::vector<std::uint8_t> d(16);
    QXDOM_GetFingerPrint(element, d.data());
    return d;
}

class Backup : public ::testing::Test {
protected:
    void SetUp() override {
        QXDOM_SetString(root_, "progname", "TEST");
        QXDOM_SetInt(QXDOM_AddChildElement(root_, "info"), "errors", 3);
        const QXDOM_HANDLE input = QXDOM_AddChildElement(root_, "input");
        QXDOM_SetDouble(QXDOM_AddChildElement(QXDOM_AddChildElement(input, "punkte"), "p"), "x", 1.25);
        const QXDOM_HANDLE result = QXDOM_AddChildElement(root_, "result");
        const std::vector<std::uint8_t> bytes(1000, 0xAB);
        QXDOM_SetBinData(result, "feld", bytes.size(), bytes.data(), 1);
        QXDOM_AddChildElement(root_, "exports");
    }
    void TearDown() override { QXDOM_CloseDoc(doc_); }

    // Must stay declared before root_: members are initialised in this order, and root_ is taken
    // from doc_.
    QXDOM_HANDLE doc_ = QXDOM_CreateDoc("");
    QXDOM_HANDLE root_ = QXDOM_GetRootElement(doc_);
};

TEST_F(Backup, NamedChildrenComeBackWhole) {
    const auto before = Digest(root_);
    DocumentBackup backup;
    ASSERT_TRUE(backup.Save(root_, {"result", "exports"}));
    QXDOM_DeleteElement(QXDOM_FindFirstChild(root_, "result"));
    QXDOM_SetInt(QXDOM_FindFirstChild(root_, "exports"), "neu", 1);
    // The tree now holds an empty result and a changed exports, so Restore has to replace both;
    // adding the saved result beside this one would change the digest.
    QXDOM_AddChildElement(root_, "result");
    backup.Restore();
    EXPECT_EQ(Digest(root_), before);
    EXPECT_FALSE(backup.IsHeld());
}

TEST_F(Backup, EverythingButTheResultsReturnsInPlace) {
    const auto before = Digest(root_);
    DocumentBackup backup;
    // AllExcept turns the list round: the name given is the child left out of the backup.
    ASSERT_TRUE(backup.Save(root_, {"result"}, DocumentBackup::Selection::AllExcept));
    QXDOM_SetString(root_, "progname", "ANDERS");
    // An attribute the root did not have at Save; Restore has to remove it as well as reset
    // progname.
    QXDOM_SetString(root_, "zusatz", "x");
    QXDOM_DeleteElement(QXDOM_FindFirstChild(root_, "info"));
    QXDOM_AddChildElement(root_, "rtfFiles");
    QXDOM_SetInt(QXDOM_FindFirstChild(root_, "result"), "run", 2);  // not part of the backup
    backup.Restore();
    EXPECT_EQ(QXDOM_GetInt(QXDOM_FindFirstChild(root_, "result"), "run"), 2);
    // The value 2 showed that Restore left result alone. It has to go before the comparison,
    // because the first digest was taken without it.
    QXDOM_DeleteAttr(QXDOM_FindFirstChild(root_, "result"), "run");
    EXPECT_EQ(Digest(root_), before);
}

}  // namespace
