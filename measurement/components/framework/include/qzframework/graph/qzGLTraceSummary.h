// qzGLTraceSummary.h - the left title every component graph shows: how many traces and points
// it plots, each noun singular for a count of one
#pragma once

#include <string>

std::string QzTraceSummary(long long traces, long long points);
