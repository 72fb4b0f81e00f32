// wrapperforms_test.cpp - how C arguments reach a recording component method and its outputs come
// back: flags, texts in and out, and the refusals made before the component is called
#include <gtest/gtest.h>

#include <string>

#include "com/bstr.h"
#include "measapi/wrapperforms.h"

namespace {

// Sends C-style arguments through measapi's argument holders into a fake component that records
// what arrives and returns a result chosen by the test. A test picks the outputs and the result,
// forwards a call, then compares the recorded input, the caller's variables and the returned
// status. The call counter shows whether a refusal came before the component was reached. Most
// tests use a fresh component where a recorded value from an earlier call could hide a mistake.
enum Units { First = 0, Second = 1 };

// Keeps what it was given; hands out what it was told to.
struct RecordingComponent {
  HRESULT PutFlag(VARIANT_BOOL flag) {
    calls++;
    flagIn = flag;
    return result;
  }
  // Reads the flag before overwriting it, so a test can see what the holder contained when the
  // call arrived.
  HRESULT GetFlag(VARIANT_BOOL* flag) {
    calls++;
    flagIn = *flag;
    *flag = flagOut;
    return result;
  }
  // Nullness is recorded apart from the text, because an empty textIn alone would not tell a null
  // string from an empty one.
  HRESULT PutText(BSTR text) {
    calls++;
    textIn = com::Utf8FromBstr(text);
    textWasNull = text == nullptr;
    return result;
  }
  // The string is newly allocated and passes to the caller, as COM has it for an out BSTR. A null
  // textOut hands out a null string instead.
  HRESULT GetText(BSTR* text) {
    calls++;
    *text = textOut == nullptr ? nullptr : com::BstrFromUtf8(textOut);
    return result;
  }
  HRESULT Values(SHORT port, Units units, double* value, Units* unitsOut) {
    calls++;
    shortIn = port;
    unitsIn = units;
    *value = 2.5;
    *unitsOut = Second;
    return result;
  }

  int calls = 0;
  HRESULT result = S_OK;
  // Neither VARIANT_TRUE, which is -1, nor VARIANT_FALSE, so a method that was never called cannot
  // pass for one that received a flag.
  VARIANT_BOOL flagIn = 99;
  VARIANT_BOOL flagOut = VARIANT_TRUE;
  std::string textIn;
  bool textWasNull = true;
  const char* textOut = nullptr;
  SHORT shortIn = 0;
  Units unitsIn = First;
};

// The holders are temporaries of the calling expression and live until it ends, so passing them on
// as lvalues is valid for the whole call.
template <class Method, class... Arguments>
HRESULT Forward(RecordingComponent& component, Method method, Arguments&&... arguments) {
  return measapi::Forward(&component, method, arguments...);
}

TEST(WrapperFormsTest, FlagsReachTheComponentAsVariantBoolsAndComeBackAsOneOrZero) {
  const struct {
    std::int16_t in;
    VARIANT_BOOL reaching;
  } flagsIn[] = {{0, VARIANT_FALSE}, {1, VARIANT_TRUE}, {2, VARIANT_TRUE}, {-1, VARIANT_TRUE}};
  for (const auto& c : flagsIn) {
    RecordingComponent component;
    EXPECT_EQ(Forward(component, &RecordingComponent::PutFlag, measapi::FlagIn(c.in)), S_OK);
    EXPECT_EQ(component.flagIn, c.reaching) << c.in;
  }
  const struct {
    VARIANT_BOOL component;
    std::int16_t out;
  } flagsOut[] = {{VARIANT_TRUE, 1}, {VARIANT_FALSE, 0}, {5, 1}};
  for (const auto& c : flagsOut) {
    RecordingComponent component;
    component.flagOut = c.component;
    std::int16_t flag = 7;
    // Starts with a nonzero value so that an output left unwritten shows up as 7.
    std::int32_t wide = 7;
    EXPECT_EQ(Forward(component, &RecordingComponent::GetFlag, measapi::FlagOut(&flag)), S_OK);
    EXPECT_EQ(component.flagIn, VARIANT_FALSE);  // an out flag's holder starts false
    EXPECT_EQ(flag, c.out);
    EXPECT_EQ(Forward(component, &RecordingComponent::GetFlag, measapi::FlagOut(&wide)), S_OK);
    EXPECT_EQ(wide, c.out);  // all four bytes written
  }
  // in/out: the caller's value goes in as a variant bool.
  RecordingComponent component;
  component.flagOut = VARIANT_FALSE;
  // 3 goes in as VARIANT_TRUE, and the component's VARIANT_FALSE comes back as 0, so both
  // directions show a change.
  std::int16_t flag = 3;
  EXPECT_EQ(Forward(component, &RecordingComponent::GetFlag, measapi::FlagInOut(&flag)), S_OK);
  EXPECT_EQ(component.flagIn, VARIANT_TRUE);
  EXPECT_EQ(flag, 0);
}

// The validity flag of the output timing's calculated values: asked as set whatever the caller's
// flag holds, and 1 back only for VARIANT_TRUE.
TEST(WrapperFormsTest, AFlagAskedSetGoesInAsTrueAndComesBackOneOnlyForVariantTrue) {
  // The second case leaves 1, which is nonzero but not VARIANT_TRUE (-1), and so gives 0. FlagOut
  // above turns a 5 into 1 instead.
  const struct {
    std::int16_t callers;
    VARIANT_BOOL left;
    std::int16_t back;
  } cases[] = {{0, VARIANT_TRUE, 1}, {1, 1, 0}, {0, VARIANT_FALSE, 0}, {-1, 2, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.left);
    RecordingComponent component;
    component.flagOut = c.left;
    std::int16_t flag = c.callers;
    EXPECT_EQ(Forward(component, &RecordingComponent::GetFlag, measapi::FlagAskedSet(&flag)), S_OK);
    EXPECT_EQ(component.flagIn, VARIANT_TRUE);
    EXPECT_EQ(flag, c.back);
  }
  RecordingComponent component;
  EXPECT_EQ(Forward(component, &RecordingComponent::GetFlag, measapi::FlagAskedSet(nullptr)), E_POINTER);
  EXPECT_EQ(component.calls, 0);
}

TEST(WrapperFormsTest, TextsGoInAndComeOutByTheTextOutRuleAlsoWhenTheMethodFails) {
  RecordingComponent component;
  // The literal is split before the e because a hex escape takes in all hex digits that follow,
  // and would otherwise read 9Fe as one number.
  EXPECT_EQ(Forward(component, &RecordingComponent::PutText, measapi::TextIn("Gr\xC3\xBC\xC3\x9F" "e")), S_OK);
  EXPECT_EQ(component.textIn, "Gr\xC3\xBC\xC3\x9F" "e");
  EXPECT_EQ(Forward(component, &RecordingComponent::PutText, measapi::TextIn(nullptr)), S_OK);
  EXPECT_EQ(component.textIn, "");
  EXPECT_FALSE(component.textWasNull);  // the empty text, not a null string

  char buffer[8];
  component.textOut = "DEMO-SYSTEM";
  // Stays set for both getter calls below: the text is delivered and the failure is still
  // returned.
  component.result = E_FAIL;
  EXPECT_EQ(Forward(component, &RecordingComponent::GetText, measapi::TextOut(sizeof buffer, buffer)), E_FAIL);
  // Eight bytes hold seven characters and the terminator, so the eleven characters are cut to
  // "DEMO-SY".
  EXPECT_EQ(std::string(buffer), "DEMO-SY");
  component.textOut = nullptr;  // a failing getter that returns no string: the empty text
  EXPECT_EQ(Forward(component, &RecordingComponent::GetText, measapi::TextOut(sizeof buffer, buffer)), E_FAIL);
  EXPECT_EQ(std::string(buffer), "");
}

TEST(WrapperFormsTest, NullOutputsAndBuffersWithoutRoomAreRefusedBeforeTheComponentIsCalled) {
  RecordingComponent component;
  char buffer[4] = {'x', 'x', 'x', 'x'};
  double value = 0;
  std::int32_t units = 0;
  // The calls run while this array is being initialized, so the counter checked after the loop
  // covers all seven. The last two cases each pass one valid output beside a null one: a single
  // null is enough for a refusal.
  const struct {
    HRESULT got;
    HRESULT expected;
  } cases[] = {
      {Forward(component, &RecordingComponent::GetText, measapi::TextOut(0, buffer)), E_INVALIDARG},
      {Forward(component, &RecordingComponent::GetText, measapi::TextOut(-5, buffer)), E_INVALIDARG},
      {Forward(component, &RecordingComponent::GetText, measapi::TextOut(4, nullptr)), E_POINTER},
      {Forward(component, &RecordingComponent::GetFlag, measapi::FlagOut<std::int16_t>(nullptr)), E_POINTER},
      {Forward(component, &RecordingComponent::GetFlag, measapi::FlagInOut(nullptr)), E_POINTER},
      {Forward(component, &RecordingComponent::Values, measapi::In<std::int16_t>(1), measapi::In<std::int32_t>(1),
               measapi::Out<double>(nullptr), measapi::Out(&units)),
       E_POINTER},
      {Forward(component, &RecordingComponent::Values, measapi::In<std::int16_t>(1), measapi::In<std::int32_t>(1),
               measapi::Out(&value), measapi::Out<std::int32_t>(nullptr)),
       E_POINTER},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
  EXPECT_EQ(component.calls, 0);
  // The buffer has no terminator, so the length is given.
  EXPECT_EQ(std::string(buffer, 4), "xxxx");
}

TEST(WrapperFormsTest, ValuesAndEnumerationsPassThroughUnchanged) {
  RecordingComponent component;
  double value = 0;
  std::int32_t units = 0;
  // The C side carries the enumeration as a 32-bit integer: 1 goes in and arrives as Second, and
  // Second comes back as 1.
  EXPECT_EQ(Forward(component, &RecordingComponent::Values, measapi::In<std::int16_t>(-3),
                    measapi::In<std::int32_t>(1), measapi::Out(&value), measapi::Out(&units)),
            S_OK);
  EXPECT_EQ(component.shortIn, -3);
  EXPECT_EQ(component.unitsIn, Second);
  EXPECT_EQ(value, 2.5);
  EXPECT_EQ(units, 1);
}

}  // namespace
