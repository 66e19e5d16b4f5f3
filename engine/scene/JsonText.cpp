/*
 * Parses JSON in two steps: a flat scan refuses text that nests too deeply, then the library's
 * parser builds the value through a handler that keeps the first error. Both steps yield a byte
 * offset, which is turned into a line and column only when there is a message to write.
 */
#include "engine/scene/JsonText.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

using Json = nlohmann::json;

// The offset of the first bracket that opens a level past `limit`, or npos. Brackets inside
// strings and comments do not count.
std::size_t tooDeepAt(const std::string& text, int limit, bool comments) {
  // With a limit of 256 the 257th open bracket is returned. Whether brackets pair up is left to
  // the parser.
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '"') {
      // A backslash skips the character after it, so an escaped quote does not end the string.
      for (++i; i < text.size() && text[i] != '"'; ++i)
        if (text[i] == '\\') ++i;
    } else if (comments && c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      i = std::min(text.find('\n', i), text.size());
    } else if (comments && c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      std::size_t end = text.find("*/", i + 2);
      // Stops on the closing slash, which the loop's own step then passes; an unclosed comment
      // runs to the end of the text.
      i = end == std::string::npos ? text.size() : end + 1;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return i;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return std::string::npos;
}

// Builds the value as the library's own parser does, but keeps the first error instead of throwing.
class DomWithErrors {
 public:
  // `false` turns the library's exceptions off.
  explicit DomWithErrors(Json& root) : dom_(root, false) {}
  bool null() { return dom_.null(); }
  bool boolean(bool v) { return dom_.boolean(v); }
  bool number_integer(Json::number_integer_t v) { return dom_.number_integer(v); }
  bool number_unsigned(Json::number_unsigned_t v) { return dom_.number_unsigned(v); }
  bool number_float(Json::number_float_t v, const std::string& s) { return dom_.number_float(v, s); }
  bool string(std::string& v) { return dom_.string(v); }
  bool binary(Json::binary_t& v) { return dom_.binary(v); }
  bool start_object(std::size_t n) { return dom_.start_object(n); }
  bool key(std::string& k) { return dom_.key(k); }
  bool end_object() { return dom_.end_object(); }
  bool start_array(std::size_t n) { return dom_.start_array(n); }
  bool end_array() { return dom_.end_array(); }
  // Returning false ends the parse. The offset is the count of bytes read less the token's length:
  // 10 read with a token of 3 gives 7.
  bool parse_error(std::size_t position, const std::string& lastToken, const nlohmann::detail::exception& e) {
    // The library stands after the token it could not use; point at the token's start.
    position_ = position >= lastToken.size() ? position - lastToken.size() : 0;
    std::string reason = e.what();
    // "[json.exception.parse_error.101] parse error at line 1, column 6: syntax error ...; last read: '...'"
    if (auto bracket = reason.find("] "); bracket != std::string::npos) reason.erase(0, bracket + 2);
    // The library's own line and column are cut, since parseJson puts its own in front.
    if (reason.rfind("parse error", 0) == 0)
      if (auto colon = reason.find(": "); colon != std::string::npos) reason.erase(0, colon + 2);
    if (auto last = reason.find("; last read:"); last != std::string::npos) reason.erase(last);
    if (e.id == 406) reason = "a number out of range";
    if (!lastToken.empty()) reason += " at '" + shortPrefix(lastToken) + "'";
    reason_ = reason;
    return false;
  }
  std::size_t position() const { return position_; }
  const std::string& reason() const { return reason_; }

 private:
  nlohmann::detail::json_sax_dom_parser<Json> dom_;
  std::size_t position_ = 0;
  std::string reason_ = "not valid JSON";
};

}  // namespace

std::string lineAndColumn(const std::string& text, std::size_t offset) {
  offset = std::min(offset, text.size());
  auto lineStart = text.rfind('\n', offset == 0 ? std::string::npos : offset - 1);
  auto line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n');
  auto column = lineStart == std::string::npos ? offset + 1 : offset - lineStart;
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The dots come on top of the limit: 41 characters become 40 and "...".
std::string shortPrefix(const std::string& value, std::size_t limit) {
  std::string out = value.substr(0, limit);
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  return value.size() > limit ? out + "..." : out;
}

bool parseJson(const std::string& text, Json& out, std::string& error, bool allowComments) {
  out = nullptr;
  // Comments are skipped here just when the parser skips them too, or a bracket inside one would
  // count as a level.
  if (std::size_t at = tooDeepAt(text, kMaxJsonDepth, allowComments); at != std::string::npos) {
    error = lineAndColumn(text, at) + ": nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    return false;
  }
  DomWithErrors sax(out);
  if (Json::sax_parse(text, &sax, nlohmann::json::input_format_t::json, true, allowComments)) return true;
  // The handler writes straight into `out`, so a failed parse may have left half a value there.
  out = nullptr;
  error = lineAndColumn(text, sax.position()) + ": " + sax.reason();
  return false;
}

}  // namespace engine
