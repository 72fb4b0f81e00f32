// lorvodebug.cpp - debug trace objects, their process-wide settings and their output
#include "basetypes/lorvodebug.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "eventlog/eventlog.h"
#include "traceline.h"
#include "tracesettings.h"

int LorvoDebug__debugAll_ = 0;
int LorvoDebug__debugAny_ = 0;
int LorvoHwIoDebug = 0;

namespace {

constexpr int kLineFormatSize = 1500;
constexpr int kOutputSize = 64000;

struct TraceState {
  bool loaded = false;
  TraceSettings settings;
  std::FILE* stream = stdout;
};

// Never destroyed, so trace objects in destructors of other statics stay safe.
TraceState& State() {
  static TraceState* state = new TraceState;
  return *state;
}

thread_local int depth = 0;

// Formats into the output buffer and sends the text to the debugger and to the stream.
void PlainWrite(std::FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
void PlainWrite(std::FILE* stream, const char* format, ...) {
  std::vector<char> buffer(kOutputSize);
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer.data(), buffer.size(), format, args);
  va_end(args);
  eventlog::WriteDebuggerOutput(buffer.data());
  std::fputs(buffer.data(), stream);
  std::fflush(stream);
}

void OpenTraceFile(TraceState& state) {
  const std::string& file = state.settings.file;
  if (file == "stdout") return;
  if (file == "stderr") {
    state.stream = stderr;
    return;
  }
  std::FILE* opened = std::fopen(file.c_str(), "a");
  if (opened) {
    state.stream = opened;
  } else if (state.settings.debugAny) {
    PlainWrite(state.stream,
               "\n\nloadDebugSpecs: open of file \"%s\" failed, using stdout instead!\n\n",
               file.c_str());
  }
}

void WriteStatusReport(const TraceState& state) {
  std::FILE* out = state.stream;
  PlainWrite(out, "\nDebug Status:\n\n");
  PlainWrite(out, "LorvoDebug__debugAll_ : %d\n", LorvoDebug__debugAll_);
  PlainWrite(out, "LorvoDebug__debugAny_ : %d\n", LorvoDebug__debugAny_);
  PlainWrite(out, "LorvoDebug__headFmt_ : \"%s\"\n", state.settings.headerFormat.c_str());
  PlainWrite(out, "The following debug specs are set:\n");
  for (const std::string& spec : state.settings.specs) PlainWrite(out, "  >%s<\n", spec.c_str());
  PlainWrite(out, "\n\n");
}

// Loading is not guarded: the first trace object is meant to be made before other threads
// trace.
TraceState& LoadedState() {
  TraceState& state = State();
  if (state.loaded) return state;
  state.loaded = true;
  depth = 0;
  state.settings = ReadTraceSettings([](const char* name) { return std::getenv(name); });
  LorvoDebug__debugAll_ = state.settings.debugAll;
  LorvoDebug__debugAny_ = state.settings.debugAny;
  LorvoHwIoDebug = state.settings.hwIo;
  if (state.settings.fileSet) OpenTraceFile(state);
  if (LorvoDebug__debugAny_) WriteStatusReport(state);
  return state;
}

bool SpecMatches(const TraceState& state, const char* name, const char* keys) {
  for (const std::string& spec : state.settings.specs)
    if ((keys && std::strstr(keys, spec.c_str())) || (name && std::strstr(name, spec.c_str())))
      return true;
  return false;
}

}  // namespace

LorvoDebug::LorvoDebug(const char* name) : name_(name), active_(0) {
  LoadedState();
  active_ = LorvoDebug__debugAny_;
  ++depth;
}

LorvoDebug::LorvoDebug(const char* name, const char* keys) : name_(name), active_(0) {
  const TraceState& state = LoadedState();
  ++depth;
  active_ = LorvoDebug__debugAny_ && (LorvoDebug__debugAll_ || SpecMatches(state, name, keys));
}

LorvoDebug::~LorvoDebug() {
  if (depth > 0) --depth;
}

int LorvoDebug::AnyActive() {
  LoadedState();
  return LorvoDebug__debugAny_;
}

int LorvoDebug::AllActive() {
  LoadedState();
  return LorvoDebug__debugAll_;
}

int LorvoDebug::SpecSet(const char* spec) {
  const TraceState& state = LoadedState();
  if (!LorvoDebug__debugAny_ || !spec) return 0;
  for (const std::string& known : state.settings.specs)
    if (known == spec) return 1;
  return 0;
}

void LorvoDebug::o(const char* format, ...) const {
  if (!active_ || !format) return;
  const TraceState& state = State();
  std::string header = FormatTraceHeader(state.settings.headerFormat, name_);
  std::string line = BuildTraceLineFormat(header, state.settings.indent, depth, format);

  std::vector<char> buffer(kOutputSize);
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  std::vsnprintf(buffer.data(), buffer.size(), line.c_str(), args);
  eventlog::WriteDebuggerOutput(buffer.data());
  std::vfprintf(state.stream, line.c_str(), again);
  va_end(again);
  va_end(args);
  std::fflush(state.stream);

  int length = static_cast<int>(line.size());
  if (length * 100 / kLineFormatSize > 50) {
    std::fprintf(state.stream, "(Format buffer usage: %d of %d = %f%%)!\n", length,
                 kLineFormatSize, length * 100.0 / kLineFormatSize);
    std::fflush(state.stream);
  }
}
