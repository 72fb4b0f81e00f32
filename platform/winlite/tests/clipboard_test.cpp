// clipboard_test.cpp - the clipboard: one opener at a time, emptying and filling only while
// open here, data readable by anyone, registered formats stable by name
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <thread>

#include "winlite/clipboard.h"

namespace {

using namespace winlite;

TEST(ClipboardTest, OnlyTheOpeningThreadChangesItAndOthersWaitForTheClose) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  ASSERT_TRUE(EmptyClipboard());
  EXPECT_TRUE(SetClipboardData(CF_TEXT, "one"));
  EXPECT_TRUE(std::async(std::launch::async, [] { return !OpenClipboard(nullptr) && !EmptyClipboard(); }).get());
  EXPECT_TRUE(CloseClipboard());
  EXPECT_FALSE(CloseClipboard());
  EXPECT_FALSE(SetClipboardData(CF_TEXT, "two"));
  EXPECT_FALSE(EmptyClipboard());
  EXPECT_EQ(GetClipboardData(CF_TEXT), std::optional<std::string>("one"));

  std::promise<void> opened;
  std::promise<void> release;
  std::thread other([&] {
    OpenClipboard(nullptr);
    opened.set_value();
    release.get_future().wait();
    CloseClipboard();
  });
  opened.get_future().wait();
  EXPECT_FALSE(OpenClipboard(nullptr));
  release.set_value();
  other.join();
  ASSERT_TRUE(OpenClipboard(nullptr));
  EXPECT_TRUE(EmptyClipboard());
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
  EXPECT_TRUE(CloseClipboard());
}

TEST(ClipboardTest, RegisteredFormatsAreStableAndDistinctByName) {
  const UINT html = RegisterClipboardFormat("HTML Format");
  EXPECT_GE(html, 0xC000u);
  EXPECT_EQ(RegisterClipboardFormat("HTML Format"), html);
  EXPECT_NE(RegisterClipboardFormat("Sample Export Internal Format"), html);
  EXPECT_EQ(RegisterClipboardFormat(""), 0u);
}

}  // namespace
