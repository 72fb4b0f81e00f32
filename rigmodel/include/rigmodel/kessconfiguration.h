// kessconfiguration.h - the configuration handler: clock groups, central signals, system queries
#pragma once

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

protected:
  Dstring muxSignal_;
  Dstring demuxSignal_;
};
