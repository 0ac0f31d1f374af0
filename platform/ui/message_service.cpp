/*
 * Settles what each message box answers and keeps a record of it. The shorter show works out a
 * default and calls the longer one, which lets a queued answer or the front end replace that
 * default, stores the record, prints it if no front end took part in command-line mode, and calls
 * the observer last. IsAnswerOf filters the default, the queued answer and the front end's answer
 * alike, so a caller gets back a button that the box has.
 */
#include "platform/ui/message_service.h"

#include <cstdio>

#include "platform/ui/front_end.h"

namespace ui {

namespace {

// The text after the switch is reached only by a value outside the enumerators. Results are string
// literals, so callers must not free them.
const char* ButtonsText(MsgButtons b) {
    switch (b) {
        case MsgButtons::Ok:
            return "OK";
        case MsgButtons::OkCancel:
            return "OK/Cancel";
        case MsgButtons::YesNo:
            return "Yes/No";
        case MsgButtons::YesNoCancel:
            return "Yes/No/Cancel";
        case MsgButtons::RetryCancel:
            return "Retry/Cancel";
        case MsgButtons::AbortRetryIgnore:
            return "Abort/Retry/Ignore";
    }
    return "?";
}

// The empty text for None matters to show, which tests its first character to decide on the comma.
const char* IconText(MsgIcon i) {
    switch (i) {
        case MsgIcon::None:
            return "";
        case MsgIcon::Information:
            return "Info";
        case MsgIcon::Warning:
            return "Warnung";
        case MsgIcon::Error:
            return "Fehler";
        case MsgIcon::Question:
            return "Frage";
    }
    return "";
}

}  // namespace

// Must agree with IsAnswerOf: show puts this result in place of an unfit default without testing
// it again.
MsgAnswer DefaultAnswer(MsgButtons buttons) {
    switch (buttons) {
        case MsgButtons::Ok:
        case MsgButtons::OkCancel:
            return MsgAnswer::Ok;
        case MsgButtons::YesNo:
        case MsgButtons::YesNoCancel:
            return MsgAnswer::Yes;
        case MsgButtons::RetryCancel:
            return MsgAnswer::Retry;
        case MsgButtons::AbortRetryIgnore:
            return MsgAnswer::Abort;
    }
    return MsgAnswer::Ok;
}

// For YesNo, Cancel is refused, so a queued Cancel leaves such a box with its default. A new
// button set needs a case here and in DefaultAnswer.
bool IsAnswerOf(MsgButtons buttons, MsgAnswer a) {
    switch (buttons) {
        case MsgButtons::Ok:
            return a == MsgAnswer::Ok;
        case MsgButtons::OkCancel:
            return a == MsgAnswer::Ok || a == MsgAnswer::Cancel;
        case MsgButtons::YesNo:
            return a == MsgAnswer::Yes || a == MsgAnswer::No;
        case MsgButtons::YesNoCancel:
            return a == MsgAnswer::Yes || a == MsgAnswer::No || a == MsgAnswer::Cancel;
        case MsgButtons::RetryCancel:
            return a == MsgAnswer::Retry || a == MsgAnswer::Cancel;
        case MsgButtons::AbortRetryIgnore:
            return a == MsgAnswer::Abort || a == MsgAnswer::Retry || a == MsgAnswer::Ignore;
    }
    return false;
}

const char* ToString(MsgAnswer a) {
    switch (a) {
        case MsgAnswer::Ok:
            return "OK";
        case MsgAnswer::Cancel:
            return "Cancel";
        case MsgAnswer::Yes:
            return "Yes";
        case MsgAnswer::No:
            return "No";
        case MsgAnswer::Retry:
            return "Retry";
        case MsgAnswer::Abort:
            return "Abort";
        case MsgAnswer::Ignore:
            return "Ignore";
    }
    return "?";
}

MessageService& MessageService::instance() {
    static MessageService service;
    return service;
}

MsgAnswer MessageService::show(const std::string& text, const std::string& caption, MsgButtons buttons,
                               MsgIcon icon) {
    return show(text, caption, buttons, icon, DefaultAnswer(buttons));
}

MsgAnswer MessageService::show(const std::string& text, const std::string& caption, MsgButtons buttons,
                               MsgIcon icon, MsgAnswer defaultAnswer) {
    // Comes before the queue and the front end, because both fall back on this value and the front
    // end is given it. YesNo with a default of Ok becomes Yes here.
    if (!IsAnswerOf(buttons, defaultAnswer)) defaultAnswer = DefaultAnswer(buttons);
    MsgAnswer answer = defaultAnswer;
    if (mode_ == Mode::Scripted && !queue_.empty()) {
        MsgAnswer queued = queue_.front();
        // The entry is removed even when it does not fit, so each box uses up one. With Cancel and
        // No queued, a first YesNo box answers Yes by default and a second one answers No.
        queue_.pop_front();
        if (IsAnswerOf(buttons, queued)) answer = queued;
    }
    // Scripted mode leaves this null even with a front end installed, so a test never waits for a
    // user. The print below also depends on it.
    FrontEnd* screen = mode_ == Mode::CommandLine ? GetFrontEnd() : nullptr;
    if (screen != nullptr) {
        const MsgAnswer chosen = screen->ShowMessage(text, caption, buttons, icon, defaultAnswer);
        if (IsAnswerOf(buttons, chosen)) answer = chosen;
    }
    // A host that runs for long keeps only the latest boxes: the oldest go first.
    if (records_.size() >= kMaxRecords) records_.erase(records_.begin());
    // At most 999 records remain before the push, so the list stops at 1000. References into
    // records() do not outlast this step.
    records_.push_back(MessageRecord{text, caption, buttons, icon, answer});
    if (mode_ == Mode::CommandLine && screen == nullptr) {
        // Caption "Datei" with a warning icon prints "[Datei, Warnung]", without an icon
        // "[Datei]", and without a caption "[Warnung]".
        std::fprintf(stderr, "[%s%s%s] %s (%s -> %s)\n", caption.c_str(),
                     (*IconText(icon) && !caption.empty()) ? ", " : "", IconText(icon), text.c_str(),
                     ButtonsText(buttons), ToString(answer));
    }
    // The reference is good only until records_ next changes, so an observer that wants to keep
    // the record must copy it.
    if (observer_) observer_(records_.back());
    return answer;
}

// Mode and observer stay as they are.
void MessageService::clear() {
    records_.clear();
    queue_.clear();
}

}  // namespace ui
