// termresults_test.cpp - stored points of a port: counts, fetch answers, mask verdicts, alignment
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "basetypes/mutex.h"
#include "conditiontokens.h"
#include "measurements/ports/measport.h"

namespace {

using Strings = std::vector<std::string>;

DataParcel ItemsParcel(const std::vector<DataItem>& items) {
  DataParcel parcel;
  for (const DataItem& item : items) parcel.append(item);
  return parcel;
}

// n copies of a point.
DataParcel Repeated(const std::vector<DataItem>& point, int n) {
  DataParcel parcel;
  for (int i = 0; i < n; ++i)
    for (const DataItem& item : point) parcel.append(item);
  return parcel;
}

// A fast eye mask point: delay, threshold, compared bits, errors, two doubles, an unsigned,
// the mask point's delay and threshold and the threshold type.
std::vector<DataItem> MaskPoint(double compared, double errors) {
  return {DataItem(1e-9), DataItem(0.1), DataItem(compared), DataItem(errors), DataItem(5.0),
          DataItem(6.0),  DataItem(7ul), DataItem(2e-9),     DataItem(0.2),    DataItem(1ul)};
}

// Terminal 1 and 2 involved and wired, 3 wired but not involved.
std::unique_ptr<MeasPort> OutputPort() {
  auto port = std::make_unique<MeasPort>("DATA", "RX", "OUTPUT_PORT", 0, 1, 100);
  port->AddTerm(1, 101, "A", 1, "0103001");
  port->AddTerm(2, 102, "B", 1, "0103002");
  port->AddTerm(3, 103, "C", 0, "0103003");
  return port;
}

std::string AnswerText(const DataParcel& out) {
  return out.length() > 0 ? std::string(out[0].s().c_str(), out[0].s().length()) : "<none>";
}

class TermResultsTest : public testing::Test {
protected:
  // The answer of a fetch, or the conditions' tokens joined when it is refused.
  std::string Fetch(unsigned long terminal, int kind, unsigned long maxPoints, int running,
                    bool relative = false, unsigned long limit = kFetchAnswerLimit) {
    ConditionList conditions;
    DataParcel out;
    out.append(DataItem(Dstring("stale")));
    const ExState state = port->FetchData(terminal, kind, maxPoints, lock, running, out,
                                          conditions, relative, limit);
    if (state != 0) {
      std::string refused = "refused";
      for (const std::string& token : Tokens(conditions)) refused += " " + token;
      EXPECT_EQ(AnswerText(out), "") << "a refused fetch answers an empty text";
      return refused;
    }
    return AnswerText(out);
  }

  void Append(unsigned long terminal, const DataParcel& values) {
    ConditionList conditions;
    ASSERT_EQ(port->AppendData(terminal, lock, values, conditions), 0);
  }

  unsigned long Points(int kind, unsigned long terminal) {
    ConditionList conditions;
    DataParcel out;
    EXPECT_EQ(port->DataPointCount(kind, terminal, lock, out, conditions), 0);
    return out.length() > 0 ? out[0].u() : 99;
  }

  Mutex lock;
  std::unique_ptr<MeasPort> port = OutputPort();
};

TEST_F(TermResultsTest, PointTextsPerRunKind) {
  const std::vector<DataItem> six = {DataItem(1e-9), DataItem(0.25), DataItem(1.0),
                                     DataItem(2.0),  DataItem(3.0),  DataItem(4ul)};
  const std::vector<DataItem> eye = {DataItem(1e-9), DataItem(0.25), DataItem(1.0), DataItem(2.0),
                                     DataItem(3.0),  DataItem(4.0),  DataItem(5ul)};
  const std::vector<DataItem> ber = {DataItem(3ul), DataItem(1.5e-7), DataItem(9ul), DataItem(1.0),
                                     DataItem(2.0), DataItem(3.0),    DataItem(4.0)};
  const struct {
    int kind;
    bool relative;
    std::vector<DataItem> point;
    const char* answer;
  } cases[] = {
      {0, false, six,
       "1,0,1.000000000000e-09,2.500000000000e-01,1.000000000000e+00,2.000000000000e+00,"
       "3.000000000000e+00,4"},
      {1, false, eye,
       "1,0,1.000000000000e-09,2.500000000000e-01,1.000000000000e+00,2.000000000000e+00,"
       "3.000000000000e+00,4.000000000000e+00,5"},
      {2, false, MaskPoint(100.0, 3.0),
       "1,0,1.000000000000e-09,1.000000000000e-01,1.000000000000e+02,3.000000000000e+00,"
       "5.000000000000e+00,6.000000000000e+00,7"},
      {2, true, MaskPoint(100.0, 3.0),
       "1,0,1.000000000000e-09,1.000000000000e-01,1.000000000000e+02,3.000000000000e+00,"
       "5.000000000000e+00,6.000000000000e+00,7,2.000000000000e-09,2.000000000000e-01,1"},
      {3, false, ber,
       "1,0,3,1.500000e-07,9,1.000000000000e+00,2.000000000000e+00,3.000000000000e+00,"
       "4.000000000000e+00"},
      {4, false, six,
       "1,0,1.000000000000e-09,2.500000000000e-01,1.000000000000e+00,2.000000000000e+00,"
       "3.000000000000e+00,4"},
      {5, false, six, "1,0"},
  };
  for (const auto& c : cases) {
    port = OutputPort();
    Append(1, ItemsParcel(c.point));
    EXPECT_EQ(Points(c.kind, 1), 1u) << c.kind;
    EXPECT_EQ(Fetch(1, c.kind, 5, 0, c.relative), c.answer) << c.kind << " " << c.relative;
    EXPECT_EQ(port->TermAt(1)->data.length(), 0u) << "the point is consumed";
  }
}

TEST_F(TermResultsTest, PointCountsAndFetchHeaders) {
  const std::vector<DataItem> point = {DataItem(0.0), DataItem(1.0), DataItem(2.0),
                                       DataItem(3.0), DataItem(4.0), DataItem(5ul)};
  // 3 points and one half point of the output level kind.
  Append(1, Repeated(point, 3));
  Append(1, ItemsParcel({DataItem(1.0), DataItem(2.0)}));
  EXPECT_EQ(Points(4, 1), 3u);
  EXPECT_EQ(Points(1, 1), 2u) << "20 values make 2 points of 7";
  EXPECT_EQ(Points(2, 1), 2u);
  EXPECT_EQ(Points(4, 2), 0u);

  EXPECT_EQ(Fetch(1, 4, 0, 0), "0,1") << "maxPoints 0 consumes nothing, points remain";
  EXPECT_EQ(Points(4, 1), 3u);
  EXPECT_EQ(Fetch(1, 4, 2, 0).substr(0, 3), "2,1");
  EXPECT_EQ(Fetch(1, 4, 5, 1).substr(0, 3), "1,1") << "fewer than asked, the run goes on";
  EXPECT_EQ(Fetch(1, 4, 5, 0), "0,0") << "two leftover values are no point";
  EXPECT_EQ(Fetch(2, 4, 5, 1), "0,1");

  // Kept back while the port waits for alignment.
  Append(2, ItemsParcel(point));
  port->TermAt(2)->released = 0;
  EXPECT_EQ(Fetch(2, 4, 5, 1), "0,1");
  EXPECT_EQ(Fetch(2, 4, 5, 0), "0,0");
  EXPECT_EQ(Points(4, 2), 1u);

  EXPECT_EQ(Fetch(3, 4, 5, 0), "refused KESS_TERM_NOT_TAKE_PART");
  EXPECT_EQ(Fetch(0, 4, 5, 0), "refused KESS_INVALID_TERM_SUFFIX");
  EXPECT_EQ(Fetch(4, 4, 5, 0), "refused KESS_INVALID_TERM_SUFFIX");
  ConditionList conditions;
  DataParcel out;
  EXPECT_EQ(port->DataPointCount(4, 4, lock, out, conditions), 2);
  EXPECT_EQ(port->AppendData(0, lock, ItemsParcel(point), conditions), 2);
  EXPECT_EQ(Tokens(conditions), (Strings{"KESS_INVALID_TERM_SUFFIX", "KESS_INVALID_TERM_SUFFIX"}));
}

// A large fetch is cut below the answer limit; the rest stays for the next fetch, which the
// "more" flag asks for even after the run ended.
TEST_F(TermResultsTest, AFetchStaysWithinTheAnswerLimit) {
  const std::vector<DataItem> point = {DataItem(0.0), DataItem(1.0), DataItem(2.0),
                                       DataItem(3.0), DataItem(4.0), DataItem(5ul)};
  Append(1, Repeated(point, 10));
  const std::string one = ",0.000000000000e+00,1.000000000000e+00,2.000000000000e+00,"
                          "3.000000000000e+00,4.000000000000e+00,5";
  const unsigned long limit = 3 * one.size() + 24;
  const std::string first = Fetch(1, 4, 1000, 0, false, limit);
  EXPECT_EQ(first, "3,1" + one + one + one);
  EXPECT_LE(first.size(), limit);
  EXPECT_EQ(Points(4, 1), 7u);
  EXPECT_EQ(Fetch(1, 4, 1000, 0).substr(0, 3), "7,0");
  EXPECT_LT(kFetchAnswerLimit, 64ul << 20);
}

TEST_F(TermResultsTest, MaskVerdictsPerPoint) {
  // Ratio limit 1e-3; error limit 4 when switched on.
  const struct {
    double compared;
    double errors;
    int verdict[2];  // without, with the error limit
  } cases[] = {
      {0.0, 0.0, {0, 0}},      // nothing compared fails whatever the errors
      {1000.0, 0.0, {1, 1}},   // ratio 0
      {1000.0, 1.0, {0, 0}},   // ratio 1e-3 reaches the limit
      {10000.0, 5.0, {1, 0}},  // ratio 5e-4, but more errors than 4
      {10000.0, 4.0, {1, 1}},  // errors at the limit pass
  };
  std::vector<DataItem> all;
  for (const auto& c : cases)
    for (const DataItem& item : MaskPoint(c.compared, c.errors)) all.push_back(item);
  for (int limitOn = 0; limitOn <= 1; ++limitOn) {
    port = OutputPort();
    ConditionList conditions;
    ASSERT_EQ(port->AppendMaskData(1, lock, 1e-3, limitOn, 4.0, ItemsParcel(all), conditions), 0);
    const MeasTerm& term = *port->TermAt(1);
    EXPECT_EQ(term.pointCursor, 5);
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(term.pointPass[i].load(), cases[i].verdict[limitOn]) << i << " limit " << limitOn;
    EXPECT_EQ(term.pointPass[5].load(), 2);
  }
}

// Points past the 32 verdicts are stored but not judged; a half point is not judged either.
TEST_F(TermResultsTest, OnlyThirtyTwoMaskPointsAreJudged) {
  ConditionList conditions;
  DataParcel values = Repeated(MaskPoint(0.0, 0.0), 30);
  ASSERT_EQ(port->AppendMaskData(1, lock, 1e-3, 0, 0.0, values, conditions), 0);
  values = Repeated(MaskPoint(100.0, 0.0), 5);
  values.append(DataItem(1.0));
  ASSERT_EQ(port->AppendMaskData(1, lock, 1e-3, 0, 0.0, values, conditions), 0);
  const MeasTerm& term = *port->TermAt(1);
  EXPECT_EQ(term.pointCursor, 32);
  EXPECT_EQ(term.pointPass[29].load(), 0);
  EXPECT_EQ(term.pointPass[30].load(), 1);
  EXPECT_EQ(term.pointPass[31].load(), 1);
  EXPECT_EQ(term.data.length(), 351u);
  EXPECT_EQ(port->AppendMaskData(9, lock, 1e-3, 0, 0.0, values, conditions), 2);
  EXPECT_EQ(Tokens(conditions), Strings{"KESS_INVALID_TERM_SUFFIX"});
}

TEST_F(TermResultsTest, PassVerdictsAndTheirQueries) {
  MeasTerm& a = *port->TermAt(1);
  MeasTerm& b = *port->TermAt(2);
  MeasTerm& c = *port->TermAt(3);
  for (int k = 0; k < 3; ++k) a.pointPass[k] = 1;
  b.pointPass[0] = 1;
  b.pointPass[1] = 1;  // point 3 unknown
  c.pass = 2;
  EXPECT_TRUE(port->EvaluatePass(2));
  EXPECT_EQ(port->pass.load(), 1);
  EXPECT_FALSE(port->EvaluatePass(3));
  EXPECT_EQ(port->pass.load(), 0);
  EXPECT_EQ(a.pass.load(), 1);
  EXPECT_EQ(b.pass.load(), 0);
  EXPECT_EQ(c.pass.load(), 2) << "a terminal that is not involved keeps its verdict";

  const struct {
    int sub;
    unsigned long terminal;
    unsigned long point;
    const char* answer;  // the answer or the refusal's tokens
  } cases[] = {
      {25, 1, 0, "1"},
      {25, 2, 0, "0"},
      {25, 3, 0, "MEAS_PASS_FAIL_UNKNOWN"},
      {25, 4, 0, "KESS_SCHEME_INVALID_TERM_SUFFIX"},
      {26, 1, 3, "1"},
      {26, 2, 3, "MEAS_PASS_FAIL_UNKNOWN"},
      {26, 1, 0, "MEAS_FEMASK_INVALID_MEASURED_POINT_INDEX"},
      {26, 1, 4, "MEAS_FEMASK_INVALID_MEASURED_POINT_INDEX"},
      {27, 1, 1, ""},
  };
  for (const auto& q : cases) {
    ConditionList conditions;
    DataParcel out;
    out.append(DataItem(Dstring("before")));
    DataParcel params = ItemsParcel({DataItem(q.point)});
    const ExState state = port->QueryTermPass(q.sub, q.terminal, params, 3, out, conditions);
    std::string answer;
    if (state == 0) {
      EXPECT_EQ(out[0].s(), "before") << "answers are appended";
      if (out.length() > 1) answer = std::to_string(out[1].i());
    } else {
      EXPECT_EQ(state, 2);
      EXPECT_EQ(out.length(), 1u);
      answer = Tokens(conditions).at(0);
      if (answer == "MEAS_FEMASK_INVALID_MEASURED_POINT_INDEX") {
        const std::string message = conditions[0].message.c_str();
        const std::string said = "Mask point " + std::to_string(q.point) +
                                 " does not exist: the mask has 3 points";
        EXPECT_NE(message.find(said), std::string::npos) << message;
      }
    }
    EXPECT_EQ(answer, q.answer) << q.sub << " " << q.terminal << " " << q.point;
  }
}

TEST_F(TermResultsTest, AlignOffsetsShiftByWholePeriods) {
  auto wide = std::make_unique<MeasPort>("DATA", "RX", "OUTPUT_PORT", 0, 1, 100);
  const double firsts[] = {0.1e-9, 0.9e-9, 0.5e-9, -0.5e-9};
  for (int t = 0; t < 4; ++t) {
    wide->AddTerm(t + 1, 100 + t, "T", 1, Dstring(t == 3 ? "" : ("010300" + std::to_string(t + 1)).c_str()));
    wide->TermAt(t + 1)->data.append(DataItem(firsts[t]));
    wide->TermAt(t + 1)->timeOffset = 7.0;
  }
  wide->AddTerm(5, 105, "E", 1, "0103005");  // no data: keeps its offset
  wide->TermAt(5)->timeOffset = 7.0;
  wide->TermAt(4)->connectedTo = "0103004";
  wide->AlignOffsets(1e-9);
  const double expected[] = {0.0, -1e-9, 0.0, 1e-9, 7.0};
  for (int t = 0; t < 5; ++t)
    EXPECT_DOUBLE_EQ(wide->TermAt(t + 1)->timeOffset.load(), expected[t]) << t + 1;
}

}  // namespace
