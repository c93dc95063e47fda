/*
 * Tests what the application keeps on disk, and the digest function beside it. Real files in
 * temporary folders show that a write is whole or absent, that a data folder has one holder at a
 * time, and that preferences outlast a quit. Where a restart matters, a TestApp in an inner scope
 * ends before the next one begins.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/platform/sha256.h"
#include "engine/testing/temporary_folder.h"
#include "engine/testing/test_app.h"

namespace engine {
namespace {

/// Fails its Nth operation; a failing write gets half of its bytes out first.
class FailingFileSystem : public FileSystem {
public:
    // Counts from zero: 0 fails the first operation, 5 the sixth.
    explicit FailingFileSystem(int operation) : _operationsLeft(operation) {}

    int Create(const std::string& path) override
    {
        // Failing ahead of the real call means that a failed creation leaves no file behind.
        Count();
        return FileSystem::Create(path);
    }
    void Write(int descriptor, std::string_view bytes) override
    {
        // For "the new one", 11 bytes, the first 5 are on disk when the failure strikes.
        FileSystem::Write(descriptor, bytes.substr(0, bytes.size() / 2));
        Count();
        FileSystem::Write(descriptor, bytes.substr(bytes.size() / 2));
    }
    // Only counts; nothing is really synced, as the test cannot see the difference.
    void Sync(int) override { Count(); }
    void Close(int descriptor) override
    {
        // The descriptor is really closed before the failure is reported, so the test leaks none.
        FileSystem::Close(descriptor);
        Count();
    }
    void Rename(const std::string& from, const std::string& to) override
    {
        Count();
        FileSystem::Rename(from, to);
    }
    void SyncFolder(const std::string&) override { Count(); }

private:
    void Count()
    {
        // The count goes on below zero, so exactly one operation fails and any clean-up after it
        // works.
        if (_operationsLeft-- == 0) {
            throw std::system_error(ENOSPC, std::generic_category());
        }
    }

    int _operationsLeft;
};

TEST(Files, AWriteIsWholeOrAbsentWhicheverOperationFails)
{
    const TemporaryFolder folder;
    const std::string path = folder.Path() + "/save";
    EXPECT_EQ(ReadFile(path), std::nullopt);
    // One round for each of the six operations that count. Only the last, the sync of the folder,
    // comes after the rename, so only there is the new text expected although the write throws.
    for (int operation = 0; operation < 6; ++operation) {
        WriteFileAtomically(path, "the old one");
        FailingFileSystem files(operation);
        EXPECT_THROW(WriteFileAtomically(path, "the new one", files), std::system_error) << operation;
        EXPECT_EQ(ReadFile(path), operation < 5 ? "the old one" : "the new one") << operation;
        // The temporary file must be gone after a failure at any stage.
        EXPECT_EQ(ReadFile(path + ".tmp"), std::nullopt);
    }
    // A path with nothing there reads as nullopt, but one that exists and cannot be read as a file
    // throws.
    EXPECT_THROW(ReadFile(folder.Path()), std::system_error);
}

TEST(DataFolder, IsRefusedWhileHeldAndFreeOnceTheApplicationEnds)
{
    const TemporaryFolder folder;
    // A flock belongs to the open file description, so this second opening competes with the
    // application's even within one process.
    const int rival = open(folder.Path().c_str(), O_RDONLY);
    {
        TestApp app;
        DataFolder::Open(folder.Path());
        EXPECT_NE(flock(rival, LOCK_EX | LOCK_NB), 0);
    }
    // The lock is free once the TestApp is gone. The rival now keeps it, which is what makes the
    // next Open fail.
    ASSERT_EQ(flock(rival, LOCK_EX | LOCK_NB), 0);
    TestApp app;
    EXPECT_THROW(DataFolder::Open(folder.Path()), std::runtime_error);
    // A folder cannot be made below something that is not a folder.
    EXPECT_THROW(DataFolder::Open("/dev/null/game"), std::runtime_error);
    EXPECT_FALSE(DataFolder::IsOpen());
    close(rival);
}

TEST(DataFolder, OneThatItMakesIsForItsOwnerAloneAndOneThatExistsIsLeftAsItIs)
{
    using std::filesystem::perms;
    const TemporaryFolder folder;
    const auto permissionsOf = [&folder](const std::string& name) {
        return std::filesystem::status(folder.Path() + name).permissions();
    };
    TestApp app;
    // Neither "share" nor "game" exists yet, and the trailing slash must do no harm.
    DataFolder::Open(folder.Path() + "/share/game/");
    EXPECT_EQ(permissionsOf("/share/game"), perms::owner_all);

    std::filesystem::create_directory(folder.Path() + "/shared");
    // Set apart from the creation, because the umask could take the group's rights away there.
    std::filesystem::permissions(folder.Path() + "/shared", perms::owner_all | perms::group_all);
    DataFolder::Open(folder.Path() + "/shared");
    EXPECT_EQ(permissionsOf("/shared"), perms::owner_all | perms::group_all);
}

TEST(Preferences, SurviveAQuitEvenWhenSetDuringItAndShrugOffABrokenFile)
{
    const TemporaryFolder folder;
    // The JSON breaks off after the key, so it cannot be parsed; later values must still be stored
    // over it.
    WriteFileAtomically(folder.Path() + "/preferences.json", R"({"kept": )");
    {
        TestApp app;
        DataFolder::Open(folder.Path());
        // A letter outside ASCII, a line break and a quote have to survive the escaping in JSON.
        Preferences::Set("kept", "é\n\"");
        Preferences::Set("removed", "x");
        Preferences::Remove("removed");
        // Runs while the application is already quitting, so the final save has to come after this
        // handler.
        app.App.Quitting.Add([] { Preferences::Set("late", "yes"); });
        app.App.Quit();
    }
    TestApp app;
    DataFolder::Open(folder.Path());
    EXPECT_EQ(Preferences::Get("kept"), "é\n\"");
    EXPECT_EQ(Preferences::Get("late"), "yes");
    EXPECT_EQ(Preferences::Get("removed", "fallback"), "fallback");
}

TEST(Sha256, MatchesKnownDigestsAcrossTheBlockBoundaries)
{
    // All 256 byte values three times make 768 bytes, exactly 12 blocks, with zeros and bytes
    // above 0x7f among them.
    std::string everyByte;
    for (int round = 0; round < 3; ++round) {
        for (int byte = 0; byte < 256; ++byte) {
            everyByte += static_cast<char>(byte);
        }
    }
    // 55 bytes, the end mark and the 8 bytes of length fill one block exactly; 64 bytes leave all
    // the padding to a second one.
    const std::pair<std::string, std::string_view> cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        // The length no longer fits after the end mark, so the padding takes a block of its own.
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
        {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
        {everyByte, "f3a25aa93aa2fbba28d79260535bbd6a5eb0fc1c24a8b0f04e12b484c1dfe363"},
        {std::string(1'000'000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& [bytes, digest] : cases) {
        EXPECT_EQ(Sha256Hex(bytes), digest) << bytes.size() << " bytes";
    }
}

}  // namespace
}  // namespace engine
