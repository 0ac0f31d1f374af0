#pragma once
// Conversion of outdated design-code and reinforcing-steel names to the names the
// material databases use today. Both change their argument in place.

#include <string>
#include <string_view>

// "DIN 1045-I" (the name the lists of older positions use) becomes "DIN 1045-1".
void MateConvertNorm(std::string& norm);

// Under category "Stahl", subcategory "Betonstahl" and code "EC2" or "EC2 NA (DE)":
// "BSt 500 SA" and "BSt 500 MA" become "B500A", "BSt 500 SB" and "BSt 500 MB"
// become "B500B". Other names and other places stay as they are.
void MateConvertStahlName(std::string_view kategorie, std::string_view unterkategorie, std::string_view norm,
                          std::string& name);
