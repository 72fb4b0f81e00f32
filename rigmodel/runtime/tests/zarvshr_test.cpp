// zarvshr_test.cpp - the shared event and error queue: entries, details, status registers, save and restore
#include "zarvshrfixture.h"

#include <cstring>
#include <string>

TEST_F(ZarvShrTest, FullQueueReadsOverflowLastAndLosesFurtherEntries) {
  for (int i = 0; i < 11; ++i) queue->base.reportFormatted(queue, 20, "entry %d", i);
  int16_t count = 0;
  queue->errorCount(queue, &count);
  EXPECT_EQ(count, 10);
  for (int i = 0; i < 9; ++i) {
    int16_t number = 0;
    EXPECT_EQ(ReadOne(&number), "Device error;entry " + std::to_string(i));
    EXPECT_EQ(number, 100);
  }
  int16_t number = 0;
  int16_t code = 0;
  EXPECT_EQ(ReadOne(&number, 256, &code), "Queue overflow");
  EXPECT_EQ(number, -350);
  EXPECT_EQ(code, 20);
  EXPECT_EQ(ReadOne(&number, 256, &code), "No error");
  EXPECT_EQ(number, 0);
  EXPECT_EQ(code, 0);
}

TEST_F(ZarvShrTest, QueueOfOneReadsOverflowForItsFirstEntry) {
  ShrTestDescriptor single(1);
  MakeQueue(single);
  queue->base.report(queue, -113);
  int16_t number = 0;
  EXPECT_EQ(ReadOne(&number), "Queue overflow");
  EXPECT_EQ(number, -350);
}

TEST_F(ZarvShrTest, CommandErrorRunsUpThroughTheEventStatusRegisterToTheHolder) {
  queue->attach(queue, "stream", &holder.holder);
  EXPECT_EQ(queue->setEnable(queue, &standard.eventStatus, 0x20), kZarvOk);
  queue->base.report(queue, -113);
  EXPECT_EQ(holder.statusByte, 0x24);
  uint16_t event = 0;
  queue->readEvent(queue, &standard.eventStatus, &event);
  EXPECT_EQ(event, 0x20);
  EXPECT_EQ(holder.statusByte, 0x04);
  ReadOne();
  EXPECT_EQ(holder.statusByte, 0x00);  // the queue is empty: its summary bit falls
}

TEST_F(ZarvShrTest, TransitionFiltersDecideWhichConditionChangesLatchEvents) {
  queue->attach(queue, "stream", &holder.holder);
  queue->setPositiveFilter(queue, &standard.operation, 0);
  queue->setNegativeFilter(queue, &standard.operation, 0x0001);
  queue->setEnable(queue, &standard.operation, 0x0001);
  queue->base.report(queue, 10);
  uint16_t mask = 0;
  queue->getCondition(queue, &standard.operation, &mask);
  EXPECT_EQ(mask, 0x0001);
  int flag = -1;
  queue->conditionOfCode(queue, 10, &flag);
  EXPECT_EQ(flag, 1);
  queue->conditionOfCode(queue, 11, &flag);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(holder.statusByte & 0x80, 0);  // rising edge filtered out: no event, no summary
  queue->base.report(queue, 11);
  queue->getCondition(queue, &standard.operation, &mask);
  EXPECT_EQ(mask, 0);
  EXPECT_EQ(holder.statusByte & 0x80, 0x80);  // the falling edge latched the event
  queue->readEvent(queue, &standard.operation, &mask);
  EXPECT_EQ(mask, 0x0001);
  queue->readEvent(queue, &standard.operation, &mask);
  EXPECT_EQ(mask, 0);
  EXPECT_EQ(holder.statusByte & 0x80, 0);
}

TEST_F(ZarvShrTest, DetailLongerThanTheLimitCostsEveryStoredDetail) {
  queue->base.reportFormatted(queue, -113, "%s", "XYZ");
  const std::string longDetail(100, 'd');
  EXPECT_TRUE(queue->base.reportFormatted(queue, 20, "%s", longDetail.c_str()));
  EXPECT_FALSE(queue->base.reportFormatted(queue, 20, "%s", std::string(80, 'e').c_str()));
  EXPECT_EQ(ReadOne(), "Undefined header");
  EXPECT_EQ(ReadOne(), "Device error");
  EXPECT_EQ(ReadOne(), "Device error;" + std::string(80, 'e'));
}

TEST_F(ZarvShrTest, AnswerIsCutToTheBufferAndTheDetailIsConsumedAnyway) {
  queue->base.reportFormatted(queue, -113, "%s", "XYZ");
  queue->base.reportFormatted(queue, -113, "%s", "second detail");
  queue->base.reportFormatted(queue, -113, "%s", "third");
  EXPECT_EQ(ReadOne(nullptr, 20), "Undefined header;XY");
  EXPECT_EQ(ReadOne(nullptr, 0), "");
  EXPECT_EQ(ReadOne(nullptr, 256), "Undefined header;third");
}

TEST_F(ZarvShrTest, SmallRingWrapsDetailsAndMarksThoseWithoutRoom) {
  ShrTestDescriptor small(10, 20, 12);  // ten usable bytes
  MakeQueue(small);
  queue->base.reportFormatted(queue, 20, "%s", "abcdef");  // 7 bytes at the start
  EXPECT_EQ(ReadOne(), "Device error;abcdef");
  queue->base.reportFormatted(queue, 20, "%s", "123");     // fits before the end
  queue->base.reportFormatted(queue, 20, "%s", "wxyz");    // wraps round the ring end
  queue->base.reportFormatted(queue, 20, "%s", "nope");    // no room left
  EXPECT_EQ(ReadOne(), "Device error;123");
  EXPECT_EQ(ReadOne(), "Device error;wxyz");
  EXPECT_EQ(ReadOne(), "Device error;(Not enough room for explanatory text)");
  queue->base.reportFormatted(queue, 20, "%s", "again");
  EXPECT_EQ(ReadOne(), "Device error;again");
}

TEST_F(ZarvShrTest, CatalogueSuppliesMessagesAndFormats) {
  struct Catalog {
    ZarvMessageCatalog catalog{};
  } catalog;
  catalog.catalog.messageText = [](ZarvMessageCatalog*, uint32_t id, va_list*) -> const char* {
    return id == 7 ? "Execution error %d" : nullptr;
  };
  EXPECT_EQ(queue->codeText(queue, 30), nullptr);
  queue->base.reportCatalog(queue, 30, 7, 42);  // without a catalogue: no detail
  queue->attach(queue, "mcat", &catalog.catalog);
  EXPECT_EQ(queue->attached(queue, "mcat"), &catalog.catalog);
  queue->base.reportCatalog(queue, 30, 7, 42);
  int16_t number = 0;
  EXPECT_EQ(ReadOne(&number), "Execution error %d");
  EXPECT_EQ(number, -200);
  EXPECT_EQ(ReadOne(), "Execution error %d;Execution error 42");
  EXPECT_STREQ(queue->codeText(queue, 30), "Execution error %d");
}

TEST_F(ZarvShrTest, CodeQueriesAnswerFromTheFirstQueueingAction) {
  EXPECT_STREQ(queue->codeText(queue, 0), "No error");
  EXPECT_STREQ(queue->codeText(queue, -113), "Undefined header");
  EXPECT_EQ(queue->codeText(queue, 10), nullptr);
  EXPECT_EQ(queue->codeNumber(queue, -113), -113);
  EXPECT_EQ(queue->codeNumber(queue, 99), 0);
  EXPECT_TRUE(queue->isCommandError(queue, -113));
  EXPECT_FALSE(queue->isCommandError(queue, 30));
  EXPECT_TRUE(queue->isBandCode(queue, -100));
  EXPECT_FALSE(queue->isBandCode(queue, -106));
}

TEST_F(ZarvShrTest, StatusByteOperationsGoToTheHolder) {
  uint16_t mask = 1;
  EXPECT_EQ(queue->setEnable(queue, &standard.statusByte, 0xFF), kZarvOk);  // no holder: nothing
  queue->getEnable(queue, &standard.statusByte, &mask);
  EXPECT_EQ(mask, 0);
  queue->attach(queue, "stream", &holder.holder);
  queue->setEnable(queue, &standard.statusByte, 0xFF);
  EXPECT_EQ(holder.serviceRequestEnable, 0xBF);
  queue->getEnable(queue, &standard.statusByte, &mask);
  EXPECT_EQ(mask, 0xBF);
  holder.statusByte = 0x11;
  queue->readEvent(queue, &standard.statusByte, &mask);
  EXPECT_EQ(mask, 0x11);
}

TEST_F(ZarvShrTest, ClearStatusEmptiesQueueAndEventsButKeepsConditions) {
  int notified = -1;
  queue->setNotify(queue, "errorNotify", [](ZarvShr*, int16_t number, void* user) { *static_cast<int*>(user) = number; }, &notified);
  queue->base.report(queue, -113);
  EXPECT_EQ(notified, -113);
  queue->base.report(queue, 10);
  queue->base.report(queue, 40);
  EXPECT_EQ(queue->clearStatus(queue), kZarvOk);
  EXPECT_EQ(notified, 0);
  EXPECT_EQ(ReadOne(), "No error");
  uint16_t mask = 0;
  queue->readEvent(queue, &standard.questionable, &mask);
  EXPECT_EQ(mask, 0);
  queue->getCondition(queue, &standard.operation, &mask);
  EXPECT_EQ(mask, 1);
  queue->attach(queue, "stream", &holder.holder);
  queue->clearStatus(queue);
  ASSERT_FALSE(holder.clearCalls.empty());
  EXPECT_EQ(holder.clearCalls.back(), 0xFF);
}

TEST_F(ZarvShrTest, ArgumentsThatAreNotTheQueuesAreRefused) {
  const ZarvShrRegisterDef stranger = standard.operation;
  uint16_t mask = 0;
  EXPECT_EQ(queue->getCondition(queue, &stranger, &mask), kZarvBadArgument);
  EXPECT_EQ(queue->setEnable(queue, nullptr, 1), kZarvBadArgument);
  EXPECT_EQ(queue->readEvent(nullptr, &standard.operation, &mask), kZarvBadArgument);
  EXPECT_EQ(queue->attach(queue, "Stream", &holder.holder), kZarvBadArgument);
  EXPECT_EQ(queue->setNotify(queue, "notify", nullptr, nullptr), kZarvBadArgument);
  EXPECT_EQ(queue->attached(queue, "other"), nullptr);
  EXPECT_EQ(queue->base.reserved[0](queue), kZarvNotSupported);
  EXPECT_EQ(queue->reservedEnd[5](queue), kZarvNotSupported);
  EXPECT_EQ(queue->base.revision(queue), 312);
}

TEST_F(ZarvShrTest, DescriptorRevisionMustShareTheHundreds) {
  struct Case {
    int revision;
    bool accepted;
  };
  for (const Case& c : {Case{299, false}, Case{300, true}, Case{312, true}, Case{399, true}, Case{400, false}}) {
    ShrTestDescriptor descriptor(10, 80, 512, c.revision);
    ZarvShr* made = ZarvShrCreate(table, &descriptor.descriptor);
    EXPECT_EQ(made != nullptr, c.accepted) << c.revision;
    if (made != nullptr) made->base.destroy(made);
  }
  EXPECT_EQ(ZarvShrCreate(nullptr, &standard.descriptor), nullptr);
  EXPECT_EQ(ZarvShrCreate(table, nullptr), nullptr);
}

TEST_F(ZarvShrTest, SavedStateRestoresRegistersEntriesAndDetails) {
  queue->attach(queue, "stream", &holder.holder);
  queue->setEnable(queue, &standard.questionable, 0x0002);
  queue->setPositiveFilter(queue, &standard.operation, 0x00F0);
  queue->base.report(queue, 10);
  queue->base.reportFormatted(queue, -113, "%s", "XYZ");
  queue->base.report(queue, 21);
  queue->base.reportFormatted(queue, 20, "%s", std::string(80, 'q').c_str());  // the longest detail accepted
  ShrMemoryStream target;
  ShrMemoryStream scratch;
  const uint32_t all = kZarvShrSaveRegisters | kZarvShrSaveQueue | kZarvShrSaveStatusByte;
  ASSERT_EQ(queue->saveState(queue, &target.stream, &scratch.stream, all), 0);

  ShrTestHolder otherHolder;
  ZarvShr* restored = ZarvShrCreate(table, &standard.descriptor);
  ASSERT_NE(restored, nullptr);
  ASSERT_EQ(restored->restoreState(restored, &target.stream, kZarvShrSaveRegisters | kZarvShrSaveQueue), 0);
  uint16_t mask = 0;
  restored->getEnable(restored, &standard.questionable, &mask);
  EXPECT_EQ(mask, 0x0002);
  restored->getPositiveFilter(restored, &standard.operation, &mask);
  EXPECT_EQ(mask, 0x00F0);
  restored->getCondition(restored, &standard.operation, &mask);
  EXPECT_EQ(mask, 0x0001);
  std::swap(queue, restored);
  EXPECT_EQ(ReadOne(), "Undefined header;XYZ");
  EXPECT_EQ(ReadOne(), "Device error");
  EXPECT_EQ(ReadOne(), "Device error;" + std::string(80, 'q'));
  EXPECT_EQ(ReadOne(), "No error");
  std::swap(queue, restored);
  restored->base.destroy(restored);
}

TEST_F(ZarvShrTest, CorruptOrMismatchedStreamIsRefusedAndLeavesAnEmptyQueue) {
  queue->base.reportFormatted(queue, -113, "%s", "XYZ");
  ShrMemoryStream target;
  ShrMemoryStream scratch;
  ASSERT_EQ(queue->saveState(queue, &target.stream, &scratch.stream, kZarvShrSaveQueue), 0);
  ShrMemoryStream withoutHolder;
  EXPECT_EQ(queue->saveState(queue, &withoutHolder.stream, &scratch.stream, kZarvShrSaveStatusByte), kZarvNotSupported);

  struct Case {
    const char* what;
    size_t offset;  // byte to damage; 0: ask for a flag that was not saved
  };
  // Offsets: tag (2), length (4), flags (4), revision (4) ...
  for (const Case& c : {Case{"first tag", 1}, Case{"revision", 10}, Case{"start mark", 40}, Case{"flags", 0}}) {
    ShrMemoryStream damaged;
    damaged.bytes = std::vector<uint8_t>(target.bytes.begin(), target.bytes.end());
    uint32_t flags = kZarvShrSaveQueue;
    if (c.offset > 0) {
      damaged.bytes[c.offset] ^= 0x5A;
    } else {
      flags |= kZarvShrSaveRegisters;
    }
    queue->base.report(queue, 21);
    EXPECT_EQ(queue->restoreState(queue, &damaged.stream, flags), kZarvBadArgument) << c.what;
    int16_t count = -1;
    queue->errorCount(queue, &count);
    EXPECT_EQ(count, 0) << c.what;
  }
  ShrMemoryStream truncated;
  truncated.bytes.assign(target.bytes.begin(), target.bytes.end() - 6);
  EXPECT_NE(queue->restoreState(queue, &truncated.stream, kZarvShrSaveQueue), 0);
  ShrTestDescriptor otherSize(5);
  MakeQueue(otherSize);
  target.readPosition = 0;
  EXPECT_EQ(queue->restoreState(queue, &target.stream, kZarvShrSaveQueue), kZarvBadArgument);
}
