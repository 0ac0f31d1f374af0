#include "calcdoc/rtf_merge.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "calcdoc/rtf_table.h"
#include "calcdoc/rtf_text.h"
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

}  // namespace

void MergeRtfText(const std::string& templateText, CRtfData& data) {
    std::string text = RtfBlockText(data);
    const Kind kinds[] = {
        {"\\colortbl", {"\\cf", "\\cb"}, &Make<CRtfColorTable>},
        {"\\fonttbl", {"\\f"}, &Make<CRtfFontTable>},
        {"\\stylesheet", {"\\s"}, &Make<CRtfStyleTable>},
    };
    for (const Kind& k : kinds) {
        std::unique_ptr<CRtfTable> doc = k.make(), tpl = k.make();
        int start = -1, end = -1, ts = -1, te = -1;
        doc->ParseTable(text, k.keyword, start, end);
        if (start < 0) continue;
        tpl->ParseTable(templateText, k.keyword, ts, te);
        std::vector<int> oldNumbers, newNumbers;
        for (int j = 0; j < doc->GetCount(); ++j) {
            const std::string key = WithoutUnderscores(doc->GetEntryKeyText(j));
            int at = tpl->FindKey(key);
            if (at < 0) at = tpl->AddEntry(tpl->GetFreeNumber(), doc->GetEntryText(j), key);
            oldNumbers.push_back(doc->GetEntryNumber(j));
            newNumbers.push_back(tpl->GetEntryNumber(at));
        }
        for (const char* w : k.words) text = RenumberReferences(oldNumbers, newNumbers, w, text, start, end);
    }
    const std::size_t gen = text.find("{\\*\\generator");
    if (gen != std::string::npos) text.erase(0, gen);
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

bool MergeRtfFile(const std::string& templatePath, CRtfData& data) {
    std::ifstream in(templatePath, std::ios::binary);
    if (!in) return false;
    std::string tpl((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return false;
    MergeRtfText(tpl, data);
    return true;
}
