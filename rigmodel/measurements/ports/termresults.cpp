// termresults.cpp - a port's stored points: counting, appending, mask verdicts, fetch answers
#include <cstdio>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/mutexhold.h"
#include "measurements/ports/measport.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

enum PassSub : int { TERM_PASSED = 25, POINT_PASSED = 26 };

// A value printed as unsigned with "%d", as the answers always gave it.
int AsUnsigned(const DataItem& item) { return static_cast<int>(item.u()); }

void AppendDouble(std::string& text, double value, const char* format = ",%.12e") {
  char field[64];
  std::snprintf(field, sizeof field, format, value);
  text += field;
}

void AppendUnsigned(std::string& text, const DataItem& item) {
  char field[32];
  std::snprintf(field, sizeof field, ",%d", AsUnsigned(item));
  text += field;
}

// The text of one point p[0 .. values) of the run kind; empty for kinds that print nothing.
std::string PointText(int runKind, bool relative, double offset, const DataItem* p) {
  std::string text;
  switch (runKind) {
    case 0:
    case 1:
    case 2: {
      const int doubles = runKind == 0 ? 5 : 6;
      AppendDouble(text, offset + p[0].d());
      for (int i = 1; i < doubles; ++i) AppendDouble(text, p[i].d());
      AppendUnsigned(text, p[doubles]);
      if (runKind == 2 && relative) {
        AppendDouble(text, p[7].d());
        AppendDouble(text, p[8].d());
        AppendUnsigned(text, p[9]);
      }
      break;
    }
    case 3:
      AppendUnsigned(text, p[0]);
      AppendDouble(text, p[1].d(), ",%e");
      AppendUnsigned(text, p[2]);
      for (int i = 3; i < 7; ++i) AppendDouble(text, p[i].d());
      break;
    case 4:
      for (int i = 0; i < 5; ++i) AppendDouble(text, p[i].d());
      AppendUnsigned(text, p[5]);
      break;
    default:
      break;
  }
  return text;
}

Dstring Header(unsigned long count, int more) {
  char header[48];
  std::snprintf(header, sizeof header, "%lu,%d", count, more);
  return Dstring(header);
}

// The verdict of one mask point: compared bits x2, errors x3.
int MaskVerdict(double compared, double errors, double maxRatio, int errorLimitOn,
                double maxErrors) {
  if (compared == 0.0 || errors / compared >= maxRatio) return 0;
  if (errorLimitOn == 1 && errors > maxErrors) return 0;
  return 1;
}

}  // namespace

unsigned long ValuesPerPoint(int runKind) {
  if (runKind == 1 || runKind == 3) return 7;
  return runKind == 2 ? 10 : 6;
}

ExState MeasPort::DataPointCount(int runKind, unsigned long terminal, Mutex& lock,
                                 DataParcel& out, ConditionList& conditions) const {
  MutexHold hold(lock);
  const MeasTerm* term = TermAt(terminal);
  if (term == nullptr) return Refuse(conditions, "KESS_INVALID_TERM_SUFFIX");
  out[0] = DataItem(term->data.length() / ValuesPerPoint(runKind));
  return 0;
}

ExState MeasPort::AppendData(unsigned long terminal, Mutex& lock, const DataParcel& values,
                             ConditionList& conditions) {
  MutexHold hold(lock);
  MeasTerm* term = TermAt(terminal);
  if (term == nullptr) return Refuse(conditions, "KESS_INVALID_TERM_SUFFIX");
  term->data.append(values);
  return 0;
}

ExState MeasPort::AppendMaskData(unsigned long terminal, Mutex& lock, double maxRatio,
                                 int errorLimitOn, double maxErrors, const DataParcel& values,
                                 ConditionList& conditions) {
  MutexHold hold(lock);
  MeasTerm* term = TermAt(terminal);
  if (term == nullptr) return Refuse(conditions, "KESS_INVALID_TERM_SUFFIX");
  term->data.append(values);
  const unsigned long perPoint = ValuesPerPoint(2);
  for (unsigned long first = 0; first + perPoint <= values.length(); first += perPoint) {
    if (term->pointCursor >= MeasTerm::kMaskPoints) break;
    term->pointPass[term->pointCursor] =
        MaskVerdict(values[first + 2].d(), values[first + 3].d(), maxRatio, errorLimitOn,
                    maxErrors);
    ++term->pointCursor;
  }
  return 0;
}

ExState MeasPort::FetchData(unsigned long terminal, int runKind, unsigned long maxPoints,
                            Mutex& lock, int running, DataParcel& out, ConditionList& conditions,
                            bool relative, unsigned long answerLimit) {
  MutexHold hold(lock);
  out.length(0);
  out[0] = DataItem(Dstring(""));
  const unsigned long perPoint = ValuesPerPoint(runKind);
  MeasTerm* term = TermAt(terminal);
  if (term == nullptr) return Refuse(conditions, "KESS_INVALID_TERM_SUFFIX");
  if (term->involved.load() == 0) return Refuse(conditions, "KESS_TERM_NOT_TAKE_PART");
  const unsigned long available = term->data.length() / perPoint;
  if (available == 0 || term->released.load() == 0) {
    out[0] = DataItem(Header(0, running));
    return 0;
  }
  const unsigned long wanted = maxPoints < available ? maxPoints : available;
  const double offset = term->timeOffset.load();
  std::string body;
  DataItem point[10];
  unsigned long count = 0;
  for (; count < wanted; ++count) {
    for (unsigned long i = 0; i < perPoint; ++i) point[i] = term->data[i];
    const std::string text = PointText(runKind, relative, offset, point);
    // The header needs at most 24 bytes.
    if (body.size() + text.size() + 24 > answerLimit) break;
    body += text;
    for (unsigned long i = 0; i < perPoint; ++i) term->data.remove(0);
  }
  Dstring answer = Header(count, available > count || running != 0 ? 1 : 0);
  answer.appendbin(body.data(), body.size());
  out[0] = DataItem(answer);
  return 0;
}

bool MeasPort::EvaluatePass(int pointCount) {
  pass = 1;
  for (const auto& term : terms_) {
    if (term->involved.load() == 0) continue;
    term->pass = 1;
    for (int k = 0; k < pointCount && k < MeasTerm::kMaskPoints; ++k)
      if (term->pointPass[k].load() != 1) {
        term->pass = 0;
        pass = 0;
        break;
      }
  }
  return pass.load() != 0;
}

ExState MeasPort::QueryTermPass(int subCode, unsigned long terminal, DataParcel& params,
                                int pointCount, DataParcel& out,
                                ConditionList& conditions) const {
  const MeasTerm* term = TermAt(terminal);
  if (term == nullptr) return Refuse(conditions, "KESS_SCHEME_INVALID_TERM_SUFFIX");
  int verdict = 0;
  if (subCode == TERM_PASSED) {
    verdict = term->pass.load();
  } else if (subCode == POINT_PASSED) {
    const unsigned long k = SuffixAt(params, 0);
    if (k == 0 || k > static_cast<unsigned long>(pointCount)) {
      ConditionListLoader loader(conditions);
      loader.ConditionToken("MEAS_FEMASK_INVALID_MEASURED_POINT_INDEX");
      loader.ConditionArgument(k);
      loader.ConditionArgument(pointCount);
      loader.ConditionDone();
      return 2;
    }
    verdict = k <= MeasTerm::kMaskPoints ? term->pointPass[k - 1].load() : 2;
  } else {
    return 0;
  }
  if (verdict == 2) return Refuse(conditions, "MEAS_PASS_FAIL_UNKNOWN");
  out.append(DataItem(static_cast<long>(verdict)));
  return 0;
}

void MeasPort::AlignOffsets(double period) {
  bool haveReference = false;
  double reference = 0.0;
  for (const auto& term : terms_) {
    if (term->involved.load() != 1 || term->connectedTo.length() == 0 ||
        term->data.length() == 0)
      continue;
    const double first = term->data[0].d();
    if (!haveReference) {
      haveReference = true;
      reference = first;
      term->timeOffset = 0.0;
      continue;
    }
    const double q = (reference - first) / period;
    term->timeOffset = q > 0.5 ? period : q < -0.5 ? -period : 0.0;
  }
}
