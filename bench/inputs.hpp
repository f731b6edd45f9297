// The texts that the benchmark works on. They are the same in every run.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vesk::bench {

constexpr std::size_t large_line_count = 2'000'000;

/// These occur in a text only where that is said below.
constexpr std::string_view last_line = "Here Stands The Closing Sentence";
constexpr std::string_view needle = "needle";

/// Lines of about 50 bytes, a few of them not ASCII. They repeat after a thousand, so that a small
/// and a large file can show the same screens.
std::string lines_of_words(std::size_t count);

/// About 100 MB of such lines, ending in `last_line`.
std::string large_text();

/// Lines of 55 bytes on average, each with the needle once.
std::string lines_with_needles(std::size_t count);

/// One line of about that many bytes, with the needles spread evenly over it.
std::string long_line(std::size_t size, std::size_t needles);

/// One line of ASCII in pieces of `piece_size` bytes, each of which begins with the needle.
constexpr std::size_t piece_size = 100;
std::string line_of_pieces(std::size_t count);

/// A configuration that colours these texts, with rules for single lines and for regions.
extern const std::string_view colouring;

} // namespace vesk::bench
