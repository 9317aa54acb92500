// Saving replaces a document only when the new one was written whole;
// a failed save leaves the old file as it was and no stray file behind.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sys/resource.h>
#include <unistd.h>

#include "plot/DocumentTestSupport.h"
#include "support/TempDir.h"

namespace zv::test {
namespace {

namespace fs = std::filesystem;

// Each test runs in its own temporary directory, so EntriesInDir sees only what that test's saves
// and loads left behind.
class DocumentFile : public testing::Test {
protected:
    void SetUp() override {
        // The TempDir sits in an optional so it is made in SetUp and dropped in TearDown, while
        // the fixture object still exists.
        tmp_.emplace("zv-document");
        dir = tmp_->Path();
    }
    void TearDown() override { tmp_.reset(); }

    // Reads the whole file as raw bytes; a file that cannot be opened gives an empty vector.
    static std::vector<uint8_t> FileBytes(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Counts only the direct entries of dir; a save that left a second file beside the document
    // would make this more than 1.
    std::size_t EntriesInDir() const { return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), {})); }

    std::optional<zv::testsupport::TempDir> tmp_;
    fs::path dir;
};

TEST_F(DocumentFile, SavedDocumentLoadsBack) {
    const fs::path path = dir / "prueba.zv2";
    const DocumentState saved = MakeRichDocument();
    ASSERT_EQ(SaveDocumentFile(path, saved), err::kOk);
    EXPECT_EQ(FileBytes(path), Bytes(saved));
    EXPECT_EQ(EntriesInDir(), 1u);

    // loaded starts as a default document, so the byte match below holds only if LoadDocumentFile
    // replaced all of it.
    DocumentState loaded = MakeDefaultDocument(kPlot2Kind);
    ASSERT_EQ(LoadDocumentFile(path, kPlot2Kind, loaded), err::kOk);
    EXPECT_EQ(Bytes(loaded), Bytes(saved));
}

TEST_F(DocumentFile, SavingAgainReplacesTheOldDocument) {
    const fs::path path = dir / "prueba.zv2";
    ASSERT_EQ(SaveDocumentFile(path, MakeRichDocument()), err::kOk);
    const DocumentState empty = MakeDefaultDocument(kPlot2Kind);
    ASSERT_EQ(SaveDocumentFile(path, empty), err::kOk);
    EXPECT_EQ(FileBytes(path), Bytes(empty));
    EXPECT_EQ(EntriesInDir(), 1u);
}

TEST_F(DocumentFile, MissingOrUnreadableFileIsRefused) {
    DocumentState window = MakeRichDocument();
    const std::vector<uint8_t> before = Bytes(window);
    EXPECT_EQ(LoadDocumentFile(dir / "no-existe.zv2", kPlot2Kind, window), err::kNoSePuedeAbrir);
    // A directory path and a zero-byte file are refused with the same code as a missing file.
    EXPECT_EQ(LoadDocumentFile(dir, kPlot2Kind, window), err::kNoSePuedeAbrir);
    std::ofstream(dir / "vacio.zv2").close();
    EXPECT_EQ(LoadDocumentFile(dir / "vacio.zv2", kPlot2Kind, window), err::kNoSePuedeAbrir);
    // None of the three refused loads may change the window's document.
    EXPECT_EQ(Bytes(window), before);
}

TEST_F(DocumentFile, PathThatIsADirectoryIsNotSaved) {
    fs::create_directories(dir / "carpeta.zv2");
    EXPECT_EQ(SaveDocumentFile(dir / "carpeta.zv2", MakeRichDocument()), err::kNoSePuedeGuardar);
    EXPECT_TRUE(fs::is_directory(dir / "carpeta.zv2"));
    EXPECT_EQ(SaveDocumentFile(dir / "no-existe" / "a.zv2", MakeRichDocument()), err::kNoSePuedeGuardar);
    // The one entry is the carpeta.zv2 directory; neither refused save created a file.
    EXPECT_EQ(EntriesInDir(), 1u);
}

// The file system refuses every byte past a small limit, as a full disk
// would; the old document must survive the failed save untouched.
TEST_F(DocumentFile, FailedWriteKeepsTheOldDocument) {
    const fs::path path = dir / "prueba.zv2";
    const DocumentState old = MakeDefaultDocument(kPlot2Kind);
    ASSERT_EQ(SaveDocumentFile(path, old), err::kOk);
    const std::vector<uint8_t> oldBytes = FileBytes(path);

    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, whose default action ends the process; with it
    // ignored the write fails with an error instead, and the previous handler is kept so it can be
    // put back.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit drops, to 1000 bytes; the old document was saved before the limit
    // applied, and the test relies on the rich document being larger than this.
    small.rlim_cur = 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The limit and the handler are restored right after the save and before any check, so a
    // failing expectation cannot leave the process limited.
    const ErrorCode code = SaveDocumentFile(path, MakeRichDocument());
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(code, err::kNoSePuedeGuardar);
    EXPECT_EQ(FileBytes(path), oldBytes);
    EXPECT_EQ(EntriesInDir(), 1u);
}

TEST_F(DocumentFile, ReadOnlyDirectoryKeepsTheOldDocument) {
    // The superuser is not bound by the directory's missing write bits, so the save would not be
    // refused.
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    const fs::path path = dir / "prueba.zv2";
    ASSERT_EQ(SaveDocumentFile(path, MakeDefaultDocument(kPlot2Kind)), err::kOk);
    const std::vector<uint8_t> oldBytes = FileBytes(path);
    // Only the directory loses its write bits and the file itself stays writable, so the expected
    // refusal shows that the save needs to create an entry in the directory.
    fs::permissions(dir, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    EXPECT_EQ(SaveDocumentFile(path, MakeRichDocument()), err::kNoSePuedeGuardar);
    EXPECT_EQ(FileBytes(path), oldBytes);
}

}  // namespace
}  // namespace zv::test
