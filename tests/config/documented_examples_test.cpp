/*
 * Cuts the example configurations out of the manual and the readme and runs an editor on each, so
 * that the documents cannot show something the editor complains about. Each example is tried once
 * per syntax it defines, and once without any.
 */
#include "support/configuration.hpp"

namespace vesk::test {
namespace {

std::vector<Lines> blocks_between(const std::string& document, std::string_view opening,
                                  std::string_view closing)
{
    std::vector<Lines> blocks;
    bool inside = false;
    for (const std::string& line : split_lines(read_file(source_path(document)))) {
        // Only whole lines count as marks, and which mark is looked for depends on the state, so
        // an opening mark inside a block is kept as content.
        if (line == (inside ? closing : opening)) {
            inside = !inside;
            if (inside)
                blocks.emplace_back();
        } else if (inside) {
            blocks.back().push_back(line);
        }
    }
    // Without this, a changed mark in the document would leave nothing to test and the test would
    // pass.
    EXPECT_FALSE(blocks.empty()) << document << " has no examples";
    return blocks;
}

// A syntax's body is read only when it is used, so each is asked for in turn.
void expect_no_mistakes(const Lines& example)
{
    std::string config;
    // Starting with `none` gives an example without syntaxes one run as well.
    Lines syntaxes{"none"};
    for (const std::string& line : example) {
        config += line + '\n';
        std::istringstream words{line};
        if (std::string command, name; words >> command >> name && command == "syntax")
            syntaxes.push_back(name);
    }

    SCOPED_TRACE(config);
    for (const std::string& syntax : syntaxes) {
        Editor editor{{.args = {"-Y", syntax}, .config = config, .text = "text\n"}};
        // A mistake would have taken the place of this message.
        EXPECT_EQ(editor.status(), "Read 1 line");
        EXPECT_EQ(mistakes_on_leaving(editor), Lines{});
    }
}

TEST(DocumentedExamples, OfTheManualHaveNoMistakes)
{
    for (Lines example : blocks_between("docs/veskrc.5", ".Bd -literal -offset indent", ".Ed")) {
        // The manual writes a backslash as `\e`. Dropping the `e` turns `\e.c$` into `\.c$`, and
        // stepping past the kept backslash prevents it from pairing with a following `e`.
        for (std::string& line : example)
            for (std::size_t at = 0; (at = line.find("\\e", at)) != std::string::npos; ++at)
                line.erase(at + 1, 1);
        expect_no_mistakes(example);
    }
}

TEST(DocumentedExamples, OfTheReadmeHaveNoMistakes)
{
    for (const Lines& example : blocks_between("README.md", "```veskrc", "```"))
        expect_no_mistakes(example);
}

} // namespace
} // namespace vesk::test
