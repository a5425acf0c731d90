#pragma once
// A picture laid over the screen that lets every tap through to the controls beneath it.
#include "platform/core/component.h"

class IgnoreTouch : public hl::Component {
public:
    static constexpr const char* kTypeName = "IgnoreTouch";
    static void Describe(hl::TypeBuilder<IgnoreTouch>&) {}
    bool AcceptsTouch() const override { return false; }
};
