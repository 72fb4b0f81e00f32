// sequencerlayout.cpp - the module differences of the R2396a and R231xa sequencers
#include "sequencerlayout.h"

namespace {

#define VYR_FEED_HEADER(instructionLine)                                                      \
  "# Instruction Decode and Feedback RAM input definitions:\n", instructionLine,             \
      "#     7 immediate Instruction\n", "#     8 HERROR\n", "#     9 HNODETECT\n",           \
      "#    10 HDETECT\n", "#    11 HFINISHED\n", "#    12 SEQIN\n",                          \
      "# 13-15 uP interrupt (2:0)\n", "\n",                                                   \
      "# Instruction Decode and Feedback RAM output definitions:\n",                          \
      "#  0- 5 Instruction to Sequencer Memory\n", "#  6- 9 VXI Feedback Lines\n",            \
      "# 10-11 ECL Trigger Lines \n", "\n"

#define VYR_SEQUENCER_HEADER(module)                                                          \
  "# " module " Sequencer RAM input definitions\n",                                           \
      "#  0- 4 Instruction (from INSTRUCTION / feedback Memory)\n",                           \
      "#     5 Feedback (from instruction / FEEDBACK memory)\n",                              \
      "#     6 TC LpCtr1 (GP CNT 1)\n", "#     7 TC LCtr   (GP CNT 2)\n",                     \
      "#     8 TC LpCtr2 (GP CNT 3)\n", "#  9-15 States, so marked not used here...\n", "\n", \
      "# " module " Sequencer RAM output definitions\n", "# 20..00: SEQPRLOAD(20:0)\n",       \
      "# 27..21: SEQSTATES(6:0)\n", "#     28: HVALID\n", "#     29: HTRIGGER\n",             \
      "#     30: HERRORINH\n", "#     31: HSTARTLSTOP\n", "# 52..32: SEQPRLOAD(41:21)\n",     \
      "# 57..53: SEQHCE(4:0)\n", "#     58: INSTRDECODEIN / SEQAUXIN0\n",                    \
      "#     59: SEQAUXIN1\n", "#     60: RESET ERRCTRS / SEQAUX2\n",                         \
      "#     61: FIFO START / SEQAUX3\n", "#     62: INSTRESET / SEQAUX4\n",                  \
      "#     63: UPINTERRUPT / SEQAUX5\n"

#define VYR_COUNTER_FOOTER                                                                    \
  "# 71..68: SEQHERROR(3:0)\n", "# 75..72: SEQHSEEDLRUN(3:0)\n",                              \
      "# 79..76: SEQHLOAD(3:0) (4:1)\n", "\n", "# Ctr Usage:\n",                              \
      "# - Address Counter (Actr)   is ADD CNT 1\n",                                          \
      "# - Prbs    Counter (Pctr)   is ADD CNT 2\n",                                          \
      "# - Length  Counter (Lctr)   is GP CNT 2 loadable together with Address Counter\n",    \
      "# - Loop 1  Counter (LpCtr1) is GP CNT 1\n",                                           \
      "# - Loop 2  Counter (LpCtr2) is GP CNT 3 loadable together with Loop 1 Counter\n",     \
      "\n", nullptr

const char* const kR2396aHeader[] = {
    VYR_FEED_HEADER("# 0 - 6 Instruction from VXI Bus\n"), VYR_SEQUENCER_HEADER("R2396a"),
    "#     64: ASYNCSWPRBSRELOAD / SEQDSMUX0\n", "# 67..65: SEQDSMUX(3:1)\n",
    VYR_COUNTER_FOOTER};

const char* const kR231xaHeader[] = {
    VYR_FEED_HEADER(
        "# 0 - 6 Instruction from VXI Bus (only 0-4 used to free up some lines for Lumivane)\n"),
    VYR_SEQUENCER_HEADER("R231xa"), "# 67..64: SEQDSMUX(3:0), ATTENTION SEQDSMUX2 used for:\n",
    "#     66: ASYNCSWPRBSRELOAD / SEQDSMUX2\n", VYR_COUNTER_FOOTER};

}  // namespace

const SequencerLayout kR2396aLayout = {"R2396a", seqram::kSelect0, false, 0x3, 0xc, false, 127,
                                       48,       67,  110,   false, kR2396aHeader};
const SequencerLayout kR231xaLayout = {"R231xa", seqram::kSelect2, true, 0x1, 0xe, true, 31,
                                       73,       42,  92,   true, kR231xaHeader};
