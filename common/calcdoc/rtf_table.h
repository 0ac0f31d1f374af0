#pragma once
// The header tables of an RTF text (colours, fonts, styles): their entries as
// written, a comparison key per entry (a repeated key finds the entry that
// named it first) and the number each entry declares. Used to find fonts by
// name and to merge a document into a report template's numbering.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/calcdoc/rtf_data.h"

class CRtfTable {
public:
    virtual ~CRtfTable() = default;

    // The table as RTF: keyword, entries, closing brace.
    virtual void GetTableText(std::string& out) const = 0;
    // The number a new entry gets.
    virtual int GetFreeNumber() const = 0;
    // Moves `pos` past the entry that starts there; true when another follows.
    virtual bool FindEntryEnd(const std::string& text, std::size_t& pos) const = 0;
    // The number an entry at `position` with `entry` text declares.
    virtual int GetEntryIndex(int position, const std::string& entry) const = 0;
    virtual std::string GetEntryKey(const std::string& entry) const = 0;
    // Renumbers entry `position` to `number` (in its text where it declares it).
    virtual void SetEntryIndex(int position, int number) = 0;

    // Reads the table that follows `keyword` in `text`; start/end are the
    // keyword's position and where the entries end, -1 when the text has no
    // such table.
    void ParseTable(const std::string& text, const std::string& keyword, int& start, int& end);
    int AddEntry(int number, std::string text, std::string key);
    int FindKey(const std::string& key) const;
    int GetCount() const { return static_cast<int>(texts_.size()); }
    int GetEntryNumber(int i) const { return numbers_[static_cast<std::size_t>(i)]; }
    const std::string& GetEntryText(int i) const { return texts_[static_cast<std::size_t>(i)]; }
    const std::string& GetEntryKeyText(int i) const { return keys_[static_cast<std::size_t>(i)]; }

protected:
    std::vector<std::string> texts_;
    std::vector<std::string> keys_;
    std::vector<int> numbers_;
    std::set<int> used_;
    std::map<std::string, int> keyMap_;
};

class CRtfColorTable : public CRtfTable {
public:
    void GetTableText(std::string& out) const override;
    int GetFreeNumber() const override { return GetCount(); }
    bool FindEntryEnd(const std::string& text, std::size_t& pos) const override;
    int GetEntryIndex(int position, const std::string&) const override { return position; }
    std::string GetEntryKey(const std::string& entry) const override;
    void SetEntryIndex(int, int) override {}
};

// Fonts and styles: entries are brace groups declaring "\f<n>" / "\s<n>".
class CRtfGroupTable : public CRtfTable {
public:
    explicit CRtfGroupTable(std::string word, std::string keyword, int firstNumber)
        : word_(std::move(word)), keyword_(std::move(keyword)), first_(firstNumber) {}
    void GetTableText(std::string& out) const override;
    int GetFreeNumber() const override;
    bool FindEntryEnd(const std::string& text, std::size_t& pos) const override;
    int GetEntryIndex(int position, const std::string& entry) const override;
    void SetEntryIndex(int position, int number) override;

protected:
    std::string NameKey(const std::string& entry) const;

private:
    std::string word_;     // "\f" or "\s"
    std::string keyword_;  // "\fonttbl" or "\stylesheet"
    int first_;
    mutable int freeFrom_ = 0;  // no number below it is free
};

class CRtfFontTable : public CRtfGroupTable {
public:
    CRtfFontTable() : CRtfGroupTable("\\f", "\\fonttbl", 0) {}
    std::string GetEntryKey(const std::string& entry) const override { return NameKey(entry); }
};

class CRtfStyleTable : public CRtfGroupTable {
public:
    CRtfStyleTable() : CRtfGroupTable("\\s", "\\stylesheet", 1) {}
    std::string GetEntryKey(const std::string& entry) const override;
};

// Rewrites every reference `word` followed by digits outside [from, to] (the
// table's own range; -1 for none) from old[k] to fresh[k] (the last equal old
// number wins). All digits of a reference are read.
std::string RenumberReferences(const std::vector<int>& old, const std::vector<int>& fresh,
                               const std::string& word, const std::string& text, int from, int to);
