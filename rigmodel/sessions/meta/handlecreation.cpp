// handlecreation.cpp - INSTrument:HANDle:CREate?: handle names, systems and new applications
#include <algorithm>
#include <cstdlib>

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstringlist.h"
#include "parser/parserclass.h"
#include "rigmodel/lumiapplication.h"
#include "rigmodel/vyrinstandmanager.h"
#include "rigmodel/vyrinstkess.h"
#include "sessions/instrument/propertyvalues.h"
#include "sessions/meta/handletable.h"

namespace {

constexpr unsigned long kMaxHandleLength = 12;
constexpr unsigned long kShortenedLength = 4;
constexpr unsigned long kDefaultHandleLimit = 1024;

ExState RefuseName(ConditionList& conditions, const char* token, const Dstring& name) {
  ConditionListLoader loader(conditions);
  loader.ConditionToken(token);
  loader.ConditionArgument(name);
  loader.ConditionDone();
  return 2;
}

// The most handles the clients may hold together: the setting VYRKESSMAXHANDLES, a whole number
// from 1 on, else kDefaultHandleLimit. Each handle costs memory and a share of every lookup.
unsigned long HandleLimit() {
  const char* setting = std::getenv("VYRKESSMAXHANDLES");
  if (setting == nullptr || *setting == '\0') return kDefaultHandleLimit;
  char* end = nullptr;
  const unsigned long limit = std::strtoul(setting, &end, 10);
  return *end == '\0' && limit > 0 && setting[0] != '-' ? limit : kDefaultHandleLimit;
}

// The most handles one client may hold: the limit less a reserve of an eighth of it (rounded
// down), which stays for the others, so that no client can lock every other one out.
unsigned long ClientShare(unsigned long limit) { return limit - limit / 8; }

ExState RefuseTooMany(ConditionList& conditions, unsigned long most) {
  Dstring text;
  text.sprintf("%lu", most);
  return RefuseName(conditions, "KESS_TOO_MANY_HANDLES", text);
}

bool Contains(const DstringList& names, const Dstring& name) {
  for (unsigned long i = 0; i < names.length(); ++i)
    if (names[i] == name) return true;
  return false;
}

}  // namespace

ExState VyrInstAndManager::CreateHandleCommand(int client, DataParcel& arguments,
                                               DataParcel& output, ConditionList& conditions) {
  if (arguments.length() != 3) return Refuse(conditions, "KESS_WRONG_NR_OF_ARGUMENTS");
  // Entry 0 is the instrument's own handle.
  const unsigned long limit = HandleLimit();
  if (handles_->Entries() > limit) return RefuseTooMany(conditions, limit);
  if (handles_->EntriesOf(client) >= ClientShare(limit))
    return RefuseTooMany(conditions, ClientShare(limit));
  Dstring handle;
  Dstring kind;
  Dstring system;
  if (arguments[0].GetValue(handle) != 0 || arguments[1].GetValue(kind) != 0 ||
      arguments[2].GetValue(system) != 0)
    return Refuse(conditions, "KESS_INTERNAL_PARCEL_ERROR");
  ExState worst = NormaliseHandleName(handle, conditions);
  if (worst >= 2) return worst;
  worst = std::max(worst, CheckSystemName(system, conditions));
  if (worst >= 2) return worst;
  worst = std::max(worst, CreateHandle(client, handle, system, kind, conditions));
  if (worst < 2) output.append(DataItem(handle));
  return worst;
}

// "_" in front, no digit at the end, and a letter sequence appended until the name is new:
// GEN gives _GEN, GEN1 _GENX, a second GEN _GENA, a third _GENAA.
ExState VyrInstAndManager::NormaliseHandleName(Dstring& handle, ConditionList& conditions) {
  const unsigned long length = handle.length();
  if (length == 0 || length > kMaxHandleLength)
    return RefuseName(conditions, "KESS_INVALID_HANDLE_NAME_LENGTH", handle);
  if (handle[0UL] != '_') {
    if (length == kMaxHandleLength)
      return RefuseName(conditions, "KESS_INVALID_HANDLE_NAME_LENGTH", handle);
    handle = Dstring("_") + handle;
  }
  const unsigned long last = handle.length() - 1;
  if (handle[last] >= '0' && handle[last] <= '9') handle[last] = 'X';

  char letter = 'A';
  while (handles_->HasHandle(handle)) {
    if (handle.length() == kMaxHandleLength) {
      handle = handle.Left(kShortenedLength);
      letter = letter == 'Z' ? 'a' : static_cast<char>(letter + 1);
      // Past the letters the names could no longer be written as handles.
      if (letter > 'z') return Refuse(conditions, "KESS_NO_HANDLE_AVAILABLE");
    }
    handle += letter;
  }
  return 0;
}

ExState VyrInstAndManager::CheckSystemName(const Dstring& systemName, ConditionList& conditions) {
  if (systems_.length() == 0) return Refuse(conditions, "KESS_NO_RESOURCE_AVAILABLE");
  if (!Contains(systems_, systemName))
    return RefuseName(conditions, "KESS_INVALID_RESOURCE_NAME", systemName);
  return 0;
}

ExState VyrInstAndManager::CreateHandle(int client, const Dstring& handle,
                                        const Dstring& systemName,
                                        const Dstring& applicationName,
                                        ConditionList& conditions) {
  if (applicationNames_.length() == 0) return Refuse(conditions, "KESS_NO_APPLICATION_AVAILABLE");
  if (!Contains(applicationNames_, applicationName))
    return Refuse(conditions, "KESS_INVALID_APPLICATION_NAME");
  if (applicationName == LumiMetaAppl || systemName == LumiMetaSyst)
    return CreateSerialTesterHandle(client, handle, applicationName, conditions);
  return CreateInstrumentHandle(client, handle, systemName, applicationName, conditions);
}

// Every serial tester handle is a second name of "_S275XA".
ExState VyrInstAndManager::CreateSerialTesterHandle(int client, const Dstring& handle,
                                                    const Dstring& applicationName,
                                                    ConditionList& conditions) {
  if (systems_.length() != 1 || systems_[0] != LumiMetaSyst)
    return Refuse(conditions, "KESS_APPLICATION_NOT_CREATED");
  Dstring holder;
  ParserApplication* application = nullptr;
  ExState worst = handles_->FindSystemHolder(LumiMetaAppl, LumiMetaSyst, holder, application,
                                             conditions);
  if (worst >= 2) return worst;
  ParserClass* parser = GetParser();
  worst = std::max(worst, parser->RegisterAlterApplicationHandle(client, holder, handle,
                                                                 conditions));
  if (worst >= 2) return worst;
  worst = std::max(worst, handles_->AddHandleEntry(client, handle, applicationName, LumiMetaSyst,
                                                   application, conditions));
  if (worst >= 2) {
    parser->UnregisterApplicationHandle(client, handle, conditions);
    return worst;
  }
  if (auto* lumi = dynamic_cast<LumiApplication*>(application)) lumi->AddHandle(client, handle);
  return worst;
}

// A system that an instrument application holds gets a second name for that application;
// a free system gets a new application, which allocates it.
ExState VyrInstAndManager::CreateInstrumentHandle(int client, const Dstring& handle,
                                                  const Dstring& systemName,
                                                  const Dstring& applicationName,
                                                  ConditionList& conditions) {
  Dstring holder;
  ParserApplication* application = nullptr;
  ExState worst = handles_->FindSystemHolder(applicationName, systemName, holder, application,
                                             conditions);
  if (worst >= 2) return worst;
  ParserClass* parser = GetParser();
  if (application) {
    worst = std::max(worst, parser->RegisterAlterApplicationHandle(client, holder, handle,
                                                                   conditions));
    if (worst >= 2) return worst;
    worst = std::max(worst, handles_->AddHandleEntry(client, handle, applicationName, systemName,
                                                     application, conditions));
    if (worst >= 2) {
      parser->UnregisterApplicationHandle(client, handle, conditions);
      return worst;
    }
    if (auto* shared = dynamic_cast<InstPaserApplication*>(application))
      shared->AddHandle(client, handle);
    return worst;
  }

  auto* kess = new VyrInstKess(client, firmware_, parser, clientManager_);
  int stateWord = 0;
  worst = std::max(worst, kess->Startup(client, handle, applicationName, systemName, &stateWord,
                                        conditions));
  if (worst < 2) {
    return std::max(worst, handles_->AddHandleEntry(client, handle, applicationName, systemName, kess,
                                                    conditions));
  }
  Refuse(conditions, "KESS_APPLICATION_NOT_CREATED");
  if (kess->HandleName().length() > 0) {
    ConditionList discarded;
    parser->UnregisterApplicationHandle(client, kess->HandleName(), discarded);
  }
  delete kess;
  return worst;
}
