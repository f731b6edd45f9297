#include "core/base/heap_growth.hpp"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace vesk {

#if defined(M_TOP_PAD) && defined(MADV_HUGEPAGE)

namespace {

constexpr std::size_t large_text_size = std::size_t{1024} * 1024;
constexpr int large_step = 64 * 1024 * 1024;
constexpr int usual_step = 128 * 1024;

} // namespace

HeapGrowth::~HeapGrowth()
{
    if (advised_end_)
        mallopt(M_TOP_PAD, usual_step);
}

void HeapGrowth::note_bytes_read(std::size_t count)
{
    bytes_read_ += count;
    if (bytes_read_ < large_text_size)
        return;

    char* const end = static_cast<char*>(sbrk(0));
    if (!advised_end_)
        mallopt(M_TOP_PAD, large_step);
    else if (end > advised_end_)
        madvise(advised_end_, end - advised_end_, MADV_HUGEPAGE);
    advised_end_ = end;
}

#else

HeapGrowth::~HeapGrowth() = default;
void HeapGrowth::note_bytes_read(std::size_t) {}

#endif

} // namespace vesk
