// A read-only view of one value of scene data, with the JSON path that locates it in its file.
// Keeps the JSON library out of the headers that component types include.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class DataNode {
 public:
  DataNode() = default;
  // `json` points at an nlohmann::json value owned by the caller.
  DataNode(const void* json, std::string path) : json_(json), path_(std::move(path)) {}

  bool exists() const { return json_ != nullptr; }
  bool isNull() const;
  bool isBool() const;
  bool isNumber() const;
  bool isInteger() const;  // a whole number within the range of long long
  bool isInt() const;      // a whole number within the range of int
  bool isFloat() const;    // a number within the range of float
  bool isString() const;
  bool isArray() const;
  bool isObject() const;

  bool asBool() const;
  double asNumber() const;
  long long asInteger() const;
  std::string asString() const;

  std::size_t size() const;
  DataNode operator[](std::size_t index) const;
  DataNode get(const std::string& key) const;  // a node that does not exist when absent
  std::vector<std::string> keys() const;

  // JSON pointer of this value within its file, e.g. /objects/3/components/0/speed.
  const std::string& path() const { return path_; }
  std::string describe() const;  // a short rendering of the value for messages (never the whole of a long one)
  const void* raw() const { return json_; }

 private:
  const void* json_ = nullptr;
  std::string path_;
};

}  // namespace engine
