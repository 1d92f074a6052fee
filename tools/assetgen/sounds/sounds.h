// The sound effects: synthesised from a table of layers (tones, noise, sweeps, envelopes,
// filters) and written as the 16-bit mono WAV files d/sNN.wav, the same bytes on every run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes s01.wav ... s24.wav (the numbers the game plays) into dataDir; false on a write error.
bool WriteSounds(const std::string& dataDir);

// One effect as 16-bit samples at SOUND_RATE, normalised to just under full scale.
constexpr int SOUND_RATE = 48000;
std::vector<int16_t> SynthesiseSound(int number);
