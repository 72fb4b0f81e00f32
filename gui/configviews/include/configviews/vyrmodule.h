// vyrmodule.h - the picture of one instrument module in the connection window: its clock group
// and module numbers, its title line, and the connection questions every picture asks
#pragma once

#include <vector>

#include "configviews/connectionquestions.h"
#include "panelcore/vyrwgt.h"

class ConditionList;
class Dstring;
class NDTArea;
class VyrFrontendConnector;

// The connection questions (ConnectionQuestions) are asked as VyrModule::CanConnectTerm and so on.
class VyrModule : public VyrKitClass<VyrModule, VyrPanel>, public ConnectionQuestions {
  friend class VyrKitClass<VyrModule, VyrPanel>;

public:
  VyrModule();
  VyrModule(const char* module, const char* name);
  static void CppRegister();
  static NDPFld OiFields[];

  void SetClockGroup(int group) { mClockGroup = short(group); }
  int GetClockGroup() const { return mClockGroup; }
  void SetModule(int module) { mModule = short(module); }
  int GetModule() const { return mModule; }
  VyrFrontendConnector* const* GetFrontendConnectors(unsigned long& count) const {
    count = mConnectors.size();
    return mConnectors.data();
  }

  // Builds the connector icons and parameter areas; the base has none.
  virtual int GetConns(ConditionList&) { return 0; }
  // Refreshes the icons' connectable state.
  virtual void SetFrontends() {}
  // Marks (show 1) or unmarks (show 0) the connector with that number.
  virtual void ShowConnection(unsigned long, unsigned int) {}

  // The data-port terminal the connector is connected to; found 0 when none.
  static int GetConnectedTerm(unsigned int& found, unsigned long& port, unsigned long& terminal,
                              unsigned long clockGroup, unsigned long module, unsigned long connector,
                              ConditionList& conditions);
  void NfyInit() override;

protected:
  VyrModule(NDRClas* klass, const NDResConstruct* construct);

  short mClockGroup = 0;
  short mModule = 0;
  // The connector icons, entry i for connector i + 1; the picture's children own them.
  std::vector<VyrFrontendConnector*> mConnectors;

private:
  void ShowTitle();
};

// The model and option texts of a module's short information "(model#opt#opt,rest)": options
// each as " #" and the item.
void ParseModuleTitle(const char* information, Dstring& model, Dstring& options);
// The terminal of a port class ("PDAT", "PPUL") the connector is connected to; found 0 when none.
// A failing terminal query skips that terminal; the caller holds the firmware block.
int FindConnectedTerm(const char* portClass, unsigned int& found, unsigned long& port, unsigned long& terminal,
                      unsigned long clockGroup, unsigned long module, unsigned long connector,
                      ConditionList& conditions);
