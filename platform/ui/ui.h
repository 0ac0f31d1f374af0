#pragma once
// The whole headless user-interface layer in one include, for dialog code.
//
// How a dialog of the module is written on the layer:
//
//   class CMyDlg : public ui::Dialog {
//   public:
//       CMyDlg(ui::Window* parent) : ui::Dialog(IDD_MY, parent) {}
//       const char* GetRuntimeClassName() const override { return "CMyDlg"; }
//       double dicke = 0.2;
//       bool OnInitDialog() override {
//           On(IDC_BERECHNEN, ui::EventType::Click, [this](ui::Event&) { Berechnen(); });
//           return ui::Dialog::OnInitDialog();      // exchanges the data into the controls
//       }
//   protected:
//       void DoDataExchange(ui::DataExchange& dx) override { ui::DDX_Text(dx, IDC_DICKE, dicke); }
//   };
//
// Its resource is a ui::DialogTemplate registered once under IDD_MY with
// ui::DialogTemplates. A test runs it modally with a script:
//
//   ui::ScopedModalScripts scripts;
//   ui::ScopedScriptedMessages messages;                // message boxes answered from a queue
//   ui::ModalRunner::instance().SetScript("CMyDlg", [](ui::Dialog& d) {
//       d.GetControl<ui::Edit>(IDC_DICKE)->TypeText("0,25");
//       d.ClickOK();
//   });
//   CMyDlg dlg(nullptr);
//   EXPECT_EQ(dlg.DoModal(), ui::IDOK);
//
// Without a script (the command line) the dialog takes its default answer.

#include "platform/ui/clipboard.h"
#include "platform/ui/common_dialogs.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_pump.h"
#include "platform/ui/message_service.h"
#include "platform/ui/modal_runner.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/progress_front.h"
#include "platform/ui/property_sheet.h"
#include "platform/ui/tab_ctrl.h"
#include "platform/ui/timer_service.h"
#include "platform/ui/tree_ctrl.h"
