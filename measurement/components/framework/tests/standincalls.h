// standincalls.h - a platform call table in which a test has put stand-ins for some of the calls
//   const QzBerCalls kCalls = WithStandIns(RigapiBerCalls(), [](QzBerCalls& calls) { calls.data = &Intervals; });
#pragma once

// The table with the entries that place gives the test's stand-ins.
template <class Calls, class Place>
Calls WithStandIns(Calls calls, Place place) {
  place(calls);
  return calls;
}
