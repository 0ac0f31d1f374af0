#pragma once
// Where progress is shown outside the dialog model.
//
// A progress dialog reports its percentage and status text to the current
// ProgressFront, when one is installed. The command-line host installs a
// TerminalProgressFront, which draws one line on the terminal:
//   "\r[##########          ]  50 % Gleichungssystem wird gelöst"
// redrawn only when percentage or text change, and ended with a newline.
// The calculation code does nothing for it: it uses the progress dialog as
// everywhere else.

#include <cstdio>
#include <string>

namespace ui {

class ProgressFront {
public:
    virtual ~ProgressFront() = default;
    virtual void Begin(const std::string& title) = 0;
    virtual void Update(int percent, const std::string& status) = 0;
    virtual void End() = 0;

    static ProgressFront* Current();
    static void SetCurrent(ProgressFront* front);
};

class TerminalProgressFront : public ProgressFront {
public:
    explicit TerminalProgressFront(std::FILE* out = stderr, int barWidth = 20)
        : out_(out), width_(barWidth) {}
    void Begin(const std::string& title) override;
    void Update(int percent, const std::string& status) override;
    void End() override;

    // The line for a state, without the leading carriage return.
    static std::string RenderLine(int percent, const std::string& status, int barWidth);

private:
    std::FILE* out_;
    int width_;
    int percent_ = -1;
    std::string status_;
    bool open_ = false;
};

// Installs a front for the life of the object and restores the previous one.
class ScopedProgressFront {
public:
    explicit ScopedProgressFront(ProgressFront* front) : previous_(ProgressFront::Current()) {
        ProgressFront::SetCurrent(front);
    }
    ~ScopedProgressFront() { ProgressFront::SetCurrent(previous_); }
    ScopedProgressFront(const ScopedProgressFront&) = delete;
    ScopedProgressFront& operator=(const ScopedProgressFront&) = delete;

private:
    ProgressFront* previous_;
};

}  // namespace ui
