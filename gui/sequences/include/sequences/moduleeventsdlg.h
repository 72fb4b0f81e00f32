// moduleeventsdlg.h - the modal dialog in which the user edits the sequence's ten module events
#pragma once

#include "basetypes/dstring.h"
#include "oikit/ndwin.h"

class EventPan;

// Kit resource "EventWin"."ModuleEventsDlg". Edits the event table of the GUI's sequence
// model; OK sends the sequence with the edited events, Cancel the events as they were when
// the dialog opened.
//   if (EventWinModuleEventsDlg::LoadProcess() == 0) ... the events were sent
class EventWinModuleEventsDlg : public NDWin {
public:
  EventWinModuleEventsDlg();
  ~EventWinModuleEventsDlg() override;
  // 0 after OK, 1 after Cancel.
  static unsigned LoadProcess();

  virtual void HitPButOk();
  virtual void HitPButCancel();
  virtual void HitPButHelp();

  EventPan* GetTable() const { return mTable; }
  const Dstring& GetSavedEvents() const { return mSavedEvents; }

private:
  EventPan* mTable = nullptr;
  Dstring mSavedEvents;
};
