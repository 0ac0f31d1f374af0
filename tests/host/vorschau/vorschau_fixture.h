#pragma once
// The preview container on a slab model, driven headless: the window exists
// and is shown, the model draws into its scenes, message boxes and modal
// dialogs answer by script, the host's tips are recorded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/vorschau/vorschau_container.h"
#include "model/kelf_data.h"
#include "platform/ui/message_service.h"
#include "platform/ui/modal_runner.h"
#include "platform/vistra/scene2d.h"

namespace vorschautest {

class Vorschau : public ::testing::Test {
protected:
    void TearDown() override { m.RemoveAnbindung(&v.Anbindung()); }
    // Opens the container on the model as the host does and draws the model.
    void Oeffne() {
        v.SetData(&m);
        m.AddAnbindung(&v.Anbindung());
        v.tipAnzeige = [this](const std::string& t) { tips.push_back(t); };
        ASSERT_TRUE(v.Create(0, nullptr));
        v.ShowWindow(true);
        v.MoveWindow(ui::Rect{0, 0, 820, 620});
        m.Redraw2D(0);
    }
    kelf::vorschau::CKelfPreviewDlg2D& S() { return v.Seite2D(); }
    vistra::Scene2D& G() { return v.Grafik2D(); }
    // The pick id of the drawn object at (x, y), 0 for none.
    std::int32_t Am(double x, double y) const { return const_cast<Vorschau*>(this)->G().PickAt(x, y); }
    bool Gezeichnet(std::int32_t id) {
        for (const vistra::Object2D& o : G().Objects())
            if (o.pickId == id) return true;
        return false;
    }
    const std::vector<ui::MessageRecord>& Boxen() const { return ui::MessageService::instance().records(); }

    ui::ScopedScriptedMessages meldungen;
    ui::ScopedModalScripts skripte;
    CKelfData m;
    kelf::vorschau::CKelfPreviewDlg v;
    std::vector<std::string> tips;
};

}  // namespace vorschautest
