// hostcallback.h - the host callback through which the model reaches the server's transports
#pragma once

class TransportSet;

// Registers the server's host callback with the instrument, answering for transports (none
// before Open and after the returned object ends).
class HostCallbackRegistration {
public:
  explicit HostCallbackRegistration(TransportSet& transports);
  ~HostCallbackRegistration();
  HostCallbackRegistration(const HostCallbackRegistration&) = delete;
  HostCallbackRegistration& operator=(const HostCallbackRegistration&) = delete;
};

class ConditionList;
class DataParcel;

// Request 16 reads the GPIB card address (the open card's, else the I/O configuration's), 17
// sets it (on the open card and always in the I/O configuration), 18 replaces a client id by
// the handle of its transport (0 for none).
int ServerCallBackFct(unsigned long request, DataParcel& data, ConditionList& conditions);
