// downloadlist.h - reading a download list ("DATA") into its context name and records
#pragma once

#include <memory>
#include <vector>

#include "basetypes/exstate.h"

class ConditionList;
class DataParcel;
class Dstring;
struct BiosSegForModule;

// Reads the list: item 0 the database context name, then per record its name, length, number
// k of channel entries and k entries of 8 items (channel, F, R, N, E, spare, P, segment name).
// A list that is shorter than its counts claim, has items of the wrong kind, a channel above
// 12, an F of 0 or a record name too long for a block header gives
// FW_INVALID_DOWNLOAD_LIST and 2; context and records are then left empty.
ExState ReadDownloadList(const DataParcel& list, Dstring& context,
                         std::vector<std::unique_ptr<BiosSegForModule>>& records,
                         ConditionList& conditions);
