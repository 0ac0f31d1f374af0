#pragma once
// Editing of the number lists ("Liste" texts) of supports, loads, beams and
// bedding value sets. Written lists are the numbers joined by commas without
// a trailing comma ("4,7,9").

#include <functional>
#include <string>
#include <vector>

namespace kelf {

std::string ListeText(const std::vector<int>& zahlen);
// Appends a number: "4,7,9" and "4,7,9," both become "4,7,9,12"; an empty list
// becomes "12".
void ListeAnhaengen(std::string& liste, int nummer);
// Removes every item whose number `behalten` refuses; the other items stay as
// written. Then one comma at the very start and one at the very end go, where
// present. True when the text changed.
bool ListeFiltern(std::string& liste, const std::function<bool(int)>& behalten);
// Every item that names `alt` names `neu` instead; the other items stay as written. True when the
// text changed.
bool ListeUmbenennen(std::string& liste, int alt, int neu);

}  // namespace kelf
