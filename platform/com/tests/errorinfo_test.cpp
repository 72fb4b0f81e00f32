// errorinfo_test.cpp - error information per thread and the COM error class
#include <gtest/gtest.h>

#include <thread>

#include "com/errorinfo.h"

namespace {

// Checks that error information belongs to the thread that set it and is removed by reading it,
// and that CComError takes it over and turns result codes into text. The helper returns an error
// object with one reference, which the caller releases after SetErrorInfo because the thread keeps
// its own.
IErrorInfo* MakeError(const char16_t* description) {
  ICreateErrorInfo* create = nullptr;
  EXPECT_EQ(CreateErrorInfo(&create), S_OK);
  create->SetDescription(description);
  create->SetSource(u"Tests");
  IErrorInfo* info = nullptr;
  EXPECT_EQ(create->QueryInterface(IErrorInfo::Iid(), reinterpret_cast<void**>(&info)), S_OK);
  create->Release();
  return info;
}

TEST(ErrorInfoTest, EachThreadHasItsOwnAndGettingItClearsIt) {
  IErrorInfo* info = MakeError(u"main thread");
  EXPECT_EQ(SetErrorInfo(0, info), S_OK);
  info->Release();
  bool otherSawNone = false;
  std::thread other([&] {
    IErrorInfo* seen = nullptr;
    otherSawNone = GetErrorInfo(0, &seen) == S_FALSE && seen == nullptr;
    IErrorInfo* own = MakeError(u"other thread");
    SetErrorInfo(0, own);
    own->Release();
  });
  // After the join the flag can be read without a lock, and the other thread has by then set its
  // own error, which must not replace this thread's.
  other.join();
  EXPECT_TRUE(otherSawNone);
  IErrorInfo* got = nullptr;
  ASSERT_EQ(GetErrorInfo(0, &got), S_OK);
  BSTR description = nullptr;
  EXPECT_EQ(got->GetDescription(&description), S_OK);
  EXPECT_EQ(com::Utf8FromBstr(description), "main thread");
  SysFreeString(description);
  got->Release();
  EXPECT_EQ(GetErrorInfo(0, &got), S_FALSE);
  EXPECT_EQ(GetErrorInfo(0, nullptr), E_POINTER);
}

TEST(ComErrorTest, TakesTheThreadsErrorInformationAndNamesTheResult) {
  IErrorInfo* info = MakeError(u"it broke");
  SetErrorInfo(0, info);
  info->Release();
  CComError error(E_FAIL);
  EXPECT_EQ(error.Error(), E_FAIL);
  EXPECT_EQ(error.ErrorMessage(), "Unspecified error");
  EXPECT_EQ(error.Description(), "it broke");
  CComError copy = error;
  EXPECT_EQ(copy.Description(), "it broke");
  // S_FALSE below shows that constructing the CComError already took the object from the thread.
  IErrorInfo* left = nullptr;
  EXPECT_EQ(GetErrorInfo(0, &left), S_FALSE);

  // Codes from 0x80040200 to 0x8004FFFF are shown as their distance from 0x80040200: 0x80041234
  // gives 0x1034, which is 4148. The unknown codes just outside that range are shown in hex.
  struct Case {
    HRESULT result;
    const char* message;
  } cases[] = {
      {E_POINTER, "Invalid pointer"},
      {REGDB_E_CLASSNOTREG, "Class not registered"},
      {E_OUTOFMEMORY, "Not enough memory resources are available to complete this operation."},
      {MakeHresult(0x800401FF), "Unknown error 0x800401FF"},
      {MakeHresult(0x80040200), "IDispatch error #0"},
      {MakeHresult(0x80041234), "IDispatch error #4148"},
      {MakeHresult(0x8004FFFF), "IDispatch error #65023"},
      {MakeHresult(0x80050000), "Unknown error 0x80050000"},
  };
  for (const Case& c : cases) EXPECT_EQ(CComError(c.result, nullptr).ErrorMessage(), c.message);
  EXPECT_EQ(CComError(E_FAIL, nullptr).Description(), "");
}

}  // namespace
