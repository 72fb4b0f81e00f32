/* capi_export.c - the C99 client's export of a measurement's results into a file through the
 * export exports of any of the libraries */
#include <stdio.h>
#include <string.h>

#include "capi_client.h"

void ExportToFile(int32_t h, const struct ExportExports* exports, const char* folder, const char* name,
                  int16_t port) {
  char path[1024], text[1024];
  int16_t flag = 7;
  int32_t dataType = -1, points = -1;
  snprintf(path, sizeof path, "%s/%s", folder, name);
  /* The settings read back as put; a flag of 2 is true and comes back as exactly 1. */
  CHECK_RESULT(exports->setFileName(h, path), 0);
  CHECK_RESULT(exports->getFileName(h, sizeof text, text), 0);
  CHECK(strcmp(text, path) == 0);
  CHECK_RESULT(exports->setDelimiter(h, ";"), 0);
  CHECK_RESULT(exports->getDelimiter(h, sizeof text, text), 0);
  CHECK(strcmp(text, ";") == 0);
  CHECK_RESULT(exports->setLocale(h, "English (United States)"), 0);
  CHECK_RESULT(exports->getLocale(h, sizeof text, text), 0);
  CHECK(strcmp(text, "English (United States)") == 0);
  CHECK_RESULT(exports->setToClipboard(h, 2), 0);
  CHECK_RESULT(exports->getToClipboard(h, &flag), 0);
  CHECK(flag == 1);
  CHECK_RESULT(exports->setToClipboard(h, 0), 0);
  CHECK_RESULT(exports->getToClipboard(h, &flag), 0);
  CHECK(flag == 0);
  if (exports->setDataType != NULL) {
    CHECK_RESULT(exports->setDataType(h, 1), 0);
    CHECK_RESULT(exports->getDataType(h, &dataType), 0);
    CHECK(dataType == 1);
    CHECK_RESULT(exports->setUseAll1s0s(h, 2), 0);
    CHECK_RESULT(exports->getUseAll1s0s(h, &flag), 0);
    CHECK(flag == 1);
    CHECK_RESULT(exports->setUseExtrapolatedFlag(h, -5), 0);
    CHECK_RESULT(exports->getUseExtrapolatedFlag(h, &flag), 0);
    CHECK(flag == 1);
  }
  CHECK_RESULT(exports->dataAvailable(h, port, 1, &points), 0);
  CHECK_RESULT(exports->execute(h), 0);
  printf("exported %s %d\n", path, (int)points);
}
