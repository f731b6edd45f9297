// Advice to the allocator while a large text is being turned into lines.
//
// Most of that work is page faults, one for every few dozen lines. When the heap grows in large
// steps that are backed by huge pages, nearly all of them go. Nothing but speed depends on this,
// and it does nothing where the C library or the kernel has no such notion.
#pragma once

#include <cstddef>

namespace vesk {

class HeapGrowth {
public:
    HeapGrowth() = default;
    HeapGrowth(const HeapGrowth&) = delete;
    HeapGrowth& operator=(const HeapGrowth&) = delete;
    ~HeapGrowth();

    /// To be told of each block of text. A small text leaves the heap alone.
    void note_bytes_read(std::size_t count);

private:
    std::size_t bytes_read_ = 0;
    char* advised_end_ = nullptr;
};

} // namespace vesk
