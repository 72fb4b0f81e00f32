// alignmentport.cpp - the alignment's view of the analyzer through the firmware session
#include "serialtester/alignment/alignmentport.h"

#include "basetypes/osthread.h"
#include "hwengine/exportednames.h"
#include "rigmodel/lumiapplication.h"

namespace {

// Connects the alignment strategies to the analyzer: property reads and writes go to the data
// input that DataIn names, through the application's firmware session, while time, sleep and
// happenings go to the platform helpers and the application. The status record takes the same road
// as any other property, and every call passes its state and conditions straight back to the
// strategy.
Dstring DataIn() { return LumiFirmwareAccess::UserPortOf(LumiFirmwareAccess::kAnalyzer); }

}  // namespace

ExState LumiFirmwareAlignmentPort::Read(const char* property, DataParcel& value,
                                        ConditionList& conditions) {
  return application_->FirmwareAccess().GetProperty(property, DataIn(), value, conditions);
}

ExState LumiFirmwareAlignmentPort::Write(const char* property, const DataItem& value,
                                         ConditionList& conditions) {
  return application_->FirmwareAccess().SetPropertyItemCommitted(property, DataIn(), value,
                                                                 conditions);
}

ExState LumiFirmwareAlignmentPort::ReadStatusRecord(DataParcel& record,
                                                    ConditionList& conditions) {
  // Uses Read, so the record is asked of the same data input as the other properties.
  return Read(prNameS234x_LUMI_QUERY, record, conditions);
}

unsigned long LumiFirmwareAlignmentPort::Tick() { return PortableGetTickCount(); }

void LumiFirmwareAlignmentPort::Sleep(unsigned long milliseconds) {
  PortableSleepMS(static_cast<float>(milliseconds));
}

void LumiFirmwareAlignmentPort::Report(int happening) { application_->Report(happening); }
