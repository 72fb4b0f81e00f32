// tavglobals_test.cpp - the main program's accessors and the texts of its failure codes
#include <gtest/gtest.h>

#include <memory>

#include "framework/qzShellMessages.h"
#include "framework/qzTavGlobals.h"
#include "qzcommon/qzException.h"
#include "workspacemodel/qzSystemState.h"

namespace {

// The accessors wrap pointers shared by the whole process, so each half starts from nothing
// registered, registers, and ends with the pointer null again for whatever test runs next.
TEST(TavGlobalsTest, TheMainFrameAndTheLoggerExistOnlyBetweenTheirRegistrationAndRelease) {
  EXPECT_FALSE(HasMainFrame());
  // Any recognisable non-null value will do: the test only compares this pointer and never
  // dereferences it.
  auto* frame = reinterpret_cast<CqzTavMainFrame*>(0x10);
  EXPECT_TRUE(SetMainFrame(frame));
  EXPECT_EQ(GetMainFrame(), frame);
  EXPECT_TRUE(SetMainFrame(nullptr));
  EXPECT_EQ(GetMainFrame(), nullptr);
  EXPECT_FALSE(HasGlobalLogger());
  CreateGlobalLogger();
  EXPECT_TRUE(HasGlobalLogger());
  DeleteGlobalLogger();
  EXPECT_EQ(GetGlobalLogger(), nullptr);
  EXPECT_FALSE(HasStatusBar());
}

TEST(TavGlobalsTest, TheSystemStateIsOneObjectWhoseFlagsStartFalse) {
  CqzSystemState* state = GetSystemState();
  EXPECT_EQ(GetSystemState(), state);
  // The five flags share one assertion, so a failure does not tell which of them was true.
  EXPECT_FALSE(state->IsConnected() || state->IsRunning() || state->IsReady() || state->IsDownloaded() ||
               state->IsInitialized());
}

// Blanks at the end of a text count. In the DDE text the source's double backslash yields a
// backslash followed by the letter n, not a line break.
TEST(ShellMessagesTest, CodedFailuresCarryTheTextsOfTheProgramsMessageTable) {
  const struct {
    HRESULT code;
    const char* text;
  } cases[] = {
      {shell::kComInitFailed, "ATL Failed to Init"},
      {shell::kFrameWindowFailed, "Frame Window Failed"},
      {shell::kNoMeasurementControls, "No Available Measurement Controls "},
      {shell::kUnknownException, "Unknown exception caught "},
      {static_cast<HRESULT>(0xE0000014),
       "The DDE transaction could not be completed\\n because the request timed out "},
  };
  for (const auto& c : cases) {
    // NewException hands over a heap object, which the unique_ptr frees on each pass.
    std::unique_ptr<CqzException> failure(shell::NewException(c.code, "Framework/qzTavApp", 7));
    EXPECT_EQ(failure->GetMessage(), c.text);
    EXPECT_EQ(failure->GetCode(), c.code);
    EXPECT_EQ(failure->GetLine(), 7);
  }
}

}  // namespace
