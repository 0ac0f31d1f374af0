#pragma once
// CPurnAnbindung: the punching library's part of the model's connections: it
// hands the model a CPurnDaten for every stored punching case it reads. The
// library makes one the standard user of every model when it is loaded, so
// calculation, report and dialog runs all read real cases; the punching
// chapter attaches only what it adds (its point index).

#include "model/kelf_anbindung.h"

class CPurnAnbindung : public IKelfAnbindung {
public:
    std::unique_ptr<IKelfPurnFall> NeuerPurnFall() override;
};
