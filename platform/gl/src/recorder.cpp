// recorder.cpp - the recording entry points and the answers of the recorded queries
#include "gl/recorder.h"

#include <algorithm>
#include <cstring>
#include <tuple>
#include <type_traits>

#include "gl/gl.h"

namespace gl {

namespace {

// The entry points are plain functions without an object argument, so they find their recorder
// through this pointer, one per thread.
thread_local Recorder* active = nullptr;

// How many doubles a vector call passes.
std::size_t VectorLength(std::string_view name) {
  // The name carries no count here, unlike glVertex3dv, where the character before "dv" gives 3.
  // glGetDoublev ends in "ev" and yields 0, so its output array is not read.
  if (name == "glMultMatrixd") return 16;
  if (name.ends_with("dv") && name.size() > 3) return std::size_t(name[name.size() - 3] - '0');
  return 0;
}

// Reads call.name to size a vector, so the name must be set before the arguments are added.
// Pointers of other types are dropped.
template <class Arg>
void AddArgument(Recorder::Call& call, Arg arg) {
  if constexpr (std::is_arithmetic_v<Arg>) {
    call.args.push_back(double(arg));
  } else if constexpr (std::is_same_v<Arg, const GLdouble*>) {
    if (arg) call.values.assign(arg, arg + VectorLength(call.name));
  }
}

// The fold adds arguments from left to right, keeping their order in the signature. The result is
// a zero value, or nothing for void.
template <class R, class... A>
R Recorded(const char* name, A... args) {
  if (active) {
    Recorder::Call call{name, {}, {}};
    (AddArgument(call, args), ...);
    active->Add(std::move(call));
  }
  return R();
}

#define VGL_RECORD(ret, name, params, args) \
  ret Record##name params { return Recorded<ret>("gl" #name VGL_COMMA_ARGS args); }
// Puts a comma before the arguments only if there are some: (x, y) becomes ", x, y" and ()
// vanishes, so calls without parameters compile too.
#define VGL_COMMA_ARGS(...) __VA_OPT__(, ) __VA_ARGS__
VGL_ENTRY_POINTS(VGL_RECORD)
#undef VGL_RECORD

template <class T>
void Answer(const std::map<GLenum, std::vector<T>>& answers, GLenum name, T* out) {
  // Copies the whole prepared vector whatever the state's real size, so the caller's array must
  // hold what the test set up.
  const auto found = answers.find(name);
  if (found != answers.end() && out) std::copy(found->second.begin(), found->second.end(), out);
}

void AnswerIntegers(GLenum name, GLint* out) {
  RecordGetIntegerv(name, out);
  if (active) Answer(active->integers, name, out);
}

void AnswerDoubles(GLenum name, GLdouble* out) {
  RecordGetDoublev(name, out);
  if (active) Answer(active->doubles, name, out);
}

void KeepSelectBuffer(GLsizei size, GLuint* buffer) {
  RecordSelectBuffer(size, buffer);
  if (!active) return;
  active->selectBuffer = buffer;
  active->selectSize = size;
}

// Leaving GL_SELECT fills the buffer with the prepared entries and returns the prepared count.
GLint SwitchRenderMode(GLenum mode) {
  RecordRenderMode(mode);
  if (!active) return 0;
  // The old mode decides the answer, so a test sees its hits only after entering GL_SELECT and
  // then switching again, with a selection buffer given.
  const GLenum leaving = active->renderMode;
  active->renderMode = mode;
  if (leaving != GL_SELECT || !active->selectBuffer) return 0;
  // Cuts the entries to the buffer: 6 prepared with room for 4 copies 4, while hits is returned as
  // set.
  const std::size_t count = std::min(active->selection.size(), std::size_t(active->selectSize));
  std::copy_n(active->selection.begin(), count, active->selectBuffer);
  return active->hits;
}

// Display-list names as GL hands them out: each block after the last.
GLuint NextLists(GLsizei range) {
  RecordGenLists(range);
  if (active && active->listsRefused) return 0;
  // Outlives each Recorder, so a later test on the thread does not start at 1 again. From a fresh
  // start, ranges of 3 and 2 return 1 and 4.
  static thread_local GLuint next = 1;
  const GLuint base = next;
  next += GLuint(range);
  return base;
}

Table RecordingTable() {
  Table table = {
#define VGL_RECORD_ENTRY(ret, name, params, args) &Record##name,
      VGL_ENTRY_POINTS(VGL_RECORD_ENTRY)
#undef VGL_RECORD_ENTRY
  };
  // These five replace the plain recording functions but still call them first, so the queries are
  // recorded as well as answered.
  table.GetIntegerv = &AnswerIntegers;
  table.GetDoublev = &AnswerDoubles;
  table.SelectBuffer = &KeepSelectBuffer;
  table.RenderMode = &SwitchRenderMode;
  table.GenLists = &NextLists;
  return table;
}

const Table kRecording = RecordingTable();

}  // namespace

// Installing returns the table in force before, kept for the destructor. Both the table and active
// belong to the thread, so the recorder must be destroyed on the thread that built it.
Recorder::Recorder() : previous_(Install(&kRecording)) { active = this; }

Recorder::~Recorder() {
  active = nullptr;
  Install(previous_);
}

Recorder* Recorder::Active() { return active; }

std::vector<std::string> Recorder::Names() const {
  std::vector<std::string> names;
  for (const Call& call : calls_) names.push_back(call.name);
  return names;
}

}  // namespace gl
