#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Writes every synthesized sound as DIR/<name>.wav (22050 Hz mono 16-bit), creating DIR
// when missing. Returns the process exit status: 0, or 1 after saying on stderr what failed.
int dump_sounds(const std::string& dir, uint64_t seed);

// A whole WAV file (RIFF, PCM) holding the samples at 22050 Hz, mono, 16-bit.
std::string wav_file(const std::vector<int16_t>& pcm);
