// analyzerstatus.cpp - the analyzer's status record taken from the status property's answer
#include "serialtester/fetch/analyzerstatus.h"

#include "basetypes/dataparcel.h"
#include "serialtester/firmware/itemnumber.h"

void AnalyzerStatusRecord::Take(const DataParcel& answer) {
  for (int index = 0; index < kItems; ++index)
    item[index] = static_cast<unsigned long>(index) < answer.length() ? LumiItemNumber(answer[index]) : 0;
}
