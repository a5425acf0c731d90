// A process killed at any moment leaves a file that loads as one of the states it saved:
// a child writes a counter into several keys and flushes, over and over, and is killed
// with SIGKILL at random moments; after each kill the file must hold all keys equal to
// a counter value the child reached, never a mixture or garbage.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <random>

#include "platform/core/log.h"
#include "platform/store/pref_store.h"
#include "platform/store/store_test_util.h"

namespace hl {
namespace {

using store_test::kMagic;
using store_test::TempDir;

constexpr int kKeys = 8;
const char* const kKeyNames[kKeys] = {"KEY_N0", "KEY_N1", "KEY_N2", "KEY_N3", "KEY_N4", "KEY_N5", "KEY_N6", "KEY_N7"};

class NullLog : public DebugLog {
public:
    void Line(std::string_view, std::string_view) override {}
};

// The child: from the loaded counter on, announce n on the pipe, set every key to n,
// flush; forever, until killed. Touches nothing of the test framework.
[[noreturn]] void RunChild(const std::string& path, int announceFd) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlive the test
    NullLog log;
    auto store = OpenFileStore(path, kMagic, log);
    int n = store->GetInt(kKeyNames[0], 0);
    for (;;) {
        ++n;
        if (::write(announceFd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) ::_exit(3);
        for (const char* key : kKeyNames) store->SetInt(key, n);
        store->Flush();
    }
}

void SleepMicroseconds(long us) {
    timespec ts{us / 1000000, (us % 1000000) * 1000};
    while (::nanosleep(&ts, &ts) != 0 && errno == EINTR) {
    }
}

TEST(FileStoreCrash, AKilledWriterAlwaysLeavesOneOfItsSavedStates) {
    const char* seedText = std::getenv("HL_TEST_SEED");
    const unsigned seed = seedText ? static_cast<unsigned>(std::strtoul(seedText, nullptr, 10)) : 20240611u;
    std::mt19937 random(seed);
    std::uniform_int_distribution<long> delayUs(0, 3000);
    SCOPED_TRACE("seed " + std::to_string(seed) + " (set HL_TEST_SEED to replay)");

    TempDir dir;
    const std::string path = dir.File("prefs");
    int verified = 0;  // the counter the file held after the last kill
    int killsAfterASave = 0;   // the child had completed a save since its start
    int killsDuringASave = 0;  // the child was between announcing a state and completing its save
    constexpr int kKills = 220;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        int fds[2];
        ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            RunChild(path, fds[1]);
        }
        ::close(fds[1]);
        // Mostly kill within the child's save loop: wait for one to three announcements
        // (from the second on, a save has completed, however slow the machine), then a
        // random while. One kill in eight comes at once, during start-up and open.
        int announced = 0, last = -1;
        const int waitFor = random() % 8 == 0 ? 0 : 1 + static_cast<int>(random() % 3);
        for (int i = 0; i < waitFor; ++i)
            if (::read(fds[0], &announced, sizeof announced) == static_cast<ssize_t>(sizeof announced)) last = announced;
        SleepMicroseconds(delayUs(random));
        ASSERT_EQ(::kill(pid, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended by itself, status " << status;

        // The last counter the child announced before (possibly) saving it.
        while (::read(fds[0], &announced, sizeof announced) == static_cast<ssize_t>(sizeof announced)) last = announced;
        ::close(fds[0]);

        RecordingLog log;
        auto store = OpenFileStore(path, kMagic, log);
        if (verified == 0 && store->OpenOutcome() == StoreOpenOutcome::FirstRun) {
            // Killed before its first save ever completed: no file, which is the empty state.
            for (const char* key : kKeyNames) ASSERT_FALSE(store->HasKey(key));
            continue;
        }
        ASSERT_EQ(store->OpenOutcome(), StoreOpenOutcome::Loaded) << (log.lines.empty() ? "" : log.lines[0]);
        ASSERT_TRUE(log.lines.empty()) << log.lines[0];
        const int n = store->GetInt(kKeyNames[0], -1);
        for (const char* key : kKeyNames) ASSERT_EQ(store->GetInt(key, -1), n) << "a mixture of states at " << key;
        if (last < 0) {
            ASSERT_EQ(n, verified) << "the file changed although the child announced nothing";
        } else {
            // Saved: the last announced counter, or the one before it if that save was cut short.
            ASSERT_TRUE(n == last || n == last - 1) << "n " << n << ", last announced " << last;
            ASSERT_GE(n, verified);
            if (n > verified) ++killsAfterASave;
            if (n == last - 1) ++killsDuringASave;
        }
        verified = n;
        store.reset();
        ASSERT_FALSE(store_test::Exists(path + ".bad"));
    }
    // The run means something only if many kills came after a save and some during one.
    EXPECT_GT(killsAfterASave, kKills / 4);
    EXPECT_GT(killsDuringASave, 0);
    RecordProperty("final_counter", verified);
    RecordProperty("kills_after_a_save", killsAfterASave);
    RecordProperty("kills_during_a_save", killsDuringASave);
}

}  // namespace
}  // namespace hl
