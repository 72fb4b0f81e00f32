// gridhtmlparse.h - a results grid's HTML table read back by lxml's strict HTML parser, as a
// browser or spreadsheet would take it from the clipboard
#pragma once

#include <string>

#include "qzframework/grid/qzGridCopy.h"
#include "testfiles.h"

// The grid's table in a page, parsed: the number of rows and each row's cell count on the first
// line, then what more prints (Python lines over the parsed tree and its rows).
inline std::string ParseGridHtml(const CqzGridOutput& output, const std::string& more) {
  std::string html = "<html><body>";
  NqzGridCopy::AppendHtmlTable(html, output);
  html += "</body></html>";
  TempFolder folder;
  const std::string page = folder.File("grid.html"), script = folder.File("cells.py");
  WriteWholeFile(page, html);
  WriteWholeFile(script, R"py(import sys
from lxml import etree
tree = etree.parse(sys.argv[1], etree.HTMLParser(recover=False))
rows = tree.findall(".//tr")
print(len(rows), " ".join(str(len(r.findall("td")) + len(r.findall("th"))) for r in rows))
)py" + more);
  return RunCommand("/usr/bin/python3 " + script + " " + page);
}
