/*
 * Replaces the program's global allocation operators with malloc-based ones and keeps a record of
 * the blocks made through the file-and-line forms of new. A tracked new allocates and then adds an
 * entry keyed by address; the ordinary delete forms erase the entry and then free the block,
 * whether or not it was recorded. One mutex guards the map, and the map's constructor and
 * destructor switch recording on and off. The destructor also prints what remains.
 */
#include "core/KEOMemory.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <atomic>
#include <map>
#include <mutex>
#include <new>

namespace {

struct KEO_ALLOC_INFO {
    int size;
    char file[256];
    int line;
};

// The tracker's own nodes come straight from malloc, so erasing a record never re-enters the
// replaced global operator delete.
template <typename T>
struct MallocAllocator {
    using value_type = T;
    MallocAllocator() = default;
    template <typename U>
    MallocAllocator(const MallocAllocator<U>&) {}
    T* allocate(std::size_t n) {
        void* p = std::malloc(n * sizeof(T));
        if (!p) throw std::bad_alloc();
        return static_cast<T*>(p);
    }
    void deallocate(T* p, std::size_t) { std::free(p); }
    template <typename U>
    bool operator==(const MallocAllocator<U>&) const {
        // The allocator has no state, so memory from one instance may be freed through another.
        return true;
    }
    template <typename U>
    bool operator!=(const MallocAllocator<U>&) const {
        return false;
    }
};

using KEOAllocMapBase =
    std::map<void*, KEO_ALLOC_INFO, std::less<void*>, MallocAllocator<std::pair<void* const, KEO_ALLOC_INFO>>>;

// Constant-initialised, so it already reads false when an allocation comes before the map is
// built, and it can still be read after the map is gone.
bool gKEOAllocMapValid = false;
// Set by the first recorded block and never cleared, so a program that tracked something gets a
// report even when nothing is left.
bool gShowLeaks = false;

class KEOAllocMap : public KEOAllocMapBase {
public:
    KEOAllocMap() { gKEOAllocMapValid = true; }
    // The report must run in this body, while the base map still holds its records. Clearing the
    // flag then turns later adds and removes from static destructors into no-ops.
    ~KEOAllocMap() {
        if (gShowLeaks) KEODumpUnfreed();
        gKEOAllocMapValid = false;
    }
};

// The record is shared by every thread that allocates (the music streamer is one). Its nodes come
// from malloc, so holding the lock never re-enters a tracked operator.
std::mutex gKEOAllocMapLock;

// Built before any other static object of the program, destroyed after them.
KEOAllocMap gKEOAllocMap __attribute__((init_priority(101)));

std::atomic<KEOAllocationHook> gAllocationHook{nullptr};

void* AllocateOrThrow(std::size_t size) {
    if (KEOAllocationHook hook = gAllocationHook.load(std::memory_order_relaxed)) hook(size);
    // A zero-size request must still give a non-null pointer, which malloc(0) does not promise.
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    return p;
}

}  // namespace

void KEOMemoryManagerAdd(void* p, int size, const char* file, int line) {
    if (!gKEOAllocMapValid) return;
    std::lock_guard<std::mutex> guard(gKEOAllocMapLock);
    gShowLeaks = true;
    KEO_ALLOC_INFO& info = gKEOAllocMap[p];
    // strncpy adds no terminator when the path fills all 255 characters, hence the explicit one at
    // index 255.
    std::strncpy(info.file, file ? file : "", 255);
    info.file[255] = '\0';
    info.line = line;
    info.size = size;
}

void KEOMemoryManagerRemove(void* p) {
    if (!gKEOAllocMapValid || !p) return;
    std::lock_guard<std::mutex> guard(gKEOAllocMapLock);
    // Erasing an address that was never recorded changes nothing, so untracked blocks may come
    // through here too.
    gKEOAllocMap.erase(p);
}

void KEOMemorySetAllocationHook(KEOAllocationHook hook) { gAllocationHook.store(hook); }

int KEOMemoryManagerCount() {
    if (!gKEOAllocMapValid) return 0;
    std::lock_guard<std::mutex> guard(gKEOAllocMapLock);
    return static_cast<int>(gKEOAllocMap.size());
}

void KEODumpUnfreed() {
    // The mutex is not recursive, so callers must not hold it.
    std::lock_guard<std::mutex> guard(gKEOAllocMapLock);
    long total = 0;
    std::printf("Memory Leak Report \n");
    for (const auto& entry : gKEOAllocMap) {
        const KEO_ALLOC_INFO& info = entry.second;
        std::printf("%s(%d) : Leak %d byte%s\n", info.file, info.line, info.size, info.size >= 2 ? "s" : "");
        total += info.size;
    }
    std::printf("-----------------------------------------------------------\n");
    std::printf("Total Unfreed: %d bytes (%dKB)\n\n", static_cast<int>(total), static_cast<int>(total / 1024));
    std::fflush(stdout);
}

void* operator new(std::size_t size, const char* file, int line) {
    void* p = AllocateOrThrow(size);
    KEOMemoryManagerAdd(p, static_cast<int>(size), file, line);
    return p;
}

void* operator new[](std::size_t size, const char* file, int line) {
    void* p = AllocateOrThrow(size);
    KEOMemoryManagerAdd(p, static_cast<int>(size), file, line);
    return p;
}

void operator delete(void* p, const char*, int) noexcept { std::free(p); }
void operator delete[](void* p, const char*, int) noexcept { std::free(p); }

// The plain forms are replaced too, so that every block of the program comes from malloc and the
// one replaced delete can free any of them.
void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (KEOAllocationHook hook = gAllocationHook.load(std::memory_order_relaxed)) hook(size);
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    if (KEOAllocationHook hook = gAllocationHook.load(std::memory_order_relaxed)) hook(size);
    return std::malloc(size ? size : 1);
}

void operator delete(void* p) noexcept {
    // The record goes before the block: once freed, the address could be handed to another thread,
    // and a late erase would drop that thread's new record.
    KEOMemoryManagerRemove(p);
    std::free(p);
}
void operator delete[](void* p) noexcept {
    KEOMemoryManagerRemove(p);
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    KEOMemoryManagerRemove(p);
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    KEOMemoryManagerRemove(p);
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    KEOMemoryManagerRemove(p);
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    KEOMemoryManagerRemove(p);
    std::free(p);
}
