// ioknitservices.cpp - the configuration utility's service table over the library's
// configuration services
#include <cstring>
#include <string>

#include "wexl/ioknit.h"
#include "wexl/wexlconfig.h"

namespace {

// Puts a C table of function pointers in front of the wexl configuration services. The adapters
// turn bool into 1 or 0, guard against null pointers and copy strings into the caller's buffers.
// An entry record carries just a key name and a validity flag; values are read and written through
// the registry by that key name. Plug-ins obtain the table from get_ioknit_entry_pts, and deleting
// an entry takes two calls, PrepareDelete and then DeleteEntry.
int CreateEntry(IoknitEntry* entry) {
  const std::string keyName = wexl::CreateEntry();
  // The key name needs room for its NUL: keyName has 32 bytes, so 31 characters are the most that
  // fit.
  if (entry == nullptr || keyName.empty() || keyName.size() >= sizeof entry->keyName) return 0;
  // Clearing the record also sets valid to 0, so a new entry starts out invalid.
  std::memset(entry, 0, sizeof *entry);
  std::memcpy(entry->keyName, keyName.c_str(), keyName.size() + 1);
  return 1;
}

int UnitFree(long unit) { return wexl::UnitFree(unit) ? 1 : 0; }
// A null name counts as not free.
int NameFree(const char* name) { return name != nullptr && wexl::NameFree(name) ? 1 : 0; }
void ClaimName(const char* name) {
  if (name != nullptr) wexl::ClaimName(name);
}
void ReleaseName(const char* name) {
  if (name != nullptr) wexl::ReleaseName(name);
}
int VisaNameFree(const char* name) { return name != nullptr && wexl::VisaNameFree(name) ? 1 : 0; }
void ClaimVisaName(const char* name) {
  if (name != nullptr) wexl::ClaimVisaName(name);
}
void ReleaseVisaName(const char* name) {
  if (name != nullptr) wexl::ReleaseVisaName(name);
}

IoknitEntry* MarkEntry(IoknitEntry* entry, const char* driver, int valid) {
  if (entry == nullptr || driver == nullptr) return entry;
  // The flag in the record changes only when the registry accepted the mark. Any non-zero valid
  // becomes 1 there.
  if (wexl::MarkEntry(entry->keyName, driver, valid)) entry->valid = valid != 0 ? 1 : 0;
  return entry;
}

int DeleteEntry(IoknitEntry* entry) { return entry != nullptr && wexl::DeleteEntry(entry->keyName) ? 1 : 0; }

// The entry stops counting as valid before it goes.
int PrepareDelete(IoknitEntry* entry) {
  if (entry == nullptr) return 0;
  // Cleared whatever the registry answers below, unlike in MarkEntry.
  entry->valid = 0;
  std::string driver;
  // Marking also stores the driver name as the entry's kind, so the present kind is read first and
  // handed back.
  wexl::ReadEntryText(entry->keyName, "Interface", driver);
  return wexl::MarkEntry(entry->keyName, driver, 0) ? 1 : 0;
}

long ReadNumber(IoknitEntry* entry, const char* value, long fallback) {
  if (entry == nullptr || value == nullptr) return fallback;
  return wexl::ReadEntryNumber(entry->keyName, value, fallback);
}

int ReadText(IoknitEntry* entry, const char* value, const char* fallback, char* buffer, int size) {
  // This 0 looks the same to the caller as the length of an empty text.
  if (buffer == nullptr || size <= 0) return 0;
  std::string text;
  // A missing entry or value yields the fallback, and a null fallback yields an empty text.
  if (entry == nullptr || value == nullptr || !wexl::ReadEntryText(entry->keyName, value, text))
    text = fallback != nullptr ? fallback : "";
  // One byte is kept for the NUL. With size 8, a text of 10 characters is cut to 7 and 7 is
  // returned; a text of 7 fits whole and also returns 7.
  const std::size_t length = text.size() < static_cast<std::size_t>(size) ? text.size() : size - 1;
  std::memcpy(buffer, text.data(), length);
  buffer[length] = '\0';
  return static_cast<int>(length);
}

int WriteText(IoknitEntry* entry, const char* value, const char* text) {
  // The key is made before the value is written, so writing to an entry whose key is gone creates
  // it again.
  if (entry == nullptr || value == nullptr || text == nullptr || !wexl::MakeEntry(entry->keyName)) return 0;
  return wexl::WriteEntryText(entry->keyName, value, text) ? 1 : 0;
}

// This utility keeps no VISA configuration of its own.
int OffersVisaConfig(IoknitEntry*) { return 0; }
// Filled with an empty function so that a plug-in can call the slot without testing it for null.
void EditVisaConfig(void*, IoknitEntry*) {}
// The utility reads its entries afresh when it shows them; a new entry needs nothing more.
void EntryMade(void*, IoknitEntry*) {}

int ValidName(const char* name) { return name != nullptr && wexl::ValidInterfaceName(name) ? 1 : 0; }

}  // namespace

// Claims belong to the process, so this drops the names and units claimed by every user of the
// library in it.
extern "C" void ioknit_start() { wexl::ReleaseAllClaims(); }

extern "C" void get_ioknit_entry_pts(IoknitServices* services) {
  if (services == nullptr) return;
  *services = IoknitServices{};
  // The whole table was cleared just above, so slots not assigned here, such as slot16, are null.
  services->createEntry = CreateEntry;
  services->unitFree = UnitFree;
  // The unit calls take a plain number and match the slot's type, so they need no adapter; the
  // name calls do, for the null check and the string conversion.
  services->claimUnit = wexl::ClaimUnit;
  services->releaseUnit = wexl::ReleaseUnit;
  services->nameFree = NameFree;
  services->claimName = ClaimName;
  services->releaseName = ReleaseName;
  services->visaNameFree = VisaNameFree;
  services->claimVisaName = ClaimVisaName;
  services->releaseVisaName = ReleaseVisaName;
  services->markEntry = MarkEntry;
  services->deleteEntry = DeleteEntry;
  services->prepareDelete = PrepareDelete;
  services->readNumber = ReadNumber;
  services->readText = ReadText;
  services->writeText = WriteText;
  services->offersVisaConfig = OffersVisaConfig;
  services->entryMade = EntryMade;
  services->editVisaConfig = EditVisaConfig;
  services->validName = ValidName;
}
