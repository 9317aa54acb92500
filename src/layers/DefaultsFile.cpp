/*
 * Maps each window kind to its defaults file name and kind code, finds that file in a settings
 * directory without regard to case, and converts between the file's bytes and DefaultsContents.
 * ReadDefaults resolves the path, reads the bytes, unpacks them into a copy that replaces contents
 * only when every part parsed, and then fills the item colours from the slots. WriteDefaults runs
 * the other way: it packs the item colours into the slots, packs the file, writes it beside the
 * target under a ".tmp" name and renames it over the target. BuiltInPlacement gives the placement
 * used when no file was read.
 */
#include "layers/DefaultsFile.h"

#include <algorithm>
#include <array>
#include <system_error>

namespace zv {

namespace {

// One row per window kind. The file name and the code are independent: Guess writes kPlot2Kind
// into "guess.ini", while Plot2 and Planets share "zv2.ini" but not a code.
struct KindEntry {
    WindowKind kind;
    std::string_view fileName;
    int32_t kindCode;
};

// Twelve rows, one for each WindowKind enumerator; EntryOf expects every kind it is given to have
// a row here.
constexpr std::array<KindEntry, 12> kKinds = {{
    {WindowKind::Plot2, "zv2.ini", kPlot2Kind},
    {WindowKind::Planets, "zv2.ini", kPlanetsKind},
    {WindowKind::Plot3, "zv3.ini", kPlot3Kind},
    {WindowKind::Guess, "guess.ini", kPlot2Kind},
    {WindowKind::LevelCurves, "lev.ini", kPlot3Kind},
    {WindowKind::Stereogram, "rds.ini", kPlot3Kind},
    {WindowKind::MapDomain, "dom2.ini", kPlot2Kind},
    {WindowKind::MapRange, "ran2.ini", kPlot2Kind},
    {WindowKind::Time0, "time0.ini", kTimeKind},
    {WindowKind::Time1, "time1.ini", kTimeKind},
    {WindowKind::Time2, "time2.ini", kTimeKind},
    {WindowKind::Time3, "time3.ini", kTimeKind},
}};

const KindEntry& EntryOf(WindowKind kind) {
    return *std::find_if(kKinds.begin(), kKinds.end(), [kind](const KindEntry& e) { return e.kind == kind; });
}

// A header may announce more fonts or roles than ours, so a valid file can be
// somewhat longer than ours; anything this large is not a defaults file.
constexpr std::size_t kMaxReadBytes = 1 << 20;

// Only 'A'..'Z' are lowered, by adding 32, so "ZV2.INI" matches "zv2.ini", but any other byte must
// match exactly.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

std::string_view DefaultsFileName(WindowKind kind) { return EntryOf(kind).fileName; }
int32_t KindCode(WindowKind kind) { return EntryOf(kind).kindCode; }

// The exact name is tried first. The error_code overloads keep a missing or unreadable directory
// from throwing: the scan simply ends, and the plain path is returned, which is also where a new
// file is created.
std::filesystem::path SettingsFilePath(const std::filesystem::path& directory, std::string_view fileName) {
    const std::filesystem::path plain = directory / fileName;
    std::error_code ec;
    if (std::filesystem::exists(plain, ec)) return plain;
    // ec is tested before each step, so an iteration error stops the scan. When several entries
    // match, the first one in iteration order wins.
    for (std::filesystem::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec))
        if (SameIgnoringCase(it->path().filename().string(), fileName)) return it->path();
    return plain;
}

// The order here (header, slot arrays, fixed-width path) must match the reading order in
// UnpackDefaults.
std::vector<uint8_t> PackDefaults(int32_t kindCode, const DefaultsContents& contents) {
    BinaryWriter out;
    WriteWindowStateHeader(out, kindCode, contents.state);
    WriteSlotArrays(out, contents.slots);
    out.FixedText(contents.lastDocument, kLastDocumentBytes);
    return out.bytes();
}

bool UnpackDefaults(std::span<const uint8_t> bytes, int32_t ownKind, DefaultsContents& contents) {
    BinaryReader in(bytes);
    // The work is done on a copy, so a failure at any step leaves the caller's contents untouched.
    DefaultsContents next = contents;
    // A result of zero or less rejects the file before the slot arrays are read.
    if (ReadWindowStateHeader(in, ownKind, next.state) <= 0) return false;
    next.slots = ReadSlotArrays(in);
    next.lastDocument = in.FixedText(kLastDocumentBytes);
    // The reader's state is checked once, after every read, so a file that ends early is rejected
    // here.
    if (!in.ok()) return false;
    contents = std::move(next);
    return true;
}

bool ReadDefaults(const std::filesystem::path& directory, int32_t ownKind, DefaultsFileFlags& flags,
                  DefaultsContents& contents, ItemColourSlots& itemColours) {
    // Cleared first, so that every early false return leaves read false.
    flags.read = false;
    if (!flags.useFile || flags.fileName.empty()) return false;
    std::vector<uint8_t> bytes;
    if (ReadFileBytes(SettingsFilePath(directory, flags.fileName), kMaxReadBytes, bytes) != err::kOk) return false;
    if (!UnpackDefaults(bytes, ownKind, contents)) return false;
    // Runs only after a successful unpack, so a failed read also leaves itemColours unchanged.
    UnpackItemColourSlots(contents.slots, itemColours);
    flags.read = true;
    return true;
}

ErrorCode WriteDefaults(const std::filesystem::path& directory, int32_t ownKind, const DefaultsFileFlags& flags,
                        DefaultsContents& contents, const ItemColourSlots& itemColours) {
    // A save that is turned off, or a window with no file name, counts as success.
    if (!flags.saveFile || flags.fileName.empty()) return err::kOk;
    // contents.slots is updated even when the write below fails.
    PackItemColourSlots(itemColours, contents.slots);
    const std::vector<uint8_t> bytes = PackDefaults(ownKind, contents);
    const std::filesystem::path target = SettingsFilePath(directory, flags.fileName);
    // For example, "zv2.ini" is written first as "zv2.ini.tmp" in the same directory, so a partial
    // write never replaces the existing file.
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    std::error_code ec;
    if (WriteFileBytes(temporary, bytes) != err::kOk) {
        // The error of the removal itself is ignored; the caller sees only kIniNoGuardado.
        std::filesystem::remove(temporary, ec);
        return err::kIniNoGuardado;
    }
    std::filesystem::rename(temporary, target, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        return err::kIniNoGuardado;
    }
    return err::kOk;
}

// The offsets are remainders of Next() by 80 and by 30. The height is also half the screen width:
// with a width of 1024, the window is 512 by 512.
WindowPlacement BuiltInPlacement(RandomSource& random, int screenWidth, int captionPlusMenuHeight) {
    WindowPlacement p;
    p.x = random.Next() % 80;
    p.y = captionPlusMenuHeight + random.Next() % 30;
    p.width = screenWidth / 2;
    p.height = screenWidth / 2;
    return p;
}

}  // namespace zv
