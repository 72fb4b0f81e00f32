// qzRunFlags.h - the guarded run flags of the application and of each measurement
#pragma once

#include "com/comtypes.h"
#include "qzSubject.h"

// Four observable flags (connected, running, ready, initialized) with the transitions that the
// run of a measurement goes through. A transition whose requirements fail changes nothing and
// throws a new CqzException of the program's message table; EndRun is the recovery that puts the
// flags back after an aborted or failed run and never throws.
//
//   flags.SetInitialized(); flags.SetConnected(); flags.SetReady(); flags.SetRunning();
//   flags.SetStopped();  // running false, the others kept
class CqzRunFlags {
 public:
  using Flag = NqzTools::CqzSimpleSubject<bool>;

  CqzRunFlags(const CqzRunFlags&) = delete;
  CqzRunFlags& operator=(const CqzRunFlags&) = delete;
  virtual ~CqzRunFlags();

  // Each answers the flag's value after its observers were told.
  bool SetInitialized();
  bool SetConnected();
  bool SetReady();
  bool SetRunning();
  bool SetStopped();
  // Running false; with the firmware-server connection open connected and ready true, else
  // connected and ready false and connected once more, so that the connection tries again.
  // Reports its own failures: false then.
  bool EndRun();

  bool IsConnected() const { return m_connected.Value(); }
  bool IsRunning() const { return m_running.Value(); }
  bool IsReady() const { return m_ready.Value(); }
  bool IsInitialized() const { return m_initialized.Value(); }

  Flag m_connected;
  Flag m_running;
  Flag m_ready;
  Flag m_initialized;

 protected:
  // The source name that the exceptions carry.
  explicit CqzRunFlags(const char* source);
  // Sets the flag with notification; its value afterwards.
  static bool Set(Flag& flag, bool value);
  // Throws the code unless the requirement holds.
  void Require(bool holds, HRESULT code, int line) const;
  // Runs after a CqzException inside EndRun, before it is reported.
  virtual void OnEndRunFailure() = 0;

 private:
  const char* source_;
};
