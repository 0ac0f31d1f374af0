#pragma once
// The system chapter on a slab model, driven headless: the page exists as a
// window, the tables are unlocked, message boxes and modal dialogs answer by
// script.
#include <gtest/gtest.h>

#include <string>

#include "chapters/system/kelf_dlg_system.h"
#include "foundation/grid/grid_test_driver.h"
#include "model/editing/nummern_eingabe.h"
#include "model/kelf_data.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_service.h"
#include "platform/ui/modal_runner.h"
#include "platform/ui/timer_service.h"

namespace systemtest {

using kelf::system::CKelfDlgSystem;

class Kapitel : public ::testing::Test {
protected:
    void SetUp() override { seite_.SetData(&model_); }
    void Manuell() {
        seite_.GetControl<ui::Button>(CKelfDlgSystem::IDC_MANUELL)->Click();
        ASSERT_TRUE(seite_.ManuelleEingabe());
    }
    // Points at the corners, lines between them, all before the page is filled.
    void Punkt(int nr, double x, double y) { ASSERT_TRUE(kelf::PunktMitNummer(model_, nr, x, y)); }
    void Linie(int nr, int a, int b) { ASSERT_TRUE(kelf::LinieMitNummer(model_, nr, a, b)); }
    // Opens the page on the model, or refills it when it is open.
    void Neu() {
        if (seite_.IsWindow()) return seite_.ExchangeModel(false);
        ASSERT_TRUE(seite_.Create(CKelfDlgSystem::IDD, nullptr));
        seite_.ShowWindow(true);
        seite_.MoveWindow(ui::Rect{0, 0, 1200, 700});
    }
    // Lets the chapter's timer run once.
    void Tick() { ui::TimerService::instance().Fire(&seite_, CKelfDlgSystem::kTimer); }
    const std::vector<ui::MessageRecord>& Boxen() const { return ui::MessageService::instance().records(); }
    std::string LetzteBox() const { return Boxen().empty() ? std::string() : Boxen().back().text; }
    int Eingabezeile(const CTypedGridCtrl& g) const { return g.GetRowCount() - 1; }

    CKelfDlgSystem& S() { return seite_; }
    kelf::system::CKelfDlgSystemGridPunkt& P() { return seite_.GridPunkt(); }
    kelf::system::CKelfDlgSystemGridLinie& L() { return seite_.GridLinie(); }
    kelf::system::CKelfDlgSystemGridRegion& R() { return seite_.GridRegion(); }

    ui::ScopedScriptedMessages meldungen_;
    ui::ScopedModalScripts skripte_;
    CKelfData model_;
    CKelfDlgSystem seite_;
};

}  // namespace systemtest
