/*
 * Turns the stored event rows into counts per level and per session, and prints them as a text
 * table, JSON or an HTML page. The command opens the store, reads the rows, builds one funnel from
 * them and hands it to the chosen output. Counting is a single pass that depends on row order: it
 * compares neighbouring rows for coins and remembers which run is open in each session. Event
 * names carry the level number, so they are matched against patterns filled in with the row's own
 * level.
 */
#include "app/sim/event_funnel.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace sim {

namespace {

// The rewarded placements by the names their requests and grants are sent under; "{n}" is the
// level number, a leading "*" takes any prefix (the addition reward's multiplier).
struct Placement {
  const char* name;
  // Either list may be empty: "upgrade buttons" and "magnet" have no request pattern here, so they
  // show 0 requested however many were granted.
  std::vector<const char*> requested, granted;
};
const std::vector<Placement>& placements() {
  static const std::vector<Placement> table = {
      {"free cash", {"OnClickFreeCashRewardAd"}, {"OnClickFreeCashRewardAd_Close{n}"}},
      {"level complete", {"CompleteLeve_RewardedAd{n}"}, {"CompleteLeve_RewardedAd_Close{n}"}},
      {"skin unlock", {"RewardedBtnToUnlockSkinOnImagefill"}, {"RewardedBtnToUnlockSkinOnImagefill_Close{n}"}},
      {"upgrade pop-up",
       {"Rewarded_{n}PopUpPannel_UpgradeBaseNumber", "Rewarded_{n}PopUpPannel_UpgradeIncome",
        "Rewarded_{n}PopUpPannel_UpgradeBaseNumberAndIncome"},
       {"Rewarded_Completed{n}BaseNum_PopUp_Increase", "Rewarded_Completed{n}Income_PopUp_Increase",
        "Rewarded_Completed{n}BaseNumAndIncome_PopUp_Increase"}},
      {"revive", {"Rewarded_ReviveGame{n}"}, {"Rewarded_Completed{n}ReviveGame_Btn"}},
      {"track 5x", {"5X_RewardHit{n}"}, {"5X_RewardCompleted{n}"}},
      {"track addition", {"*RewardHit_Addition{n}"}, {"Add_Number_RewardCompleted{n}"}},
      {"upgrade buttons",
       {},
       {"Rewarded_Completed{n}OnClickIncreaseBaseNumber_Btn", "Rewarded_Completed{n}OnclickIncomeIncrease_Btn"}},
      {"magnet", {}, {"Rewarded_Completed{n}GetMagnet"}},
  };
  return table;
}

// Puts the level in place of the first "{n}", then compares the whole name, or just its end after
// a leading "*". At level 3, "*RewardHit_Addition{n}" becomes "RewardHit_Addition3", which takes
// "5RewardHit_Addition3" but not "RewardHit_Addition3" alone, since the prefix must have at least
// one character.
bool matches(const std::string& name, const char* pattern, int level) {
  std::string p = pattern;
  const bool anyPrefix = !p.empty() && p[0] == '*';
  if (anyPrefix) p.erase(0, 1);
  if (size_t at = p.find("{n}"); at != std::string::npos) p.replace(at, 3, std::to_string(level));
  if (!anyPrefix) return name == p;
  // The size test also keeps the subtraction from wrapping round on names shorter than the
  // pattern.
  return name.size() > p.size() && name.compare(name.size() - p.size(), p.size(), p) == 0;
}

bool matchesAny(const std::string& name, const std::vector<const char*>& patterns, int level) {
  return std::any_of(patterns.begin(), patterns.end(), [&](const char* p) { return matches(name, p, level); });
}

// An interstitial shows up either as an impression row of that name or as a custom "Ads_Analysis"
// row whose first parameter pair has it as its value.
bool isInterstitial(const platform::EventRow& r) {
  if (r.kind == "impression") return r.name == "ad_interstitial";
  if (r.kind != "custom" || r.name != "Ads_Analysis") return false;
  // With exceptions turned off, unreadable text gives a discarded value, which is not an array, so
  // the row simply does not count.
  nlohmann::json p = nlohmann::json::parse(r.parameters, nullptr, false);
  return p.is_array() && !p.empty() && p[0].is_array() && p[0].size() == 2 && p[0][1] == "ad_interstitial";
}

}  // namespace

// Rows must come in the order they happened, with each session's rows together; otherwise the coin
// differences and the open runs come out wrong.
Funnel buildFunnel(const std::vector<platform::EventRow>& rows) {
  std::map<int, LevelFunnel> levels;
  std::map<int, SessionLength> sessions;
  // Creates the level's entry on first use, so a level gets a line only once something is counted
  // for it.
  auto level = [&](int n) -> LevelFunnel& {
    LevelFunnel& f = levels[n];
    f.level = n;
    return f;
  };
  std::map<int, int> openRun;  // session -> level of a run started and not yet ended
  const platform::EventRow* previous = nullptr;
  for (const platform::EventRow& r : rows) {
    SessionLength& s = sessions[r.session];
    s.session = r.session;
    ++s.events;
    s.seconds = std::max(s.seconds, r.time);
    // A rise in coins since the previous row goes to the level of that previous row, because it
    // was earned before the new row was sent. With 100 coins on a level 4 row and then 150 on a
    // level 5 row, level 4 gets 50. A drop is spending and is left out, and the first row of a
    // session has nothing to be compared with.
    if (previous && previous->session == r.session && r.coins > previous->coins)
      level(previous->level).coinsEarned += r.coins - previous->coins;
    previous = &r;

    const int n = r.level;
    // Has to come before the filter below, since interstitial rows are of kind "impression" or
    // "custom", not "game".
    if (isInterstitial(r)) ++level(n).interstitials;
    if (r.kind != "game") continue;
    if (matches(r.name, "Start_level_{n}", n)) {
      // A new start while a run is still open means that the earlier run ended without any of the
      // known endings, so it counts as zero or quit for the level it was started on.
      if (auto open = openRun.find(r.session); open != openRun.end()) ++level(open->second).failZero;
      ++level(n).starts;
      openRun[r.session] = n;
      continue;
    }
    bool ends = true;
    if (matches(r.name, "Complete_level_{n}", n))
      ++level(n).completions;
    else if (matches(r.name, "Fail_TrackDown_level_{n}", n))
      ++level(n).failFall;
    else if (matches(r.name, "Fail_GreaterNoCollide_level_{n}", n))
      ++level(n).failLarger;
    else
      ends = false;
    // Erasing does nothing when no run is open, so an ending without a start is still counted but
    // closes nothing.
    if (ends) openRun.erase(r.session);
    if (matches(r.name, "Rewarded_ReviveGame{n}", n)) ++level(n).revivesAsked;
    if (matches(r.name, "Rewarded_Completed{n}ReviveGame_Btn", n)) {
      ++level(n).revivesTaken;
      // An ending counted before the revive stays counted. Start, fall, revive and completion give
      // 1 start, 1 fall, 1 revive taken and 1 completion, and no zero, because the completion
      // closes the reopened run.
      openRun[r.session] = n;  // the run goes on after a revive
    }
    // Revive rows are counted here a second time, under the "revive" placement, beside the
    // separate revive counters. A row adds at most one to each side of a placement, even if
    // several of its patterns match.
    for (const Placement& p : placements()) {
      if (matchesAny(r.name, p.requested, n)) ++level(n).rewarded[p.name].first;
      if (matchesAny(r.name, p.granted, n)) ++level(n).rewarded[p.name].second;
    }
  }
  // Runs still open when the rows end, in whichever session, count as zero or quit too.
  for (auto& [session, n] : openRun) ++level(n).failZero;
  Funnel out;
  // The maps are sorted by key, so levels and sessions come out in ascending order.
  for (auto& [n, f] : levels) out.levels.push_back(f);
  for (auto& [n, s] : sessions) out.sessions.push_back(s);
  return out;
}

namespace {

// Gives text such as "revive 2/1, track 5x 3/3", sorted by placement name, or "-" when the level
// has no rewarded rows.
std::string rewardedText(const LevelFunnel& f) {
  std::string out;
  for (auto& [placement, counts] : f.rewarded) {
    if (!out.empty()) out += ", ";
    out += placement + " " + std::to_string(counts.first) + "/" + std::to_string(counts.second);
  }
  return out.empty() ? "-" : out;
}

std::string htmlEscape(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else if (c == '&')
      out += "&amp;";
    else
      out += c;
  }
  return out;
}

}  // namespace

void printFunnelTable(const Funnel& funnel, std::ostream& out) {
  if (funnel.levels.empty()) {
    out << "no events yet: play a few levels with this store, then ask again\n";
    return;
  }
  out << std::left << std::setw(6) << "level" << std::right << std::setw(7) << "starts" << std::setw(6) << "wins"
      << std::setw(6) << "fall" << std::setw(8) << "larger" << std::setw(13) << "zero/quit" << std::setw(9) << "revives"
      << std::setw(7) << "inter" << std::setw(7) << "coins"
      << "  rewarded requested/granted\n";
  // setw applies to the next item only, so the revive pair is joined into one string first;
  // otherwise only the number before the slash would be padded.
  for (const LevelFunnel& f : funnel.levels)
    out << std::left << std::setw(6) << f.level << std::right << std::setw(7) << f.starts << std::setw(6)
        << f.completions << std::setw(6) << f.failFall << std::setw(8) << f.failLarger << std::setw(13) << f.failZero
        << std::setw(9) << (std::to_string(f.revivesAsked) + "/" + std::to_string(f.revivesTaken)) << std::setw(7)
        << f.interstitials << std::setw(7) << f.coinsEarned << "  " << rewardedText(f) << "\n";
  out << "\nsession  events  seconds\n";
  for (const SessionLength& s : funnel.sessions)
    out << std::setw(7) << s.session << std::setw(8) << s.events << std::setw(9) << std::fixed << std::setprecision(1)
        << s.seconds << "\n";
}

// Takes the raw rows as well as the funnel, because the funnel keeps only counts.
nlohmann::json funnelJson(const Funnel& funnel, const std::vector<platform::EventRow>& rows) {
  nlohmann::json levels = nlohmann::json::array();
  for (const LevelFunnel& f : funnel.levels) {
    nlohmann::json rewarded = nlohmann::json::object();
    for (auto& [p, c] : f.rewarded) rewarded[p] = {{"requested", c.first}, {"granted", c.second}};
    levels.push_back({{"level", f.level},
                      {"starts", f.starts},
                      {"completions", f.completions},
                      {"failures", {{"fall", f.failFall}, {"largerCollectable", f.failLarger}, {"zero", f.failZero}}},
                      {"revives", {{"offered", f.revivesAsked}, {"taken", f.revivesTaken}}},
                      {"rewarded", rewarded},
                      {"interstitials", f.interstitials},
                      {"coinsEarned", f.coinsEarned}});
  }
  nlohmann::json sessions = nlohmann::json::array();
  for (const SessionLength& s : funnel.sessions)
    sessions.push_back({{"session", s.session}, {"events", s.events}, {"seconds", s.seconds}});
  nlohmann::json events = nlohmann::json::array();
  for (const platform::EventRow& r : rows) {
    // Parameters that do not parse become an empty array, so one bad row does not stop the whole
    // output.
    nlohmann::json params = nlohmann::json::parse(r.parameters, nullptr, false);
    events.push_back({{"session", r.session},
                      {"time", r.time},
                      {"level", r.level},
                      {"kind", r.kind},
                      {"name", r.name},
                      {"parameters", params.is_discarded() ? nlohmann::json::array() : params},
                      {"coins", r.coins}});
  }
  return {{"levels", levels}, {"sessions", sessions}, {"events", events}};
}

std::string funnelHtml(const Funnel& funnel) {
  // Starts at 1 so that the bar width never divides by zero when no level has a start.
  int most = 1;
  for (const LevelFunnel& f : funnel.levels) most = std::max(most, f.starts);
  std::ostringstream html;
  html << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Number Run: level funnel</title>\n"
          "<style>body{font:14px sans-serif;margin:2em;background:#f6f4ef;color:#222}"
          "table{border-collapse:collapse}td,th{padding:3px 8px;text-align:left;vertical-align:middle}"
          ".bar{height:14px;display:inline-block;margin-right:1px}"
          ".s{background:#7aa6d8}.c{background:#4caf50}.f{background:#e57373}.l{background:#ffb74d}"
          ".z{background:#9e9e9e}.key span{padding:0 8px;margin-right:8px}</style></head><body>\n"
          "<h1>Level funnel</h1>\n<p class=\"key\"><span class=\"s\">starts</span><span class=\"c\">completions"
          "</span><span class=\"f\">falls</span><span class=\"l\">larger collectable</span><span class=\"z\">"
          "zero or quit</span></p>\n<table><tr><th>level</th><th>runs</th><th>revives offered/taken</th>"
          "<th>interstitials</th><th>coins</th><th>rewarded requested/granted</th></tr>\n";
  // Bars share one scale, where the largest start count is 300 pixels wide. With 20 as the
  // largest, 5 runs give 75 pixels. With 200, a single run works out at 1 and is raised to 2 to
  // stay visible, while a count of zero draws nothing.
  auto bar = [&](const char* cls, int count) {
    const int width = count * 300 / most;
    if (count > 0)
      html << "<span class=\"bar " << cls << "\" style=\"width:" << std::max(width, 2) << "px\" title=\"" << count
           << "\"></span>";
  };
  for (const LevelFunnel& f : funnel.levels) {
    html << "<tr><td>" << f.level << "</td><td>";
    bar("s", f.starts);
    html << "<br>";
    bar("c", f.completions);
    bar("f", f.failFall);
    bar("l", f.failLarger);
    bar("z", f.failZero);
    html << "</td><td>" << f.revivesAsked << "/" << f.revivesTaken << "</td><td>" << f.interstitials << "</td><td>"
         << f.coinsEarned << "</td><td>" << htmlEscape(rewardedText(f)) << "</td></tr>\n";
  }
  html << "</table>\n<h2>Sessions</h2>\n<table><tr><th>session</th><th>events</th><th>seconds</th></tr>\n";
  for (const SessionLength& s : funnel.sessions)
    html << "<tr><td>" << s.session << "</td><td>" << s.events << "</td><td>" << std::fixed << std::setprecision(1)
         << s.seconds << "</td></tr>\n";
  html << "</table>\n</body></html>\n";
  return html.str();
}

// Returns 0 on success and 3 when the store is missing or cannot be opened, or the page cannot be
// written. JSON can be asked for together with the page; the page alone prints nothing to out.
int runEventsCommand(const std::string& storePath, bool json, const std::string& htmlFile, std::ostream& out,
                     std::ostream& err) {
  if (!std::filesystem::exists(storePath)) {
    err << storePath << ": no store file here yet (play with --store " << storePath << " first)\n";
    return 3;
  }
  std::vector<std::string> reports;
  auto table = platform::openEventTable(storePath, [&](const std::string& m) { reports.push_back(m); });
  // Printed before the null check, so the reasons for a failed opening reach the user.
  for (auto& m : reports) err << m << "\n";
  if (!table) return 3;
  const std::vector<platform::EventRow> rows = table->readAll();
  const Funnel funnel = buildFunnel(rows);
  if (!htmlFile.empty()) {
    std::ofstream file(htmlFile, std::ios::binary);
    file << funnelHtml(funnel);
    // A failed opening leaves the stream in a failed state, so this one test covers that as well
    // as a failed write.
    if (!file) {
      err << htmlFile << ": cannot write the page\n";
      return 3;
    }
  }
  // The replace handler swaps invalid UTF-8 for a substitute character, where dump would otherwise
  // throw.
  if (json)
    out << funnelJson(funnel, rows).dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
  else if (htmlFile.empty())
    printFunnelTable(funnel, out);
  return 0;
}

}  // namespace sim
