#pragma once
// The inputs of a combination generation of one settings object, as one text:
// two settings give the same combinations exactly when their texts are equal.
// The dialogs compare it with the text taken after the last generation to know
// whether the combinations still fit the actions, assignments and options.
// The combinations themselves, titles, descriptions and the synthetic load-case
// numbers are outputs and not part of it.

#include <string>

class CLKData;

std::string LKEingabeStand(const CLKData& lk);
