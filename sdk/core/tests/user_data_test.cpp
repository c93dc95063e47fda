/*
 * Runs saved data against a real folder. Restart and RestartOn boot an application whose store
 * writes through a WatchedDisk, a test then saves, and a second boot on the same folder shows what
 * really reached the file. The disk is shared by the runs of a test, so its counters go on over a
 * restart, while the log belongs to the application and is looked at before the next one begins.
 * Frames start writes, and a forced save makes the outcome certain before it is checked.
 */
#include "sdk/core/store/user_data.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <semaphore>

#include "engine/platform/preferences.h"
#include "sdk/core/store/store_file.h"
#include "sdk/core/store/text_encoding.h"
#include "sdk/core/tests/sdk_test_app.h"

namespace sdk {
namespace {

using engine::LogType;
using namespace std::string_literals;

/// Counts the writes, and can fail one operation, or all with one error, or hold a write up.
class WatchedDisk final : public engine::FileSystem {
public:
    // Create, Write, Sync, Close, Rename and SyncFolder take one Step each. A change to the steps
    // of a write must change this number, or the test that fails each operation in turn misses
    // some.
    static constexpr int kOperationsOfAWrite = 6;

    int Create(const std::string& path) override
    {
        // Counted before the step that may throw, so a write that fails at once is counted too.
        ++Writes;
        // The exchange clears the flag, so one write is held and the next goes through. Held tells
        // the test that the write has begun, and Released lets it go on.
        if (HoldsNextWrite.exchange(false)) {
            Held.release();
            Released.acquire();
        }
        Step();
        return FileSystem::Create(path);
    }
    void Write(int descriptor, std::string_view bytes) override
    {
        // Half of the bytes are down before the step, so a failure here leaves a torn file behind,
        // as a full disk can.
        FileSystem::Write(descriptor, bytes.substr(0, bytes.size() / 2));
        Step();
        FileSystem::Write(descriptor, bytes.substr(bytes.size() / 2));
    }
    // Nothing is flushed, but the operation still counts as a step that can fail.
    void Sync(int /*descriptor*/) override { Step(); }
    void Close(int descriptor) override
    {
        // Closed before the step, so that a made-up failure does not leak the descriptor.
        FileSystem::Close(descriptor);
        Step();
    }
    void Rename(const std::string& from, const std::string& to) override
    {
        // The step comes before the rename, so a failure here leaves the old file in its place.
        Step();
        FileSystem::Rename(from, to);
    }
    void SyncFolder(const std::string& /*path*/) override { Step(); }

    std::atomic<int> Writes = 0;
    // Set to 3, it lets two operations pass and fails the third. It then runs on below 0, so the
    // operations after that succeed again; from 0 it goes straight to -1 and nothing fails.
    std::atomic<int> OperationsUntilFailure = 0;
    /// An errno value that every operation fails with; none when 0.
    std::atomic<int> FailsWith = 0;
    // Must be set before the write that is to be held begins, since Create looks at it once.
    std::atomic<bool> HoldsNextWrite = false;
    std::binary_semaphore Held{0};
    std::binary_semaphore Released{0};

private:
    void Step()
    {
        // Comes before the countdown, which therefore stands still while this error is set.
        if (const int error = FailsWith) {
            throw std::system_error(error, std::generic_category(), "Cannot do it");
        }
        if (--OperationsUntilFailure == 0) {
            throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
        }
    }
};

template <class Unit>
std::string BytesOf(std::basic_string_view<Unit> text, std::endian order)
{
    std::string bytes;
    for (const Unit unit : text) {
        for (std::size_t i = 0; i < sizeof(Unit); ++i) {
            // Takes the unit's bytes from the lowest up, or for big endian from the highest down:
            // 0xFEFF gives FF FE in little endian and FE FF in big.
            bytes += static_cast<char>(unit >> 8 * (order == std::endian::big ? sizeof(Unit) - 1 - i : i));
        }
    }
    return bytes;
}

class SavedData : public testing::Test {
protected:
    /// Ends the run as a killed process would, with no notification, and begins another on the same folder.
    void Restart()
    {
        app.emplace(folder.Path());
        // Put in place before Boot, so that what the start-up itself does on the disk is watched
        // as well.
        engine::AppState<StoreDisk>().Files = &disk;
        app->Boot();
    }

    void RestartOn(const std::string& bytes)
    {
        // The old run ends before the bytes are put down, so it cannot write its own data over
        // them.
        app.reset();
        engine::WriteFileAtomically(path, bytes);
        Restart();
    }

    std::string FileText() const { return DecodeText(engine::ReadFile(path).value()); }

    // The order of these members matters: path is built from folder, and app, declared last, is
    // destroyed first, while the disk and the folder it uses still exist.
    engine::TemporaryFolder folder;
    const std::string path = folder.Path() + "/playerData.bin";
    WatchedDisk disk;
    std::optional<SdkTestApp> app;
};

TEST_F(SavedData, ValuesOfEveryKindSurviveARestart)
{
    Restart();
    EXPECT_EQ(UserData::Load("level", 5), 5);
    UserData::Save("level", 7);
    UserData::Save("volume", 0.1f);
    UserData::Save("whole", 3.0);
    UserData::Save("undefined", std::nan(""));
    UserData::Save("haptics", true);
    UserData::Save("cards", std::vector{2, 0, 1});
    UserData::Save("nothing", nullptr);
    UserData::Save("garbled", "a\xFF");
    // The restart gives no notification, so this frame is what sends the values to the disk.
    app->Step();

    Restart();
    // Entries stand in the order of saving. The float is written in its short form, not as
    // 0.10000000149, and 3.0 keeps its point, so it stays a fraction.
    EXPECT_NE(FileText().find(R"("level":7,"volume":0.1,"whole":3.0,)"), std::string::npos);
    EXPECT_EQ(UserData::Load("level", 5), 7);
    EXPECT_EQ(UserData::Load("volume", 0.0f), 0.1f);
    EXPECT_TRUE(std::isnan(UserData::Load("undefined", 0.0)));
    EXPECT_TRUE(UserData::Load("haptics", false));
    EXPECT_EQ(UserData::Load("cards", std::vector<int>()), (std::vector{2, 0, 1}));
    EXPECT_TRUE(UserData::HasKey("nothing"));
    // A stored null is a present key, so it loads as 0 and the default of 1 is not used.
    EXPECT_EQ(UserData::Load("nothing", 1.0), 0);
    // The byte FF is never valid in UTF-8 and comes back as the replacement character.
    EXPECT_EQ(UserData::Load<std::string>("garbled"), "a\uFFFD");
    // A number is not turned into text on loading, and without a default a missing key is an
    // error.
    EXPECT_THROW(UserData::Load<std::string>("level"), InvalidCastError);
    EXPECT_THROW(UserData::Load<std::string>("absent"), KeyNotFoundError);
}

TEST_F(SavedData, EveryEncodingLoadsAndIsWrittenBackAsUtf16WithoutAMark)
{
    const std::u16string_view utf16 = u"\uFEFF{\"név\":\"天使😇\"}";
    const std::u32string_view utf32 = U"\uFEFF{\"név\":\"天使😇\"}";
    const std::string unmarked = BytesOf(utf16.substr(1), std::endian::little);
    // Unmarked little-endian UTF-16 is the form that the store itself writes. The UTF-32
    // little-endian mark, FF FE 00 00, begins with the UTF-16 one, so the longer must be tried
    // first. The emoji takes two units in UTF-16, D83D DE07.
    for (const std::string& bytes :
         {unmarked, "\uFEFF{\"név\":\"天使😇\"}"s, BytesOf(utf16, std::endian::little), BytesOf(utf16, std::endian::big),
          BytesOf(utf32, std::endian::little), BytesOf(utf32, std::endian::big)}) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        RestartOn(bytes);
        EXPECT_EQ(UserData::Load("név", ""), "天使😇");
        UserData::ForceSyncSaveData();
        // The closing brace, two bytes long, is left out of the comparison, so further entries may
        // follow.
        EXPECT_TRUE(engine::ReadFile(path)->starts_with(unmarked.substr(0, unmarked.size() - 2)));
    }
}

TEST_F(SavedData, UnknownEntriesAreWrittenBackUnchanged)
{
    // The numbers are chosen to break if they pass through a common type: the largest unsigned
    // 64-bit value, thirty digits that no double holds exactly, and 2.0, which must not become 2.
    const std::string entries = R"({"z":{"b":[1,2.5,"x\n",null,{}],"a":false},"max":18446744073709551615,)"
                                R"("long":-123456789012345678901234567890,"tiny":1e-300,"whole":2.0)";
    RestartOn(EncodeUtf16(entries + "}"));
    UserData::ForceSyncSaveData();
    EXPECT_EQ(FileText().substr(0, entries.size()), entries);
}

TEST_F(SavedData, AnEmptyFileOrNullIsAnEmptyStore)
{
    // No bytes at all, a byte order mark with nothing behind it, and a JSON null.
    for (const std::string& bytes : {""s, "\xFF\xFE"s, EncodeUtf16("null")}) {
        RestartOn(bytes);
        EXPECT_EQ(app->Logs.Problems(), "");
    }
}

TEST_F(SavedData, EachUnreadableFileIsKeptAsideUnderANameOfItsOwn)
{
    const std::string good = EncodeUtf16(R"({"level":7})");
    // In order: no closing brace, half a code unit at the end, trailing zeros, single-byte text
    // without a mark, a lone surrogate, a list instead of an object, and brackets that balance but
    // are nested 200,000 deep, which must not exhaust the stack.
    const std::vector<std::string> files{
        good.substr(0, good.size() - 2),
        good.substr(0, good.size() - 1),
        good + std::string(8, '\0'),
        R"({"level":77})",
        EncodeUtf16(R"({"level":")") + "\0\xD8"s + EncodeUtf16(R"("})"),
        EncodeUtf16("[7]"),
        EncodeUtf16(R"({"level":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}"),
    };
    for (const std::string& bytes : files) {
        RestartOn(bytes);
        EXPECT_FALSE(UserData::HasKey("level"));
        EXPECT_EQ(app->Logs.Count(LogType::Error), 1) << app->Logs.Problems();
        EXPECT_EQ(app->Logs.Count(LogType::Exception), 0);
        // Puts a new save at the path, which must leave the file set aside alone.
        UserData::ForceSyncSaveData();
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        // The names count from 1, in the order of the restarts. Comparing to a bool keeps a
        // mismatch from printing hundreds of kilobytes.
        EXPECT_TRUE(engine::ReadFile(path + ".unreadable-" + std::to_string(i + 1)) == files[i]) << i;
    }
}

TEST_F(SavedData, AnUnreadableFileThatCannotBeMovedIsNeverOverwritten)
{
    // Set before the restart, because the operation to fail is the start-up's attempt to move the
    // file aside.
    disk.OperationsUntilFailure = 1;
    RestartOn("damaged");
    UserData::ForceSyncSaveData();
    EXPECT_EQ(engine::ReadFile(path), "damaged");
    EXPECT_TRUE(UserData::LastWriteFailed()) << "nothing is being saved";
}

TEST_F(SavedData, WhicheverOperationFailsTheSaveIsTheOldOneOrTheNew)
{
    for (int failing = 1; failing <= WatchedDisk::kOperationsOfAWrite; ++failing) {
        SCOPED_TRACE(failing);
        // Two values that change together: one old and one new after the restart would mean a
        // mixed save.
        RestartOn(EncodeUtf16(R"({"heaven":1,"hell":1})"));
        UserData::Save("heaven", 2);
        UserData::Save("hell", 2);
        // Set after the restart and right before the save, so that the count begins with the
        // write's first operation.
        disk.OperationsUntilFailure = failing;
        UserData::ForceSyncSaveData();
        EXPECT_EQ(app->Logs.Count(LogType::Error, "could not be written"), 1);

        Restart();
        // Operation 5 is the rename, which throws before it moves anything, so 1 stays. Operation
        // 6 syncs the folder when the new file is already in place, so 2 is loaded although the
        // write was reported as failed.
        const int expected = failing == WatchedDisk::kOperationsOfAWrite ? 2 : 1;  // only the last follows the rename
        EXPECT_EQ(UserData::Load("heaven", 0), expected);
        EXPECT_EQ(UserData::Load("hell", 0), expected);
        EXPECT_EQ(app->Logs.Problems(), "");
    }
}

TEST_F(SavedData, FailedWritesAreLoggedOncePerCauseAnnouncedOnceAndSummedUpAtTheQuit)
{
    Restart();
    int announced = 0;
    QuilloxSDK::AddListener(QuilloxEvent::SavedData::ON_WRITE_FAILED, {AppOwner(), [&announced] { ++announced; }});
    const auto save = [](int coins) {
        UserData::Save("coins", coins);
        UserData::ForceSyncSaveData();
    };
    // The frame's own write may merge with the one that follows, so the failures are counted at the disk.
    int failures = 0;
    // Leaves the error set when it returns, so the caller must clear it before a write can
    // succeed.
    const auto failing = [&](int error, const std::function<void()>& writes) {
        disk.FailsWith = error;
        const int before = disk.Writes;
        writes();
        failures += disk.Writes - before;
    };
    // The forced save after the step leaves no write of the frame under way when the failures are
    // counted.
    const auto frame = [this] {
        app->Step();
        UserData::ForceSyncSaveData();
    };

    save(1);
    failing(ENOSPC, [&] {
        for (int coins = 2; coins <= 4; ++coins) {
            save(coins);
        }
        frame();
    });
    EXPECT_TRUE(UserData::LastWriteFailed());
    EXPECT_EQ(app->Logs.Count(LogType::Error, "could not be written. Cannot do it: No space left on device"), 1);
    EXPECT_NE(FileText().find(R"("coins":1)"), std::string::npos);

    disk.FailsWith = 0;
    save(5);
    EXPECT_FALSE(UserData::LastWriteFailed());
    EXPECT_EQ(app->Logs.Count(LogType::Log, fmt::format("written again, after {} failed writes", failures)), 1);

    // The disk was full before, so this failure adds no second line for that cause, even though a
    // write succeeded in between.
    failing(ENOSPC, [&] { save(6); });
    failing(EACCES, [&] {
        save(7);
        frame();
        // The quit belongs inside the lambda, since its own failed writes are part of the total in
        // the closing line.
        app->App.Quit();
    });
    EXPECT_EQ(app->Logs.Count(LogType::Error, "could not be written"), 2) << "one line for each cause";
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(app->Logs.Count(LogType::Error, "Progress since the last good save is lost"), 1);
    EXPECT_EQ(app->Logs.Count(LogType::Error, fmt::format("one of {} failed writes in this run. Cannot do it: "
                                                          "Permission denied",
                                                          failures)),
              1);

    disk.FailsWith = 0;
    Restart();
    // The last value written without an error; 6 and 7 never reached the file.
    EXPECT_EQ(UserData::Load("coins", 0), 5);
    EXPECT_FALSE(UserData::LastWriteFailed());
}

TEST_F(SavedData, PlayGoesOnDuringAWriteAndLaterSavesMergeIntoOneMore)
{
    Restart();
    disk.HoldsNextWrite = true;
    app->Step();
    // Waits until the first write is under way. Without this the saves below could still get into
    // it, and there would be no second write to count.
    disk.Held.acquire();
    for (int coins = 1; coins <= 10; ++coins) {
        UserData::Save("coins", coins);
        app->Step();
    }
    disk.Released.release();

    Restart();
    // The held write, and one more for all ten saves, which carries the last value.
    EXPECT_EQ(disk.Writes, 2);
    EXPECT_EQ(UserData::Load("coins", 0), 10);
}

TEST_F(SavedData, FocusLossPauseAndQuitWaitForTheDiskAndQuietFramesWriteNothing)
{
    Restart();
    UserData::Save("coins", 1);
    app->App.SetFocus(false);
    // Read with no frame in between, so the value must be on the disk by the time SetFocus
    // returns.
    EXPECT_NE(FileText().find(R"("coins":1)"), std::string::npos);

    app->Step();
    // Finishes whatever is still to be written, so that the counter starts from a settled disk.
    UserData::ForceSyncSaveData();
    disk.Writes = 0;
    app->Step(30);
    UserData::Save("coins", 2);
    app->App.Pause();
    // The one write is that of the pause; the frames before it had no change to save.
    EXPECT_EQ(disk.Writes, 1);
    EXPECT_NE(FileText().find(R"("coins":2)"), std::string::npos);

    UserData::Save("coins", 3);
    app->App.Quit();
    EXPECT_NE(FileText().find(R"("coins":3)"), std::string::npos);
}

TEST_F(SavedData, DeletedDataStaysDeletedThroughTheQuit)
{
    Restart();
    engine::Preferences::Set("hint", "seen");
    app->Step();
    UserData::DeleteUserData();
    EXPECT_TRUE(app->App.IsQuitRequested());
    // A save between the deletion and the quit must not bring the file back.
    UserData::Save("coins", 1);
    app->Step();
    app->App.Quit();

    // Not booted, so the new run has no chance to create the file before the check.
    app.emplace(folder.Path());
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(engine::Preferences::Has("hint"));
}

TEST_F(SavedData, CallbacksHearEverySaveAndOneThatFailsLosesNothing)
{
    Restart();
    app->Step();
    int sum = 0;
    // Kept in a variable because the removal below is given the same listener again.
    const DataListener add(AppOwner(), [&sum](int coins) { sum += coins; });
    UserData::AddAlteringCallback("coins", add);
    UserData::Save("coins", 4);
    UserData::Save("coins", 4);
    UserData::RemoveAlteringCallback("coins", add);
    UserData::Save("coins", 4);
    // Saving an equal value still calls the listener, so 4 is added twice; the third save comes
    // after the removal.
    EXPECT_EQ(sum, 8);
    app->Step();

    UserData::AddAlteringCallback("coins", [](const Value&) { throw std::runtime_error("broken"); });
    // The error reaches the caller of Save, but the value has been taken by then, and the next
    // frame writes it.
    EXPECT_THROW(UserData::Save("coins", 9), std::runtime_error);
    app->Step();
    Restart();
    EXPECT_EQ(UserData::Load("coins", 0), 9);
}

TEST_F(SavedData, APreferenceIsTakenOverButNeverReplacesNewerProgress)
{
    Restart();
    engine::Preferences::Set("level", "12");
    // With the last argument false the preference is ignored and the default is returned.
    EXPECT_EQ(UserData::Load("level", 0, false), 0);
    EXPECT_EQ(UserData::Load("level", 0, true), 12);
    UserData::Save("level", 13);
    app->App.Quit();

    Restart();
    // The saved 13 wins over the 12 that came from the preference.
    EXPECT_EQ(UserData::Load("level", 0, true), 13);
}

}  // namespace
}  // namespace sdk
