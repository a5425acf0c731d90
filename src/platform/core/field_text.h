#pragma once
// Component fields read and written as text by name, for scripts, tests and tools:
// "wallNo", "Set_In[1]", "Fade_Sp[0]".
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/component.h"

namespace hl {

class World;

/// The field's value as text: integers and numbers in decimal, objects by name, pictures
/// and sounds by asset path ("none" for none). A list without an index reads as its size.
std::optional<std::string> ReadField(Component& c, std::string_view fieldWithIndex, std::string* error = nullptr);

/// Sets a field from text (integers, numbers, text, list entries of integers; objects by
/// name through `world`; pictures by asset path). Returns false with `error` set on failure.
bool WriteField(Component& c, std::string_view fieldWithIndex, std::string_view value, World& world,
                std::string* error = nullptr);

}  // namespace hl
