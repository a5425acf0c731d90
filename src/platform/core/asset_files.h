#pragma once
// The rules every file a scene names must keep: a path inside the assets folder, a regular
// file (a FIFO or a device would block the load for ever), and a bounded size; and the
// bounds on what its numbers and lists may say, so that no scene can ask for more than the
// canvas can show.
#include <cstddef>
#include <string>
#include <string_view>

namespace hl {

/// Largest position a scene may give, in canvas units (the view board spans a few tens of
/// thousands).
inline constexpr float kMaxCoordinate = 100000;
/// Largest side of a rect as drawn (size times every scale above it) and of a picture:
/// twice the canvas's height, more than any screen shows, little enough to rasterise.
inline constexpr float kMaxExtent = 2560;
/// Largest scale of one object.
inline constexpr float kMaxScale = 16;
/// Most entries one list or picture range may hold.
inline constexpr size_t kMaxListEntries = 1000;
/// Largest scene, picture or composed-picture file read whole.
inline constexpr size_t kMaxTextFileBytes = 4u << 20;

/// Empty when `rel` names a file inside the assets folder; otherwise why not.
std::string AssetPathProblem(std::string_view rel);

/// Reads a regular file of at most `maxBytes`; false with `error` saying why not (without
/// the file's name).
bool ReadRegularFile(const std::string& file, size_t maxBytes, std::string& text, std::string& error);

/// True when `file` exists and is a regular file (following links).
bool IsRegularFile(const std::string& file);

}  // namespace hl
