// The files the mesher hands back: the mesh "Mesh.qua" and the error file "mesh.err". The first
// byte chooses the reader.
#include <cstdint>

#include "fem/mesh/mesh_generator.h"
#include "fuzz/fuzz_support.h"
#include "model/kelf_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    fuzz::QuietMessages();
    const bool fehlerDatei = (data[0] & 1) != 0;
    const auto path = fuzz::WriteInput(data + 1, size - 1, fehlerDatei ? "mesh.err" : "Mesh.qua");
    if (fehlerDatei) {
        int nummer = 0;
        fem::MeshErrMeldung(path, nummer);
        return 0;
    }
    CKelfData model;
    int knoten = 0, elemente = 0;
    fem::MeshRohdaten roh;
    std::string meldung;
    fem::LiesMeshQua(path, model, knoten, elemente, roh, meldung);
    return 0;
}
