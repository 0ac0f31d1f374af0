#pragma once
// Position documents for calculation tests: a private folder for the document and the mesher's
// work files (TMPDIR points into it while the test runs), message boxes answered by script, and
// the messages the last calculation returned.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "model/kelf_data.h"
#include "model/results/fem_diagnose.h"
#include "platform/qxdom/qxdom.h"
#include "platform/ui/message_service.h"

namespace fem {

class CalcDokument : public ::testing::Test {
protected:
    void SetUp() override {
        tmp_ = std::filesystem::temp_directory_path() /
               ("kelf_calc_test_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(tmp_ / "work");
        alt_ = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
        ::setenv("TMPDIR", (tmp_ / "work").c_str(), 1);
    }
    void TearDown() override {
        if (alt_.empty())
            ::unsetenv("TMPDIR");
        else
            ::setenv("TMPDIR", alt_.c_str(), 1);
        std::filesystem::remove_all(tmp_);
    }
    QXDOM_HANDLE Dokument(CKelfData& d, const std::string& name = "pos.qxx") {
        const QXDOM_HANDLE doc = QXDOM_CreateDoc((tmp_ / name).string());
        d.WriteData(doc);
        EXPECT_TRUE(d.LetzterSchreibStatus.Ok());
        return doc;
    }
    // The text of the first message of the last calculation containing `teil`; empty when none does.
    std::string Meldung(const std::string& teil) const {
        for (const auto& m : meldungen_)
            if (m.text.find(teil) != std::string::npos) return m.text;
        return {};
    }
    // `kelf calc pos.qxx` from the build folder `bin`, run in the test's folder (after `vorsatz`, a
    // command that runs it, where given): its exit status as std::system returns it, and its
    // standard output and error together.
    std::pair<int, std::string> KelfCalcImOrdner(const char* bin, const std::string& vorsatz = {}) const {
        const std::string befehl = "cd '" + tmp_.string() + "' && " + vorsatz + "'" +
                                   (std::filesystem::path(bin) / "tools" / "kelf" / "kelf").string() +
                                   "' calc pos.qxx > ausgabe.txt 2>&1";
        const int rc = std::system(befehl.c_str());
        std::ifstream aus(tmp_ / "ausgabe.txt");
        return {rc, std::string((std::istreambuf_iterator<char>(aus)), {})};
    }
    Diagnosen meldungen_;
    std::filesystem::path tmp_;
    std::string alt_;
    ui::ScopedScriptedMessages skript_;
};

}  // namespace fem
