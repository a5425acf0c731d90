#pragma once
// A sound recipe: the clip's global settings and its layers, as read from a text file.
// docs/sounds.md describes the format.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace hl::soundsynth {

constexpr int kSampleRate = 44100;

/// A problem in a recipe; the message starts with "file:line: ".
class RecipeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Wave { Sine, Square, Triangle, Saw, White, Pink, Brown };

inline bool IsNoise(Wave w) { return w == Wave::White || w == Wave::Pink || w == Wave::Brown; }

enum class FilterKind { LowPass, HighPass, BandPass };

struct Filter {
    FilterKind kind = FilterKind::LowPass;
    double from = 1000.0;  ///< cutoff or centre in Hz at the start of each sound
    double to = 1000.0;    ///< at its end; equal to `from` for a fixed filter
    double q = 0.7071;
};

struct Envelope {
    enum class Kind { Flat, Adsr, Perc };
    Kind kind = Kind::Flat;
    double attack = 0.0;
    double decay = 0.0;    ///< adsr: time from peak down to the sustain level
    double sustain = 1.0;  ///< adsr: level held until the sound's duration ends
    double release = 0.0;  ///< adsr: time from the held level to silence
    double tau = 0.1;      ///< perc: time constant of the exponential decay
};

/// One sine-like component of a tonal layer: frequency ratio, amplitude, and how much
/// faster (below 1) or slower (above 1) than the envelope it dies away.
struct Partial {
    double ratio = 1.0;
    double amp = 1.0;
    double decayScale = 1.0;
};

struct Note {
    double freq = 0.0;  ///< 0 for a rest
    double beats = 1.0;
};

struct Layer {
    std::string name;
    int line = 0;
    Wave wave = Wave::Sine;
    double freq = 440.0;
    double freqTo = 0.0;      ///< sweep target in Hz, 0 for no sweep
    double sweepTime = 0.0;   ///< seconds the sweep takes, 0 for the whole duration
    double jitterDepth = 0.0; ///< random pitch wobble, as a fraction of the pitch
    double jitterRate = 0.0;  ///< how often the wobble picks a new value, in Hz
    double tremoloRate = 0.0;
    double tremoloDepth = 0.0;
    Envelope env;
    std::vector<Filter> filters;
    std::vector<Partial> partials;  ///< empty: one partial at ratio 1
    double gainDb = 0.0;
    double start = 0.0;
    double dur = 0.0;  ///< 0: until the end of the clip (or the natural end of a perc decay)
    int repeat = 1;
    double every = 0.0;
    double varyTime = 0.0;   ///< each repeat starts up to this much earlier or later
    double varyPitch = 0.0;  ///< each repeat's pitch is off by up to this fraction
    double varyGain = 0.0;   ///< each repeat's gain is off by up to this many dB
    double stepPitch = 1.0;  ///< pitch ratio applied once more on every repeat
    double stepGain = 0.0;   ///< dB added once more on every repeat
    std::vector<Note> notes; ///< a score: each note plays the layer once at its pitch
};

struct Recipe {
    std::string file;
    double length = 0.0;
    double peakDb = -1.5;  ///< the loudest sample after normalising
    uint64_t seed = 1;
    double fade = 0.004;   ///< fade at both ends of a clip that does not loop
    bool loop = false;     ///< sound past the end wraps to the start, no fades
    double tempo = 0.0;    ///< quarter notes per minute, for scores
    std::vector<Layer> layers;
};

/// Reads a recipe; `file` names it in error messages. Throws RecipeError.
Recipe ParseRecipe(std::string_view text, const std::string& file);

/// Reads the recipe file at `path`. Throws RecipeError, also when it cannot be read.
Recipe LoadRecipe(const std::string& path);

/// The frequency of a note name such as "A4", "C#5" or "Bb3"; 0 when it is not one.
double NoteFrequency(std::string_view name);

}  // namespace hl::soundsynth
