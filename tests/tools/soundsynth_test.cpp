// The sound synthesis tool: recipe errors, determinism, and the committed clips.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include <unistd.h>

#include "soundsynth/ogg.h"
#include "soundsynth/recipe.h"
#include "soundsynth/render.h"
#include "soundsynth/wav.h"

namespace hl::soundsynth {
namespace {

namespace fs = std::filesystem;

// Taken from the source tree, so the tests judge the committed files themselves.
const fs::path kSounds = fs::path(HL_SOURCE_DIR) / "assets/sounds";
const fs::path kRecipes = kSounds / "recipes";
// How close a committed clip must be to its rendered recipe: noise coded at this quality
// keeps about 9 dB, tones 20 dB and more; another seed or score is at 0 dB or below.
constexpr double kMinSignalToError = 6.0;

// Looks at the folder itself and not below it, so listing kSounds does not pick up what lies in
// recipes. `ext` includes the dot. The set makes two listings comparable whatever order the file
// system returns.
std::set<std::string> StemsIn(const fs::path& dir, const std::string& ext) {
    std::set<std::string> stems;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.is_regular_file() && entry.path().extension() == ext) stems.insert(entry.path().stem().string());
    return stems;
}

// An empty result means that the recipe was accepted. Exceptions other than RecipeError pass
// through and fail the calling test.
std::string ErrorOf(const std::string& text) {
    try {
        ParseRecipe(text, "bad.txt");
    } catch (const RecipeError& e) {
        return e.what();
    }
    return "";
}

TEST(SoundRecipe, ErrorsNameFileLineAndProblem) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"length 1\nlayer a\n  wave violin\n", "bad.txt:3: 'wave': unknown wave 'violin'"},
        {"length 1\nlayer a\n  freq abc\n", "bad.txt:3: 'freq': expected a frequency, got 'abc'"},
        {"length 1\nlayer a\n  freq 30000\n", "bad.txt:3: 'freq': a frequency must lie between"},
        {"length 1\n\n# comment\nlayer a\n  loudness 3\n", "bad.txt:5: unknown key 'loudness'"},
        {"layer a\n", "bad.txt:1: 'length' must come before the first layer"},
        {"length 1\nwave sine\n", "bad.txt:2: 'wave' belongs inside a layer"},
        {"length 1\nlayer a\n  gain 1\n  gain 2\n", "bad.txt:4: 'gain' given twice in one layer"},
        {"length 1\nlayer a\n  env adsr 0.1 0.1\n", "bad.txt:3: 'env' needs a sustain level"},
        {"length 1\nlayer a\n  repeat 3 each 0.1\n", "bad.txt:3: 'repeat' needs 'every SECONDS'"},
        {"length 1\nlayer a\n  notes C4:1\n", "bad.txt:3: 'notes' needs a 'tempo'"},
        {"length 1\ntempo 60\nlayer a\n  notes H4:1\n", "bad.txt:4: 'H4' is not a note name"},
        {"length 1\ntempo 60\nlayer a\n  notes C4:1 D4:1\n", "bad.txt:3: layer 'a': the notes end at 2 s"},
        {"length 1\nlayer a\n  wave pink\n  partial 2 1\n", "bad.txt:2: layer 'a': noise has no partials"},
        {"length 1\nlayer a\n  gain 3 4\n", "bad.txt:3: 'gain': unexpected '4'"},
        {"length 1\n", "bad.txt:1: no layer given"},
    };
    for (const Case& c : cases) {
        std::string error = ErrorOf(c.text);
        // rfind with position 0 matches at the start only, so `expected` is a prefix and the
        // message may go on after it. An accepted recipe gives "" and fails here.
        EXPECT_EQ(error.rfind(c.expected, 0), 0u) << "recipe:\n" << c.text << "gave: " << error;
    }
}

TEST(SoundRecipe, ReadsNotesSharpsAndComments) {
    // The '#' has two roles here: it opens a comment after "length 2" and after the notes, yet
    // inside F#5 it is a sharp.
    Recipe r = ParseRecipe("length 2  # seconds\ntempo 120\nlayer tune\n  notes A4:1 r:1/2 F#5:1/2 # end\n", "ok.txt");
    ASSERT_EQ(r.layers.size(), 1u);
    const std::vector<Note>& notes = r.layers[0].notes;
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_DOUBLE_EQ(notes[0].freq, 440.0);
    // A rest is a note of frequency 0 that still takes up its beats, here 1/2.
    EXPECT_EQ(notes[1].freq, 0.0);
    EXPECT_DOUBLE_EQ(notes[1].beats, 0.5);
    // F#5 lies nine semitones above A4: 440 * 2^(9/12) is about 739.99.
    EXPECT_NEAR(notes[2].freq, 739.99, 0.01);
    // Compared without tolerance: both spellings of a black key must give the very same number. A
    // name without an octave gives 0, the value a rest has too.
    EXPECT_EQ(NoteFrequency("Bb3"), NoteFrequency("A#3"));
    EXPECT_EQ(NoteFrequency("C"), 0.0);
}

TEST(SoundRender, IsDeterministicAndFollowsTheSeed) {
    // Noise and both kinds of variation give the seed something to act on; a plain tone would
    // render alike under any seed and the last check would fail.
    const std::string text = "length 0.3\nseed 5\nlayer n\n  wave pink\n  filter bandpass 900 to 3000 q 2\n"
                             "  repeat 6 every 0.04\n  vary time 0.01\n  vary gain 6\n";
    std::vector<int16_t> first = Render(ParseRecipe(text, "a.txt"));
    EXPECT_EQ(EncodeWav(first), EncodeWav(Render(ParseRecipe(text, "a.txt"))));
    std::string reseeded = text;
    reseeded.replace(reseeded.find("seed 5"), 6, "seed 6");
    EXPECT_NE(first, Render(ParseRecipe(reseeded, "a.txt")));
}

// Counts sign changes: twice the frequency of a pure tone per second.
double ZeroCrossingRate(const std::vector<int16_t>& s, size_t from, size_t to) {
    int crossings = 0;
    // Zero counts as positive, so a wave touching zero from above adds no crossing.
    for (size_t i = from + 1; i < to; ++i) crossings += (s[i - 1] < 0) != (s[i] < 0);
    // One crossing more or less moves the result by kSampleRate / (to - from), so short windows
    // are coarse and need a wide tolerance.
    return crossings * static_cast<double>(kSampleRate) / (to - from);
}

TEST(SoundRender, PitchSweepAndPeakLevel) {
    std::vector<int16_t> s = Render(ParseRecipe("length 1\npeak -6\nlayer t\n  freq 200 to 800 over 0.5\n", "s.txt"));
    ASSERT_EQ(s.size(), static_cast<size_t>(kSampleRate));
    // The pitch is already climbing in this short window, so the rate comes out somewhat above
    // 400; hence the tolerance of 40. The later window is meant to lie after the half-second
    // sweep, where the tone holds 800 Hz, and can be held to 10.
    EXPECT_NEAR(ZeroCrossingRate(s, 0, 2205), 2 * 200.0, 40.0);
    EXPECT_NEAR(ZeroCrossingRate(s, 30000, 40000), 2 * 800.0, 10.0);
    int peak = 0;
    for (int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
    // -6 dB below full scale is 32767 * 10^(-6/20), a peak of about 16422.
    EXPECT_NEAR(20.0 * std::log10(peak / 32767.0), -6.0, 0.01);
    // A clip that starts or ends away from zero would click.
    EXPECT_EQ(s.front(), 0);
    EXPECT_EQ(s.back(), 0);
}

TEST(SoundRender, LowPassRemovesTheHighBand) {
    // Energy of the steps between samples over the energy of the samples. High frequencies make
    // large steps, so removing them lowers the value. As a ratio it does not depend on loudness,
    // which lets differently filtered renders be compared.
    auto roughness = [](const std::string& extra) {
        std::vector<int16_t> s = Render(ParseRecipe("length 0.5\nlayer n\n  wave white\n" + extra, "f.txt"));
        double diff = 0.0, level = 0.0;
        for (size_t i = 1; i < s.size(); ++i) {
            diff += std::pow(s[i] - s[i - 1], 2.0);
            level += std::pow(s[i], 2.0);
        }
        return diff / level;
    };
    // Neighbouring samples of white noise are unrelated, which puts its ratio near 2; the
    // low-passed noise must therefore stay below about 0.1.
    EXPECT_LT(roughness("  filter lowpass 500\n"), roughness("") / 20.0);
    EXPECT_GT(roughness("  filter highpass 8000\n"), roughness(""));
}

TEST(SoundRender, LoopedScoreWrapsItsTailWithoutASeam) {
    // At tempo 120 a beat lasts 0.5 s, so the four notes fill the 2 s exactly and whatever rings
    // on after the last beat has to wrap to the start.
    std::vector<int16_t> s = Render(ParseRecipe(
        "length 2\ntempo 120\nloop\nlayer m\n  env perc 0.002 0.4\n  notes C5:1 E5:1 G5:1 C6:1\n", "l.txt"));
    int largestStep = 0;
    for (size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
    // The last note rings on into the start, so the wrap is no bigger a step than any other.
    EXPECT_NE(s.front(), 0);
    EXPECT_LE(std::abs(s.front() - s.back()), largestStep);
}

TEST(SoundClips, EveryClipHasARecipeAndEveryRecipeAClip) {
    EXPECT_EQ(StemsIn(kSounds, ".ogg"), StemsIn(kRecipes, ".txt"));
    // Two empty sets are equal, so without this a wrong folder could pass the comparison above.
    EXPECT_FALSE(StemsIn(kRecipes, ".txt").empty());
    EXPECT_TRUE(StemsIn(kSounds, ".wav").empty()) << "clips ship as Ogg Vorbis only";
}

// Signal to error power of `decoded` against `original`, in dB.
double SignalToError(const std::vector<int16_t>& original, const std::vector<int16_t>& decoded) {
    // `decoded` must be at least as long as `original`, as one index runs over both. An error as
    // strong as the signal gives 0 dB; a quarter of its power gives 10 * log10(4), about 6.02,
    // just over kMinSignalToError. The floor of 1.0 avoids dividing by zero when both are equal.
    double signal = 0.0, error = 0.0;
    for (size_t i = 0; i < original.size(); ++i) {
        signal += std::pow(original[i], 2.0);
        error += std::pow(original[i] - decoded[i], 2.0);
    }
    return 10.0 * std::log10(signal / std::max(error, 1.0));
}

TEST(SoundClips, CommittedClipsAreTheirRecipesRendered) {
    for (const std::string& stem : StemsIn(kRecipes, ".txt")) {
        SCOPED_TRACE(stem);
        Recipe recipe = LoadRecipe((kRecipes / (stem + ".txt")).string());
        std::vector<int16_t> rendered = Render(recipe);
        ASSERT_EQ(rendered.size(), static_cast<size_t>(std::lround(recipe.length * kSampleRate)));
        int peak = 0;
        double sum = 0.0;
        for (int16_t v : rendered) {
            peak = std::max(peak, std::abs(static_cast<int>(v)));
            sum += v;
        }
        // Together with the next check this holds the peak between 19661 and 31128.
        EXPECT_LT(peak, 32767 * 0.95) << "clips or sits at full scale";
        EXPECT_GT(peak, 32767 * 0.6) << "not normalised";
        EXPECT_LT(std::abs(sum / rendered.size()), 8.0) << "DC offset";
        // A looped clip may start in the middle of a sound, since the tail of its end is mixed
        // into its beginning.
        if (!recipe.loop) {
            EXPECT_EQ(rendered.front(), 0);
            EXPECT_EQ(rendered.back(), 0);
        }
        // The committed clip is this rendering, encoded: exactly as long, and close to it
        // sample by sample (a lossy coder, so not equal; a changed recipe is far off).
        std::vector<int16_t> committed;
        std::string error;
        ASSERT_TRUE(DecodeOgg((kSounds / (stem + ".ogg")).string(), committed, error)) << error;
        // Has to be fatal: SignalToError below indexes both clips by the length of the first.
        ASSERT_EQ(committed.size(), rendered.size()) << "regenerate with the 'sounds' target";
        EXPECT_GT(SignalToError(rendered, committed), kMinSignalToError) << "regenerate with the 'sounds' target";
    }
}

TEST(SoundClips, EncodingIsDeterministicAndKeepsTheLength) {
    const std::vector<int16_t> samples = Render(ParseRecipe("length 0.25\nseed 3\nlayer n\n  wave pink\n", "d.txt"));
    // The process id keeps test runs at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("soundsynth_test_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // Encodes the same samples to a file of the given name and returns its bytes. It uses EXPECT
    // because a fatal ASSERT is not allowed in a function that returns a value.
    auto encoded = [&](const std::string& name) {
        std::string error, path = (dir / name).string();
        EXPECT_TRUE(EncodeOgg(samples, path, error)) << error;
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    std::string first = encoded("a.ogg");
    // A file that cannot be read comes back as an empty string, and two of those would pass the
    // comparison below.
    EXPECT_FALSE(first.empty());
    // The names differ on purpose: the bytes may not depend on the path.
    EXPECT_EQ(first, encoded("b.ogg"));
    std::vector<int16_t> decoded;
    std::string error;
    EXPECT_TRUE(DecodeOgg((dir / "a.ogg").string(), decoded, error)) << error;
    EXPECT_EQ(decoded.size(), samples.size());
    // A recipe serves as a file that surely exists but is no Ogg, so the error concerns the format
    // and names the file.
    EXPECT_FALSE(DecodeOgg((kRecipes / "bell.txt").string(), decoded, error));
    EXPECT_NE(error.find("bell.txt: not an Ogg Vorbis file"), std::string::npos) << error;
    // Only non-fatal checks stand above, so a failed one still gets to this clean-up.
    fs::remove_all(dir);
}

}  // namespace
}  // namespace hl::soundsynth
