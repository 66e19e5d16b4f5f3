// Reading JSON text from the game's files. Every failure of the JSON library (bad syntax, a
// number out of range, nesting past kMaxJsonDepth) comes back as one short message with the
// line and column, never as an exception, so that a damaged file is reported and not fatal.
#pragma once

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace engine {

// Deeper data than this is refused at parse time, which keeps every later recursive walk safe.
constexpr int kMaxJsonDepth = 256;

// Parses `text` into `out`; on failure `out` is null and `error` reads "line 3, column 7: ...".
// `allowComments` accepts // and /* */ comments, as the hand-edited scene files use them.
bool parseJson(const std::string& text, nlohmann::json& out, std::string& error, bool allowComments = false);

// "line 3, column 7" of a byte offset, counted from 1 like an editor does.
std::string lineAndColumn(const std::string& text, std::size_t offset);

// At most the first `limit` characters of a value for a message, with control bytes shown as '?'.
std::string shortPrefix(const std::string& value, std::size_t limit = 40);

}  // namespace engine
