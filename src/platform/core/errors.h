#pragma once
// Programming errors where no world is at hand (docs/engine.md, "Errors"). Inside a world
// they go through World::ProgrammingError, which logs to the world's log and throws when
// the world's errors are strict.
#include <string>
#include <string_view>

namespace hl {

/// Whether programming errors throw where no world says otherwise: in debug builds.
inline constexpr bool kStrictErrorsByDefault =
#ifdef NDEBUG
    false;
#else
    true;
#endif

/// A programming error with no world to report to: a "TAG: text" line on stderr, thrown
/// as std::logic_error where errors are strict by default. The caller then goes on with
/// something usable.
void ReportProgrammingError(std::string_view tag, const std::string& text);

}  // namespace hl
