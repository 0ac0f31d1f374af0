#include "model/document/kelf_dom.h"

#include "platform/tramo/tramo.h"
#include "platform/ui/message_service.h"

namespace kelf::dom {

void Meldung(std::string_view text) {
    ui::MessageBox(TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", kKlasse, text), "", ui::MsgButtons::Ok);
}

std::string NichtEindeutigText(std::string_view element) {
    return "Kein eindeutiger '" + std::string(element) + "' - Knoten!";
}

QXDOM_HANDLE FindOrAdd(QXDOM_HANDLE parent, std::string_view name) {
    const QXDOM_HANDLE found = QXDOM_FindFirstChild(parent, name);
    return found != 0 ? found : QXDOM_AddChildElement(parent, name);
}

void DeleteAll(QXDOM_HANDLE parent, std::string_view name) {
    for (QXDOM_HANDLE c = QXDOM_FindFirstChild(parent, name); c != 0; c = QXDOM_FindFirstChild(parent, name))
        if (QXDOM_DeleteElement(c) == 0) break;
}

QXDOM_HANDLE FindUnique(QXDOM_HANDLE parent, std::string_view name) {
    const QXDOM_HANDLE first = QXDOM_FindFirstChild(parent, name);
    if (first == 0 || QXDOM_FindNextChild(first, name) != 0) return 0;
    return first;
}

bool IsDuplicate(QXDOM_HANDLE parent, std::string_view name) {
    const QXDOM_HANDLE first = QXDOM_FindFirstChild(parent, name);
    return first != 0 && QXDOM_FindNextChild(first, name) != 0;
}

std::vector<QXDOM_HANDLE> Children(QXDOM_HANDLE parent, std::string_view name) {
    std::vector<QXDOM_HANDLE> out;
    for (QXDOM_HANDLE c = QXDOM_FindFirstChild(parent, name); c != 0; c = QXDOM_FindNextChild(c, name))
        out.push_back(c);
    return out;
}

void SetInt32Array(QXDOM_HANDLE element, std::string_view attr, const std::vector<std::int32_t>& values,
                   int flag) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(values.size() * 4);
    for (const std::int32_t v : values) bytes::PutInt32(bytes, v);
    QXDOM_SetBinData(element, attr, bytes.size(), bytes.data(), flag);
}

void SetDoubleArray(QXDOM_HANDLE element, std::string_view attr, const std::vector<double>& values,
                    int flag) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(values.size() * 8);
    for (const double v : values) bytes::PutDouble(bytes, v);
    QXDOM_SetBinData(element, attr, bytes.size(), bytes.data(), flag);
}

long RecordCount(QXDOM_HANDLE element, std::string_view attr, std::size_t size) {
    const std::size_t length = QXDOM_GetBinDataLength(element, attr);
    if (length % size != 0) {
        Meldung("Die Daten '" + std::string(attr) + "' sind beschädigt (" + std::to_string(length) +
                " Bytes sind kein Vielfaches von " + std::to_string(size) + ") und werden nicht gelesen.");
        return -1;
    }
    return static_cast<long>(length / size);
}

std::vector<std::int32_t> GetInt32Array(QXDOM_HANDLE element, std::string_view attr) {
    std::vector<std::int32_t> out;
    const long n = RecordCount(element, attr, 4);
    if (n <= 0) return out;
    const std::vector<std::uint8_t> bytes = QXDOM_GetBinDataVector(element, attr);
    for (long i = 0; i < n; ++i) out.push_back(bytes::GetInt32(bytes.data() + 4 * i));
    return out;
}

std::vector<double> GetDoubleArray(QXDOM_HANDLE element, std::string_view attr) {
    std::vector<double> out;
    const long n = RecordCount(element, attr, 8);
    if (n <= 0) return out;
    const std::vector<std::uint8_t> bytes = QXDOM_GetBinDataVector(element, attr);
    for (long i = 0; i < n; ++i) out.push_back(bytes::GetDouble(bytes.data() + 8 * i));
    return out;
}

}  // namespace kelf::dom
