// systemdialog.h - the dialog that picks a system of a firmware server, showing which are in use
#pragma once

#include <string>
#include <vector>

#include "basetypes/dstring.h"
#include "oikit/ndwin.h"

class ConditionList;
namespace riglink {
class VyrInstrument;
}

struct SystemDialogTransferBuffer {
  riglink::VyrInstrument* mInstrument = nullptr;  // not owned
  Dstring mResource;
};

// Kit resource "System"."Dialog". While it is open the "in use" column is asked again every
// 500 ms.
class SystemDialog : public NDWin {
public:
  static constexpr int kStatusAlarm = 1;
  static constexpr long kStatusPeriodMs = 500;
  explicit SystemDialog(SystemDialogTransferBuffer* buffer);
  // The buffer after OK, null after Cancel or when the server cannot list its systems (shown).
  static SystemDialogTransferBuffer* LoadProcess(SystemDialogTransferBuffer* buffer);
  int GetResources(ConditionList& conditions);
  int GetResourcesStatus(ConditionList& conditions);
  void UpdateState();

  virtual void ValidateLBoxResource();
  virtual void HitPButOK();
  virtual void HitPButCancel();
  virtual void HitPButHelp();
  virtual void CellSelOperationLBoxResource();
  void NfyInit() override;
  void NfyEnd() override;
  void NfyAlarm(int id) override;

  const Dstring& GetResource() const { return mResource; }

private:
  struct Resource {
    std::string name;
    std::string used;  // the last answer of the "in use" query
  };
  void ShowStatus(int row);
  SystemDialogTransferBuffer* mBuffer;
  riglink::VyrInstrument* mInstrument = nullptr;
  Dstring mResource;
  std::vector<Resource> mResources;
};
