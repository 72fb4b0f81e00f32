// kessconfiguration.h - the configuration handler: clock groups, central signals, system queries
#pragma once

#include <vector>

#include "basetypes/dstring.h"
#include "rigmodel/kessadmtransactionhdlg.h"

// The handler of the configuration commands. The other handlers read its model of the
// allocated system, which module discovery builds at start-up: the clock groups (from 0),
// their modules with type texts and connector counts, and per clock group the central signals
// of its clock module (signal 0 the clock module signal, 5 the clock generator, 6 the
// start/stop condition source). Indices are not checked. The handler that serves the
// configuration commands supplies the model.
class KessConfiguration : public KessAdmTransActionHdlg {
public:
  virtual unsigned GetEntryCount() const = 0;  // clock groups
  virtual unsigned GetEntryData(unsigned group) const = 0;  // modules of the clock group
  virtual unsigned GetConnectorCount(unsigned group, unsigned module) const = 0;
  virtual Dstring GetModuleType(unsigned group, unsigned module) const = 0;
  virtual Dstring& GetEntryString(unsigned group, unsigned index) = 0;

  using KessAdmTransActionHdlg::GetSystemInfo;
  // The firmware's system information query in the current context's session.
  static ExState GetSystemInfo(int query, DataParcel& input, DataParcel& output,
                               ConditionList& conditions);
  // The multiplexer and demultiplexer signals of the default port setups; empty when the
  // system has none.
  Dstring GetMuxSignal() const;
  Dstring GetDemuxSignal() const;

  // The pin name ("%02d%02d%03d") of a connector of the clock-group model.
  virtual const Dstring* GetConnectorName(unsigned group, unsigned module,
                                          unsigned connector) = 0;

  // The connectors of R2338A and R2336A front ends, in clock-group, module and connector
  // order, which the application's start-up collects. Outside the lists the pin reads ""
  // and the indexes -1.
  void AppendR2338Connector(const Dstring& pin, int group, int module);
  void AppendR2336Connector(const Dstring& pin);
  unsigned GetR2338Count() const;
  Dstring GetR2338Pin(unsigned index) const;
  int GetR2338Group(unsigned index) const;
  int GetR2338Module(unsigned index) const;
  unsigned GetR2336Count() const;
  Dstring GetR2336Pin(unsigned index) const;

protected:
  Dstring muxSignal_;
  Dstring demuxSignal_;

private:
  struct FrontEndConnector {
    Dstring pin;
    int group;
    int module;
  };
  std::vector<FrontEndConnector> r2338_;
  std::vector<Dstring> r2336_;
};
