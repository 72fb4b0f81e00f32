// overheat.h - the modules' debounced temperature state, its event log entries and shutdown
#pragma once

class LumiResultTable;

// The overheat protection of one module: a temperature state must repeat before it shows in
// the momentary row, is then logged and reported, and an error state may power the host off
// after a countdown. The generator and the analyzer's measurement differ only in the rule.
//   LumiOverheat overheat{LumiOverheat::kAnalyzerRule};
//   if (overheat.Handle(table, statusState)) application.Report(114);
struct LumiOverheat {
  struct Rule {
    int entry;                   // momentary-row entry of the module's state
    unsigned long adoptRepeats;  // equal repeats before a new state is adopted
    int category;                // event log category
    unsigned long shutdownSetting;
    bool lockTable;              // the caller does not hold the table's mutex
    const char* traceName;
  };
  static const Rule kGeneratorRule;
  static const Rule kAnalyzerRule;

  // One poll with the state the module reported; true when happening 114 is due.
  bool Handle(LumiResultTable& table, long reported);

  Rule rule;
  unsigned long repeats = 0;
  long lastState = 0;
  bool eventPending = false;     // log the table's state on the next poll
  bool fromStatus = true;        // the state comes from the module, not the table
  bool shutdownEnabled = true;
  bool shutdownPending = false;
  unsigned long countdown = 0;
};
