/*
 * Extends a partly typed name as far as all candidates agree, and returns the candidates along
 * with it. The typed text is split into a directory part, which the result repeats as typed, and a
 * beginning to be matched; a home prefix is expanded only for the directory to be searched. User
 * names are tried first where they are possible, and file names when none of them fits.
 */
#include "files/name_completion.hpp"

#include "core/base/characters.hpp"
#include "files/paths.hpp"

#include <dirent.h>
#include <pwd.h>

#include <algorithm>
#include <memory>

namespace vesk {
namespace {

struct CloseDirectory {
    void operator()(DIR* stream) const { closedir(stream); }
};

std::vector<std::string> complete_user_names(std::string_view beginning)
{
    std::vector<std::string> names;
    setpwent();
    while (const passwd* user = getpwent())
        if (std::string_view{user->pw_name}.starts_with(beginning))
            names.push_back(std::string{'~'} + user->pw_name);
    endpwent();
    return names;
}

std::vector<std::string> complete_file_names(const std::string& directory,
                                             std::string_view beginning)
{
    const std::unique_ptr<DIR, CloseDirectory> stream{opendir(directory.c_str())};
    std::vector<std::string> names;
    // A directory that cannot be opened gives no names, just like one in which nothing matches.
    while (const dirent* entry = stream ? readdir(stream.get()) : nullptr) {
        const std::string_view name = entry->d_name;
        if (name.starts_with(beginning) && name != "." && name != "..")
            names.emplace_back(name);
    }
    return names;
}

// In whole characters.
std::string_view find_common_prefix(const std::vector<std::string>& names)
{
    // There must be at least one name; complete_name() returns early when there is none.
    std::string_view common = names.front();
    for (const std::string& name : names) {
        std::size_t length = 0;
        // In UTF-8, "é" and "è" begin with the same byte. Comparing whole characters ends the
        // prefix before them instead of between their bytes.
        while (length < common.size() && char_at(common, length) == char_at(name, length))
            length = find_next_char_start(common, length);
        common = common.substr(0, length);
    }
    return common;
}

void sort_candidates(std::vector<std::string>& names, const std::string& directory)
{
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        // Names that differ only in case are ordered by their bytes, so "README" comes before
        // "Readme" whatever order the directory gave them in.
        const int order = compare_caseless(a, b);
        return order != 0 ? order < 0 : a < b;
    });
    // Directories come first, and as the partition is stable both groups stay sorted.
    std::stable_partition(names.begin(), names.end(), [&](const std::string& name) {
        return path_is_directory(directory + name);
    });
}

} // namespace

NameCompletion complete_name(const std::string& partial)
{
    const std::string_view beginning = find_last_path_component(partial);
    const std::string typed_directory = partial.substr(0, partial.size() - beginning.size());
    const std::string directory =
        typed_directory.empty() ? "./" : expand_home_prefix(typed_directory);

    std::vector<std::string> names;
    // A slash would mean that the user name is already complete. "~al" is matched against user
    // names that begin with "al", and if there are none, against files whose names begin with
    // "~al".
    if (typed_directory.empty() && partial.starts_with('~'))
        names = complete_user_names(beginning.substr(1));
    if (names.empty())
        names = complete_file_names(directory, beginning);
    if (names.empty())
        return {partial, {}};

    std::string text = typed_directory + std::string{find_common_prefix(names)};
    // Only a sole candidate gets the slash, because with several the name may not be complete yet.
    if (names.size() == 1 && path_is_directory(text))
        text += '/';
    sort_candidates(names, directory);
    return {text.size() > partial.size() ? text : partial, std::move(names)};
}

} // namespace vesk
