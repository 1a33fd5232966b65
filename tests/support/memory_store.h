// A store in memory for tests: what the game wrote and what it found damaged, by
// name, and texts put there as if an earlier run had kept them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/store.h"

namespace testing_support {

class MemoryStore final : public platform::Store {
 public:
  std::optional<std::string> Read(platform::Stored what) override {
    const auto it = texts.find(what);
    if (it == texts.end()) return std::nullopt;
    return it->second;
  }
  bool Write(platform::Stored what, std::string_view text) override {
    texts[what] = std::string(text);
    ++writes[what];
    return true;
  }
  void ReportDamage(platform::Stored what, std::string_view why) override {
    refused.emplace_back(what, std::string(why));
  }

  std::map<platform::Stored, std::string> texts;
  std::map<platform::Stored, int> writes;
  std::vector<std::pair<platform::Stored, std::string>> refused;
};

}  // namespace testing_support
