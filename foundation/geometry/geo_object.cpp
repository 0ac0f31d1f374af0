/*
 * Wraps a file or memory buffer in an input or output adaptor and passes it to the virtual
 * ReadFields or WriteFields, so a derived class defines its format once; the base transfers
 * nothing and succeeds.
 */
#include "foundation/geometry/geo_object.h"

#include "foundation/geometry/geo_binary.h"

int CGeoObject::Read(std::FILE* file) {
    if (file == nullptr) return 0;
    CGeoFileInput in(file);
    return ReadFields(in);
}

int CGeoObject::Read(CGeoMemFile& file) {
    CGeoMemInput in(file);
    return ReadFields(in);
}

int CGeoObject::Write(std::FILE* file) const {
    if (file == nullptr) return 0;
    CGeoFileOutput out(file);
    return WriteFields(out);
}

int CGeoObject::Write(CGeoMemFile& file) const {
    CGeoMemOutput out(file);
    return WriteFields(out);
}

int CGeoObject::ReadFields(CGeoInput&) {
    return 1;
}

int CGeoObject::WriteFields(CGeoOutput&) const {
    return 1;
}
