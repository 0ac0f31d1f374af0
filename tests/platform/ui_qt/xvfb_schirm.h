#pragma once
// An X server of the test program's own (Xvfb, 1280 × 800, 24 bit) for Qt's real X platform: the
// server picks a display number that no other server holds (-displayfd), so that runs side by side
// never share a screen. Made before the Qt application (a static object of the test program). Once a
// client has connected the server ends with its last client (-terminate), so the program's exit ends it
// without pulling the display from under Qt; a server no client reached is ended with the object.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace qttest {

class XvfbSchirm {
public:
    explicit XvfbSchirm(const std::string& groesse = "1280x800x24") {
        int rohr[2];
        if (pipe(rohr) != 0) return;
        const std::string fd = std::to_string(rohr[1]);
        std::vector<std::string> argumente{"Xvfb",  "-displayfd", fd,    "-screen",   "0",
                                           groesse, "-nolisten",  "tcp", "-terminate"};
        std::vector<char*> argv;
        for (std::string& a : argumente) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t aktionen;
        posix_spawn_file_actions_init(&aktionen);
        posix_spawn_file_actions_addclose(&aktionen, rohr[0]);
        posix_spawn_file_actions_addopen(&aktionen, 2, "/dev/null", O_WRONLY, 0);
        const int rc = posix_spawnp(&pid_, "Xvfb", &aktionen, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&aktionen);
        close(rohr[1]);
        if (rc != 0) {
            pid_ = 0;
            close(rohr[0]);
            return;
        }
        // The server writes its display number once it accepts clients.
        std::string nummer;
        char c = 0;
        while (read(rohr[0], &c, 1) == 1 && c != '\n') nummer += c;
        close(rohr[0]);
        if (nummer.empty()) return;
        anzeige_ = ":" + nummer;
        setenv("DISPLAY", anzeige_.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        unsetenv("WAYLAND_DISPLAY");
    }
    ~XvfbSchirm() {
        if (pid_ <= 0 || verbunden_) return;
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
    }
    XvfbSchirm(const XvfbSchirm&) = delete;
    XvfbSchirm& operator=(const XvfbSchirm&) = delete;

    // ":N", empty when no server could be started.
    const std::string& Anzeige() const { return anzeige_; }
    // A client (the Qt application) is connected: the server ends with it.
    void Verbunden() { verbunden_ = true; }

private:
    pid_t pid_ = 0;
    bool verbunden_ = false;
    std::string anzeige_;
};

}  // namespace qttest
