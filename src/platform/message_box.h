#pragma once

#include <string>

#include "platform/draw/draw_list.h"
#include "platform/input.h"

namespace pellavint {

// A line of text and an OK button, over the dimmed picture. It is drawn by us because the
// system's own box needs fonts or helpers that a machine may not have.
class ModalMessage {
public:
    ModalMessage(std::string text, DrawList behind)
        : text_(std::move(text)), behind_(std::move(behind)) {}

    // A click on the button dismisses it, and so does Enter.
    void take(const InputEvent& event);
    bool dismissed() const { return dismissed_; }

    DrawList picture() const;

private:
    std::string text_;
    DrawList behind_;
    bool button_lit_ = false;
    bool dismissed_ = false;
};

}  // namespace pellavint
