// tickclock.h - the millisecond tick count the serial tester's fetch cycle schedules by
#pragma once

// The clock of the fetch schedule and the measurement periods; PortableGetTickCount unless a
// test sets its own.
using LumiTickClock = unsigned long (*)();
