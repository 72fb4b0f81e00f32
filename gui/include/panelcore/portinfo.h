// portinfo.h - the GUI's access to the instrument's ports and terminals, with change notifications
#pragma once

#include "basetypes/dstring.h"
#include "containers/rwcollectable.h"

class ChanList;
class ConditionList;
class CSequence;
class DataParcel;
class NDRes;
class RWOrdered;
class VyrDs;

enum CONNSPECIES : int { CONN_ELECTRICAL = 0, CONN_OPTICAL = 1 };
enum CACEnum : int { CACOther = 0, CACD2 = 1, CACD4 = 2, CACA2 = 3 };

// Event bits of port and terminal changes.
namespace port_event {
constexpr unsigned long kPortAppended = 0x0001;
constexpr unsigned long kPortsDeleted = 0x0002;
constexpr unsigned long kPortRenamed = 0x0004;
constexpr unsigned long kTermAppended = 0x0008;
constexpr unsigned long kTermsDeleted = 0x0010;
constexpr unsigned long kTermRenamed = 0x0020;
constexpr unsigned long kTermMoved = 0x0040;
constexpr unsigned long kConnected = 0x0080;
constexpr unsigned long kDisconnected = 0x0100;
constexpr unsigned long kOutputCoupling = 0x0800;
constexpr unsigned long kEverything = 0xFFFF;
}  // namespace port_event

using PortNfyProc = int (*)(void* owner, unsigned long events, ConditionList& conditions);

// What a notified owner reads through CPortInfo::GetDsNfyData while its notification runs.
struct PortChangeRecord {
  const char* kind;
  unsigned long port;
  unsigned long term;
};

// One owner's wish to hear of port changes: a procedure, or a kit notification to a resource.
class NotificationRequest : public RWCollectable {
public:
  NotificationRequest(void* owner, int nfyId, PortNfyProc proc, const char* kind, unsigned long mask);
  bool isEqual(const RWCollectable* other) const override;
  // Whether a change of kind with events concerns this request.
  bool Wants(const char* kind, unsigned long events) const;

  void* mOwner;
  int mNfyId;
  PortNfyProc mProc;
  Dstring mKind;  // empty: every kind
  unsigned long mMask;
};

// The sequence model comes from its own library, which fills these entry points; without them
// there is no sequence.
struct SequenceEntryPoints {
  CSequence* (*create)() = nullptr;
  void (*release)(CSequence* sequence) = nullptr;
};

// All static. Port kinds are "PDAT" (data ports) and "PPUL" (pulse ports). Queries return 0 or the
// failure of the command or of parsing its answer; edits run under a firmware block and, once they
// succeeded and notifications are enabled, tell every request that the change concerns.
//   CPortInfo::AppendPort("PDAT", "INPUT_PORT", CONN_ELECTRICAL, 3, "Data", conditions);
class CPortInfo {
public:
  static int GetNumPorts(const char* kind, unsigned long& n, ConditionList& conditions);
  static int GetPorts(const char* kind, DataParcel& ports, ConditionList& conditions);
  static int GetPortTypes(const char* kind, DataParcel& types, ConditionList& conditions);
  static int GetPortType(const char* kind, unsigned long port, Dstring& type, ConditionList& conditions);
  static int GetPortSpecies(const char* kind, unsigned long port, CONNSPECIES& species, ConditionList& conditions);
  static int GetPortName(const char* kind, unsigned long port, Dstring& name, ConditionList& conditions);
  static int GetNumTerms(const char* kind, unsigned long port, unsigned long& n, ConditionList& conditions);
  static int GetTerms(const char* kind, unsigned long port, DataParcel& terms, ConditionList& conditions);
  static int GetTermName(const char* kind, unsigned long port, unsigned long term, Dstring& name,
                         ConditionList& conditions);
  static int GetAllConnectedConns(const char* kind, unsigned long port, unsigned long term, ChanList& conns,
                                  ConditionList& conditions);
  static int GetConnectedConns(const char* kind, unsigned long port, unsigned long term, ChanList& conns,
                               ConditionList& conditions);
  static int GetCACMode(const char* kind, unsigned long port, unsigned long term, CACEnum& mode,
                        ConditionList& conditions);
  static int IsConnected(const char* kind, unsigned long port, unsigned long term, unsigned long& yes,
                         ConditionList& conditions);
  static int IsConnected(const char* kind, unsigned long port, unsigned long& yes, ConditionList& conditions);

  static int AppendPort(const char* kind, const char* type, CONNSPECIES species, unsigned long terms,
                        const char* prefix, ConditionList& conditions);
  static int DeletePort(const char* kind, unsigned long port, ConditionList& conditions);
  static int DeletePorts(const char* kind, ConditionList& conditions);
  static int RenamePort(const char* kind, unsigned long port, const char* name, ConditionList& conditions);
  static int AppendTerm(const char* kind, unsigned long port, const char* name, unsigned long position,
                        ConditionList& conditions);
  static int DeleteTerm(const char* kind, unsigned long port, unsigned long term, ConditionList& conditions);
  static int DeleteTerms(const char* kind, unsigned long port, ConditionList& conditions);
  static int RenameTerm(const char* kind, unsigned long port, unsigned long term, const char* name,
                        ConditionList& conditions);
  static int MoveTerm(const char* kind, unsigned long port, unsigned long term, long position,
                      ConditionList& conditions);
  static int ConnectConns(const char* kind, unsigned long port, unsigned long term, const ChanList& conns,
                          ConditionList& conditions);
  static int DisconnectConns(const char* kind, unsigned long port, unsigned long term, ConditionList& conditions);
  static int DisconnectConns(const char* kind, unsigned long port, ConditionList& conditions);

  static int GetChannel(unsigned long group, unsigned long module, unsigned long connector,
                        unsigned long& channel, ConditionList& conditions);
  static int GetChannel(const char* kind, unsigned long port, unsigned long term, unsigned long& channel,
                        ConditionList& conditions);
  // One TermTraceInfo row per connector of each terminal of data port port (one row of zeros for
  // a terminal without connectors).
  static int GetTermTraceInfo(unsigned long port, RWOrdered& rows, ConditionList& conditions);
  static int HasCentral(unsigned& yes, ConditionList& conditions);
  static int HasCombo(unsigned& yes, ConditionList& conditions);

  static void RegisterNotificationRequest(void* owner, PortNfyProc proc, const char* kind, unsigned long mask);
  static void RegisterNotificationRequest(NDRes* owner, int nfyId, const char* kind, unsigned long mask);
  static void UnregisterNotificationRequests(void* owner);
  static void UnregisterNotificationRequests(NDRes* owner);
  static int SendNotifications(const char* kind, unsigned long events, ConditionList& conditions);

  static void Init();
  static void End();
  static CSequence* GetSequence() { return mSequence; }
  static void SetSequenceEntryPoints(const SequenceEntryPoints& entryPoints);
  static void EnableNotifications() { mNfyEnabled = 1; }
  static void DisableNotifications() { mNfyEnabled = 0; }
  static void* GetDsNfyData() { return mDsNfyData; }
  static void SetDsNfyData(void* data) { mDsNfyData = data; }

private:
  static int Edit(const char* guard, const Dstring& command, const char* kind, unsigned long port,
                  unsigned long term, unsigned long event, ConditionList& conditions);
  static int Notify(const char* kind, unsigned long port, unsigned long term, unsigned long event,
                    ConditionList& conditions);
  static int NfyViewDataUpdatedDirtyFlag(VyrDs* source, void* client, ConditionList& conditions);
  static int NfyMatchDirtyFlag(VyrDs* source, void* client, const Dstring& header);

  static unsigned mNfyEnabled;
  static void* mDsNfyData;
  static CSequence* mSequence;
};
