#pragma once
// What the tests that take a position through the `kelf` program share: running it with its output
// in a file, and storing the output selection an engineer makes after the calculation.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "model/kelf_data.h"
#include "platform/os/process.h"
#include "platform/qxdom/qxdom.h"

namespace bericht_test {

// `kelf` (its data found beside the program) with `args`; standard output and error go to `log`.
inline int KelfLauf(const std::string& programm, std::vector<std::string> args, const std::string& log) {
    std::vector<std::string> argv{"env", "-u", "KELF_DATA_DIR", programm};
    argv.insert(argv.end(), args.begin(), args.end());
    os::RunOptions o;
    o.timeout = std::chrono::seconds(300);
    o.stdoutFile = log;
    o.stderrFile = log;
    return os::RunProcess(argv, o).exitCode;
}

// The calculation starts the output selection afresh; the engineer's choice is stored again.
inline void WaehleAus(const std::string& pos, const std::vector<std::int32_t>& codes) {
    const QXDOM_HANDLE doc = QXDOM_OpenDoc(pos);
    ASSERT_NE(doc, 0u);
    CKelfData m;
    ASSERT_NE(m.ReadData(doc), 0);
    ASSERT_TRUE(m.HatErgebnisse());
    m.AusgabeCodes = codes;
    m.WriteData(doc);
    ASSERT_TRUE(m.LetzterSchreibStatus.Ok());
    ASSERT_EQ(QXDOM_SaveDoc(doc), 1);
    QXDOM_CloseDoc(doc);
}

}  // namespace bericht_test
