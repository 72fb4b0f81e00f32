/* sharedmemory.h - lanlink's named shared region and the heap of blocks inside it */
#pragma once

/* Every process that loads lanlink maps one named region of 262,144 bytes. Records in it refer
 * to each other by their offset from the region's start, as each process maps it at its own
 * address. Blocks are handed out by a small first-fit-by-size heap guarded by a named mutex.
 *   int status = 0;
 *   char* base = (char*)inet_sharedMemInit(inet_sharedMemSize(), &status);
 *   void* block = inet_memalloc(100);        // 112 zero-filled bytes, or null
 *   inet_shMemSavePtr(0, (char*)block - base);
 *   inet_memfree(block);
 */

#ifdef __cplusplus
extern "C" {
#endif

/* The region's address in this process, mapping it on the first call; null with status 17
 * when it cannot be mapped, 9 when its manager mutex cannot be made. */
void* inet_sharedMemInit(unsigned size, int* status);
unsigned inet_sharedMemSize(void);
/* Unmaps the region and lets go of the manager mutex; 0. */
int inet_sharedMemClose(void);

/* A zero-filled block of at least byteCount bytes, or null when no free block is large enough. */
void* inet_memalloc(unsigned byteCount);
/* Returns a block to the heap; anything that is not an owned block of the region is ignored. */
void inet_memfree(void* block);

/* The three offset slots of the region header (0 to 2; others are ignored and read as 0). */
void inet_shMemSavePtr(int slot, unsigned offset);
unsigned inet_shMemGetPtr(int slot);

#ifdef __cplusplus
}
#endif
