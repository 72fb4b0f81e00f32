// fakeplatform.cpp - a platform table that records every call and answers as the test scripted
#include "fakeplatform.h"

#include <cstring>
#include <sstream>

namespace {

// Each function in the two tables turns its arguments into text and passes them with its name to
// the live FakePlatform, reached through this pointer because the table entries carry no state of
// their own. Take logs the call and pops the next answer scripted for that name; the helpers
// Plain, Text and NumberAnswer differ in how they hand that answer to the caller's outputs.
// Sessions, measurements, data points and queued errors come from the recorder's other members. A
// recorder must exist before any table function is called and until the last one returns.
FakePlatform* current = nullptr;

// These overloads must stand above Arguments: for built-in types the template finds only what is
// declared before it. A null pointer is logged as "null" instead of being streamed as a string.
void Put(std::ostringstream& out, const char* text) { out << (text ? text : "null"); }
// Uses the stream's default six significant digits, so 1e-9 is logged as "1e-09" and 0.12345678 as
// "0.123457"; expected call texts have to match that.
void Put(std::ostringstream& out, double value) { out << value; }
void Put(std::ostringstream& out, std::int32_t value) { out << value; }
void Put(std::ostringstream& out, std::int16_t value) { out << value; }

// Joins the arguments with commas, left to right: 7, "A" and 1e-9 become "7,A,1e-09". An empty
// pack gives an empty string.
template <class... Args>
std::string Arguments(Args... args) {
  std::ostringstream out;
  int index = 0;
  ((out << (index++ ? "," : ""), Put(out, args)), ...);
  return out.str();
}

// A call without outputs.
template <class... Args>
std::int32_t Plain(const char* name, Args... args) {
  return FakePlatform::Current().Take(name, Arguments(args...));
}

// A call whose text answer goes to the buffer.
template <class... Args>
std::int32_t Text(const char* name, std::int32_t size, char* buffer, Args... args) {
  // Stays empty when nothing is scripted, so the buffer then receives "". The buffer is written
  // whatever the status, and size must be at least 1; it is not part of the logged arguments.
  std::string text;
  const std::int32_t status = FakePlatform::Current().Take(name, Arguments(args...), &text);
  // strncpy adds no terminator when the text fills the space, hence the explicit one after it:
  // "ABCDE" with size 4 arrives as "ABC".
  std::strncpy(buffer, text.c_str(), static_cast<std::size_t>(size) - 1);
  buffer[size - 1] = '\0';
  return status;
}

// A call whose answer is a number: the scripted text read as one.
template <class Value, class... Args>
std::int32_t NumberAnswer(const char* name, Value* value, Args... args) {
  std::string text;
  const std::int32_t status = FakePlatform::Current().Take(name, Arguments(args...), &text);
  // Without a scripted text, or with a negative status, the caller's variable keeps its earlier
  // value. The text must begin with a number, as std::stod throws otherwise; an integer target
  // drops the fraction, so "2.7" becomes 2.
  if (status >= 0 && !text.empty()) *value = static_cast<Value>(std::stod(text));
  return status;
}

// Only the resource is logged, not the two integers. A failed call sets the session to 0 and uses
// up no number, so the first success after it still gets 7 by default.
std::int32_t Init(const char* resource, std::int32_t, std::int32_t, std::int32_t* session) {
  const std::int32_t status = Plain("qx38655_init", resource);
  *session = status >= 0 ? FakePlatform::Current().nextSession++ : 0;
  return status;
}

std::int32_t ErrorQuery(std::int32_t session, std::int32_t* code, std::int32_t size, char* text) {
  // Called for the log alone: code, text and status come from the error queue, so a status
  // scripted under this name does not reach the caller.
  Plain("qx38655_error_query", session);
  std::string entry;
  const std::int32_t status = FakePlatform::Current().TakeError(code, entry);
  std::strncpy(text, entry.c_str(), static_cast<std::size_t>(size) - 1);
  text[size - 1] = '\0';
  return status;
}

// Draws from the same counter as Init, so the two kinds of session never share a number: 7 for the
// first, then 8. On failure the output is left untouched, where Init writes 0.
std::int32_t InitSystem2(std::int32_t session, const char* system, std::int32_t* second) {
  const std::int32_t status = Plain("qx38655_measInitSystem2", session, system);
  if (status >= 0) *second = FakePlatform::Current().nextSession++;
  return status;
}

std::int32_t Create(std::int32_t session, std::int32_t generator, std::int32_t delayed, double delay,
                    std::int32_t* measurement) {
  const std::int32_t status = Plain("qx38655_measCreateEyeDiagram_Q", session, generator, delayed, delay);
  // The number is not advanced, so repeated creations return the same measurement until the test
  // changes nextMeasurement.
  if (status >= 0) *measurement = FakePlatform::Current().nextMeasurement;
  return status;
}

// Delivers the next scripted number of points, else two: values point*10 + column, odd points
// extrapolated.
std::int32_t Data(std::int32_t session, std::int32_t measurement, std::int32_t port, std::int32_t terminal,
                  std::int16_t* pending, std::int32_t* count, double* a, double* b, double* c, double* d, double* e,
                  double* f, std::int16_t* extrapolated) {
  // *count goes into the log as the number asked for, before it is overwritten with the number
  // delivered.
  const std::int32_t status =
      Plain("qx38655_measEyeDiagramData_Q", session, measurement, port, terminal, *count);
  // A failed query leaves every output as it was and consumes no scripted delivery.
  if (status < 0) return status;
  double* columns[6] = {a, b, c, d, e, f};
  std::deque<std::int32_t>& deliveries = FakePlatform::Current().deliveries;
  // Noted before the pop, because afterwards an empty deque could mean either the last scripted
  // delivery or none at all. With deliveries {3, 1} the first query gives 3 points with more
  // pending, the second gives 1 with none pending, and a third falls back to 2 with more pending.
  const bool scripted = !deliveries.empty();
  std::int32_t delivered = 2;
  if (scripted) {
    delivered = deliveries.front();
    deliveries.pop_front();
  }
  // The arrays hold only *count entries. Points cut off here are not carried over: 5 scripted
  // against 2 asked delivers 2 and drops 3.
  if (delivered > *count) delivered = *count;
  for (std::int32_t point = 0; point < delivered; ++point) {
    // Point numbers restart at 0 in each query, so point 1 has 10 to 15 in its six columns every
    // time.
    for (int column = 0; column < 6; ++column) columns[column][point] = point * 10 + column;
    extrapolated[point] = static_cast<std::int16_t>(point % 2);
  }
  *count = delivered;
  *pending = !scripted || !deliveries.empty() ? 1 : 0;
  return status;
}

}  // namespace

// The newest recorder takes over, and destroying any recorder clears the pointer, so lifetimes
// must not overlap. Workers that use the tables have to be finished before the recorder goes.
FakePlatform::FakePlatform() { current = this; }
FakePlatform::~FakePlatform() { current = nullptr; }

FakePlatform& FakePlatform::Current() { return *current; }

// Answers queue up per function name: two for the same name serve its next two calls in that
// order, whatever other functions are called between them.
void FakePlatform::Answer(const std::string& function, std::int32_t status, const std::string& text) {
  std::lock_guard<std::mutex> hold(lock_);
  answers_[function].emplace_back(status, text);
}

void FakePlatform::QueueError(std::int32_t code, const std::string& text) {
  std::lock_guard<std::mutex> hold(lock_);
  errors_.emplace_back(code, text);
}

// Take puts a "(" after each name, so the cut at the first one yields the name alone.
std::vector<std::string> FakePlatform::Names() const {
  std::lock_guard<std::mutex> hold(lock_);
  std::vector<std::string> names;
  for (const std::string& call : calls) names.push_back(call.substr(0, call.find('(')));
  return names;
}

std::int32_t FakePlatform::Take(const std::string& function, const std::string& arguments, std::string* text) {
  std::lock_guard<std::mutex> hold(lock_);
  // Logged before the answer is looked up, so calls scripted to fail appear in the log too.
  calls.push_back(function + "(" + arguments + ")");
  auto& scripted = answers_[function];
  // The text output is left untouched here; the helpers pass in an empty string and so see "".
  if (scripted.empty()) return 0;
  // The binding copies the entry; one by reference would dangle after pop_front.
  const auto [status, answer] = scripted.front();
  scripted.pop_front();
  // Text is null for calls without outputs, and any text scripted for them is dropped.
  if (text) *text = answer;
  return status;
}

// With (-5, "x") and (0, "done") queued, the first query returns -5 and removes it, while the
// second and all later ones return 0 and "done".
std::int32_t FakePlatform::TakeError(std::int32_t* code, std::string& text) {
  std::lock_guard<std::mutex> hold(lock_);
  if (errors_.empty()) {
    *code = 0;
    text = "No error";
    return 0;
  }
  *code = errors_.front().first;
  text = errors_.front().second;
  // The last entry is never removed. A queue that does not end in code 0 would repeat its error
  // for as long as it is read.
  if (errors_.size() > 1) errors_.pop_front();
  return 0;
}

// The initialisers are positional and must follow the member order of QzPlatformCalls. Neighbours
// with the same signature, such as prepare, go, abort and close, would compile when swapped and
// log the wrong name. The table is built once and shared; each call looks up the current recorder,
// so it serves one test after another.
const QzPlatformCalls& FakePlatform::Calls() {
  static const QzPlatformCalls calls = {
      Init,
      [](std::int32_t s, const char* h, const char* p) { return Plain("qx38655_connect", s, h, p); },
      [](std::int32_t s) { return Plain("qx38655_close", s); },
      ErrorQuery,
      [](std::int32_t, std::int32_t status, std::int32_t size, char* text) {
        // The session is left out of the log, so a lookup of status -5 reads
        // "qx38655_error_message(-5)".
        return Text("qx38655_error_message", size, text, status);
      },
      [](std::int32_t s, const char* p, std::int32_t t, std::int32_t size, char* hosts) {
        return Text("qx38655_serverList_Q", size, hosts, s, p, t);
      },
      [](std::int32_t s, const char* h, const char* p, std::int32_t t, std::int16_t* flag) {
        return NumberAnswer("qx38655_serverFlag_Q", flag, s, h, p, t);
      },
      [](std::int32_t s, std::int32_t size, char* names) { return Text("qx38655_systemList_Q", size, names, s); },
      [](std::int32_t s, const char* n, const char* k) { return Plain("qx38655_systemSelect", s, n, k); },
      [](std::int32_t s, std::int32_t size, char* name) {
        return Text("qx38655_settingCurrentName_Q", size, name, s);
      },
      [](std::int32_t s, const char* n) { return Plain("qx38655_settingLoad", s, n); },
      [](std::int32_t s, const char* f, std::int32_t size, char* names) {
        return Text("qx38655_objectList_Q", size, names, s, f);
      },
      InitSystem2,
      [](std::int32_t s, std::int32_t m, std::int32_t d, double delay) {
        return Plain("qx38655_measDelayedSystem", s, m, d, delay);
      },
      [](std::int32_t s, std::int32_t m, const char* g, std::int32_t p, std::int32_t t, std::int32_t v) {
        return Plain("qx38655_measInvolved", s, m, g, p, t, v);
      },
      [](std::int32_t s, std::int32_t m, const char* g, std::int32_t p, std::int32_t t, std::int16_t* v) {
        // Setter and query are separate names with separate scripts: setting involvement does not
        // change what this returns, so a test has to script the answer itself.
        return NumberAnswer("qx38655_measInvolved_Q", v, s, m, g, p, t);
      },
      [](std::int32_t s, std::int32_t m, const char* g, std::int16_t* v) {
        return NumberAnswer("qx38655_measPortListValid_Q", v, s, m, g);
      },
      [](std::int32_t s, std::int32_t m, const char* g) { return Plain("qx38655_measPortListRefresh", s, m, g); },
      [](std::int32_t s, std::int32_t m, const char* g, std::int32_t p, std::int32_t size, char* text) {
        return Text("qx38655_measPortSpecies_Q", size, text, s, m, g, p);
      },
      [](std::int32_t s, std::int32_t m, const char* g, std::int32_t p, std::int32_t t, std::int32_t v) {
        return Plain("qx38655_measPortTerminalSet", s, m, g, p, t, v);
      },
      [](std::int32_t s, std::int32_t m) { return Plain("qx38655_measPrepare", s, m); },
      [](std::int32_t s, std::int32_t m) { return Plain("qx38655_measGo", s, m); },
      [](std::int32_t s, std::int32_t m) { return Plain("qx38655_measAbort", s, m); },
      [](std::int32_t s, std::int32_t m) { return Plain("qx38655_measClose", s, m); },
      [](std::int32_t s, std::int32_t m, std::int32_t size, char* text) {
        // An unscripted state query yields "", so a test that waits for a particular state must
        // script it for each poll.
        return Text("qx38655_measState_Q", size, text, s, m);
      },
      [](std::int32_t s, std::int32_t m, double* v) { return NumberAnswer("qx38655_measPeriod_Q", v, s, m); },
      [](std::int32_t s, std::int32_t q, double* v) { return NumberAnswer("qx38655_measResolution_Q", v, s, q); },
      [](std::int32_t s, std::int32_t m, double* v) { return NumberAnswer("qx38655_measResolutionPair_Q", v, s, m); },
      [](std::int32_t s, const char* k, std::int32_t size, char* text) {
        return Text("qx38655_measCapability_Q", size, text, s, k);
      },
      [](std::int32_t s, std::int32_t m, const char* g, std::int32_t size, char* text) {
        return Text("qx38655_portNameList_Q", size, text, s, m, g);
      },
      [](std::int32_t s, std::int32_t m, const char* g, std::int32_t p, std::int32_t size, char* text) {
        return Text("qx38655_portType_Q", size, text, s, m, g, p);
      },
      [](std::int32_t s, std::int32_t m, const char* g, std::int32_t p, std::int32_t size, char* text) {
        return Text("qx38655_terminalNameList_Q", size, text, s, m, g, p);
      },
  };
  return calls;
}

// Also positional: the leading {} value-initialises the first member, and Create and the rest fill
// those after it. Setters here only log their value. After a maximum error of 0.5 is set, the
// matching _Q call leaves the caller's variable alone unless "0.5" is scripted under the _Q name.
const QzEyeCalls& FakePlatform::EyeCalls() {
  static const QzEyeCalls calls = {
      {},
      Create,
      [](std::int32_t s, std::int32_t m, const char* w) { return Plain("qx38655_measEyeDiagramUsedPorts", s, m, w); },
      [](std::int32_t s, std::int32_t m, std::int32_t size, char* text) {
        return Text("qx38655_measEyeDiagramUsedPorts_Q", size, text, s, m);
      },
      Data,
      [](std::int32_t s, std::int32_t m, std::int32_t p, std::int32_t t, std::int16_t* v) {
        // Unscripted, the flag keeps what the caller put there, so its starting value decides
        // whether the terminal counts as possible.
        return NumberAnswer("qx38655_measEyeDiagramPossible_Q", v, s, m, p, t);
      },
      [](std::int32_t s, std::int32_t m, double v) { return Plain("qx38655_measEyeDiagramMaxCompBits", s, m, v); },
      [](std::int32_t s, std::int32_t m, double* v) { return NumberAnswer("qx38655_measEyeDiagramMaxCompBits_Q", v, s, m); },
      [](std::int32_t s, std::int32_t m, double v) { return Plain("qx38655_measEyeDiagramMaxError", s, m, v); },
      [](std::int32_t s, std::int32_t m, double* v) { return NumberAnswer("qx38655_measEyeDiagramMaxError_Q", v, s, m); },
      [](std::int32_t s, std::int32_t m, const char* w) { return Plain("qx38655_measEyeDiagramMaxErrorMode", s, m, w); },
      [](std::int32_t s, std::int32_t m, std::int32_t size, char* text) {
        return Text("qx38655_measEyeDiagramMaxErrorMode_Q", size, text, s, m);
      },
      [](std::int32_t s, std::int32_t m, double v) { return Plain("qx38655_measEyeDiagramTimeResolution", s, m, v); },
      [](std::int32_t s, std::int32_t m, double* v) {
        return NumberAnswer("qx38655_measEyeDiagramTimeResolution_Q", v, s, m);
      },
      [](std::int32_t s, std::int32_t m, const char* w) { return Plain("qx38655_measEyeDiagramTimeResoType", s, m, w); },
      [](std::int32_t s, std::int32_t m, std::int32_t size, char* text) {
        return Text("qx38655_measEyeDiagramTimeResoType_Q", size, text, s, m);
      },
      [](std::int32_t s, std::int32_t m, std::int16_t* v) {
        // A flag is scripted as text, "1" or "0", and converted to the 16-bit output.
        return NumberAnswer("qx38655_measEyeDiagramTimeDispAbs_Q", v, s, m);
      },
      [](std::int32_t s, std::int32_t m, std::int16_t v) { return Plain("qx38655_measEyeDiagramTimeStepFixed", s, m, v); },
      [](std::int32_t s, std::int32_t m, std::int16_t* v) {
        return NumberAnswer("qx38655_measEyeDiagramTimeStepFixed_Q", v, s, m);
      },
      [](std::int32_t s, std::int32_t m, double v) { return Plain("qx38655_measEyeDiagramThrResolution", s, m, v); },
      [](std::int32_t s, std::int32_t m, double* v) {
        // Scripted text may use exponent form, so "5e-3" arrives as 0.005.
        return NumberAnswer("qx38655_measEyeDiagramThrResolution_Q", v, s, m);
      },
      [](std::int32_t s, std::int32_t m, double v) { return Plain("qx38655_measEyeDiagramThrRangeLow", s, m, v); },
      [](std::int32_t s, std::int32_t m, double* v) { return NumberAnswer("qx38655_measEyeDiagramThrRangeLow_Q", v, s, m); },
      [](std::int32_t s, std::int32_t m, double v) { return Plain("qx38655_measEyeDiagramThrRangeHigh", s, m, v); },
      [](std::int32_t s, std::int32_t m, double* v) { return NumberAnswer("qx38655_measEyeDiagramThrRangeHigh_Q", v, s, m); },
  };
  return calls;
}
