// recorder.h - a table of entry points that records the calls instead of drawing, for tests of
// what an item calls and in which order; the queries answer what the test set up.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "gl/types.h"

namespace gl {

struct Table;

// While it lives, the calls of the constructing thread are recorded by it.
//   gl::Recorder recorder;
//   item.Draw();
//   EXPECT_EQ(recorder.Names(), (std::vector<std::string>{"glPushName", ...}));
class Recorder {
public:
  struct Call {
    std::string name;           // with its "gl" prefix
    std::vector<double> args;   // the scalar arguments; pointers are left out
    std::vector<double> values; // what a vector call (glVertex3dv, glColor4dv, ...) passed
  };

  Recorder();
  ~Recorder();
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  const std::vector<Call>& Calls() const { return calls_; }
  std::vector<std::string> Names() const;
  void Clear() { calls_.clear(); }

  // What glGetIntegerv/glGetDoublev answer for a state (nothing is written for other states).
  std::map<GLenum, std::vector<GLint>> integers;
  std::map<GLenum, std::vector<GLdouble>> doubles;
  // What a selection pass leaves: the entries written into the selection buffer and the count
  // glRenderMode returns when it leaves GL_SELECT.
  std::vector<GLuint> selection;
  GLint hits = 0;
  // glGenLists answers 0, as GL does when it cannot hand out the names.
  bool listsRefused = false;

  // Used by the recording entry points.
  static Recorder* Active();
  void Add(Call call) { calls_.push_back(std::move(call)); }
  GLuint* selectBuffer = nullptr;
  GLsizei selectSize = 0;
  GLenum renderMode = GL_RENDER;

private:
  std::vector<Call> calls_;
  const Table* previous_;
};

}  // namespace gl
