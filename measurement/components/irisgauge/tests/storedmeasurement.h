// storedmeasurement.h - what python3-olefile reads of a control's stored measurement file: the
// control's class, the file information stream and the order of the model's parts
#pragma once

#include <string>

#include "testfiles.h"

// Three lines: the class id of "QZ Measurement Control", whether "QZ File Information" is there,
// and whether the control's stream holds the component's setup, data manager, the export settings
// and the component's measurement manager in that order (component: the classes' prefix, "BER").
// The reading script is written to script.
inline std::string StoredMeasurementOutline(const std::string& file, const std::string& script,
                                            const std::string& component) {
  WriteWholeFile(script, R"(import sys, olefile
ole = olefile.OleFileIO(sys.argv[1])
print(ole.getclsid("QZ Measurement Control"))
print(ole.exists("QZ File Information"))
state = ole.openstream("QZ Measurement Control/Contents").read()
p = sys.argv[2].encode()
tags = [b".?AVCqz" + p + b"MeasS", b".?AVCqz" + p + b"DataM", b".?AVCqzExportMg", b".?AVCqz" + p + b"MeasM"]
print(all(state.find(t) > 0 for t in tags) and sorted(tags, key=state.find) == tags)
)");
  return RunCommand("/usr/bin/python3 " + script + " " + file + " " + component);
}
