#include "engine/core/DataNode.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {
const nlohmann::json& j(const void* p) { return *static_cast<const nlohmann::json*>(p); }
std::string escapePointer(const std::string& key) {
  std::string out;
  for (char c : key) {
    if (c == '~') out += "~0";
    else if (c == '/') out += "~1";
    else out += c;
  }
  return out;
}
}  // namespace

bool DataNode::isNull() const { return !json_ || j(json_).is_null(); }
bool DataNode::isBool() const { return json_ && j(json_).is_boolean(); }
bool DataNode::isNumber() const { return json_ && j(json_).is_number(); }
bool DataNode::isInteger() const {
  if (!json_) return false;
  const auto& v = j(json_);
  if (v.is_number_integer()) return true;
  if (v.is_number_float()) {
    double d = v.get<double>();
    return d == static_cast<double>(static_cast<long long>(d));
  }
  return false;
}
bool DataNode::isString() const { return json_ && j(json_).is_string(); }
bool DataNode::isArray() const { return json_ && j(json_).is_array(); }
bool DataNode::isObject() const { return json_ && j(json_).is_object(); }

bool DataNode::asBool() const { return isBool() && j(json_).get<bool>(); }
double DataNode::asNumber() const { return isNumber() ? j(json_).get<double>() : 0.0; }
long long DataNode::asInteger() const {
  if (!isNumber()) return 0;
  return j(json_).is_number_integer() ? j(json_).get<long long>() : static_cast<long long>(j(json_).get<double>());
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
  return DataNode(&*it, path_ + "/" + escapePointer(key));
}

std::vector<std::string> DataNode::keys() const {
  std::vector<std::string> out;
  if (isObject())
    for (auto it = j(json_).begin(); it != j(json_).end(); ++it) out.push_back(it.key());
  return out;
}

std::string DataNode::describe() const {
  if (!json_) return "(missing)";
  std::string s = j(json_).dump();
  if (s.size() > 60) s = s.substr(0, 57) + "...";
  return s;
}

}  // namespace engine
