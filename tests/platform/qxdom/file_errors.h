#pragma once
// What the document library tells its host's display while a test runs: each text in order. The
// display is the test's alone for its scope.
#include <string>
#include <vector>

#include "platform/qxdom/qxdom.h"

namespace qxdom_test {

struct FileError {
    std::string text;
};

inline std::vector<FileError>& FileErrors() {
    static std::vector<FileError> errors;
    return errors;
}

class RecordedFileErrors {
public:
    RecordedFileErrors() {
        FileErrors().clear();
        QXDOM_SetErrorDisplay([](const std::string& text) { FileErrors().push_back({text}); });
    }
    ~RecordedFileErrors() {
        QXDOM_SetErrorDisplay({});
        FileErrors().clear();
    }
    RecordedFileErrors(const RecordedFileErrors&) = delete;
    RecordedFileErrors& operator=(const RecordedFileErrors&) = delete;
};

}  // namespace qxdom_test
