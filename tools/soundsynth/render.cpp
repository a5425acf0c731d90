/*
 * Mixes a recipe's layers into one buffer of doubles and turns that into 16-bit samples. Render
 * expands a layer into events with EventsOf, and RenderEvent adds each event to the shared mix,
 * sending an oscillator or noise source through envelope, filters, tremolo and end ramp in that
 * order. Fading, DC removal and peak scaling wait until the mix is complete, because the mean and
 * the peak depend on all samples. Random values come from seeds built from recipe seed, layer and
 * event number, so events share no generator state.
 */
#include "soundsynth/render.h"

#include <algorithm>
#include <cmath>

namespace hl::soundsynth {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRate = kSampleRate;
// A perc decay is over once it is 80 dB down: exp(-t / tau) = 1e-4.
constexpr double kPercTailInTaus = 9.21;
// Every sound ends with this ramp so that cutting it short never clicks.
constexpr double kEndRamp = 0.002;

// Amplitude ratio, not power: 20 dB gives 10 and -6 dB about 0.5.
double DbToGain(double db) { return std::pow(10.0, db / 20.0); }

// splitmix64: small, fast and the same on every platform.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    /// Uniform in [-1, 1).
    double Signed() { return static_cast<double>(Next() >> 11) * (2.0 / 9007199254740992.0) - 1.0; }

private:
    uint64_t state_;
};

// The layer number goes into the high 32 bits and the event number into the low ones, so the pairs
// stay distinct before Next() scrambles them.
uint64_t SeedFor(uint64_t recipeSeed, size_t layer, size_t event) {
    Rng r(recipeSeed * 0x100000001B3ull ^ (layer << 32) ^ event);
    return r.Next();
}

class Noise {
public:
    explicit Noise(uint64_t seed) : rng_(seed) {}
    // Each call draws one white value and advances only the filter state of the requested wave, so
    // a Noise should stay with one wave for its whole life.
    double Next(Wave wave) {
        double w = rng_.Signed();
        if (wave == Wave::White) return w;
        if (wave == Wave::Brown) {
            // The division leaks a little of the sum away, so it cannot drift off: with w stuck at
            // 1, brown_ settles at (1 + 0.02) / 1.02 = 1.
            brown_ = (brown_ + 0.02 * w) / 1.02;
            return brown_ * 3.5;
        }
        // Pink: a sum of first-order filters approximating -3 dB per octave.
        p_[0] = 0.99886 * p_[0] + w * 0.0555179;
        p_[1] = 0.99332 * p_[1] + w * 0.0750759;
        p_[2] = 0.96900 * p_[2] + w * 0.1538520;
        p_[3] = 0.86650 * p_[3] + w * 0.3104856;
        p_[4] = 0.55000 * p_[4] + w * 0.5329522;
        p_[5] = -0.7616 * p_[5] - w * 0.0168980;
        double pink = p_[0] + p_[1] + p_[2] + p_[3] + p_[4] + p_[5] + p_[6] + w * 0.5362;
        // Set after the sum, so that the next call adds this sample's white value one step late.
        p_[6] = w * 0.115926;
        return pink * 0.11;
    }

private:
    Rng rng_;
    double p_[7] = {};
    double brown_ = 0.0;
};

// A smooth random value in [-1, 1] that moves to a new target `rate` times a second.
class Wobble {
public:
    // to_ takes its first value from rng_, which works because rng_ is declared, and so
    // initialised, before it. The first glide starts at 0, not at a random value.
    Wobble(uint64_t seed, double rate) : rng_(seed), step_(rate / kRate), to_(rng_.Signed()) {}
    double Next() {
        pos_ += step_;
        // A single subtraction is enough as long as the rate stays below the sample rate, which
        // keeps step_ under 1.
        if (pos_ >= 1.0) {
            pos_ -= 1.0;
            from_ = to_;
            to_ = rng_.Signed();
        }
        // The half cosine is flat at both ends, so the value passes from one glide to the next
        // without a kink.
        return from_ + (to_ - from_) * (0.5 - 0.5 * std::cos(kPi * pos_));
    }

private:
    Rng rng_;
    double step_;
    double from_ = 0.0;
    double to_;
    double pos_ = 0.0;
};

// RBJ biquad, transposed direct form II.
class Biquad {
public:
    // Changes the coefficients but leaves z1_ and z2_ alone, so RenderEvent can call it on each
    // sample of a sweep without restarting the filter. The frequency is capped below Nyquist, and
    // q must not be zero.
    void Set(FilterKind kind, double freq, double q) {
        double w = 2.0 * kPi * std::min(freq, 0.45 * kRate) / kRate;
        double c = std::cos(w), alpha = std::sin(w) / (2.0 * q), a0 = 1.0 + alpha;
        switch (kind) {
        case FilterKind::LowPass: b0_ = b2_ = (1.0 - c) / 2.0; b1_ = 1.0 - c; break;
        case FilterKind::HighPass: b0_ = b2_ = (1.0 + c) / 2.0; b1_ = -(1.0 + c); break;
        // The gain at the centre frequency is 1 whatever q is.
        case FilterKind::BandPass: b0_ = alpha; b1_ = 0.0; b2_ = -alpha; break;
        }
        b0_ /= a0; b1_ /= a0; b2_ /= a0;
        a1_ = -2.0 * c / a0;
        a2_ = (1.0 - alpha) / a0;
    }
    double Process(double x) {
        double y = b0_ * x + z1_;
        // z1_ needs the old z2_, so it has to be updated first.
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return y;
    }

private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, z1_ = 0, z2_ = 0;
};

// Removes the step of a hard-edged wave at phase t (in cycles), dt cycles per sample.
double PolyBlep(double t, double dt) {
    // Only the sample on either side of the wrap is corrected. With dt = 0.01, t = 0.005 gives 0.5
    // + 0.5 - 0.25 - 1 = -0.25, and t = 0.995 gives +0.25.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// Sine of a phase in cycles, [0, 1), from a table with linear interpolation: its error
// (below -120 dB) is far under 16-bit resolution, and it is several times faster than
// std::sin, which the music box voice calls millions of times.
double TableSine(double t) {
    constexpr size_t kSize = 4096;
    static const std::vector<double> table = [] {
        // The extra entry lets the interpolation read table[i + 1] when i is 4095. The phase must
        // stay below 1 for the same reason.
        std::vector<double> v(kSize + 1);
        for (size_t i = 0; i <= kSize; ++i) v[i] = std::sin(2.0 * kPi * static_cast<double>(i) / kSize);
        return v;
    }();
    const double x = t * kSize;
    const size_t i = static_cast<size_t>(x);
    return table[i] + (table[i + 1] - table[i]) * (x - static_cast<double>(i));
}

// The triangle has corners but no jumps, so it goes uncorrected. The saw falls at the wrap and
// subtracts the correction, while the square rises there and adds it.
double Oscillator(Wave wave, double t, double dt) {
    switch (wave) {
    case Wave::Sine: return TableSine(t);
    case Wave::Triangle: return 4.0 * std::abs(t - 0.5) - 1.0;
    case Wave::Saw: return 2.0 * t - 1.0 - PolyBlep(t, dt);
    case Wave::Square: {
        // Phase measured from the falling edge in mid-cycle: t = 0.6 gives 0.1, a tenth of a cycle
        // after the fall.
        double half = t + 0.5 >= 1.0 ? t - 0.5 : t + 0.5;
        return (t < 0.5 ? 1.0 : -1.0) + PolyBlep(t, dt) - PolyBlep(half, dt);
    }
    default: return 0.0;
    }
}

// Flat and adsr envelopes; perc decays are followed sample by sample in RenderEvent.
double EnvelopeAt(const Envelope& e, double t, double hold) {
    if (e.kind != Envelope::Kind::Adsr) return 1.0;
    auto level = [&](double u) {
        // A zero attack or decay makes its test fail for u >= 0, so neither division is reached
        // with a zero divisor.
        if (u < e.attack) return u / e.attack;
        if (u < e.attack + e.decay) return 1.0 - (1.0 - e.sustain) * (u - e.attack) / e.decay;
        return e.sustain;
    };
    if (t < hold) return level(t);
    if (e.release <= 0.0) return 0.0;
    // The release starts from the level reached at hold, not from sustain: with an attack of 0.1 s
    // and a hold of 0.05 s it fades from 0.5.
    return level(hold) * std::max(0.0, 1.0 - (t - hold) / e.release);
}

// One sounding of a layer: once per note and per repeat.
struct Event {
    double start = 0.0;
    double freq = 0.0;
    double hold = 0.0;  ///< the note's or layer's duration; adsr releases after it
    double gainDb = 0.0;
    uint64_t seed = 0;
};

std::vector<Event> EventsOf(const Layer& layer, const Recipe& recipe, size_t layerIndex) {
    std::vector<Event> base;
    if (layer.notes.empty()) {
        // Without a duration of its own, the layer holds until the end of the clip.
        double hold = layer.dur > 0.0 ? layer.dur : recipe.length - layer.start;
        base.push_back({0.0, layer.freq, hold, 0.0, 0});
    } else {
        double beat = 60.0 / recipe.tempo, at = 0.0;
        for (const Note& n : layer.notes) {
            // A note without a frequency is a rest: it makes no event, but the time below still
            // moves on. At tempo 120 a one-beat rest shifts the next note by 0.5 s.
            if (n.freq > 0.0) base.push_back({at, n.freq, layer.dur > 0.0 ? layer.dur : n.beats * beat, 0.0, 0});
            at += n.beats * beat;
        }
    }
    // The all-ones event number keeps this generator apart from the seeds handed to the events
    // below.
    Rng vary(SeedFor(recipe.seed, layerIndex, ~0ull));
    std::vector<Event> events;
    for (int r = 0; r < layer.repeat; ++r) {
        for (const Event& b : base) {
            Event e = b;
            // Three values are drawn per event in a fixed order, even when an amount is zero, so
            // setting one variation to zero leaves the others unchanged. The clamp keeps the event
            // from starting before the first sample of the mix.
            e.start = std::max(0.0, layer.start + r * layer.every + b.start + layer.varyTime * vary.Signed());
            e.freq = b.freq * std::pow(layer.stepPitch, r) * (1.0 + layer.varyPitch * vary.Signed());
            e.gainDb = layer.gainDb + layer.stepGain * r + layer.varyGain * vary.Signed();
            e.seed = SeedFor(recipe.seed, layerIndex, events.size());
            events.push_back(e);
        }
    }
    return events;
}

// How long an event sounds, up to its last audible sample.
double SoundLength(const Layer& layer, const Event& e) {
    switch (layer.env.kind) {
    case Envelope::Kind::Flat: return e.hold;
    case Envelope::Kind::Adsr: return e.hold + layer.env.release;
    case Envelope::Kind::Perc: {
        // The slowest partial decides the length, and never less than a scale of 1. With attack
        // 0.01, tau 0.1 and a largest scale of 2 the sound lasts 0.01 + 0.1 * 2 * 9.21 = 1.852 s.
        double slowest = 1.0;
        for (const Partial& p : layer.partials) slowest = std::max(slowest, p.decayScale);
        double natural = layer.env.attack + layer.env.tau * slowest * kPercTailInTaus;
        // For a perc sound the duration can only shorten the natural decay, not stretch it.
        return layer.dur > 0.0 ? std::min(natural, layer.dur) : natural;
    }
    }
    return e.hold;
}

void RenderEvent(const Layer& layer, const Event& e, bool loop, std::vector<double>& mix) {
    const long total = static_cast<long>(mix.size());
    const long length = std::lround(SoundLength(layer, e) * kRate);
    const long first = std::lround(e.start * kRate);
    // At least 1, because the ramp is a divisor below, and no longer than the sound itself.
    const long ramp = std::max(1L, std::min(length, std::lround(kEndRamp * kRate)));
    const double sweepTime = layer.sweepTime > 0.0 ? layer.sweepTime : e.hold;
    // The ratio is taken from the layer's frequency, so each note sweeps by the same interval:
    // with 400 to 200 in the layer, a note at 600 ends at 300.
    const double sweepRatio = layer.freqTo > 0.0 ? layer.freqTo / layer.freq : 1.0;
    static const std::vector<Partial> kSingle = {Partial{}};
    const std::vector<Partial>& partials = layer.partials.empty() ? kSingle : layer.partials;

    Noise noise(e.seed);
    // The changed seed gives the wobble a different stream from the noise of the same event.
    Wobble wobble(e.seed ^ 0x5bd1e995ull, std::max(layer.jitterRate, 0.1));
    std::vector<double> phases(partials.size(), 0.0);
    // A perc decay is followed by multiplying, one factor per partial: far cheaper than exp().
    const bool perc = layer.env.kind == Envelope::Kind::Perc;
    const long attack = std::lround(layer.env.attack * kRate);
    std::vector<double> decay(partials.size()), level(partials.size(), 1.0);
    for (size_t p = 0; p < partials.size(); ++p)
        decay[p] = std::exp(-1.0 / (layer.env.tau * partials[p].decayScale * kRate));
    std::vector<Biquad> filters(layer.filters.size());
    // Needed for filters that do not sweep, since the sample loop sets only those whose ends
    // differ.
    for (size_t f = 0; f < filters.size(); ++f) filters[f].Set(layer.filters[f].kind, layer.filters[f].from, layer.filters[f].q);
    const double gain = DbToGain(e.gainDb);

    for (long i = 0; i < length; ++i) {
        long at = first + i;
        // In a loop the tail wraps round and is added to the start, so the sound carries on across
        // the seam.
        if (loop) at %= total;
        else if (at >= total) break;
        const double t = i / kRate;
        double s = 0.0;
        // For perc, each call past the attack also moves the partial's level on, so it must be
        // called exactly once per partial and sample.
        auto envelope = [&](size_t p) {
            if (!perc) return EnvelopeAt(layer.env, t, e.hold);
            if (i < attack) return static_cast<double>(i) / attack;
            const double now = level[p];
            level[p] *= decay[p];
            return now;
        };
        if (IsNoise(layer.wave)) {
            s = noise.Next(layer.wave) * envelope(0);
        } else {
            double f = e.freq;
            // The sweep is even in pitch, not in hertz: from 400 to 100 it passes 200 at half
            // time. After sweepTime it stays at the end frequency.
            if (sweepRatio != 1.0) f *= std::pow(sweepRatio, std::min(t / sweepTime, 1.0));
            if (layer.jitterDepth > 0.0) f *= 1.0 + layer.jitterDepth * wobble.Next();
            for (size_t p = 0; p < partials.size(); ++p) {
                // Taken before the Nyquist test, so that a partial skipped for a while keeps
                // decaying and returns at the right level.
                const double env = envelope(p);
                const double dt = f * partials[p].ratio / kRate;
                if (dt >= 0.5) continue;  // above Nyquist it would only alias
                // The phase is accumulated rather than computed from t, so sweeps and jitter bend
                // the pitch without a jump in the wave.
                phases[p] += dt;
                phases[p] -= std::floor(phases[p]);
                s += partials[p].amp * Oscillator(layer.wave, phases[p], dt) * env;
            }
        }
        for (size_t f = 0; f < filters.size(); ++f) {
            const Filter& shape = layer.filters[f];
            if (shape.to != shape.from)
                filters[f].Set(shape.kind, shape.from * std::pow(shape.to / shape.from, static_cast<double>(i) / length), shape.q);
            s = filters[f].Process(s);
        }
        if (layer.tremoloDepth > 0.0)
            s *= 1.0 - layer.tremoloDepth * (0.5 - 0.5 * std::cos(2.0 * kPi * layer.tremoloRate * t));
        if (i >= length - ramp) s *= static_cast<double>(length - i) / ramp;
        mix[static_cast<size_t>(at)] += s * gain;
    }
}

// Fades both ends (raised cosine) and removes DC at once: subtracting the window-weighted
// mean before windowing leaves the faded clip with a mean of exactly zero.
void FadeEndsAndRemoveDc(std::vector<double>& mix, double seconds) {
    // At most half the clip, so the two fades do not overlap. With zero seconds the window stays
    // at 1 and only the mean is removed.
    const size_t n = std::min(mix.size() / 2, static_cast<size_t>(std::lround(seconds * kRate)));
    std::vector<double> window(mix.size(), 1.0);
    for (size_t i = 0; i < n; ++i)
        window[i] = window[mix.size() - 1 - i] = 0.5 - 0.5 * std::cos(kPi * (i + 0.5) / n);
    double weighted = 0.0, weights = 0.0;
    for (size_t i = 0; i < mix.size(); ++i) {
        weighted += window[i] * mix[i];
        weights += window[i];
    }
    const double dc = weighted / weights;
    for (size_t i = 0; i < mix.size(); ++i) mix[i] = window[i] * (mix[i] - dc);
}

}  // namespace

std::vector<int16_t> Render(const Recipe& recipe) {
    std::vector<double> mix(static_cast<size_t>(std::lround(recipe.length * kRate)), 0.0);
    for (size_t l = 0; l < recipe.layers.size(); ++l)
        for (const Event& e : EventsOf(recipe.layers[l], recipe, l)) RenderEvent(recipe.layers[l], e, recipe.loop, mix);

    FadeEndsAndRemoveDc(mix, recipe.loop ? 0.0 : recipe.fade);

    double peak = 0.0;
    for (double s : mix) peak = std::max(peak, std::abs(s));
    // Must come before the division by peak.
    if (peak < 1e-9) throw RecipeError(recipe.file + ":1: the recipe renders silence");
    // A peakDb of 0 puts the loudest sample at 32767 in magnitude.
    const double scale = DbToGain(recipe.peakDb) * 32767.0 / peak;
    std::vector<int16_t> out(mix.size());
    for (size_t i = 0; i < mix.size(); ++i) out[i] = static_cast<int16_t>(std::lround(mix[i] * scale));
    return out;
}

}  // namespace hl::soundsynth
