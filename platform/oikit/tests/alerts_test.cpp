// alerts_test.cpp - every alert kind against the scripted responder, the alert record, and
// the alert window answered by injected keys and clicks
#include <string>
#include <vector>

#include "display/font.h"
#include "display/headless.h"
#include "display/keycodes.h"
#include "kitfixture.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndresources.h"

namespace {

using Kind = NDAlrtRequest::Kind;

class Alerts : public KitTest {};

TEST_F(Alerts, EveryKindIsAnsweredByTheScript) {
  std::vector<std::string> failures;
  {
    NDAlrtScript script([&](const std::string& m) { failures.push_back(m); });
    script.Expect(Kind::Info, "saved", nd_answer::kOK);
    script.Expect(Kind::Question, "Really", nd_answer::kNo);
    script.Expect(Kind::Confirm, "Overwrite", nd_answer::kCancel);
    script.Expect(Kind::Warning, "low", nd_answer::kOK);
    EXPECT_EQ(nd_answer::kOK, NDAlrtW::ShowInfo("The setting is saved."));
    EXPECT_EQ(nd_answer::kNo, NDAlrtW::ShowQuestion("Really quit?"));
    EXPECT_EQ(nd_answer::kCancel, NDAlrtW::ShowConfirm("Overwrite the file?"));
    EXPECT_EQ(nd_answer::kOK, NDAlrtW::ShowWarning("Memory is low."));
    EXPECT_EQ(0u, script.Pending());
  }
  EXPECT_TRUE(failures.empty());
}

TEST_F(Alerts, UnexpectedAndMissingAlertsFail) {
  std::vector<std::string> failures;
  {
    NDAlrtScript script([&](const std::string& m) { failures.push_back(m); });
    script.Expect(Kind::Question, "Really", nd_answer::kYes);
    EXPECT_EQ(nd_answer::kCancel, NDAlrtW::ShowInfo("Surprise"));
    EXPECT_EQ(nd_answer::kCancel, NDAlrtW::ShowWarning("Really?"));  // right text, wrong kind
  }
  EXPECT_EQ((std::vector<std::string>{"unexpected alert: Surprise", "unexpected alert: Really?",
                                      "alert expected but never shown: Really"}),
            failures);
}

TEST_F(Alerts, CustomAlertCarriesTheThirteenFieldRecord) {
  NDAlrtRequest seen{Kind::Info, "", {}};
  NDAlrtW::Responder previous = NDAlrtW::SetResponder([&](const NDAlrtRequest& r) {
    seen = r;
    return nd_answer::kRetry;
  });
  NDAlrtInfo info;
  info.icon = dynamic_cast<NDIcon*>(NDRLib::Find("AlrtW", "DefIconCriticalMsw"));
  info.button1 = nd_answer::kRetry;
  info.button2 = nd_answer::kAbort;
  info.defaultButton = nd_answer::kRetry;
  info.label2 = "Give up";
  NDAlrtW alert;
  alert.SetInfo("ERROR 70003\n\nno connection", info);
  EXPECT_EQ(0, alert.Process());  // not initialised yet
  alert.Init();
  EXPECT_EQ(nd_answer::kRetry, alert.Process());
  alert.End();
  NDAlrtW::SetResponder(previous);
  EXPECT_EQ(Kind::Custom, seen.kind);
  EXPECT_EQ("ERROR 70003\n\nno connection", seen.text);
  EXPECT_EQ(1, seen.info.version);
  EXPECT_EQ(4, seen.info.textStyle);
  EXPECT_NE(nullptr, seen.info.icon);
  EXPECT_EQ(nd_answer::kRetry, seen.info.button1);
  EXPECT_EQ(nd_answer::kAbort, seen.info.button2);
  EXPECT_EQ(0, seen.info.button3);
  EXPECT_STREQ("Give up", seen.info.label2);
  EXPECT_EQ(nd_answer::kRetry, seen.info.defaultButton);
  EXPECT_EQ(nd_answer::kCancel, seen.info.escapeAnswer);
  EXPECT_EQ(1, seen.info.beep);
  EXPECT_EQ(0, seen.info.reserved);
}

// Without a responder the alert is a kit window: the person answers it.
TEST_F(Alerts, AlertWindowAnsweredByAClickOrTheDefaultButton) {
  static display::HeadlessBackend* shared = nullptr;
  shared = &backend;
  struct Case {
    NDAlarmProc person;
    int answer;
  } cases[] = {
      {[](void*) {  // clicks No, the right-hand button
         display::InputEvent e;
         e.surface = shared->NewestSurface();
         e.button = 1;
         e.at = {310, 124};
         e.kind = display::InputEvent::Kind::MouseDown;
         shared->Queue().Inject(e);
         e.kind = display::InputEvent::Kind::MouseUp;
         shared->Queue().Inject(e);
       },
       nd_answer::kNo},
      {[](void*) {  // Return presses the default button, Yes
         display::InputEvent e;
         e.surface = shared->NewestSurface();
         e.kind = display::InputEvent::Kind::Key;
         e.key = display::key_code::kReturn;
         shared->Queue().Inject(e);
       },
       nd_answer::kYes},
      {[](void*) {  // closing the window is the escape answer
         display::InputEvent e;
         e.surface = shared->NewestSurface();
         e.kind = display::InputEvent::Kind::Close;
         shared->Queue().Inject(e);
       },
       nd_answer::kCancel},
  };
  for (const Case& c : cases) {
    NDEvent::StartCBackAlarm(c.person, nullptr, 100);
    EXPECT_EQ(c.answer, NDAlrtW::ShowQuestion("Really quit?"));
    EXPECT_EQ(0, backend.NewestSurface());  // the alert window is gone
  }
}

// The alert window is as high as its text: every line of two conditions lies above the buttons,
// inside the window. A question without an icon of its own shows the stock question icon.
TEST_F(Alerts, AlertWindowIsSizedToItsTextAndAQuestionShowsItsIcon) {
  static display::HeadlessBackend* shared = nullptr;
  static display::Rect window;
  static std::vector<display::RecordedOp> ops;
  shared = &backend;
  const std::string text =
      "ERROR 38410\n\nThe multiplexer factor 1 of C1M2C1 is outside 2 to 4\n----------\n"
      "ERROR 38410\n\nThe multiplexer factor 1 of C1M3C1 is outside 2 to 4 when the period is 3ns";
  NDEvent::StartCBackAlarm(
      [](void*) {
        const display::HeadlessSurface* surface = shared->SurfaceOf(shared->NewestSurface());
        window = surface->Box();
        ops = surface->Ops();
        display::InputEvent e;
        e.surface = shared->NewestSurface();
        e.kind = display::InputEvent::Kind::Key;
        e.key = display::key_code::kReturn;
        shared->Queue().Inject(e);
      },
      nullptr, 100);
  NDAlrtRequest question{Kind::Question, text, {}};
  question.info.button1 = nd_answer::kYes;
  question.info.button2 = nd_answer::kNo;
  question.info.defaultButton = nd_answer::kYes;
  EXPECT_EQ(nd_answer::kYes, NDAlrtW::Run(question));
  const display::RecordedOp* body = nullptr;
  const display::RecordedOp* yes = nullptr;
  bool icon = false;
  for (const display::RecordedOp& op : ops) {
    if (op.kind == display::RecordedOp::Kind::Text && op.text == text) body = &op;
    if (op.kind == display::RecordedOp::Kind::Text && op.text == "Yes") yes = &op;
    if (op.kind == display::RecordedOp::Kind::Image && op.imageWidth > 0 && op.box.x < 60) icon = true;
  }
  ASSERT_NE(nullptr, body);
  ASSERT_NE(nullptr, yes);
  display::FontEngine& fonts = display::FontEngine::Instance();
  const display::Size needed = fonts.TextExtent(fonts.Default(), text, body->flags, body->box.w);
  EXPECT_GT(needed.h, 90);  // more than the room of a short message
  EXPECT_GE(body->box.h, needed.h);
  EXPECT_LE(body->box.y + body->box.h, yes->box.y);
  EXPECT_LE(yes->box.y + yes->box.h, window.h);
  EXPECT_TRUE(icon);
}

TEST(StrFormat, ChecksEveryConversionAgainstItsArgument) {
  struct Case {
    const char* format;
    std::vector<NDFmtArg> args;
    const char* out;
    int faults;
  } cases[] = {
      {"%d items, %s, %.2f%%", {3, "ok", 2.5}, "3 items, ok, 2.50%", 0},
      {"%5ld|%-4x|%c", {42L, 255, 65}, "   42|ff  |A", 0},
      {"%.12E", {1e-9}, "1.000000000000E-09", 0},
      {"%s", {7}, "<?%s?>", 1},
      {"%d and %d", {1}, "1 and <?%d?>", 1},
      {"%f", {"text"}, "<?%f?>", 1},
      {"no conversion", {1, 2}, "no conversion<?+2?>", 1},
      {"%q", {1}, "<?%q?>", 1},
  };
  for (const Case& c : cases) {
    std::string out;
    int faults = 0;
    switch (c.args.size()) {
      case 1: faults = NDStrR::Format(out, c.format, {c.args[0]}); break;
      case 2: faults = NDStrR::Format(out, c.format, {c.args[0], c.args[1]}); break;
      default: faults = NDStrR::Format(out, c.format, {c.args[0], c.args[1], c.args[2]}); break;
    }
    EXPECT_EQ(c.out, out) << c.format;
    EXPECT_EQ(c.faults, faults) << c.format;
  }
}

}  // namespace
