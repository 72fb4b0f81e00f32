// fwservermgr.cpp - the owner of the firmware-server connection
#include "fwservermgr/qzFWServerMgr.h"

#include "framework/qzTavGlobals.h"
#include "workspacemodel/qzSystemState.h"

CqzFWServerMgr::CqzFWServerMgr() { GetSystemState()->m_connected.Attach(&m_connection, false); }

CqzFWServerMgr::~CqzFWServerMgr() { GetSystemState()->m_connected.Detach(&m_connection); }
