// clienttable.cpp - client records, dirty lists and the happening reporter of the serial tester
#include "serialtester/frame/clienttable.h"

#include <set>
#include <string>

#include "serialtester/frame/statusmodel.h"
#include "memops/zarvmemops.h"
#include "zarvrt/zarvshr.h"
#include "zarvrt/zarvthr.h"

namespace {

constexpr int kFirstReporterSlots = 6;
constexpr int16_t kPowerOn = 94;

// The status byte and service request enable of a client whose host keeps none.
struct OwnStatusByte {
  ZarvStatusHolder holder{};
  uint8_t statusByte = 0;
  uint8_t serviceRequestEnable = 0;
};

OwnStatusByte* Own(ZarvStatusHolder* self) { return reinterpret_cast<OwnStatusByte*>(self); }
void SetBits(ZarvStatusHolder* self, uint8_t mask) { Own(self)->statusByte |= mask; }
void ClearBits(ZarvStatusHolder* self, uint8_t mask) {
  Own(self)->statusByte &= static_cast<uint8_t>(~mask);
}
uint8_t ReadByte(ZarvStatusHolder* self) { return Own(self)->statusByte; }
void SetEnable(ZarvStatusHolder* self, uint8_t mask) { Own(self)->serviceRequestEnable = mask; }
uint8_t GetEnable(ZarvStatusHolder* self) { return Own(self)->serviceRequestEnable; }

const ZarvStatusHolderOps kOwnStatusByteOps = {{}, SetBits, ClearBits, ReadByte, SetEnable,
                                               GetEnable};

}  // namespace

struct LumiClientTable::Record {
  int client = 0;
  std::set<std::string> pending;
  std::set<std::string> committed;
  bool pendingAll = false;
  bool committedAll = false;
  ZarvShr* queue = nullptr;
  OwnStatusByte ownStatusByte;

  ~Record() {
    if (queue != nullptr) queue->base.destroy(queue);
  }
};

LumiClientTable::LumiClientTable() : memory_(ZarvMemOpsNew("ramHandle", 0, 0, 0)) {
  reporter_ = ZarvThrCreate(memory_, kFirstReporterSlots);
}

LumiClientTable::~LumiClientTable() {
  if (reporter_ != nullptr) reporter_->base.destroy(reporter_);
  records_.clear();
  memory_->destroy(memory_);
}

LumiClientTable::Record* LumiClientTable::Find(int client) {
  for (auto& record : records_)
    if (record->client == client) return record.get();
  return nullptr;
}

// The reporter does not own its handlers: it is rebuilt before any of them goes.
void LumiClientTable::RebuildReporter() {
  if (reporter_ != nullptr) reporter_->base.destroy(reporter_);
  reporter_ = ZarvThrCreate(memory_, static_cast<int>(records_.size()));
  if (reporter_ == nullptr) return;
  for (std::size_t i = 0; i < records_.size(); ++i)
    if (records_[i]->queue != nullptr)
      reporter_->setHandler(reporter_, static_cast<int>(i), &records_[i]->queue->base);
}

bool LumiClientTable::Add(int client, void* stream) {
  std::lock_guard<std::mutex> hold(mutex_);
  if (Find(client) != nullptr) return false;
  auto record = std::make_unique<Record>();
  record->client = client;
  record->ownStatusByte.holder.ops = &kOwnStatusByteOps;
  record->queue = ZarvShrCreate(memory_, &LumiStatusDescriptor());
  if (record->queue != nullptr) {
    void* holder = stream != nullptr ? stream : &record->ownStatusByte.holder;
    record->queue->attach(record->queue, "stream", holder);
    record->queue->base.report(record->queue, kPowerOn);
  }
  records_.push_back(std::move(record));
  RebuildReporter();
  return true;
}

bool LumiClientTable::Has(int client) {
  std::lock_guard<std::mutex> hold(mutex_);
  return Find(client) != nullptr;
}

std::vector<int> LumiClientTable::Clients() {
  std::lock_guard<std::mutex> hold(mutex_);
  std::vector<int> clients;
  for (const auto& record : records_) clients.push_back(record->client);
  return clients;
}

void LumiClientTable::Remove(int client) {
  std::lock_guard<std::mutex> hold(mutex_);
  for (auto it = records_.begin(); it != records_.end(); ++it) {
    if ((*it)->client != client) continue;
    std::unique_ptr<Record> going = std::move(*it);
    records_.erase(it);
    RebuildReporter();
    return;
  }
}

void LumiClientTable::Report(int code) {
  std::lock_guard<std::mutex> hold(mutex_);
  if (reporter_ != nullptr) reporter_->base.report(reporter_, static_cast<int16_t>(code));
}

ZarvShr* LumiClientTable::Queue(int client) {
  std::lock_guard<std::mutex> hold(mutex_);
  Record* record = Find(client);
  return record != nullptr ? record->queue : nullptr;
}

void LumiClientTable::MarkAllForOthers(int client) {
  std::lock_guard<std::mutex> hold(mutex_);
  for (auto& record : records_) {
    if (record->client == client) continue;
    record->pendingAll = true;
    record->pending.clear();
  }
}

void LumiClientTable::MarkForOthers(int client, const Dstring& command) {
  std::lock_guard<std::mutex> hold(mutex_);
  for (auto& record : records_)
    if (record->client != client && !record->pendingAll) record->pending.insert(command.c_str());
}

void LumiClientTable::CommitOthers(int client) {
  std::lock_guard<std::mutex> hold(mutex_);
  for (auto& record : records_) {
    if (record->client == client) continue;
    if (record->pendingAll) {
      record->committedAll = true;
      record->committed.clear();
    } else if (!record->committedAll) {
      record->committed.insert(record->pending.begin(), record->pending.end());
    }
    record->pending.clear();
    record->pendingAll = false;
  }
}

void LumiClientTable::DiscardOthers(int client) {
  std::lock_guard<std::mutex> hold(mutex_);
  for (auto& record : records_) {
    if (record->client == client) continue;
    record->pending.clear();
    record->pendingAll = false;
  }
}

Dstring LumiClientTable::TakeDirtyList(int client) {
  std::lock_guard<std::mutex> hold(mutex_);
  Record* record = Find(client);
  if (record == nullptr) return Dstring();
  if (record->committedAll) {
    record->committedAll = false;
    return Dstring("ALL");
  }
  std::string joined;
  for (const std::string& header : record->committed) {
    if (!joined.empty()) joined += ';';
    joined += header;
  }
  record->committed.clear();
  return Dstring(joined.c_str());
}
