// errmessage_test.cpp - the texts of the client error codes
#include "portsetting.h"

#include "basetypes/dstring.h"
#include "riglink/vyrinstrument.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ErrMessageTest, EveryCodeHasItsEntry) {
  ScopedPortSetting setting("2203");
  riglink::VyrInstrument instrument;
  struct Case {
    int code;
    const char* entry;
  } cases[] = {
      {-1, "70001 Unknown handle in message"},
      {-2, "70002 There were different handles in message"},
      {-3, "70003 Connection failed: "},
      {-4, "70004 The interface is already connected"},
      {-5, "70005 The interface is not connected"},
      {-6, "70006 The server name is unknown"},
      {-7, "70007 There is no application error queue (internal error)"},
      {-8, "70008 Language setup failed (internal error)"},
      {-9, "70009 Buffer too small"},
      {-10, "70010 Library not loaded (internal error)"},
      {-11, "70011 Library not unloaded (internal error)"},
      {-12, "70012 Wrong library (internal error)"},
      {-13, "70013 Library not found (internal error)"},
      {-14, "70014 Exception on narrow (internal error)"},
      {-15, "70015 Exception on connect (internal error)"},
      {-16, "70016 Obsolete error code (internal error)"},
      {-17, "70017 Exception on disconnect (internal error)"},
      {-18, "70018 Error in send/receive data: "},
      {-19, "70019 Application is controlled by another client (or handle)"},
      {-20, "70099 Unknown error code"},
      {-23, "70099 Unknown error code"},
      {-24, "70099 Unknown error code"},
      {0, "70099 Unknown error code"},
      {5, "70099 Unknown error code"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(std::string(instrument.GetErrMessage(c.code).c_str()),
              std::string("-360,\"Communication error;") + c.entry + "\"")
        << c.code;
}

}  // namespace
