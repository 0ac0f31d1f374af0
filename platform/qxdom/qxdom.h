#pragma once
// Document library: trees of named elements with typed attributes, kept in
// memory and stored as UTF-8 XML files.
//
// A document owns one root element; every element has a name, an ordered list of
// children (several children may share a name) and an ordered list of attributes
// of four kinds: int (32-bit), double, text (UTF-8) and binary (bytes with a length).
//
// Handles. Documents, elements and attributes are named by 32-bit ids that are
// unique for the life of the process; 0 means "none". A closed document's or a
// deleted element's id never resolves again. Every call accepts a 0 or stale
// handle and then does nothing and returns 0, 0.0, an empty text or length 0, so
// callers may chain calls and test only the last result.
//
// Reads convert between kinds: an int reads as a double and as its "%d" text, a
// text "2.5" reads as the double 2.5 and as the int 2 (leading number, like atoi),
// a double reads as an int truncated toward zero and as its shortest exact text.
// Binary attributes read as 0 / "" through the scalar getters.
//
// File form: UTF-8 XML without declaration; the root's "progname" and "modulename"
// attributes are always its first two, so the file's first 128 bytes hold
// `<root progname="…" modulename="…"`. Doubles are written in their shortest exact
// form (they read back bit for bit), binaries in Base64 (packed with zlib when the
// caller's flag asks for it). Saving writes a temporary file beside the target,
// syncs it and renames it over the target: a failed save leaves the old file whole.
// A missing, truncated, malformed or hostile file opens as 0 and shows a clear
// message through the message service; it never yields a partial document.
//
// All calls are thread-safe (one library-wide lock). Returned texts are copies.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

using QXDOM_HANDLE = std::uint32_t;

// Kind of an attribute, as returned by QXDOM_GetAttrKind / QXDOM_GetAttrKindByHandle.
enum QXDOM_AttrKind : int {
    QXDOM_ATTR_NONE = 0,  // missing attribute or invalid handle
    QXDOM_ATTR_INT = 1,
    QXDOM_ATTR_DOUBLE = 2,
    QXDOM_ATTR_STRING = 3,
    QXDOM_ATTR_BINARY = 4,
};

// ---- documents -------------------------------------------------------------

// Opens and reads a file; 0 (with a message) when it cannot be read or is not a
// well-formed document.
QXDOM_HANDLE QXDOM_OpenDoc(std::string_view path);
// A check of one attribute as a file is read: the element's and the attribute's name and the
// value as the file holds it. A non-empty answer is the reason the file is refused.
using QXDOM_AttrCheck =
    std::function<std::string(std::string_view element, std::string_view attr, std::string_view value)>;
// Opens as QXDOM_OpenDoc and hands every attribute to `check` on the way; the first reason it
// gives refuses the file like a malformed one, with the line of the attribute named
// ("Zeile 7: " and the reason; the line is left out for a file in another encoding than UTF-8).
// The check runs under the library's lock: it must not call the library.
QXDOM_HANDLE QXDOM_OpenDocChecked(std::string_view path, const QXDOM_AttrCheck& check);
// A new document with an empty root element "root", bound to `path` (may be empty:
// such a document can only be saved with QXDOM_SaveDocAs). Nothing is written.
QXDOM_HANDLE QXDOM_CreateDoc(std::string_view path);
// Saves to the bound path; 1 on success, 0 on failure (with a message).
int QXDOM_SaveDoc(QXDOM_HANDLE doc);
// Saves to `path` and binds the document to it on success.
int QXDOM_SaveDocAs(QXDOM_HANDLE doc, std::string_view path);
// Frees the document and all its elements; 1 when the handle was a document.
int QXDOM_CloseDoc(QXDOM_HANDLE doc);
// Absolute path the document is bound to ("" for none).
std::string QXDOM_GetCompleteFileName(QXDOM_HANDLE doc);
QXDOM_HANDLE QXDOM_GetRootElement(QXDOM_HANDLE doc);
// The document an element belongs to.
QXDOM_HANDLE QXDOM_GetDocOfElement(QXDOM_HANDLE element);
// Text of the last failure of open, save or a file transfer, for callers that
// build their own message; "" after a success.
std::string QXDOM_GetLastError();
// Where a failure to open or save a file is told, in the words the user reads
// ("Die Datei "…" kann nicht geöffnet werden:" and the reason). The library
// shows nothing itself: the host installs the display once as it starts (a
// message box on screen, a line on standard error on the command line); without
// one the text is only kept for QXDOM_GetLastError. An empty function removes it.
void QXDOM_SetErrorDisplay(std::function<void(const std::string& text)> display);

// ---- elements --------------------------------------------------------------

std::string QXDOM_GetElementName(QXDOM_HANDLE element);
QXDOM_HANDLE QXDOM_GetParentElement(QXDOM_HANDLE element);
// First child named `name` (an empty name matches any child), else 0.
QXDOM_HANDLE QXDOM_FindFirstChild(QXDOM_HANDLE element, std::string_view name);
// Next sibling of `element` named `name` (empty: any), else 0.
QXDOM_HANDLE QXDOM_FindNextChild(QXDOM_HANDLE element, std::string_view name);
// First child (any name) whose attribute `attr` reads as exactly `text`
// (ints in "%d" form, doubles in shortest exact form), else 0.
QXDOM_HANDLE QXDOM_FindFirstChildWithAttr(QXDOM_HANDLE element, std::string_view attr, std::string_view text);
// Next sibling (any name) of `element` whose attribute `attr` reads as `text`.
QXDOM_HANDLE QXDOM_FindNextChildWithAttr(QXDOM_HANDLE element, std::string_view attr, std::string_view text);
// Number of children (any name).
std::size_t QXDOM_GetChildCount(QXDOM_HANDLE element);
// Appends a child; 0 when `name` is not a valid element name (see
// QXDOM_MakeValidElementName) or the tree would grow deeper than the reader accepts.
QXDOM_HANDLE QXDOM_AddChildElement(QXDOM_HANDLE parent, std::string_view name);
// Removes the element with its subtree; 1 on success. The root cannot be deleted.
int QXDOM_DeleteElement(QXDOM_HANDLE element);
// True (1) when `name` can name an element or attribute.
int QXDOM_IsValidElementName(std::string_view name);
// A valid name made from `text`: characters that cannot appear in a name become
// "_", a name that would start with a digit, "-" or "." gets a leading "_", an
// empty text becomes "_". Letters beyond ASCII (umlauts) are kept.
std::string QXDOM_MakeValidElementName(std::string_view text);

// ---- scalar attributes -----------------------------------------------------

int QXDOM_HasAttr(QXDOM_HANDLE element, std::string_view attr);
int QXDOM_GetAttrKind(QXDOM_HANDLE element, std::string_view attr);
int QXDOM_GetInt(QXDOM_HANDLE element, std::string_view attr);
// `def` when the attribute is missing. With `flags` 1 a value that does not read
// as a number (binary, or a text without a leading number) also gives `def`.
int QXDOM_GetIntWithDefault(QXDOM_HANDLE element, std::string_view attr, int def, int flags = 0);
double QXDOM_GetDouble(QXDOM_HANDLE element, std::string_view attr);
double QXDOM_GetDoubleWithDefault(QXDOM_HANDLE element, std::string_view attr, double def, int flags = 0);
std::string QXDOM_GetString(QXDOM_HANDLE element, std::string_view attr);
std::string QXDOM_GetStringWithDefault(QXDOM_HANDLE element, std::string_view attr, std::string_view def);
// Create or replace (a replaced attribute keeps its place and handle); 1 on
// success, 0 for an invalid element or attribute name. Texts end at a NUL byte.
int QXDOM_SetInt(QXDOM_HANDLE element, std::string_view attr, int value);
int QXDOM_SetDouble(QXDOM_HANDLE element, std::string_view attr, double value);
int QXDOM_SetString(QXDOM_HANDLE element, std::string_view attr, std::string_view value);
// Removes the attribute; missing is no error. 1 when one was removed.
int QXDOM_DeleteAttr(QXDOM_HANDLE element, std::string_view attr);
// Double attribute `attr` of the element reached from the root by a backslash
// path of child names ("input\quer"; each step takes the first child of that
// name; an empty path is the root); `def` when the element or attribute is missing.
double QXDOM_GetDoubleByPath(QXDOM_HANDLE doc, std::string_view path, std::string_view attr, double def);

// ---- binary attributes -----------------------------------------------------

// Byte length of a binary attribute; 0 when missing or not binary.
std::size_t QXDOM_GetBinDataLength(QXDOM_HANDLE element, std::string_view attr);
// Copies the bytes into `buffer`; copies at most `capacity` bytes and returns the
// number copied (the full length when `capacity` is large enough).
std::size_t QXDOM_GetBinData(QXDOM_HANDLE element, std::string_view attr, void* buffer, std::size_t capacity);
// The bytes as a vector (empty when missing).
std::vector<std::uint8_t> QXDOM_GetBinDataVector(QXDOM_HANDLE element, std::string_view attr);
// Creates or replaces a binary attribute of `length` bytes (0 allowed; `data` may
// then be null). `pack` 1: stored zlib-packed in the file; 0: stored plain.
// The bytes read back exactly either way.
int QXDOM_SetBinData(QXDOM_HANDLE element, std::string_view attr, std::size_t length, const void* data,
                     int pack);
// The bytes of a file become a binary attribute; 0 (attribute unchanged) when the
// file cannot be read.
int QXDOM_StoreFileInAttr(QXDOM_HANDLE element, std::string_view attr, std::string_view path, int pack);
// Writes the bytes of a binary attribute unchanged to a file (created or
// replaced); 0 when the attribute is not binary or the file cannot be written.
int QXDOM_LoadFileFromAttr(QXDOM_HANDLE element, std::string_view attr, std::string_view path);

// ---- walking attributes in order -------------------------------------------

QXDOM_HANDLE QXDOM_GetFirstAttrHandle(QXDOM_HANDLE element);
QXDOM_HANDLE QXDOM_GetNextAttrHandle(QXDOM_HANDLE attrHandle);
std::string QXDOM_GetAttrNameByHandle(QXDOM_HANDLE attrHandle);
int QXDOM_GetAttrKindByHandle(QXDOM_HANDLE attrHandle);
int QXDOM_GetIntByHandle(QXDOM_HANDLE attrHandle);
double QXDOM_GetDoubleByHandle(QXDOM_HANDLE attrHandle);
std::string QXDOM_GetStringByHandle(QXDOM_HANDLE attrHandle);
std::size_t QXDOM_GetBinDataLengthByHandle(QXDOM_HANDLE attrHandle);
std::size_t QXDOM_GetBinDataByHandle(QXDOM_HANDLE attrHandle, void* buffer, std::size_t capacity);

// ---- fingerprints ----------------------------------------------------------

// MD5 (16 bytes into `digest16`) over the element with its name, attributes
// (names, kinds, values) and whole subtree in order; 1 on success, 0 (digest
// zeroed) for an invalid handle. Equal content gives an equal fingerprint, also
// after a save and re-open.
int QXDOM_GetFingerPrint(QXDOM_HANDLE element, void* digest16);
// The same without the elements below `element` whose name is one of `without`
// (with their subtrees), counted as if they were not there: a tree that holds
// none of them has the fingerprint of QXDOM_GetFingerPrint.
int QXDOM_GetFingerPrintWithout(QXDOM_HANDLE element, const std::vector<std::string>& without,
                                void* digest16);
// MD5 of a file's bytes; 0 (digest zeroed) when the file cannot be read.
int QXDOM_GetFingerPrintOfFile(std::string_view path, void* digest16);
