// description_headers.cpp - the file headers and the order of the description lines
#include "startsetup/system_builder.h"

#include "line_lists.h"

namespace startsetup {

namespace {

constexpr char kStarLine[] = "//*****************************************************************";
constexpr char kProduct[] = "38605";

Dstring CreationLine(std::time_t when) {
  return Dstring(("// Created : " + TimeLine(when) + "//").c_str());
}

Dstring DescribesLine(const char* what) {
  Dstring line;
  line.sprintf("// describes the %s available to the Velmora %s.", what, kProduct);
  return line;
}

}  // namespace

void CSystemBuilder::WriteInstrumentHeader(DstringList& lines) {
  AppendAll(lines, {kStarLine, "// Filename: vyrits.txt"});
  lines.append(CreationLine(Now()));
  AppendAll(lines, {"//", "// This is an automatically generated file that"});
  lines.append(DescribesLine("instruments"));
  AppendAll(lines, {"// The following paths are supported:", "//",
                    "// PATH:                                    Keyword",
                    "// VXI[0-9],       register based, direct   vxi_rb_direct",
                    "// GPIB-VXI[0-9],  register based, direct   vxi_rb_direct",
                    "//                                          offline", "//", "// Note:",
                    "// GPIB-VXI0  specifies a VXI device. This VXI device is",
                    "//            connected via GPIB -> VXI command module!", "//", kStarLine,
                    " "});
}

void CSystemBuilder::WriteSystemHeader(DstringList& lines) {
  AppendAll(lines, {kStarLine, "// Filename: vyrsys.txt"});
  lines.append(CreationLine(Now()));
  AppendAll(lines, {"//", "// This is an automatically generated file that"});
  lines.append(DescribesLine("systems"));
  AppendAll(lines, {"//", "//", kStarLine, " "});
}

void CSystemBuilder::AssembleDescriptions(DstringList& instruments, DstringList& systems,
                                          int status) {
  WriteInstrumentHeader(instruments);
  WriteSystemHeader(systems);
  if (status == BuildDone) {
    for (const DstringList* entries : {&clockLines_, &r2396Lines_, &otherLines_, &offlineLines_})
      instruments.append(*entries);
    WriteDemoInstruments(instruments, "VXI0");
    BuildSystemLines(systems);
    return;
  }
  const bool ioFailure = status == BuildNoModules || status == BuildNoTransport ||
                         status == BuildFrameListNotRead || status == BuildIdNotRead ||
                         status == BuildIdMalformed;
  log_.Write("System Build Summary -> ",
             ioFailure ? "Errors using VISA/WEXL I/O Libraries" : "Error reading Module Information");
  log_.Write("System Build Summary -> ", "DEMO systems created");
  WriteDemoInstruments(instruments, "VXI0");
  WriteDemoSystems(systems);
}

}  // namespace startsetup
