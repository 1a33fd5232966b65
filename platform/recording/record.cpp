/*
 * Looks up the fields of a recorded call and writes the record as one line of JSON. The typed
 * getters all go through Get and fall back to an empty value, so a caller who must tell a missing
 * field from a zero one has to ask Get or Has. ToJson writes the fields in the order they were
 * set, with JsonQuote for names and ValueJson for values.
 */
#include "platform/recording/record.h"

#include <cmath>
#include <cstdio>

namespace platform {

std::string JsonQuote(const std::string& text) {
  std::string out = "\"";
  // Unsigned, so that UTF-8 bytes from 0x80 up do not turn negative and get escaped as control
  // characters; they pass through unchanged.
  for (unsigned char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

namespace {

std::string ValueJson(const RecordValue& v) {
  if (std::holds_alternative<std::monostate>(v)) return "null";
  if (auto* i = std::get_if<std::int64_t>(&v)) return std::to_string(*i);
  if (auto* d = std::get_if<double>(&v)) {
    // JSON has no way to write infinity or NaN.
    if (!std::isfinite(*d)) return "null";
    char buf[32];
    // Nine significant digits: a third is written as 0.333333333, and 2.0 as plain 2.
    std::snprintf(buf, sizeof buf, "%.9g", *d);
    return buf;
  }
  if (auto* s = std::get_if<std::string>(&v)) return JsonQuote(*s);
  std::string out = "[";
  const auto& list = std::get<std::vector<int>>(v);
  for (std::size_t i = 0; i < list.size(); ++i) out += (i ? "," : "") + std::to_string(list[i]);
  return out + "]";
}

}  // namespace

// Set appends without looking for the key, so with a key set twice the first value is found here,
// while ToJson writes both.
const RecordValue* Record::Get(const std::string& key) const {
  for (const auto& [k, v] : fields)
    if (k == key) return &v;
  return nullptr;
}

std::int64_t Record::Int(const std::string& key) const {
  const RecordValue* v = Get(key);
  if (v == nullptr) return 0;
  if (auto* i = std::get_if<std::int64_t>(v)) return *i;
  return 0;
}

double Record::Num(const std::string& key) const {
  const RecordValue* v = Get(key);
  if (v == nullptr) return 0.0;
  if (auto* d = std::get_if<double>(v)) return *d;
  if (auto* i = std::get_if<std::int64_t>(v)) return static_cast<double>(*i);
  return 0.0;
}

std::string Record::Str(const std::string& key) const {
  const RecordValue* v = Get(key);
  if (v == nullptr) return {};
  if (auto* s = std::get_if<std::string>(v)) return *s;
  return {};
}

std::vector<int> Record::Ints(const std::string& key) const {
  const RecordValue* v = Get(key);
  if (v == nullptr) return {};
  if (auto* l = std::get_if<std::vector<int>>(v)) return *l;
  return {};
}

std::string Record::ToJson() const {
  std::string out = "{\"frame\":" + std::to_string(frame) + ",\"op\":" + JsonQuote(op);
  // A nested object stays open only while neighbouring fields share the prefix. Fields x,
  // font.face, font.size give "x":1,"font":{"face":"A","size":12}. Set the fields of a group one
  // after another, or the group is closed and its name written a second time.
  std::string openGroup;  // prefix of the nested object being written
  for (const auto& [key, value] : fields) {
    const auto dot = key.find('.');
    const std::string group = dot == std::string::npos ? "" : key.substr(0, dot);
    if (group != openGroup) {
      if (!openGroup.empty()) out += "}";
      if (!group.empty()) out += "," + JsonQuote(group) + ":{";
      openGroup = group;
      if (!group.empty()) {
        out += JsonQuote(key.substr(dot + 1)) + ":" + ValueJson(value);
        continue;
      }
    } else if (!group.empty()) {
      out += "," + JsonQuote(key.substr(dot + 1)) + ":" + ValueJson(value);
      continue;
    }
    out += "," + JsonQuote(key) + ":" + ValueJson(value);
  }
  // A group that held the last field is still open here.
  if (!openGroup.empty()) out += "}";
  return out + "}";
}

}  // namespace platform
