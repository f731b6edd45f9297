#include "terminal/text_injection.hpp"

#include "config/function_names.hpp"
#include "core/base/characters.hpp"
#include "terminal/key_queue.hpp"
#include "terminal/macros.hpp"
#include "terminal/status_messages.hpp"

#include <algorithm>
#include <vector>

namespace vesk {
namespace {

constexpr std::string_view literal_brace = "{{}";

std::string_view injection_position;
std::string last_function_name;

// The texts begun since keys last came from the terminal, and how many codes waited behind the
// newest. A key taken while those codes still wait was typed by a text, and a text that types
// its own key, or the key of a text that types its key, would go round for ever.
std::vector<const char*> texts_under_way;
std::size_t codes_behind_texts = 0;

bool is_typed_by_a_text_under_way(std::string_view text)
{
    if (count_waiting_keys() < codes_behind_texts)
        texts_under_way.clear();
    return std::ranges::find(texts_under_way, text.data()) != texts_under_way.end();
}

// Takes the next piece of the text, and queues a reminder of the rest.
std::string_view take_piece(std::size_t length)
{
    const std::string_view piece = injection_position.substr(0, length);
    injection_position.remove_prefix(piece.size());
    if (!injection_position.empty())
        push_front_key(CODE_INJECTED_NEXT);
    return piece;
}

// A name in braces reaches no further than a key could: to the menus in which the function can
// be bound or already is.
MenuSet menus_offering(const KeyBinding& function)
{
    MenuSet menus = menus_allowing(function);
    for (const KeyBinding& binding : binding_list)
        if (binding.command == function.command && !function.toggled_option)
            menus = menus | binding.menu_mask;
    return menus;
}

KeyCode inject_function()
{
    const std::size_t closing = injection_position.find('}');
    if (closing == std::string_view::npos)
        return CODE_INJECTED_MISSING_BRACE;

    last_function_name = injection_position.substr(1, closing - 1);
    const auto function = create_binding_for_function(last_function_name);
    if (!function)
        return CODE_INJECTED_UNKNOWN;

    injected_binding = *function;
    injected_binding.menu_mask = menus_offering(*function);
    take_piece(closing + 1);
    return CODE_INJECTED_COMMAND;
}

KeyCode inject_characters()
{
    const std::string_view piece = take_piece(injection_position.find('{'));
    if (piece.empty())
        return CODE_NONE;

    std::vector<KeyCode> others;
    for (std::size_t i = 1; i < piece.size(); ++i)
        others.push_back(byte_at(piece, i));
    push_front_keys(others);
    return byte_at(piece, 0);
}

} // namespace

void start_text_injection(std::string_view text)
{
    if (is_typed_by_a_text_under_way(text)) {
        ring_bell();
        return;
    }
    texts_under_way.push_back(text.data());
    codes_behind_texts = count_waiting_keys();

    injection_position = text;
    push_front_key(CODE_INJECTED_NEXT);
    keys_from_macro = true;
}

KeyCode next_injected_code()
{
    if (injection_position.starts_with(literal_brace)) {
        take_piece(literal_brace.size());
        return '{';
    }
    return injection_position.starts_with('{') ? inject_function() : inject_characters();
}

void note_keys_from_terminal()
{
    texts_under_way.clear();
    codes_behind_texts = 0;
}

const std::string& injected_function_name()
{
    return last_function_name;
}

} // namespace vesk
