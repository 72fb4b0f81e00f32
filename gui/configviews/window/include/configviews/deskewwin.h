// deskewwin.h - the deskew window: the generator or analyzer connectors of all modules, each
// with its zero delay or cable delay in an editable field and a mark, and the measurement of the
// marked ones through a modal dialog. The window registry opens it as "deskew.DeskewWin".
//   DeskewDeskewWin::Register();
#pragma once

#include <cstdint>
#include <vector>

#include "mainwin/mdichild.h"
#include "segments/cconndata.h"
#include "segments/deskewpan.h"

class ConditionList;
class InstanceInfo;
class NDPBut;
class NDPanel;
class NDRBut;
class VyrDs;

class DeskewDeskewWin : public MDIChild, public DeskewPanHost {
public:
  DeskewDeskewWin(const char* module = "deskew", const char* resource = "DeskewWin");
  ~DeskewDeskewWin() override;

  static NDWin* LoadProc(InstanceInfo* info);
  static void Register();

  // Walks the system and lists the connectors of the selected kind.
  int GetConnInfo(ConditionList& conditions);
  // Lists and rows again after the data-port lock changed; shows its own failure.
  int itsEvaluateDataPortOneLockState(ConditionList& conditions);

  virtual void HitRButZeroAdjust();
  virtual void HitRButCableAdjust();
  virtual void HitRButGenerator();
  virtual void HitRButAnalyser();
  virtual void HitPButMeasure();
  virtual void HitPButAll();
  virtual void HitPButNone();
  virtual void HitPButAllConn();
  virtual int NfyViewDataUpdatedSysState(ConditionList& conditions);
  virtual int NfyViewDataUpdatedDataPortOneLockState(ConditionList& conditions);
  void NfyInit() override;
  void NfyEnd() override;

  std::uint16_t GetNumConns() const override { return std::uint16_t(mConns.size()); }
  Dstring GetDsBaseName(std::uint16_t i) const override;
  Dstring GetConnLabel(std::uint16_t i) const override;
  Dstring GetFrontend(std::uint16_t i) const;
  int FrontendFitted(std::uint16_t i) const override;
  int GetMeasure(std::uint16_t i) const;
  void SetMeasure(std::uint16_t i, int value);
  int GetModuleStatus(std::uint16_t i) const;
  int IsConnected(std::uint16_t i) const override;
  int RButGeneratorIsSelected() const;
  int RButAnalyserIsSelected() const;
  std::uint16_t GetNumGenerators() const override { return mNumGenerators; }
  std::uint16_t GetNumAnalysers() const override { return mNumAnalysers; }
  int GetMode() const override { return mMode; }
  int HasCentralClock() const { return mCentralClock; }
  unsigned GetGeneratorMaskValue(std::uint16_t index) const override;
  void SetGeneratorMaskValue(std::uint16_t index, unsigned value) override;
  unsigned GetAnalyserMaskValue(std::uint16_t index) const override;
  void SetAnalyserMaskValue(std::uint16_t index, unsigned value) override;
  void EnablePButMeasure(unsigned allowed) override;
  void EnablePButMeasure() override;
  void EnablePButAllConn(unsigned enable) override;
  void EnableSelectButtons(unsigned enable) override;

  DeskewPan* GetPanel() const { return mDeskewPanel; }
  const CConnList& GetConns() const { return mConns; }
  const CConnList& GetAllGenerators() const { return mAllGenerators; }

private:
  // The marks of one kind: absent until the window is initialised; a mark read past the end is
  // 1, one written past it grows the array with 1s.
  struct Marks {
    bool made = false;
    std::vector<unsigned> values;
    unsigned Get(std::uint16_t index) const;
    void Set(std::uint16_t index, unsigned value);
  };
  const CConnData* Conn(std::uint16_t i) const { return i < mConns.size() ? mConns[i].get() : nullptr; }
  // Destroys the rows, walks again and builds them after a successful walk.
  int Rebuild(ConditionList& conditions);
  // Under its own block: selects the kind button hit (none for a lock change), rebuilds, takes
  // the marks from the rows and shows a failure.
  int Relist(const char* scope, NDRBut* hit, ConditionList& conditions);
  // The walk of one module's connectors.
  int WalkModule(unsigned group, unsigned module, ConditionList& conditions);
  // Whether the pin is a terminal of data port 1 (left out while the data port is locked).
  int IsLockedTerminal(const Dstring& pin, bool& locked, ConditionList& conditions);
  void ShowFailure(ConditionList& conditions, int result);
  static int _NfySysState(VyrDs* source, void* client, ConditionList& conditions);
  static int _NfyDataPortOneLock(VyrDs* source, void* client, ConditionList& conditions);

  NDPanel* mPanelFunction = nullptr;
  NDRBut* mRButZeroAdjust = nullptr;
  NDRBut* mRButCableAdjust = nullptr;
  NDPanel* mPanelType = nullptr;
  NDRBut* mRButGenerator = nullptr;
  NDRBut* mRButAnalyser = nullptr;
  DeskewPan* mDeskewPanel = nullptr;
  NDPBut* mPButMeasure = nullptr;
  NDPBut* mPButAll = nullptr;
  NDPBut* mPButNone = nullptr;
  NDPBut* mPButAllConn = nullptr;
  CConnList mConns;
  CConnList mAllGenerators;
  std::uint16_t mNumGenerators = 0;
  std::uint16_t mNumAnalysers = 0;
  Marks mGeneratorMarks;
  Marks mAnalyserMarks;
  int mMode = 0;
  int mCentralClock = 0;
  int mMeasureAllowed = 1;
};
