#pragma once
// The C interface of the module library libkelf, as a host loads it with dlopen.
//
// The host finds every export by its unmangled name. No C++ exception crosses
// these functions; failures come back as status values.

extern "C" {

// Version text of the module ("major.minor"); static storage, never null.
const char* kelfModuleVersion();

}
