#ifndef KEOMEMORY_H
#define KEOMEMORY_H

#include <cstddef>

// Tracked allocation: objects created with KEONEW are recorded with their source file and line,
// and whatever is still recorded at process exit is listed in the leak report.
void* operator new(std::size_t size, const char* file, int line);
void* operator new[](std::size_t size, const char* file, int line);
void operator delete(void* p, const char* file, int line) noexcept;
void operator delete[](void* p, const char* file, int line) noexcept;

void KEOMemoryManagerAdd(void* p, int size, const char* file, int line);
void KEOMemoryManagerRemove(void* p);
void KEODumpUnfreed();
// Number of blocks currently recorded (for tests and the resource dump).
int KEOMemoryManagerCount();

// Called from the allocating thread on every allocation of the program, tracked or not (for
// tests and diagnostics); null switches it off. The hook must not allocate.
typedef void (*KEOAllocationHook)(std::size_t size);
void KEOMemorySetAllocationHook(KEOAllocationHook hook);

#define KEONEW new (__FILE__, __LINE__)

#endif
