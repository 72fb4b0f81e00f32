// vyrinstkess.h - the instrument application behind the handles of one allocated system
#pragma once

#include <memory>

#include "rigmodel/instpaserapplication.h"

class Deskew;
class Diag;
class DirtyFlagList;
class FirmwareInterface;
class KESS_DBInterface;
class KessAdmStoRcl;
class KessAdmTransActionHdlg;
class KessCommandContext;
class KessConfiguration;
class KessFw;
class KessSchemeGeneral;
class KessSegEditAdmin;
class KessTransActionHdlg;
class STLibClientMgr;
class SequenceParser;
enum class RequestMode;

// The groups of op codes that one transaction handler serves.
enum class KessHandlerGroup {
  Scheme,         // 1 to 4: ports, terminals and connections
  StoreRecall,    // 7
  Sequences,      // 10 to 12
  Deskew,         // 15
  Diagnostics,    // 18 to 22
  Firmware,       // 25: firmware properties of connectors
  Configuration,  // 28
  SegmentEditor,  // 31 sets, 34 queries
  Count
};

// One object per allocated system of the modular instrument, reached through one or more
// handles. Its start-up opens a firmware session, allocates, connects and resets the system
// and registers the handle with the application's command tree; its destruction disconnects
// and frees the system again. Every command passes the client lock and goes by its op code
// to the transaction handler of its group: the set commands of one program message are queued
// in one implicit transaction, begun before the first set and completed before the next query
// or at the message's end (aborted when the message had an error); queries run at once.
//   auto* kess = new VyrInstKess(client, &firmware, &parser, &clientManager);
//   if (kess->Startup(client, "_GEN", "KESS", "SYS1", &state, conditions) >= 2) delete kess;
// A group without a handler answers each of its commands with KESS_FUNCTION_NOT_AVAILABLE.
// The application owns the store-and-recall, configuration, connector, port-scheme, deskew,
// diagnosis and sequence handlers; the other handlers are attached.
class VyrInstKess : public InstPaserApplication {
public:
  VyrInstKess(int client, FirmwareInterface* firmware, ParserClass* parser,
              STLibClientMgr* clientManager);
  ~VyrInstKess() override;

  unsigned long GetAppData() override;
  void SetAppData(unsigned long data) override;
  int BeginTransaction(int client) override;
  int CompleteTransaction(int client, const Dstring& handleName) override;
  void AbortTransaction(int client) override;
  int Set(int client, int flag, int opcode, int subcode, int mask, DataParcel& suffixValues,
          DataParcel& arguments) override;
  int Query(int client, int flag, int opcode, int subcode, int mask, DataParcel& suffixValues,
            DataParcel& arguments, DataParcel& output) override;
  int CallVC(int client, int flag, int opcode, int subcode, DataParcel& suffixValues,
             Dstring& text) override;
  int CallRC(int client, int flag, int opcode, int subcode, DataParcel& suffixValues,
             Dstring& text) override;
  int CallSR(int client, int flag, int opcode, int subcode, DataParcel& suffixValues,
             Dstring& text) override;
  // The last handle goes: the client's errors are dropped and the handle is withdrawn.
  int ReleaseHandle(int client, const Dstring& handle, ConditionList& conditions) override;
  // One of several handles goes; it stays registered until the meta application withdraws it.
  void ForgetHandle(int client, const Dstring& handle) override;
  ExState Startup(int client, const Dstring& handle, const Dstring& applicationName,
                  const Dstring& systemName, int* stateWord, ConditionList& conditions) override;
  void AddHandle(int client, const Dstring& handle) override;

  // Opens the session, allocates the system when it is free, connects and resets it.
  ExState AllocateSystem(const Dstring& systemName, KESS_DBInterface* database,
                         ConditionList& conditions);
  // Connection off, hard reset, connection on, each in its own firmware transaction.
  ExState ResetSystem();

  // Attach what the subsystems of the handlers supply (not owned); the command context
  // learns the configuration, scheme and sequence handlers. The start-up prepares the
  // handlers attached before it and skips a missing one.
  void SetHandler(KessHandlerGroup group, KessAdmTransActionHdlg* handler);
  void SetDirtyFlagList(DirtyFlagList* dirtyFlags);
  KessAdmStoRcl& StoreRecall() { return *storeRecall_; }
  // Destroys every port of the scheme handler (the setting import after a use case FREE); 0
  // without a scheme handler.
  ExState ClearPortLists(ConditionList& conditions);

  // The use case of the multiplexer (R2316A/B) or demultiplexer (R2319A/B) front ends, written
  // into the first 16 that have it in one firmware transaction; the scheme's multiplexing
  // mode word and the sequence parser's demultiplexer words follow.
  ExState SetMuxUseCase(unsigned useCase, ConditionList& conditions);
  ExState SetDemuxUseCase(unsigned useCase, ConditionList& conditions);
  // The fixed input port of a multiplexer module in use case MUX, or output port of a
  // demultiplexer module in use case DMUX, on the first 16 front-end pins that serve it.
  ExState SetUpDefaultMuxPort(const Dstring& handle, ConditionList& conditions);
  ExState SetUpDefaultDemuxPort(const Dstring& handle, ConditionList& conditions);
  // The connectors of R2338A and R2336A front ends into the configuration's lists.
  ExState CollectR2338Connectors(const Dstring& handle, ConditionList& conditions);
  ExState CollectR2336Connectors(const Dstring& handle, ConditionList& conditions);

private:
  int CallRequest(RequestMode mode, int client, int flag, int opcode, int subcode,
                  DataParcel& suffixValues, Dstring& text);
  int DispatchSet(int opcode, int subcode, DataParcel& suffixValues, DataParcel& arguments,
                  ConditionList& conditions);
  int DispatchQuery(int client, int opcode, int subcode, DataParcel& suffixValues,
                    DataParcel& arguments, DataParcel& output, ConditionList& conditions);
  // The group's handler runs the command; without one the command is refused.
  int HandlerSet(KessHandlerGroup group, int opcode, int subcode, DataParcel& suffixValues,
                 DataParcel& arguments, ConditionList& conditions);
  int HandlerQuery(KessHandlerGroup group, int opcode, int subcode, DataParcel& suffixValues,
                   DataParcel& arguments, DataParcel& output, ConditionList& conditions);
  ExState AnswerIdnOpc(int subcode, DataParcel& output, ConditionList& conditions);
  ExState AnswerOpc(DataParcel& output, ConditionList& conditions);
  // The references of the command context: firmware session, system, database, handlers.
  void InitCommandContext();
  KessAdmTransActionHdlg* Attached(KessHandlerGroup group) const {
    return handlers_[static_cast<int>(group)];
  }
  // Start-up steps after the handle's registration: the handlers, the untitled folder, the
  // dirty-flag list and the store-and-recall hooks; the worst state.
  ExState StartHandlers(int client, const Dstring& handle, ConditionList& conditions);
  void RegisterStoreRecallHandlers();
  // Disconnects and frees what the session holds, then closes it; the close's result.
  ExState ReleaseSystem();
  // The handle's segment editors go before the handle.
  void CloseSegmentEditors(const Dstring& handle);

  std::unique_ptr<KESS_DBInterface> database_;
  std::unique_ptr<KessCommandContext> context_;
  std::unique_ptr<KessTransActionHdlg> transactionHandler_;
  std::unique_ptr<KessAdmStoRcl> storeRecall_;
  std::unique_ptr<KessSegEditAdmin> segmentEditor_;  // its editors hold the database's segments
  // The configuration (op code 28, the model of clock groups, modules and connectors) and the
  // connector-property handler (op code 25), owned and attached at construction.
  std::unique_ptr<KessConfiguration> configuration_;
  std::unique_ptr<KessFw> connectorHandler_;
  // The diagnosis (op codes 18 to 22), owned and attached at construction.
  std::unique_ptr<Diag> diagnostics_;
  // The deskew handler (op code 15), owned and attached at construction.
  std::unique_ptr<Deskew> deskew_;
  // The port scheme (op codes 1 to 4), owned and attached at construction.
  std::unique_ptr<KessSchemeGeneral> scheme_;
  // The sequence parser (op codes 10 to 12), owned and attached at construction.
  std::unique_ptr<SequenceParser> sequences_;
  KessAdmTransActionHdlg* handlers_[static_cast<int>(KessHandlerGroup::Count)] = {};
  // The application's own dirty-flag list; a test may attach another in its place.
  std::unique_ptr<DirtyFlagList> ownDirtyFlags_;
  DirtyFlagList* dirtyFlags_ = nullptr;
  FirmwareInterface* firmware_;
  unsigned short session_ = 0;
  bool sessionOpen_ = false;
  bool systemAllocated_ = false;
  bool systemConnected_ = false;
  Dstring allocatedSystem_;
  unsigned long applicationValue_ = 0;
};
