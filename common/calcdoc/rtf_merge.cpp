#include "common/calcdoc/rtf_merge.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "common/calcdoc/rtf_table.h"
#include "common/calcdoc/rtf_text.h"
#include "platform/tramo/tramo.h"

namespace {

struct Kind {
    const char* keyword;
    std::vector<const char*> words;
    std::unique_ptr<CRtfTable> (*make)();
};

template <class T>
std::unique_ptr<CRtfTable> Make() {
    return std::make_unique<T>();
}

std::string WithoutUnderscores(const std::string& key) {
    std::string k;
    for (char c : key)
        if (c != '_') k += c;
    return k;
}

// The end of the group opened at `open` ('{'), or npos when it never closes.
std::size_t GroupEnd(const std::string& text, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == '\\') {
            ++i;  // an escaped brace or backslash is text
        } else if (text[i] == '{') {
            ++depth;
        } else if (text[i] == '}' && --depth == 0) {
            return i + 1;
        }
    }
    return std::string::npos;
}

bool IsHeaderGroup(const std::string& text, std::size_t open) {
    for (const char* head : {"{\\fonttbl", "{\\colortbl", "{\\stylesheet", "{\\info", "{\\*\\"})
        if (text.compare(open, std::char_traits<char>::length(head), head) == 0) return true;
    return false;
}

// Where the body of a whole RTF text begins: after its "{\rtf1", the document
// words that follow it and its header groups. A writer that leaves no
// generator group still writes a header; keeping it, less the closing brace,
// would leave the fragment with one group open, and the report refuses that.
// npos when the text is not a whole RTF text.
std::size_t BodyStart(const std::string& text) {
    const std::size_t rtf = text.find_first_not_of(" \t\r\n");
    if (rtf == std::string::npos || text.compare(rtf, 5, "{\\rtf") != 0) return std::string::npos;
    std::size_t i = rtf + 1, body = std::string::npos;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '{') {
            if (!IsHeaderGroup(text, i)) break;
            const std::size_t end = GroupEnd(text, i);
            if (end == std::string::npos) break;
            i = body = end;
        } else if (c == '\\' && i + 1 < text.size() &&
                   std::isalpha(static_cast<unsigned char>(text[i + 1]))) {
            // A control word, its number and its delimiting space.
            ++i;
            while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]))) ++i;
            if (i < text.size() && text[i] == '-') ++i;
            while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
            if (i < text.size() && text[i] == ' ') ++i;
            // Words before a header table are document settings and go with
            // it; those after the last table format the body and stay.
            if (body == std::string::npos) body = i;
        } else if (c == '\r' || c == '\n') {
            ++i;  // line breaks between header parts are no text
        } else {
            break;
        }
    }
    return body == std::string::npos ? i : body;
}

}  // namespace

void MergeRtfText(const std::string& templateText, CRtfData& data, std::string* headerTables) {
    std::string text = RtfBlockText(data);
    const Kind kinds[] = {
        {"\\colortbl", {"\\cf", "\\cb"}, &Make<CRtfColorTable>},
        {"\\fonttbl", {"\\f"}, &Make<CRtfFontTable>},
        {"\\stylesheet", {"\\s"}, &Make<CRtfStyleTable>},
    };
    if (headerTables) headerTables->clear();
    for (const Kind& k : kinds) {
        std::unique_ptr<CRtfTable> doc = k.make(), tpl = k.make();
        int start = -1, end = -1, ts = -1, te = -1;
        doc->ParseTable(text, k.keyword, start, end);
        tpl->ParseTable(templateText, k.keyword, ts, te);
        // The header of the printout: the template's table and what the document adds to it.
        const auto keepTable = [&] {
            if (headerTables == nullptr || (ts < 0 && tpl->GetCount() == 0)) return;
            std::string table;
            tpl->GetTableText(table);
            *headerTables += "{" + table;
        };
        if (start < 0) {
            keepTable();
            continue;
        }
        std::vector<int> oldNumbers, newNumbers;
        for (int j = 0; j < doc->GetCount(); ++j) {
            const std::string key = WithoutUnderscores(doc->GetEntryKeyText(j));
            int at = tpl->FindKey(key);
            if (at < 0) at = tpl->AddEntry(tpl->GetFreeNumber(), doc->GetEntryText(j), key);
            oldNumbers.push_back(doc->GetEntryNumber(j));
            newNumbers.push_back(tpl->GetEntryNumber(at));
        }
        for (const char* w : k.words) text = RenumberReferences(oldNumbers, newNumbers, w, text, start, end);
        keepTable();
    }
    const std::size_t gen = text.find("{\\*\\generator");
    if (gen != std::string::npos) {
        text.erase(0, gen);
    } else if (const std::size_t body = BodyStart(text); body != std::string::npos) {
        text.erase(0, body);
    }
    RtfReplaceAll(text, "\\viewkind4", "\\viewkind1");
    RtfReplaceAll(text, TRAMO_Translate("Vomo Eingabe", "morv_i_Wemo", "RichEditCtrl", "[Seitenumbruch]"),
                  "\\page ");
    RtfReplaceAll(text, "\\ulwave ", "");
    RtfReplaceAll(text, "\\ulwave", "");
    RtfReplaceAll(text, "/*", "\\v ");
    RtfReplaceAll(text, "*/", "\\v0 ");
    RtfReplaceAll(text, "\\trowd", "\\trowd\\trkeep");
    const std::size_t last = text.rfind('}');
    if (last != std::string::npos) text.erase(last, 1);
    SetRtfBlockText(data, text);
}

bool MergeRtfFile(const std::string& templatePath, CRtfData& data, std::string* headerTables) {
    std::ifstream in(templatePath, std::ios::binary);
    if (!in) return false;
    std::string tpl((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return false;
    MergeRtfText(tpl, data, headerTables);
    return true;
}
