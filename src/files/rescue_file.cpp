#include "files/rescue_file.hpp"

#include "core/base/characters.hpp"
#include "files/paths.hpp"
#include "files/streams.hpp"

#include <fcntl.h>
#include <unistd.h>

namespace vesk {
namespace {

// As far as that is allowed; the text is saved either way.
void copy_mode_and_owner(const Descriptor& file, const FileStatus& model)
{
    fchmod(file.number(), model.st_mode & ACCESSPERMS);
    [[maybe_unused]] const int outcome = fchown(file.number(), model.st_uid, model.st_gid);
}

// Empty when the file could not be written.
std::string write_under(const std::string& base, const OpenBuffer& buffer,
                        const std::optional<FileStatus>& model)
{
    const auto name = find_available_file_name(base + ".save");
    if (!name)
        return "\nToo many .save files\n";

    Descriptor file = open_file(*name, O_WRONLY | O_CREAT | O_EXCL, 0600);
    LineEncoder text{buffer.lines.whole(), buffer.line_format};
    if (!file || write_lines(file, text))
        return {};
    if (model)
        copy_mode_and_owner(file, *model);
    return sync_and_close(file) ? "" : "\nBuffer written to " + in_caret_notation(*name) + '\n';
}

} // namespace

std::string write_rescue_file(const OpenBuffer& buffer)
{
    std::string notice;
    if (!buffer.file_name.empty())
        notice = write_under(buffer.file_name, buffer, buffer.disk_stat);

    // The file's own directory may be missing, full or closed to the user. Away from whatever
    // protection it gave, the text stays private.
    if (notice.empty())
        notice = write_under("vesk." + std::to_string(getpid()), buffer, std::nullopt);
    return notice;
}

} // namespace vesk
