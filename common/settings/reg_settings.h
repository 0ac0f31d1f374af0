#pragma once
// Per-user settings of the host environment that every module shares, and the
// generic helpers through which every part keeps its own values.
//
// The settings live in the current user's hive of the registry layer under
// "software\Vomo\Pavex" (project folder, user, design code) and the suite key
// "software\Vomo\Morv2005" (window layout, recent projects, display flags); the
// viewer program, the customer lines and the report template live in the report
// settings store (report_settings.h). A missing key or value, or a value of
// another kind than expected, leaves the default of the member.
//
// The generic helpers keep every value as a text value under base key + "\" +
// subkey (an empty subkey names the base key itself). Numbers are written in the
// C locale: WriteLong as "%ld", WriteDouble with six significant digits ("%lg").
// ReadLong and ReadDouble read a number value (written by hand) as well as a text.
//
// Developer mode: the environment variable DUDIRIVA switches on the developer
// logs of the load take-over when it holds the developer account name, the text
// value "developerUser" under the suite key (default kDefaultDeveloperUser),
// compared in upper case and capitalised. The logs go to the folder of the text
// value "developerLogDir" under the suite key (default: the folder "logs" of the
// configuration folder), never beside project files.
//
// Paths read from the registry or the report settings may carry backslashes
// (written on Windows); they are converted to "/" when read.
//
// Nothing here shows a message: a value that cannot be stored gives the text that
// tells the user so, "Fehler beim Anlegen des Registry-Schlüssels '<value>' in
// '<key>'", for the caller to show (a box without caption or sign).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/util/process_util.h"

namespace settings {

inline constexpr const char* kPavexKey = "software\\Vomo\\Pavex";
inline constexpr const char* kSuiteKey = "software\\Vomo\\Morv2005";
inline constexpr double kDefaultProgVersion = 2.42;
inline constexpr std::int32_t kDefaultMainSplitterPos = 200;
inline constexpr std::int32_t kDefaultLeftSplitterPos = 540;
inline constexpr std::int32_t kDefaultLeftTopSplitterPos = 210;
inline constexpr std::int32_t kDefaultDispFlags = 127;
inline constexpr std::int32_t kDefaultPosListCol = 31;
inline constexpr const char* kDefaultDeveloperUser = "KELFDEV";

class CRegSettings {
public:
    // Loads every member; writes progress markers to the start-up log.
    CRegSettings();
    virtual ~CRegSettings();
    CRegSettings(const CRegSettings&) = default;
    CRegSettings& operator=(const CRegSettings&) = default;

    // Writes the members back; true when every value was stored. When the display value
    // of the suite key cannot be stored, `failure` (when given) receives the text for the user.
    bool Save(std::string* failure = nullptr);

    std::string GetLister() const { return lister; }
    std::string GetVorlage() const { return vorlage; }
    std::string GetDefaultNorm() const { return defaultNorm; }

    // Generic helpers (base key + "\" + subkey, or otherBase when not null). A write returns
    // the text for the user when the value could not be stored, else an empty text.
    std::string WriteString(std::string_view subkey, std::string_view valueName, std::string_view text,
                            const char* otherBase = nullptr) const;
    std::string WriteLong(std::string_view subkey, std::string_view valueName, std::int32_t value) const;
    std::string WriteDouble(std::string_view subkey, std::string_view valueName, double value) const;
    void ReadString(std::string_view subkey, std::string_view valueName, std::string* out,
                    std::string_view def, const char* otherBase = nullptr) const;
    void ReadLong(std::string_view subkey, std::string_view valueName, std::int32_t* out,
                  std::int32_t def) const;
    void ReadDouble(std::string_view subkey, std::string_view valueName, double* out, double def) const;
    // A value for this process only: every read of it (through any settings object) gives `value`
    // in place of the stored one until the process ends; nothing is written, so a run-time switch
    // neither outlives its run (a killed one too) nor meets another process on the stored settings.
    void SetRunLong(std::string_view subkey, std::string_view valueName, std::int32_t value) const;
    // The value set for this process with SetRunLong; false (and `out` untouched) when none was set.
    bool ReadRunLong(std::string_view subkey, std::string_view valueName, std::int32_t* out) const;

    // Replaces the first registry reference "[$…]" of `text` by the text value it
    // names ("[$HLM\key\value]" in the machine hive, "[$HCU\key\value]" or no
    // prefix in the user hive); empty when the value is missing.
    static void ResolveRegistryRefs(std::string& text);

    // The developer account name matches $DUDIRIVA.
    bool IsDeveloperUser() const;
    // The developer log folder, created (owner only) when missing; "" when it cannot be made.
    std::string DeveloperLogFolder() const;

    // Members, in the order of the settings they mirror.
    std::string projectDir;
    std::string baseKey = kSuiteKey;  // public: pointed elsewhere for one read by the output settings
    std::string lister;
    std::string vorlage;
    std::array<std::string, 5> customer;
    std::string lastProject;
    std::string userName = "unbekannt";
    std::string userMaterialFile = "user.material.dat";
    std::string defaultNorm = "DIN";
    std::vector<std::string> projectLRU;
    std::int32_t mainWinRectX1 = 0;
    std::int32_t mainWinRectY1 = 0;
    std::int32_t mainWinRectX2 = 0;
    std::int32_t mainWinRectY2 = 0;
    std::int32_t mainSplitterPos = kDefaultMainSplitterPos;
    std::int32_t leftSplitterPos = kDefaultLeftSplitterPos;
    std::int32_t leftTopSplitterPos = kDefaultLeftTopSplitterPos;
    std::int32_t dispFlags = kDefaultDispFlags;
    std::int32_t animFlag = 0;
    std::int32_t posListCol = kDefaultPosListCol;
    std::int32_t createPosWithVText = 0;
    bool changed = false;
    bool showInfoScreen = true;
    double progVersion = kDefaultProgVersion;
    std::string developerUser = kDefaultDeveloperUser;
    std::string developerLogDir;

private:
    std::string KeyPath(std::string_view subkey, const char* otherBase) const;
    void Load();

    std::string logFile_;
};

// The settings object of the library, built on first use.
CRegSettings& theRegSettings();

// Whether the developer logs are on (the settings object's IsDeveloperUser).
bool IsDeveloperUser();

// Starts the viewer program of the settings with the file (see OpenInViewerWith).
util::StartResult OpenInViewer(const std::string& path);

}  // namespace settings
