// glu_test.cpp - the pick matrix and the unprojection against worked values
#include <gtest/gtest.h>

#include "gl/gl.h"
#include "gl/recorder.h"

namespace {

using namespace gl;

// Checks gluPickMatrix through the calls it leaves in a Recorder, and gluUnProject through worked
// numbers, for matrices that can be inverted and for one that cannot.
constexpr GLdouble kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

TEST(GlGlu, PickMatrixCentresAndMagnifiesThePickBox) {
  Recorder recorder;
  const GLint viewport[4] = {0, 0, 400, 300};
  gluPickMatrix(100, 150, 10, 10, viewport);
  ASSERT_EQ(recorder.Names(), (std::vector<std::string>{"glTranslated", "glScaled"}));
  // The shift is (400 - 2 * 100) / 10 = 20 in x and (300 - 2 * 150) / 10 = 0 in y; the scale is
  // viewport over box, 400 / 10 and 300 / 10.
  EXPECT_EQ(recorder.Calls()[0].args, (std::vector<double>{20, 0, 0}));
  EXPECT_EQ(recorder.Calls()[1].args, (std::vector<double>{40, 30, 1}));
}

TEST(GlGlu, UnProjectInvertsTheViewportAndMatrices) {
  const GLint viewport[4] = {0, 0, 400, 300};
  // An orthographic projection of 0..8 x 0..6 and a translation by (1, 0, 0) in the model view.
  const GLdouble projection[16] = {0.25, 0, 0, 0, 0, 1.0 / 3, 0, 0, 0, 0, -1, 0, -1, -1, 0, 1};
  const GLdouble model[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 1};
  GLdouble x, y, z;
  ASSERT_TRUE(gluUnProject(200, 150, 0.5, model, projection, viewport, &x, &y, &z));
  // The window centre maps to 0 in normalized coordinates: 0.25 * x - 1 = 0 gives 4, less the
  // model's shift of 1 leaves 3.
  EXPECT_DOUBLE_EQ(x, 3);
  EXPECT_DOUBLE_EQ(y, 3);
  EXPECT_NEAR(z, 0, 1e-12);
  ASSERT_TRUE(gluUnProject(0, 0, 0, kIdentity, kIdentity, viewport, &x, &y, &z));
  EXPECT_DOUBLE_EQ(x, -1);
  EXPECT_DOUBLE_EQ(z, -1);
}

TEST(GlGlu, UnProjectRefusesASingularMatrix) {
  const GLint viewport[4] = {0, 0, 10, 10};
  const GLdouble zero[16] = {};
  GLdouble x = 5, y = 5, z = 5;
  EXPECT_FALSE(gluUnProject(1, 1, 0, zero, kIdentity, viewport, &x, &y, &z));
  // A refused call leaves the caller's outputs as they were.
  EXPECT_EQ(x, 5);
}

}  // namespace
