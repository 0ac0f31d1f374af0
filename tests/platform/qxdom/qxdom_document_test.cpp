// The in-memory model of the document library: handles, child order and search,
// typed attributes and their conversions, attribute walks, names.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/qxdom/qxdom.h"

namespace {

// Exercises the in-memory document library through its handle functions: the tests build small
// trees, change them and read them back. Doc opens an unnamed document and closes it at the end of
// its scope, so handles taken from it die there, which some tests use on purpose by nesting
// scopes. Refusals show in the return values alone: 0 for a handle or status, empty text, or the
// caller's default. Doc cannot be copied, since two owners would close one handle twice.
class Doc {
public:
    Doc() : h(QXDOM_CreateDoc("")) {}
    ~Doc() { QXDOM_CloseDoc(h); }
    Doc(const Doc&) = delete;
    Doc& operator=(const Doc&) = delete;
    QXDOM_HANDLE root() const { return QXDOM_GetRootElement(h); }
    QXDOM_HANDLE h;
};

TEST(QxdomModel, CreatedDocumentHasEmptyRoot) {
    Doc d;
    // Asserted, not just expected: with a zero handle the checks below would compare one refusal
    // with another.
    ASSERT_NE(d.h, 0u);
    ASSERT_NE(d.root(), 0u);
    EXPECT_EQ(QXDOM_GetElementName(d.root()), "root");
    EXPECT_EQ(QXDOM_GetChildCount(d.root()), 0u);
    EXPECT_EQ(QXDOM_GetCompleteFileName(d.h), "");
    // Zero above the root is what ends a walk upwards.
    EXPECT_EQ(QXDOM_GetParentElement(d.root()), 0u);
    EXPECT_EQ(QXDOM_GetDocOfElement(d.root()), d.h);
    // A document handle is no element and an element handle no document.
    EXPECT_EQ(QXDOM_GetElementName(d.h), "");
    // Both sorts of handle share the type QXDOM_HANDLE, so the compiler lets a mix-up through and
    // the lookup itself has to answer 0.
    EXPECT_EQ(QXDOM_GetRootElement(d.root()), 0u);
}

// The order is Punkt a1, Linie b, Punkt a2, Punkt a3. A search by name steps from a1 over b to a2,
// while the empty name stops at b.
TEST(QxdomModel, ChildrenKeepOrderAndRepeatedNames) {
    Doc d;
    const auto a1 = QXDOM_AddChildElement(d.root(), "Punkt");
    const auto b = QXDOM_AddChildElement(d.root(), "Linie");
    const auto a2 = QXDOM_AddChildElement(d.root(), "Punkt");
    const auto a3 = QXDOM_AddChildElement(d.root(), "Punkt");
    ASSERT_TRUE(a1 && b && a2 && a3);
    EXPECT_EQ(QXDOM_FindFirstChild(d.root(), "Punkt"), a1);
    // The search goes on from the sibling found last, so the handle is the only state a walk
    // carries.
    EXPECT_EQ(QXDOM_FindNextChild(a1, "Punkt"), a2);
    EXPECT_EQ(QXDOM_FindNextChild(a2, "Punkt"), a3);
    EXPECT_EQ(QXDOM_FindNextChild(a3, "Punkt"), 0u);
    EXPECT_EQ(QXDOM_FindFirstChild(d.root(), "Linie"), b);
    EXPECT_EQ(QXDOM_FindNextChild(b, "Linie"), 0u);  // singleton test: first found, no next
    EXPECT_EQ(QXDOM_FindFirstChild(d.root(), "Fehlt"), 0u);
    // An empty name walks every child.
    EXPECT_EQ(QXDOM_FindFirstChild(d.root(), ""), a1);
    EXPECT_EQ(QXDOM_FindNextChild(a1, ""), b);
    EXPECT_EQ(QXDOM_GetParentElement(a2), d.root());
}

TEST(QxdomModel, DeletedElementsNeverResolveAgain) {
    Doc d;
    const auto p1 = QXDOM_AddChildElement(d.root(), "P");
    const auto q = QXDOM_AddChildElement(d.root(), "Q");
    const auto p2 = QXDOM_AddChildElement(d.root(), "P");
    const auto inner = QXDOM_AddChildElement(p1, "inner");
    QXDOM_SetInt(inner, "x", 1);
    // Taken while inner is alive; the delete of its parent p1 must kill this handle too.
    const auto attr = QXDOM_GetFirstAttrHandle(inner);
    ASSERT_NE(attr, 0u);

    // The callers' idiom: delete every child of a name.
    int deleted = 0;
    // The search starts again from the parent each time, because the deleted c cannot lead to its
    // next sibling. Two rounds remove p1 and p2, the third search gives 0.
    for (auto c = QXDOM_FindFirstChild(d.root(), "P"); c; c = QXDOM_FindFirstChild(d.root(), "P")) {
        ASSERT_EQ(QXDOM_DeleteElement(c), 1);
        // Stops the loop should a delete report success and yet leave the child to be found again.
        ASSERT_LT(++deleted, 10);
    }
    EXPECT_EQ(deleted, 2);
    // Only q is left, both first and last, so the gaps on either side of it have closed.
    EXPECT_EQ(QXDOM_FindFirstChild(d.root(), ""), q);
    EXPECT_EQ(QXDOM_FindNextChild(q, ""), 0u);
    // inner was not deleted by a call of its own; it went with p1. Writing to a dead handle must
    // fail as well as reading from it.
    for (auto h : {p1, p2, inner}) {
        EXPECT_EQ(QXDOM_GetElementName(h), "");
        EXPECT_EQ(QXDOM_AddChildElement(h, "x"), 0u);
        EXPECT_EQ(QXDOM_SetInt(h, "x", 1), 0);
        EXPECT_EQ(QXDOM_DeleteElement(h), 0);
    }
    EXPECT_EQ(QXDOM_GetAttrNameByHandle(attr), "");
    // New ids are fresh: a new element never takes a deleted one's id.
    const auto fresh = QXDOM_AddChildElement(d.root(), "P");
    // With a reused id, a caller still holding p1 would silently reach the new element.
    EXPECT_NE(fresh, p1);
    EXPECT_NE(fresh, p2);
    EXPECT_NE(fresh, inner);
    // The root stays.
    EXPECT_EQ(QXDOM_DeleteElement(d.root()), 0);
}

TEST(QxdomModel, ClosedDocumentAndNullHandlesAreInert) {
    QXDOM_HANDLE doc = QXDOM_CreateDoc("");
    const auto root = QXDOM_GetRootElement(doc);
    const auto child = QXDOM_AddChildElement(root, "c");
    ASSERT_EQ(QXDOM_CloseDoc(doc), 1);
    // A second close reports 0 and does no harm, so the status tells whether this call closed the
    // document.
    EXPECT_EQ(QXDOM_CloseDoc(doc), 0);
    EXPECT_EQ(QXDOM_GetRootElement(doc), 0u);
    EXPECT_EQ(QXDOM_GetElementName(child), "");
    // Zero, a handle that was good until the close, and a high number this test never got from the
    // library: all three must read like a missing attribute.
    for (QXDOM_HANDLE h : {QXDOM_HANDLE{0}, child, QXDOM_HANDLE{0xFFFFFFF0u}}) {
        EXPECT_EQ(QXDOM_FindFirstChild(h, "c"), 0u);
        EXPECT_EQ(QXDOM_GetInt(h, "a"), 0);
        EXPECT_EQ(QXDOM_GetDouble(h, "a"), 0.0);
        EXPECT_EQ(QXDOM_GetString(h, "a"), "");
        EXPECT_EQ(QXDOM_GetBinDataLength(h, "a"), 0u);
        EXPECT_EQ(QXDOM_SetString(h, "a", "x"), 0);
        EXPECT_EQ(QXDOM_SaveDoc(h), 0);
        EXPECT_EQ(QXDOM_GetCompleteFileName(h), "");
    }
}

TEST(QxdomModel, MissingAttributesReadAsZeroOrDefault) {
    Doc d;
    EXPECT_EQ(QXDOM_GetInt(d.root(), "x"), 0);
    EXPECT_EQ(QXDOM_GetDouble(d.root(), "x"), 0.0);
    EXPECT_EQ(QXDOM_GetString(d.root(), "x"), "");
    // The attribute is missing, so the default 2 comes back even with the flag set.
    EXPECT_EQ(QXDOM_GetIntWithDefault(d.root(), "nDigits", 2, 1), 2);
    EXPECT_EQ(QXDOM_GetDoubleWithDefault(d.root(), "x", 50.0), 50.0);
    EXPECT_EQ(QXDOM_GetStringWithDefault(d.root(), "x", "dflt"), "dflt");
    // The kind tells a missing attribute from a stored zero, which GetInt reads alike.
    EXPECT_EQ(QXDOM_GetAttrKind(d.root(), "x"), QXDOM_ATTR_NONE);
    EXPECT_EQ(QXDOM_DeleteAttr(d.root(), "x"), 0);  // missing is no error
    // A present zero is not missing.
    QXDOM_SetInt(d.root(), "z", 0);
    EXPECT_EQ(QXDOM_GetIntWithDefault(d.root(), "z", 7), 0);
    // With flag 1 a value that is no number gives the default.
    QXDOM_SetString(d.root(), "t", "abc");
    // With flag 0 the default serves missing attributes only: "abc" is present and converts to 0,
    // not 7.
    EXPECT_EQ(QXDOM_GetIntWithDefault(d.root(), "t", 7, 0), 0);
    EXPECT_EQ(QXDOM_GetIntWithDefault(d.root(), "t", 7, 1), 7);
}

TEST(QxdomModel, CrossKindReads) {
    Doc d;
    const auto e = d.root();
    struct Case {
        const char* attr;
        int i;
        double dbl;
        const char* text;
    };
    QXDOM_SetInt(e, "int", -42);
    QXDOM_SetDouble(e, "dbl", 2.75);
    QXDOM_SetDouble(e, "neg", -2.75);
    QXDOM_SetDouble(e, "whole", 3.0);
    QXDOM_SetString(e, "ver", "2.5");
    QXDOM_SetString(e, "lead", "  12abc");
    QXDOM_SetString(e, "word", "Platte");
    QXDOM_SetString(e, "huge", "99999999999");
    // One row per attribute, read as int, double and text. -2.75 gives -2, not -3; 99999999999
    // lies above the int range and is held at the largest int, while the double keeps it whole.
    const Case cases[] = {
        {"int", -42, -42.0, "-42"},  // "%d" form
        {"dbl", 2, 2.75, "2.75"},    // int truncates toward zero
        {"neg", -2, -2.75, "-2.75"},
        {"whole", 3, 3.0, "3"},
        {"ver", 2, 2.5, "2.5"},         // a version written as text reads as a double
        {"lead", 12, 12.0, "  12abc"},  // leading number, like atoi/atof
        {"word", 0, 0.0, "Platte"},
        {"huge", std::numeric_limits<int>::max(), 99999999999.0, "99999999999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attr);
        EXPECT_EQ(QXDOM_GetInt(e, c.attr), c.i);
        // Comparing exactly is sound here, as each expected value has an exact binary double.
        EXPECT_EQ(QXDOM_GetDouble(e, c.attr), c.dbl);
        EXPECT_EQ(QXDOM_GetString(e, c.attr), c.text);
    }
    const std::uint8_t bytes[] = {1, 2, 3};
    QXDOM_SetBinData(e, "bin", 3, bytes, 1);
    // A binary has no number or text form, so it reads like a missing attribute.
    EXPECT_EQ(QXDOM_GetInt(e, "bin"), 0);
    EXPECT_EQ(QXDOM_GetString(e, "bin"), "");
    EXPECT_EQ(QXDOM_GetBinDataLength(e, "int"), 0u);  // a scalar is no binary
}

// Attribute handles of two documents made side by side interleave; closing one, or deleting most
// of the other's attributes, must leave the rest resolving and the gone ones resolving to nothing.
TEST(QxdomModel, AttributeHandlesOfInterleavedDocumentsSurviveEachOthersClose) {
    // Declared outside the inner scope so that b outlives a.
    Doc b;
    std::vector<QXDOM_HANDLE> bHandles;
    QXDOM_HANDLE aLast = 0;
    {
        Doc a;
        for (int i = 0; i < 10000; ++i) {
            const auto ea = QXDOM_AddChildElement(a.root(), "P");
            QXDOM_SetInt(ea, "x", i);
            // Ends as the handle from i = 9999, the newest one of the document that closes first.
            aLast = QXDOM_GetFirstAttrHandle(ea);
            // True for i = 0, 1000, ... 9000, so b gets ten elements, their handles scattered
            // among those of a.
            if (i % 1000 == 0) {
                const auto eb = QXDOM_AddChildElement(b.root(), "Q");
                QXDOM_SetInt(eb, "y", i);
                QXDOM_SetInt(eb, "z", -i);
                // Only the handle of y is kept; z is reached from it by the next step.
                bHandles.push_back(QXDOM_GetFirstAttrHandle(eb));
            }
        }
        ASSERT_EQ(QXDOM_GetAttrNameByHandle(aLast), "x");
    }
    EXPECT_EQ(QXDOM_GetAttrNameByHandle(aLast), "");
    EXPECT_EQ(QXDOM_GetNextAttrHandle(aLast), 0u);
    ASSERT_EQ(bHandles.size(), 10u);
    for (std::size_t k = 0; k < bHandles.size(); ++k) {
        // Entry k was made at i = k * 1000, so k = 3 must still read 3000 after a has closed.
        EXPECT_EQ(QXDOM_GetIntByHandle(bHandles[k]), static_cast<int>(k * 1000));
        EXPECT_EQ(QXDOM_GetAttrNameByHandle(QXDOM_GetNextAttrHandle(bHandles[k])), "z");
    }
    // Every attribute gone and set anew: the old handles stay dead, the new ones resolve.
    for (auto e = QXDOM_FindFirstChild(b.root(), "Q"); e; e = QXDOM_FindNextChild(e, "Q")) {
        // Both go before w is set, so the element is without attributes in between and w is a new
        // one, not a changed y.
        ASSERT_EQ(QXDOM_DeleteAttr(e, "y"), 1);
        ASSERT_EQ(QXDOM_DeleteAttr(e, "z"), 1);
        QXDOM_SetInt(e, "w", 7);
        EXPECT_EQ(QXDOM_GetIntByHandle(QXDOM_GetFirstAttrHandle(e)), 7);
    }
    // Checked after the new attributes exist, so an old handle that had come to mean a new
    // attribute would show.
    for (auto h : bHandles) EXPECT_EQ(QXDOM_GetAttrNameByHandle(h), "");
}

// An element read just before it goes (its document closed, or itself deleted) resolves to nothing.
TEST(QxdomModel, AnElementReadJustBeforeItGoesNoLongerResolves) {
    QXDOM_HANDLE closed = 0;
    {
        Doc other;
        closed = QXDOM_AddChildElement(other.root(), "Q");
        // The successful read is the point: a lookup remembered from here must not answer after
        // the close.
        ASSERT_EQ(QXDOM_GetElementName(closed), "Q");
    }
    EXPECT_EQ(QXDOM_GetElementName(closed), "");
    Doc d;
    const auto e = QXDOM_AddChildElement(d.root(), "P");
    QXDOM_SetInt(e, "x", 1);
    ASSERT_EQ(QXDOM_GetInt(e, "x"), 1);
    ASSERT_EQ(QXDOM_DeleteElement(e), 1);
    EXPECT_EQ(QXDOM_GetElementName(e), "");
    // Writing is checked too, since a stale lookup could store into an element that is gone.
    EXPECT_EQ(QXDOM_SetInt(e, "x", 2), 0);
    EXPECT_EQ(QXDOM_GetChildCount(d.root()), 0u);
}

TEST(QxdomModel, SetReplacesInPlaceAndChangesKind) {
    Doc d;
    const auto e = d.root();
    QXDOM_SetInt(e, "a", 1);
    QXDOM_SetString(e, "b", "x");
    QXDOM_SetDouble(e, "c", 1.5);
    // The second attribute, b, whose handle must outlast the change of kind below.
    const auto hb = QXDOM_GetNextAttrHandle(QXDOM_GetFirstAttrHandle(e));
    QXDOM_SetDouble(e, "b", 0.5);
    EXPECT_EQ(QXDOM_GetAttrKind(e, "b"), QXDOM_ATTR_DOUBLE);
    EXPECT_EQ(QXDOM_GetNextAttrHandle(QXDOM_GetFirstAttrHandle(e)), hb);  // same place, same handle
    EXPECT_EQ(QXDOM_GetDoubleByHandle(hb), 0.5);
    EXPECT_EQ(QXDOM_DeleteAttr(e, "a"), 1);
    // With a gone, b moves to the front under its old handle, and c still follows it.
    EXPECT_EQ(QXDOM_GetFirstAttrHandle(e), hb);
    EXPECT_EQ(QXDOM_GetAttrNameByHandle(QXDOM_GetNextAttrHandle(hb)), "c");
}

TEST(QxdomModel, RootHeadAttributesLeadTheRoot) {
    Doc d;
    QXDOM_SetString(d.root(), "version", "2.50");
    QXDOM_SetString(d.root(), "modulename", "Platte");
    QXDOM_SetString(d.root(), "progname", "KELF");
    std::vector<std::string> names;
    for (auto a = QXDOM_GetFirstAttrHandle(d.root()); a; a = QXDOM_GetNextAttrHandle(a))
        names.push_back(QXDOM_GetAttrNameByHandle(a));
    // Set as version, modulename, progname, but walked as progname, modulename, version: on the
    // root these names have fixed places whatever the order of setting.
    EXPECT_EQ(names, (std::vector<std::string>{"progname", "modulename", "version"}));
    // Below the root the names are ordinary.
    const auto c = QXDOM_AddChildElement(d.root(), "info");
    QXDOM_SetString(c, "x", "1");
    QXDOM_SetString(c, "progname", "p");
    // x was set first and stays first, so progname gets no special place here.
    EXPECT_EQ(QXDOM_GetAttrNameByHandle(QXDOM_GetFirstAttrHandle(c)), "x");
}

TEST(QxdomModel, AttributeWalkGivesNameKindAndValue) {
    Doc d;
    const auto e = QXDOM_AddChildElement(d.root(), "map");
    QXDOM_SetInt(e, "k7", 70);
    QXDOM_SetDouble(e, "k8", 8.5);
    QXDOM_SetString(e, "k9", "neun");
    const std::int32_t data[] = {1, -2};
    QXDOM_SetBinData(e, "data", sizeof data, data, 1);
    struct Seen {
        std::string name;
        int kind;
    };
    std::vector<Seen> seen;
    // The step after the last attribute gives 0, which ends the walk.
    for (auto a = QXDOM_GetFirstAttrHandle(e); a; a = QXDOM_GetNextAttrHandle(a))
        seen.push_back({QXDOM_GetAttrNameByHandle(a), QXDOM_GetAttrKindByHandle(a)});
    // Asserted because the lines below index four entries.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].name, "k7");
    EXPECT_EQ(seen[0].kind, QXDOM_ATTR_INT);
    EXPECT_EQ(seen[1].kind, QXDOM_ATTR_DOUBLE);
    EXPECT_EQ(seen[2].kind, QXDOM_ATTR_STRING);
    EXPECT_EQ(seen[3].kind, QXDOM_ATTR_BINARY);
    const auto h = QXDOM_GetFirstAttrHandle(e);
    EXPECT_EQ(QXDOM_GetIntByHandle(h), 70);
    EXPECT_EQ(QXDOM_GetStringByHandle(h), "70");
    // Three steps from k7, over k8 and k9, reach data.
    auto last = QXDOM_GetNextAttrHandle(QXDOM_GetNextAttrHandle(QXDOM_GetNextAttrHandle(h)));
    // The length counts bytes, not elements: two 32-bit values make 8, although packing was asked
    // for.
    ASSERT_EQ(QXDOM_GetBinDataLengthByHandle(last), sizeof data);
    std::int32_t back[2] = {};
    EXPECT_EQ(QXDOM_GetBinDataByHandle(last, back, sizeof back), sizeof data);
    EXPECT_EQ(back[1], -2);
}

TEST(QxdomModel, FindChildWithAttrComparesTextForms) {
    Doc d;
    const auto a = QXDOM_AddChildElement(d.root(), "folder");
    QXDOM_SetString(a, "desc", "Auflager");
    const auto b = QXDOM_AddChildElement(d.root(), "lc");
    QXDOM_SetInt(b, "nr", 12);
    const auto c = QXDOM_AddChildElement(d.root(), "other");
    QXDOM_SetInt(c, "nr", 12);
    const auto e = QXDOM_AddChildElement(d.root(), "x");
    QXDOM_SetString(e, "desc", "");
    EXPECT_EQ(QXDOM_FindFirstChildWithAttr(d.root(), "desc", "Auflager"), a);
    // Differs from the stored text in the case of one letter only.
    EXPECT_EQ(QXDOM_FindFirstChildWithAttr(d.root(), "desc", "auflager"), 0u);  // exact text
    EXPECT_EQ(QXDOM_FindFirstChildWithAttr(d.root(), "nr", "12"), b);           // int in "%d" form
    EXPECT_EQ(QXDOM_FindNextChildWithAttr(b, "nr", "12"), c);                   // any element name
    EXPECT_EQ(QXDOM_FindNextChildWithAttr(c, "nr", "12"), 0u);
    // The number 12 has the text form "12", and "012" is not compared as a number.
    EXPECT_EQ(QXDOM_FindFirstChildWithAttr(d.root(), "nr", "012"), 0u);
    // b and c come earlier and have no desc. GetString would read "" for them, so the search has
    // to test for presence, not just compare texts.
    EXPECT_EQ(QXDOM_FindFirstChildWithAttr(d.root(), "desc", ""),
              e);  // present but empty; missing never matches
}

TEST(QxdomModel, BinaryDataByteExact) {
    Doc d;
    const auto e = d.root();
    std::vector<std::uint8_t> bytes(1000);
    // Starts 11, 48, 85 and, 37 being odd, runs through all 256 byte values, zero included, so
    // data cut at a zero byte would be noticed.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 37 + 11);
    EXPECT_EQ(QXDOM_SetBinData(e, "p", bytes.size(), bytes.data(), 1), 1);
    EXPECT_EQ(QXDOM_SetBinData(e, "empty", 0, nullptr, 1), 1);
    // A null pointer is accepted for length 0 only; with 5 bytes announced the call is refused.
    EXPECT_EQ(QXDOM_SetBinData(e, "bad", 5, nullptr, 1), 0);
    EXPECT_EQ(QXDOM_GetBinDataLength(e, "p"), bytes.size());
    EXPECT_EQ(QXDOM_GetBinDataVector(e, "p"), bytes);
    // An empty binary and a missing attribute both have length 0; the kind tells them apart.
    EXPECT_EQ(QXDOM_GetAttrKind(e, "empty"), QXDOM_ATTR_BINARY);
    EXPECT_EQ(QXDOM_GetBinDataLength(e, "empty"), 0u);
    // A short buffer gets only what fits.
    std::uint8_t small[10] = {};
    // The result is the number of bytes copied, 10, not the 1000 stored.
    EXPECT_EQ(QXDOM_GetBinData(e, "p", small, sizeof small), 10u);
    EXPECT_EQ(small[9], bytes[9]);
}

TEST(QxdomModel, GetDoubleByPath) {
    Doc d;
    const auto input = QXDOM_AddChildElement(d.root(), "input");
    const auto quer = QXDOM_AddChildElement(input, "quer");
    QXDOM_SetDouble(quer, "e", 6.25);
    QXDOM_SetDouble(d.root(), "version", 2.5);
    EXPECT_EQ(QXDOM_GetDoubleByPath(d.h, "input\\quer", "e", -1.0), 6.25);
    // Backslashes at either end do not change the path.
    EXPECT_EQ(QXDOM_GetDoubleByPath(d.h, "\\input\\quer\\", "e", -1.0), 6.25);
    // An empty path means the root itself.
    EXPECT_EQ(QXDOM_GetDoubleByPath(d.h, "", "version", -1.0), 2.5);
    // One default covers a missing element, a missing attribute and a document handle of 0, so the
    // caller cannot tell which it was.
    EXPECT_EQ(QXDOM_GetDoubleByPath(d.h, "input\\laengs", "e", -1.0), -1.0);
    EXPECT_EQ(QXDOM_GetDoubleByPath(d.h, "input\\quer", "f", -1.0), -1.0);
    EXPECT_EQ(QXDOM_GetDoubleByPath(0, "input", "e", -1.0), -1.0);
}

TEST(QxdomModel, ElementNames) {
    struct Case {
        const char* text;
        const char* valid;
    };
    // Each refused character turns into one underscore, so the three in a row before c give three.
    // A name that may not start as it does gets an underscore in front and keeps its first
    // character: "-x" becomes "_-x". Empty text becomes "_", and the umlaut stays.
    const Case cases[] = {
        {"Stahlbeton", "Stahlbeton"}, {"IPE 200", "IPE_200"},   {"200x10", "_200x10"},  {"", "_"},
        {"a<b>&\"c", "a_b___c"},      {"Übergang", "Übergang"}, {"ns:name", "ns_name"}, {"-x", "_-x"},
        {"a.b-c_d", "a.b-c_d"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string made = QXDOM_MakeValidElementName(c.text);
        EXPECT_EQ(made, c.valid);
        // The repaired name must pass the library's own check, or AddChildElement could still
        // refuse it.
        EXPECT_EQ(QXDOM_IsValidElementName(made), 1);
    }
    Doc d;
    // Adding does not repair a name, it refuses it with 0; callers with free text go through
    // QXDOM_MakeValidElementName first.
    EXPECT_EQ(QXDOM_AddChildElement(d.root(), "IPE 200"), 0u);
    EXPECT_EQ(QXDOM_AddChildElement(d.root(), ""), 0u);
    EXPECT_EQ(QXDOM_SetInt(d.root(), "a b", 1), 0);
    EXPECT_EQ(QXDOM_SetInt(d.root(), "qx:kinds", 1), 0);  // the file form's own attribute is out of reach
}

TEST(QxdomModel, NestingIsBounded) {
    Doc d;
    QXDOM_HANDLE e = d.root();
    int depth = 0;
    // Each new child becomes the parent of the next, so the tree grows one level per round until
    // the library answers 0.
    while (true) {
        const QXDOM_HANDLE c = QXDOM_AddChildElement(e, "n");
        if (!c) break;
        e = c;
        // Ends the test if no limit ever comes.
        ASSERT_LT(++depth, 100000);
    }
    // Deep enough for every real document, bounded so that a reader never recurses away.
    EXPECT_GE(depth, 64);
    EXPECT_LE(depth, 4096);
}

}  // namespace
