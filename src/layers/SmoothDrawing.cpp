/*
 * Stores the antialiasing choice as a single "antialias=" line in its own file and reads it back.
 * A missing, empty or unrecognised file counts as on.
 */
#include "layers/SmoothDrawing.h"

#include <filesystem>
#include <fstream>

namespace zv {

namespace {

// One line, "antialias=1" or "antialias=0".
constexpr const char* kKey = "antialias=";

std::filesystem::path FilePath(const std::string& settingsDirectory) {
    return std::filesystem::u8path(settingsDirectory + kSmoothDrawingFileName);
}

}  // namespace

bool ReadSmoothDrawing(const std::string& settingsDirectory) {
    std::ifstream in(FilePath(settingsDirectory));
    std::string line;
    if (!in || !std::getline(in, line)) return true;
    // Without this, a CR LF ending would leave "0\r" after the key, which reads as on.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string key = kKey;
    if (line.rfind(key, 0) != 0) return true;
    // Any value other than exactly "0" counts as on, so "antialias=2" gives true.
    return line.substr(key.size()) != "0";
}

bool WriteSmoothDrawing(const std::string& settingsDirectory, bool on) {
    // Binary mode keeps the line ending a plain LF on every platform.
    std::ofstream out(FilePath(settingsDirectory), std::ios::binary | std::ios::trunc);
    out << kKey << (on ? '1' : '0') << '\n';
    return static_cast<bool>(out.flush());
}

}  // namespace zv
