// noticefixture.h - a test over a new measurement control with a property-notify sink advised on
// it: the log of each request and change, the answer every request gets, the last error text and
// the checks of a refused edit and of a change while events are frozen
//   class DutProtocolTest : public NoticeFixture<CqzMeasureDUTOutput, IqzMeasureDUTOutput> { ... };
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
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

  // Each change the container refuses answers S_FALSE having asked, the requests logged in turn,
  // and the control needs no save; the container goes on refusing.
  void ExpectRefused(std::initializer_list<std::function<HRESULT()>> changes, const NoticeLog& requests) {
    answer_ = S_FALSE;
    for (const std::function<HRESULT()>& change : changes) EXPECT_EQ(change(), S_FALSE);
    EXPECT_EQ(log_, requests);
    EXPECT_FALSE(control_->GetRequiresSave());
  }
  // A change while events are frozen is stored without asking (the container would refuse) or
  // telling, and the control needs a save.
  void ExpectStoredWhileFrozen(const std::function<HRESULT()>& change) {
    answer_ = S_FALSE;
    log_.clear();
    control_->FreezeEvents(true);
    EXPECT_EQ(change(), S_OK);
    control_->FreezeEvents(false);
    EXPECT_EQ(log_, NoticeLog{});
    EXPECT_TRUE(control_->GetRequiresSave());
  }

  com::ComPtr<Interface> object_;
  Control* control_ = nullptr;
  NoticeLog log_;
  HRESULT answer_ = S_OK;
};
