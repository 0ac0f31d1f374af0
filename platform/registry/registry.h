#pragma once
// Per-user settings store in place of the current user's registry.
//
// A hive is a tree of keys addressed by backslash paths ("software\Vomo\Morv2005");
// each key holds named values of three kinds: text (UTF-8), number (32-bit signed)
// and text list. Key paths and value names are compared without regard to ASCII
// letter case ("Morv2005" and "morv2005" are one key); a key keeps the spelling it
// was created with. Leading, trailing and doubled backslashes are ignored, so
// "a\b", "\a\b\" and "a\\b" name one key, and an empty path names the hive's top.
//
// The user hive lives in the file "registry-user.xml" of the configuration folder:
// $KELF_CONFIG_HOME, else $XDG_CONFIG_HOME/vomo, else $HOME/.config/vomo. The
// machine hive (read by registry references that name the local machine) is
// "registry-machine.xml" in the same folder. Every write goes to the file at once
// (atomic replace under a lock file), and every read sees what other processes
// wrote, so values survive a restart of the process.
//
// Failures are values: a missing or read-only folder or a damaged file gives
// Status::StorageError with a text in LastError(); nothing throws and nothing
// shows a message (callers decide).

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace registry {

enum class Hive { CurrentUser, LocalMachine };

enum class Status {
    Ok,
    NotFound,      // key or value missing
    WrongKind,     // value present with another kind
    StorageError,  // folder or file cannot be read or written, or the file is damaged
};

enum class ValueKind { None, Text, Number, TextList };

// Configuration folder and hive file (no file system access).
std::filesystem::path ConfigFolder();
std::filesystem::path HiveFile(Hive hive);

// Keys.
bool KeyExists(std::string_view keyPath, Hive hive = Hive::CurrentUser);
// Creates the key and any missing parents; Ok when it exists afterwards.
Status CreateKey(std::string_view keyPath, Hive hive = Hive::CurrentUser);
// Removes the key with its subkeys and values.
Status DeleteKey(std::string_view keyPath, Hive hive = Hive::CurrentUser);
// Names of the direct subkeys and of the values of a key, in creation order.
std::vector<std::string> SubKeyNames(std::string_view keyPath, Hive hive = Hive::CurrentUser);
std::vector<std::string> ValueNames(std::string_view keyPath, Hive hive = Hive::CurrentUser);

// Values: reads with status (the output is untouched unless Ok).
ValueKind GetValueKind(std::string_view keyPath, std::string_view name, Hive hive = Hive::CurrentUser);
Status ReadText(std::string_view keyPath, std::string_view name, std::string& out,
                Hive hive = Hive::CurrentUser);
Status ReadNumber(std::string_view keyPath, std::string_view name, std::int32_t& out,
                  Hive hive = Hive::CurrentUser);
Status ReadTextList(std::string_view keyPath, std::string_view name, std::vector<std::string>& out,
                    Hive hive = Hive::CurrentUser);

// Values: reads with a default (missing, wrong kind or unreadable give `def`).
std::string GetText(std::string_view keyPath, std::string_view name, std::string_view def,
                    Hive hive = Hive::CurrentUser);
std::int32_t GetNumber(std::string_view keyPath, std::string_view name, std::int32_t def,
                       Hive hive = Hive::CurrentUser);
std::vector<std::string> GetTextList(std::string_view keyPath, std::string_view name,
                                     const std::vector<std::string>& def, Hive hive = Hive::CurrentUser);

// Writes create the key when missing and replace a value of any kind.
Status WriteText(std::string_view keyPath, std::string_view name, std::string_view value,
                 Hive hive = Hive::CurrentUser);
Status WriteNumber(std::string_view keyPath, std::string_view name, std::int32_t value,
                   Hive hive = Hive::CurrentUser);
Status WriteTextList(std::string_view keyPath, std::string_view name, const std::vector<std::string>& value,
                     Hive hive = Hive::CurrentUser);
// Missing is Ok.
Status DeleteValue(std::string_view keyPath, std::string_view name, Hive hive = Hive::CurrentUser);

// Text of the last StorageError of this thread ("" after a success).
std::string LastError();

}  // namespace registry
