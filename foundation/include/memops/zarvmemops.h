// zarvmemops.h - the allocator table through which every object of the run-time library gets memory
#pragma once

// An allocator table: every object of the library allocates and releases through the table it
// was created with; the table must outlive those objects. This manager forwards to the C heap.
//   ZarvMemOps* table = ZarvMemOpsNew("ramHandle", 0, 0, 0);
//   void* block = table->alloc(table, 64);   // 64 zero bytes
//   table->release(table, block);
//   table->destroy(table);
struct ZarvMemOps {
  int (*query)(ZarvMemOps* self);
  void (*destroy)(ZarvMemOps* self);
  void* (*alloc)(ZarvMemOps* self, unsigned size);
  void* (*allocArray)(ZarvMemOps* self, unsigned count, unsigned size);
  void* (*resize)(ZarvMemOps* self, void* block, unsigned size);
  void (*release)(ZarvMemOps* self, void* block);
  void (*firstHook)(ZarvMemOps* self);
  bool (*secondHook)(ZarvMemOps* self);
  int (*thirdHook)(ZarvMemOps* self);
};

// A new table, or null when the heap has no room for it. The name and the numbers are for
// managers that keep named pools; this one does not use them.
ZarvMemOps* ZarvMemOpsNew(const char* name, int first, int second, int third);
