/*
 * Builds the benchmark's texts, largely from words picked by a pseudo-random generator that starts
 * from its default seed. Each function that needs words makes a WordSource of its own, so the same
 * arguments give the same bytes, in whatever order the functions are called. Callers lean on this:
 * a shorter `lines_of_words` is a prefix of a longer one.
 */
#include "inputs.hpp"

#include <random>
#include <vector>

namespace vesk::bench {
namespace {

constexpr std::string_view plain_words[] = {
    "the",    "of",     "and",    "to",      "in",      "that",    "was",    "with",
    "for",    "house",  "river",  "morning", "window",  "letter",  "garden", "quickly",
    "stone",  "before", "under",  "summer",  "country", "thought", "small",  "between",
    "London", "Monday", "yellow", "paper",   "kitchen", "never",   "voice",  "journey",
    "close",  "hand",   "number", "1984",    "42",      "begin",   "finish", "evening",
};

constexpr std::string_view foreign_words[] = {"café", "naïve", "Straße", "λόγος", "日本語"};

class WordSource {
public:
    /// Words with a space between them, ending with the first that reaches the size.
    std::string take(std::size_t size)
    {
        std::string text{next()};
        while (text.size() < size)
            text.append(" ").append(next());
        return text;
    }

private:
    std::string_view next()
    {
        // One word in 200 is foreign on average. The plain remainder, unlike a standard
        // distribution, gives the same pick with every standard library.
        if (random_() % 200 == 0)
            return foreign_words[random_() % std::size(foreign_words)];
        return plain_words[random_() % std::size(plain_words)];
    }

    std::mt19937 random_;
};

} // namespace

const std::string_view colouring = R"rc(syntax words "\.txt$"
color green "\<(house|river|garden|window|kitchen)\>"
color brightblue "\<[A-Z][a-z]+\>"
color red "[0-9]+"
color cyan start="\<begin\>" end="\<finish\>"
)rc";

std::string lines_of_words(std::size_t count)
{
    WordSource words;
    std::vector<std::string> lines(1000);
    for (std::string& line : lines)
        line = words.take(46) + '\n';

    std::string text;
    for (std::size_t number = 0; number < count; ++number)
        text += lines[number % lines.size()];
    return text;
}

std::string large_text()
{
    // One line fewer, so that the closing one makes up the full `large_line_count`.
    return lines_of_words(large_line_count - 1).append(last_line).append("\n");
}

std::string lines_with_needles(std::size_t count)
{
    WordSource words;
    std::string text;
    for (std::size_t number = 0; number < count; ++number) {
        text.append(words.take(20)).append(" ").append(needle).append(" ");
        text.append(words.take(21)).append("\n");
    }
    return text;
}

std::string long_line(std::size_t size, std::size_t needles)
{
    WordSource words;
    std::string text;
    for (std::size_t placed = 1; placed <= needles; ++placed) {
        // Aims at the total length due by now, so that overshoot does not add up: with 100 bytes
        // per needle, 109 bytes after the first leave 91 for the second. Each needle needs room
        // for itself and a long word, as the unsigned difference must not pass below zero.
        text.append(words.take(size * placed / needles - text.size()));
        text.append(" ").append(needle).append(" ");
    }
    if (needles == 0)
        text = words.take(size);
    return text + '\n';
}

std::string line_of_pieces(std::size_t count)
{
    std::string piece{needle};
    // `needle` and 23 times ` hay` make 98 bytes; the next one brings 102, cut back to 100.
    while (piece.size() < piece_size)
        piece.append(" hay").resize(std::min(piece.size(), piece_size));
    std::string text;
    for (std::size_t placed = 0; placed < count; ++placed)
        text += piece;
    return text + '\n';
}

} // namespace vesk::bench
