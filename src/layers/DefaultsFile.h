#pragma once
// The defaults file of a window kind: what the last window of that kind to
// close leaves for the next one — the window-state header, the nine slot
// arrays and the path of the last document. Nothing about these files is
// ever reported: a missing, unreadable, damaged or foreign file is taken as
// absent and the window keeps its built-in settings.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/ErrorCodes.h"
#include "base/Random.h"
#include "layers/SlotArrays.h"
#include "layers/WindowStateHeader.h"

namespace zv {

inline constexpr std::size_t kLastDocumentBytes = 256;
inline constexpr std::size_t kDefaultsFileBytes = kWindowStateHeaderBytes + kSlotArraysBytes + kLastDocumentBytes;
inline constexpr std::size_t kDefaultsFileNameLength = 20;

// The main frame's own state file, in the same directory.
inline constexpr std::string_view kMainFrameStateFile = "zv.ini";

enum class WindowKind {
    Plot2,
    Planets,
    Plot3,
    Guess,
    LevelCurves,
    Stereogram,
    MapDomain,
    MapRange,
    Time0,
    Time1,
    Time2,
    Time3,
};

// The defaults file name and kind code of each window kind. Kinds that
// share a file (the 2D and planets windows) keep distinct codes, so neither
// takes the other's settings.
std::string_view DefaultsFileName(WindowKind kind);
int32_t KindCode(WindowKind kind);

// The file of that name in the settings directory, matched without regard to
// case as the names always were; the plain name when none exists yet.
std::filesystem::path SettingsFilePath(const std::filesystem::path& directory, std::string_view fileName);

struct DefaultsContents {
    WindowState state;
    SlotArrays slots;
    std::string lastDocument;
};

// The whole file: header with that kind code, slots and last document path
// (stored empty when it does not fit its 256 bytes with the zero).
std::vector<uint8_t> PackDefaults(int32_t kindCode, const DefaultsContents& contents);
// True when the bytes hold a complete defaults file of ownKind with a
// positive version; only then is contents changed. Bytes after the path are
// ignored.
bool UnpackDefaults(std::span<const uint8_t> bytes, int32_t ownKind, DefaultsContents& contents);

// The window's defaults-file flags.
struct DefaultsFileFlags {
    std::string fileName;  // up to 20 characters
    bool useFile = true;   // cleared by a creator that wants built-in settings
    bool saveFile = true;
    bool read = false;                 // the result of the last reading
    bool defaultsForChildren = false;  // windows this one opens start with built-in settings
};

// Reads the window's file into contents when use is set; sets and returns
// flags.read. On success the item-colour entries are taken from the slots.
bool ReadDefaults(const std::filesystem::path& directory, int32_t ownKind, DefaultsFileFlags& flags,
                  DefaultsContents& contents, ItemColourSlots& itemColours);
// Packs the item-colour entries into the slots and writes the file when save
// is set. The file is replaced only when it was written completely.
ErrorCode WriteDefaults(const std::filesystem::path& directory, int32_t ownKind, const DefaultsFileFlags& flags,
                        DefaultsContents& contents, const ItemColourSlots& itemColours);

// The placement of a window that read no defaults file: a little to the
// right of the screen's left edge and below a caption and menu bar, by a
// random amount so that new windows do not hide each other exactly, and half
// the screen width wide and high.
WindowPlacement BuiltInPlacement(RandomSource& random, int screenWidth, int captionPlusMenuHeight);

}  // namespace zv
