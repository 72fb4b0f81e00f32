// setupsupportfixture.h - the setup support object linked to a test control whose model carries
// the eye setup over the recording platform table
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "com/bstr.h"
#include "qzframework/control/qzTavMeasSetupBaseImpl.h"
#include "testcontrol.h"

// The run model whose wrapper, run state and last error are those of the eye setup's model.
class SetupModel : public RunModel {
 public:
  CqzPlugNPlayBase& GetPlugNPlay() override { return fake.plug; }
  CqzPlugNPlayState& GetPlugNPlayState() override { return fake.state; }
  void SetLastError(std::int32_t code, const std::string& text) override { fake.SetLastError(code, text); }
  std::int32_t GetLastError(std::string& text) const override { return fake.GetLastError(text); }
};

struct SetupFixture {
  SetupFixture() { support.SetModel(&control); }

  // Calls a BSTR setter with the text.
  HRESULT PutText(HRESULT (CqzTavMeasSetupBaseImpl::*put)(BSTR), const char* text) {
    BSTR value = com::BstrFromUtf8(text);
    const HRESULT result = (support.*put)(value);
    SysFreeString(value);
    return result;
  }
  std::string GetText(HRESULT (CqzTavMeasSetupBaseImpl::*get)(BSTR*)) {
    BSTR value = nullptr;
    EXPECT_EQ((support.*get)(&value), S_OK);
    std::string text = com::Utf8FromBstr(value);
    SysFreeString(value);
    return text;
  }

  // CreateMeasurement on the demonstration systems of the local server.
  HRESULT Create() {
    BSTR texts[5] = {com::BstrFromUtf8("127.0.0.1"), com::BstrFromUtf8("2203"), com::BstrFromUtf8("DEMO"),
                     com::BstrFromUtf8("DEMO"), com::BstrFromUtf8("")};
    const HRESULT created = support.CreateMeasurement(texts[0], texts[1], texts[2], texts[3], texts[4], 0);
    for (BSTR text : texts) SysFreeString(text);
    return created;
  }
  // A measurement created; the calls and events so far forgotten.
  void Connect() {
    ASSERT_EQ(Create(), S_OK) << model.fake.lastText;
    model.platform.calls.clear();
    model.events.clear();
  }

  SetupModel model;
  TestControl<> control{model};
  CqzTavMeasSetupBaseImpl support;
};
