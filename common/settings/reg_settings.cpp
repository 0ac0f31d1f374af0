/*
 * Loads the user's settings into the members of CRegSettings, writes them back, and offers keyed
 * read and write helpers over the registry layer. Load sets presets first and then overlays what
 * the registry, the report settings store and the program-info document supply, so a failed read
 * keeps the preset. The generic reads ask a process-wide table of run values before the stored
 * ones. That table is shared by all settings objects and guarded by its own mutex. Writes go out
 * through Save or the Write helpers; the destructor calls Save only while the changed flag is set.
 */
#include "common/settings/reg_settings.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>
#include <utility>

#include "common/settings/report_settings.h"
#include "common/settings/report_template.h"
#include "common/settings/startup_log.h"
#include "foundation/util/file_util.h"
#include "foundation/util/program_folders.h"
#include "foundation/util/shell_documents.h"
#include "platform/qxdom/qxdom.h"
#include "platform/registry/registry.h"
#include "platform/tramo/tramo.h"

namespace settings {

namespace fs = std::filesystem;

namespace {

// The values set for this run only (SetRunLong), by key path and value name.
struct RunValues {
    // Held by ReadValue, SetRunLong and ReadRunLong while they touch the table; a new access has
    // to take it too.
    std::mutex mutex;
    std::map<std::pair<std::string, std::string>, std::string, std::less<>> values;
};

// Built on the first call and shared by the whole process. Since the table is not part of any
// settings object, const methods can fill it and copies of the settings see the same run values.
RunValues& TheRunValues() {
    static RunValues v;
    return v;
}

// Tells ReadValue whether a stored number counts as a hit. ReadString stays with TextOnly, so a
// number value under its name gives the caller's default.
enum class Kinds { TextOnly, TextOrNumber };

// The value of this run, else the stored one; false when neither exists. A number read as a number
// (ReadLong, ReadDouble) may be stored as a number value as well: written by hand, the settings file
// holds numbers as the settings' own numbers are held, and such a value is not passed over.
bool ReadValue(const std::string& key, std::string_view valueName, std::string& value,
               Kinds kinds = Kinds::TextOnly) {
    {
        // The inner block limits the lock to the table lookup; the registry is read after it is
        // released.
        RunValues& run = TheRunValues();
        const std::lock_guard lock(run.mutex);
        if (const auto it = run.values.find(std::pair(key, std::string(valueName))); it != run.values.end()) {
            value = it->second;
            return true;
        }
    }
    // The text form is tried first, and the number form only when the value exists in another
    // kind. A stored number 5 comes back as the text "5", so ParseLong and ParseDouble handle both
    // forms alike.
    const registry::Status text = registry::ReadText(key, valueName, value);
    if (text == registry::Status::Ok) return true;
    std::int32_t number = 0;
    if (text != registry::Status::WrongKind || kinds != Kinds::TextOrNumber ||
        registry::ReadNumber(key, valueName, number) != registry::Status::Ok)
        return false;
    value = std::to_string(number);
    return true;
}

// Presets for customer[0] to customer[4], in this order; Load copies them before the report
// settings are asked.
constexpr const char* kCustomerDefaults[5] = {
    "Ingenieurbüro Mustermann", "Musterstraße 1",   "12345 Musterstadt",
    "Tel. 01234 567890",        "info@example.com",
};

// Compares against a fixed set, so the result depends neither on the locale nor on the sign of
// char, as std::isspace would.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The plus is dropped only when something other than a second sign follows: "+5" becomes "5",
// while "+-5" and a lone "+" stay as they are and then fail in from_chars.
std::string_view SkipSpaceAndPlus(std::string_view text, bool allowPlus) {
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i])) ++i;
    text.remove_prefix(i);
    // from_chars takes a minus but no plus sign; "%ld" and "%lg" take both.
    if (allowPlus && !text.empty() && text.front() == '+' && text.size() > 1 && text[1] != '-' &&
        text[1] != '+')
        text.remove_prefix(1);
    return text;
}

// "%ld": leading blanks, a sign and the leading digits; false when there are none
// or the number does not fit 32 bits.
bool ParseLong(std::string_view text, std::int32_t& value) {
    text = SkipSpaceAndPlus(text, true);
    // Parsed into a local so that `value` keeps the caller's default on failure. Trailing text is
    // ignored: " +12abc" gives 12, while "abc" and "3000000000" return false.
    std::int32_t parsed = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (ec != std::errc()) return false;
    value = parsed;
    return true;
}

// "%lg": leading blanks, then the longest number.
bool ParseDouble(std::string_view text, double& value) {
    text = SkipSpaceAndPlus(text, true);
    // from_chars expects a decimal point whatever the locale: "2.5 m" gives 2.5, but "2,5" stops
    // at the comma and gives 2.
    double parsed = 0.0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (ec != std::errc()) return false;
    value = parsed;
    return true;
}

std::string FormatLong(std::int32_t value) {
    return std::to_string(value);
}

// Six significant digits, so a stored double may come back rounded: 3.14159265 is written as
// "3.14159" and 1234567 as "1.23457e+06".
std::string FormatDouble(double value) {
    char buffer[64];
    const auto [ptr, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    return ec == std::errc() ? std::string(buffer, ptr) : std::string("0");
}

// Replaces each "%s" of a (translated) format in turn; never a printf of a
// text that a catalogue may have changed.
std::string FillFormat(std::string format, std::initializer_list<std::string_view> args) {
    std::size_t from = 0;
    for (std::string_view arg : args) {
        const std::size_t at = format.find("%s", from);
        if (at == std::string::npos) break;
        format.replace(at, 2, arg);
        // The search goes on behind the inserted text, so a "%s" inside an argument is not filled.
        // With "'%s' in '%s'" and the arguments "a%s" and "k" the result is "'a%s' in 'k'".
        // Surplus arguments are dropped and surplus placeholders stay.
        from = at + arg.size();
    }
    return format;
}

// The member is assigned only after a successful read, so it must hold its default before the
// call. A stored empty text is a success and replaces that default.
void ReadTextInto(const char* key, const char* name, std::string& member, bool isPath = false) {
    std::string value;
    if (registry::ReadText(key, name, value) == registry::Status::Ok)
        member = isPath ? util::ToNativePath(value) : value;
}

// Accepts number values only, unlike ReadLong: a text of digits under the same name leaves the
// member unchanged.
void ReadNumberInto(const char* key, const char* name, std::int32_t& member) {
    std::int32_t value = 0;
    if (registry::ReadNumber(key, name, value) == registry::Status::Ok) member = value;
}

// `key` is the bare name; the "gets/" prefix added here is the counterpart of the "sets/" used by
// Save.
void ReportInto(const char* key, std::string& member) {
    // The store leaves the preset default when it has nothing.
    std::string value = member;
    if (ReportSetting(std::string("gets/") + key, value)) member = util::ToNativePath(value);
}

// An unset and an empty HOME both lead to the root folder.
std::string DefaultProjectDir() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    return "/";
}

}  // namespace

CRegSettings::CRegSettings() {
    Load();
}

// The flag is copied along with the other members, so a copy taken from a changed object stores
// its own members when it is destroyed.
CRegSettings::~CRegSettings() {
    // Nobody is left to be told at the end of the run: what could not be stored goes to the log.
    std::string failure;
    if (changed && !Save(&failure) && !failure.empty()) WriteStartupLog(logFile_, failure);
}

void CRegSettings::Load() {
    baseKey = kSuiteKey;
    // Has to come before the first marker; the destructor uses the same path later.
    logFile_ = StartupLogPath();
    WriteStartupLog(logFile_, "CRegSettings():29");

    projectDir = DefaultProjectDir();
    lastProject.clear();
    userName = "unbekannt";
    userMaterialFile = "user.material.dat";
    defaultNorm = "DIN";
    lister = util::GetProgramExeDir() + "/plumo";
    for (std::size_t i = 0; i < customer.size(); ++i) customer[i] = kCustomerDefaults[i];
    dispFlags = kDefaultDispFlags;
    posListCol = kDefaultPosListCol;
    createPosWithVText = 0;
    changed = false;
    mainSplitterPos = kDefaultMainSplitterPos;
    leftSplitterPos = kDefaultLeftSplitterPos;
    leftTopSplitterPos = kDefaultLeftTopSplitterPos;
    showInfoScreen = true;
    WriteStartupLog(logFile_, "CRegSettings():50");

    // Every write rewrites the settings file: keys and values that are there already are left alone.
    if (!registry::KeyExists(kPavexKey)) registry::CreateKey(kPavexKey);
    ReadTextInto(kPavexKey, "ProjectDir", projectDir, true);
    ReadTextInto(kPavexKey, "LastProject2005", lastProject, true);
    ReadTextInto(kPavexKey, "Name", userName);
    ReadTextInto(kPavexKey, "usermatdoc", userMaterialFile);
    ReadTextInto(kPavexKey, "defaultNorm", defaultNorm);
    ReadNumberInto(kPavexKey, "CreatePosWithVText", createPosWithVText);
    // Catches a stored empty text, which ReadTextInto has just put in place of the preset.
    if (defaultNorm.empty()) defaultNorm = "DIN";
    WriteStartupLog(logFile_, "CRegSettings():66");

    if (!registry::KeyExists(baseKey)) registry::CreateKey(baseKey);
    std::vector<std::string> lru;
    // The list is replaced only when the read succeeds, and its order is kept.
    if (registry::ReadTextList(baseKey, "projectLRU", lru) == registry::Status::Ok) {
        projectLRU.clear();
        for (const auto& p : lru) projectLRU.push_back(util::ToNativePath(p));
    }
    ReadNumberInto(baseKey.c_str(), "dispFlags", dispFlags);
    ReadNumberInto(baseKey.c_str(), "mainWinRectX1", mainWinRectX1);
    ReadNumberInto(baseKey.c_str(), "mainWinRectY1", mainWinRectY1);
    ReadNumberInto(baseKey.c_str(), "mainWinRectX2", mainWinRectX2);
    ReadNumberInto(baseKey.c_str(), "mainWinRectY2", mainWinRectY2);
    ReadNumberInto(baseKey.c_str(), "mainSplitterPos", mainSplitterPos);
    ReadNumberInto(baseKey.c_str(), "leftSplitterPos", leftSplitterPos);
    // Read into a local because the result of the read itself matters: a missing value marks the
    // older layout. This must follow the reads of the other two splitters, since that case
    // overrides them. With 300 and 400 stored and no left top value, the positions become 200, 540
    // and 210.
    std::int32_t leftTop = 0;
    if (registry::ReadNumber(baseKey, "leftTopSplitterPos", leftTop) == registry::Status::Ok) {
        leftTopSplitterPos = leftTop;
    } else {
        // Older layouts had no left top splitter: start from the default layout.
        mainSplitterPos = kDefaultMainSplitterPos;
        leftSplitterPos = kDefaultLeftSplitterPos;
        leftTopSplitterPos = kDefaultLeftTopSplitterPos;
        // Compared as text because WriteLong stores text; once "0" is there, further starts cause
        // no write.
        if (registry::GetText(baseKey, "bLeftSplitterVertical", "") != "0")
            WriteLong("", "bLeftSplitterVertical", 0);
    }
    ReadNumberInto(baseKey.c_str(), "animFlag", animFlag);
    ReadNumberInto(baseKey.c_str(), "posListCol", posListCol);
    // Goes through ReadLong because Save stores this flag as the text "1" or "0"; a missing value
    // shows the info screen, and so does any number other than 0.
    std::int32_t showInfo = 1;
    ReadLong("", "bShowInfoScreen", &showInfo, 1);
    showInfoScreen = showInfo != 0;
    ReadString("", "developerUser", &developerUser, kDefaultDeveloperUser);
    ReadString("", "developerLogDir", &developerLogDir, (registry::ConfigFolder() / "logs").string());
    developerLogDir = util::ToNativePath(developerLogDir);
    WriteStartupLog(logFile_, "CRegSettings():86");

    ReportInto("Lister", lister);
    for (std::size_t i = 0; i < customer.size(); ++i)
        ReportInto(("Customer" + std::to_string(i)).c_str(), customer[i]);
    // Printing reads the same setting (report_template.h).
    vorlage = HostDefaultReportTemplate();
    ReportInto("Vorlage", vorlage);
    WriteStartupLog(logFile_, "CRegSettings():121");

    progVersion = kDefaultProgVersion;
    const std::string hostInfo = util::GetProgramRootDir() + "/pi/Quanix.pi";
    // A missing document is the ordinary case of a bare installation: no message.
    if (util::CFileUtil::FileExists(hostInfo)) {
        const QXDOM_HANDLE doc = QXDOM_OpenDoc(hostInfo);
        if (const QXDOM_HANDLE root = QXDOM_GetRootElement(doc))
            progVersion = QXDOM_GetDoubleWithDefault(root, "progVersion", kDefaultProgVersion, 1);
        // Closed whether or not a root element was found; without one the default version set
        // above remains.
        QXDOM_CloseDoc(doc);
    }
}

// Carries on after a failure so that as much as possible is stored, and returns the combined
// result. The flag `changed` is cleared only on full success, so the destructor tries again
// otherwise. The values usermatdoc, developerUser and developerLogDir are read by Load but not
// written here.
bool CRegSettings::Save(std::string* failure) {
    using registry::Status;
    bool ok = true;
    // The write is the argument of the call, so it is carried out even when `ok` is already false.
    auto check = [&ok](Status s) { ok = ok && s == Status::Ok; };
    // A missing key is not created here but counts as a failure; Load is where the keys are made.
    if (registry::KeyExists(kPavexKey)) {
        check(registry::WriteText(kPavexKey, "ProjectDir", projectDir));
        check(registry::WriteText(kPavexKey, "LastProject2005", lastProject));
        check(registry::WriteText(kPavexKey, "Name", userName));
        check(registry::WriteText(kPavexKey, "defaultNorm", defaultNorm));
        check(registry::WriteNumber(kPavexKey, "CreatePosWithVText", createPosWithVText));
    } else {
        ok = false;
    }
    if (registry::KeyExists(baseKey)) {
        check(registry::WriteNumber(baseKey, "dispFlags", dispFlags));
        check(registry::WriteTextList(baseKey, "projectLRU", projectLRU));
        check(registry::WriteNumber(baseKey, "mainWinRectX1", mainWinRectX1));
        check(registry::WriteNumber(baseKey, "mainWinRectY1", mainWinRectY1));
        check(registry::WriteNumber(baseKey, "mainWinRectX2", mainWinRectX2));
        check(registry::WriteNumber(baseKey, "mainWinRectY2", mainWinRectY2));
        check(registry::WriteNumber(baseKey, "mainSplitterPos", mainSplitterPos));
        check(registry::WriteNumber(baseKey, "leftSplitterPos", leftSplitterPos));
        check(registry::WriteNumber(baseKey, "leftTopSplitterPos", leftTopSplitterPos));
        check(registry::WriteNumber(baseKey, "animFlag", animFlag));
        check(registry::WriteNumber(baseKey, "posListCol", posListCol));
        // The one write whose failure yields a text for the user; in other cases `failure` is left
        // untouched.
        if (std::string why = WriteString("", "bShowInfoScreen", showInfoScreen ? "1" : "0"); !why.empty()) {
            ok = false;
            if (failure != nullptr) *failure = std::move(why);
        }
    } else {
        ok = false;
    }
    // ReportSetting can change the string it is given, so it works on a copy and the members stay
    // as they are.
    std::string value = lister;
    // The call stands left of && so that it runs even after an earlier failure.
    ok = ReportSetting("sets/Lister", value) && ok;
    for (std::size_t i = 0; i < customer.size(); ++i) {
        value = customer[i];
        ok = ReportSetting("sets/Customer" + std::to_string(i), value) && ok;
    }
    value = vorlage;
    ok = ReportSetting("sets/Vorlage", value) && ok;
    if (ok) changed = false;
    return ok;
}

// An empty subkey leaves a trailing backslash, as in "software\Vomo\Morv2005\". Run values are
// looked up by exactly this text, so setting and reading them must both go through this method.
// Changing baseKey also changes which run values are found.
std::string CRegSettings::KeyPath(std::string_view subkey, const char* otherBase) const {
    std::string path = otherBase ? std::string(otherBase) : baseKey;
    path += '\\';
    path += subkey;
    return path;
}

// Changes only the stored value. If SetRunLong has set the same name, reads in this process go on
// giving the run value.
std::string CRegSettings::WriteString(std::string_view subkey, std::string_view valueName,
                                      std::string_view text, const char* otherBase) const {
    const std::string key = KeyPath(subkey, otherBase);
    if (registry::WriteText(key, valueName, text) == registry::Status::Ok) return {};
    const std::string format = TRAMO_Translate("Vomo Eingabe", "morv_i_common", "RegSettings",
                                               "Fehler beim Anlegen des Registry-Schlüssels '%s' in '%s'");
    return FillFormat(format, {valueName, key});
}

// Stores text, whereas Save stores numbers such as dispFlags with WriteNumber. Values written here
// are meant for ReadLong; ReadNumberInto would not take them.
std::string CRegSettings::WriteLong(std::string_view subkey, std::string_view valueName,
                                    std::int32_t value) const {
    return WriteString(subkey, valueName, FormatLong(value));
}

std::string CRegSettings::WriteDouble(std::string_view subkey, std::string_view valueName,
                                      double value) const {
    return WriteString(subkey, valueName, FormatDouble(value));
}

// The default is copied into a new string before it is assigned, so `def` may refer to the text of
// `*out` itself.
void CRegSettings::ReadString(std::string_view subkey, std::string_view valueName, std::string* out,
                              std::string_view def, const char* otherBase) const {
    if (!out) return;
    *out = std::string(def);
    std::string value;
    if (ReadValue(KeyPath(subkey, otherBase), valueName, value)) *out = value;
}

// The default is set first and ParseLong changes `*out` only on success, so an unreadable or too
// large text also ends in `def`.
void CRegSettings::ReadLong(std::string_view subkey, std::string_view valueName, std::int32_t* out,
                            std::int32_t def) const {
    if (!out) return;
    *out = def;
    std::string value;
    if (ReadValue(KeyPath(subkey, nullptr), valueName, value, Kinds::TextOrNumber)) ParseLong(value, *out);
}

// Kept as text so that ReadValue can return it just like a stored value. A second call with the
// same name replaces the first.
void CRegSettings::SetRunLong(std::string_view subkey, std::string_view valueName, std::int32_t value) const {
    RunValues& run = TheRunValues();
    const std::lock_guard lock(run.mutex);
    run.values[std::pair(KeyPath(subkey, nullptr), std::string(valueName))] = FormatLong(value);
}

bool CRegSettings::ReadRunLong(std::string_view subkey, std::string_view valueName, std::int32_t* out) const {
    RunValues& run = TheRunValues();
    const std::lock_guard lock(run.mutex);
    const auto it = run.values.find(std::pair(KeyPath(subkey, nullptr), std::string(valueName)));
    // A null `out` merely asks whether a run value exists.
    if (it == run.values.end() || out == nullptr) return it != run.values.end();
    // The result needs no check, since the text was made by FormatLong and always fits.
    ParseLong(it->second, *out);
    return true;
}

void CRegSettings::ReadDouble(std::string_view subkey, std::string_view valueName, double* out,
                              double def) const {
    if (!out) return;
    *out = def;
    std::string value;
    if (ReadValue(KeyPath(subkey, nullptr), valueName, value, Kinds::TextOrNumber)) ParseDouble(value, *out);
}

// Works with an empty marker. In "[$HLM\soft\Dir]/bin" the inner text is cut out, leaving
// "[$]/bin"; the value Dir is read from the key "soft" in the machine hive, and if it holds "/opt"
// the result is "/opt/bin". A repeated identical reference is replaced along with the first.
void CRegSettings::ResolveRegistryRefs(std::string& text) {
    const std::size_t open = text.find("[$");
    if (open == std::string::npos) return;
    const std::size_t close = text.find(']', open + 2);
    if (close == std::string::npos) return;  // no reference, only a stray "[$"
    std::string inner = text.substr(open + 2, close - open - 2);
    // An empty search text would match at the same place again and again, and the erase loop below
    // would not end.
    if (inner.empty()) return;

    for (std::size_t at = text.find(inner); at != std::string::npos; at = text.find(inner, at))
        text.erase(at, inner.size());

    // The hive has to be chosen before the prefixes are removed from `inner`.
    const registry::Hive hive =
        inner.find("HLM\\") != std::string::npos ? registry::Hive::LocalMachine : registry::Hive::CurrentUser;
    for (const char* prefix : {"HLM\\", "HCU\\"})
        for (std::size_t at = inner.find(prefix); at != std::string::npos; at = inner.find(prefix, at))
            inner.erase(at, 4);
    // The part behind the last backslash is the value name; without a backslash the whole text is,
    // and the key path is empty.
    const std::size_t lastSlash = inner.rfind('\\');
    const std::string keyPath = lastSlash == std::string::npos ? std::string() : inner.substr(0, lastSlash);
    const std::string valueName = lastSlash == std::string::npos ? inner : inner.substr(lastSlash + 1);
    std::string value;
    if (registry::ReadText(keyPath, valueName, value, hive) != registry::Status::Ok) value.clear();

    // Continues behind the inserted value, so a value that itself contains "[$]" is not expanded
    // again.
    for (std::size_t at = text.find("[$]"); at != std::string::npos; at = text.find("[$]", at + value.size()))
        text.replace(at, 3, value);
}

// Two spellings match: for "KELFDEV" these are "KELFDEV" and "Kelfdev", but not "kelfdev". Only
// the letters a to z and A to Z are converted; other bytes are compared unchanged.
bool CRegSettings::IsDeveloperUser() const {
    const char* env = std::getenv("DUDIRIVA");
    if (!env || !*env || developerUser.empty()) return false;
    std::string upper = developerUser;
    std::string capitalised = developerUser;
    for (std::size_t i = 0; i < upper.size(); ++i) {
        const char c = upper[i];
        upper[i] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
        capitalised[i] = i == 0 ? upper[i] : ((c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c);
    }
    return env == upper || env == capitalised;
}

// The file system calls report through `ec` instead of throwing. Permissions are set only on a
// folder that was missing, so an existing one keeps its own; parent folders created on the way are
// not restricted.
std::string CRegSettings::DeveloperLogFolder() const {
    if (developerLogDir.empty()) return {};
    std::error_code ec;
    if (!fs::is_directory(developerLogDir, ec)) {
        fs::create_directories(developerLogDir, ec);
        // Debugging logs may hold project data: readable by their owner only.
        fs::permissions(developerLogDir, fs::perms::owner_all, ec);
    }
    // This second test decides the result, because `ec` is overwritten by each call above.
    if (!fs::is_directory(developerLogDir, ec)) return {};
    return developerLogDir;
}

// Destroyed at the normal end of the process, which is when pending changes are saved.
CRegSettings& theRegSettings() {
    static CRegSettings instance;
    return instance;
}

bool IsDeveloperUser() {
    return theRegSettings().IsDeveloperUser();
}

// Uses the viewer of the shared settings object; a different `lister` in a copy has no effect
// here.
util::StartResult OpenInViewer(const std::string& path) {
    return util::OpenInViewerWith(theRegSettings().GetLister(), path);
}

}  // namespace settings
