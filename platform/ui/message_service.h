#pragma once
// Message boxes without a screen.
//
// Every box the module would show goes through MessageService::instance().show().
// The service records it (text, caption, buttons, icon, the answer given) and answers:
//  - in command-line mode (the default) it prints the box to standard error and
//    takes the box's default answer, or with a screen front end installed
//    (front_end.h) shows the box and takes the user's answer;
//  - in scripted mode (tests) it takes the next queued answer, or the default when
//    the queue is empty.
// Nothing blocks and nothing pops up; a later window adapter may show the same
// records without any logic of its own.

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace ui {

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class MsgIcon { None, Information, Warning, Error, Question };
enum class MsgAnswer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

struct MessageRecord {
    std::string text;
    std::string caption;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    MsgAnswer answer = MsgAnswer::Ok;
};

// The answer a box gives when nobody chooses: the first button of its set.
MsgAnswer DefaultAnswer(MsgButtons buttons);
// True when `answer` is one of the buttons of `buttons`.
bool IsAnswerOf(MsgButtons buttons, MsgAnswer answer);
const char* ToString(MsgAnswer answer);

class MessageService {
public:
    enum class Mode { CommandLine, Scripted };

    static MessageService& instance();

    // Shows a box and returns the answer. `defaultAnswer` must be one of the box's
    // buttons; when it is not, the box's first button is the default.
    MsgAnswer show(const std::string& text, const std::string& caption = "",
                   MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None);
    MsgAnswer show(const std::string& text, const std::string& caption, MsgButtons buttons, MsgIcon icon,
                   MsgAnswer defaultAnswer);

    void setMode(Mode mode) { mode_ = mode; }
    Mode mode() const { return mode_; }

    // Scripted mode: answers taken in order. An answer that is not one of the
    // box's buttons is not used; the box then takes its default.
    void queueAnswer(MsgAnswer answer) { queue_.push_back(answer); }
    std::size_t pendingAnswers() const { return queue_.size(); }

    // The latest boxes, oldest first: at most kMaxRecords are kept.
    static constexpr std::size_t kMaxRecords = 1000;
    const std::vector<MessageRecord>& records() const { return records_; }
    // Forgets the records and the queued answers.
    void clear();

    // Receives each record after it was answered (for a terminal front or a log).
    void setObserver(std::function<void(const MessageRecord&)> observer) { observer_ = std::move(observer); }

private:
    MessageService() = default;

    Mode mode_ = Mode::CommandLine;
    std::deque<MsgAnswer> queue_;
    std::vector<MessageRecord> records_;
    std::function<void(const MessageRecord&)> observer_;
};

// Shorthand in the style of the module's code: a box with text, caption and buttons.
inline MsgAnswer MessageBox(const std::string& text, const std::string& caption = "",
                            MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None) {
    return MessageService::instance().show(text, caption, buttons, icon);
}

// Puts the service into scripted mode for the life of the object and restores
// command-line mode (with cleared records) afterwards; for tests.
class ScopedScriptedMessages {
public:
    ScopedScriptedMessages() {
        MessageService::instance().clear();
        MessageService::instance().setMode(MessageService::Mode::Scripted);
    }
    ~ScopedScriptedMessages() {
        MessageService::instance().clear();
        MessageService::instance().setMode(MessageService::Mode::CommandLine);
    }
    ScopedScriptedMessages(const ScopedScriptedMessages&) = delete;
    ScopedScriptedMessages& operator=(const ScopedScriptedMessages&) = delete;
};

}  // namespace ui
