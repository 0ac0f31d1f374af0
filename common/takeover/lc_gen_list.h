#pragma once
// A list of integers carried with a generated load, kept together with its
// text form: the values in order, the first as "%ld" and every further one as
// ",%ld" ("3,7,12"; an empty list is an empty text). The load take-over copies
// it from the source reaction and does not interpret it.

#include <string>
#include <string_view>
#include <vector>

class LCGenList {
public:
    // Empties the list, then takes the part before each "," (the whole rest
    // when there is none) as a C integer (leading number, else 0) and trims the
    // rest of blanks at both ends before going on.
    void SetText(std::string_view text);
    // The text form of the values.
    std::string GetText() const;
    void SetValues(std::vector<long> values);

    const std::vector<long>& Values() const { return values_; }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
    std::vector<long> values_;
};
