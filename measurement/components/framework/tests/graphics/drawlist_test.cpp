// drawlist_test.cpp - the two passes of drawables and lists, seen through the recorded GL calls
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gl/recorder.h"
#include "qzframework/graphics/qzGLDraw.h"
#include "qzframework/graphics/qzGLLinkedMarker.h"
#include "qzframework/graphics/qzGLMatrix.h"
#include "qzframework/graphics/qzGLVertex.h"

namespace {

using namespace NqzTools;
using Names = std::vector<std::string>;

// An item that writes its passes into a shared trace.
class Traced : public IqzGLDraw {
 public:
  // The trace is borrowed, not owned, and shared between items so that their relative order can be
  // seen; it must outlive them.
  Traced(std::vector<std::string>* trace, std::string name) : trace_(trace), name_(std::move(name)) {}

 protected:
  bool OnDraw() override {
    trace_->push_back(name_ + ".draw");
    return true;
  }
  bool OnDrawOverlay() override {
    trace_->push_back(name_ + ".overlay");
    return true;
  }

 private:
  std::vector<std::string>* trace_;
  std::string name_;
};

TEST(GlDrawList, FirstPassInOrderSecondPassReversedDisabledItemsSkipped) {
  std::vector<std::string> trace;
  Traced a(&trace, "a"), b(&trace, "b"), c(&trace, "c");
  // A disabled item reports false from its own Draw, yet the list still returns true and runs the
  // others.
  b.Enabled() = false;
  CqzGLDrawEachList<IqzGLDraw> list;
  list.Append(&a);
  list.Append(&b);
  list.Append(&c);
  EXPECT_FALSE(b.Draw());
  EXPECT_TRUE(list.Draw());
  EXPECT_TRUE(list.DrawOverlay());
  // The reversed second pass lets items nest: what the first item sets up in its draw pass is
  // undone last.
  EXPECT_EQ(trace, (Names{"a.draw", "c.draw", "c.overlay", "a.overlay"}));
}

TEST(GlDrawList, PickNamesArePushedAroundEachPassOnlyWhenSet) {
  gl::Recorder recorder;
  CqzGLVertex2d unnamed(1, 2), named(3, 4);
  named.pickName = 7;
  unnamed.DrawAll();
  EXPECT_EQ(recorder.Names(), (Names{"glVertex2dv"}));
  recorder.Clear();
  named.DrawAll();
  // DrawAll runs both passes, and each gets its own push and pop. The second pair is empty because
  // a vertex draws nothing in the overlay pass.
  EXPECT_EQ(recorder.Names(), (Names{"glPushName", "glVertex2dv", "glPopName", "glPushName", "glPopName"}));
  EXPECT_EQ(recorder.Calls()[0].args, std::vector<double>{7});
}

TEST(GlDrawList, TwoMatricesPushInOrderAndPopInReverse) {
  gl::Recorder recorder;
  CqzGLMatrixScale a(2, true, false);
  CqzGLMatrixTranslate b(1, 0, 0, true, false);
  CqzGLDrawEachList<IqzGLDraw> list;
  list.Append(&a);
  list.Append(&b);
  list.DrawAll();
  // Mode 0 keeps the mode for the push; the product goes to the model-view matrix.
  EXPECT_EQ(recorder.Names(), (Names{"glPushMatrix", "glMatrixMode", "glScaled", "glPushMatrix",
                                     "glMatrixMode", "glTranslated", "glPopMatrix", "glPopMatrix"}));
  // Call 2 is glScaled, after the push and the matrix mode; the single factor is used for all
  // three axes.
  EXPECT_EQ(recorder.Calls()[2].args, (std::vector<double>{2, 2, 2}));
}

TEST(GlDrawList, DisplayListDrawsTheLastAppendedFirstInsideBeginEnd) {
  gl::Recorder recorder;
  CqzGLBeginEnd<CqzGLDisplayEachOwnedList<CqzGLVertex4d>> strip(gl::GL_LINE_STRIP);
  for (double x : {1.0, 2.0, 3.0}) strip.Append(CqzGLVertex4d(x, 0, 0, 1));
  // Last is the vertex appended most recently, so the 3 becomes 30, and it is the first one drawn.
  strip.Last().x() = 30;
  strip.DrawAll();
  const auto& calls = recorder.Calls();
  ASSERT_EQ(recorder.Names(), (Names{"glBegin", "glVertex4dv", "glVertex4dv", "glVertex4dv", "glEnd"}));
  EXPECT_EQ(calls[0].args, std::vector<double>{double(gl::GL_LINE_STRIP)});
  // Call 0 is glBegin, so the vertices are calls 1 to 3, in the order 30, 2, 1.
  EXPECT_EQ(calls[1].values[0], 30);
  EXPECT_EQ(calls[3].values[0], 1);
}

TEST(GlDrawList, MarkerCollectionClampsAxesAndSwitchesStippleEvenWhenEmpty) {
  CqzGLMarkerCollection<CqzGLLinkedMarker> markers;
  // Axis indexes are clamped to 0 to 2, so -1 and 7 name the first and last axis's own list and
  // not a copy.
  EXPECT_EQ(&markers.Markers(-1), &markers.Markers(0));
  EXPECT_EQ(&markers.Markers(7), &markers.Markers(2));
  gl::Recorder recorder;
  EXPECT_TRUE(markers.Draw());
  EXPECT_EQ(recorder.Names(), (Names{"glEnable", "glLineStipple", "glDisable"}));
  // The pattern 0x5555 has every other bit set and the factor 4 repeats each bit, giving dashes of
  // four pixels with gaps of four.
  EXPECT_EQ(recorder.Calls()[1].args, (std::vector<double>{4, 0x5555}));

  CqzGLOrthographicMatrix ranges(0, 8, 0, 6, -1, 1, false, true, gl::GL_PROJECTION);
  // The marker's first argument selects the list: axis 1 receives it and axis 0 stays empty.
  markers.Add(CqzGLLinkedMarker(1, &ranges, 0));
  EXPECT_EQ(markers.Markers(1).size(), 1u);
  EXPECT_TRUE(markers.Markers(0).empty());
}

}  // namespace
