#pragma once
// A message for the user from a helper that shows nothing itself (starting a program, opening a
// document or a help file): its text, the caption of the box it is shown in and the box's sign.
// The caller on the screen side shows it; an empty text says there is nothing to tell.

#include <string>

namespace util {

enum class MessageSign {
    None,
    Information,
};

struct UserMessage {
    std::string text = {};
    std::string caption = {};
    MessageSign sign = MessageSign::None;

    bool empty() const { return text.empty(); }
};

}  // namespace util
