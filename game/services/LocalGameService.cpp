/*
 * Keeps leaderboards and achievements in memory and mirrors each change into the settings store as
 * JSON text, one key per board and one shared key for the achievements. The constructor loads the
 * achievements, AddBoard loads each board, and both go through ReadStored, which sets unreadable
 * text aside. A report changes memory, hands new text to the store and queues its callback. Commit
 * then flushes the store once and answers the queued callbacks with the result, so a board or
 * achievement has to be added before anything is reported for it.
 */
#include "game/services/LocalGameService.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include <nlohmann/json.hpp>
#if !defined(__EMSCRIPTEN__)
#include <pwd.h>
#include <unistd.h>
#endif

#include "engine/core/Log.h"
#include "engine/storage/SettingsStore.h"

namespace vellomir {
namespace {

using Json = nlohmann::json;

// Strict in both orders: equal values are not better than each other. The sort needs this, and it
// is what places a tied score after the earlier ones.
bool IsBetter(LocalGameService::Order order, std::int64_t a, std::int64_t b) {
    return order == LocalGameService::Order::HigherIsBetter ? a > b : a < b;
}

// A number written with a fraction, such as 5.0, is parsed as floating point and does not count as
// whole.
bool IsWhole(const Json& json, const char* field) {
    const auto found = json.find(field);
    return found != json.end() && found->is_number_integer();
}

// The entries of a stored board; none when the text is not one.
std::optional<std::vector<LocalGameService::Entry>> ParseBoard(const std::string& text) {
    // The false turns exceptions off: malformed text gives a discarded value, which is not an
    // array and is refused by the next check.
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_array()) return std::nullopt;
    std::vector<LocalGameService::Entry> entries;
    for (const Json& item : json) {
        // One bad entry refuses the whole board, so ReadStored keeps the full text aside and no
        // half-read board is written over it.
        if (!item.is_object() || !IsWhole(item, "value") || !IsWhole(item, "time")) return std::nullopt;
        entries.push_back({item["value"].get<std::int64_t>(), item["time"].get<std::int64_t>()});
    }
    return entries;
}

}  // namespace

LocalGameService::LocalGameService(engine::SettingsStore& store, Clock clock) : m_store(store), m_clock(std::move(clock)) {
    // Achievements share one stored object; ids the service no longer knows are kept as they are.
    ReadStored(std::string(ACHIEVEMENT_KEY), [this](const std::string& text) {
        const Json json = Json::parse(text, nullptr, false);
        if (!json.is_object()) return false;
        // Filled apart and moved into the member at the end, so text refused halfway leaves no
        // partial achievements behind.
        std::map<std::string, AchievementData, std::less<>> read;
        for (const auto& [id, item] : json.items()) {
            if (!item.is_object() || !item.contains("progress") || !item["progress"].is_number()) return false;
            AchievementData data{item["progress"].get<double>(), std::nullopt};
            // A missing time is valid and means still locked; a time of the wrong type refuses the
            // whole text.
            if (item.contains("time")) {
                if (!IsWhole(item, "time")) return false;
                data.unlockTime = item["time"].get<std::int64_t>();
            }
            read.emplace(id, data);
        }
        m_achievements = std::move(read);
        return true;
    });
}

void LocalGameService::ReadStored(const std::string& key, const std::function<bool(const std::string&)>& parse) {
    // An absent key is the ordinary first run: parse is not called and the caller's defaults
    // stand.
    if (!m_store.HasKey(key)) return;
    const std::string text = m_store.GetString(key);
    if (parse(text)) return;
    // Never lost: the unreadable text moves beside, where a person can look at it.
    std::string aside = key + ".damaged";
    // Looks for a free name so that earlier damaged text is not overwritten: "<key>.damaged", then
    // "<key>.damaged.2", then "<key>.damaged.3".
    for (int n = 2; m_store.HasKey(aside); ++n) aside = key + ".damaged." + std::to_string(n);
    m_store.SetString(aside, text);
    m_store.DeleteKey(key);
    m_store.Flush();
    engine::Log::Warning("Games service: " + key + " could not be read; it was set aside as " + aside + " and starts afresh");
}

std::string LocalGameService::BoardKey(const std::string& id) const { return std::string(BOARD_KEY) + id; }

void LocalGameService::AddBoard(const std::string& id, Order order) {
    // Map references stay valid when other boards are added, so the reference can be filled by the
    // callback and sorted afterwards.
    BoardData& board = m_boards[id];
    board.order = order;
    ReadStored(BoardKey(id), [&board](const std::string& text) {
        std::optional<std::vector<Entry>> entries = ParseBoard(text);
        if (!entries) return false;
        board.entries = std::move(*entries);
        return true;
    });
    // Kept in order on every write; a hand-edited board is put right.
    std::stable_sort(board.entries.begin(), board.entries.end(),
                     [order](const Entry& a, const Entry& b) { return IsBetter(order, a.value, b.value); });
    // Cut after sorting, so the worst entries are the ones dropped.
    if (board.entries.size() > KEEP) board.entries.resize(KEEP);
}

// Does nothing for an id the constructor already read, so stored progress and unlock time survive
// registration.
void LocalGameService::AddAchievement(const std::string& id) { m_achievements.try_emplace(id); }

void LocalGameService::SignIn(const Done& done) {
    m_player = LocalUserName();
    if (done) done(true);
}

void LocalGameService::ReportScore(const std::string& id, std::int64_t value, Done done) {
    const auto found = m_boards.find(id);
    if (found == m_boards.end()) {
        engine::Log::Warning("Games service: no leaderboard " + id);
        if (done) done(false);
        return;
    }
    BoardData& board = found->second;
    const Entry entry{value, m_clock()};
    // After the entries as good as it: the earlier one reached that value first.
    const auto at = std::find_if(board.entries.begin(), board.entries.end(),
                                 [&](const Entry& kept) { return IsBetter(board.order, value, kept.value); });
    // Position KEEP means that ten entries are at least as good. With higher better and a full
    // board ending in 50, another 50 finds no place, while 51 goes in before the 50.
    if (static_cast<std::size_t>(at - board.entries.begin()) < KEEP) {
        board.entries.insert(at, entry);
        if (board.entries.size() > KEEP) board.entries.pop_back();
        // Set only for a score that got onto the board; a later report that misses it leaves the
        // earlier entry as the latest.
        board.latest = entry;
        WriteBoard(id);
    }
    // A score that missed the board waits too, and hears the result of the next flush like the
    // others.
    m_waiting.push_back(std::move(done));
}

void LocalGameService::ReportProgress(const std::string& id, double percent, Done done) {
    const auto found = m_achievements.find(id);
    if (found == m_achievements.end()) {
        engine::Log::Warning("Games service: no achievement " + id);
        if (done) done(false);
        return;
    }
    AchievementData& data = found->second;
    // Progress only rises: with 40 kept, a report of 30 changes nothing. The second condition lets
    // a report of 100 date an achievement that was stored at 100 without a time.
    if (percent > data.progress || (percent >= 100.0 && !data.unlockTime)) {
        // Capped at 100, so a report of 130 is kept as 100.
        data.progress = std::max(data.progress, std::min(percent, 100.0));
        const bool isUnlocked = data.progress >= 100.0 && !data.unlockTime;
        if (isUnlocked) data.unlockTime = m_clock();
        WriteAchievements();
        // Called before Commit, so the listener hears of the unlock before it is known to have
        // reached the disk.
        if (isUnlocked && m_unlockListener) m_unlockListener(id);
    }
    m_waiting.push_back(std::move(done));
}

void LocalGameService::WriteBoard(const std::string& id) {
    Json entries = Json::array();
    for (const Entry& entry : m_boards[id].entries) entries.push_back({{"value", entry.value}, {"time", entry.time}});
    m_store.SetString(BoardKey(id), entries.dump());
}

void LocalGameService::WriteAchievements() {
    // The whole object is rebuilt because all achievements share one key; ids that were read but
    // never registered are in the map and so are written back.
    Json json = Json::object();
    for (const auto& [id, data] : m_achievements) {
        // Achievements without progress or unlock are left out; registering them again recreates
        // the same empty state.
        if (data.progress <= 0.0 && !data.unlockTime) continue;
        Json item{{"progress", data.progress}};
        if (data.unlockTime) item["time"] = *data.unlockTime;
        json[id] = std::move(item);
    }
    m_store.SetString(ACHIEVEMENT_KEY, json.dump());
}

void LocalGameService::Commit() {
    // Each report that writes to the store also queues an entry, even an empty callback, so an
    // empty queue means that no report awaits a flush.
    if (m_waiting.empty()) return;
    const bool isSaved = m_store.Flush();
    // The queue is emptied before the callbacks run: one that reports again adds to the next
    // commit instead of changing the list being walked.
    std::vector<Done> waiting = std::move(m_waiting);
    m_waiting.clear();
    for (const Done& done : waiting)
        if (done) done(isSaved);
}

const std::vector<LocalGameService::Entry>& LocalGameService::Board(const std::string& id) const {
    // Lives for the whole program because the function returns a reference, which an unknown board
    // needs as well.
    static const std::vector<Entry> NONE;
    const auto found = m_boards.find(id);
    return found == m_boards.end() ? NONE : found->second.entries;
}

std::optional<LocalGameService::Entry> LocalGameService::Latest(const std::string& id) const {
    const auto found = m_boards.find(id);
    if (found == m_boards.end() || !found->second.latest) return std::nullopt;
    const std::vector<Entry>& entries = found->second.entries;
    // Matches both value and time, so an equal score from another second does not pass for the
    // latest one.
    if (std::find(entries.begin(), entries.end(), *found->second.latest) == entries.end()) return std::nullopt;
    return found->second.latest;
}

std::optional<std::int64_t> LocalGameService::UnlockTime(const std::string& id) const {
    const auto found = m_achievements.find(id);
    return found == m_achievements.end() ? std::nullopt : found->second.unlockTime;
}

bool LocalGameService::Show(Screen screen) const {
    if (!m_presenter) return false;
    m_presenter(screen);
    return true;
}

// Tries the password database for the effective user, then USER, then LOGNAME, skipping empty
// names. The result is never empty, which IsSignedIn relies on after SignIn.
std::string LocalGameService::LocalUserName() {
#if !defined(__EMSCRIPTEN__)
    if (const passwd* user = getpwuid(geteuid()); user && user->pw_name && *user->pw_name) return user->pw_name;
#endif
    for (const char* variable : {"USER", "LOGNAME"})
        if (const char* name = std::getenv(variable); name && *name) return name;
    return "Player";
}

std::int64_t LocalGameService::SystemClock() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace vellomir
