#pragma once
// CPurnAnbindung: the punching library's part of the model's connections: it
// hands the model a CPurnDaten for every stored punching case it reads. A
// program makes it the standard user of every model with
// PurnAnbindungEinrichten before it reads one, so calculation, report and
// dialog runs all read real cases (without it a model keeps its punching cases
// as stored and nothing checks them); the punching chapter attaches only what
// it adds (its point index).

#include "model/kelf_anbindung.h"

class CPurnAnbindung : public IKelfAnbindung {
public:
    std::unique_ptr<IKelfPurnFall> NeuerPurnFall() override;
};

// Makes the punching library a standard user of every model for the rest of
// the process. Safe to call more than once and from any thread; the first call
// wires it.
void PurnAnbindungEinrichten();
