#pragma once
// LocalGameService: our own games service, standing in for the phone's. It signs in the local user
// (the system's user name; it always succeeds), keeps each leaderboard's best entries with their
// dates and each achievement's unlock date in the settings store, and shows its two screens through
// a presenter (the application's GameServiceScreens) when one lives.
//
// Reports are kept at once and written together at the next Commit (the games manager commits at
// the end of each frame), in one transaction of the store: a crash leaves every board as it was
// before the frame or as it is after, never torn. Each report hears whether it reached the disk.
// A stored value that cannot be read is set aside under "<key>.damaged" and the board starts afresh.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SettingsStore;
}

namespace vellomir {

class LocalGameService {
public:
    // How many entries a leaderboard keeps.
    static constexpr std::size_t KEEP = 10;
    static constexpr std::string_view BOARD_KEY = "GameService/Leaderboard/";
    static constexpr std::string_view ACHIEVEMENT_KEY = "GameService/Achievements";

    enum class Order { HigherIsBetter, LowerIsBetter };
    enum class Screen { Leaderboards, Achievements };
    struct Entry {
        std::int64_t value = 0;
        std::int64_t time = 0;  // seconds since the epoch
        friend bool operator==(const Entry&, const Entry&) = default;
    };
    using Done = std::function<void(bool isSuccess)>;
    using Clock = std::function<std::int64_t()>;
    using Presenter = std::function<void(Screen)>;
    using UnlockListener = std::function<void(const std::string& id)>;

    // Reads what the store keeps of the boards and achievements added after.
    explicit LocalGameService(engine::SettingsStore& store, Clock clock = SystemClock);

    // The clock that dates entries and unlocks (tests set their own).
    void SetClock(Clock clock) { m_clock = std::move(clock); }

    // The boards and achievements the service knows, by the ids it issued.
    void AddBoard(const std::string& id, Order order);
    void AddAchievement(const std::string& id);

    // Signs the local user in; done hears true.
    void SignIn(const Done& done);
    bool IsSignedIn() const { return !m_player.empty(); }
    const std::string& player() const { return m_player; }

    // Keeps the value on the board when it is among its best; done (at the next Commit) hears
    // whether it reached the disk. An unknown board fails at once.
    void ReportScore(const std::string& id, std::int64_t value, Done done);
    // Progress in percent; 100 or more unlocks the achievement (the first unlock's date stays).
    void ReportProgress(const std::string& id, double percent, Done done);
    // Writes the reports since the last commit in one transaction and tells each one how it went.
    void Commit();
    bool HasPending() const { return !m_waiting.empty(); }

    // A board's entries, best first (none for an unknown board).
    const std::vector<Entry>& Board(const std::string& id) const;
    // The entry the last report of this session put on the board, if it is still there.
    std::optional<Entry> Latest(const std::string& id) const;
    // When the achievement was unlocked; none while it is locked.
    std::optional<std::int64_t> UnlockTime(const std::string& id) const;

    void SetPresenter(Presenter presenter) { m_presenter = std::move(presenter); }
    // Hears each achievement's first unlock as it is reported (the service's banner).
    void SetUnlockListener(UnlockListener listener) { m_unlockListener = std::move(listener); }
    // Shows the screen; false when no presenter lives (headless without screens).
    bool Show(Screen screen) const;

    // The system's name of the user running the game ("Player" when it gives none).
    static std::string LocalUserName();
    static std::int64_t SystemClock();

private:
    struct BoardData {
        Order order = Order::HigherIsBetter;
        std::vector<Entry> entries;
        std::optional<Entry> latest;
    };
    struct AchievementData {
        double progress = 0.0;
        std::optional<std::int64_t> unlockTime;
    };

    std::string BoardKey(const std::string& id) const;
    // Hands the key's stored text to parse, which takes what it can read; text it refuses is set
    // aside under "<key>.damaged" and removed from the key.
    void ReadStored(const std::string& key, const std::function<bool(const std::string&)>& parse);
    void WriteBoard(const std::string& id);
    void WriteAchievements();

    engine::SettingsStore& m_store;
    Clock m_clock;
    std::string m_player;
    std::map<std::string, BoardData, std::less<>> m_boards;
    std::map<std::string, AchievementData, std::less<>> m_achievements;
    std::vector<Done> m_waiting;
    Presenter m_presenter;
    UnlockListener m_unlockListener;
};

}  // namespace vellomir
