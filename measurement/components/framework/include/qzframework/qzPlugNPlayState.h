// qzPlugNPlayState.h - the five run-state flags a component's model keeps consistent
#pragma once

#include "qzSubject.h"

// Each update recomputes one flag from the others; observers hear only of real changes.
class CqzPlugNPlayState {
 public:
  void UpdateInitialised();  // not connected, prepared or running
  void UpdateConnected();    // initialised, not prepared or running
  void UpdateConfigured();   // initialised and connected, not prepared or running
  void UpdatePrepared();     // initialised and connected, not running
  void UpdateRunning();      // initialised, connected and prepared, not running
  // Ends a run: false, with nothing changed, unless initialised, connected, prepared and running.
  bool EndRun();
  // Clears every flag, then initialised becomes true.
  void Reset();

  bool IsInitialised() const { return initialised_.Value(); }
  bool IsConnected() const { return connected_.Value(); }
  bool IsConfigured() const { return configured_.Value(); }
  bool IsPrepared() const { return prepared_.Value(); }
  bool IsRunning() const { return running_.Value(); }
  bool IsIdle() const { return !running_.Value(); }

  NqzTools::CqzSimpleSubject<bool>& Initialised() { return initialised_; }
  NqzTools::CqzSimpleSubject<bool>& Connected() { return connected_; }
  NqzTools::CqzSimpleSubject<bool>& Configured() { return configured_; }
  NqzTools::CqzSimpleSubject<bool>& Running() { return running_; }
  NqzTools::CqzSimpleSubject<bool>& Prepared() { return prepared_; }

 private:
  NqzTools::CqzSimpleSubject<bool> initialised_{false};
  NqzTools::CqzSimpleSubject<bool> connected_{false};
  NqzTools::CqzSimpleSubject<bool> configured_{false};
  NqzTools::CqzSimpleSubject<bool> running_{false};
  NqzTools::CqzSimpleSubject<bool> prepared_{false};
};
