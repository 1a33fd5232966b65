/*
 * Turns a run into a short text of lines and back, taking a text whole or not at all. Writing puts
 * a header and a version first, then the fields if there is a run, then the end line. Reading goes
 * through the lines in that order and hands the field lines to Take, which fills a local record.
 * That record reaches the caller only once the end line was met and no field is missing.
 */
#include "game/run_record.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "game/characters.h"
#include "game/stages.h"

namespace game {
namespace {

constexpr std::string_view kHeader = "# シオナギ run";
constexpr int kVersion = 1;
constexpr std::string_view kEnd = "end";  // the last line: a text without it was cut

enum Field { kScene, kCharacter, kScore, kMoves, kScoreBase, kFieldCount };
// In the order of Field: Take uses the index of the matching name as the enum value.
constexpr std::string_view kNames[kFieldCount] = {"scene", "character", "score", "moves",
                                                  "score-base"};

bool WholeInt(std::string_view text, long long& out) {
  // from_chars stops quietly at the first character that is no digit, so "12x" is refused only
  // because rest falls short of the end.
  const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return !text.empty() && error == std::errc() && rest == text.data() + text.size();
}

// A decimal number as FormatRun writes it (the C locale's point).
bool WholeDouble(std::string_view text, double& out) {
  if (text.empty() || text.size() > 40) return false;
  // strtod needs a terminated string, which a view does not promise.
  const std::string copy(text);
  char* end = nullptr;
  out = std::strtod(copy.c_str(), &end);
  return end == copy.c_str() + copy.size() && std::isfinite(out);
}

bool Fits(long long value, long long low, long long high) { return value >= low && value <= high; }

// Puts one "name value" line into `run`; false when it is not one of ours
// or out of range.
bool Take(std::string_view name, std::string_view value, RunRecord& run,
          bool (&seen)[kFieldCount]) {
  int field = 0;
  while (field < kFieldCount && kNames[field] != name) ++field;
  // Refusing a repeated name lets ParseRun judge completeness by a count alone: five accepted
  // lines are five different fields.
  if (field == kFieldCount || seen[field]) return false;
  seen[field] = true;
  if (field == kScoreBase) {
    double number = 0.0;
    if (!WholeDouble(value, number) || number < 0.0) return false;
    run.progress.scoreBase = number;
    return true;
  }
  long long number = 0;
  if (!WholeInt(value, number)) return false;
  switch (field) {
    case kScene:
      run.scene = static_cast<scene::SceneId>(Fits(number, 0, scene::NoScene) ? number : 0);
      return ResumesAt(run.scene);
    case kCharacter:
      // Checked before the cast, since 4294967297 would narrow to 1, a valid character. The 0 put
      // in its place has no row in the cast and is refused.
      run.progress.chosenCharacter = static_cast<std::int32_t>(Fits(number, 0, 255) ? number : 0);
      return ChosenRow(run.progress.chosenCharacter) >= 0;
    case kScore:
      // The narrowed value may be wrong here, but the check on the wide number then fails and
      // ParseRun drops the whole record.
      run.progress.score = static_cast<std::int32_t>(number);
      return Fits(number, 0, std::numeric_limits<std::int32_t>::max());
    case kMoves:
      run.progress.movesUsed = static_cast<std::int32_t>(number);
      return Fits(number, 0, kMoveLimit);
  }
  return false;
}

}  // namespace

std::string FormatRun(const std::optional<RunRecord>& run) {
  std::string out(kHeader);
  out += "\nversion " + std::to_string(kVersion) + "\n";
  if (run) {
    const GameProgress& p = run->progress;
    char base[40];
    // 17 significant digits bring back the same double, so a run read back compares equal to the
    // one saved.
    std::snprintf(base, sizeof base, "%.17g", p.scoreBase);
    out += "scene " + std::to_string(run->scene) + "\n";
    out += "character " + std::to_string(p.chosenCharacter) + "\n";
    out += "score " + std::to_string(p.score) + "\n";
    out += "moves " + std::to_string(p.movesUsed) + "\n";
    out += "score-base " + std::string(base) + "\n";
  }
  out += kEnd;
  out += "\n";
  return out;
}

ParsedRun ParseRun(std::string_view text) {
  ParsedRun parsed;
  RunRecord run;
  bool seen[kFieldCount] = {};
  int lineNumber = 0, fields = 0;
  bool ended = false;
  // Usable and run are set only at the very end, so a refusal carries just its reason.
  const auto refuse = [&](std::string why) {
    parsed.why = std::move(why);
    return parsed;
  };
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) break;  // a last line without its newline was cut
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    const std::string garbled = "garbled at line " + std::to_string(lineNumber);
    if (ended) return refuse("garbled after its end, at line " + std::to_string(lineNumber));
    if (lineNumber == 1) {
      if (line != kHeader) return refuse(garbled);
      continue;
    }
    const std::size_t space = line.find(' ');
    const std::string_view name = line.substr(0, space);
    const std::string_view value = space == std::string_view::npos ? "" : line.substr(space + 1);
    if (lineNumber == 2) {
      long long version = 0;
      if (name != "version" || !WholeInt(value, version) || version < 1) return refuse(garbled);
      if (version > kVersion) return refuse("written by a later version of the game");
      continue;
    }
    if (line == kEnd) {
      ended = true;
      continue;
    }
    if (!Take(name, value, run, seen)) return refuse(garbled);
    ++fields;
  }
  if (!ended) return refuse("cut short");
  // No fields at all is how FormatRun writes "no run", so 0 passes, while 1 to 4 are refused.
  if (fields != 0 && fields != kFieldCount) return refuse("cut short (a field is missing)");
  parsed.usable = true;
  if (fields == kFieldCount) parsed.run = run;
  return parsed;
}

}  // namespace game
