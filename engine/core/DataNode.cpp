/*
 * Reads one value of an nlohmann::json document through an untyped pointer. The type tests treat a
 * node without a pointer as being of no type but null, and the readers built on them return false,
 * zero or an empty string on a mismatch. Lookups by index or key return a node without a value
 * when nothing is there, so a chain of them can run through absent data and be tested once at its
 * end. A successful lookup also extends the path by one step.
 */
#include "engine/core/DataNode.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {

namespace {
// Does not check for null, so callers test json_ first, directly or through one of the type tests.
const nlohmann::json& j(const void* p) { return *static_cast<const nlohmann::json*>(p); }
// A key as a JSON pointer step. Keys past 40 characters are cut (and marked "...") so that the
// place of a problem stays short even in damaged data.
std::string escapePointer(const std::string& key) {
  constexpr std::size_t kLongest = 40;
  std::string out;
  // The cut counts characters of the key before escaping, so it cannot split a "~1"; the result
  // may be longer than 40. The key "a/b" becomes "a~1b".
  for (char c : key.size() > kLongest ? key.substr(0, kLongest) : key) {
    if (c == '~') out += "~0";
    else if (c == '/') out += "~1";
    else out += c;
  }
  return key.size() > kLongest ? out + "..." : out;
}
}  // namespace

bool DataNode::isNull() const { return !json_ || j(json_).is_null(); }
bool DataNode::isBool() const { return json_ && j(json_).is_boolean(); }
bool DataNode::isNumber() const { return json_ && j(json_).is_number(); }
bool DataNode::isInteger() const {
  if (!json_) return false;
  const auto& v = j(json_);
  // Must come before the next test, which is also true for unsigned values: 9223372036854775808 is
  // unsigned but one too large for long long.
  if (v.is_number_unsigned()) return v.get<unsigned long long>() <= static_cast<unsigned long long>(LLONG_MAX);
  if (v.is_number_integer()) return true;
  if (v.is_number_float()) {
    // Checked before converting: a double beyond long long does not convert.
    double d = v.get<double>();
    // The upper bound is exclusive because 2^63 is a double but not a long long, while -2^63 is
    // both. 3.0 passes, 3.5 does not, and NaN fails the comparisons.
    return d >= -0x1p63 && d < 0x1p63 && d == std::trunc(d);
  }
  return false;
}
bool DataNode::isInt() const { return isInteger() && asInteger() >= INT_MIN && asInteger() <= INT_MAX; }
bool DataNode::isFloat() const { return isNumber() && std::fabs(asNumber()) <= FLT_MAX; }
bool DataNode::isString() const { return json_ && j(json_).is_string(); }
bool DataNode::isArray() const { return json_ && j(json_).is_array(); }
bool DataNode::isObject() const { return json_ && j(json_).is_object(); }

bool DataNode::asBool() const { return isBool() && j(json_).get<bool>(); }
double DataNode::asNumber() const { return isNumber() ? j(json_).get<double>() : 0.0; }
long long DataNode::asInteger() const {
  if (!isNumber()) return 0;
  // Only an unsigned value beyond long long fails isInteger here, so it saturates at the top.
  if (j(json_).is_number_integer()) return isInteger() ? j(json_).get<long long>() : LLONG_MAX;
  double d = j(json_).get<double>();
  // Written as a negation so that NaN is caught too and does not reach the cast. The cast drops
  // the fraction: -2.7 gives -2.
  if (!(d >= -0x1p63)) return LLONG_MIN;
  return d < 0x1p63 ? static_cast<long long>(d) : LLONG_MAX;
}
std::string DataNode::asString() const { return isString() ? j(json_).get<std::string>() : std::string(); }

std::size_t DataNode::size() const { return (isArray() || isObject()) ? j(json_).size() : 0; }

DataNode DataNode::operator[](std::size_t index) const {
  if (!isArray() || index >= j(json_).size()) return {};
  return DataNode(&j(json_)[index], path_ + "/" + std::to_string(index));
}

DataNode DataNode::get(const std::string& key) const {
  if (!isObject()) return {};
  auto it = j(json_).find(key);
  if (it == j(json_).end()) return {};
  // Points into the caller's document, so the node is good only as long as that document is
  // neither changed nor freed.
  return DataNode(&*it, path_ + "/" + escapePointer(key));
}

std::vector<std::string> DataNode::keys() const {
  std::vector<std::string> out;
  if (isObject())
    for (auto it = j(json_).begin(); it != j(json_).end(); ++it) out.push_back(it.key());
  return out;
}

namespace {
// Renders a value as compact JSON but stops soon after `limit` characters, so that describing a
// long or deeply nested value costs no more than a short one.
void renderShort(const nlohmann::json& v, std::string& out, std::size_t limit) {
  auto quoted = [&](const std::string& text) {
    // The cut may split a UTF-8 sequence, on which dump would throw by default; the replace
    // handler substitutes the broken bytes.
    out += nlohmann::json(text.substr(0, limit)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  };
  if (!v.is_structured()) {
    if (v.is_string()) quoted(v.get_ref<const std::string&>());
    else out += v.dump();
    return;
  }
  out += v.is_array() ? '[' : '{';
  // All levels append to the same string, so its size also ends the recursion: each level adds a
  // bracket first. Closing brackets still follow on the way out.
  for (auto it = v.begin(); it != v.end() && out.size() <= limit; ++it) {
    if (it != v.begin()) out += ',';
    if (v.is_object()) {
      quoted(it.key());
      out += ':';
    }
    renderShort(*it, out, limit);
  }
  out += v.is_array() ? ']' : '}';
}
}  // namespace

std::string DataNode::describe() const {
  if (!json_) return "(missing)";
  constexpr std::size_t kShown = 57;
  std::string s;
  renderShort(j(json_), s, kShown + 3);
  // A text of 60 characters is shown whole, one of 61 becomes 57 plus the dots.
  if (s.size() > kShown + 3) s = s.substr(0, kShown) + "...";
  return s;
}

}  // namespace engine
