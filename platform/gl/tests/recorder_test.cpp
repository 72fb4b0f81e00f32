// recorder_test.cpp - the recording table: calls in order with their arguments, prepared answers
#include <gtest/gtest.h>

#include <array>

#include "gl/gl.h"
#include "gl/recorder.h"

namespace {

using namespace gl;

// Issues gl* calls while a Recorder is alive and reads back what it kept: scalar arguments in
// args, the contents of pointer arguments in values. Query answers are set in the recorder's
// fields before the call that asks for them, and after its destruction the calls return neutral
// results.
TEST(GlRecorder, RecordsNamesScalarsAndVectorValuesInOrder) {
  Recorder recorder;
  glBegin(GL_LINES);
  const GLdouble v[3] = {1, 2, 3};
  glVertex3dv(v);
  glEnd();
  ASSERT_EQ(recorder.Calls().size(), 3u);
  EXPECT_EQ(recorder.Names(), (std::vector<std::string>{"glBegin", "glVertex3dv", "glEnd"}));
  EXPECT_EQ(recorder.Calls()[0].args, std::vector<double>{double(GL_LINES)});
  EXPECT_EQ(recorder.Calls()[1].values, (std::vector<double>{1, 2, 3}));
}

TEST(GlRecorder, QueriesAnswerWhatTheTestPrepared) {
  Recorder recorder;
  recorder.integers[GL_VIEWPORT] = {1, 2, 30, 40};
  std::array<GLint, 4> viewport{};
  glGetIntegerv(GL_VIEWPORT, viewport.data());
  EXPECT_EQ(viewport, (std::array<GLint, 4>{1, 2, 30, 40}));

  GLuint buffer[8] = {};
  recorder.selection = {1, 10, 20, 7};
  recorder.hits = 1;
  glSelectBuffer(8, buffer);
  // The result belongs to the mode being left: 0 on leaving render mode, the prepared hit count on
  // leaving selection.
  EXPECT_EQ(glRenderMode(GL_SELECT), 0);
  EXPECT_EQ(glRenderMode(GL_RENDER), 1);
  EXPECT_EQ(buffer[3], 7u);
}

TEST(GlRecorder, OutsideARecorderCallsDoNothing) {
  { Recorder recorder; }
  EXPECT_EQ(glGetError(), GL_NO_ERROR);
  EXPECT_EQ(glRenderMode(GL_RENDER), 0);
}

}  // namespace
