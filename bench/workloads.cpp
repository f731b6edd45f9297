/*
 * Drives the editor through pieces of work in a sandbox and sets its processor time or peak memory
 * beside a yardstick, often a system tool or the same work on a smaller scale. A workload prepares
 * its input files, starts a session, moves to the right place with untimed keys, times only the
 * keys of interest and checks the screen or the saved file. The samples of several runs go into
 * one printed row.
 */
#include "workloads.hpp"

#include "inputs.hpp"
#include "report.hpp"

#include <algorithm>
#include <tuple>

namespace vesk::bench {
namespace {

using test::editor_path;

constexpr int runs = 5;
constexpr int runs_of_slow_work = 3;

// Large texts are kept on disk, never here: a child pays for letting go of its parent's memory.
std::string large_file(const Sandbox& sandbox)
{
    // Whichever workload comes first writes the file, and the others reuse it. No workload may
    // save it in changed form, since the line counts and the search for the last line rest on its
    // content.
    if (!sandbox.exists("large.txt"))
        sandbox.write("large.txt", large_text());
    return "large.txt";
}

std::string small_file(const Sandbox& sandbox)
{
    sandbox.write("small.txt", lines_of_words(1000));
    return "small.txt";
}

std::string repeated(const std::string& key, std::size_t count)
{
    return key + '*' + std::to_string(count);
}

std::string as_text(std::string_view text)
{
    return std::string{"'"}.append(text).append("'");
}

void check_saves(Running& editor, const Sandbox& sandbox, const std::string& file,
                 const std::string& expected)
{
    editor.press("^S");
    editor.check_shows("Wrote");
    editor.check(sandbox.read(file) == expected, "the saved text is right");
}

void check_line_number(Running& editor, std::size_t number)
{
    editor.press("^C");
    // The slash ends the number, so that 10 is not taken for 100.
    editor.check_shows(std::to_string(number) + '/');
}

void measure_start(const Sandbox& sandbox)
{
    const std::string file = small_file(sandbox);
    Samples ours, theirs;
    for (int run = 0; run < 10 * runs; ++run) {
        theirs.add(Running{sandbox, VESK_START_CURSES}.time_so_far());
        const Running editor{sandbox, editor_path(), {file}};
        ours.add(editor.time_so_far());
        editor.check_shows("Read 1000 lines");
    }
    print_row({"start to first screen", ours.median(), "starting curses", theirs.median(), 1.5});
}

void measure_open(const Sandbox& sandbox)
{
    const std::string file = large_file(sandbox);
    Samples ours, theirs, memory;
    for (int run = 0; run < runs; ++run) {
        // Counting characters makes `wc` go through the content, where a byte count could come
        // from the file's size alone.
        theirs.add(time_of_command(sandbox, "wc", {"-m", file}));
        const Running editor{sandbox, editor_path(), {file}};
        ours.add(editor.time_so_far());
        memory.add(editor.peak_megabytes());
        editor.check_shows("Read " + std::to_string(large_line_count) + " lines");
    }
    const double megabytes = static_cast<double>(sandbox.status(file).st_size) / 1e6;
    print_row({"open the large file", ours.median(), "wc -m", theirs.median(), 1.25});
    print_row({"  peak memory", memory.median(), "its size", megabytes, 3, "MB"});
}

void measure_search(const Sandbox& sandbox)
{
    const std::string file = large_file(sandbox);
    Running editor{sandbox, editor_path(), {file}};

    // Fills in the two zeros of the given row. Each run goes back to the top first, and only the
    // Enter that starts the search is timed. The last line holds the only match, so the search has
    // to cross the whole file.
    const auto compare = [&](Comparison row, const char* options, const char* pattern) {
        Samples ours, theirs;
        for (int run = 0; run < runs; ++run) {
            theirs.add(time_of_command(sandbox, "grep", {options, pattern, file}));
            editor.press("^Home ^W " + as_text(pattern));
            ours.add(editor.time_of_keys("Enter"));
            editor.check(editor.screen().row(editor.screen().cursor().row) == last_line,
                         "the cursor is on the last line");
        }
        row.measured = ours.median();
        row.yardstick = theirs.median();
        print_row(row);
    };
    compare({"plain search to its last line", 0, "grep -ic", 0, 1.5}, "-ic", "closing sentence");
    // Switches the search prompt to regular expressions and leaves it. The mode stays on for later
    // searches in this session, so this must come after the plain comparison.
    editor.press("^W M-R ^C");
    compare({"regular-expression search", 0, "grep -Eic", 0, 10}, "-Eic", "clos(ed|ing) s[a-z]+ce");
}

// From the middle of one long line, either way: a backward search must cost what a forward one
// does, though expressions only run forward.
void measure_search_in_a_line(const Sandbox& sandbox)
{
    constexpr std::size_t pieces = 10'000;
    sandbox.write("line.txt", line_of_pieces(pieces));
    Running editor{sandbox, editor_path(), {"line.txt"}};
    editor.press("^W M-R ^C");

    // The cursor stands on the needle of the middle piece.
    const std::size_t middle = pieces / 2 * piece_size;
    // With 10,000 pieces of 100 bytes the middle is byte 500,000, or column 500,001. Going
    // forward, the next needle is at 500,100, and going backward at 499,900. Each search is
    // preceded by a jump back to the middle. The forward time serves as the yardstick.
    const auto compare = [&](const char* work, const char* pattern, std::size_t forward_to,
                             std::size_t backward_to) {
        Samples forward, backward;
        for (int run = 0; run < runs; ++run) {
            for (const auto& [keys, samples, column] :
                 {std::tuple{"^W", &forward, forward_to}, {"^B", &backward, backward_to}}) {
                editor.press("^_ " + as_text("1," + std::to_string(middle + 1)) + " Enter " + keys +
                             " " + as_text(pattern));
                samples->add(editor.time_of_keys("Enter"));
                editor.press("^C");
                editor.check_shows("col " + std::to_string(column + 1) + "/");
            }
        }
        print_row({work, backward.median(), "the same forward", forward.median(), 2});
    };
    compare("backward in a line of 1 MB, often", "ne+dle", middle + piece_size,
            middle - piece_size);
    compare("backward in it, nowhere", "ne+dlx", middle, middle);
}

void measure_save(const Sandbox& sandbox)
{
    const std::string file = large_file(sandbox);
    Running editor{sandbox, editor_path(), {file}};
    Samples ours, theirs;
    for (int run = 0; run < runs; ++run) {
        // `conv=fsync` makes `dd` push the data to the disk before it ends, so the copy is more
        // than a write into the cache.
        theirs.add(
            time_of_command(sandbox, "dd", {"if=" + file, "of=copy", "bs=1M", "conv=fsync"}));
        ours.add(editor.time_of_keys("^S"));
        editor.check_shows("Wrote " + std::to_string(large_line_count) + " lines");
    }
    editor.check(sandbox.read(file) == large_text(), "the saved text is right");
    sandbox.remove("copy");
    print_row({"save the large file", ours.median(), "dd conv=fsync", theirs.median(), 5});
}

struct Replacing {
    Samples ours, theirs, memory;
};

Replacing replace_all(const Sandbox& sandbox, std::size_t matches)
{
    const std::string script = std::string{"s/"}.append(needle).append("/haystack/g");
    Replacing result;
    for (int run = 0; run < runs; ++run) {
        // `sed` runs first because its result in `output` is what the editor's saved text is
        // compared with below. No other command may be timed in between, as that empties the file.
        result.theirs.add(time_of_command(sandbox, "sed", {script, "original"}));
        // A fresh copy for each run, since the editor saves over it.
        sandbox.write("replaced.txt", sandbox.read("original"));
        Running editor{sandbox, editor_path(), {"replaced.txt"}};
        editor.press("^\\ " + as_text(needle) + " Enter 'haystack'");
        result.ours.add(editor.time_of_keys("Enter a"));
        result.memory.add(editor.peak_megabytes());
        editor.check_shows("Replaced " + std::to_string(matches) + " occurrences");
        check_saves(editor, sandbox, "replaced.txt", sandbox.read("output"));
    }
    return result;
}

void measure_replace(const Sandbox& sandbox)
{
    sandbox.write("original", lines_with_needles(200'000));
    const Replacing lines = replace_all(sandbox, 200'000);
    print_row(
        {"replace 200,000 in 11 MB", lines.ours.median(), "sed s///g", lines.theirs.median(), 2.5});

    // The needles stand about 100 bytes apart in a single line. Copying the line for each of them
    // would move 10,000 times 1 MB, or 10 GB.
    sandbox.write("original", long_line(1'000'000, 10'000));
    const Replacing line = replace_all(sandbox, 10'000);
    print_row({"replace 10,000 in a line of 1 MB", line.ours.median(), "sed s///g",
               line.theirs.median(), 30});
    print_row({"  peak memory", line.memory.median(), "the allowance", 64, 1, "MB"});
}

void measure_paste(const Sandbox& sandbox)
{
    const std::string text = lines_of_words(20'000);
    std::string pasted = text;
    // A terminal sends a carriage return for Enter, and the pasted lines end the same way here;
    // the saved file must have newlines again.
    std::ranges::replace(pasted, '\n', '\r');

    Samples ours, theirs;
    for (int run = 0; run < runs_of_slow_work; ++run) {
        Running reader{sandbox, VESK_READ_KEYS};
        theirs.add(reader.time_of([&] { reader.paste(pasted); }));
        reader.press("^D");
        reader.check(std::stoul(reader.screen().printed()) >= text.size(), "all was read");

        sandbox.write("pasted.txt", "");
        Running editor{sandbox, editor_path(), {"pasted.txt"}};
        ours.add(editor.time_of([&] { editor.paste(pasted); }));
        check_saves(editor, sandbox, "pasted.txt", text);
    }
    print_row({"bracketed paste of 1 MB", ours.median(), "a wgetch loop", theirs.median(), 1.3});
}

struct KeyTimes {
    Samples typed, arrow, page;
};

/// Leaves the text as it was, so that every run sees the same screens.
void time_keys_at(Running& editor, std::size_t line, KeyTimes& times)
{
    constexpr int presses = 40;
    editor.press("^_ " + as_text(std::to_string(line) + ",1") + " Enter ^L");
    times.typed.add(editor.time_of_keys(repeated("x", presses)) / presses);
    editor.check_shows(std::string(presses, 'x'));
    // One undo takes back all 40 characters, as they were typed in a row.
    editor.press("M-U");

    times.arrow.add(editor.time_of_keys(repeated("Down", presses)) / presses);
    check_line_number(editor, line + presses);

    constexpr int lines_per_page = 18;
    times.page.add(editor.time_of_keys(repeated("PgDn", presses)) / presses);
    check_line_number(editor, line + presses + presses * lines_per_page);

    bool coloured = false;
    for (int row = 1; row <= lines_per_page; ++row)
        coloured = coloured || !editor.screen().highlighted(row).empty();
    editor.check(coloured, "the text is coloured");
}

void measure_keys(const Sandbox& sandbox)
{
    sandbox.write("colours", colouring);
    Running in_large{sandbox, editor_path(), {"-f", "colours", large_file(sandbox)}};
    Running in_small{sandbox, editor_path(), {"-f", "colours", small_file(sandbox)}};
    KeyTimes large, small;
    for (int run = 0; run < 3 * runs; ++run) {
        time_keys_at(in_large, large_line_count / 2 + 100, large);
        time_keys_at(in_small, 100, small);
    }
    const auto print = [](const char* work, const Samples& ours, const Samples& theirs) {
        print_row({work, ours.median(), "in 1,000 lines", theirs.median(), 1.5});
    };
    print("a character, large coloured file", large.typed, small.typed);
    print("an arrow, large coloured file", large.arrow, small.arrow);
    print("Page Down, large coloured file", large.page, small.page);
}

constexpr std::size_t lines_to_cut_from = 20'000;

Milliseconds time_cuts(const Sandbox& sandbox, std::size_t count)
{
    const std::string text = lines_of_words(lines_to_cut_from);
    sandbox.write("cut.txt", text);
    Running editor{sandbox, editor_path(), {"cut.txt"}};
    const Milliseconds time = editor.time_of_keys(repeated("^K", count));
    // What is left must be the text without its first `count` lines. The shorter text is exactly
    // those lines, since the generator starts afresh for each text.
    check_saves(editor, sandbox, "cut.txt", text.substr(lines_of_words(count).size()));
    // Cuts in a row are gathered, so one paste must bring all of them back.
    editor.press("^U");
    check_saves(editor, sandbox, "cut.txt", text);
    return time;
}

Milliseconds time_undos_and_redos(const Sandbox& sandbox, std::size_t count)
{
    // Each round below cuts one line and steps over the next, so 10,000 rounds use up the 20,000
    // lines.
    const std::string text = lines_of_words(lines_to_cut_from);
    sandbox.write("undone.txt", text);
    Running editor{sandbox, editor_path(), {"undone.txt"}};

    // Cuts in a row would be undone as one; a move after each keeps them apart.
    for (std::size_t done = 0; done < count; ++done)
        editor.send("^K ^N");
    editor.press("^S");
    const std::string edited = sandbox.read("undone.txt");
    // Guards the later comparisons, which would prove nothing if the keys had left the text
    // unchanged.
    editor.check(edited.size() < text.size(), "lines were cut");

    Milliseconds time = editor.time_of_keys(repeated("M-U", count));
    check_saves(editor, sandbox, "undone.txt", text);
    time += editor.time_of_keys(repeated("M-E", count));
    check_saves(editor, sandbox, "undone.txt", edited);
    return time;
}

void compare_growth(const Sandbox& sandbox, const char* work,
                    Milliseconds (*time)(const Sandbox&, std::size_t count))
{
    Samples many, few;
    for (int run = 0; run < runs_of_slow_work; ++run) {
        many.add(time(sandbox, 10'000));
        few.add(time(sandbox, 1'000));
    }
    // Ten times the work at a steady cost takes about ten times as long. The limit of 15 leaves
    // some slack, while quadratic growth would come near 100.
    print_row({work, many.median(), "1,000 of them", few.median(), 15});
}

void measure_cuts(const Sandbox& sandbox)
{
    compare_growth(sandbox, "10,000 cuts in a row", time_cuts);
}

void measure_undos(const Sandbox& sandbox)
{
    compare_growth(sandbox, "10,000 undos, then as many redos", time_undos_and_redos);
}

void report_key(Running& editor, const char* work, const std::string& key)
{
    Samples times;
    for (int run = 0; run < runs; ++run)
        times.add(editor.time_of_keys(key));
    print_row_without_limit(work, times.median());
}

void report_typing_at_end(const Sandbox& sandbox, const char* work, std::vector<std::string> args)
{
    Running editor{sandbox, editor_path(), std::move(args)};
    // The texts end in a newline, so Left steps back over it to the end of the last line.
    editor.press("^End Left");
    report_key(editor, work, "x");
    editor.check_shows("xxx");
}

void measure_stalls(const Sandbox& sandbox)
{
    const std::string file = large_file(sandbox);
    {
        // Closed at the end of the block without saving, so the next session opens the file
        // unchanged.
        Running editor{sandbox, editor_path(), {file}};
        report_key(editor, "Enter at the top of the large file", "Enter");
        check_line_number(editor, runs + 1);
    }
    report_typing_at_end(sandbox, "a character at its end, with -c", {"-c", file});

    sandbox.write("line.txt", long_line(10'000'000, 0));
    report_typing_at_end(sandbox, "a character at the end of a 10 MB line", {"line.txt"});
    report_typing_at_end(sandbox, "the same with soft wrapping", {"--softwrap", "line.txt"});
}

// This is also the order of running. The program accepts a part of a name as its choice, so
// `search` picks `linesearch` as well.
constexpr Workload all_workloads[] = {
    {"start", measure_start},   {"open", measure_open},
    {"search", measure_search}, {"linesearch", measure_search_in_a_line},
    {"save", measure_save},     {"replace", measure_replace},
    {"paste", measure_paste},   {"keys", measure_keys},
    {"cuts", measure_cuts},     {"undos", measure_undos},
    {"stalls", measure_stalls},
};

} // namespace

std::span<const Workload> workloads()
{
    return all_workloads;
}

} // namespace vesk::bench
