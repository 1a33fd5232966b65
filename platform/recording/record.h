// One recorded platform call: its operation name and its arguments, in call
// order. Keys with a dot ("font.size") are written as a nested JSON object.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

using RecordValue =
    std::variant<std::monostate, std::int64_t, double, std::string, std::vector<int>>;

struct Record {
  int frame = 0;
  std::string op;
  std::vector<std::pair<std::string, RecordValue>> fields;

  Record& Set(std::string key, RecordValue value) {
    fields.emplace_back(std::move(key), std::move(value));
    return *this;
  }
  const RecordValue* Get(const std::string& key) const;
  bool Has(const std::string& key) const { return Get(key) != nullptr; }
  // Missing or differently typed fields read as 0, 0.0, "" and {}.
  std::int64_t Int(const std::string& key) const;
  double Num(const std::string& key) const;  // also reads integers
  std::string Str(const std::string& key) const;
  std::vector<int> Ints(const std::string& key) const;

  std::string ToJson() const;
};

// JSON string literal for a UTF-8 string, quotes included.
std::string JsonQuote(const std::string& text);

}  // namespace platform
