/*
 * Turns recipe text into a Recipe, one line at a time. ParseRecipe splits a line into words and
 * finds the handler for the first word in one of two tables; the handler takes its arguments from
 * the Line in order, and Done rejects what is left over. Global keys come before the first layer
 * and layer keys fill the newest one, so layer handlers can rely on the length and tempo. Rules
 * that span several keys wait in CheckLayer until the whole text is read. A problem is thrown as a
 * RecipeError, so a caller gets no half-read recipe.
 */
#include "soundsynth/recipe.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

namespace hl::soundsynth {

namespace {

// The words of one line, and where they came from, for parsing and for error messages.
class Line {
public:
    Line(const std::string& file, int number, std::vector<std::string> words)
        : file_(file), number_(number), words_(std::move(words)) {}

    [[noreturn]] void Fail(const std::string& problem) const {
        throw RecipeError(file_ + ":" + std::to_string(number_) + ": " + problem);
    }

    // Needs at least one word; ParseRecipe skips empty lines before it builds a Line.
    const std::string& Key() const { return words_[0]; }
    bool AtEnd() const { return next_ >= words_.size(); }

    std::string Word(const char* what) {
        if (AtEnd()) Fail("'" + Key() + "' needs " + what);
        return words_[next_++];
    }

    // Takes the next word only when it is `word`.
    bool Accept(const char* word) {
        if (AtEnd() || words_[next_] != word) return false;
        ++next_;
        return true;
    }

    double Number(const char* what, double lo, double hi) {
        std::string w = Word(what);
        double v = 0.0;
        auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
        // The whole word must be a number, so "1.5s" fails although from_chars would read its 1.5.
        // It also reads "inf" and "nan", which isfinite turns away before the range check, where a
        // NaN would pass both comparisons.
        if (ec != std::errc() || end != w.data() + w.size() || !std::isfinite(v))
            Fail("'" + Key() + "': expected " + what + ", got '" + w + "'");
        CheckRange(v, what, lo, hi);
        return v;
    }

    // A frequency in Hz or as a note name ("A4").
    double Frequency(const char* what) {
        std::string w = Word(what);
        if (double f = NoteFrequency(w); f > 0.0) return f;
        // Not a note name: step back so that Number reads the same word again and can quote it in
        // its error.
        --next_;
        return Number(what, 1.0, 20000.0);
    }

    void CheckRange(double v, const char* what, double lo, double hi) const {
        // Both bounds are allowed values.
        if (v < lo || v > hi) {
            std::ostringstream s;
            s << "'" << Key() << "': " << what << " must lie between " << lo << " and " << hi
              << ", got " << v;
            Fail(s.str());
        }
    }

    void Done() const {
        if (!AtEnd()) Fail("'" + Key() + "': unexpected '" + words_[next_] + "'");
    }

    const std::vector<std::string>& Words() const { return words_; }
    size_t Next() const { return next_; }
    void Skip(size_t n) { next_ += n; }

private:
    // A reference, so the file name must outlive the Line, as ParseRecipe's parameter does.
    const std::string& file_;
    int number_;
    std::vector<std::string> words_;
    // Index of the next unread word; it starts past the key at 0.
    size_t next_ = 1;
};

const std::map<std::string, Wave, std::less<>> kWaves = {
    {"sine", Wave::Sine},   {"square", Wave::Square}, {"triangle", Wave::Triangle},
    {"saw", Wave::Saw},     {"white", Wave::White},   {"pink", Wave::Pink},
    {"brown", Wave::Brown},
};

const std::map<std::string, FilterKind, std::less<>> kFilters = {
    {"lowpass", FilterKind::LowPass},
    {"highpass", FilterKind::HighPass},
    {"bandpass", FilterKind::BandPass},
};

// In seconds. This one caps the clip, the next one the single times inside a layer.
constexpr double kMaxLength = 120.0;
constexpr double kMaxTime = 60.0;

template <class T>
T Lookup(Line& line, const std::map<std::string, T, std::less<>>& table, const char* what) {
    std::string w = line.Word(what);
    auto it = table.find(w);
    if (it == table.end()) {
        std::string names;
        // The map is sorted, so the known names come out in alphabetical order: "bandpass,
        // highpass, lowpass".
        for (const auto& [name, value] : table) names += (names.empty() ? "" : ", ") + name;
        line.Fail("'" + line.Key() + "': unknown " + what + " '" + w + "' (known: " + names + ")");
    }
    return it->second;
}

// "NOTE:BEATS" or "r:BEATS"; beats may be a fraction such as 1/3.
Note ParseNote(Line& line, const std::string& token) {
    size_t colon = token.find(':');
    if (colon == std::string::npos) line.Fail("note '" + token + "' needs ':BEATS', e.g. 'C5:1'");
    std::string name = token.substr(0, colon);
    std::string beats = token.substr(colon + 1);
    Note note;
    // A rest skips this and keeps the frequency of 0 that marks it.
    if (name != "r") {
        note.freq = NoteFrequency(name);
        if (note.freq <= 0.0) line.Fail("'" + name + "' is not a note name (e.g. C4, F#5, Bb3, r)");
    }
    size_t slash = beats.find('/');
    auto number = [&](const std::string& s) {
        double v = 0.0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        if (ec != std::errc() || end != s.data() + s.size() || !(v > 0.0) || !std::isfinite(v))
            line.Fail("note '" + token + "': beats must be a positive number");
        return v;
    };
    // "C5:1/3" gives 1 / 3, about 0.333 beats. Each part must be above 0, so the division never
    // meets a zero, and "1/2/3" fails because "2/3" is not one number.
    note.beats = slash == std::string::npos
                     ? number(beats)
                     : number(beats.substr(0, slash)) / number(beats.substr(slash + 1));
    return note;
}

using GlobalKey = std::function<void(Line&, Recipe&)>;
using LayerKey = std::function<void(Line&, Layer&, const Recipe&)>;

// Handlers for the keys before the first layer. The seed's limit of 1e15 lies below 2^53, so each
// whole number up to it survives the trip through double; a fraction is cut off, 2.7 becoming 2.
// 'loop' takes no argument, so Done rejects a word after it.
const std::map<std::string, GlobalKey, std::less<>> kGlobalKeys = {
    {"length", [](Line& l, Recipe& r) { r.length = l.Number("seconds", 0.01, kMaxLength); }},
    {"peak", [](Line& l, Recipe& r) { r.peakDb = l.Number("dBFS", -20.0, -0.1); }},
    {"seed", [](Line& l, Recipe& r) { r.seed = static_cast<uint64_t>(l.Number("a whole number", 0, 1e15)); }},
    {"fade", [](Line& l, Recipe& r) { r.fade = l.Number("seconds", 0.0, 1.0); }},
    {"loop", [](Line&, Recipe& r) { r.loop = true; }},
    {"tempo", [](Line& l, Recipe& r) { r.tempo = l.Number("beats per minute", 10.0, 1000.0); }},
};

// Handlers for the keys inside a layer. They also get the recipe read so far, which 'start' needs
// for its upper bound and 'notes' for the tempo.
const std::map<std::string, LayerKey, std::less<>> kLayerKeys = {
    {"wave", [](Line& l, Layer& y, const Recipe&) { y.wave = Lookup(l, kWaves, "wave"); }},
    {"freq",
     [](Line& l, Layer& y, const Recipe&) {
         y.freq = l.Frequency("a frequency");
         // 'over' is looked for only after 'to'. Without it sweepTime stays 0, which stands for
         // the whole duration.
         if (l.Accept("to")) {
             y.freqTo = l.Frequency("a frequency");
             if (l.Accept("over")) y.sweepTime = l.Number("seconds", 0.0001, kMaxTime);
         }
     }},
    {"jitter",
     [](Line& l, Layer& y, const Recipe&) {
         y.jitterDepth = l.Number("a depth", 0.0, 0.9);
         y.jitterRate = l.Number("a rate in Hz", 0.1, 2000.0);
     }},
    {"tremolo",
     [](Line& l, Layer& y, const Recipe&) {
         y.tremoloRate = l.Number("a rate in Hz", 0.1, 2000.0);
         y.tremoloDepth = l.Number("a depth", 0.0, 1.0);
     }},
    {"env",
     [](Line& l, Layer& y, const Recipe&) {
         std::string kind = l.Word("'adsr' or 'perc'");
         if (kind == "adsr") {
             y.env.kind = Envelope::Kind::Adsr;
             y.env.attack = l.Number("an attack time", 0.0, kMaxTime);
             y.env.decay = l.Number("a decay time", 0.0, kMaxTime);
             y.env.sustain = l.Number("a sustain level", 0.0, 1.0);
             y.env.release = l.Number("a release time", 0.0, kMaxTime);
         } else if (kind == "perc") {
             y.env.kind = Envelope::Kind::Perc;
             y.env.attack = l.Number("an attack time", 0.0, kMaxTime);
             y.env.tau = l.Number("a decay time constant", 0.0001, kMaxTime);
         } else {
             l.Fail("'env': unknown envelope '" + kind + "' (known: adsr, perc)");
         }
     }},
    {"filter",
     [](Line& l, Layer& y, const Recipe&) {
         Filter f;
         f.kind = Lookup(l, kFilters, "filter");
         // Both ends get the first frequency, so a filter stays fixed unless 'to' follows. The
         // order matters: 'to' after 'q' is left unread and Done rejects it.
         f.from = f.to = l.Frequency("a frequency");
         if (l.Accept("to")) f.to = l.Frequency("a frequency");
         if (l.Accept("q")) f.q = l.Number("a Q", 0.1, 100.0);
         y.filters.push_back(f);
     }},
    {"partial",
     [](Line& l, Layer& y, const Recipe&) {
         Partial p;
         p.ratio = l.Number("a frequency ratio", 0.01, 64.0);
         p.amp = l.Number("an amplitude", 0.0, 10.0);
         if (!l.AtEnd()) p.decayScale = l.Number("a decay scale", 0.01, 100.0);
         y.partials.push_back(p);
     }},
    {"gain", [](Line& l, Layer& y, const Recipe&) { y.gainDb = l.Number("dB", -80.0, 40.0); }},
    {"start",
     [](Line& l, Layer& y, const Recipe& r) { y.start = l.Number("seconds", 0.0, r.length); }},
    {"dur", [](Line& l, Layer& y, const Recipe&) { y.dur = l.Number("seconds", 0.0001, kMaxTime); }},
    {"repeat",
     [](Line& l, Layer& y, const Recipe&) {
         // The count includes the first sound, so 3 means two more after it. A spacing of 0 passes
         // here, and CheckLayer refuses it when the count is above 1.
         y.repeat = static_cast<int>(l.Number("a count", 1, 1000));
         if (!l.Accept("every")) l.Fail("'repeat' needs 'every SECONDS' after the count");
         y.every = l.Number("seconds", 0.0, kMaxTime);
     }},
    {"vary",
     [](Line& l, Layer& y, const Recipe&) {
         // One line sets one of the three. A second line of the same kind replaces the first
         // value.
         if (l.Accept("time")) y.varyTime = l.Number("seconds", 0.0, 10.0);
         else if (l.Accept("pitch")) y.varyPitch = l.Number("a fraction", 0.0, 0.9);
         else if (l.Accept("gain")) y.varyGain = l.Number("dB", 0.0, 40.0);
         else l.Fail("'vary' needs 'time', 'pitch' or 'gain'");
     }},
    {"step",
     [](Line& l, Layer& y, const Recipe&) {
         if (l.Accept("pitch")) y.stepPitch = l.Number("a ratio", 0.1, 10.0);
         else if (l.Accept("gain")) y.stepGain = l.Number("dB", -40.0, 40.0);
         else l.Fail("'step' needs 'pitch' or 'gain'");
     }},
    {"notes",
     [](Line& l, Layer& y, const Recipe& r) {
         // Tempo 0 means none was given, since the 'tempo' key accepts nothing below 10.
         if (r.tempo <= 0.0) l.Fail("'notes' needs a 'tempo' before the first layer");
         if (l.AtEnd()) l.Fail("'notes' needs at least one note");
         // Reads the words by index without consuming them, so the Skip below must move past them
         // or Done would fail. Further 'notes' lines add to the same score.
         for (size_t i = l.Next(); i < l.Words().size(); ++i) y.notes.push_back(ParseNote(l, l.Words()[i]));
         l.Skip(l.Words().size() - l.Next());
     }},
};

// Keys that may appear more than once in one layer: each adds or sets a different part.
const std::set<std::string, std::less<>> kRepeatableKeys = {"filter", "partial", "notes", "vary", "step"};

// A word starting with '#' starts a comment; a '#' inside a word is a sharp (F#5).
std::vector<std::string> SplitWords(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    // A word that was read has at least one character, so w[0] exists. A carriage return counts as
    // white space and drops out here.
    for (std::string w; in >> w && w[0] != '#';) words.push_back(w);
    return words;
}

// Checks that need the whole layer.
void CheckLayer(const Layer& y, const Recipe& r, const std::string& file) {
    // The lines of the single keys are not kept, so these errors point at the line that opened the
    // layer.
    auto fail = [&](const std::string& problem) {
        throw RecipeError(file + ":" + std::to_string(y.line) + ": layer '" + y.name + "': " + problem);
    };
    if (IsNoise(y.wave) && !y.partials.empty()) fail("noise has no partials");
    if (IsNoise(y.wave) && y.freqTo > 0.0) fail("noise has no pitch to sweep");
    if (!y.notes.empty() && y.freqTo > 0.0) fail("a sweep and notes cannot be combined");
    if (y.repeat > 1 && y.every <= 0.0) fail("a repeat needs a spacing above 0");
    double beats = 0.0;
    for (const Note& n : y.notes) beats += n.beats;
    // The end of the last repeat's score: start 1, 3 repeats every 2 s and 4 beats at tempo 120
    // give 1 + 2 * 2 + 4 * 60 / 120 = 7 s. The floor of 1 avoids dividing by zero when a layer
    // without notes has no tempo.
    double scoreEnd = y.start + (y.repeat - 1) * y.every + beats * 60.0 / std::max(r.tempo, 1.0);
    // The small tolerance lets a score that fills the clip exactly pass despite rounding, for
    // instance from beats in thirds.
    if (!y.notes.empty() && scoreEnd > r.length + 1e-9) {
        std::ostringstream s;
        s << "the notes end at " << scoreEnd << " s, past the clip length " << r.length << " s";
        fail(s.str());
    }
}

}  // namespace

double NoteFrequency(std::string_view name) {
    // Semitones above the C of the same octave. Octave numbers change at C, so A is 9 and not 0.
    static const int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return 0.0;
    int semitone = kSemitones[name[0] - 'A'];
    size_t i = 1;
    if (name[i] == '#') { ++semitone; ++i; }
    else if (name[i] == 'b') { --semitone; ++i; }
    // Exactly one character must be left, an octave digit from 0 to 8. For "C#" nothing is left,
    // and the length test fails before name[i] is read.
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') return 0.0;
    // A4 gives 12 * 5 + 9 = 69, hence 440 Hz, and C4 gives 60, about 261.6 Hz. A flat on C needs
    // no special case: Cb4 is 60 - 1 = 59, the same as B3.
    int midi = 12 * (name[i] - '0' + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

Recipe ParseRecipe(std::string_view text, const std::string& file) {
    Recipe recipe;
    recipe.file = file;
    std::istringstream in{std::string(text)};
    // Keys already used, first among the globals and then in the current layer.
    std::set<std::string, std::less<>> seen;
    int number = 0;
    for (std::string raw; std::getline(in, raw);) {
        ++number;
        std::vector<std::string> words = SplitWords(raw);
        if (words.empty()) continue;
        Line line(file, number, std::move(words));
        const std::string& key = line.Key();
        if (key == "layer") {
            // 'start' is checked against the length while a layer is read, so the length has to be
            // known by now.
            if (recipe.length <= 0.0) line.Fail("'length' must come before the first layer");
            Layer layer;
            layer.name = line.Word("a name");
            layer.line = number;
            line.Done();
            recipe.layers.push_back(layer);
            // Each layer starts afresh and may use the same keys as the one before.
            seen.clear();
            continue;
        }
        if (auto g = kGlobalKeys.find(key); g != kGlobalKeys.end()) {
            if (!recipe.layers.empty()) line.Fail("'" + key + "' belongs before the first layer");
            if (!seen.insert(key).second) line.Fail("'" + key + "' given twice");
            g->second(line, recipe);
            // Catches words the handler did not take, such as the "s" in "length 5 s".
            line.Done();
            continue;
        }
        auto k = kLayerKeys.find(key);
        if (k == kLayerKeys.end()) line.Fail("unknown key '" + key + "'");
        if (recipe.layers.empty()) line.Fail("'" + key + "' belongs inside a layer (start one with 'layer NAME')");
        // A repeatable key skips the insert, so it is never seen as given twice.
        if (!kRepeatableKeys.count(key) && !seen.insert(key).second) line.Fail("'" + key + "' given twice in one layer");
        k->second(line, recipe.layers.back(), recipe);
        line.Done();
    }
    if (recipe.length <= 0.0) throw RecipeError(file + ":1: no 'length' given");
    if (recipe.layers.empty()) throw RecipeError(file + ":" + std::to_string(number) + ": no layer given");
    for (const Layer& layer : recipe.layers) CheckLayer(layer, recipe, file);
    return recipe;
}

Recipe LoadRecipe(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw RecipeError(path + ": cannot be read");
    std::ostringstream text;
    // An empty file leaves the text empty, and ParseRecipe then rejects it for its missing length.
    text << in.rdbuf();
    return ParseRecipe(text.str(), path);
}

}  // namespace hl::soundsynth
