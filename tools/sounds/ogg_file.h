#pragma once
// Writes mono samples (-1..1) as an Ogg Vorbis file.
#include <string>
#include <vector>

// `serial` fixes the Ogg stream serial number, so the same sound gives the
// same bytes on every run. Returns false with a reason in `error`.
bool writeOggFile(const std::string& path, const std::vector<float>& samples, unsigned serial, std::string& error);
