/*
 * Moves bytes between descriptors and memory block by block, and lets an interruption end a wait.
 * open_stream() opens a FIFO without blocking, so reads and writes on it may give EAGAIN;
 * read_stream() and write_bytes() answer that by waiting in wait_until_ready() and trying again.
 * Results are error codes, and an empty one means that everything went through.
 */
#include "files/streams.hpp"

#include "core/app/signals.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace vesk {
namespace {

using namespace std::chrono_literals;

std::error_code interruption()
{
    return std::make_error_code(std::errc::interrupted);
}

// False when interrupted.
bool wait_until_ready(const Descriptor& stream, short event)
{
    pollfd watched{stream.number(), event, 0};
    // poll() reports a hang-up or an error unasked, and these end the wait too; the read or write
    // that follows shows what happened.
    while (!interrupted() && watched.revents == 0)
        wait_for_event({&watched, 1});
    return !interrupted();
}

// A blocking open() would miss a signal that comes just before it, so the waiting is done here.
Descriptor open_fifo(const std::string& path, int flags)
{
    for (; !interrupted(); wait_for_event({}, deadline_after(20ms))) {
        Descriptor fifo = open_file(path, flags | O_NONBLOCK);
        // ENXIO means that a FIFO opened for writing has no reader yet. `continue` leads to the
        // wait of 20 ms in the loop's header, then to another try.
        if (!fifo && errno == ENXIO)
            continue;
        // Opening for reading succeeds at once, writer or not, so the wait for data or a hang-up
        // is made here.
        if (!fifo || (flags & O_ACCMODE) != O_RDONLY || wait_until_ready(fifo, POLLIN))
            return fifo;
    }
    // Set last, so that last_error() tells read_file() of an interruption.
    errno = EINTR;
    return {};
}

} // namespace

Descriptor open_stream(const std::string& path, int flags, mode_t mode)
{
    const auto status = find_file_status(path);
    // Should the FIFO vanish meanwhile, leaving out O_CREAT gives an error instead of a regular
    // file in its place.
    return status && S_ISFIFO(status->st_mode) ? open_fifo(path, flags & ~O_CREAT)
                                               : open_file(path, flags, mode);
}

std::error_code read_stream(const Descriptor& input, const ByteSink& sink)
{
    std::array<char, io_block_size> block;
    while (wait_until_ready(input, POLLIN)) {
        const ssize_t count = read(input.number(), block.data(), block.size());
        if (count == 0)
            return {};
        // The sink sees a view of `block`, which the next read overwrites, so it must use or copy
        // the bytes before it returns.
        if (count > 0)
            sink({block.data(), static_cast<std::size_t>(count)});
        else if (errno != EAGAIN && errno != EINTR)
            return last_error();
    }
    return interruption();
}

std::error_code write_bytes(const Descriptor& output, std::string_view bytes)
{
    while (!bytes.empty()) {
        // A write may take only part: of 10 bytes it may accept 4, and the next round offers the
        // other 6. EINTR just repeats the write, so a signal does not leave a regular file half
        // written; only EAGAIN leads to a wait that an interruption can end.
        const ssize_t count = write(output.number(), bytes.data(), bytes.size());
        if (count >= 0)
            bytes.remove_prefix(count);
        else if (errno != EAGAIN && errno != EINTR)
            return last_error();
        else if (errno == EAGAIN && !wait_until_ready(output, POLLOUT))
            return interruption();
    }
    return {};
}

std::error_code write_lines(const Descriptor& output, LineEncoder& text)
{
    for (std::string_view block = text.next_block(); !block.empty(); block = text.next_block())
        if (const auto error = write_bytes(output, block))
            return error;
    return {};
}

std::error_code sync_and_close(Descriptor& output)
{
    // Closing has an error of its own to give, since some file systems report a failed write only
    // then.
    return fsync(output.number()) != 0 ? last_error() : output.close();
}

CopyErrors copy_stream(const std::string& path, const Descriptor& output)
{
    const Descriptor input = open_file(path, O_RDONLY);
    if (!input)
        return {.reading = last_error()};

    std::array<char, io_block_size> block;
    // Zero ends the loop at the end of the file; a negative count is not zero, so it gets into the
    // body and is reported there.
    while (const ssize_t count = read(input.number(), block.data(), block.size())) {
        if (count < 0)
            return {.reading = last_error()};
        if (const auto error = write_bytes(output, {block.data(), static_cast<std::size_t>(count)}))
            return {.writing = error};
    }
    return {};
}

} // namespace vesk
