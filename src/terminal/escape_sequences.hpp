// The escape sequences that common terminals send for their keys.
#pragma once

#include "core/model/key_code.hpp"

#include <cstddef>
#include <span>

namespace vesk {

enum class PasteChange { none, begins, ends };

struct SequenceKey {
    /// CODE_UNKNOWN_SEQUENCE for a sequence that stands for no key.
    KeyCode code;
    std::size_t consumed;
    bool shifted = false;
    PasteChange paste = PasteChange::none;
};

/// The key that `codes` begin with, when they follow "ESC [" or "ESC O". There is at least one.
SequenceKey key_from_csi_codes(std::span<const KeyCode> codes, bool in_paste);
SequenceKey key_from_ss3_codes(std::span<const KeyCode> codes);

} // namespace vesk
