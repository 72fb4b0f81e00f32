// runflags.cpp - the guarded run flags of the application and of each measurement
#include "workspacemodel/qzRunFlags.h"

#include "framework/qzShellMessages.h"
#include "framework/qzTavGlobals.h"
#include "fwservermgr/qzFWServerMgr.h"
#include "qzcommon/qzException.h"
#include "workspacemodel/qzWorkspaceModel.h"

CqzRunFlags::CqzRunFlags(const char* source) : source_(source) {}

CqzRunFlags::~CqzRunFlags() = default;

bool CqzRunFlags::Set(Flag& flag, bool value) {
  flag.SetValue(value);
  return flag.Value();
}

// Throws a pointer to an exception, so handlers catch CqzException* and must dispose of it. The
// caller passes its own __LINE__ so that the report points to the failed check.
void CqzRunFlags::Require(bool holds, HRESULT code, int line) const {
  if (!holds) throw shell::NewException(code, source_, line);
}

// Works once: a second call finds the initialized flag set and throws.
bool CqzRunFlags::SetInitialized() {
  Require(!IsConnected() && !IsRunning() && !IsInitialized(), shell::kInitializationFailed, __LINE__);
  return Set(m_initialized, true);
}

// Unlike SetInitialized it may be repeated while nothing is running.
bool CqzRunFlags::SetConnected() {
  Require(IsInitialized() && !IsRunning(), shell::kNotReadyToConnect, __LINE__);
  return Set(m_connected, true);
}

bool CqzRunFlags::SetReady() {
  Require(IsConnected() && !IsRunning() && IsInitialized(), shell::kReadyStateFailed, __LINE__);
  return Set(m_ready, true);
}

// The flags have to be raised in the order initialized, connected, ready, running; a skipped step
// throws here.
bool CqzRunFlags::SetRunning() {
  Require(IsConnected() && !IsRunning() && IsReady() && IsInitialized(), shell::kNotReadyToRun, __LINE__);
  return Set(m_running, true);
}

// Clears only the running flag, so connected and ready keep their values and SetRunning can follow
// directly.
bool CqzRunFlags::SetStopped() {
  Require(IsConnected() && IsInitialized() && IsRunning(), shell::kStopStateFailed, __LINE__);
  Set(m_running, false);
  return true;
}

bool CqzRunFlags::EndRun() {
  try {
    Set(m_running, false);
    if (GetWorkspaceModel()->m_serverMgr.m_connection.m_open) {
      // An open connection leaves the application ready for another run without a new connect.
      Set(m_connected, true);
      Set(m_ready, true);
    } else {
      Set(m_connected, false);
      Set(m_ready, false);
      SetConnected();
    }
    return true;
  } catch (CqzException* failure) {
    // The hook runs before the report, so a derived class can act on the failure before the
    // message appears.
    OnEndRunFailure();
    failure->ReportError();
    delete failure;
  } catch (...) {
    shell::Report(shell::kUnknownException, source_, __LINE__);
  }
  return false;
}
