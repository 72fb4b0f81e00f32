// vyrinstandmanager.cpp - the meta application's transaction lock, dispatch and operation table
#include "rigmodel/vyrinstandmanager.h"

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/dataparcel.h"
#include "basetypes/mutex.h"
#include "parser/parserclass.h"
#include "rigmodel/measurementmanager.h"
#include "sessions/meta/handletable.h"
#include "settingsdb/vyrdbinterface.h"

namespace {

// Set commands.
constexpr int kSetDestroyHandle = 1;
constexpr int kSetImport = 2;
constexpr int kSetExport = 3;

// Queries.
constexpr int kQueryIdentity = 1;
constexpr int kQueryApplications = 2;
constexpr int kQueryResources = 3;
constexpr int kQueryResourceUsed = 4;
constexpr int kQueryResourceUsage = 5;
constexpr int kQueryCreateHandle = 6;
constexpr int kQueryHandles = 7;
constexpr int kQueryError = 8;
constexpr int kQueryExport = 9;

void AppendManagerToken(ConditionList& conditions, const char* token) {
  ConditionListLoader loader(conditions);
  loader.ConditionToken(token);
  loader.ConditionDone();
}

}  // namespace

// Holds the transaction lock for one query or call.
class VyrInstAndManager::TransactionScope {
public:
  explicit TransactionScope(Mutex& lock) : lock_(lock) { lock_.Get(); }
  ~TransactionScope() { lock_.Release(); }
  TransactionScope(const TransactionScope&) = delete;
  TransactionScope& operator=(const TransactionScope&) = delete;

private:
  Mutex& lock_;
};

VyrInstAndManager::VyrInstAndManager(MeasurementManager* measurementManager,
                                     FirmwareInterface* firmware, ParserClass* parser,
                                     STLibClientMgr* clientManager)
    : InstPaserApplication(parser),
      handles_(std::make_unique<HandleTable>()),
      measurementManager_(measurementManager),
      firmware_(firmware),
      clientManager_(clientManager),
      database_(std::make_unique<VYR_DBInterface>(clientManager)),
      transactionLock_(std::make_unique<Mutex>()) {}

// The model deletes the measurement manager, and with it every measurement, before this.
VyrInstAndManager::~VyrInstAndManager() {
  measurementManager_ = nullptr;
  DestroyAllHandles();
}

unsigned long VyrInstAndManager::GetAppData() { return 0; }

void VyrInstAndManager::SetAppData(unsigned long) {}

int VyrInstAndManager::BeginTransaction(int client) {
  transactionLock_->Get();
  if (inTransaction_) {
    AppendManagerToken(*ClientErrors(client), "KESS_INTERNAL_TRANSACTION");
    return 1;
  }
  inTransaction_ = 1;
  return 0;
}

int VyrInstAndManager::CompleteTransaction(int client, const Dstring&) {
  int result = 0;
  if (inTransaction_) {
    inTransaction_ = 0;
  } else {
    AppendManagerToken(*ClientErrors(client), "KESS_INTERNAL_TRANSACTION");
    result = 1;
  }
  transactionLock_->Release();
  return result;
}

void VyrInstAndManager::AbortTransaction(int) {
  inTransaction_ = 0;
  transactionLock_->Release();
}

// Set commands run at once; the implicit transaction around them only holds the lock.
int VyrInstAndManager::Set(int client, int, int opcode, int, int, DataParcel&,
                           DataParcel& arguments) {
  ConditionList& conditions = *ClientErrors(client);
  switch (opcode) {
    case kSetDestroyHandle: {
      Dstring handle;
      if (arguments.length() != 1) {
        AppendManagerToken(conditions, "KESS_WRONG_NR_OF_ARGUMENTS");
        return 2;
      }
      if (arguments[0].GetValue(handle) != 0) {
        AppendManagerToken(conditions, "KESS_INTERNAL_PARCEL_ERROR");
        return 2;
      }
      return DestroyHandleCommand(client, handle, conditions, true);
    }
    case kSetImport:
      return HandleImportSet(client, arguments, conditions);
    case kSetExport:
      return HandleExportSet(client, arguments, conditions);
    default:
      return 0;
  }
}

int VyrInstAndManager::Query(int client, int, int opcode, int subcode, int, DataParcel&,
                             DataParcel& arguments, DataParcel& output) {
  // The identity and the application list are constants, so they need not wait for another
  // client's transaction.
  if (opcode == kQueryIdentity) return AnswerIdentity(client, subcode, output);
  if (opcode == kQueryApplications) return AnswerApplicationList(output);
  TransactionScope scope(*transactionLock_);
  return QueryLocked(client, opcode, arguments, output, *ClientErrors(client));
}

int VyrInstAndManager::QueryLocked(int client, int opcode, DataParcel& arguments,
                                   DataParcel& output, ConditionList& conditions) {
  switch (opcode) {
    case kQueryResources:
      return AnswerResourceList(output, conditions);
    case kQueryResourceUsed:
      return AnswerResourceUse(false, arguments, output, conditions);
    case kQueryResourceUsage:
      return AnswerResourceUse(true, arguments, output, conditions);
    case kQueryCreateHandle:
      return CreateHandleCommand(client, arguments, output, conditions);
    case kQueryHandles:
      return AnswerHandleList(output, conditions);
    case kQueryError:
      PopError(client, output);
      return 0;
    case kQueryExport:
      return HandleExportQuery(client, arguments, output, conditions);
    default:
      return 0;
  }
}

// The meta commands have no value-change, range-change or suffix-range answers.
int VyrInstAndManager::CallVC(int, int, int, int, DataParcel&, Dstring&) {
  TransactionScope scope(*transactionLock_);
  return 0;
}

int VyrInstAndManager::CallRC(int, int, int, int, DataParcel&, Dstring&) {
  TransactionScope scope(*transactionLock_);
  return 0;
}

int VyrInstAndManager::CallSR(int, int, int, int, DataParcel&, Dstring&) {
  TransactionScope scope(*transactionLock_);
  return 0;
}

int VyrInstAndManager::RegisterCallBackFct(VyrHostCallback callback) {
  callback_ = callback;
  return handles_->RegisterCallbackWithAll(callback);
}

int VyrInstAndManager::ReleaseHandle(int client, const Dstring& handle,
                                     ConditionList& conditions) {
  return GetParser()->UnregisterApplicationHandle(client, handle, conditions);
}

void VyrInstAndManager::ForgetHandle(int, const Dstring&) {}

void VyrInstAndManager::AddHandle(int, const Dstring&) {}

void VyrInstAndManager::ClientDied(int client, const Dstring& handle) {
  if (handle == LumiMetaHandle) return;
  TransactionScope scope(*transactionLock_);
  ConditionList discarded;
  DestroyHandleCommand(client, handle, discarded, false);
}

// The serial tester application keeps its own lock and hears of a dying client itself.
void VyrInstAndManager::ReleaseClientLocks(int client) {
  handles_->ForEachApplication([client](ParserApplication* application) {
    if (auto* instrument = dynamic_cast<InstPaserApplication*>(application))
      instrument->ReleaseLockOfClient(client);
  });
}

void VyrInstAndManager::ReleaseAllClientLocks() {
  handles_->ForEachApplication([](ParserApplication* application) {
    if (auto* instrument = dynamic_cast<InstPaserApplication*>(application))
      instrument->ReleaseAllLocks();
  });
}
