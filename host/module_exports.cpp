#include "host/module_exports.h"

extern "C" __attribute__((visibility("default"))) const char* kelfModuleVersion() {
    return "0.1";
}
