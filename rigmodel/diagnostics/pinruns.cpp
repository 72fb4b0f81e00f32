// pinruns.cpp - the pin-run listing of :CONFiguratio:PPN?, one listing and cursor per client
#include <cstdio>
#include <map>
#include <mutex>

#include "../configuration/parcelnumber.h"
#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "hwengine/firmwareinterface/firmwareinterface.h"
#include "rigmodel/kesscommandcontext.h"
#include "rigmodel/kessconfiguration.h"
#include "sessions/instrument/sessioncalls.h"

namespace {

constexpr unsigned long kRecordItems = 6;
constexpr unsigned long kStart = 0;

// A client's listing of pin runs (records of six items) and the first item of the record
// last answered.
struct PinRunListing {
  DataParcel runs;
  unsigned long cursor = 0;
};

// The listings of every client of the process; a client's STARt and NEXT never move another
// client's cursor.
std::mutex pinRunLock;
std::map<int, PinRunListing>& PinRunListings() {
  static std::map<int, PinRunListing> listings;
  return listings;
}

Dstring PinRunRecord(const DataParcel& runs, unsigned long at) {
  Dstring property;
  Dstring instrument;
  runs[at].GetValue(property);
  runs[at + 1].GetValue(instrument);
  char numbers[96];
  std::snprintf(numbers, sizeof numbers, ",%lu,%lu,%lu,%lu)", NumberAt(runs, at + 2),
                NumberAt(runs, at + 3), NumberAt(runs, at + 4), NumberAt(runs, at + 5));
  Dstring record("(\"");
  record += property;
  record += "\",\"";
  record += instrument;
  record += "\"";
  record += numbers;
  return record;
}

bool HasRecordAt(const PinRunListing& listing) {
  return listing.cursor + kRecordItems <= listing.runs.length();
}

}  // namespace

ExState KessConfiguration::QueryPinRuns(DataParcel& side, DataParcel& output,
                                        ConditionList& conditions) {
  Dstring answer("()");
  ExState state = 0;
  if (side.length() > 0) {
    const std::lock_guard<std::mutex> lock(pinRunLock);
    const int client = Current()->client;
    PinRunListing& listing = PinRunListings()[client];
    if (NumberAt(side, 0) == kStart) {
      listing.cursor = 0;
      listing.runs.remove();
      DataParcel none;
      state = CallInSession(conditions, &FirmwareInterface::GetPPNSecrets, listing.runs, none);
    } else {
      listing.cursor += kRecordItems;
    }
    if (HasRecordAt(listing)) {
      answer = PinRunRecord(listing.runs, listing.cursor);
    } else {
      PinRunListings().erase(client);
    }
  }
  output.append(DataItem(answer));
  return state;
}
