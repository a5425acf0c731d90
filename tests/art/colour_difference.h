#pragma once
// How far apart two colours look, to a viewer with each kind of dichromacy: the colour
// blindness simulations of Machado, Oliveira and Fernandes (2009, severity 1.0), applied
// in linear RGB, and the CIEDE2000 difference of the results in CIELAB (D65).
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace hl::test {

/// An sRGB colour, 0..255 a channel.
struct Rgb8 {
    int r = 0, g = 0, b = 0;
};

/// A CIELAB colour (D65 white).
struct Lab {
    double L = 0, a = 0, b = 0;
};

/// The three dichromacies the simulations model.
enum class Vision { Protanopia, Deuteranopia, Tritanopia };

inline const char* VisionName(Vision v) {
    switch (v) {
        case Vision::Protanopia: return "protanopia";
        case Vision::Deuteranopia: return "deuteranopia";
        case Vision::Tritanopia: return "tritanopia";
    }
    return "?";
}

inline constexpr std::array kVisions = {Vision::Protanopia, Vision::Deuteranopia, Vision::Tritanopia};

using Matrix3 = std::array<std::array<double, 3>, 3>;

/// The simulation matrix of severity 1.0 for `v`, on linear RGB (Machado et al. 2009, table 1).
inline const Matrix3& MachadoMatrix(Vision v) {
    static const Matrix3 protan = {{{0.152286, 1.052583, -0.204868},
                                    {0.114503, 0.786281, 0.099216},
                                    {-0.003882, -0.048116, 1.051998}}};
    static const Matrix3 deutan = {{{0.367322, 0.860646, -0.227968},
                                    {0.280085, 0.672501, 0.047413},
                                    {-0.011820, 0.042940, 0.968881}}};
    static const Matrix3 tritan = {{{1.255528, -0.076749, -0.178779},
                                    {-0.078411, 0.930809, 0.147602},
                                    {0.004733, 0.691367, 0.303900}}};
    return v == Vision::Protanopia ? protan : v == Vision::Deuteranopia ? deutan : tritan;
}

inline double SrgbToLinear(int channel) {
    double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

/// CIELAB of a linear RGB colour (sRGB primaries, D65).
inline Lab LabOfLinear(const std::array<double, 3>& rgb) {
    const double x = (0.4124564 * rgb[0] + 0.3575761 * rgb[1] + 0.1804375 * rgb[2]) / 0.95047;
    const double y = 0.2126729 * rgb[0] + 0.7151522 * rgb[1] + 0.0721750 * rgb[2];
    const double z = (0.0193339 * rgb[0] + 0.1191920 * rgb[1] + 0.9503041 * rgb[2]) / 1.08883;
    auto f = [](double t) { return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0; };
    return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

/// The colour `c` as a viewer with `v` sees it, in CIELAB. The simulation's result is
/// clamped to the displayable range, as a screen would show it.
inline Lab SeenWith(Rgb8 c, Vision v) {
    const std::array<double, 3> in = {SrgbToLinear(c.r), SrgbToLinear(c.g), SrgbToLinear(c.b)};
    const Matrix3& m = MachadoMatrix(v);
    std::array<double, 3> out{};
    for (size_t i = 0; i < 3; ++i)
        out[i] = std::clamp(m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2], 0.0, 1.0);
    return LabOfLinear(out);
}

/// The CIEDE2000 colour difference (kL = kC = kH = 1), as Sharma, Wu and Dalal (2005) give it.
inline double Ciede2000(const Lab& p, const Lab& q) {
    constexpr double kPi = std::numbers::pi;
    auto deg = [](double rad) { return rad * 180.0 / kPi; };
    auto rad = [](double d) { return d * kPi / 180.0; };
    const double c1 = std::hypot(p.a, p.b), c2 = std::hypot(q.a, q.b);
    const double cMean7 = std::pow((c1 + c2) / 2.0, 7.0);
    const double g = 0.5 * (1.0 - std::sqrt(cMean7 / (cMean7 + std::pow(25.0, 7.0))));
    const double a1 = (1.0 + g) * p.a, a2 = (1.0 + g) * q.a;
    const double C1 = std::hypot(a1, p.b), C2 = std::hypot(a2, q.b);
    auto hue = [&](double b, double a) {
        if (a == 0 && b == 0) return 0.0;
        double h = deg(std::atan2(b, a));
        return h < 0 ? h + 360.0 : h;
    };
    const double h1 = hue(p.b, a1), h2 = hue(q.b, a2);
    double dh = 0;
    if (C1 * C2 != 0) dh = std::abs(h2 - h1) <= 180 ? h2 - h1 : (h2 - h1 > 180 ? h2 - h1 - 360 : h2 - h1 + 360);
    const double dL = q.L - p.L, dC = C2 - C1, dH = 2.0 * std::sqrt(C1 * C2) * std::sin(rad(dh / 2.0));
    const double LMean = (p.L + q.L) / 2.0, CMean = (C1 + C2) / 2.0;
    double hMean = h1 + h2;
    if (C1 * C2 != 0) {
        if (std::abs(h1 - h2) <= 180) hMean = (h1 + h2) / 2.0;
        else hMean = h1 + h2 < 360 ? (h1 + h2 + 360) / 2.0 : (h1 + h2 - 360) / 2.0;
    }
    const double t = 1 - 0.17 * std::cos(rad(hMean - 30)) + 0.24 * std::cos(rad(2 * hMean)) +
                     0.32 * std::cos(rad(3 * hMean + 6)) - 0.20 * std::cos(rad(4 * hMean - 63));
    const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
    const double CMean7 = std::pow(CMean, 7.0);
    const double rC = 2 * std::sqrt(CMean7 / (CMean7 + std::pow(25.0, 7.0)));
    const double sL = 1 + 0.015 * std::pow(LMean - 50, 2) / std::sqrt(20 + std::pow(LMean - 50, 2));
    const double sC = 1 + 0.045 * CMean, sH = 1 + 0.015 * CMean * t;
    const double rT = -std::sin(rad(2 * dTheta)) * rC;
    return std::sqrt(std::pow(dL / sL, 2) + std::pow(dC / sC, 2) + std::pow(dH / sH, 2) + rT * (dC / sC) * (dH / sH));
}

}  // namespace hl::test
