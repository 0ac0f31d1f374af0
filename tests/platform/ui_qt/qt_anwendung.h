#pragma once
// The one Qt application of a test program, made on first use and kept for
// the program's life (Qt allows one per process).
#include <QApplication>

namespace qttest {

inline QApplication& App() {
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

}  // namespace qttest
