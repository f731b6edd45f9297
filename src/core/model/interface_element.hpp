// The parts of the interface that have a colour of their own.
#pragma once

namespace vesk {

enum InterfaceElement {
    UI_TITLE,
    UI_NUMBER,
    UI_STRIPE,
    UI_SCROLLER,
    UI_SELECTED,
    UI_SPOTLIGHT,
    UI_MINI,
    UI_PROMPT,
    UI_STATUS,
    UI_ERROR,
    UI_KEY,
    UI_FUNCTION,
    UI_ELEMENT_COUNT,
};

} // namespace vesk
