#pragma once
// A screen test run in the fonts an engineer's desktop gives, its parameter the size in points: 0 keeps
// Qt's own font (9 pt without a desktop), 11 is a desktop's font at 125 %. The font is set after the base
// fixture's set-up (the Qt application exists then) and Qt's own is back after its tear-down, also when
// the test failed half-way, so that the next test of the program starts in Qt's font.
//
//   class MeinTest : public qttest::InSchrift<qttest::AmBildschirm> {};
//   INSTANTIATE_TEST_SUITE_P(Schrift, MeinTest, ::testing::Values(0, 11), qttest::SchriftName);

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <optional>
#include <string>

#include "tests/platform/ui_qt/qt_anwendung.h"

namespace qttest {

// The application's font at `punkte` points for the object's life (0: left as it is).
class Schriftgroesse {
public:
    explicit Schriftgroesse(int punkte) : vorher_(JetzigeSchrift()) {
        if (punkte <= 0) return;
        QFont f = vorher_;
        f.setPointSize(punkte);
        QApplication::setFont(f);
    }
    ~Schriftgroesse() { QApplication::setFont(vorher_); }
    Schriftgroesse(const Schriftgroesse&) = delete;
    Schriftgroesse& operator=(const Schriftgroesse&) = delete;

private:
    static QFont JetzigeSchrift() {
        App();
        return QApplication::font();
    }
    QFont vorher_;
};

// `Basis` (a gtest fixture) in the font of the test's parameter.
template <class Basis>
class InSchrift : public Basis, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        Basis::SetUp();
        schrift_.emplace(this->GetParam());
    }
    void TearDown() override {
        Basis::TearDown();
        schrift_.reset();
    }

private:
    std::optional<Schriftgroesse> schrift_;
};

// The test's name part for its font: "QtSchrift", "11pt".
inline std::string SchriftName(const ::testing::TestParamInfo<int>& i) {
    return i.param == 0 ? std::string("QtSchrift") : std::to_string(i.param) + "pt";
}

}  // namespace qttest
