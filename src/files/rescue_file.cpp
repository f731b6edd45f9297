#include "files/rescue_file.hpp"

#include "core/base/characters.hpp"
#include "files/paths.hpp"
#include "files/streams.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace vesk {
namespace {

// As far as that is allowed; the text is saved either way.
void copy_mode_and_owner(const Descriptor& file, const FileStatus& model)
{
    fchmod(file.number(), model.st_mode & ACCESSPERMS);
    [[maybe_unused]] const int outcome = fchown(file.number(), model.st_uid, model.st_gid);
}

} // namespace

void write_rescue_file(const OpenBuffer& buffer)
{
    const std::string base =
        buffer.file_name.empty() ? "vesk." + std::to_string(getpid()) : buffer.file_name;
    const auto name = find_available_file_name(base + ".save");
    if (!name) {
        std::fputs("\nToo many .save files\n", stderr);
        return;
    }

    Descriptor file = open_file(*name, O_WRONLY | O_CREAT | O_EXCL, 0600);
    LineEncoder text{buffer.lines.whole(), buffer.line_format};
    if (!file || write_lines(file, text))
        return;
    if (buffer.disk_stat)
        copy_mode_and_owner(file, *buffer.disk_stat);
    if (!sync_and_close(file))
        std::fprintf(stderr, "\nBuffer written to %s\n", in_caret_notation(*name).c_str());
}

} // namespace vesk
