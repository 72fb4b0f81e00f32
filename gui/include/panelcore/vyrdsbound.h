// vyrdsbound.h - what every data-source bound widget adds to its kit control: the program
// header it is bound to (base name and command name), its view registration at the transfer
// engine, the failure colours and the sub-command flags
#pragma once
#include <cstdint>

#include "basetypes/dstring.h"
#include "oikit/ndwgt.h"
#include "panelcore/vyrds.h"

class ConditionList;
class NDColor;
class VyrParamDs;

template <class KitBase>
class VyrDsBound : public KitBase, public VyrDsView {
public:
  // A widget deleted while still registered (its window was not ended) unregisters here, so
  // that no source keeps a view that is gone.
  ~VyrDsBound() override;
  const char* GetDsBaseName() const { return mDsBaseName.GetStr(); }
  const char* GetDsCmdName() const { return mDsCmdName.GetStr(); }
  // The program header: the base name followed directly by the command name.
  Dstring GetDsName() const;
  // Re-bind under a firmware block: unregister under the old header, store, register under
  // the new one (which refreshes at once). 0 or the first failure.
  int SetDsBaseName(const char* name, ConditionList& conditions);
  int SetDsCmdName(const char* name, ConditionList& conditions);
  // Shows the source's current value; 0 when unbound or when the source does not exist.
  virtual int Refresh(ConditionList& conditions) = 0;

  NDColor* GetBgColorFailed() const;
  NDColor* GetFgColorFailed() const;
  void SetBgColorFailed(NDColor* color);
  void SetFgColorFailed(NDColor* color);

  int NfyViewRegistered(VyrDs*, ConditionList& conditions) override { return Refresh(conditions); }
  int NfyViewUnregistered(VyrDs*, ConditionList&) override { return 0; }
  int NfyViewDataUpdated(VyrDs*, ConditionList& conditions) override { return Refresh(conditions); }
  int Match(const Dstring&) override { return 0; }

protected:
  using KitBase::KitBase;
  bool IsBound() const { return !mDsBaseName.IsEmpty(); }
  // The bound parameter's source; null when unbound or when it does not exist.
  VyrParamDs* Source() const;
  // The sub-command property the widget asks for when it registers.
  virtual unsigned SubCmdFlag() const { return mIsSetupConfigParameter != 0 || mIsSetupConfigFunction != 0; }
  // Registers (bound widgets only), and unregisters, the view under the program header; a
  // widget with companion views registers them here too.
  virtual int Bind(ConditionList& conditions);
  virtual int Unbind(ConditionList& conditions);
  // Reads and writes the function word with "IsSetupConfigFunction", else the value.
  int ReadText(VyrParamDs& source, Dstring& text, ConditionList& conditions) const;
  int WriteText(VyrParamDs& source, const char* text, ConditionList& conditions) const;
  // The failure colours when the source is marked failed, else the colours of initialisation.
  void ShowFailure(NDWgt& target, bool failed);
  void RememberColours(const NDWgt& target);

  NDVStr mDsBaseName;
  NDVStr mDsCmdName;
  NDRes* mBgColorFailed = nullptr;
  NDRes* mFgColorFailed = nullptr;
  std::int16_t mIsSetupConfigFunction = 0;
  std::int16_t mIsSetupConfigParameter = 0;

private:
  int Rename(NDVStr& name, const char* value, const char* operation, ConditionList& conditions);
  NDColor* mInitialBg = nullptr;
  NDColor* mInitialFg = nullptr;
  bool mRegistered = false;
};

