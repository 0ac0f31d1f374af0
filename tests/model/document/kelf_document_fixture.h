#pragma once
// A slab with every kind of record, and field-by-field comparison of two
// models, for the document tests.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/kelf_data.h"
#include "platform/qxdom/qxdom.h"

namespace kelftest {

// A punching case with an input formula and a numeric result.
struct TestPurnFall : IKelfPurnFall {
    std::unique_ptr<IKelfPurnFall> Clone() const override { return std::make_unique<TestPurnFall>(*this); }
    void BindVariables(CVariableTable& table) override { stuetze.SetVariableTable(table); }
    void WriteData(QXDOM_HANDLE e) const override {
        WriteFormulaValue(e, "Stuetze", stuetze);
        QXDOM_SetDouble(e, "vRd", vRd);
        QXDOM_SetString(e, "Text", text);
    }
    void ReadData(QXDOM_HANDLE e) override {
        stuetze.ReadDom(e, "Stuetze");
        vRd = QXDOM_GetDouble(e, "vRd");
        text = QXDOM_GetString(e, "Text");
    }
    CFormulaValue stuetze;
    double vRd = 0.0;
    std::string text;
};

// Creates TestPurnFall records when the model reads punching cases.
struct TestAnbindung : IKelfAnbindung {
    std::unique_ptr<IKelfPurnFall> NeuerPurnFall() override { return std::make_unique<TestPurnFall>(); }
    void SetPurnPunktIndex(int index) override { purnIndex = index; }
    int purnIndex = -99;
};

// A new empty document, closed with the object.
class Dokument {
public:
    Dokument() : doc_(QXDOM_CreateDoc("")) {}
    ~Dokument() { QXDOM_CloseDoc(doc_); }
    Dokument(const Dokument&) = delete;
    Dokument& operator=(const Dokument&) = delete;
    QXDOM_HANDLE handle() const { return doc_; }
    QXDOM_HANDLE root() const { return QXDOM_GetRootElement(doc_); }
    // The element reached by a path of first children ("result/Netzdaten").
    QXDOM_HANDLE Element(const std::string& pfad) const;
    // MD5 of an element's subtree, as text, for "unchanged" checks.
    std::string Fingerabdruck(QXDOM_HANDLE element) const;

private:
    QXDOM_HANDLE doc_;
};

// Fills the model with every kind of record, results included.
void FuelleModell(CKelfData& m);

// Every stored field of the two models is equal.
void ErwarteGleich(const CKelfData& a, const CKelfData& b);

// The texts of the messages shown so far, in order.
std::vector<std::string> Meldungen();
// The texts of the messages the position kept (it had no sink), in order.
std::vector<std::string> Meldungen(const CBaseData& position);

}  // namespace kelftest
