// clockenumerations.h - the value names of the clock module's enumerated properties
#pragma once

struct EnumValueRow;

// Each table lists the names a property takes and the register word of each.
extern const EnumValueRow kClockGenerators[];         // "CLK_GEN"
extern const EnumValueRow kR2357ClockGenerators[];    // "CLK_GEN" of the R2357A
extern const EnumValueRow kMasterSlaveModes[];        // "MASTER_SLAVE"
extern const EnumValueRow kStartStopConditions[];     // "STST_COND"
extern const EnumValueRow kTriggerLineEnables[];      // "ECL_TRIG_ENABLE"
extern const EnumValueRow kCalibrationInputEnables[]; // "ENABLE" of the calibration input
extern const EnumValueRow kSequencerEventLevels[];    // "SEQ_EVENT_0", "SEQ_EVENT_1"
extern const EnumValueRow kTriggerOutputStates[];     // "STATE" of the trigger output
extern const EnumValueRow kTriggerOutputSources[];    // "SOURCE" of the trigger output
extern const EnumValueRow kUserCommands[];            // "USR_CMD"
