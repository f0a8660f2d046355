// Strumvalen Guitar tests - sound files written by the tests and recordings read back.
#pragma once

#include <QString>

#include <cstddef>
#include <vector>

#include <sndfile.h>

/// A pure tone that starts at its peak (a cosine), so its first frame is already loud and its onset exact.
struct Tone {
    double frequency = 440.0;
    double amplitude = 0.5;
    double seconds = 0.1;
    int rate = 48000;
    int channels = 1; // every channel carries the tone
    int format = SF_FORMAT_AU | SF_FORMAT_PCM_16;
};

/// Writes `tone` with libsndfile; false on failure.
bool writeTone(const QString& path, const Tone& tone);

/// The stream SDL's disk driver wrote (float frames of `channels` samples), averaged to mono.
std::vector<float> readRecording(const QString& path, int channels);

/// Index of the first sample at `from` or later whose magnitude reaches `level`; -1 when there is none.
std::ptrdiff_t firstAbove(const std::vector<float>& x, float level, std::size_t from = 0);

/// Index of the last sample whose magnitude reaches `level`; -1 when there is none.
std::ptrdiff_t lastAbove(const std::vector<float>& x, float level);

/// Amplitude of the tone at `frequency` in x[from, from + count) (one bin of a Fourier transform; exact when
/// the window holds whole periods of every tone present).
double toneAmplitude(const std::vector<float>& x, std::size_t from, std::size_t count, double frequency, int rate);

/// Frequency of a tone from its rising zero crossings, each placed between samples by interpolation.
double measuredFrequency(const std::vector<float>& x, int rate);
