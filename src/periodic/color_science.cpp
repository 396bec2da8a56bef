// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "periodic/color_science.h"

#include <cmath>
#include <numbers>

namespace {

// Measures sRGB colours for legibility and for likeness. Both measures first undo the sRGB
// transfer curve of each channel: a weighted sum of the linear channels is the luminance, which
// feeds the contrast ratio and so the choice of a text colour, while the colour difference goes on
// through XYZ to Lab. The functions keep no state, and none of them measures with a colour's own
// alpha, so a translucent colour has to be laid on its background with compositedColor first.
double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

}  // namespace

QXLabColor labColor(const QXRgbColor& color)
{
    const double r = linear(color.red), g = linear(color.green), b = linear(color.blue);
    // sRGB to XYZ, relative to the D65 white point.
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = (0.2126729 * r + 0.7151522 * g + 0.0721750 * b) / 1.0;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    // The cube root and the straight line meet at the threshold: t = 216/24389 gives 6/29 either
    // way, so there is no jump. The line also keeps black at L = 0, since f(0) = 16/116.
    const auto f = [](double t) { return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0; };
    return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

namespace {

double degrees(double radians)
{
    const double d = radians * 180.0 / std::numbers::pi;
    // atan2 gives -180 to 180, while the hue arithmetic below expects 0 to 360: -90 becomes 270.
    return d < 0.0 ? d + 360.0 : d;
}

double radians(double deg)
{
    return deg * std::numbers::pi / 180.0;
}

}  // namespace

double relativeLuminance(const QXRgbColor& color)
{
    return 0.2126 * linear(color.red) + 0.7152 * linear(color.green) + 0.0722 * linear(color.blue);
}

double contrastRatio(const QXRgbColor& a, const QXRgbColor& b)
{
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    // Taking the larger luminance as numerator makes the order of the arguments irrelevant, and
    // the 0.05 keeps the divisor above zero. Black and white give 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QXRgbColor readableTextColor(const QXRgbColor& background, const QXRgbColor& preferred)
{
    if (contrastRatio(background, preferred) >= QXMinimumTextContrast)
        return preferred;
    const QXRgbColor black{0.0, 0.0, 0.0, 1.0}, white{1.0, 1.0, 1.0, 1.0};
    return contrastRatio(background, black) >= contrastRatio(background, white) ? black : white;
}

QXRgbColor compositedColor(const QXRgbColor& below, const QXRgbColor& over, double alpha)
{
    // Mixes the encoded sRGB values, not the linear ones: white over black at alpha 0.25 gives
    // 0.25 in each channel.
    const auto mix = [alpha](double b, double o) { return b * (1.0 - alpha) + o * alpha; };
    return {mix(below.red, over.red), mix(below.green, over.green), mix(below.blue, over.blue), 1.0};
}

double deltaE2000(const QXRgbColor& first, const QXRgbColor& second)
{
    return deltaE2000(labColor(first), labColor(second));
}

double deltaE2000(const QXLabColor& p, const QXLabColor& q)
{
    // Sharma, Wu and Dalal's formulation of CIEDE2000 with kL = kC = kH = 1.
    const double c1 = std::hypot(p.a, p.b), c2 = std::hypot(q.a, q.b);
    const double cMean7 = std::pow((c1 + c2) / 2.0, 7.0);
    // Stretches the a axis for greyish pairs: g is 0.5 at zero chroma and falls towards 0 as the
    // mean chroma grows.
    const double g = 0.5 * (1.0 - std::sqrt(cMean7 / (cMean7 + std::pow(25.0, 7.0))));
    const double a1 = (1.0 + g) * p.a, a2 = (1.0 + g) * q.a;
    const double c1p = std::hypot(a1, p.b), c2p = std::hypot(a2, q.b);
    const double h1 = (a1 == 0.0 && p.b == 0.0) ? 0.0 : degrees(std::atan2(p.b, a1));
    const double h2 = (a2 == 0.0 && q.b == 0.0) ? 0.0 : degrees(std::atan2(q.b, a2));

    const double dL = q.l - p.l;
    const double dC = c2p - c1p;
    double dh = 0.0;
    // A grey has no hue. If either colour is one, dh stays 0 and hMean below stays the plain sum,
    // which is the other colour's hue because the grey's counts as 0.
    if (c1p * c2p != 0.0) {
        dh = h2 - h1;
        // Goes the short way round the circle: from hue 350 to 10 the difference is -340, which
        // becomes 20.
        if (dh > 180.0)
            dh -= 360.0;
        else if (dh < -180.0)
            dh += 360.0;
    }
    const double dH = 2.0 * std::sqrt(c1p * c2p) * std::sin(radians(dh / 2.0));

    const double lMean = (p.l + q.l) / 2.0;
    const double cMeanP = (c1p + c2p) / 2.0;
    double hMean = h1 + h2;
    if (c1p * c2p != 0.0) {
        // The mean must lie on the shorter arc too: 350 and 10 average to (360 - 360) / 2 = 0, not
        // to 180.
        if (std::abs(h1 - h2) <= 180.0)
            hMean /= 2.0;
        else
            hMean = (h1 + h2 < 360.0) ? (h1 + h2 + 360.0) / 2.0 : (h1 + h2 - 360.0) / 2.0;
    }
    const double t = 1.0 - 0.17 * std::cos(radians(hMean - 30.0)) + 0.24 * std::cos(radians(2.0 * hMean)) +
                     0.32 * std::cos(radians(3.0 * hMean + 6.0)) - 0.20 * std::cos(radians(4.0 * hMean - 63.0));
    const double dTheta = 30.0 * std::exp(-std::pow((hMean - 275.0) / 25.0, 2.0));
    const double cMeanP7 = std::pow(cMeanP, 7.0);
    const double rc = 2.0 * std::sqrt(cMeanP7 / (cMeanP7 + std::pow(25.0, 7.0)));
    const double sl = 1.0 + 0.015 * std::pow(lMean - 50.0, 2.0) / std::sqrt(20.0 + std::pow(lMean - 50.0, 2.0));
    const double sc = 1.0 + 0.045 * cMeanP;
    const double sh = 1.0 + 0.015 * cMeanP * t;
    const double rt = -std::sin(radians(2.0 * dTheta)) * rc;
    const double terms[] = {dL / sl, dC / sc, dH / sh};
    return std::sqrt(terms[0] * terms[0] + terms[1] * terms[1] + terms[2] * terms[2] + rt * terms[1] * terms[2]);
}
