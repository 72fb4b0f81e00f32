// generatorsystems.h - described offline systems of front ends that the demonstration system
// lacks, for the parameter editor's layouts of those front ends
#pragma once

#include "testsupport/demoserver.h"

// The R2357A clock module driving an S2346A module with its one generator front end.
inline const DemoServer::DescriptionFiles kS2346ASystem = {
    {"vyrsys.txt", "SYSTEM DEMO { COMPONENTS { CLK1 GEN } }\n"},
    {"vyrits.txt",
     "INSTRUMENT CLK1 = R2357A { CONNECT offline { } }\n"
     "INSTRUMENT GEN = S2346A { CONNECT offline { FRONTENDS_offline = { FE_S2346A } } }\n"}};

// The R2350B clock module driving an R2396A module with four production stimulus front ends.
inline const DemoServer::DescriptionFiles kProductionSystem = {
    {"vyrsys.txt", "SYSTEM DEMO { COMPONENTS { CLK1 GEN } }\n"},
    {"vyrits.txt",
     "INSTRUMENT CLK1 = R2350B { CONNECT offline { } }\n"
     "INSTRUMENT GEN = R2396A { CONNECT offline { FRONTENDS_offline = { R23IO_stim, R23IO_stim, R23IO_stim, "
     "R23IO_stim } } }\n"}};

// The R2357A clock module driving an S2349A module with its one analyzer front end.
inline const DemoServer::DescriptionFiles kS2349ASystem = {
    {"vyrsys.txt", "SYSTEM DEMO { COMPONENTS { CLK1 ANA } }\n"},
    {"vyrits.txt",
     "INSTRUMENT CLK1 = R2357A { CONNECT offline { } }\n"
     "INSTRUMENT ANA = S2349A { CONNECT offline { FRONTENDS_offline = { FE_S2349A } } }\n"}};
