/*
 * Turns the command-line words into an AppOptions, or into an error text and no options at all.
 * parseAppOptions goes through the words once from left to right; a flag that takes a value pulls
 * in the next word through the local value lambda, and the numeric flags then hand it to
 * parseNumber. The first bad word ends the parse. The rule that spans two flags is checked after
 * the loop, so they may come in either order.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <cmath>

namespace {

template <class T>
bool parseNumber(const std::string& text, T& out) {
  // The text passes only when the number uses up every character: "12x" stops at the x and fails.
  // from_chars also refuses a leading plus or space, and reports overflow in ec.
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

}  // namespace

std::string appUsage() {
  return "usage: prankhouse [--headless] [--scene NAME] [--episode N --level N] [--script FILE]\n"
         "                  [--frames N | --seconds S] [--data-dir DIR] [--seed N] [--log FILE]\n"
         "                  [--screenshot FILE] [--validate]\n";
}

std::optional<AppOptions> parseAppOptions(const std::vector<std::string>& args, std::string& error) {
  AppOptions o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    auto value = [&](std::string& out) {
      // A next word that starts with -- counts as a flag, so "--scene --headless" is an error,
      // while -5 gets through and is left to the number checks.
      if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
        error = flag + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (flag == "--headless") {
      o.headless = true;
    } else if (flag == "--validate") {
      o.validate = true;
    } else if (flag == "--scene") {
      if (!value(o.scene)) return std::nullopt;
    } else if (flag == "--episode" || flag == "--level") {
      int n = 0;
      if (!value(v)) return std::nullopt;
      if (!parseNumber(v, n) || n < 0) {
        error = flag + " needs a whole number, got '" + v + "'";
        return std::nullopt;
      }
      (flag == "--episode" ? o.episode : o.level) = n;
    } else if (flag == "--frames") {
      std::int64_t n = 0;
      if (!value(v)) return std::nullopt;
      if (!parseNumber(v, n) || n < 0) {
        error = "--frames needs a whole number, got '" + v + "'";
        return std::nullopt;
      }
      o.frames = n;
    } else if (flag == "--seconds") {
      double s = 0;
      if (!value(v)) return std::nullopt;
      // from_chars reads "inf" and "nan" as valid doubles, hence the isfinite test.
      if (!parseNumber(v, s) || !std::isfinite(s) || s < 0) {
        error = "--seconds needs a number of seconds, got '" + v + "'";
        return std::nullopt;
      }
      o.seconds = s;
    } else if (flag == "--seed") {
      if (!value(v)) return std::nullopt;
      // The seed is unsigned, so from_chars itself refuses a minus sign.
      if (!parseNumber(v, o.seed)) {
        error = "--seed needs a whole number, got '" + v + "'";
        return std::nullopt;
      }
    } else if (flag == "--data-dir") {
      if (!value(o.dataDir)) return std::nullopt;
    } else if (flag == "--log") {
      if (!value(o.logFile)) return std::nullopt;
    } else if (flag == "--script") {
      if (!value(o.scriptFile)) return std::nullopt;
    } else if (flag == "--screenshot") {
      if (!value(o.screenshotFile)) return std::nullopt;
    } else {
      error = "unknown flag '" + flag + "'";
      return std::nullopt;
    }
  }
  if (o.episode.has_value() != o.level.has_value()) {
    error = "--episode and --level go together";
    return std::nullopt;
  }
  return o;
}
