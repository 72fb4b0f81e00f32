// gridcolumns.h - which analysis field each value column of the bit-error-ratio results grid
// shows and is judged by
#pragma once

#include "errgauge/qzBERPassFail.h"

namespace NqzBERGridColumns {

struct Judged {
  int column;
  AnalysisFieldEnums field;
};

// The resync column, then the value columns 6 to 19 in column order.
constexpr Judged kJudged[] = {
    {3, NbrResyncs},           {6, ActualBERAll},         {7, ActualComparedBitsAll}, {8, ActualNbrErrorsAll},
    {9, AccumBERAll},          {10, AccumComparedBitsAll}, {11, AccumNbrErrorsAll},   {12, ActualBER0},
    {13, ActualBER1},          {14, ActualNbrErrors0},     {15, ActualNbrErrors1},    {16, AccumBER0},
    {17, AccumBER1},           {18, AccumNbrErrors0},      {19, AccumNbrErrors1},
};

}  // namespace NqzBERGridColumns
