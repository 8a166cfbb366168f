// One spare memory block per thread for a class whose objects a parse makes
// and deletes by the handful (numbers read, results built): the next object
// of the class takes the block back instead of going to the allocator.
// Sanitizer builds leave it out, so that every object keeps its own memory
// and a use after deletion is still found.
#pragma once

#include <cstddef>
#include <new>

namespace norvel::platform::core::units {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define NV_RECYCLE_BLOCKS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define NV_RECYCLE_BLOCKS 0
#endif
#endif
#ifndef NV_RECYCLE_BLOCKS
#define NV_RECYCLE_BLOCKS 1
#endif

template <class T>
class RecycledBlock {
public:
    static void* Allocate(std::size_t size)
    {
#if NV_RECYCLE_BLOCKS
        Spare& spare = ThreadSpare();
        if (size == sizeof(T) && spare.block) {
            void* block = spare.block;
            spare.block = nullptr;
            return block;
        }
#endif
        return ::operator new(size);
    }

    static void Release(void* block, std::size_t size) noexcept
    {
#if NV_RECYCLE_BLOCKS
        Spare& spare = ThreadSpare();
        if (size == sizeof(T) && !spare.block) {
            spare.block = block;
            return;
        }
#else
        (void)size;
#endif
        ::operator delete(block);
    }

private:
    struct Spare {
        void* block = nullptr;
        ~Spare() { ::operator delete(block); }
    };
    static Spare& ThreadSpare()
    {
        static thread_local Spare spare;
        return spare;
    }
};

} // namespace norvel::platform::core::units
