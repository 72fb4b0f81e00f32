// tracesummary.cpp - the "N Traces: M Points" text of a graph's left title
#include "qzframework/graph/qzGLTraceSummary.h"

#include <cstdio>

namespace {

const char* Plural(long long count) { return count == 1 ? "" : "s"; }

}  // namespace

std::string QzTraceSummary(long long traces, long long points) {
  char text[128];
  std::snprintf(text, sizeof text, "%lld Trace%s: %lld Point%s", traces, Plural(traces), points, Plural(points));
  return text;
}
