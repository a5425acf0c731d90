/*
 * Prints a tagged line to stderr, then throws where errors are strict by default and otherwise
 * returns.
 */
#include "platform/core/errors.h"

#include <cstdio>
#include <stdexcept>

namespace hl {

void ReportProgrammingError(std::string_view tag, const std::string& text) {
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(tag.size()), tag.data(), text.c_str());
    if (kStrictErrorsByDefault) throw std::logic_error(text);
}

}  // namespace hl
