// errorqueue.h - texts of client error codes and entries of a client's error queue
#pragma once

class ConditionList;
class DataParcel;
class Dstring;

// ERR_LANGUAGE_SET_UP_FAILED: an application could not register its handle or build its tree.
inline constexpr int kErrLanguageSetUpFailed = -8;

// The error-queue form of a client error code (the negative statuses of VyrInstrument::Call):
// -300,"Device-specific error;<token id> <message text>". A code without a token of its own
// gives the text of ERR_WRONG_ERR_CODE.
Dstring GetErrorText(int code);

// Appends the condition of a client error code to list (ERR_WRONG_ERR_CODE for a code
// without a token of its own).
void AppendClientError(int code, ConditionList& list);

// Moves the oldest condition of list into output as the answer of SYSTem:ERRor?: item 0 -300
// and item 1 "Device-specific error;<token id> <message text>", or 0 and "No error" when the
// list is empty.
void GetErrorQueueEntry(ConditionList& list, DataParcel& output);
