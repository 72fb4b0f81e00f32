// cexception_test.cpp - the exception base: deletion by its flag, its report and the app name
#include <gtest/gtest.h>

#include "mfclite/cexception.h"
#include "winlite/msgbox.h"

namespace {

// The destructor counts through a reference to the test's own variable, so the count can still be
// read once the object is gone.
class CountedException : public mfclite::CException {
 public:
  CountedException(bool autoDelete, int& destroyed) : CException(autoDelete), destroyed_(destroyed) {}
  ~CountedException() override { ++destroyed_; }

 private:
  int& destroyed_;
};

TEST(CExceptionTest, DeleteFreesOnlyAHeapException) {
  int destroyed = 0;
  (new CountedException(true, destroyed))->Delete();
  EXPECT_EQ(destroyed, 1);
  {
    CountedException onStack(false, destroyed);
    // With the flag false, Delete leaves the object alone and the count stays at 1. The end of the
    // block then destroys it, which makes 2.
    onStack.Delete();
    EXPECT_EQ(destroyed, 1);
  }
  EXPECT_EQ(destroyed, 2);
}

TEST(CExceptionTest, ReportWithoutMessageNamesTheApplication) {
  mfclite::AfxSetAppName("Gauge Desk");
  winlite::MessageBoxRequest seen{};
  auto previous = winlite::SetMessageBoxHandler([&](const winlite::MessageBoxRequest& request) {
    seen = request;
    return 2;
  });
  mfclite::CException error(false);
  EXPECT_EQ(error.ReportError(1), 2);
  // The handler captures locals of this test, so the previous one is put back before they go out
  // of scope.
  winlite::SetMessageBoxHandler(previous);
  EXPECT_EQ(seen.text, "No error message is available.");
  EXPECT_EQ(seen.caption, "Gauge Desk");
  // The argument of ReportError arrives as the box type, and the handler's answer of 2 comes back
  // as its result.
  EXPECT_EQ(seen.type, 1u);
  EXPECT_STREQ(error.GetRuntimeClassName(), "CException");
}

}  // namespace
