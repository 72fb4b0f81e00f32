// noticefixture.h - a test over a new measurement control with a property-notify sink advised on
// it: the log of each request and change, the answer every request gets and the last error text
//   class DutProtocolTest : public NoticeFixture<CqzMeasureDUTOutput, IqzMeasureDUTOutput> { ... };
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "lastmeaserror.h"
#include "noticesink.h"

template <class Control, class Interface>
class NoticeFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Control::CreateInstance(nullptr, Interface::Iid(), object_.ReceiveVoid()), S_OK);
    control_ = static_cast<Control*>(object_.Get());
    ASSERT_EQ(NoticeSink::AdviseOn(object_.Get(), log_, answer_), S_OK);
  }
  std::string LastError() { return LastMeasErrorText(object_.Get()); }

  com::ComPtr<Interface> object_;
  Control* control_ = nullptr;
  NoticeLog log_;
  HRESULT answer_ = S_OK;
};
