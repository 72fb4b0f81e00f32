// transactionengine.h - the transactions of one system: change sets, handler passes, drivers
#pragma once

#include "basetypes/exstate.h"
#include "containers/rwset.h"

class ConditionList;
class DataParcel;
class Property;
class System;

// What EndTransaction does with the record of changed properties: 0 keeps the set just ended
// as the last transaction's set, 1 leaves the last transaction's set as it was.
enum VcRcMode : int { VcRcNewRecord = 0, VcRcKeepRecord = 1 };

// Every change of module settings goes through a transaction of one session on one system.
// A set only records the new value and stamps the property; ending the transaction runs the
// handlers of the changed properties by level (2, 1, 0), then their drivers, repeating
// unfinished drivers, and commits, or rolls back and runs the drivers once more.
//   TransactionEngine& t = system.GetTransactions();
//   if (t.Begin(session) != 0) return 3;
//   t.Set(*period, value, TransactionEngine::kSetNewValue, false, conditions);
//   ExState r = t.End(session, VcRcNewRecord, conditions);
// The engine has no lock: the owning session keeps other sessions out.
class TransactionEngine {
public:
  static constexpr int kNoOwner = -1;
  // What a set changes.
  enum SetMode : int { kSetNewValue = 1, kSetHighLimit = 2, kSetLowLimit = 3 };

  explicit TransactionEngine(System& system);
  ~TransactionEngine();
  TransactionEngine(const TransactionEngine&) = delete;
  TransactionEngine& operator=(const TransactionEngine&) = delete;

  // 3 when any transaction is open, else the session owns a new one; 0.
  ExState Begin(int session);
  // 0 for the owner of the open transaction; else FWFW_NO_TRANSACTION or
  // FWFW_WRONG_TRANSACTION, 2.
  ExState OwnerCheck(int session, ConditionList& conditions) const;
  // For operations that must run outside the session's own transaction: 0 when none is
  // open, 3 when another session's is, FWFW_WRONG_TRANSACTION and 2 when the session's own is.
  ExState OutsideCheck(int session, ConditionList& conditions) const;
  int GetOwner() const { return owner_; }

  // Records a set of the owner's transaction on a property already found. Without
  // `overwrite` a property changed earlier in this transaction keeps its first value (0).
  ExState Set(Property& property, const DataParcel& value, int mode, bool overwrite,
              ConditionList& conditions);
  // Raises the worst state of this transaction's sets.
  void RaiseWorstSetState(ExState state);
  // Stamps the property and enters it into the current change set, once per transaction.
  void MarkChanged(Property& property);
  bool IsChangedInTransaction(const Property& property) const;
  // A set after CheckTransaction makes the end run the handlers again.
  void ClearChecked() { checked_ = 0; }

  ExState Check(int session, ConditionList& conditions);
  // Rolls back without running any driver.
  ExState Abort(int session, ConditionList& conditions);
  ExState End(int session, VcRcMode mode, ConditionList& conditions);
  // Owner check, then every property back to its reset value: with `hard` all of them, else
  // all but those that are NoStoreRecall without ResetOnRecall. The end writes them.
  ExState Reset(int session, bool hard, ConditionList& conditions);
  // The reset of store and recall: with `hard` every property, else the ResetOnRecall ones
  // and, in mode 1, every one without NoStoreRecall.
  void ResetProperties(int mode, bool hard);
  // Sets, checks and writes one property at once, outside any transaction; nothing is
  // stamped, committed or rolled back.
  ExState BypassSet(Property& property, const DataParcel& value, ConditionList& conditions);

  // Unlocks every instrument of the system; the worst unlock result.
  ExState UnlockInstruments(ConditionList& conditions);

  RWSet& CurrentChangeSet() { return changeSets_[current_]; }
  // The set of the last ended transaction (as kept by the mode of its end).
  RWSet& PreviousChangeSet() { return changeSets_[1 - current_]; }

  float GetGoAgainDelay() const { return goAgainDelay_; }
  void SetGoAgainDelay(float seconds) { goAgainDelay_ = seconds; }
  // Set while a recall runs; the end of the transaction clears it.
  int GetRecallMark() const { return recallMark_; }
  void SetRecallMark(int mark) { recallMark_ = mark; }

private:
  // The handlers of the set's properties, by level 2, 1, 0; stops after the level that
  // reached 2. The set is read again for each level, so lower levels see what higher
  // levels overwrote.
  ExState RunHandlerPasses(RWSet& properties, ConditionList& conditions);
  // Execute, then GoAgain passes over the unfinished drivers until all are done, the worst
  // state reaches 2, or (time-outs enabled) the largest driver time-out has passed.
  ExState ExecuteDrivers(RWSet& drivers, ConditionList& conditions);
  void RollbackAll();
  void CommitAll();

  System& system_;
  unsigned long changeCounter_ = 1;
  unsigned long transactionStamp_ = 1;
  float goAgainDelay_ = 0.0f;
  int recallMark_ = 0;
  int owner_ = kNoOwner;
  RWSet changeSets_[2];
  int current_ = 0;
  ExState checkResult_ = 0;
  ExState worstSetState_ = 0;
  int checked_ = 0;
};
