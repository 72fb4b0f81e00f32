// qzFWServerMgr.h - the owner of the firmware-server connection
#pragma once

#include "fwservermgr/qzFWSConnect.h"

// Holds the connection and keeps it attached to the system state's connected flag while it lives.
class CqzFWServerMgr {
 public:
  CqzFWServerMgr();
  CqzFWServerMgr(const CqzFWServerMgr&) = delete;
  CqzFWServerMgr& operator=(const CqzFWServerMgr&) = delete;
  virtual ~CqzFWServerMgr();

  CqzFWSConnect m_connection;
};
